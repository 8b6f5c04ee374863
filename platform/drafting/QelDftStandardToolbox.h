#pragma once

#include "platform/drafting/QelIDftAnnDataFromStd.h"
#include "platform/drafting/QelIDftStyle.h"

/// Each operation takes any part of a feature, or a container.
struct QEL_API QelDftStandardToolbox {
  /// The standard of the element's document; empty when that has no drawing.
  static QelIDftAnnDataFromStd_var GetCurrentStandard(const QelBaseUnknown_var& element);
  /// Empty without a standard or such a style.
  static QelIDftStyle_var GetStyle(const QelBaseUnknown_var& element, std::string_view styleType);
  /// Hands that style to the element's `QelIDftElementWithStyle`; fails without either. An element
  /// just copied from a default object keeps that look instead: `kQelFalse`.
  static QelResult ApplyStyle(const QelBaseUnknown_var& element, std::string_view styleType,
                              DftApplyMode mode = DftApplyMode::Overwrite,
                              DftApplyContext context = DftApplyContext::Creation);
};
