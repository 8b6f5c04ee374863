/*
 * Gives each operation of the text-properties interface a default that answers
 * `kQelNotImplemented`, so that a concrete extension starts complete and replaces what it
 * supports. The defaults write nothing to their output arguments, so a caller has to look at the
 * result before it reads a value. `SetValue` is the exception: it copies through the virtual
 * getters and setters, and therefore works for a derived kind without being overridden. A property
 * that either side leaves at its default simply drops out of that copy.
 */
#pragma once

#include "platform/annotation/QelIDrwTextProperties.h"

/// The base of the text-properties extensions: it provides no property, so that a kind overrides
/// only those it has.
class QEL_API QelDrwExtITextProperties : public virtual QelIDrwTextProperties {
  // With `override` on each operation, a signature that changes in the interface stops the build
  // here instead of leaving a default that nothing calls.
  QEL_CLASS(QelDrwExtITextProperties, QelBaseUnknown);

 public:
  // `SetValue` does not call this; it runs getters and setters only.
  QelResult Refresh(int) override { return kQelNotImplemented; }
  // In a copy the getter has to answer exactly `kQelOk` for its value to be passed on; any other
  // answer skips the property, even one that is not a failure.
  QelResult GetFontName(QelUnicodeString&) override { return kQelNotImplemented; }
  QelResult SetFontName(const QelUnicodeString&) override { return kQelNotImplemented; }
  QelResult GetFontSize(double&) override { return kQelNotImplemented; }
  QelResult SetFontSize(double) override { return kQelNotImplemented; }
  // The four numbers are passed to `SetTextColor` in the order in which they are written here: 10,
  // 20, 30, 40 arrives as `SetTextColor(10, 20, 30, 40)`. An override has to keep both orders
  // alike and fill all four before it answers `kQelOk`.
  QelResult GetTextColor(unsigned&, unsigned&, unsigned&, unsigned&) override {
    return kQelNotImplemented;
  }
  // Not part of `SetValue`. A kind that overrides this pair but not `GetTextColor` and
  // `SetTextColor` neither gives nor takes a colour of its text in a copy.
  QelResult GetColor(unsigned&, unsigned&, unsigned&, unsigned&) override {
    return kQelNotImplemented;
  }
  QelResult SetTextColor(unsigned, unsigned, unsigned, unsigned) override {
    return kQelNotImplemented;
  }
  QelResult SetColor(unsigned, unsigned, unsigned, unsigned) override { return kQelNotImplemented; }
  QelResult GetBold(QelBoolean&) override { return kQelNotImplemented; }
  QelResult SetBold(QelBoolean) override { return kQelNotImplemented; }
  QelResult GetItalic(QelBoolean&) override { return kQelNotImplemented; }
  QelResult SetItalic(QelBoolean) override { return kQelNotImplemented; }
  QelResult GetUnderline(QelBoolean&) override { return kQelNotImplemented; }
  QelResult SetUnderline(QelBoolean) override { return kQelNotImplemented; }
  QelResult GetOverline(QelBoolean&) override { return kQelNotImplemented; }
  QelResult SetOverline(QelBoolean) override { return kQelNotImplemented; }
  QelResult GetStrikeThru(QelBoolean&) override { return kQelNotImplemented; }
  QelResult SetStrikeThru(QelBoolean) override { return kQelNotImplemented; }
  // `SetValue` copies superscript before subscript. For a superscript source the target gets
  // `SetSuperscript` with true and then `SetSubscript` with false, so an override of the latter
  // must not clear the superscript as well.
  QelResult GetSuperscript(QelBoolean&) override { return kQelNotImplemented; }
  QelResult SetSuperscript(QelBoolean) override { return kQelNotImplemented; }
  QelResult GetSubscript(QelBoolean&) override { return kQelNotImplemented; }
  QelResult SetSubscript(QelBoolean) override { return kQelNotImplemented; }
  QelResult GetJustification(QelDrwJustification&) override { return kQelNotImplemented; }
  QelResult SetJustification(QelDrwJustification) override { return kQelNotImplemented; }
  QelResult GetKerning(QelBoolean&) override { return kQelNotImplemented; }
  QelResult SetKerning(QelBoolean) override { return kQelNotImplemented; }
  // Wrapping is spread over three operations that have to be overridden together. `SetValue` asks
  // this one first and takes a failure as no wrapping to copy; for a mode other than `None` it
  // also needs `GetWrappingWidth`.
  QelResult IsWrapped(QelDrwWrappingMode&) override { return kQelNotImplemented; }
  // Takes mode and width in one call, so a target never holds a new mode with an old width. In a
  // copy, `None` comes with a width of 0.0.
  QelResult SetWrappingWidth(QelDrwWrappingMode, double) override { return kQelNotImplemented; }
  QelResult GetWrappingWidth(double&) override { return kQelNotImplemented; }
  QelResult GetAnchorPoint(int&) override { return kQelNotImplemented; }
  QelResult SetAnchorPoint(int) override { return kQelNotImplemented; }
  // Neither the count nor the array is written here, so both are meaningless to a caller unless
  // the result is a success.
  QelResult GetSupportedFrameTypes(int&, QelDrwFrameType**) override { return kQelNotImplemented; }
  QelResult GetOrderedSupportedFrameNames(QelListValQelUnicodeString&) override {
    return kQelNotImplemented;
  }
  QelResult GetFrameType(QelDrwFrameType&) override { return kQelNotImplemented; }
  QelResult SetFrameType(QelDrwFrameType) override { return kQelNotImplemented; }
  // The copy carries the frame by its type, not by its name. A kind that knows its frames by name
  // alone has to override `GetFrameType` and `SetFrameType` too if `SetValue` is to carry them.
  QelResult GetFrameName(QelUnicodeString&) override { return kQelNotImplemented; }
  QelResult SetFrameName(const QelUnicodeString&) override { return kQelNotImplemented; }
  QelResult GetFrameColor(unsigned&, unsigned&, unsigned&, unsigned&) override {
    return kQelNotImplemented;
  }
  QelResult SetFrameColor(unsigned, unsigned, unsigned, unsigned) override {
    return kQelNotImplemented;
  }
  QelResult GetFrameThickness(unsigned&) override { return kQelNotImplemented; }
  QelResult SetFrameThickness(unsigned) override { return kQelNotImplemented; }
  QelResult GetFrameLineType(unsigned&) override { return kQelNotImplemented; }
  QelResult SetFrameLineType(unsigned) override { return kQelNotImplemented; }
  QelResult GetFrameFill(int&) override { return kQelNotImplemented; }
  QelResult SetFrameFill(int) override { return kQelNotImplemented; }
  QelResult GetFrameFillColor(unsigned&, unsigned&, unsigned&, unsigned&) override {
    return kQelNotImplemented;
  }
  QelResult SetFrameFillColor(unsigned, unsigned, unsigned, unsigned) override {
    return kQelNotImplemented;
  }
  // Both margins count as one property: they are read by one call and set by one call, so a copy
  // takes over both or neither.
  QelResult GetFrameMargin(double&, double&) override { return kQelNotImplemented; }
  QelResult SetFrameMargin(double, double) override { return kQelNotImplemented; }
  QelResult GetSupportedSymbols(int&, QelDrwSymbol**) override { return kQelNotImplemented; }
  QelResult GetSupportedSymbols(QelListValQelUnicodeString&) override { return kQelNotImplemented; }
  // `GetSymbol`, `SetSymbol` and `GetSupportedSymbols` are overloaded. A derived class that
  // overrides one form hides the other from calls made through its own type, unless it overrides
  // both or adds a using-declaration; calls through the interface still find both. `SetValue`
  // copies no symbol.
  QelResult GetSymbol(QelDrwSymbol&) override { return kQelNotImplemented; }
  QelResult GetSymbol(QelUnicodeString&) override { return kQelNotImplemented; }
  QelResult SetSymbol(QelDrwSymbol) override { return kQelNotImplemented; }
  QelResult SetSymbol(const QelUnicodeString&) override { return kQelNotImplemented; }
  QelResult GetAutoFlip(QelBoolean&) override { return kQelNotImplemented; }
  QelResult SetAutoFlip(QelBoolean) override { return kQelNotImplemented; }
  // Copied ahead of `GetLineSpacing`, so an override of `SetLineSpacing` can rely on the mode of
  // the source being set, provided that the source gave one and the target took it.
  QelResult GetLineSpacingMode(QelDrwLineSpacingDefinition&) override { return kQelNotImplemented; }
  QelResult SetLineSpacingMode(QelDrwLineSpacingDefinition) override { return kQelNotImplemented; }
  QelResult GetLineSpacing(double&) override { return kQelNotImplemented; }
  QelResult SetLineSpacing(double) override { return kQelNotImplemented; }
  QelResult GetMirroring(QelDrwMirroringDefinition&) override { return kQelNotImplemented; }
  QelResult SetMirroring(QelDrwMirroringDefinition) override { return kQelNotImplemented; }
  QelResult GetFontRatio(double&) override { return kQelNotImplemented; }
  QelResult SetFontRatio(double) override { return kQelNotImplemented; }
  QelResult GetFontSlant(double&) override { return kQelNotImplemented; }
  QelResult SetFontSlant(double) override { return kQelNotImplemented; }
  QelResult GetFontPitch(QelDrwPitchDefinition&) override { return kQelNotImplemented; }
  QelResult SetFontPitch(QelDrwPitchDefinition) override { return kQelNotImplemented; }
  QelResult GetCharacterSpacing(double&) override { return kQelNotImplemented; }
  QelResult SetCharacterSpacing(double) override { return kQelNotImplemented; }
  QelResult GetUnitDisplayMode(QelDrwUnitDisplayMode&) override { return kQelNotImplemented; }
  QelResult SetUnitDisplayMode(QelDrwUnitDisplayMode) override { return kQelNotImplemented; }
  QelResult GetScaleMode(int&) override { return kQelNotImplemented; }
  QelResult SetScaleMode(int) override { return kQelNotImplemented; }
  /// Goes through the getters of the source and the setters of this extension.
  QelResult SetValue(const QelIDrwTextProperties_var&) override;
  QelResult GetTextBoxDisplay(QelDftTextBoxDisplay&) override { return kQelNotImplemented; }
  QelResult SetTextBoxDisplay(QelDftTextBoxDisplay) override { return kQelNotImplemented; }
  QelResult GetTextBackField(int&) override { return kQelNotImplemented; }
  QelResult SetTextBackField(int) override { return kQelNotImplemented; }
  // The offset and size factors are four separate properties. A kind may support some of them, and
  // a copy carries just those that the source has and the target accepts.
  QelResult GetSuperscriptOffsetFactor(double&) override { return kQelNotImplemented; }
  QelResult SetSuperscriptOffsetFactor(double) override { return kQelNotImplemented; }
  QelResult GetSubscriptOffsetFactor(double&) override { return kQelNotImplemented; }
  QelResult SetSubscriptOffsetFactor(double) override { return kQelNotImplemented; }
  QelResult GetSuperscriptSizeFactor(double&) override { return kQelNotImplemented; }
  QelResult SetSuperscriptSizeFactor(double) override { return kQelNotImplemented; }
  QelResult GetSubscriptSizeFactor(double&) override { return kQelNotImplemented; }
  QelResult SetSubscriptSizeFactor(double) override { return kQelNotImplemented; }
  QelResult GetBlanking(int&) override { return kQelNotImplemented; }
  QelResult SetBlanking(int) override { return kQelNotImplemented; }
  QelResult GetSupportedAnchorTypes(int&, QelDrwAnchorType**) override {
    return kQelNotImplemented;
  }
  // Shapes have a colour, thickness and line type apart from those of the frame. `SetValue` copies
  // them last, after the frame, so a `SetFrameColor` that also recolours the shapes is corrected
  // by `SetShapesColor` if the source has a colour for them.
  QelResult GetShapesColor(unsigned&, unsigned&, unsigned&, unsigned&) override {
    return kQelNotImplemented;
  }
  QelResult SetShapesColor(unsigned, unsigned, unsigned, unsigned) override {
    return kQelNotImplemented;
  }
  QelResult GetShapesThickness(unsigned&) override { return kQelNotImplemented; }
  QelResult SetShapesThickness(unsigned) override { return kQelNotImplemented; }
  QelResult GetShapesLineType(unsigned&) override { return kQelNotImplemented; }
  QelResult SetShapesLineType(unsigned) override { return kQelNotImplemented; }
};

/// The base of the text-properties extensions of annotation components whose texts are parts of
/// their own, such as tolerance frames; like its base it provides no property.
class QEL_API QelDrwAnnCompTextProperties : public QelDrwExtITextProperties {
  // Adds no member, so `SetValue` is inherited as well: called on an object that overrides no
  // setter, it answers `kQelOk` for a given source and changes nothing.
  QEL_CLASS(QelDrwAnnCompTextProperties, QelDrwExtITextProperties);
};
