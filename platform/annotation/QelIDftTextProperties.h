/*
 * Declares the calls through which a caller reads and changes the look of a text: font, wrapping,
 * frame, colours, spacing and the shapes' lines. The class holds no state and is purely abstract,
 * so an implementation supplies the behaviour and the storage. Getters write through pointers and
 * setters take values, while the QelResult carries only the status. Some settings travel together
 * in one call, so changing one part means reading the others first.
 */
#pragma once

#include "platform/annotation/QelDrwTextTypes.h"
#include "platform/object/QelObject.h"

// The fixed underlying type makes these enums complete enough to pass by value without their
// enumerators. The full definitions must keep int as well, or the declarations conflict.
enum class QelDftTextBoxDisplay : int;
enum class QelDrwFrameType : int;

/// The public form of `QelIDrwTextProperties`, for applications and scripts. The caller frees the
/// names and arrays that it receives.
class QelIDftTextProperties : public virtual QelBaseUnknown {
  // The base is virtual, so an object with several of these interfaces has a single QelBaseUnknown
  // part. A static_cast from that base down to this class does not compile.
  QEL_INTERFACE(QelIDftTextProperties, QelBaseUnknown);

 public:
  // Calls go through the virtual table, whose layout follows the declarations below. Adding,
  // removing or moving a method therefore requires implementations and callers to be rebuilt
  // together.
  virtual QelResult Refresh(int mode) = 0;

  virtual QelResult GetFontName(wchar_t** name) = 0;
  virtual QelResult SetFontName(const wchar_t* name) = 0;
  virtual QelResult GetFontSize(double* size) = 0;
  virtual QelResult SetFontSize(double size) = 0;
  virtual QelResult GetBold(QelBoolean* on) = 0;
  virtual QelResult SetBold(QelBoolean on) = 0;
  virtual QelResult GetItalic(QelBoolean* on) = 0;
  virtual QelResult SetItalic(QelBoolean on) = 0;
  virtual QelResult GetUnderline(QelBoolean* on) = 0;
  virtual QelResult SetUnderline(QelBoolean on) = 0;
  virtual QelResult GetOverline(QelBoolean* on) = 0;
  virtual QelResult SetOverline(QelBoolean on) = 0;
  virtual QelResult GetStrikeThru(QelBoolean* on) = 0;
  virtual QelResult SetStrikeThru(QelBoolean on) = 0;
  // Superscript and subscript are separate flags with separate setters; a caller needs both
  // getters to know how the characters stand.
  virtual QelResult GetSuperscript(QelBoolean* on) = 0;
  virtual QelResult SetSuperscript(QelBoolean on) = 0;
  virtual QelResult GetSubscript(QelBoolean* on) = 0;
  virtual QelResult SetSubscript(QelBoolean on) = 0;
  virtual QelResult GetJustification(QelDrwJustification* justification) = 0;
  virtual QelResult SetJustification(QelDrwJustification justification) = 0;
  virtual QelResult GetKerning(QelBoolean* on) = 0;
  virtual QelResult SetKerning(QelBoolean on) = 0;

  // The answer is in `mode`. The returned QelResult is a status and must not be read as yes or no.
  virtual QelResult IsWrapped(QelDrwWrappingMode* mode) = 0;
  // Takes the mode along with the width, whereas the getter below gives the width alone. To change
  // just the width, pass back the mode read with IsWrapped.
  virtual QelResult SetWrappingWidth(QelDrwWrappingMode mode, double width) = 0;
  virtual QelResult GetWrappingWidth(double* width) = 0;
  // The anchor is a plain int here, but GetSupportedAnchorTypes lists QelDrwAnchorType values.
  virtual QelResult GetAnchorPoint(int* code) = 0;
  virtual QelResult SetAnchorPoint(int code) = 0;

