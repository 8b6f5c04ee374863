// Generated once from the interfaces, and kept with them: a new operation takes a row here.

#include "tests/sweep/AllInterfaces.h"
#include "tests/sweep/Interfaces.h"

namespace sweep {

void BindInterfaces3(const QelBaseUnknown_var& target, std::vector<Bound>& bound) {
  {
    using I = QelIAnnCallout;
    Bind<I>(target, "QelIAnnCallout", bound,
            {RowOf<I, &I::GetDefinition>("GetDefinition"), RowOf<I, &I::GetTexts>("GetTexts")});
  }
  {
    using I = QelIAnnCalloutModel;
    Bind<I>(target, "QelIAnnCalloutModel", bound,
            {RowOf<I, &I::SetDefinition>("SetDefinition"),
             RowOf<I, &I::GetDefinition>("GetDefinition"),
             RowOf<I, &I::RemoveDefinition>("RemoveDefinition"),
             RowOf<I, &I::GetExtThick>("GetExtThick"),
             RowOf<I, &I::SetExtThick>("SetExtThick"),
             RowOf<I, &I::GetExtLineType>("GetExtLineType"),
             RowOf<I, &I::SetExtLineType>("SetExtLineType"),
             RowOf<I, &I::GetExtLength>("GetExtLength"),
             RowOf<I, &I::SetExtLength>("SetExtLength"),
             RowOf<I, &I::GetExtremityOffsets>("GetExtremityOffsets"),
             RowOf<I, &I::GetArrowPos>("GetArrowPos"),
             RowOf<I, &I::SetArrowPos>("SetArrowPos"),
             RowOf<I, &I::GetArrowTailLength>("GetArrowTailLength"),
             RowOf<I, &I::SetArrowTailLength>("SetArrowTailLength"),
             RowOf<I, &I::GetArrowAttachMode>("GetArrowAttachMode"),
             RowOf<I, &I::SetArrowAttachMode>("SetArrowAttachMode"),
             RowOf<I, &I::GetArrowHeadAngle>("GetArrowHeadAngle"),
             RowOf<I, &I::SetArrowHeadAngle>("SetArrowHeadAngle"),
             RowOf<I, &I::GetArrowHeadLength>("GetArrowHeadLength"),
             RowOf<I, &I::SetArrowHeadLength>("SetArrowHeadLength"),
             RowOf<I, &I::GetArrowSymbol>("GetArrowSymbol"),
             RowOf<I, &I::SetArrowSymbol>("SetArrowSymbol"),
             RowOf<I, &I::GetArrowThick>("GetArrowThick"),
             RowOf<I, &I::SetArrowThick>("SetArrowThick"),
             RowOf<I, &I::GetCornersLength>("GetCornersLength"),
             RowOf<I, &I::SetCornersLength>("SetCornersLength"),
             RowOf<I, &I::GetCutLineThick>("GetCutLineThick"),
             RowOf<I, &I::SetCutLineThick>("SetCutLineThick"),
             RowOf<I, &I::GetCutLineLineType>("GetCutLineLineType"),
             RowOf<I, &I::SetCutLineLineType>("SetCutLineLineType"),
             RowOf<I, &I::GetGlobalColor>("GetGlobalColor"),
             RowOf<I, &I::SetGlobalColor>("SetGlobalColor"),
             RowOf<I, &I::GetRepType>("GetRepType"),
             RowOf<I, &I::SetRepType>("SetRepType"),
             RowOf<I, &I::GetViewScaleDependant>("GetViewScaleDependant"),
             RowOf<I, &I::SetViewScaleDependant>("SetViewScaleDependant"),
             RowOf<I, &I::GetTextAttachMode>("GetTextAttachMode"),
             RowOf<I, &I::SetTextAttachMode>("SetTextAttachMode"),
             RowOf<I, &I::GetTextOffset>("GetTextOffset"),
             RowOf<I, &I::SetTextOffset>("SetTextOffset"),
             RowOf<I, &I::GetTextFreePos>("GetTextFreePos"),
             RowOf<I, &I::SetTextFreePos>("SetTextFreePos"),
             RowOf<I, &I::SetExtremityOffset>("SetExtremityOffset"),
             RowOf<I, &I::SetStoredOffsetForPlane>("SetStoredOffsetForPlane"),
             RowOf<I, &I::GetStoredOffsetForPlane>("GetStoredOffsetForPlane"),
             RowOf<I, &I::SetStoredDefinition>("SetStoredDefinition"),
             RowOf<I, &I::GetStoredDefinition>("GetStoredDefinition"),
             RowOf<I, &I::LinkTexts>("LinkTexts"),
             RowOf<I, &I::GetStoredExtThick>("GetStoredExtThick"),
             RowOf<I, &I::SetStoredExtThick>("SetStoredExtThick"),
             RowOf<I, &I::GetStoredExtLineType>("GetStoredExtLineType"),
             RowOf<I, &I::SetStoredExtLineType>("SetStoredExtLineType"),
             RowOf<I, &I::GetStoredExtLength>("GetStoredExtLength"),
             RowOf<I, &I::SetStoredExtLength>("SetStoredExtLength"),
             RowOf<I, &I::GetStoredArrowPos>("GetStoredArrowPos"),
             RowOf<I, &I::SetStoredArrowPos>("SetStoredArrowPos"),
             RowOf<I, &I::GetStoredArrowTailLength>("GetStoredArrowTailLength"),
             RowOf<I, &I::SetStoredArrowTailLength>("SetStoredArrowTailLength"),
             RowOf<I, &I::GetStoredArrowAttachMode>("GetStoredArrowAttachMode"),
             RowOf<I, &I::SetStoredArrowAttachMode>("SetStoredArrowAttachMode"),
             RowOf<I, &I::GetStoredArrowHeadAngle>("GetStoredArrowHeadAngle"),
             RowOf<I, &I::SetStoredArrowHeadAngle>("SetStoredArrowHeadAngle"),
             RowOf<I, &I::GetStoredArrowHeadLength>("GetStoredArrowHeadLength"),
             RowOf<I, &I::SetStoredArrowHeadLength>("SetStoredArrowHeadLength"),
             RowOf<I, &I::GetStoredArrowSymbol>("GetStoredArrowSymbol"),
             RowOf<I, &I::SetStoredArrowSymbol>("SetStoredArrowSymbol"),
             RowOf<I, &I::GetStoredArrowThick>("GetStoredArrowThick"),
             RowOf<I, &I::SetStoredArrowThick>("SetStoredArrowThick"),
             RowOf<I, &I::GetStoredCornersLength>("GetStoredCornersLength"),
             RowOf<I, &I::SetStoredCornersLength>("SetStoredCornersLength"),
             RowOf<I, &I::GetStoredCutLineThick>("GetStoredCutLineThick"),
             RowOf<I, &I::SetStoredCutLineThick>("SetStoredCutLineThick"),
             RowOf<I, &I::GetStoredCutLineLineType>("GetStoredCutLineLineType"),
             RowOf<I, &I::SetStoredCutLineLineType>("SetStoredCutLineLineType"),
             RowOf<I, &I::GetStoredGlobalColor>("GetStoredGlobalColor"),
             RowOf<I, &I::SetStoredGlobalColor>("SetStoredGlobalColor"),
             RowOf<I, &I::GetStoredRepType>("GetStoredRepType"),
             RowOf<I, &I::SetStoredRepType>("SetStoredRepType"),
             RowOf<I, &I::GetStoredViewScaleDependant>("GetStoredViewScaleDependant"),
             RowOf<I, &I::SetStoredViewScaleDependant>("SetStoredViewScaleDependant"),
             RowOf<I, &I::GetStoredTextAttachMode>("GetStoredTextAttachMode"),
             RowOf<I, &I::SetStoredTextAttachMode>("SetStoredTextAttachMode"),
             RowOf<I, &I::GetStoredTextOffsetU>("GetStoredTextOffsetU"),
             RowOf<I, &I::GetStoredTextOffsetV>("GetStoredTextOffsetV"),
             RowOf<I, &I::SetStoredTextOffsetU>("SetStoredTextOffsetU"),
             RowOf<I, &I::SetStoredTextOffsetV>("SetStoredTextOffsetV"),
             RowOf<I, &I::GetStoredExtremityOffset>("GetStoredExtremityOffset"),
             RowOf<I, &I::SetStoredExtremityOffset>("SetStoredExtremityOffset"),
             RowOf<I, &I::GetStoredTextFreePos>("GetStoredTextFreePos"),
             RowOf<I, &I::SetStoredTextFreePos>("SetStoredTextFreePos")});
  }
  {
    using I = QelIAnnCalloutTextEditor;
    Bind<I>(
        target, "QelIAnnCalloutTextEditor", bound,
        {RowOf<I, &I::GetPosition>("GetPosition"), RowOf<I, &I::SetPosition>("SetPosition"),
         RowOf<I, &I::IsFreePosition>("IsFreePosition"), RowOf<I, &I::GetTextBox>("GetTextBox")});
  }
  {
    using I = QelIAnnFrameContentManager;
    Bind<I>(target, "QelIAnnFrameContentManager", bound,
            {RowOf<I, &I::SetFrameContent>("SetFrameContent"),
             RowOf<I, &I::StoreFrameContent>("StoreFrameContent"),
             RowOf<I, &I::HasFrameContent>("HasFrameContent"),
             RowOf<I, &I::GetFrameContent>("GetFrameContent")});
  }
  {
    using I = QelIAnnIndicatorEdgeFactory;
    Bind<I>(target, "QelIAnnIndicatorEdgeFactory", bound,
            {RowOf<I, &I::CreateIndicatorEdge>("CreateIndicatorEdge"),
             RowOf<I, &I::CreateCustomIndicatorEdge>("CreateCustomIndicatorEdge")});
  }
  {
    using I = QelIAnnTableModelListener;
    Bind<I>(target, "QelIAnnTableModelListener", bound,
            {RowOf<I, &I::OnEvent1>("OnEvent1"), RowOf<I, &I::OnEvent2>("OnEvent2"),
             RowOf<I, &I::OnEvent3>("OnEvent3")});
  }
  {
    using I = QelIAnnTableModelObservable;
    Bind<I>(
        target, "QelIAnnTableModelObservable", bound,
        {RowOf<I, &I::AddListener>("AddListener"), RowOf<I, &I::RemoveListener>("RemoveListener"),
         RowOf<I, &I::NotifyEvent1>("NotifyEvent1"), RowOf<I, &I::NotifyEvent2>("NotifyEvent2"),
         RowOf<I, &I::NotifyEvent3>("NotifyEvent3")});
  }
  {
    using I = QelIDftBalloon;
    Bind<I>(target, "QelIDftBalloon", bound,
            {RowOf<I, &I::GetBalloonString>("GetBalloonString"),
             RowOf<I, &I::SetBalloonString>("SetBalloonString"),
             RowOf<I, &I::GetLinkedParameter>("GetLinkedParameter"),
             RowOf<I, &I::SetLinkedParameter>("SetLinkedParameter")});
  }
  {
    using I = QelIDftElementWithLeader;
    Bind<I>(target, "QelIDftElementWithLeader", bound,
            {RowOf<I, &I::GetNbLeader>("GetNbLeader"), RowOf<I, &I::GetLeader>("GetLeader"),
             RowOf<I, &I::AddLeader>("AddLeader"), RowOf<I, &I::RemoveLeader>("RemoveLeader"),
             RowOf<I, &I::GetAnchorPoints>("GetAnchorPoints"),
             RowOf<I, &I::GetAnchorPoint>("GetAnchorPoint"),
             RowOf<I, &I::SetLeadersVisualization>("SetLeadersVisualization"),
             RowOf<I, &I::GetLeadersVisualization>("GetLeadersVisualization"),
             RowOf<I, &I::SetStandardBehavior>("SetStandardBehavior"),
             RowOf<I, &I::GetStandardBehavior>("GetStandardBehavior"),
             RowOf<I, &I::SetAnchorDelta>("SetAnchorDelta"),
             RowOf<I, &I::GetAnchorDelta>("GetAnchorDelta"),
             RowOf<I, &I::SlideAlongLeader>("SlideAlongLeader"),
             RowOf<I, &I::SetAnchorSymbol>("SetAnchorSymbol"),
             RowOf<I, &I::GetAnchorSymbol>("GetAnchorSymbol"),
             RowOf<I, &I::GetNbAnchorPoints>("GetNbAnchorPoints")});
  }
  {
    using I = QelIDftLeader;
    Bind<I>(target, "QelIDftLeader", bound,
            {RowOf<I, &I::GetSymbolType>("GetSymbolType"),
             RowOf<I, &I::SetSymbolType>("SetSymbolType"),
             RowOf<I, &I::GetOwnerElement>("GetOwnerElement"),
             RowOf<I, &I::GetAnchorPoint>("GetAnchorPoint"),
             RowOf<I, &I::SetAnchorPoint>("SetAnchorPoint"),
             RowOf<I, &I::GetNbPoints>("GetNbPoints"),
             RowOf<I, &I::AddPoint>("AddPoint"),
             RowOf<I, &I::RemovePoint>("RemovePoint"),
             RowOf<I, &I::SetPoint>("SetPoint"),
             RowOf<I, &I::GetPoints>("GetPoints"),
             RowOf<I, &I::GetPoint>("GetPoint"),
             RowOf<I, &I::SetPointedElement>("SetPointedElement"),
             RowOf<I, &I::GetPointedElement>("GetPointedElement"),
             RowOf<I, &I::AddGap>("AddGap"),
             RowOf<I, &I::RemoveGap>("RemoveGap"),
             RowOf<I, &I::GetNbGaps>("GetNbGaps"),
             RowOf<I, &I::GetGaps>("GetGaps"),
             RowOf<I, &I::GetAnchorSymbol>("GetAnchorSymbol"),
             RowOf<I, &I::SetAnchorSymbol>("SetAnchorSymbol"),
             RowOf<I, &I::GetAnchorSymbolDisplay>("GetAnchorSymbolDisplay"),
             RowOf<I, &I::SetAnchorSymbolDisplay>("SetAnchorSymbolDisplay"),
             RowOf<I, &I::GetMoveMode>("GetMoveMode"),
             RowOf<I, &I::SetMoveMode>("SetMoveMode")});
  }
  {
    using I = QelIDftRoughModel;
    Bind<I>(target, "QelIDftRoughModel", bound,
            {RowOf<I, &I::GetTextRange>("GetTextRange"),
             RowOf<I, &I::SetGlobalParameter>("SetGlobalParameter"),
             RowOf<I, &I::GetGlobalParameter>("GetGlobalParameter"),
             RowOf<I, &I::SetAnchorPosition>("SetAnchorPosition"),
             RowOf<I, &I::GetAnchorPosition>("GetAnchorPosition"),
             RowOf<I, &I::TruncateTexts>("TruncateTexts"), RowOf<I, &I::SetVersion>("SetVersion"),
             RowOf<I, &I::GetVersion>("GetVersion"), RowOf<I, &I::GetFlipText>("GetFlipText"),
             RowOf<I, &I::SetFlipText>("SetFlipText")});
  }
  {
    using I = QelIDftTableEditor;
    Bind<I>(target, "QelIDftTableEditor", bound,
            {RowOf<I, &I::SelectCells>("SelectCells"),
             RowOf<I, &I::SetFocus>("SetFocus"),
             RowOf<I, &I::SelectAll>("SelectAll"),
             RowOf<I, &I::SelectRows>("SelectRows"),
             RowOf<I, &I::SelectColumns>("SelectColumns"),
             RowOf<I, &I::GetSelection>("GetSelection"),
             RowOf<I, &I::GetFocus>("GetFocus"),
             RowOf<I, &I::UnselectAll>("UnselectAll"),
             RowOf<I, &I::HasSelection>("HasSelection"),
             RowOf<I, &I::InsertRows>("InsertRows"),
             RowOf<I, &I::InsertColumns>("InsertColumns"),
             RowOf<I, &I::CanRemove>("CanRemove"),
             RowOf<I, &I::RemoveRows>("RemoveRows"),
             RowOf<I, &I::RemoveColumns>("RemoveColumns"),
             RowOf<I, &I::SetRowsHeight>("SetRowsHeight"),
             RowOf<I, &I::SetColumnsWidth>("SetColumnsWidth"),
             RowOf<I, &I::CanInvert>("CanInvert"),
             RowOf<I, &I::Invert>("Invert"),
             RowOf<I, &I::IsSelectionValid>("IsSelectionValid"),
             RowOf<I, &I::ClearContents>("ClearContents"),
             RowOf<I, &I::CanMerge>("CanMerge"),
             RowOf<I, &I::MergeCells>("MergeCells"),
             RowOf<I, &I::UnmergeCells>("UnmergeCells"),
             RowOf<I, &I::AddSelectionObserver>("AddSelectionObserver"),
             RowOf<I, &I::RemoveSelectionObserver>("RemoveSelectionObserver")});
  }
  {
    using I = QelIDftTextRangeEditor;
    Bind<I>(target, "QelIDftTextRangeEditor", bound,
            {RowOf<I, &I::OpenEdition>("OpenEdition"), RowOf<I, &I::CloseEdition>("CloseEdition"),
             RowOf<I, &I::GetString>("GetString"), RowOf<I, &I::SetString>("SetString"),
             RowOf<I, &I::InsertSymbolAfter>("InsertSymbolAfter"),
             RowOf<I, &I::InsertAfter>("InsertAfter")});
  }
  {
    using I = QelIDrwAttachTarget;
    Bind<I>(target, "QelIDrwAttachTarget", bound,
            {RowOf<I, &I::GetLinkElement>("GetLinkElement"),
             RowOf<I, &I::ProposePlacement>("ProposePlacement")});
  }
  {
    using I = QelIDrwBalloon;
    Bind<I>(target, "QelIDrwBalloon", bound,
            {RowOf<I, &I::SetString>("SetString"),
             RowOf<I, &I::SetLinkedParameter>("SetLinkedParameter"),
             RowOf<I, &I::GetLinkedParameter>("GetLinkedParameter")});
  }
  {
    using I = QelIDrwGDT;
    Bind<I>(target, "QelIDrwGDT", bound,
            {RowOf<I, &I::GetNbRow>("GetNbRow"), RowOf<I, &I::GetNbBox>("GetNbBox"),
             RowOf<I, &I::SetType>("SetType"), RowOf<I, &I::SetValue>("SetValue"),
             RowOf<I, &I::AppendBox>("AppendBox"), RowOf<I, &I::SetString>("SetString"),
             RowOf<I, &I::Truncate>("Truncate"), RowOf<I, &I::GetType>("GetType"),
             RowOf<I, &I::GetValue>("GetValue"), RowOf<I, &I::GetString>("GetString"),
             RowOf<I, &I::GetAnchor>("GetAnchor"), RowOf<I, &I::SetAnchor>("SetAnchor")});
  }
  {
    using I = QelIDrwLeaderModel;
    Bind<I>(target, "QelIDrwLeaderModel", bound,
            {RowOf<I, &I::SetFirstPoint>("SetFirstPoint"), RowOf<I, &I::SetPoint>("SetPoint"),
             RowOf<I, &I::StampLeaderVersion>("StampLeaderVersion"),
             RowOf<I, &I::GetLeaderVersion>("GetLeaderVersion"),
             RowOf<I, &I::GetAnchorSymbol>("GetAnchorSymbol"),
             RowOf<I, &I::SetAnchorSymbol>("SetAnchorSymbol")});
  }
  {
    using I = QelIDrwPasteAcceptor;
    Bind<I>(target, "QelIDrwPasteAcceptor", bound, {RowOf<I, &I::Accepts>("Accepts")});
  }
  {
    using I = QelIDrwRough;
    Bind<I>(target, "QelIDrwRough", bound,
            {RowOf<I, &I::GetType>("GetType"), RowOf<I, &I::GetLineMode>("GetLineMode"),
             RowOf<I, &I::GetLayMode>("GetLayMode"), RowOf<I, &I::GetReversed>("GetReversed"),
             RowOf<I, &I::GetText>("GetText"), RowOf<I, &I::SetType>("SetType"),
             RowOf<I, &I::SetLineMode>("SetLineMode"), RowOf<I, &I::SetLayMode>("SetLayMode"),
             RowOf<I, &I::SetReversed>("SetReversed"), RowOf<I, &I::SetText>("SetText")});
  }
  {
    using I = QelIDrwSimpleText;
    Bind<I>(target, "QelIDrwSimpleText", bound,
            {RowOf<I, &I::InsertCharacters>("InsertCharacters"),
             RowOf<I, &I::RemoveCharacters>("RemoveCharacters"),
             RowOf<I, &I::GetSimpleAnchor>("GetSimpleAnchor"),
             RowOf<I, &I::SetSimpleAnchor>("SetSimpleAnchor"),
             RowOf<I, &I::GetSimpleJustification>("GetSimpleJustification"),
             RowOf<I, &I::SetSimpleJustification>("SetSimpleJustification"),
             RowOf<I, &I::SetSubTextStyle>("SetSubTextStyle"),
             RowOf<I, &I::SetSubTextFrame>("SetSubTextFrame"),
             RowOf<I, &I::RemoveSubTextFrame>("RemoveSubTextFrame"),
             RowOf<I, &I::GetSimpleLineSpacingMode>("GetSimpleLineSpacingMode"),
             RowOf<I, &I::SetSimpleLineSpacingMode>("SetSimpleLineSpacingMode"),
             RowOf<I, &I::GetSimpleLineSpacing>("GetSimpleLineSpacing"),
             RowOf<I, &I::SetSimpleLineSpacing>("SetSimpleLineSpacing"),
             RowOf<I, &I::GetSubTextList>("GetSubTextList"), RowOf<I, &I::GetSubText>("GetSubText"),
             RowOf<I, &I::GetSimpleMirroring>("GetSimpleMirroring"),
             RowOf<I, &I::SetSimpleMirroring>("SetSimpleMirroring")});
  }
  {
    using I = QelIDrwTableAssociation;
    Bind<I>(target, "QelIDrwTableAssociation", bound,
            {RowOf<I, &I::GetContents>("GetContents"), RowOf<I, &I::SetContents>("SetContents")});
  }
  {
    using I = QelIDrwTableModel;
    Bind<I>(target, "QelIDrwTableModel", bound,
            {RowOf<I, &I::GetCells>("GetCells"),
             RowOf<I, &I::SetSize>("SetSize"),
             RowOf<I, &I::GetSize>("GetSize"),
             RowOf<I, &I::SetCellAttributes>("SetCellAttributes"),
             RowOf<I, &I::SetSizes>("SetSizes"),
             RowOf<I, &I::SetSizeArrays>("SetSizeArrays"),
             RowOf<I, &I::GetRowsDimensionsFromVisu>("GetRowsDimensionsFromVisu"),
             RowOf<I, &I::GetColumnsDimensionsFromVisu>("GetColumnsDimensionsFromVisu"),
             RowOf<I, &I::GetColumnDimensionFromVisu>("GetColumnDimensionFromVisu"),
             RowOf<I, &I::GetRowDimensionFromVisu>("GetRowDimensionFromVisu"),
             RowOf<I, &I::GetInvertAtt>("GetInvertAtt"),
             RowOf<I, &I::ResetInvertAtt>("ResetInvertAtt"),
             RowOf<I, &I::GetCellIndex>("GetCellIndex"),
             RowOf<I, &I::SplitTable>("SplitTable"),
             RowOf<I, &I::MoveRow>("MoveRow"),
             RowOf<I, &I::MoveColumn>("MoveColumn"),
             RowOf<I, &I::ImportRow>("ImportRow"),
             RowOf<I, &I::CopyRows>("CopyRows"),
             RowOf<I, &I::GetVersion>("GetVersion"),
             RowOf<I, &I::SetVersion>("SetVersion"),
             RowOf<I, &I::GetSplitParameters>("GetSplitParameters"),
             RowOf<I, &I::SetSplitParameters>("SetSplitParameters"),
             RowOf<I, &I::GetGlobalFlag>("GetGlobalFlag"),
             RowOf<I, &I::SetGlobalFlag>("SetGlobalFlag"),
             RowOf<I, &I::GetBlanking>("GetBlanking"),
             RowOf<I, &I::SetBlanking>("SetBlanking"),
             RowOf<I, &I::GetScaleMode>("GetScaleMode"),
             RowOf<I, &I::SetScaleMode>("SetScaleMode"),
             RowOf<I, &I::GetAutoFlip>("GetAutoFlip"),
             RowOf<I, &I::SetAutoFlip>("SetAutoFlip"),
             RowOf<I, &I::GetWrappingActivation>("GetWrappingActivation"),
             RowOf<I, &I::ActivateWrapping>("ActivateWrapping"),
             RowOf<I, &I::GetOrientInDittoActivation>("GetOrientInDittoActivation"),
             RowOf<I, &I::ActivateOrientInDitto>("ActivateOrientInDitto"),
             RowOf<I, &I::ApplyWrapping>("ApplyWrapping"),
             RowOf<I, &I::ApplyColumnWrapping>("ApplyColumnWrapping"),
             RowOf<I, &I::GetColumnTextMaxWidth>("GetColumnTextMaxWidth")});
  }
}

}  // namespace sweep
