// Generated once from the interfaces, and kept with them: a new operation takes a row here.

#include "tests/sweep/AllInterfaces.h"
#include "tests/sweep/Interfaces.h"

namespace sweep {

void BindInterfaces4(const QelBaseUnknown_var& target, std::vector<Bound>& bound) {
  {
    using I = QelIAnnAdjacentIndicator;
    Bind<I>(target, "QelIAnnAdjacentIndicator", bound,
            {RowOf<I, &I::GetCaption>("GetCaption"), RowOf<I, &I::SetCaption>("SetCaption"),
             RowOf<I, &I::GetCaptionTextRange>("GetCaptionTextRange"),
             RowOf<I, &I::GetType>("GetType"), RowOf<I, &I::GetSymbol>("GetSymbol"),
             RowOf<I, &I::SetSymbol>("SetSymbol"), RowOf<I, &I::GetHasCaption>("GetHasCaption"),
             RowOf<I, &I::RemoveCaption>("RemoveCaption"), RowOf<I, &I::AddCaption>("AddCaption")});
  }
  {
    using I = QelIAnnBOMRepresentation;
    Bind<I>(target, "QelIAnnBOMRepresentation", bound,
            {RowOf<I, &I::HasAssociatedBOM>("HasAssociatedBOM"),
             RowOf<I, &I::GetAssociatedBOM>("GetAssociatedBOM"),
             RowOf<I, &I::SetAssociatedBOM>("SetAssociatedBOM"),
             RowOf<I, &I::RemoveAssociatedBOM>("RemoveAssociatedBOM"),
             RowOf<I, &I::GetRowOfItem>("GetRowOfItem"),
             RowOf<I, &I::GetItemOfRow>("GetItemOfRow"),
             RowOf<I, &I::GetRowIDs>("GetRowIDs"),
             RowOf<I, &I::SetRowIDs>("SetRowIDs"),
             RowOf<I, &I::GetColumnID>("GetColumnID"),
             RowOf<I, &I::GetColumnIDs>("GetColumnIDs"),
             RowOf<I, &I::SetColumnIDs>("SetColumnIDs"),
             RowOf<I, &I::GetTitleRow>("GetTitleRow"),
             RowOf<I, &I::IsTitleAfterItems>("IsTitleAfterItems"),
             RowOf<I, &I::GetFirstBOMItem>("GetFirstBOMItem"),
             RowOf<I, &I::SetFirstBOMItem>("SetFirstBOMItem"),
             RowOf<I, &I::GetFirstItemRow>("GetFirstItemRow"),
             RowOf<I, &I::GetLastBOMItem>("GetLastBOMItem"),
             RowOf<I, &I::SetLastBOMItem>("SetLastBOMItem"),
             RowOf<I, &I::GetLastItemRow>("GetLastItemRow"),
             RowOf<I, &I::SetRepType>("SetRepType"),
             RowOf<I, &I::GetRepType>("GetRepType"),
             RowOf<I, &I::ShiftItemIDs>("ShiftItemIDs"),
             RowOf<I, &I::InsertItem>("InsertItem"),
             RowOf<I, &I::RemoveItem>("RemoveItem"),
             RowOf<I, &I::MoveItem>("MoveItem"),
             RowOf<I, &I::SynchronizeColumns>("SynchronizeColumns"),
             RowOf<I, &I::ApplyColumnWidths>("ApplyColumnWidths"),
             RowOf<I, &I::GetNbRowIDs>("GetNbRowIDs")});
  }
  {
    using I = QelIAnnBOMs;
    Bind<I>(target, "QelIAnnBOMs", bound,
            {RowOf<I, &I::CreateBOM>("CreateBOM"), RowOf<I, &I::GetBOM>("GetBOM")});
  }
  {
    using I = QelIAnnCalloutProperties;
    Bind<I>(target, "QelIAnnCalloutProperties", bound,
            {RowOf<I, &I::GetExtThick>("GetExtThick"),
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
             RowOf<I, &I::GetArrowPointOnExtremity>("GetArrowPointOnExtremity"),
             RowOf<I, &I::MoveExtremity>("MoveExtremity"),
             RowOf<I, &I::GetTextFreePos>("GetTextFreePos"),
             RowOf<I, &I::SetTextFreePos>("SetTextFreePos"),
             RowOf<I, &I::SetOffsetForPlane>("SetOffsetForPlane"),
             RowOf<I, &I::GetOffsetForPlane>("GetOffsetForPlane")});
  }
  {
    using I = QelIAnnEltWith3DLeader;
    Bind<I>(
        target, "QelIAnnEltWith3DLeader", bound,
        {RowOf<I, &I::Get3DLeader>("Get3DLeader"), RowOf<I, &I::GetNb3DLeader>("GetNb3DLeader"),
         RowOf<I, &I::Add3DLeader>("Add3DLeader"), RowOf<I, &I::Remove3DLeader>("Remove3DLeader")});
  }
  {
    using I = QelIAnnFactory;
    Bind<I>(
        target, "QelIAnnFactory", bound,
        {RowOf<I, static_cast<QelIDrwDimDimension_var (I::*)(
                      QelDimType type, const QelBaseUnknown_var& representation,
                      const QelBaseUnknown_var& first, const QelBaseUnknown_var& second,
                      QelIProduct* product, int pointCount, const double* points, int options,
                      const QelMathTransformation* transformation, QelISpecObject* feature)>(
                      &I::CreateDimension)>("CreateDimension"),
         RowOf<I, static_cast<QelIDrwDimDimension_var (I::*)(
                      QelDimType type, const QelBaseUnknown_var& representation,
                      const QelBaseUnknown_var& element, int pointCount, const double* points,
                      int options, const QelMathTransformation* transformation)>(
                      &I::CreateDimension)>("CreateDimension"),
         RowOf<I, static_cast<QelResult (I::*)(const QelDimensionDefinition* definition,
                                               QelIDrwDimDimension** dimension)>(
                      &I::CreateDimension)>("CreateDimension"),
         RowOf<I, static_cast<QelIDrwDimDimension_var (I::*)(
                      QelDimType type, QelBaseUnknown* const* selections, int count,
                      const double* points, QelDimMeasuringMode measuring,
                      QelDimRepresentationMode representation, const QelAnnDirection* direction,
                      int sector, int options, bool associative)>(&I::CreateDrwDimension)>(
             "CreateDrwDimension"),
         RowOf<I, static_cast<QelIDrwDimDimension_var (I::*)(
                      QelDimType type, const QelListPtrQelAnnSelection& selections,
                      const double* points, QelDimMeasuringMode measuring,
                      QelDimRepresentationMode representation, const QelAnnDirection* direction,
                      int sector, int options, bool associative)>(&I::CreateDrwDimension)>(
             "CreateDrwDimension"),
         RowOf<I, &I::CreateDrwCoordDimension>("CreateDrwCoordDimension"),
         RowOf<I, &I::CreateAttachedText>("CreateAttachedText"),
         RowOf<I, &I::CreateTextWithLeader>("CreateTextWithLeader"),
         RowOf<I, &I::CreateTextFromModel>("CreateTextFromModel"),
         RowOf<I, &I::CreateTextAt>("CreateTextAt"),
         RowOf<I, &I::CreateDefaultText>("CreateDefaultText"),
         RowOf<I, &I::CreateFeatText>("CreateFeatText"),
         RowOf<I, &I::CreateBalloon>("CreateBalloon"),
         RowOf<I, &I::CreateDatumFeature>("CreateDatumFeature"),
         RowOf<I, &I::CreateDatumTarget>("CreateDatumTarget"),
         RowOf<I, static_cast<QelHandle<QelIDrwGDT> (I::*)(double x, double y)>(&I::CreateGDT)>(
             "CreateGDT"),
         RowOf<I, static_cast<QelHandle<QelIDrwGDT> (I::*)()>(&I::CreateGDT)>("CreateGDT"),
         RowOf<I, static_cast<QelIDrwRough_var (I::*)(
                      double x, double y, double angle, const QelUnicodeString* texts, int type,
                      int lineMode, int layMode)>(&I::CreateDrwRoughness)>("CreateDrwRoughness"),
         RowOf<I, static_cast<QelIDrwRough_var (I::*)(
                      double x, double y, const QelUnicodeString* texts)>(&I::CreateDrwRoughness)>(
             "CreateDrwRoughness"),
         RowOf<I, &I::CreateArrow>("CreateArrow"),
         RowOf<I, &I::CreateDftArrow>("CreateDftArrow"),
         RowOf<I, &I::CreateDftRough>("CreateDftRough"),
         RowOf<I, &I::CreateDftText>("CreateDftText"),
         RowOf<I, &I::CreateDimSystem>("CreateDimSystem"),
         RowOf<I, &I::CreateDftTextFromString>("CreateDftTextFromString"),
         RowOf<I, &I::InstantiateTextWithParameters>("InstantiateTextWithParameters"),
         RowOf<I, &I::CreateDftGDT>("CreateDftGDT"),
         RowOf<I, &I::CreateDftWelding>("CreateDftWelding"),
         RowOf<I, &I::InsertTableCells>("InsertTableCells"),
         RowOf<I, &I::DuplicateTable>("DuplicateTable"),
         RowOf<I, &I::CreateTable>("CreateTable"),
         RowOf<I, &I::CreateTableFromTextLists>("CreateTableFromTextLists"),
         RowOf<I, &I::CreateTableFromLists>("CreateTableFromLists"),
         RowOf<I, &I::CreateBOMTable>("CreateBOMTable"),
         RowOf<I, &I::CreateDftBalloon>("CreateDftBalloon"),
         RowOf<I, &I::CreateDftDatumTarget>("CreateDftDatumTarget"),
         RowOf<I, &I::CreateDftDatumFeature>("CreateDftDatumFeature"),
         RowOf<I, &I::CreateSectionCallout>("CreateSectionCallout"),
         RowOf<I, &I::CreateMultiPlaneSectionCallout>("CreateMultiPlaneSectionCallout"),
         RowOf<I, &I::CreateUnplacedProjectionCallout>("CreateUnplacedProjectionCallout"),
         RowOf<I, &I::CreateProjectionCallout>("CreateProjectionCallout"),
         RowOf<I, &I::CreateBrokenAnnotation>("CreateBrokenAnnotation"),
         RowOf<I, &I::CreateBrokenAnnotationFromDimension>("CreateBrokenAnnotationFromDimension"),
         RowOf<I, &I::CreateDftCoordDimension>("CreateDftCoordDimension")});
  }
  {
    using I = QelIAnnIndicatorSet;
    Bind<I>(target, "QelIAnnIndicatorSet", bound,
            {RowOf<I, &I::GetNbRows>("GetNbRows"),
             RowOf<I, &I::GetNbAdjacentIndicators>("GetNbAdjacentIndicators"),
             RowOf<I, &I::GetAdjacentIndicator>("GetAdjacentIndicator"),
             RowOf<I, &I::GetInlineIndication>("GetInlineIndication"),
             RowOf<I, &I::AddAdjacentIndicator>("AddAdjacentIndicator"),
             RowOf<I, &I::AddInlineIndication>("AddInlineIndication")});
  }
  {
    using I = QelIAnnLeadersAnchor;
    Bind<I>(target, "QelIAnnLeadersAnchor", bound,
            {RowOf<I, &I::SetLeaderAnchor>("SetLeaderAnchor"),
             RowOf<I, &I::GetLeaderAnchor>("GetLeaderAnchor"),
             RowOf<I, &I::GetLeaderAnchorList>("GetLeaderAnchorList"),
             RowOf<I, &I::GetNbLeaderAnchors>("GetNbLeaderAnchors")});
  }
  {
    using I = QelIAsmBom;
    Bind<I>(target, "QelIAsmBom", bound,
            {RowOf<I, &I::GetBomLines>("GetBomLines"), RowOf<I, &I::SetProperties>("SetProperties"),
             RowOf<I, &I::SetRecapProperties>("SetRecapProperties")});
  }
  {
    using I = QelICutAndPastable;
    Bind<I>(target, "QelICutAndPastable", bound,
            {RowOf<I, &I::BoundaryExtract>("BoundaryExtract"), RowOf<I, &I::Update>("Update"),
             RowOf<I, &I::Remove>("Remove")});
  }
  {
    using I = QelIDftAnnotation;
    Bind<I>(target, "QelIDftAnnotation", bound,
            {RowOf<I, &I::GetPosition>("GetPosition"), RowOf<I, &I::SetPosition>("SetPosition"),
             RowOf<I, &I::Move>("Move"), RowOf<I, &I::GetOrientation>("GetOrientation"),
             RowOf<I, &I::SetOrientation>("SetOrientation"), RowOf<I, &I::Rotate>("Rotate"),
             RowOf<I, &I::GetOrientationReference>("GetOrientationReference"),
             RowOf<I, &I::SetOrientationReference>("SetOrientationReference"),
             RowOf<I, &I::GetAssociativePosition>("GetAssociativePosition"),
             RowOf<I, &I::SetAssociativePosition>("SetAssociativePosition"),
             RowOf<I, &I::GetAssociativeOrientation>("GetAssociativeOrientation"),
             RowOf<I, &I::SetAssociativeOrientation>("SetAssociativeOrientation")});
  }
  {
    using I = QelIDftArrow;
    Bind<I>(
        target, "QelIDftArrow", bound,
        {RowOf<I, &I::GetSymbolType>("GetSymbolType"), RowOf<I, &I::SetSymbolType>("SetSymbolType"),
         RowOf<I, &I::GetNbPoints>("GetNbPoints"), RowOf<I, &I::AddPoint>("AddPoint"),
         RowOf<I, &I::RemovePoint>("RemovePoint"), RowOf<I, &I::SetPoint>("SetPoint"),
         RowOf<I, &I::GetPoints>("GetPoints"), RowOf<I, &I::GetPoint>("GetPoint"),
         RowOf<I, &I::SetPointedElement>("SetPointedElement"),
         RowOf<I, &I::GetPointedElement>("GetPointedElement"), RowOf<I, &I::AddGap>("AddGap"),
         RowOf<I, &I::RemoveGap>("RemoveGap"), RowOf<I, &I::GetNbGaps>("GetNbGaps"),
         RowOf<I, &I::GetGaps>("GetGaps"),
         RowOf<I, &I::GetScaleOnExtremities>("GetScaleOnExtremities"),
         RowOf<I, &I::SetScaleOnExtremities>("SetScaleOnExtremities")});
  }
  {
    using I = QelIDftAssociativePosition;
    Bind<I>(target, "QelIDftAssociativePosition", bound, {RowOf<I, &I::GetElement>("GetElement")});
  }
  {
    using I = QelIDftSubTable;
    Bind<I>(
        target, "QelIDftSubTable", bound,
        {RowOf<I, &I::SetFrameContent>("SetFrameContent"),
         RowOf<I, static_cast<QelResult (I::*)(const QelDrwTextParameter& parameter, int value)>(
                      &I::SetTextParameter)>("SetTextParameter"),
         RowOf<I, static_cast<QelResult (I::*)(const QelDrwTextParameter& parameter, double value)>(
                      &I::SetTextParameter)>("SetTextParameter"),
         RowOf<I, static_cast<QelResult (I::*)(const QelDrwTextProperty& property,
                                               const QelUnicodeString& value)>(&I::SetProperty)>(
             "SetProperty"),
         RowOf<I, static_cast<QelResult (I::*)(const QelDrwTextProperty& property,
                                               const double& value)>(&I::SetProperty)>(
             "SetProperty"),
         RowOf<I, static_cast<QelResult (I::*)(const QelDrwTextProperty& property,
                                               const int& value)>(&I::SetProperty)>("SetProperty"),
         RowOf<I, &I::SetCellAnchor>("SetCellAnchor"), RowOf<I, &I::GetCellAnchor>("GetCellAnchor"),
         RowOf<I, static_cast<QelResult (I::*)(const QelDrwTextParameter& parameter, int& value)>(
                      &I::GetTextParameter)>("GetTextParameter"),
         RowOf<I,
               static_cast<QelResult (I::*)(const QelDrwTextParameter& parameter, double& value)>(
                   &I::GetTextParameter)>("GetTextParameter"),
         RowOf<I, static_cast<QelResult (I::*)(const QelDrwTextProperty& property,
                                               QelUnicodeString& value, int& uniform)>(
                      &I::GetProperty)>("GetProperty"),
         RowOf<I, static_cast<QelResult (I::*)(const QelDrwTextProperty& property, double& value,
                                               int& uniform)>(&I::GetProperty)>("GetProperty"),
         RowOf<I, static_cast<QelResult (I::*)(const QelDrwTextProperty& property, int& value,
                                               int& uniform)>(&I::GetProperty)>("GetProperty"),
         RowOf<I, &I::GetUnitDisplayMode>("GetUnitDisplayMode"),
         RowOf<I, &I::SetUnitDisplayMode>("SetUnitDisplayMode")});
  }
  {
    using I = QelIDftTable;
    Bind<I>(target, "QelIDftTable", bound,
            {RowOf<I, &I::SetCellBorder>("SetCellBorder"),
             RowOf<I, &I::GetCellBorder>("GetCellBorder"),
             RowOf<I, &I::SetCellAlignment>("SetCellAlignment"),
             RowOf<I, &I::GetCellAlignment>("GetCellAlignment"),
             RowOf<I, &I::MergeCells>("MergeCells"),
             RowOf<I, &I::UnmergeCells>("UnmergeCells"),
             RowOf<I, &I::GetMergeInfo>("GetMergeInfo"),
             RowOf<I, &I::ClearCells>("ClearCells"),
             RowOf<I, &I::GetMergeInfos>("GetMergeInfos"),
             RowOf<I, &I::SetCellName>("SetCellName"),
             RowOf<I, &I::GetCellName>("GetCellName"),
             RowOf<I, &I::SetNbRows>("SetNbRows"),
             RowOf<I, &I::GetNbRows>("GetNbRows"),
             RowOf<I, &I::GetNbColumns>("GetNbColumns"),
             RowOf<I, &I::SetNbColumns>("SetNbColumns"),
             RowOf<I, &I::SetAnchorPoint>("SetAnchorPoint"),
             RowOf<I, &I::GetAnchorPoint>("GetAnchorPoint"),
             RowOf<I, &I::Invert>("Invert"),
             RowOf<I, &I::SetRowHeight>("SetRowHeight"),
             RowOf<I, &I::GetRowHeight>("GetRowHeight"),
             RowOf<I, &I::SetColumnWidth>("SetColumnWidth"),
             RowOf<I, &I::GetColumnWidth>("GetColumnWidth"),
             RowOf<I, &I::AddRow>("AddRow"),
             RowOf<I, &I::AddColumn>("AddColumn"),
             RowOf<I, &I::RemoveRow>("RemoveRow"),
             RowOf<I, &I::RemoveColumn>("RemoveColumn"),
             RowOf<I, &I::GetCells>("GetCells"),
             RowOf<I, &I::GetSizes>("GetSizes"),
             RowOf<I, &I::GetCellAlignments>("GetCellAlignments"),
             RowOf<I, &I::GetCellBorders>("GetCellBorders"),
             RowOf<I, &I::SetNextTable>("SetNextTable"),
             RowOf<I, &I::GetNextTable>("GetNextTable"),
             RowOf<I, &I::AddPSLink>("AddPSLink"),
             RowOf<I, &I::RemovePSLinks>("RemovePSLinks"),
             RowOf<I, &I::GetPSLinks>("GetPSLinks"),
             RowOf<I, &I::SetCellFrameContent>("SetCellFrameContent"),
             RowOf<I, &I::SetMargins>("SetMargins"),
             RowOf<I, &I::GetMargins>("GetMargins"),
             RowOf<I, &I::InsertRows>("InsertRows"),
             RowOf<I, &I::InsertColumns>("InsertColumns")});
  }
  {
    using I = QelIDftText;
    Bind<I>(target, "QelIDftText", bound,
            {RowOf<I, &I::SetString>("SetString"), RowOf<I, &I::GetString>("GetString"),
             RowOf<I, &I::SetWrappingMode>("SetWrappingMode"),
             RowOf<I, &I::GetWrappingMode>("GetWrappingMode"),
             RowOf<I, &I::SetWrappingWidth>("SetWrappingWidth"),
             RowOf<I, &I::GetWrappingWidth>("GetWrappingWidth"),
             RowOf<I, &I::GetTextRange>("GetTextRange"),
             RowOf<I, &I::GetTextProperties>("GetTextProperties")});
  }
  {
    using I = QelIDrwAnnotationComponent;
    Bind<I>(target, "QelIDrwAnnotationComponent", bound,
            {RowOf<I, &I::SetGlobalTextStyle>("SetGlobalTextStyle"),
             RowOf<I, &I::GetGlobalTextStyle>("GetGlobalTextStyle"),
             RowOf<I, &I::SetOrientationReference>("SetOrientationReference"),
             RowOf<I, &I::GetOrientationReference>("GetOrientationReference"),
             RowOf<I, &I::Build>("Build"), RowOf<I, &I::UpdateLeader>("UpdateLeader"),
             RowOf<I, &I::GetGlobalFrame>("GetGlobalFrame"),
             RowOf<I, &I::SetGlobalFrame>("SetGlobalFrame"), RowOf<I, &I::GetTextBox>("GetTextBox"),
             RowOf<I, &I::SetTextBoxDisplay>("SetTextBoxDisplay"),
             RowOf<I, &I::GetTextBoxDisplay>("GetTextBoxDisplay")});
  }
  {
    using I = QelIDrwArrow;
    Bind<I>(
        target, "QelIDrwArrow", bound,
        {RowOf<I, &I::GetHeadAssoc>("GetHeadAssoc"), RowOf<I, &I::GetTailAssoc>("GetTailAssoc")});
  }
  {
    using I = QelIDrwDimFormat;
    Bind<I>(target, "QelIDrwDimFormat", bound,
            {RowOf<I, &I::GetFormatName>("GetFormatName"),
             RowOf<I, &I::GetFormatUnit>("GetFormatUnit"),
             RowOf<I, &I::GetFormatDisplayUnit>("GetFormatDisplayUnit"),
             RowOf<I, &I::GetFormatPrecision>("GetFormatPrecision"),
             RowOf<I, &I::GetFormatType>("GetFormatType"),
             RowOf<I, &I::GetFormatDisplayFactor>("GetFormatDisplayFactor"),
             RowOf<I, &I::GetAvailableFormatDisplayFactor>("GetAvailableFormatDisplayFactor"),
             RowOf<I, &I::SetFormatName>("SetFormatName"),
             RowOf<I, &I::SetFormatUnit>("SetFormatUnit"),
             RowOf<I, &I::SetFormatPrecision>("SetFormatPrecision"),
             RowOf<I, &I::SetFormatType>("SetFormatType"),
             RowOf<I, &I::SetFormatDisplayFactor>("SetFormatDisplayFactor"),
             RowOf<I, &I::GetLabel>("GetLabel"),
             RowOf<I, &I::GetUnit>("GetUnit"),
             RowOf<I, &I::GetDisplayUnit>("GetDisplayUnit"),
             RowOf<I, &I::GetPrecision>("GetPrecision"),
             RowOf<I, &I::GetType>("GetType"),
             RowOf<I, &I::GetDisplayFactor>("GetDisplayFactor"),
             RowOf<I, &I::SetLabel>("SetLabel"),
             RowOf<I, &I::SetDisplayFactor>("SetDisplayFactor"),
             RowOf<I, &I::SetType>("SetType"),
             RowOf<I, &I::SetPrecision>("SetPrecision"),
             RowOf<I, &I::SetUnit>("SetUnit")});
  }
  {
    using I = QelIDrwObjectToUpdate;
    Bind<I>(target, "QelIDrwObjectToUpdate", bound,
            {RowOf<I, &I::GetObjectToUpdate>("GetObjectToUpdate")});
  }
  {
    using I = QelIDrwPasteTarget;
    Bind<I>(target, "QelIDrwPasteTarget", bound,
            {RowOf<I, &I::GetView>("GetView"), RowOf<I, &I::GetAcceptor>("GetAcceptor")});
  }
  {
    using I = QelIMove2D;
    Bind<I>(target, "QelIMove2D", bound,
            {RowOf<I, &I::BeforeMove>("BeforeMove"), RowOf<I, &I::Move>("Move"),
             RowOf<I, &I::AfterMove>("AfterMove"), RowOf<I, &I::GetMovable>("GetMovable")});
  }
  {
    using I = QelIProduct;
    Bind<I>(target, "QelIProduct", bound,
            {RowOf<I, &I::GetFatherProduct>("GetFatherProduct"),
             RowOf<I, &I::GetReferenceProduct>("GetReferenceProduct"),
             RowOf<I, &I::GetChildren>("GetChildren"), RowOf<I, &I::GetPartNumber>("GetPartNumber"),
             RowOf<I, &I::GetPropertyParameter>("GetPropertyParameter")});
  }
}

}  // namespace sweep
