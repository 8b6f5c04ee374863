#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/math/QelMath2D.h"
#include "platform/system/QelUnicodeString.h"

/// The smallest height that a text may be given, in millimetres.
constexpr double DftMinFontSize = 0.01;

enum class QelFontType : int { Stroke = 0, TrueType = 2 };

/// How a font gets bold and italic: from whoever draws it, or by being one variant of a family.
enum class QelFontStyle : int { Synthetic = 0, Regular, Bold, Italic, BoldItalic };

/// How a string is set. The height is that of a capital letter.
struct QelLettering {
  double height = 1;
  /// The gap between two characters, as a ratio of the height.
  double spacing = 0;
  /// The width factor of the characters; it leaves the gaps alone.
  double scale = 1;
  /// In degrees, leaning to the right.
  double slant = 0;
  /// Every letter, digit and sign takes the same width; symbols keep their own.
  bool fixedPitch = false;
};

/// One move of the pen. A curve is a cubic Bézier, so a path can be transformed point by point.
struct QelPenStep {
  enum class Kind { Move, Line, Curve };

  Kind kind = Kind::Move;
  QelMathPoint2D end{};
  QelMathPoint2D firstControl{};
  QelMathPoint2D secondControl{};
};

/// A string as it is drawn, from the origin along the x axis, which is its baseline.
struct QelTextOutline {
  /// A character for which the font has no strokes; the output device has to supply its shape.
  struct Foreign {
    /// One unit, or a surrogate pair.
    QelUnicodeString character;
    double left = 0;
    double width = 0;
  };

  /// To be stroked with round caps and joins.
  std::vector<QelPenStep> strokes;
  std::vector<Foreign> foreign;
};

/// The metrics and outlines of a font. Fonts live as long as the process.
class QEL_API QelFont {
 public:
  /// Heights above the baseline, as ratios of the text height. A line reaches equally far above
  /// and below its capitals.
  static constexpr double kBottom = -0.375;
  static constexpr double kBaseline = 0;
  static constexpr double kCap = 1;
  static constexpr double kTop = 1.375;
  /// The slant of italic lettering, in degrees.
  static constexpr double kItalicSlant = 15;

  /// By file name or short name (which gives the regular variant); null when there is none.
  static const QelFont* sGetFont(const QelUnicodeString& name);
  static const QelFont& sGetDefaultFont();

  QelFont(std::u16string_view name, std::u16string_view shortName, QelFontType type,
          QelFontStyle style);

  /// The file name, such as "SYM1.font".
  const QelUnicodeString& GetName() const { return name_; }
  /// The name that users see, shared by the variants of a family.
  const QelUnicodeString& GetShortName() const { return shortName_; }
  QelFontType GetFontType() const { return type_; }
  QelFontStyle GetStyle() const { return style_; }
  /// Whether the strokes are meant to be drawn with a thick pen.
  bool IsBold() const { return style_ == QelFontStyle::Bold || style_ == QelFontStyle::BoldItalic; }
  /// An italic variant adds `kItalicSlant` to its outlines by itself.
  bool IsItalic() const {
    return style_ == QelFontStyle::Italic || style_ == QelFontStyle::BoldItalic;
  }

  /// The width of one character at height 1. A line break has none and a tab that of a blank.
  double GetAdvance(QelUnicodeChar character, bool fixedPitch = false) const {
    if (character < kAsciiCount && !fixedPitch) return asciiAdvances_[character];
    return ComputeAdvance(character, fixedPitch);
  }
  /// The width of the characters and of the gaps between them.
  double Measure(std::u16string_view text, const QelLettering& lettering) const;
  /// The number of leading characters before the first that makes the text wider than `width`.
  std::size_t CountFitting(std::u16string_view text, const QelLettering& lettering,
                           double width) const;
  QelTextOutline Trace(std::u16string_view text, const QelLettering& lettering) const;

 private:
  static constexpr QelUnicodeChar kAsciiCount = 128;

  double ComputeAdvance(QelUnicodeChar character, bool fixedPitch) const;

  QelUnicodeString name_;
  QelUnicodeString shortName_;
  QelFontType type_;
  QelFontStyle style_;
  std::array<double, kAsciiCount> asciiAdvances_{};
};

/// The font that texts of an earlier creation mode were set in; null when there is none. Our fonts
/// have had one edition only.
inline const QelFont* QelFontGetFontForVersion(const QelUnicodeString& name, int /*creationMode*/) {
  return QelFont::sGetFont(name);
}
