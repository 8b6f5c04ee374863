/*
 * Finds an element's style through the standard of its document and hands it over to be applied,
 * so the look follows whichever standard that document has at the moment of the call.
 */
#include "platform/drafting/QelDftStandardToolbox.h"

#include "platform/drafting/DrawingModel.h"

QelIDftStyle_var QelDftStandardToolbox::GetStyle(const QelBaseUnknown_var& element,
                                                 std::string_view styleType) {
  const QelIDftStyleManager_var styles = GetCurrentStandard(element);
  return styles ? styles->GetStyle(styleType) : nullptr;
}

QelResult QelDftStandardToolbox::ApplyStyle(const QelBaseUnknown_var& element,
                                            std::string_view styleType, DftApplyMode mode,
                                            DftApplyContext context) {
  // Asked before anything else, so a marked element gives `kQelFalse` even when it has no standard
  // or style.
  if (TakeMarkOfDefault(element)) return kQelFalse;
  const QelIDftElementWithStyle_var styled = element;
  const QelIDftStyle_var style = GetStyle(element, styleType);
  return styled && style ? styled->ApplyStyle(style.Get(), mode, context) : kQelFail;
}
