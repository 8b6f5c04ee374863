// Generated once from the interfaces, and kept with them: a new operation takes a row here.

#include "tests/sweep/AllInterfaces.h"
#include "tests/sweep/Interfaces.h"

namespace sweep {

void BindInterfaces1(const QelBaseUnknown_var& target, std::vector<Bound>& bound) {
  {
    using I = QelIAnn3DLeader;
    Bind<I>(
        target, "QelIAnn3DLeader", bound,
        {RowOf<I, &I::SetSymbolType>("SetSymbolType"), RowOf<I, &I::GetSymbolType>("GetSymbolType"),
         RowOf<I, &I::SetAnchorPoint>("SetAnchorPoint"),
         RowOf<I, &I::ComputeAnchorPoint>("ComputeAnchorPoint"),
         RowOf<I, &I::GetAnchorPoint>("GetAnchorPoint"), RowOf<I, &I::AddPoint>("AddPoint"),
         RowOf<I, &I::GetNbPoints>("GetNbPoints"), RowOf<I, &I::GetPoints>("GetPoints"),
         RowOf<I, &I::GetPoint>("GetPoint"), RowOf<I, &I::SetPoint>("SetPoint"),
         RowOf<I, &I::RemovePoint>("RemovePoint"), RowOf<I, &I::GetAnchorSymbol>("GetAnchorSymbol"),
         RowOf<I, &I::SetAnchorSymbol>("SetAnchorSymbol"), RowOf<I, &I::GetMoveMode>("GetMoveMode"),
         RowOf<I, &I::SetMoveMode>("SetMoveMode"),
         RowOf<I, &I::CreatePointAssoc>("CreatePointAssoc"),
         RowOf<I, &I::GetPointAssoc>("GetPointAssoc"),
         RowOf<I, &I::CreateOrientAssoc>("CreateOrientAssoc"),
         RowOf<I, &I::GetOrientAssoc>("GetOrientAssoc")});
  }
  {
    using I = QelIAnnApplicativeTextModel;
    Bind<I>(
        target, "QelIAnnApplicativeTextModel", bound,
        {RowOf<I, &I::ListKeys>("ListKeys"), RowOf<I, &I::SolveKeys>("SolveKeys"),
         RowOf<I, &I::RemoveKeys>("RemoveKeys"), RowOf<I, &I::ConnectToSheet>("ConnectToSheet")});
  }
  {
    using I = QelIAnnBOMReportRepresentation;
    Bind<I>(target, "QelIAnnBOMReportRepresentation", bound,
            {RowOf<I, &I::AddRepresentation>("AddRepresentation"),
             RowOf<I, &I::RemoveRepresentation>("RemoveRepresentation"),
             RowOf<I, &I::TakeTable>("TakeTable")});
  }
  {
    using I = QelIAnnFrameContent;
    Bind<I>(target, "QelIAnnFrameContent", bound,
            {RowOf<I, &I::GetRep>("GetRep"), RowOf<I, &I::ReleaseRep>("ReleaseRep")});
  }
  {
    using I = QelIAnnInlineIndication;
    Bind<I>(target, "QelIAnnInlineIndication", bound,
            {RowOf<I, &I::GetCaption>("GetCaption"), RowOf<I, &I::SetCaption>("SetCaption"),
             RowOf<I, &I::GetCaptionTextRange>("GetCaptionTextRange"),
             RowOf<I, &I::AddCaption>("AddCaption")});
  }
  {
    using I = QelIAnnNumericalDescription;
    Bind<I>(target, "QelIAnnNumericalDescription", bound,
            {RowOf<I, &I::GetName>("GetName"), RowOf<I, &I::GetMagnitude>("GetMagnitude"),
             RowOf<I, &I::Format>("Format")});
  }
  {
    using I = QelICCPable;
    Bind<I>(target, "QelICCPable", bound,
            {RowOf<I, &I::IsCCPable>("IsCCPable"), RowOf<I, &I::IsCCPableAlone>("IsCCPableAlone")});
  }
  {
    using I = QelIDftAnnotationFactory;
    Bind<I>(
        target, "QelIDftAnnotationFactory", bound,
        {RowOf<I, &I::CreateDftText>("CreateDftText"),
         RowOf<I, &I::CreateDftArrow>("CreateDftArrow"),
         RowOf<I, &I::CreateDftBalloon>("CreateDftBalloon"),
         RowOf<I, &I::CreateDftRough>("CreateDftRough"), RowOf<I, &I::CreateDftGDT>("CreateDftGDT"),
         RowOf<I, &I::CreateDftWelding>("CreateDftWelding"),
         RowOf<I, &I::CreateDftCoordDimension>("CreateDftCoordDimension"),
         RowOf<I, &I::CreateDftDatumTarget>("CreateDftDatumTarget"),
         RowOf<I, &I::CreateDftDatumFeature>("CreateDftDatumFeature"),
         RowOf<I, &I::CreateDftTable>("CreateDftTable"),
         RowOf<I, &I::CreateDftTableFromLists>("CreateDftTableFromLists"),
         RowOf<I, &I::CreateDftTableOfSize>("CreateDftTableOfSize"),
         RowOf<I, &I::RefillDftTable>("RefillDftTable"),
         RowOf<I, &I::CreateBOMTable>("CreateBOMTable"),
         RowOf<I, &I::CreateDftSectionCallout>("CreateDftSectionCallout"),
         RowOf<I, &I::CreateDftMultiPlaneSectionCallout>("CreateDftMultiPlaneSectionCallout"),
         RowOf<I, &I::CreateDftUnplacedProjectionCallout>("CreateDftUnplacedProjectionCallout"),
         RowOf<I, &I::CreateDftProjectionCallout>("CreateDftProjectionCallout")});
  }
  {
    using I = QelIDftArrowModel;
    Bind<I>(target, "QelIDftArrowModel", bound,
            {RowOf<I, &I::GetExtremityPosition>("GetExtremityPosition"),
             RowOf<I, &I::SetExtremityPosition>("SetExtremityPosition"),
             RowOf<I, &I::GetScaleOnExtremities>("GetScaleOnExtremities"),
             RowOf<I, &I::SetScaleOnExtremities>("SetScaleOnExtremities")});
  }
  {
    using I = QelIDftAssociativeOrientation;
    Bind<I>(target, "QelIDftAssociativeOrientation", bound,
            {RowOf<I, &I::GetElement>("GetElement")});
  }
  {
    using I = QelIDftDatumFeature;
    Bind<I>(
        target, "QelIDftDatumFeature", bound,
        {RowOf<I, static_cast<QelResult (I::*)(wchar_t * *label)>(&I::GetLabel)>("GetLabel"),
         RowOf<I, static_cast<QelResult (I::*)(QelUnicodeString & label)>(&I::GetLabel)>(
             "GetLabel"),
         RowOf<I, static_cast<QelResult (I::*)(const wchar_t* label)>(&I::SetLabel)>("SetLabel"),
         RowOf<I, static_cast<QelResult (I::*)(const QelUnicodeString& label)>(&I::SetLabel)>(
             "SetLabel")});
  }
  {
    using I = QelIDftRough;
    Bind<I>(target, "QelIDftRough", bound,
            {RowOf<I, &I::GetText>("GetText"), RowOf<I, &I::SetType>("SetType"),
             RowOf<I, &I::GetType>("GetType"), RowOf<I, &I::SetLayMode>("SetLayMode"),
             RowOf<I, &I::GetLayMode>("GetLayMode"), RowOf<I, &I::SetAllAround>("SetAllAround"),
             RowOf<I, &I::GetAllAround>("GetAllAround"),
             RowOf<I, &I::SetSpecificationLine>("SetSpecificationLine"),
             RowOf<I, &I::GetSpecificationLine>("GetSpecificationLine"),
             RowOf<I, &I::SetInverted>("SetInverted"), RowOf<I, &I::GetInverted>("GetInverted"),
             RowOf<I, &I::GetLayRange>("GetLayRange")});
  }
  {
    using I = QelIDftWelding;
    Bind<I>(target, "QelIDftWelding", bound,
            {RowOf<I, &I::SetSymbol>("SetSymbol"),
             RowOf<I, &I::SetSymbolName>("SetSymbolName"),
             RowOf<I, &I::GetSymbol>("GetSymbol"),
             RowOf<I, &I::GetSymbolName>("GetSymbolName"),
             RowOf<I, &I::SetContour>("SetContour"),
             RowOf<I, &I::SetContourName>("SetContourName"),
             RowOf<I, &I::GetContour>("GetContour"),
             RowOf<I, &I::GetContourName>("GetContourName"),
             RowOf<I, &I::SetFinish>("SetFinish"),
             RowOf<I, &I::SetFinishName>("SetFinishName"),
             RowOf<I, &I::GetFinish>("GetFinish"),
             RowOf<I, &I::GetFinishName>("GetFinishName"),
             RowOf<I, &I::SetSideSwap>("SetSideSwap"),
             RowOf<I, &I::GetSideSwap>("GetSideSwap"),
             RowOf<I, &I::SetIdentificationLine>("SetIdentificationLine"),
             RowOf<I, &I::GetIdentificationLine>("GetIdentificationLine"),
             RowOf<I, &I::MakeSymmetric>("MakeSymmetric"),
             RowOf<I, &I::GetSymmetry>("GetSymmetry"),
             RowOf<I, &I::GetTextRange>("GetTextRange"),
             RowOf<I, &I::GetTextProperties>("GetTextProperties"),
             RowOf<I, &I::ReservedOperation>("ReservedOperation"),
             RowOf<I, &I::SetForcedTail>("SetForcedTail"),
             RowOf<I, &I::GetForcedTail>("GetForcedTail"),
             RowOf<I, &I::SetStaggered>("SetStaggered"),
             RowOf<I, &I::IsStaggered>("IsStaggered")});
  }
  {
    using I = QelIDrwAnnotation;
    Bind<I>(
        target, "QelIDrwAnnotation", bound,
        {RowOf<I, &I::InitPosition>("InitPosition"), RowOf<I, &I::GetPosition>("GetPosition"),
         RowOf<I, &I::SetPosition>("SetPosition"), RowOf<I, &I::Move>("Move"),
         RowOf<I, &I::GetOrientation>("GetOrientation"),
         RowOf<I, &I::SetOrientation>("SetOrientation"), RowOf<I, &I::Rotate>("Rotate"),
         RowOf<I, static_cast<QelResult (I::*)(QelBaseUnknown_var & element)>(
                      &I::GetAssociativePosition)>("GetAssociativePosition"),
         RowOf<I, static_cast<QelResult (I::*)(QelHandle<QelIDrwAssociativePosition> & position)>(
                      &I::GetAssociativePosition)>("GetAssociativePosition"),
         RowOf<I, static_cast<QelResult (I::*)(QelBaseUnknown * element)>(
                      &I::SetAssociativePosition)>("SetAssociativePosition"),
         RowOf<I,
               static_cast<QelResult (I::*)(const QelHandle<QelIDrwAssociativePosition>& position)>(
                   &I::SetAssociativePosition)>("SetAssociativePosition"),
         RowOf<I, static_cast<QelResult (I::*)(QelHandle<QelIDrwAssociativeOrientation> &
                                               orientation)>(&I::GetAssociativeOrientation)>(
             "GetAssociativeOrientation"),
         RowOf<I, static_cast<QelResult (I::*)(QelBaseUnknown_var & element)>(
                      &I::GetAssociativeOrientation)>("GetAssociativeOrientation"),
         RowOf<I, static_cast<QelResult (I::*)(const QelHandle<QelIDrwAssociativeOrientation>&
                                                   orientation)>(&I::SetAssociativeOrientation)>(
             "SetAssociativeOrientation"),
         RowOf<I, static_cast<QelResult (I::*)(QelBaseUnknown * element)>(
                      &I::SetAssociativeOrientation)>("SetAssociativeOrientation")});
  }
  {
    using I = QelIDrwDatumFeature;
    Bind<I>(target, "QelIDrwDatumFeature", bound,
            {RowOf<I, &I::GetText>("GetText"), RowOf<I, &I::SetText>("SetText")});
  }
  {
    using I = QelIDrwEltWithLeader;
    Bind<I>(target, "QelIDrwEltWithLeader", bound,
            {RowOf<I, &I::GetLeader>("GetLeader"), RowOf<I, &I::GetNbLeader>("GetNbLeader"),
             RowOf<I, &I::AddLeader>("AddLeader"),
             RowOf<I, static_cast<void (I::*)(int index)>(&I::RemoveLeader)>("RemoveLeader"),
             RowOf<I, static_cast<void (I::*)(const QelIDrwLeader_var& leader)>(&I::RemoveLeader)>(
                 "RemoveLeader"),
             RowOf<I, &I::GetLeaderAnchorPoints>("GetLeaderAnchorPoints"),
             RowOf<I, &I::GetLeaderAnchorPoint>("GetLeaderAnchorPoint"),
             RowOf<I, &I::GetAnchorDeltas>("GetAnchorDeltas"),
             RowOf<I, &I::GetAnchorDeltasAndVectors>("GetAnchorDeltasAndVectors"),
             RowOf<I, &I::SetLeadersVisualization>("SetLeadersVisualization"),
             RowOf<I, &I::GetLeadersVisualization>("GetLeadersVisualization")});
  }
  {
    using I = QelIDrwLeader;
    Bind<I>(target, "QelIDrwLeader", bound,
            {RowOf<I, &I::SetSymbolType>("SetSymbolType"),
             RowOf<I, &I::GetSymbolType>("GetSymbolType"),
             RowOf<I, &I::SetAnchorPoint>("SetAnchorPoint"),
             RowOf<I, &I::ComputeAnchorPoint>("ComputeAnchorPoint"),
             RowOf<I, &I::GetAnchorPoint>("GetAnchorPoint"),
             RowOf<I, &I::AddPoint>("AddPoint"),
             RowOf<I, &I::GetNbPoints>("GetNbPoints"),
             RowOf<I, &I::GetPoints>("GetPoints"),
             RowOf<I, &I::GetPoint>("GetPoint"),
             RowOf<I, &I::SetPoint>("SetPoint"),
             RowOf<I, &I::RemovePoint>("RemovePoint"),
             RowOf<I, &I::SetPointAssoc>("SetPointAssoc"),
             RowOf<I, &I::GetPointAssoc>("GetPointAssoc"),
             RowOf<I, &I::SetOrientAssoc>("SetOrientAssoc"),
             RowOf<I, &I::GetOrientAssoc>("GetOrientAssoc"),
             RowOf<I, &I::SetLeadAngleType>("SetLeadAngleType"),
             RowOf<I, &I::GetLeadAngleType>("GetLeadAngleType"),
             RowOf<I, &I::SetLeadAngle>("SetLeadAngle"),
             RowOf<I, &I::GetLeadAngle>("GetLeadAngle"),
             RowOf<I, &I::SetAttachElem>("SetAttachElem"),
             RowOf<I, &I::GetAttachElem>("GetAttachElem"),
             RowOf<I, &I::AddGap>("AddGap"),
             RowOf<I, &I::RemoveGap>("RemoveGap"),
             RowOf<I, &I::GetNbGaps>("GetNbGaps"),
             RowOf<I, &I::GetGaps>("GetGaps"),
             RowOf<I, &I::GetAnchorSymbol>("GetAnchorSymbol"),
             RowOf<I, &I::SetAnchorSymbol>("SetAnchorSymbol"),
             RowOf<I, &I::GetAnchorSymbolDisplay>("GetAnchorSymbolDisplay"),
             RowOf<I, &I::SetAnchorSymbolDisplay>("SetAnchorSymbolDisplay"),
             RowOf<I, &I::GetMoveMode>("GetMoveMode"),
             RowOf<I, &I::SetMoveMode>("SetMoveMode"),
             RowOf<I, &I::CreatePointAssoc>("CreatePointAssoc"),
             RowOf<I, &I::CreateOrientAssoc>("CreateOrientAssoc")});
  }
  {
    using I = QelIDrwNumericalProperties;
    Bind<I>(target, "QelIDrwNumericalProperties", bound,
            {RowOf<I, &I::SetNumericalDescription>("SetNumericalDescription"),
             RowOf<I, &I::GetNumericalDescription>("GetNumericalDescription"),
             RowOf<I, &I::GetListOfAvailableDescriptions>("GetListOfAvailableDescriptions"),
             RowOf<I, &I::SetPrecision>("SetPrecision"), RowOf<I, &I::GetPrecision>("GetPrecision"),
             RowOf<I, &I::SetNbFactor>("SetNbFactor"), RowOf<I, &I::GetNbFactor>("GetNbFactor"),
             RowOf<I, &I::SetRestDisplayType>("SetRestDisplayType"),
             RowOf<I, &I::GetRestDisplayType>("GetRestDisplayType")});
  }
  {
    using I = QelIDrwSelectionObserver;
    Bind<I>(target, "QelIDrwSelectionObserver", bound,
            {RowOf<I, &I::OnSelectionChanged>("OnSelectionChanged")});
  }
  {
    using I = QelIDrwTextModelListener;
    Bind<I>(target, "QelIDrwTextModelListener", bound,
            {RowOf<I, &I::OnTextChanged>("OnTextChanged"),
             RowOf<I, &I::OnContentReset>("OnContentReset"),
             RowOf<I, &I::OnSymbolChanged>("OnSymbolChanged"),
             RowOf<I, &I::OnFrameChanged>("OnFrameChanged"),
             RowOf<I, &I::OnSelectionChanged>("OnSelectionChanged"),
             RowOf<I, &I::OnFieldInserted>("OnFieldInserted")});
  }
  {
    using I = QelIDrwTextModelObservable;
    Bind<I>(
        target, "QelIDrwTextModelObservable", bound,
        {RowOf<I, &I::AddListener>("AddListener"), RowOf<I, &I::RemoveListener>("RemoveListener"),
         RowOf<I, &I::NotifyTextChanged>("NotifyTextChanged"),
         RowOf<I, &I::NotifyContentReset>("NotifyContentReset"),
         RowOf<I, &I::NotifySymbolChanged>("NotifySymbolChanged"),
         RowOf<I, &I::NotifyFrameChanged>("NotifyFrameChanged"),
         RowOf<I, &I::NotifySelectionChanged>("NotifySelectionChanged"),
         RowOf<I, &I::NotifyFieldInserted>("NotifyFieldInserted")});
  }
  {
    using I = QelIDrwTextProperties;
    Bind<I>(
        target, "QelIDrwTextProperties", bound,
        {RowOf<I, &I::Refresh>("Refresh"),
         RowOf<I, &I::GetFontName>("GetFontName"),
         RowOf<I, &I::SetFontName>("SetFontName"),
         RowOf<I, &I::GetFontSize>("GetFontSize"),
         RowOf<I, &I::SetFontSize>("SetFontSize"),
         RowOf<I, &I::GetTextColor>("GetTextColor"),
         RowOf<I, &I::GetColor>("GetColor"),
         RowOf<I, &I::SetTextColor>("SetTextColor"),
         RowOf<I, &I::SetColor>("SetColor"),
         RowOf<I, &I::GetBold>("GetBold"),
         RowOf<I, &I::SetBold>("SetBold"),
         RowOf<I, &I::GetItalic>("GetItalic"),
         RowOf<I, &I::SetItalic>("SetItalic"),
         RowOf<I, &I::GetUnderline>("GetUnderline"),
         RowOf<I, &I::SetUnderline>("SetUnderline"),
         RowOf<I, &I::GetOverline>("GetOverline"),
         RowOf<I, &I::SetOverline>("SetOverline"),
         RowOf<I, &I::GetStrikeThru>("GetStrikeThru"),
         RowOf<I, &I::SetStrikeThru>("SetStrikeThru"),
         RowOf<I, &I::GetSuperscript>("GetSuperscript"),
         RowOf<I, &I::SetSuperscript>("SetSuperscript"),
         RowOf<I, &I::GetSubscript>("GetSubscript"),
         RowOf<I, &I::SetSubscript>("SetSubscript"),
         RowOf<I, &I::GetJustification>("GetJustification"),
         RowOf<I, &I::SetJustification>("SetJustification"),
         RowOf<I, &I::GetKerning>("GetKerning"),
         RowOf<I, &I::SetKerning>("SetKerning"),
         RowOf<I, &I::IsWrapped>("IsWrapped"),
         RowOf<I, &I::SetWrappingWidth>("SetWrappingWidth"),
         RowOf<I, &I::GetWrappingWidth>("GetWrappingWidth"),
         RowOf<I, &I::GetAnchorPoint>("GetAnchorPoint"),
         RowOf<I, &I::SetAnchorPoint>("SetAnchorPoint"),
         RowOf<I, &I::GetSupportedFrameTypes>("GetSupportedFrameTypes"),
         RowOf<I, &I::GetOrderedSupportedFrameNames>("GetOrderedSupportedFrameNames"),
         RowOf<I, &I::GetFrameType>("GetFrameType"),
         RowOf<I, &I::SetFrameType>("SetFrameType"),
         RowOf<I, &I::GetFrameName>("GetFrameName"),
         RowOf<I, &I::SetFrameName>("SetFrameName"),
         RowOf<I, &I::GetFrameColor>("GetFrameColor"),
         RowOf<I, &I::SetFrameColor>("SetFrameColor"),
         RowOf<I, &I::GetFrameThickness>("GetFrameThickness"),
         RowOf<I, &I::SetFrameThickness>("SetFrameThickness"),
         RowOf<I, &I::GetFrameLineType>("GetFrameLineType"),
         RowOf<I, &I::SetFrameLineType>("SetFrameLineType"),
         RowOf<I, &I::GetFrameFill>("GetFrameFill"),
         RowOf<I, &I::SetFrameFill>("SetFrameFill"),
         RowOf<I, &I::GetFrameFillColor>("GetFrameFillColor"),
         RowOf<I, &I::SetFrameFillColor>("SetFrameFillColor"),
         RowOf<I, &I::GetFrameMargin>("GetFrameMargin"),
         RowOf<I, &I::SetFrameMargin>("SetFrameMargin"),
         RowOf<I, static_cast<QelResult (I::*)(int& count, QelDrwSymbol** symbols)>(
                      &I::GetSupportedSymbols)>("GetSupportedSymbols"),
         RowOf<I, static_cast<QelResult (I::*)(QelListValQelUnicodeString & names)>(
                      &I::GetSupportedSymbols)>("GetSupportedSymbols"),
         RowOf<I, static_cast<QelResult (I::*)(QelDrwSymbol & symbol)>(&I::GetSymbol)>("GetSymbol"),
         RowOf<I, static_cast<QelResult (I::*)(QelUnicodeString & name)>(&I::GetSymbol)>(
             "GetSymbol"),
         RowOf<I, static_cast<QelResult (I::*)(QelDrwSymbol symbol)>(&I::SetSymbol)>("SetSymbol"),
         RowOf<I, static_cast<QelResult (I::*)(const QelUnicodeString& name)>(&I::SetSymbol)>(
             "SetSymbol"),
         RowOf<I, &I::GetAutoFlip>("GetAutoFlip"),
         RowOf<I, &I::SetAutoFlip>("SetAutoFlip"),
         RowOf<I, &I::GetLineSpacingMode>("GetLineSpacingMode"),
         RowOf<I, &I::SetLineSpacingMode>("SetLineSpacingMode"),
         RowOf<I, &I::GetLineSpacing>("GetLineSpacing"),
         RowOf<I, &I::SetLineSpacing>("SetLineSpacing"),
         RowOf<I, &I::GetMirroring>("GetMirroring"),
         RowOf<I, &I::SetMirroring>("SetMirroring"),
         RowOf<I, &I::GetFontRatio>("GetFontRatio"),
         RowOf<I, &I::SetFontRatio>("SetFontRatio"),
         RowOf<I, &I::GetFontSlant>("GetFontSlant"),
         RowOf<I, &I::SetFontSlant>("SetFontSlant"),
         RowOf<I, &I::GetFontPitch>("GetFontPitch"),
         RowOf<I, &I::SetFontPitch>("SetFontPitch"),
         RowOf<I, &I::GetCharacterSpacing>("GetCharacterSpacing"),
         RowOf<I, &I::SetCharacterSpacing>("SetCharacterSpacing"),
         RowOf<I, &I::GetUnitDisplayMode>("GetUnitDisplayMode"),
         RowOf<I, &I::SetUnitDisplayMode>("SetUnitDisplayMode"),
         RowOf<I, &I::GetScaleMode>("GetScaleMode"),
         RowOf<I, &I::SetScaleMode>("SetScaleMode"),
         RowOf<I, &I::SetValue>("SetValue"),
         RowOf<I, &I::GetTextBoxDisplay>("GetTextBoxDisplay"),
         RowOf<I, &I::SetTextBoxDisplay>("SetTextBoxDisplay"),
         RowOf<I, &I::GetTextBackField>("GetTextBackField"),
         RowOf<I, &I::SetTextBackField>("SetTextBackField"),
         RowOf<I, &I::GetSuperscriptOffsetFactor>("GetSuperscriptOffsetFactor"),
         RowOf<I, &I::SetSuperscriptOffsetFactor>("SetSuperscriptOffsetFactor"),
         RowOf<I, &I::GetSubscriptOffsetFactor>("GetSubscriptOffsetFactor"),
         RowOf<I, &I::SetSubscriptOffsetFactor>("SetSubscriptOffsetFactor"),
         RowOf<I, &I::GetSuperscriptSizeFactor>("GetSuperscriptSizeFactor"),
         RowOf<I, &I::SetSuperscriptSizeFactor>("SetSuperscriptSizeFactor"),
         RowOf<I, &I::GetSubscriptSizeFactor>("GetSubscriptSizeFactor"),
         RowOf<I, &I::SetSubscriptSizeFactor>("SetSubscriptSizeFactor"),
         RowOf<I, &I::GetBlanking>("GetBlanking"),
         RowOf<I, &I::SetBlanking>("SetBlanking"),
         RowOf<I, &I::GetSupportedAnchorTypes>("GetSupportedAnchorTypes"),
         RowOf<I, &I::GetShapesColor>("GetShapesColor"),
         RowOf<I, &I::SetShapesColor>("SetShapesColor"),
         RowOf<I, &I::GetShapesThickness>("GetShapesThickness"),
         RowOf<I, &I::SetShapesThickness>("SetShapesThickness"),
         RowOf<I, &I::GetShapesLineType>("GetShapesLineType"),
         RowOf<I, &I::SetShapesLineType>("SetShapesLineType")});
  }
  {
    using I = QelILinkableObject;
    Bind<I>(target, "QelILinkableObject", bound, {RowOf<I, &I::GetDocument>("GetDocument")});
  }
}

}  // namespace sweep
