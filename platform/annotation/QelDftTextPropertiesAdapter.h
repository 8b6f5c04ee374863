#pragma once

#include "platform/annotation/QelIDftTextProperties.h"
#include "platform/annotation/QelIDrwTextProperties.h"

/// Serves the public text properties through the object's `QelIDrwTextProperties`. On an object
/// without those, whatever a subclass does not override answers `kQelNotImplemented`.
class QEL_API QelDftTextPropertiesAdapter : public virtual QelIDftTextProperties {
  QEL_CLASS(QelDftTextPropertiesAdapter, QelBaseUnknown);

 public:
  QelResult Refresh(int mode) override { return Write(&Target::Refresh, mode); }
  QelResult GetFontName(wchar_t** name) override { return ReadName(&Target::GetFontName, name); }
  QelResult SetFontName(const wchar_t* name) override {
    return WriteName(&Target::SetFontName, name);
  }
  QelResult GetFontSize(double* size) override { return Read(&Target::GetFontSize, size); }
  QelResult SetFontSize(double size) override { return Write(&Target::SetFontSize, size); }
  QelResult GetBold(QelBoolean* on) override { return Read(&Target::GetBold, on); }
  QelResult SetBold(QelBoolean on) override { return Write(&Target::SetBold, on); }
  QelResult GetItalic(QelBoolean* on) override { return Read(&Target::GetItalic, on); }
  QelResult SetItalic(QelBoolean on) override { return Write(&Target::SetItalic, on); }
  QelResult GetUnderline(QelBoolean* on) override { return Read(&Target::GetUnderline, on); }
  QelResult SetUnderline(QelBoolean on) override { return Write(&Target::SetUnderline, on); }
  QelResult GetOverline(QelBoolean* on) override { return Read(&Target::GetOverline, on); }
  QelResult SetOverline(QelBoolean on) override { return Write(&Target::SetOverline, on); }
  QelResult GetStrikeThru(QelBoolean* on) override { return Read(&Target::GetStrikeThru, on); }
  QelResult SetStrikeThru(QelBoolean on) override { return Write(&Target::SetStrikeThru, on); }
  QelResult GetSuperscript(QelBoolean* on) override { return Read(&Target::GetSuperscript, on); }
  QelResult SetSuperscript(QelBoolean on) override { return Write(&Target::SetSuperscript, on); }
  QelResult GetSubscript(QelBoolean* on) override { return Read(&Target::GetSubscript, on); }
  QelResult SetSubscript(QelBoolean on) override { return Write(&Target::SetSubscript, on); }
  QelResult GetJustification(QelDrwJustification* justification) override {
    return Read(&Target::GetJustification, justification);
  }
  QelResult SetJustification(QelDrwJustification justification) override {
    return Write(&Target::SetJustification, justification);
  }
  QelResult GetKerning(QelBoolean* on) override { return Read(&Target::GetKerning, on); }
  QelResult SetKerning(QelBoolean on) override { return Write(&Target::SetKerning, on); }
  QelResult IsWrapped(QelDrwWrappingMode* mode) override { return Read(&Target::IsWrapped, mode); }
  QelResult SetWrappingWidth(QelDrwWrappingMode mode, double width) override {
    return Write(&Target::SetWrappingWidth, mode, width);
  }
  QelResult GetWrappingWidth(double* width) override {
    return Read(&Target::GetWrappingWidth, width);
  }
  QelResult GetAnchorPoint(int* code) override { return Read(&Target::GetAnchorPoint, code); }
  QelResult SetAnchorPoint(int code) override { return Write(&Target::SetAnchorPoint, code); }
  QelResult GetSupportedFrameTypes(int* count, QelDrwFrameType** types) override {
    return ReadArray(&Target::GetSupportedFrameTypes, count, types);
  }
  QelResult GetOrderedSupportedFrameNames(QelListValQelUnicodeString* names) override {
    return ReadNames(&Target::GetOrderedSupportedFrameNames, names);
  }
  QelResult GetFrameType(QelDrwFrameType* type) override {
    return Read(&Target::GetFrameType, type);
  }
  QelResult SetFrameType(QelDrwFrameType type) override {
    return Write(&Target::SetFrameType, type);
  }
  QelResult GetFrameName(wchar_t** name) override { return ReadName(&Target::GetFrameName, name); }
  QelResult SetFrameName(const wchar_t* name) override {
    return WriteName(&Target::SetFrameName, name);
  }
  QelResult GetFrameColor(unsigned* red, unsigned* green, unsigned* blue,
                          unsigned* alpha) override {
    return Read(&Target::GetFrameColor, red, green, blue, alpha);
  }
  QelResult SetFrameColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) override {
    return Write(&Target::SetFrameColor, red, green, blue, alpha);
  }
  QelResult GetFrameThickness(unsigned* thickness) override {
    return Read(&Target::GetFrameThickness, thickness);
  }
  QelResult SetFrameThickness(unsigned thickness) override {
    return Write(&Target::SetFrameThickness, thickness);
  }
  QelResult GetFrameLineType(unsigned* lineType) override {
    return Read(&Target::GetFrameLineType, lineType);
  }
  QelResult SetFrameLineType(unsigned lineType) override {
    return Write(&Target::SetFrameLineType, lineType);
  }
  QelResult GetFrameFill(int* fill) override { return Read(&Target::GetFrameFill, fill); }
  QelResult SetFrameFill(int fill) override { return Write(&Target::SetFrameFill, fill); }
  QelResult GetFrameFillColor(unsigned* red, unsigned* green, unsigned* blue,
                              unsigned* alpha) override {
    return Read(&Target::GetFrameFillColor, red, green, blue, alpha);
  }
  QelResult SetFrameFillColor(unsigned red, unsigned green, unsigned blue,
                              unsigned alpha) override {
    return Write(&Target::SetFrameFillColor, red, green, blue, alpha);
  }
  QelResult GetFrameMargin(double* horizontal, double* vertical) override {
    return Read(&Target::GetFrameMargin, horizontal, vertical);
  }
  QelResult SetFrameMargin(double horizontal, double vertical) override {
    return Write(&Target::SetFrameMargin, horizontal, vertical);
  }
  QelResult GetTextColor(int* color) override { return ReadColor(&Target::GetTextColor, color); }
  QelResult GetColor(int* color) override { return ReadColor(&Target::GetColor, color); }
  QelResult SetTextColor(int color) override { return WriteColor(&Target::SetTextColor, color); }
  QelResult SetColor(int color) override { return WriteColor(&Target::SetColor, color); }
  QelResult GetSupportedSymbols(int* count, QelDrwSymbol** symbols) override {
    return ReadArray(&Target::GetSupportedSymbols, count, symbols);
  }
  QelResult GetSupportedSymbols(QelListValQelUnicodeString* names) override {
    return ReadNames(&Target::GetSupportedSymbols, names);
  }
  QelResult GetSymbol(QelDrwSymbol* symbol) override {
    return Read(GetSymbolNumber{&Target::GetSymbol}, symbol);
  }
  QelResult SetSymbol(QelDrwSymbol symbol) override {
    return Write(SetSymbolNumber{&Target::SetSymbol}, symbol);
  }
  QelResult GetAutoFlip(QelBoolean* on) override { return Read(&Target::GetAutoFlip, on); }
  QelResult SetAutoFlip(QelBoolean on) override { return Write(&Target::SetAutoFlip, on); }
  QelResult GetLineSpacingMode(QelDrwLineSpacingDefinition* mode) override {
    return Read(&Target::GetLineSpacingMode, mode);
  }
  QelResult SetLineSpacingMode(QelDrwLineSpacingDefinition mode) override {
    return Write(&Target::SetLineSpacingMode, mode);
  }
  QelResult GetLineSpacing(double* spacing) override {
    return Read(&Target::GetLineSpacing, spacing);
  }
  QelResult SetLineSpacing(double spacing) override {
    return Write(&Target::SetLineSpacing, spacing);
  }
  QelResult GetMirroring(QelDrwMirroringDefinition* mirroring) override {
    return Read(&Target::GetMirroring, mirroring);
  }
  QelResult SetMirroring(QelDrwMirroringDefinition mirroring) override {
    return Write(&Target::SetMirroring, mirroring);
  }
  QelResult GetFontRatio(double* ratio) override { return Read(&Target::GetFontRatio, ratio); }
  QelResult SetFontRatio(double ratio) override { return Write(&Target::SetFontRatio, ratio); }
  QelResult GetFontSlant(double* slant) override { return Read(&Target::GetFontSlant, slant); }
  QelResult SetFontSlant(double slant) override { return Write(&Target::SetFontSlant, slant); }
  QelResult GetFontPitch(QelDrwPitchDefinition* pitch) override {
    return Read(&Target::GetFontPitch, pitch);
  }
  QelResult SetFontPitch(QelDrwPitchDefinition pitch) override {
    return Write(&Target::SetFontPitch, pitch);
  }
  QelResult GetCharacterSpacing(double* spacing) override {
    return Read(&Target::GetCharacterSpacing, spacing);
  }
  QelResult SetCharacterSpacing(double spacing) override {
    return Write(&Target::SetCharacterSpacing, spacing);
  }
  QelResult GetUnitDisplayMode(QelDrwUnitDisplayMode* mode) override {
    return Read(&Target::GetUnitDisplayMode, mode);
  }
  QelResult SetUnitDisplayMode(QelDrwUnitDisplayMode mode) override {
    return Write(&Target::SetUnitDisplayMode, mode);
  }
  QelResult GetScaleMode(int* mode) override { return Read(&Target::GetScaleMode, mode); }
  QelResult SetScaleMode(int mode) override { return Write(&Target::SetScaleMode, mode); }
  QelResult GetTextBoxDisplay(QelDftTextBoxDisplay* display) override {
    return Read(&Target::GetTextBoxDisplay, display);
  }
  QelResult SetTextBoxDisplay(QelDftTextBoxDisplay display) override {
    return Write(&Target::SetTextBoxDisplay, display);
  }
  QelResult GetTextBackField(int* backField) override {
    return Read(&Target::GetTextBackField, backField);
  }
  QelResult SetTextBackField(int backField) override {
    return Write(&Target::SetTextBackField, backField);
  }
  QelResult GetSuperscriptOffsetFactor(double* factor) override {
    return Read(&Target::GetSuperscriptOffsetFactor, factor);
  }
  QelResult SetSuperscriptOffsetFactor(double factor) override {
    return Write(&Target::SetSuperscriptOffsetFactor, factor);
  }
  QelResult GetSubscriptOffsetFactor(double* factor) override {
    return Read(&Target::GetSubscriptOffsetFactor, factor);
  }
  QelResult SetSubscriptOffsetFactor(double factor) override {
    return Write(&Target::SetSubscriptOffsetFactor, factor);
  }
  QelResult GetSuperscriptSizeFactor(double* factor) override {
    return Read(&Target::GetSuperscriptSizeFactor, factor);
  }
  QelResult SetSuperscriptSizeFactor(double factor) override {
    return Write(&Target::SetSuperscriptSizeFactor, factor);
  }
  QelResult GetSubscriptSizeFactor(double* factor) override {
    return Read(&Target::GetSubscriptSizeFactor, factor);
  }
  QelResult SetSubscriptSizeFactor(double factor) override {
    return Write(&Target::SetSubscriptSizeFactor, factor);
  }
  QelResult GetBlanking(int* blanking) override { return Read(&Target::GetBlanking, blanking); }
  QelResult SetBlanking(int blanking) override { return Write(&Target::SetBlanking, blanking); }
  QelResult GetSupportedAnchorTypes(int* count, QelDrwAnchorType** types) override {
    return ReadArray(&Target::GetSupportedAnchorTypes, count, types);
  }
  QelResult GetShapesColor(unsigned* red, unsigned* green, unsigned* blue,
                           unsigned* alpha) override {
    return Read(&Target::GetShapesColor, red, green, blue, alpha);
  }
  QelResult SetShapesColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) override {
    return Write(&Target::SetShapesColor, red, green, blue, alpha);
  }
  QelResult GetShapesThickness(unsigned* thickness) override {
    return Read(&Target::GetShapesThickness, thickness);
  }
  QelResult SetShapesThickness(unsigned thickness) override {
    return Write(&Target::SetShapesThickness, thickness);
  }
  QelResult GetShapesLineType(unsigned* lineType) override {
    return Read(&Target::GetShapesLineType, lineType);
  }
  QelResult SetShapesLineType(unsigned lineType) override {
    return Write(&Target::SetShapesLineType, lineType);
  }

 private:
  using Target = QelIDrwTextProperties;
  // These pick one of two overloads.
  using GetSymbolNumber = QelResult (Target::*)(QelDrwSymbol&);
  using SetSymbolNumber = QelResult (Target::*)(QelDrwSymbol);

  template <class... Values>
  QelResult Write(QelResult (Target::*set)(Values...), Values... values) {
    const QelIDrwTextProperties_var target = this;
    return target ? ((*target).*set)(values...) : kQelNotImplemented;
  }

  template <class... Values>
  QelResult Read(QelResult (Target::*get)(Values&...), Values*... values) {
    const QelIDrwTextProperties_var target = this;
    if (!target) return kQelNotImplemented;
    return (values && ...) ? ((*target).*get)(*values...) : kQelInvalidArg;
  }

  template <class Value>
  QelResult ReadArray(QelResult (Target::*get)(int&, Value**), int* count, Value** values) {
    const QelIDrwTextProperties_var target = this;
    if (!target) return kQelNotImplemented;
    return count && values ? ((*target).*get)(*count, values) : kQelInvalidArg;
  }

  QelResult ReadNames(QelResult (Target::*get)(QelListValQelUnicodeString&),
                      QelListValQelUnicodeString* names) {
    return Read(get, names);
  }

  QelResult ReadName(QelResult (Target::*get)(QelUnicodeString&), wchar_t** name);
  QelResult WriteName(QelResult (Target::*set)(const QelUnicodeString&), const wchar_t* name);
  QelResult ReadColor(QelResult (Target::*get)(unsigned&, unsigned&, unsigned&, unsigned&),
                      int* color);
  QelResult WriteColor(QelResult (Target::*set)(unsigned, unsigned, unsigned, unsigned), int color);
};
