#include "QelDftTextRange.h"

#include "platform/annotation/QelDftTextPropertiesAdapter.h"
#include "platform/fonts/QelFont.h"

/// The character properties of a text range. Where its characters differ, a read answers
/// `kQelFalse` with a neutral value.
class QelEDftTextRangeTextProperties : public QelDftTextPropertiesAdapter {
  GLOSSMARK_CLASS(QelEDftTextRangeTextProperties, QelDftTextPropertiesAdapter);

 public:
  QelResult GetFontName(wchar_t** name) override {
    QEL_REQUIRE_POINTER(name);
    QelUnicodeString font;
    const QelResult result = Get(Property::Font, font);
    *name = font.IsEmpty() ? nullptr : font.ToWideBuffer();
    return result;
  }

  QelResult SetFontName(const wchar_t* name) override {
    QEL_REQUIRE_POINTER(name);
    return Set(Property::Font, QelUnicodeString(name));
  }

  QelResult GetFontSize(double* size) override { return GetReal(Property::Size, size, kUsualSize); }

  QelResult SetFontSize(double size) override {
    return size >= DftMinFontSize ? Set(Property::Size, size) : kQelInvalidArg;
  }

  QelResult GetBold(QelBoolean* on) override { return GetFlag(Property::Bold, on); }
  QelResult SetBold(QelBoolean on) override { return SetFlag(Property::Bold, on); }
  QelResult GetItalic(QelBoolean* on) override { return GetFlag(Property::Italic, on); }
  QelResult SetItalic(QelBoolean on) override { return SetFlag(Property::Italic, on); }
  QelResult GetUnderline(QelBoolean* on) override { return GetFlag(Property::Underline, on); }
  QelResult SetUnderline(QelBoolean on) override { return SetFlag(Property::Underline, on); }
  QelResult GetOverline(QelBoolean* on) override { return GetFlag(Property::Overline, on); }
  QelResult SetOverline(QelBoolean on) override { return SetFlag(Property::Overline, on); }
  QelResult GetStrikeThru(QelBoolean* on) override { return GetFlag(Property::Strike, on); }
  QelResult SetStrikeThru(QelBoolean on) override { return SetFlag(Property::Strike, on); }
  QelResult GetSuperscript(QelBoolean* on) override { return GetFlag(Property::Superscript, on); }
  QelResult SetSuperscript(QelBoolean on) override { return SetFlag(Property::Superscript, on); }
  QelResult GetSubscript(QelBoolean* on) override { return GetFlag(Property::Subscript, on); }
  QelResult SetSubscript(QelBoolean on) override { return SetFlag(Property::Subscript, on); }
  QelResult GetKerning(QelBoolean* on) override { return GetFlag(Property::Kerning, on); }
  QelResult SetKerning(QelBoolean on) override { return SetFlag(Property::Kerning, on); }

  QelResult GetJustification(QelDrwJustification* justification) override {
    using enum QelDrwJustification;
    QEL_REQUIRE_POINTER(justification);
    int code = 0;
    const QelResult result = Get(Property::Justification, code);
    const QelDrwJustification stored{code};
    *justification = stored >= Left && stored <= Justified ? stored : Left;
    return result;
  }

  QelResult SetJustification(QelDrwJustification justification) override {
    return Set(Property::Justification, static_cast<int>(justification));
  }

  QelResult GetTextColor(int* color) override {
    QEL_REQUIRE_POINTER(color);
    return Get(Property::Color, *color);
  }

  QelResult SetTextColor(int color) override { return Set(Property::Color, color); }

  QelResult GetFontRatio(double* ratio) override {
    return GetReal(Property::CharacterScale, ratio, 1.0);
  }
  QelResult SetFontRatio(double ratio) override { return Set(Property::CharacterScale, ratio); }
  QelResult GetCharacterSpacing(double* spacing) override {
    return GetReal(Property::Expansion, spacing, 0.0);
  }
  QelResult SetCharacterSpacing(double spacing) override {
    return Set(Property::Expansion, spacing);
  }

 private:
  using Property = QelDrwTextProperty;

  static constexpr double kUsualSize = 3.5;

  template <class Value>
  QelResult Get(Property property, Value& value) {
    auto* range = QelCast<QelDftTextRange>(GetImpl());
    QEL_REQUIRE_POINTER(range);
    return range->GetParam(property, value);
  }

  template <class Value>
  QelResult Set(Property property, const Value& value) {
    auto* range = QelCast<QelDftTextRange>(GetImpl());
    QEL_REQUIRE_POINTER(range);
    return range->SetParam(property, value);
  }

  QelResult GetFlag(Property property, QelBoolean* on) {
    QEL_REQUIRE_POINTER(on);
    int value = 0;
    const QelResult result = Get(property, value);
    *on = value != 0;
    return result;
  }

  QelResult SetFlag(Property property, QelBoolean on) { return Set(property, on ? 1 : 0); }

  QelResult GetReal(Property property, double* value, double whenMixed) {
    QEL_REQUIRE_POINTER(value);
    const QelResult result = Get(property, *value);
    if (result != kQelOk) *value = whenMixed;
    return result;
  }
};

QEL_BIND_TIE("QelDftTextRange", QelIDftTextProperties, QelEDftTextRangeTextProperties);
