// Generated once from the interfaces, and kept with them: a new operation takes a row here.

#include "tests/sweep/AllInterfaces.h"
#include "tests/sweep/Interfaces.h"

namespace sweep {

void BindInterfaces2(const QelBaseUnknown_var& target, std::vector<Bound>& bound) {
  {
    using I = QelIAnnAdjacentIndicatorModel;
    Bind<I>(target, "QelIAnnAdjacentIndicatorModel", bound,
            {RowOf<I, &I::GetSymbol>("GetSymbol"), RowOf<I, &I::SetSymbol>("SetSymbol"),
             RowOf<I, &I::GetHasCaption>("GetHasCaption"),
             RowOf<I, &I::SetHasCaption>("SetHasCaption")});
  }
  {
    using I = QelIAnnApplicativeText;
    Bind<I>(target, "QelIAnnApplicativeText", bound,
            {RowOf<I, &I::ListValueIndexes>("ListValueIndexes"),
             RowOf<I, &I::InsertValue>("InsertValue"), RowOf<I, &I::ListValues>("ListValues"),
             RowOf<I, &I::InsertKey>("InsertKey"), RowOf<I, &I::ListKeys>("ListKeys"),
             RowOf<I, &I::ListKeyValues>("ListKeyValues"),
             RowOf<I, &I::MakePlainText>("MakePlainText")});
  }
  {
    using I = QelIAnnBOM;
    Bind<I>(target, "QelIAnnBOM", bound,
            {RowOf<I, &I::GetProperties>("GetProperties"),
             RowOf<I, &I::GetColumnWidths>("GetColumnWidths"),
             RowOf<I, &I::GetPropertyTitle>("GetPropertyTitle"),
             RowOf<I, &I::GetPropertyValue>("GetPropertyValue"),
             RowOf<I, &I::GetItemCount>("GetItemCount"),
             RowOf<I, &I::GetReportRepresentation>("GetReportRepresentation")});
  }
  {
    using I = QelIAnnIndicEdgeModel;
    Bind<I>(target, "QelIAnnIndicEdgeModel", bound,
            {RowOf<I, &I::GetTextRange>("GetTextRange"),
             RowOf<I, &I::RemoveExtraTexts>("RemoveExtraTexts"),
             RowOf<I, &I::SetAnchorPosition>("SetAnchorPosition"),
             RowOf<I, &I::GetAnchorPosition>("GetAnchorPosition"),
             RowOf<I, &I::SetVersion>("SetVersion"), RowOf<I, &I::GetVersion>("GetVersion"),
             RowOf<I, &I::SetBlanking>("SetBlanking"), RowOf<I, &I::GetBlanking>("GetBlanking"),
             RowOf<I, &I::SetScale>("SetScale"), RowOf<I, &I::GetScale>("GetScale"),
             RowOf<I, &I::SetLineSpacing>("SetLineSpacing"),
             RowOf<I, &I::GetLineSpacing>("GetLineSpacing")});
  }
  {
    using I = QelIAnnIndicatorEdge;
    Bind<I>(target, "QelIAnnIndicatorEdge", bound, {RowOf<I, &I::GetTextRange>("GetTextRange")});
  }
  {
    using I = QelIAnnInlineIndicationModel;
    Bind<I>(target, "QelIAnnInlineIndicationModel", bound,
            {RowOf<I, &I::GetCaption>("GetCaption"), RowOf<I, &I::SetCaption>("SetCaption"),
             RowOf<I, &I::GetCaptionTextRange>("GetCaptionTextRange")});
  }
  {
    using I = QelIDftCoordDimension;
    Bind<I>(target, "QelIDftCoordDimension", bound,
            {RowOf<I, &I::GetCoordinates>("GetCoordinates")});
  }
  {
    using I = QelIDftDatumTarget;
    Bind<I>(
        target, "QelIDftDatumTarget", bound,
        {RowOf<I, static_cast<QelResult (I::*)(wchar_t * *size)>(&I::GetTargetSize)>(
             "GetTargetSize"),
         RowOf<I, static_cast<QelResult (I::*)(QelUnicodeString & size)>(&I::GetTargetSize)>(
             "GetTargetSize"),
         RowOf<I, static_cast<QelResult (I::*)(wchar_t * *reference)>(&I::GetTargetReference)>(
             "GetTargetReference"),
         RowOf<I, static_cast<QelResult (I::*)(QelUnicodeString & reference)>(
                      &I::GetTargetReference)>("GetTargetReference"),
         RowOf<I, static_cast<QelResult (I::*)(const wchar_t* size)>(&I::SetTargetSize)>(
             "SetTargetSize"),
         RowOf<I, static_cast<QelResult (I::*)(const QelUnicodeString& size)>(&I::SetTargetSize)>(
             "SetTargetSize"),
         RowOf<I, static_cast<QelResult (I::*)(const wchar_t* reference)>(&I::SetTargetReference)>(
             "SetTargetReference"),
         RowOf<I, static_cast<QelResult (I::*)(const QelUnicodeString& reference)>(
                      &I::SetTargetReference)>("SetTargetReference"),
         RowOf<I, &I::GetDiameter>("GetDiameter"),
         RowOf<I, &I::IsDiameter>("IsDiameter"),
         RowOf<I, static_cast<QelResult (I::*)(int diameter)>(&I::SetDiameter)>("SetDiameter"),
         RowOf<I, static_cast<QelResult (I::*)(bool diameter)>(&I::SetDiameter)>("SetDiameter"),
         RowOf<I, &I::SetMovable>("SetMovable"),
         RowOf<I, &I::GetMovable>("GetMovable"),
         RowOf<I, &I::GetSizeSpecifier>("GetSizeSpecifier"),
         RowOf<I, &I::SetSizeSpecifier>("SetSizeSpecifier"),
         RowOf<I, &I::GetTextRangeIds>("GetTextRangeIds"),
         RowOf<I, &I::GetSizeTextRange>("GetSizeTextRange"),
         RowOf<I, &I::GetReferenceTextRange>("GetReferenceTextRange"),
         RowOf<I, &I::IsMovable>("IsMovable")});
  }
  {
    using I = QelIDftEquivMatrixForExplode;
    Bind<I>(target, "QelIDftEquivMatrixForExplode", bound,
            {RowOf<I, &I::BeforeEquivMove>("BeforeEquivMove"), RowOf<I, &I::EquivMove>("EquivMove"),
             RowOf<I, &I::AfterEquivMove>("AfterEquivMove")});
  }
  {
    using I = QelIDftGDT;
    Bind<I>(target, "QelIDftGDT", bound,
            {RowOf<I, &I::GetNbRows>("GetNbRows"), RowOf<I, &I::GetNbBoxes>("GetNbBoxes"),
             RowOf<I, &I::GetToleranceType>("GetToleranceType"),
             RowOf<I, &I::SetToleranceType>("SetToleranceType"),
             RowOf<I, &I::GetTextRange>("GetTextRange"), RowOf<I, &I::AddRow>("AddRow"),
             RowOf<I, &I::InsertBox>("InsertBox"), RowOf<I, &I::TruncateRow>("TruncateRow"),
             RowOf<I, &I::GetAnchorPosition>("GetAnchorPosition"),
             RowOf<I, &I::SetAnchorPosition>("SetAnchorPosition")});
  }
  {
    using I = QelIDftGDTModel;
    Bind<I>(target, "QelIDftGDTModel", bound,
            {RowOf<I, &I::SetParameter>("SetParameter"), RowOf<I, &I::GetParameter>("GetParameter"),
             RowOf<I, &I::RemoveIndicatorRow>("RemoveIndicatorRow"),
             RowOf<I, &I::ClearLowerText>("ClearLowerText"),
             RowOf<I, &I::ClearUpperText>("ClearUpperText")});
  }
  {
    using I = QelIDftStringList;
    Bind<I>(target, "QelIDftStringList", bound,
            {RowOf<I, &I::Count>("Count"), RowOf<I, &I::Item>("Item")});
  }
  {
    using I = QelIDftTextProperties;
    Bind<I>(target, "QelIDftTextProperties", bound,
            {RowOf<I, &I::Refresh>("Refresh"),
             RowOf<I, &I::GetFontName>("GetFontName"),
             RowOf<I, &I::SetFontName>("SetFontName"),
             RowOf<I, &I::GetFontSize>("GetFontSize"),
             RowOf<I, &I::SetFontSize>("SetFontSize"),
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
             RowOf<I, &I::GetTextColor>("GetTextColor"),
             RowOf<I, &I::GetColor>("GetColor"),
             RowOf<I, &I::SetTextColor>("SetTextColor"),
             RowOf<I, &I::SetColor>("SetColor"),
             RowOf<I, static_cast<QelResult (I::*)(int* count, QelDrwSymbol** symbols)>(
                          &I::GetSupportedSymbols)>("GetSupportedSymbols"),
             RowOf<I, static_cast<QelResult (I::*)(QelListValQelUnicodeString * names)>(
                          &I::GetSupportedSymbols)>("GetSupportedSymbols"),
             RowOf<I, &I::GetSymbol>("GetSymbol"),
             RowOf<I, &I::SetSymbol>("SetSymbol"),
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
    using I = QelIDftTextRange;
    Bind<I>(
        target, "QelIDftTextRange", bound,
        {RowOf<I, &I::GetStart>("GetStart"), RowOf<I, &I::GetLength>("GetLength"),
         RowOf<I, &I::SetString>("SetString"), RowOf<I, &I::GetString>("GetString"),
         RowOf<I, &I::InsertBefore>("InsertBefore"), RowOf<I, &I::InsertAfter>("InsertAfter"),
         RowOf<I, &I::Find>("Find"), RowOf<I, &I::GetTextProperties>("GetTextProperties"),
         RowOf<I, &I::GetTextRange>("GetTextRange"), RowOf<I, &I::InsertVariable>("InsertVariable"),
         RowOf<I, &I::GetVariablePositions>("GetVariablePositions"),
         RowOf<I, static_cast<QelResult (I::*)(const QelUnicodeString& name, int position)>(
                      &I::InsertSymbol)>("InsertSymbol"),
         RowOf<I, static_cast<QelResult (I::*)(const wchar_t* character, int start, int end,
                                               const wchar_t* fontName)>(&I::InsertSymbol)>(
             "InsertSymbol")});
  }
  {
    using I = QelIDocRoots;
    Bind<I>(target, "QelIDocRoots", bound, {RowOf<I, &I::GiveDocRoots>("GiveDocRoots")});
  }
  {
    using I = QelIDrwDatumTarget;
    Bind<I>(target, "QelIDrwDatumTarget", bound,
            {RowOf<I, &I::GetSize>("GetSize"), RowOf<I, &I::GetReference>("GetReference"),
             RowOf<I, &I::GetDiameter>("GetDiameter"), RowOf<I, &I::SetTexts>("SetTexts")});
  }
  {
    using I = QelIDrwDefault;
    Bind<I>(target, "QelIDrwDefault", bound,
            {RowOf<I, &I::StoreAsDefault>("StoreAsDefault"),
             RowOf<I, &I::CreateFromDefault>("CreateFromDefault")});
  }
  {
    using I = QelIDrwPrivateText;
    Bind<I>(target, "QelIDrwPrivateText", bound,
            {RowOf<I, &I::SetEncodedString>("SetEncodedString"),
             RowOf<I, &I::GetEncodedString>("GetEncodedString"),
             RowOf<I, &I::InsertTextGroup>("InsertTextGroup"),
             RowOf<I, &I::GetListOfGroup>("GetListOfGroup"),
             RowOf<I, &I::UpdateAfterUndoRedo>("UpdateAfterUndoRedo"),
             RowOf<I, &I::RefreshGunRep>("RefreshGunRep"),
             RowOf<I, &I::UpdateSemanticLinkFrom>("UpdateSemanticLinkFrom"),
             RowOf<I, &I::CleanVariables>("CleanVariables"),
             RowOf<I, &I::CleanListOfGroup>("CleanListOfGroup"),
             RowOf<I, &I::SwapVariable>("SwapVariable"),
             RowOf<I, &I::ComputeMirrorMode>("ComputeMirrorMode"),
             RowOf<I, &I::GetOwnerType>("GetOwnerType"),
             RowOf<I, &I::AddSubscriptionTo>("AddSubscriptionTo"),
             RowOf<I, &I::RemoveSubscriptionTo>("RemoveSubscriptionTo"),
             RowOf<I, &I::IsConnected>("IsConnected"),
             RowOf<I, &I::GetExternalLinksInfos>("GetExternalLinksInfos"),
             RowOf<I, &I::GetVersion>("GetVersion"),
             RowOf<I, &I::SetVersion>("SetVersion"),
             RowOf<I, &I::Isolate>("Isolate"),
             RowOf<I, &I::SetSymbol>("SetSymbol"),
             RowOf<I, &I::GetFrameBox>("GetFrameBox"),
             RowOf<I, &I::CleanAppText>("CleanAppText"),
             RowOf<I, &I::UpdateValuesAppKey>("UpdateValuesAppKey"),
             RowOf<I, &I::ApplyScale>("ApplyScale")});
  }
  {
    using I = QelIDrwSubString;
    Bind<I>(
        target, "QelIDrwSubString", bound,
        {RowOf<I, &I::SetSubString>("SetSubString"), RowOf<I, &I::GetSubString>("GetSubString"),
         RowOf<I, &I::ResetSubString>("ResetSubString"),
         RowOf<I, static_cast<QelResult (I::*)(QelDrwTextProperty property,
                                               const QelUnicodeString& value)>(&I::SetParameter)>(
             "SetParameter"),
         RowOf<I, static_cast<QelResult (I::*)(QelDrwTextProperty property, double value)>(
                      &I::SetParameter)>("SetParameter"),
         RowOf<I, static_cast<QelResult (I::*)(QelDrwTextProperty property, int value)>(
                      &I::SetParameter)>("SetParameter"),
         RowOf<I,
               static_cast<QelResult (I::*)(QelDrwTextProperty property, QelUnicodeString & value,
                                            int& uniform)>(&I::GetParameter)>("GetParameter"),
         RowOf<I, static_cast<QelResult (I::*)(QelDrwTextProperty property, double& value,
                                               int& uniform)>(&I::GetParameter)>("GetParameter"),
         RowOf<I, static_cast<QelResult (I::*)(QelDrwTextProperty property, int& value,
                                               int& uniform)>(&I::GetParameter)>("GetParameter"),
         RowOf<I, &I::SetString>("SetString"), RowOf<I, &I::GetString>("GetString"),
         RowOf<I, &I::InsertSymbol>("InsertSymbol"), RowOf<I, &I::SetSymbol>("SetSymbol"),
         RowOf<I, &I::GetSymbol>("GetSymbol"), RowOf<I, &I::AddLink>("AddLink"),
         RowOf<I, &I::GetLinks>("GetLinks"),
         RowOf<I, &I::GetLinkedSpecObjects>("GetLinkedSpecObjects"),
         RowOf<I, &I::GetLinkPositions>("GetLinkPositions")});
  }
  {
    using I = QelIDrwSubText;
    Bind<I>(target, "QelIDrwSubText", bound,
            {RowOf<I, &I::GetString>("GetString"), RowOf<I, &I::SetString>("SetString"),
             RowOf<I, &I::GetParameter>("GetParameter"), RowOf<I, &I::SetParameter>("SetParameter"),
             RowOf<I, &I::GetRelation>("GetRelation"), RowOf<I, &I::SetRelation>("SetRelation"),
             RowOf<I, &I::GetStyle>("GetStyle"), RowOf<I, &I::SetStyle>("SetStyle"),
             RowOf<I, &I::GetFrame>("GetFrame"), RowOf<I, &I::SetFrame>("SetFrame"),
             RowOf<I, &I::GetLength>("GetLength"), RowOf<I, &I::Refresh>("Refresh")});
  }
  {
    using I = QelIDrwTableModelEventsManager;
    Bind<I>(target, "QelIDrwTableModelEventsManager", bound,
            {RowOf<I, &I::GetActivation>("GetActivation"),
             RowOf<I, &I::SetActivation>("SetActivation")});
  }
  {
    using I = QelIDrwText;
    Bind<I>(
        target, "QelIDrwText", bound,
        {RowOf<I, &I::SetEncodedString>("SetEncodedString"),
         RowOf<I, &I::GetEncodedString>("GetEncodedString"),
         RowOf<I, &I::SetString>("SetString"),
         RowOf<I, &I::GetString>("GetString"),
         RowOf<I, &I::GetWrappingMode>("GetWrappingMode"),
         RowOf<I, &I::SetWrapping>("SetWrapping"),
         RowOf<I, &I::GetWrappingWidth>("GetWrappingWidth"),
         RowOf<I, &I::SetTextDoubleParameter>("SetTextDoubleParameter"),
         RowOf<I, &I::SetTextParameter>("SetTextParameter"),
         RowOf<I, &I::GetTextDoubleParameter>("GetTextDoubleParameter"),
         RowOf<I, &I::GetTextParameter>("GetTextParameter"),
         RowOf<I, static_cast<QelResult (I::*)(QelDrwTextProperty property, int start, int end,
                                               const QelUnicodeString& value)>(
                      &I::SetTextProperty)>("SetTextProperty"),
         RowOf<I, static_cast<QelResult (I::*)(QelDrwTextProperty property, int start, int end,
                                               double value)>(&I::SetTextProperty)>(
             "SetTextProperty"),
         RowOf<I, static_cast<QelResult (I::*)(QelDrwTextProperty property, int start, int end,
                                               int value)>(&I::SetTextProperty)>("SetTextProperty"),
         RowOf<I, static_cast<QelResult (I::*)(QelDrwTextProperty property, int start, int end,
                                               QelUnicodeString& value, int& uniform)>(
                      &I::GetTextProperty)>("GetTextProperty"),
         RowOf<I, static_cast<QelResult (I::*)(QelDrwTextProperty property, int start, int end,
                                               double& value, int& uniform)>(&I::GetTextProperty)>(
             "GetTextProperty"),
         RowOf<I, static_cast<QelResult (I::*)(QelDrwTextProperty property, int start, int end,
                                               int& value, int& uniform)>(&I::GetTextProperty)>(
             "GetTextProperty"),
         RowOf<I, &I::AddLink>("AddLink"),
         RowOf<I, &I::GetLinkedObjects>("GetLinkedObjects"),
         RowOf<I, &I::GetLinkedSpecObjects>("GetLinkedSpecObjects"),
         RowOf<I, &I::GetLinkPositions>("GetLinkPositions"),
         RowOf<I, &I::RemoveLink>("RemoveLink"),
         RowOf<I, &I::CopyLinks>("CopyLinks"),
         RowOf<I, &I::GetLinkDefinitions>("GetLinkDefinitions"),
         RowOf<I, &I::GetLinkCount>("GetLinkCount"),
         RowOf<I, &I::GetDefinitionCount>("GetDefinitionCount"),
         RowOf<I, &I::GetAttrLinkPositions>("GetAttrLinkPositions"),
         RowOf<I, &I::GetAssociatedObjectTypeName>("GetAssociatedObjectTypeName"),
         RowOf<I, &I::ReplaceLinkedObject>("ReplaceLinkedObject"),
         RowOf<I, &I::GetLinkStatus>("GetLinkStatus"),
         RowOf<I, &I::SetAnchorPoint>("SetAnchorPoint"),
         RowOf<I, &I::GetAnchorPoint>("GetAnchorPoint"),
         RowOf<I, &I::InsertSymbol>("InsertSymbol"),
         RowOf<I, &I::InsertObject>("InsertObject"),
         RowOf<I, &I::GetListOfInsertedObject>("GetListOfInsertedObject"),
         RowOf<I, &I::RemoveInsertedObject>("RemoveInsertedObject")});
  }
  {
    using I = QelIDrwWeldingModel;
    Bind<I>(target, "QelIDrwWeldingModel", bound,
            {RowOf<I, &I::SetGlobalParameter>("SetGlobalParameter"),
             RowOf<I, &I::GetGlobalParameter>("GetGlobalParameter"),
             RowOf<I, &I::SetTailAtStart>("SetTailAtStart"),
             RowOf<I, &I::GetTailAtStart>("GetTailAtStart")});
  }
}

}  // namespace sweep