  // The array's length comes back only through `count`, so both outputs are needed to walk it.
  virtual QelResult GetSupportedFrameTypes(int* count, QelDrwFrameType** types) = 0;
  // The names go into a list object that the caller owns, so there is no separate count and no
  // array to free.
  virtual QelResult GetOrderedSupportedFrameNames(QelListValQelUnicodeString* names) = 0;
  virtual QelResult GetFrameType(QelDrwFrameType* type) = 0;
  virtual QelResult SetFrameType(QelDrwFrameType type) = 0;
  virtual QelResult GetFrameName(wchar_t** name) = 0;
  virtual QelResult SetFrameName(const wchar_t* name) = 0;
  virtual QelResult GetFrameColor(unsigned* red, unsigned* green, unsigned* blue,
                                  unsigned* alpha) = 0;
  // All four components are set at once. To change only alpha, read the colour first and pass red,
  // green and blue back.
  virtual QelResult SetFrameColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) = 0;
  virtual QelResult GetFrameThickness(unsigned* thickness) = 0;
  virtual QelResult SetFrameThickness(unsigned thickness) = 0;
  virtual QelResult GetFrameLineType(unsigned* lineType) = 0;
  virtual QelResult SetFrameLineType(unsigned lineType) = 0;
  virtual QelResult GetFrameFill(int* fill) = 0;
  virtual QelResult SetFrameFill(int fill) = 0;
  virtual QelResult GetFrameFillColor(unsigned* red, unsigned* green, unsigned* blue,
                                      unsigned* alpha) = 0;
  virtual QelResult SetFrameFillColor(unsigned red, unsigned green, unsigned blue,
                                      unsigned alpha) = 0;
  // Both margins travel together; read the pair before changing one of them.
  virtual QelResult GetFrameMargin(double* horizontal, double* vertical) = 0;
  virtual QelResult SetFrameMargin(double horizontal, double vertical) = 0;

  /// Colours are packed as 0xRRGGBBAA.
  virtual QelResult GetTextColor(int* color) = 0;
  // With a 32-bit int, a red of 128 or more makes the value negative: 0xFF8000FF is -8388353.
  // Convert to unsigned before shifting, so that `>> 24` gives 255 and not -1.
  virtual QelResult GetColor(int* color) = 0;
  virtual QelResult SetTextColor(int color) = 0;
  virtual QelResult SetColor(int color) = 0;

  virtual QelResult GetSupportedSymbols(int* count, QelDrwSymbol** symbols) = 0;
  // Overloaded on the parameters alone: this form fills a list of names, the one above an array of
  // enum values with its count.
  virtual QelResult GetSupportedSymbols(QelListValQelUnicodeString* names) = 0;
  virtual QelResult GetSymbol(QelDrwSymbol* symbol) = 0;
  virtual QelResult SetSymbol(QelDrwSymbol symbol) = 0;

  virtual QelResult GetAutoFlip(QelBoolean* on) = 0;
  virtual QelResult SetAutoFlip(QelBoolean on) = 0;
  virtual QelResult GetLineSpacingMode(QelDrwLineSpacingDefinition* mode) = 0;
  virtual QelResult SetLineSpacingMode(QelDrwLineSpacingDefinition mode) = 0;
  virtual QelResult GetLineSpacing(double* spacing) = 0;
  virtual QelResult SetLineSpacing(double spacing) = 0;
  virtual QelResult GetMirroring(QelDrwMirroringDefinition* mirroring) = 0;
  virtual QelResult SetMirroring(QelDrwMirroringDefinition mirroring) = 0;
  virtual QelResult GetFontRatio(double* ratio) = 0;
  virtual QelResult SetFontRatio(double ratio) = 0;
  virtual QelResult GetFontSlant(double* slant) = 0;
  virtual QelResult SetFontSlant(double slant) = 0;
  virtual QelResult GetFontPitch(QelDrwPitchDefinition* pitch) = 0;
  virtual QelResult SetFontPitch(QelDrwPitchDefinition pitch) = 0;
  virtual QelResult GetCharacterSpacing(double* spacing) = 0;
  virtual QelResult SetCharacterSpacing(double spacing) = 0;
  virtual QelResult GetUnitDisplayMode(QelDrwUnitDisplayMode* mode) = 0;
  virtual QelResult SetUnitDisplayMode(QelDrwUnitDisplayMode mode) = 0;
  virtual QelResult GetScaleMode(int* mode) = 0;
  virtual QelResult SetScaleMode(int mode) = 0;

  virtual QelResult GetTextBoxDisplay(QelDftTextBoxDisplay* display) = 0;
  virtual QelResult SetTextBoxDisplay(QelDftTextBoxDisplay display) = 0;
  virtual QelResult GetTextBackField(int* backField) = 0;
  virtual QelResult SetTextBackField(int backField) = 0;
  // Raised and lowered characters have their own offset and size factors, so a change for one kind
  // needs a second call to apply to the other.
  virtual QelResult GetSuperscriptOffsetFactor(double* factor) = 0;
  virtual QelResult SetSuperscriptOffsetFactor(double factor) = 0;
  virtual QelResult GetSubscriptOffsetFactor(double* factor) = 0;
  virtual QelResult SetSubscriptOffsetFactor(double factor) = 0;
  virtual QelResult GetSuperscriptSizeFactor(double* factor) = 0;
  virtual QelResult SetSuperscriptSizeFactor(double factor) = 0;
  virtual QelResult GetSubscriptSizeFactor(double* factor) = 0;
  virtual QelResult SetSubscriptSizeFactor(double factor) = 0;
  virtual QelResult GetBlanking(int* blanking) = 0;
  virtual QelResult SetBlanking(int blanking) = 0;
  virtual QelResult GetSupportedAnchorTypes(int* count, QelDrwAnchorType** types) = 0;

  // Separate components, as for the frame and unlike the packed text colour: 0x336699FF there
  // corresponds to 51, 102, 153 and 255 here.
  virtual QelResult GetShapesColor(unsigned* red, unsigned* green, unsigned* blue,
                                   unsigned* alpha) = 0;
  virtual QelResult SetShapesColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) = 0;
  virtual QelResult GetShapesThickness(unsigned* thickness) = 0;
  virtual QelResult SetShapesThickness(unsigned thickness) = 0;
  virtual QelResult GetShapesLineType(unsigned* lineType) = 0;
  virtual QelResult SetShapesLineType(unsigned lineType) = 0;
};
using QelIDftTextProperties_var = QelHandle<QelIDftTextProperties>;
