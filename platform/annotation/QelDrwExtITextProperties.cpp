/*
 * Copies text properties from one element to another through the getters and setters of their
 * common interface. `SetValue` binds source and target into one copier and passes it to functions
 * that list getter and setter pairs; wrapping has its own function. A property that cannot be read
 * or set does not stop the ones after it. A new property takes part in the copy only once its pair
 * stands in one of these lists.
 */
#include "platform/annotation/QelDrwExtITextProperties.h"

#include <tuple>
#include <type_traits>

namespace {

using Properties = QelIDrwTextProperties;

// Holds references, so source and target must outlive it. Calls through the member pointers are
// virtual and reach the overrides of the concrete kind.
class PropertyCopier {
 public:
  PropertyCopier(Properties& source, Properties& target) : source_(source), target_(target) {}

  // What the source lacks, or the target refuses, is passed over.
  template <class... Values, class... Arguments>
  void operator()(QelResult (Properties::*get)(Values&...),
                  QelResult (Properties::*set)(Arguments...)) const {
    // The value types come from the parameters of the getter: `GetFontName` yields one string,
    // `GetTextColor` four unsigned numbers. An overloaded name such as `GetSymbol` cannot be
    // passed without a cast, since its types could not be deduced.
    std::tuple<Values...> values;
    std::apply(
        [&](Values&... value) {
          // A value that the source takes from its kind, or that differs over it, is none of its
          // own.
          if ((source_.*get)(value...) == kQelOk) QelIgnoreResult((target_.*set)(value...));
        },
        values);
  }

 private:
  Properties& source_;
  Properties& target_;
};

// Text colour travels through the `TextColor` pair; `GetColor` and `SetColor` are in no list.
void CopyCharacterProperties(const PropertyCopier& copy) {
  copy(&Properties::GetFontName, &Properties::SetFontName);
  copy(&Properties::GetFontSize, &Properties::SetFontSize);
  copy(&Properties::GetTextColor, &Properties::SetTextColor);
  copy(&Properties::GetBold, &Properties::SetBold);
  copy(&Properties::GetItalic, &Properties::SetItalic);
  copy(&Properties::GetUnderline, &Properties::SetUnderline);
  copy(&Properties::GetOverline, &Properties::SetOverline);
  copy(&Properties::GetStrikeThru, &Properties::SetStrikeThru);
  copy(&Properties::GetSuperscript, &Properties::SetSuperscript);
  copy(&Properties::GetSubscript, &Properties::SetSubscript);
  copy(&Properties::GetKerning, &Properties::SetKerning);
  copy(&Properties::GetFontRatio, &Properties::SetFontRatio);
  copy(&Properties::GetFontSlant, &Properties::SetFontSlant);
  copy(&Properties::GetFontPitch, &Properties::SetFontPitch);
  copy(&Properties::GetCharacterSpacing, &Properties::SetCharacterSpacing);
  copy(&Properties::GetSuperscriptOffsetFactor, &Properties::SetSuperscriptOffsetFactor);
  copy(&Properties::GetSubscriptOffsetFactor, &Properties::SetSubscriptOffsetFactor);
  copy(&Properties::GetSuperscriptSizeFactor, &Properties::SetSuperscriptSizeFactor);
  copy(&Properties::GetSubscriptSizeFactor, &Properties::SetSubscriptSizeFactor);
}

void CopyLayoutProperties(const PropertyCopier& copy) {
  copy(&Properties::GetJustification, &Properties::SetJustification);
  copy(&Properties::GetAnchorPoint, &Properties::SetAnchorPoint);
  // The mode is set before the spacing, so a target that reads the spacing by its mode already has
  // the new one.
  copy(&Properties::GetLineSpacingMode, &Properties::SetLineSpacingMode);
  copy(&Properties::GetLineSpacing, &Properties::SetLineSpacing);
  copy(&Properties::GetMirroring, &Properties::SetMirroring);
  copy(&Properties::GetAutoFlip, &Properties::SetAutoFlip);
  copy(&Properties::GetUnitDisplayMode, &Properties::SetUnitDisplayMode);
  copy(&Properties::GetScaleMode, &Properties::SetScaleMode);
  copy(&Properties::GetTextBoxDisplay, &Properties::SetTextBoxDisplay);
  copy(&Properties::GetTextBackField, &Properties::SetTextBackField);
  copy(&Properties::GetBlanking, &Properties::SetBlanking);
}

void CopyLineProperties(const PropertyCopier& copy) {
  copy(&Properties::GetFrameType, &Properties::SetFrameType);
  copy(&Properties::GetFrameColor, &Properties::SetFrameColor);
  copy(&Properties::GetFrameThickness, &Properties::SetFrameThickness);
  copy(&Properties::GetFrameLineType, &Properties::SetFrameLineType);
  copy(&Properties::GetFrameFill, &Properties::SetFrameFill);
  copy(&Properties::GetFrameFillColor, &Properties::SetFrameFillColor);
  copy(&Properties::GetFrameMargin, &Properties::SetFrameMargin);
  copy(&Properties::GetShapesColor, &Properties::SetShapesColor);
  copy(&Properties::GetShapesThickness, &Properties::SetShapesThickness);
  copy(&Properties::GetShapesLineType, &Properties::SetShapesLineType);
}

// The one property whose two values are read by two operations.
void CopyWrapping(Properties& source, Properties& target) {
  auto mode = QelDrwWrappingMode::None;
  // Stays 0.0 for an unwrapped source, whose target then receives `None` with 0.0 and no width is
  // asked for.
  double width = 0.0;
  if (QelFailed(source.IsWrapped(mode))) return;
  // A wrapped source without a readable width is passed over whole, so the target never gets its
  // mode with a width of 0.0.
  if (mode != QelDrwWrappingMode::None && QelFailed(source.GetWrappingWidth(width))) return;
  QelIgnoreResult(target.SetWrappingWidth(mode, width));
}

}  // namespace

// `kQelOk` says that there was a source, not that any property was taken over.
QelResult QelDrwExtITextProperties::SetValue(const QelIDrwTextProperties_var& source) {
  if (!source) return kQelInvalidArg;
  const PropertyCopier copy(*source, *this);
  CopyCharacterProperties(copy);
  CopyLayoutProperties(copy);
  CopyWrapping(*source, *this);
  CopyLineProperties(copy);
  return kQelOk;
}
