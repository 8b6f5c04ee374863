#pragma once

#include <map>

#include "platform/drafting/QelDottedValues.h"
#include "platform/drafting/QelIDftAnnDataFromStd.h"
#include "platform/drafting/QelIDftStyle.h"

/// A drafting standard. Hosts and tests make one for each drawing, and may vary it:
///
///   auto standard = QelMake<QelDftStandard>(DftStandardName_ISO);
///   standard->SetParameter("Annotation.Text.LeaderGap", 1.5);
///   standard->GetStyle("Text")->SetString("Text.Justification", "Center");
class QEL_API QelDftStandard : public virtual QelIDftAnnDataFromStd,
                               public virtual QelIDrwStandard,
                               public virtual QelIDftStyleManager {
  QEL_CLASS(QelDftStandard, QelBaseUnknown);

 public:
  static constexpr int kCurrentLevel = 220;

  /// A name that is none of the four gets the values of ISO.
  explicit QelDftStandard(std::string_view name, int level = kCurrentLevel);

  void SetParameter(std::string_view name, double value) { parameters_.Set(name, value); }
  void SetParameter(std::string_view name, std::string value) {
    parameters_.Set(name, std::move(value));
  }
  void RemoveParameter(std::string_view name) { parameters_.Remove(name); }
  /// No style removes that of the type.
  void SetStyle(std::string_view type, QelIDftStyle_var style);

  std::string_view GetName() const override { return name_; }
  int GetLevel() const override { return level_; }
  std::optional<double> GetNumber(std::string_view name) const override;
  std::optional<std::string_view> GetString(std::string_view name) const override;
  std::optional<QelDrwFrameType> GetFrameType(const QelUnicodeString& name) const override;
  std::span<const QelUnicodeString> GetSymbolNames() const override;
  QelResult GetSymbol(const QelUnicodeString& name, QelUnicodeString& fontFile,
                      QelUnicodeString& glyphs) const override;

  QelIDftStyle_var GetStyle(std::string_view type) override;
  QelIDftStyle_var CreateStyle() override;

 private:
  std::string name_;
  int level_;
  QelDottedValues<double, std::string> parameters_;
  std::map<std::string, QelIDftStyle_var, std::less<>> styles_;
};
