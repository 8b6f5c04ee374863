#pragma once

#include "QelAnnTextPropertiesAdvancedAdapter.h"

/// The text properties of a free text: it adds paragraphs, symbols and frames around a selection.
class GLOSSMARK_API QelAnnTextPropertiesAdapter : public QelAnnTextPropertiesAdvancedAdapter {
  GLOSSMARK_CLASS(QelAnnTextPropertiesAdapter, QelAnnTextPropertiesAdvancedAdapter);

 public:
  /// Updates the feature whatever the mode.
  QelResult Refresh(int) override { return UpdateTextDisplay(/*force=*/false); }

  QelResult GetJustification(QelDrwJustification& justification) override;
  QelResult SetJustification(QelDrwJustification justification) override;
  QelResult GetKerning(QelBoolean& on) override { return ReadFlag(Property::Kerning, on); }
  QelResult SetKerning(QelBoolean on) override { return WriteFlag(Property::Kerning, on); }
  QelResult IsWrapped(QelDrwWrappingMode& mode) override;
  QelResult SetWrappingWidth(QelDrwWrappingMode mode, double width) override;
  QelResult GetWrappingWidth(double& width) override;

  QelResult GetSupportedSymbols(int& count, QelDrwSymbol** symbols) override;
  QelResult GetSupportedSymbols(QelListValQelUnicodeString& names) override;
  /// `kQelNoSymbol` unless the sub-string is just the character of a symbol.
  QelResult GetSymbol(QelDrwSymbol& symbol) override;
  QelResult GetSymbol(QelUnicodeString& name) override;
  QelResult SetSymbol(QelDrwSymbol symbol) override;
  QelResult SetSymbol(const QelUnicodeString& name) override;

  QelResult GetLineSpacingMode(QelDrwLineSpacingDefinition& mode) override;
  QelResult SetLineSpacingMode(QelDrwLineSpacingDefinition mode) override;
  QelResult GetLineSpacing(double& spacing) override {
    return Read(Parameter::LineSpacing, spacing);
  }
  QelResult SetLineSpacing(double spacing) override {
    return Write(Parameter::LineSpacing, spacing);
  }
  QelResult GetUnitDisplayMode(QelDrwUnitDisplayMode& mode) override {
    return ReadUnitDisplay(mode);
  }
  QelResult SetUnitDisplayMode(QelDrwUnitDisplayMode mode) override {
    return WriteUnitDisplay(mode);
  }

 protected:
  QelResult AfterColorChange(unsigned, unsigned, unsigned, unsigned) override { return kQelOk; }
  bool AcceptsSubStringFrame() override { return true; }
  bool IsFrameTypeAllowed(QelDrwFrameType type, bool forSubString) override;
  /// Moves the leaders to anchor points that every frame has.
  QelResult AfterFrameChange() override;

  /// Updates the feature and tells its listeners. The display of the sub-string follows too; that
  /// of a caret only with `force`.
  virtual QelResult UpdateTextDisplay(bool force);

 private:
  QelResult AnnounceSymbol();
};
