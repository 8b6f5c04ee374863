#include "QelAnnCalloutTextForwarder.h"

#include "platform/annotation/QelIDrwTextProperties.h"

/// The look of a callout text, reached through its proxy: every operation goes to the text as it
/// came, and its answer comes back unchanged. A callout text has no shapes of its own.
class QelEAnnCalloutTextProxyTextProperties
    : public QelAnnCalloutTextForwarder<QelIDrwTextProperties> {
  GLOSSMARK_CLASS(QelEAnnCalloutTextProxyTextProperties, QelBaseUnknown);

 public:
  QelResult Refresh(int mode) override {
    return Forward([&](Target& text) { return text.Refresh(mode); });
  }
  QelResult GetFontName(QelUnicodeString& name) override {
    return Forward([&](Target& text) { return text.GetFontName(name); });
  }
  QelResult SetFontName(const QelUnicodeString& name) override {
    return Forward([&](Target& text) { return text.SetFontName(name); });
  }
  QelResult GetFontSize(double& size) override {
    return Forward([&](Target& text) { return text.GetFontSize(size); });
  }
  QelResult SetFontSize(double size) override {
    return Forward([&](Target& text) { return text.SetFontSize(size); });
  }
  QelResult GetTextColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) override {
    return Forward([&](Target& text) { return text.GetTextColor(red, green, blue, alpha); });
  }
  QelResult GetColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) override {
    return Forward([&](Target& text) { return text.GetColor(red, green, blue, alpha); });
  }
  QelResult SetTextColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) override {
    return Forward([&](Target& text) { return text.SetTextColor(red, green, blue, alpha); });
  }
  QelResult SetColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) override {
    return Forward([&](Target& text) { return text.SetColor(red, green, blue, alpha); });
  }
  QelResult GetBold(QelBoolean& on) override {
    return Forward([&](Target& text) { return text.GetBold(on); });
  }
  QelResult SetBold(QelBoolean on) override {
    return Forward([&](Target& text) { return text.SetBold(on); });
  }
  QelResult GetItalic(QelBoolean& on) override {
    return Forward([&](Target& text) { return text.GetItalic(on); });
  }
  QelResult SetItalic(QelBoolean on) override {
    return Forward([&](Target& text) { return text.SetItalic(on); });
  }
  QelResult GetUnderline(QelBoolean& on) override {
    return Forward([&](Target& text) { return text.GetUnderline(on); });
  }
  QelResult SetUnderline(QelBoolean on) override {
    return Forward([&](Target& text) { return text.SetUnderline(on); });
  }
  QelResult GetOverline(QelBoolean& on) override {
    return Forward([&](Target& text) { return text.GetOverline(on); });
  }
  QelResult SetOverline(QelBoolean on) override {
    return Forward([&](Target& text) { return text.SetOverline(on); });
  }
  QelResult GetStrikeThru(QelBoolean& on) override {
    return Forward([&](Target& text) { return text.GetStrikeThru(on); });
  }
  QelResult SetStrikeThru(QelBoolean on) override {
    return Forward([&](Target& text) { return text.SetStrikeThru(on); });
  }
  QelResult GetSuperscript(QelBoolean& on) override {
    return Forward([&](Target& text) { return text.GetSuperscript(on); });
  }
  QelResult SetSuperscript(QelBoolean on) override {
    return Forward([&](Target& text) { return text.SetSuperscript(on); });
  }
  QelResult GetSubscript(QelBoolean& on) override {
    return Forward([&](Target& text) { return text.GetSubscript(on); });
  }
  QelResult SetSubscript(QelBoolean on) override {
    return Forward([&](Target& text) { return text.SetSubscript(on); });
  }
  QelResult GetJustification(QelDrwJustification& justification) override {
    return Forward([&](Target& text) { return text.GetJustification(justification); });
  }
  QelResult SetJustification(QelDrwJustification justification) override {
    return Forward([&](Target& text) { return text.SetJustification(justification); });
  }
  QelResult GetKerning(QelBoolean& on) override {
    return Forward([&](Target& text) { return text.GetKerning(on); });
  }
  QelResult SetKerning(QelBoolean on) override {
    return Forward([&](Target& text) { return text.SetKerning(on); });
  }
  QelResult IsWrapped(QelDrwWrappingMode& mode) override {
    return Forward([&](Target& text) { return text.IsWrapped(mode); });
  }
  QelResult SetWrappingWidth(QelDrwWrappingMode mode, double width) override {
    return Forward([&](Target& text) { return text.SetWrappingWidth(mode, width); });
  }
  QelResult GetWrappingWidth(double& width) override {
    return Forward([&](Target& text) { return text.GetWrappingWidth(width); });
  }
  QelResult GetAnchorPoint(int& code) override {
    return Forward([&](Target& text) { return text.GetAnchorPoint(code); });
  }
  QelResult SetAnchorPoint(int code) override {
    return Forward([&](Target& text) { return text.SetAnchorPoint(code); });
  }
  QelResult GetSupportedFrameTypes(int& count, QelDrwFrameType** types) override {
    return Forward([&](Target& text) { return text.GetSupportedFrameTypes(count, types); });
  }
  QelResult GetOrderedSupportedFrameNames(QelListValQelUnicodeString& names) override {
    return Forward([&](Target& text) { return text.GetOrderedSupportedFrameNames(names); });
  }
  QelResult GetFrameType(QelDrwFrameType& type) override {
    return Forward([&](Target& text) { return text.GetFrameType(type); });
  }
  QelResult SetFrameType(QelDrwFrameType type) override {
    return Forward([&](Target& text) { return text.SetFrameType(type); });
  }
  QelResult GetFrameName(QelUnicodeString& name) override {
    return Forward([&](Target& text) { return text.GetFrameName(name); });
  }
  QelResult SetFrameName(const QelUnicodeString& name) override {
    return Forward([&](Target& text) { return text.SetFrameName(name); });
  }
  QelResult GetFrameColor(unsigned& red, unsigned& green, unsigned& blue,
                          unsigned& alpha) override {
    return Forward([&](Target& text) { return text.GetFrameColor(red, green, blue, alpha); });
  }
  QelResult SetFrameColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) override {
    return Forward([&](Target& text) { return text.SetFrameColor(red, green, blue, alpha); });
  }
  QelResult GetFrameThickness(unsigned& thickness) override {
    return Forward([&](Target& text) { return text.GetFrameThickness(thickness); });
  }
  QelResult SetFrameThickness(unsigned thickness) override {
    return Forward([&](Target& text) { return text.SetFrameThickness(thickness); });
  }
  QelResult GetFrameLineType(unsigned& lineType) override {
    return Forward([&](Target& text) { return text.GetFrameLineType(lineType); });
  }
  QelResult SetFrameLineType(unsigned lineType) override {
    return Forward([&](Target& text) { return text.SetFrameLineType(lineType); });
  }
  QelResult GetFrameFill(int& fill) override {
    return Forward([&](Target& text) { return text.GetFrameFill(fill); });
  }
  QelResult SetFrameFill(int fill) override {
    return Forward([&](Target& text) { return text.SetFrameFill(fill); });
  }
  QelResult GetFrameFillColor(unsigned& red, unsigned& green, unsigned& blue,
                              unsigned& alpha) override {
    return Forward([&](Target& text) { return text.GetFrameFillColor(red, green, blue, alpha); });
  }
  QelResult SetFrameFillColor(unsigned red, unsigned green, unsigned blue,
                              unsigned alpha) override {
    return Forward([&](Target& text) { return text.SetFrameFillColor(red, green, blue, alpha); });
  }
  QelResult GetFrameMargin(double& horizontal, double& vertical) override {
    return Forward([&](Target& text) { return text.GetFrameMargin(horizontal, vertical); });
  }
  QelResult SetFrameMargin(double horizontal, double vertical) override {
    return Forward([&](Target& text) { return text.SetFrameMargin(horizontal, vertical); });
  }
  QelResult GetSupportedSymbols(int& count, QelDrwSymbol** symbols) override {
    return Forward([&](Target& text) { return text.GetSupportedSymbols(count, symbols); });
  }
  QelResult GetSupportedSymbols(QelListValQelUnicodeString& names) override {
    return Forward([&](Target& text) { return text.GetSupportedSymbols(names); });
  }
  QelResult GetSymbol(QelDrwSymbol& symbol) override {
    return Forward([&](Target& text) { return text.GetSymbol(symbol); });
  }
  QelResult GetSymbol(QelUnicodeString& name) override {
    return Forward([&](Target& text) { return text.GetSymbol(name); });
  }
  QelResult SetSymbol(QelDrwSymbol symbol) override {
    return Forward([&](Target& text) { return text.SetSymbol(symbol); });
  }
  QelResult SetSymbol(const QelUnicodeString& name) override {
    return Forward([&](Target& text) { return text.SetSymbol(name); });
  }
  QelResult GetAutoFlip(QelBoolean& on) override {
    return Forward([&](Target& text) { return text.GetAutoFlip(on); });
  }
  QelResult SetAutoFlip(QelBoolean on) override {
    return Forward([&](Target& text) { return text.SetAutoFlip(on); });
  }
  QelResult GetLineSpacingMode(QelDrwLineSpacingDefinition& mode) override {
    return Forward([&](Target& text) { return text.GetLineSpacingMode(mode); });
  }
  QelResult SetLineSpacingMode(QelDrwLineSpacingDefinition mode) override {
    return Forward([&](Target& text) { return text.SetLineSpacingMode(mode); });
  }
  QelResult GetLineSpacing(double& spacing) override {
    return Forward([&](Target& text) { return text.GetLineSpacing(spacing); });
  }
  QelResult SetLineSpacing(double spacing) override {
    return Forward([&](Target& text) { return text.SetLineSpacing(spacing); });
  }
  QelResult GetMirroring(QelDrwMirroringDefinition& mirroring) override {
    return Forward([&](Target& text) { return text.GetMirroring(mirroring); });
  }
  QelResult SetMirroring(QelDrwMirroringDefinition mirroring) override {
    return Forward([&](Target& text) { return text.SetMirroring(mirroring); });
  }
  QelResult GetFontRatio(double& ratio) override {
    return Forward([&](Target& text) { return text.GetFontRatio(ratio); });
  }
  QelResult SetFontRatio(double ratio) override {
    return Forward([&](Target& text) { return text.SetFontRatio(ratio); });
  }
  QelResult GetFontSlant(double& slant) override {
    return Forward([&](Target& text) { return text.GetFontSlant(slant); });
  }
  QelResult SetFontSlant(double slant) override {
    return Forward([&](Target& text) { return text.SetFontSlant(slant); });
  }
  QelResult GetFontPitch(QelDrwPitchDefinition& pitch) override {
    return Forward([&](Target& text) { return text.GetFontPitch(pitch); });
  }
  QelResult SetFontPitch(QelDrwPitchDefinition pitch) override {
    return Forward([&](Target& text) { return text.SetFontPitch(pitch); });
  }
  QelResult GetCharacterSpacing(double& spacing) override {
    return Forward([&](Target& text) { return text.GetCharacterSpacing(spacing); });
  }
  QelResult SetCharacterSpacing(double spacing) override {
    return Forward([&](Target& text) { return text.SetCharacterSpacing(spacing); });
  }
  QelResult GetUnitDisplayMode(QelDrwUnitDisplayMode& mode) override {
    return Forward([&](Target& text) { return text.GetUnitDisplayMode(mode); });
  }
  QelResult SetUnitDisplayMode(QelDrwUnitDisplayMode mode) override {
    return Forward([&](Target& text) { return text.SetUnitDisplayMode(mode); });
  }
  QelResult GetScaleMode(int& mode) override {
    return Forward([&](Target& text) { return text.GetScaleMode(mode); });
  }
  QelResult SetScaleMode(int mode) override {
    return Forward([&](Target& text) { return text.SetScaleMode(mode); });
  }
  QelResult SetValue(const QelIDrwTextProperties_var& source) override {
    return Forward([&](Target& text) { return text.SetValue(source); });
  }
  QelResult GetTextBoxDisplay(QelDftTextBoxDisplay& display) override {
    return Forward([&](Target& text) { return text.GetTextBoxDisplay(display); });
  }
  QelResult SetTextBoxDisplay(QelDftTextBoxDisplay display) override {
    return Forward([&](Target& text) { return text.SetTextBoxDisplay(display); });
  }
  QelResult GetTextBackField(int& backField) override {
    return Forward([&](Target& text) { return text.GetTextBackField(backField); });
  }
  QelResult SetTextBackField(int backField) override {
    return Forward([&](Target& text) { return text.SetTextBackField(backField); });
  }
  QelResult GetSuperscriptOffsetFactor(double& factor) override {
    return Forward([&](Target& text) { return text.GetSuperscriptOffsetFactor(factor); });
  }
  QelResult SetSuperscriptOffsetFactor(double factor) override {
    return Forward([&](Target& text) { return text.SetSuperscriptOffsetFactor(factor); });
  }
  QelResult GetSubscriptOffsetFactor(double& factor) override {
    return Forward([&](Target& text) { return text.GetSubscriptOffsetFactor(factor); });
  }
  QelResult SetSubscriptOffsetFactor(double factor) override {
    return Forward([&](Target& text) { return text.SetSubscriptOffsetFactor(factor); });
  }
  QelResult GetSuperscriptSizeFactor(double& factor) override {
    return Forward([&](Target& text) { return text.GetSuperscriptSizeFactor(factor); });
  }
  QelResult SetSuperscriptSizeFactor(double factor) override {
    return Forward([&](Target& text) { return text.SetSuperscriptSizeFactor(factor); });
  }
  QelResult GetSubscriptSizeFactor(double& factor) override {
    return Forward([&](Target& text) { return text.GetSubscriptSizeFactor(factor); });
  }
  QelResult SetSubscriptSizeFactor(double factor) override {
    return Forward([&](Target& text) { return text.SetSubscriptSizeFactor(factor); });
  }
  QelResult GetBlanking(int& blanking) override {
    return Forward([&](Target& text) { return text.GetBlanking(blanking); });
  }
  QelResult SetBlanking(int blanking) override {
    return Forward([&](Target& text) { return text.SetBlanking(blanking); });
  }
  QelResult GetSupportedAnchorTypes(int& count, QelDrwAnchorType** types) override {
    return Forward([&](Target& text) { return text.GetSupportedAnchorTypes(count, types); });
  }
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

QEL_BIND_BOA(DfQelAnnCalloutTextProxy, QelIDrwTextProperties,
             QelEAnnCalloutTextProxyTextProperties);
