/*
 * Translates the text properties interface into GetParam and SetParam of the text range behind it,
 * one property key per pair of methods. All reads and writes pass through the Get and Set
 * templates, which find the range. The methods above them check pointers and ranges, convert flags
 * and codes, and put in a neutral value where a read does not give a single one. The result of the
 * range goes back to the caller unchanged.
 */
#include "GlossmarkLimits.h"
#include "QelDftTextRange.h"

#include "platform/annotation/QelDftTextPropertiesAdapter.h"
#include "platform/annotation/QelTextPropertyList.h"
#include "platform/fonts/QelFont.h"

/// The character properties of a text range. Where its characters differ, a read answers
/// `kQelFalse` with a neutral value.
class QelEDftTextRangeTextProperties : public QelDftTextPropertiesAdapter {
  GLOSSMARK_CLASS(QelEDftTextRangeTextProperties, QelDftTextPropertiesAdapter);

 public:
  QelResult GetFontName(wchar_t** name) override {
    QEL_REQUIRE_POINTER(name);
    QelUnicodeString font;
    // The string starts empty, so a read that fills in no font hands out a null pointer, not an
    // empty name.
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
    // A size has to pass the general test and also reach DftMinFontSize; one that does not is
    // refused before the range sees it.
    if (!IsAdmissibleTextSize(size) || size < DftMinFontSize) return kQelInvalidArg;
    return Set(Property::Size, size);
  }

// Writes a getter and a setter for each flag in QEL_TEXT_CHARACTER_FLAGS, so a flag added to that
// list must have a key of QelDrwTextProperty.
#define QEL_TEXT_RANGE_FLAG(Name, Key)                                                \
  QelResult Get##Name(QelBoolean* on) override { return GetFlag(Property::Key, on); } \
  QelResult Set##Name(QelBoolean on) override { return SetFlag(Property::Key, on); }
  QEL_TEXT_CHARACTER_FLAGS(QEL_TEXT_RANGE_FLAG)
#undef QEL_TEXT_RANGE_FLAG

  QelResult GetJustification(QelDrwJustification* justification) override {
    using enum QelDrwJustification;
    QEL_REQUIRE_POINTER(justification);
    int code = 0;
    const QelResult result = Get(Property::Justification, code);
    // Any number can be turned into the enumeration, so the code is compared with its bounds
    // before it goes out, and one outside them reads as Left. This relies on Left and Justified
    // being the lowest and the highest code.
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
    // Where the characters differ the ratio reads 1.0, which leaves widths as they are; the
    // spacing below reads 0.0 likewise.
    return GetReal(Property::CharacterScale, ratio, 1.0);
  }
  QelResult SetFontRatio(double ratio) override {
    // The ratio passes the same test as a size, but DftMinFontSize plays no part.
    if (!IsAdmissibleTextSize(ratio)) return kQelInvalidArg;
    return Set(Property::CharacterScale, ratio);
  }
  QelResult GetCharacterSpacing(double* spacing) override {
    return GetReal(Property::Expansion, spacing, 0.0);
  }
  QelResult SetCharacterSpacing(double spacing) override {
    if (!IsAdmissibleTextSpacing(spacing)) return kQelInvalidArg;
    return Set(Property::Expansion, spacing);
  }

 private:
  using Property = QelDrwTextProperty;

  // What GetFontSize answers when the characters have no common size.
  static constexpr double kUsualSize = 3.5;

  template <class Value>
  QelResult Get(Property property, Value& value) {
    // The cast goes to the concrete class of the implementation, so another object that offers the
    // range interface gives null and fails the check.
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
    // Starts at 0, so a read that fills in nothing gives a flag that is off.
    int value = 0;
    const QelResult result = Get(property, value);
    *on = value != 0;
    return result;
  }

  QelResult SetFlag(Property property, QelBoolean on) { return Set(property, on ? 1 : 0); }

  QelResult GetReal(Property property, double* value, double whenMixed) {
    QEL_REQUIRE_POINTER(value);
    const QelResult result = Get(property, *value);
    // Applies to every result but kQelOk, failures included, so the caller gets a usable number
    // even when the read went wrong.
    if (result != kQelOk) *value = whenMixed;
    return result;
  }
};

QEL_BIND_TIE("QelDftTextRange", QelIDftTextProperties, QelEDftTextRangeTextProperties);
