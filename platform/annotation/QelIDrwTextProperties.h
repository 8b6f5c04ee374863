/*
 * Declares the contract through which an editor reads and changes the look of an annotation
 * without knowing its kind. Every operation is pure virtual, reports through its `QelResult` and
 * hands values back by reference or pointer, so the result has to be looked at before an output is
 * used. Most settings are a plain get and set pair, whose names and types are repeated in the
 * lists of QelTextPropertyList.h, from which forwarders are generated. Settings of several values,
 * those known by both name and code, and the arrays of supported choices fall outside those lists.
 */
#pragma once

#include "platform/annotation/QelDrwTextTypes.h"
#include "platform/object/QelObject.h"

// Declared with their underlying type, these enumerations can be passed by value and by reference
// without their headers. The full definitions have to keep `int`, or the two declarations
// conflict.
enum class QelDftTextBoxDisplay : int;
enum class QelDrwFrameType : int;

// Declared ahead so that the handle alias exists before the class body, where `SetValue` takes a
// handle to another object of this same interface.
class QelIDrwTextProperties;
using QelIDrwTextProperties_var = QelHandle<QelIDrwTextProperties>;

/// The look of an annotation's texts, as an editor shows and changes it.
///
/// A kind answers `kQelNotImplemented` for what it does not have, and a read `kQelNotUniform` when
/// the characters differ. An array output must arrive null, and the caller frees it; a count of -1
/// means that the standard has the list.
class QelIDrwTextProperties : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwTextProperties, QelBaseUnknown);

 public:
  /// Brings the annotation and its display up to date after an undo or a redo; mode 0 also updates
  /// the feature.
  virtual QelResult Refresh(int mode) = 0;

  /// Character properties apply to the current sub-string, or to the whole text without one.
  virtual QelResult GetFontName(QelUnicodeString& name) = 0;
  virtual QelResult SetFontName(const QelUnicodeString& name) = 0;
  // With characters of size 3.5 and 5 in the current sub-string there is no single size to give:
  // the answer is `kQelNotUniform`, and `size` is not to be shown as theirs.
  virtual QelResult GetFontSize(double& size) = 0;
  virtual QelResult SetFontSize(double size) = 0;
  // Neither `TextColor` nor `Color` is in the colour list of QelTextPropertyList.h, so a change to
  // these four signatures has to be carried into forwarders by hand.
  virtual QelResult GetTextColor(unsigned& red, unsigned& green, unsigned& blue,
                                 unsigned& alpha) = 0;
  virtual QelResult GetColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) = 0;
  virtual QelResult SetTextColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) = 0;
  virtual QelResult SetColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) = 0;
  // The on and off pairs from here to `SetKerning` are repeated in `QEL_TEXT_CHARACTER_FLAGS`.
  // Renaming one here means renaming it there too, because forwarders build on the listed name.
  virtual QelResult GetBold(QelBoolean& on) = 0;
  virtual QelResult SetBold(QelBoolean on) = 0;
  virtual QelResult GetItalic(QelBoolean& on) = 0;
  virtual QelResult SetItalic(QelBoolean on) = 0;
  virtual QelResult GetUnderline(QelBoolean& on) = 0;
  virtual QelResult SetUnderline(QelBoolean on) = 0;
  virtual QelResult GetOverline(QelBoolean& on) = 0;
  virtual QelResult SetOverline(QelBoolean on) = 0;
  // This flag is called `Strike` in `QelDrwTextProperty`; it is the one entry of the flag list
  // whose two names differ.
  virtual QelResult GetStrikeThru(QelBoolean& on) = 0;
  virtual QelResult SetStrikeThru(QelBoolean on) = 0;
  // Superscript and subscript are two flags, not one setting of three values, so telling normal
  // characters from shifted ones takes both reads.
  virtual QelResult GetSuperscript(QelBoolean& on) = 0;
  virtual QelResult SetSuperscript(QelBoolean on) = 0;
  virtual QelResult GetSubscript(QelBoolean& on) = 0;
  virtual QelResult SetSubscript(QelBoolean on) = 0;
  virtual QelResult GetJustification(QelDrwJustification& justification) = 0;
  virtual QelResult SetJustification(QelDrwJustification justification) = 0;
  virtual QelResult GetKerning(QelBoolean& on) = 0;
  virtual QelResult SetKerning(QelBoolean on) = 0;

  // Gives a mode, not a yes or no: the kind of wrapping is in `mode`, while the result tells how
  // the call went.
  virtual QelResult IsWrapped(QelDrwWrappingMode& mode) = 0;
  // Mode and width are written together but read apart, through `IsWrapped` and
  // `GetWrappingWidth`. To change the width alone, read the mode first and pass it back.
  virtual QelResult SetWrappingWidth(QelDrwWrappingMode mode, double width) = 0;
  virtual QelResult GetWrappingWidth(double& width) = 0;
  // The code is a plain `int` with the meaning of `QelDrwAnchorType`, the type in which
  // `GetSupportedAnchorTypes` lists the choices.
  virtual QelResult GetAnchorPoint(int& code) = 0;
  virtual QelResult SetAnchorPoint(int code) = 0;

  // Pass the address of a pointer that is null. Test `count` for -1 before using it as a size: a
  // signed loop up to it runs zero times, which looks like an empty list, and as an unsigned
  // number it becomes huge.
  virtual QelResult GetSupportedFrameTypes(int& count, QelDrwFrameType** types) = 0;
  virtual QelResult GetOrderedSupportedFrameNames(QelListValQelUnicodeString& names) = 0;
  virtual QelResult GetFrameType(QelDrwFrameType& type) = 0;
  virtual QelResult SetFrameType(QelDrwFrameType type) = 0;
  // A frame can be read and set by name as well as by `QelDrwFrameType`. Only the typed pair is in
  // the list of single settings.
  virtual QelResult GetFrameName(QelUnicodeString& name) = 0;
  virtual QelResult SetFrameName(const QelUnicodeString& name) = 0;
  virtual QelResult GetFrameColor(unsigned& red, unsigned& green, unsigned& blue,
                                  unsigned& alpha) = 0;
  virtual QelResult SetFrameColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) = 0;
  virtual QelResult GetFrameThickness(unsigned& thickness) = 0;
  virtual QelResult SetFrameThickness(unsigned thickness) = 0;
  virtual QelResult GetFrameLineType(unsigned& lineType) = 0;
  virtual QelResult SetFrameLineType(unsigned lineType) = 0;
  virtual QelResult GetFrameFill(int& fill) = 0;
  virtual QelResult SetFrameFill(int fill) = 0;
  virtual QelResult GetFrameFillColor(unsigned& red, unsigned& green, unsigned& blue,
                                      unsigned& alpha) = 0;
  virtual QelResult SetFrameFillColor(unsigned red, unsigned green, unsigned blue,
                                      unsigned alpha) = 0;
  // Two values travel in one call, so this pair does not fit the one-value form of the property
  // lists. Changing one margin means reading both and writing both.
  virtual QelResult GetFrameMargin(double& horizontal, double& vertical) = 0;
  virtual QelResult SetFrameMargin(double horizontal, double vertical) = 0;

  // The same rules hold as for the array of frame types, with a null pointer on entry and -1 as a
  // possible count. The overload below fills a list of names instead and needs no freeing by the
  // caller.
  virtual QelResult GetSupportedSymbols(int& count, QelDrwSymbol** symbols) = 0;
  virtual QelResult GetSupportedSymbols(QelListValQelUnicodeString& names) = 0;
  // The type of the variable passed picks between the typed and the named overload, so it has to
  // be declared as exactly what is wanted.
  virtual QelResult GetSymbol(QelDrwSymbol& symbol) = 0;
  virtual QelResult GetSymbol(QelUnicodeString& name) = 0;
  virtual QelResult SetSymbol(QelDrwSymbol symbol) = 0;
  virtual QelResult SetSymbol(const QelUnicodeString& name) = 0;

  virtual QelResult GetAutoFlip(QelBoolean& on) = 0;
  virtual QelResult SetAutoFlip(QelBoolean on) = 0;
  // Mode and amount are separate calls with separate results; a caller that changes both has to
  // check both, as one may be accepted without the other.
  virtual QelResult GetLineSpacingMode(QelDrwLineSpacingDefinition& mode) = 0;
  virtual QelResult SetLineSpacingMode(QelDrwLineSpacingDefinition mode) = 0;
  virtual QelResult GetLineSpacing(double& spacing) = 0;
  virtual QelResult SetLineSpacing(double spacing) = 0;
  virtual QelResult GetMirroring(QelDrwMirroringDefinition& mirroring) = 0;
  virtual QelResult SetMirroring(QelDrwMirroringDefinition mirroring) = 0;
  virtual QelResult GetFontRatio(double& ratio) = 0;
  virtual QelResult SetFontRatio(double ratio) = 0;
  virtual QelResult GetFontSlant(double& slant) = 0;
  virtual QelResult SetFontSlant(double slant) = 0;
  virtual QelResult GetFontPitch(QelDrwPitchDefinition& pitch) = 0;
  virtual QelResult SetFontPitch(QelDrwPitchDefinition pitch) = 0;
  virtual QelResult GetCharacterSpacing(double& spacing) = 0;
  virtual QelResult SetCharacterSpacing(double spacing) = 0;
  virtual QelResult GetUnitDisplayMode(QelDrwUnitDisplayMode& mode) = 0;
  virtual QelResult SetUnitDisplayMode(QelDrwUnitDisplayMode mode) = 0;
  virtual QelResult GetScaleMode(int& mode) = 0;
  virtual QelResult SetScaleMode(int mode) = 0;

  /// Copies every property that `source` provides and that is uniform there.
  virtual QelResult SetValue(const QelIDrwTextProperties_var& source) = 0;

  virtual QelResult GetTextBoxDisplay(QelDftTextBoxDisplay& display) = 0;
  virtual QelResult SetTextBoxDisplay(QelDftTextBoxDisplay display) = 0;
  virtual QelResult GetTextBackField(int& backField) = 0;
  virtual QelResult SetTextBackField(int backField) = 0;
  // Offset and size factors are kept apart for superscripts and subscripts, and apart from the
  // flags that turn either on.
  virtual QelResult GetSuperscriptOffsetFactor(double& factor) = 0;
  virtual QelResult SetSuperscriptOffsetFactor(double factor) = 0;
  virtual QelResult GetSubscriptOffsetFactor(double& factor) = 0;
  virtual QelResult SetSubscriptOffsetFactor(double factor) = 0;
  virtual QelResult GetSuperscriptSizeFactor(double& factor) = 0;
  virtual QelResult SetSuperscriptSizeFactor(double factor) = 0;
  virtual QelResult GetSubscriptSizeFactor(double& factor) = 0;
  virtual QelResult SetSubscriptSizeFactor(double factor) = 0;
  virtual QelResult GetBlanking(int& blanking) = 0;
  virtual QelResult SetBlanking(int blanking) = 0;
  // Third of the array outputs, with the same null pointer, count of -1 and freeing by the caller.
  virtual QelResult GetSupportedAnchorTypes(int& count, QelDrwAnchorType** types) = 0;

  /// The strokes of an annotation that are neither text nor frame, leaders among them.
  virtual QelResult GetShapesColor(unsigned& red, unsigned& green, unsigned& blue,
                                   unsigned& alpha) = 0;
  virtual QelResult SetShapesColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) = 0;
  virtual QelResult GetShapesThickness(unsigned& thickness) = 0;
  virtual QelResult SetShapesThickness(unsigned thickness) = 0;
  virtual QelResult GetShapesLineType(unsigned& lineType) = 0;
  virtual QelResult SetShapesLineType(unsigned lineType) = 0;
};
