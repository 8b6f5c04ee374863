#pragma once

#include <optional>
#include <string_view>

#include "platform/system/QelUnicodeString.h"
#include "platform/visu/Qel2DPrimitives.h"

class QelFont;
struct QelLettering;

/// The point of a text that lies on its position. The bottom is the baseline, the top the cap line.
enum class QelTextAnchor : int { MiddleLeft = 2, BottomLeft = 3, TopCenter = 4 };

/// How the characters of a text primitive look.
struct QelTextStyle {
  /// Given as `spacing` by lone symbols; it is no length, and counts as 0.
  static constexpr float kNoSpacing = -10000;
  /// The `glyphMode` in which letters, digits and signs all take the same width.
  static constexpr int kFixedPitch = 1;
  /// The `slant` that turns the characters upside down below their baseline.
  static constexpr float kFlip = 180;

  bool IsFlipped() const { return slant == kFlip; }

  /// Null stands for the default font.
  const QelFont* font = nullptr;
  /// That of a capital.
  float height = 0;
  /// Between two characters, as a ratio of the height.
  float spacing = 0;
  /// Of the widths.
  float scale = 1;
  /// In degrees; a positive one leans to the right. `kFlip` stands for no slant, and mirrors the
  /// characters about their baseline instead, keeping their x extent.
  float slant = 0;
  /// In degrees, counter-clockwise about the position.
  float angle = 0;
  QelTextAnchor anchor = QelTextAnchor::BottomLeft;
  int glyphMode = 0;
  // Kept for the callers; they make no difference to our fonts.
  int kerning = 0;
  int creationMode = 0;
  /// The up values, and so the box, reach from the baseline to the cap line alone, as those of a
  /// sign that stands on a line.
  bool fromBaselineToCap = false;
};

/// The heights of a text's font lines above its own baseline.
struct QelTextUpValues {
  /// Of the descenders; negative.
  float bottom = 0;
  float cap = 0;
  float top = 0;
};

/// One line of characters in one style.
class QEL_API Qel2DGeometricTextGP : public Qel2DGraphicPrimitive {
  QEL_PRIMITIVE(Qel2DGeometricTextGP, Text);

 public:
  Qel2DGeometricTextGP(QelMathPoint2D position, QelUnicodeString text, const QelTextStyle& style);

  /// The advance width that a primitive with that text would have.
  static float MeasureWidth(std::u16string_view text, const QelTextStyle& style);
  /// The number of leading characters before the first that makes it wider than `width`.
  static std::size_t CountFitting(std::u16string_view text, const QelTextStyle& style,
                                  double width);

  QelMathPoint2D GetPosition() const { return position_; }
  void SetPosition(QelMathPoint2D position) { position_ = position; }
  const QelUnicodeString& GetText() const { return text_; }
  int GetCharCount() const { return text_.GetLengthInChar(); }
  const QelTextStyle& GetStyle() const { return style_; }
  void SetAngle(float degrees) { style_.angle = degrees; }

  /// The advance width, without a spacing after the last character.
  float GetWidth() const { return width_; }
  /// Of a text that is anchored on its left and not turned.
  float GetRightEdge() const { return static_cast<float>(position_.x) + width_; }
  /// They come from the font, so an empty text has them too.
  QelTextUpValues GetUpValues() const;
  /// The advance width by the lowest and highest up values: bottom left, bottom right, top right,
  /// top left as the text reads.
  std::array<QelMathPoint2D, 4> GetCorners() const;

  /// Where the text can be picked, when that is not its own box.
  const std::optional<Qel2DBoundingBox>& GetPickingRectangle() const { return picking_; }
  void SetPickingRectangle(const std::optional<Qel2DBoundingBox>& box) { picking_ = box; }

  Qel2DBoundingBox GetBox() const override { return Qel2DBoundingBox::Around(GetCorners()); }
  void Draw(QelRender& render, QelGraphicAttributeSet attributes) const override;
  void Translate(QelMathVector2D offset) override { position_ += offset; }

  // For output devices.

  const QelFont& GetFont() const { return *style_.font; }
  QelLettering GetLettering() const;
  /// From the coordinates in which the font traces the text to those of the rep.
  QelMathTransformation2D GetBaselinePlacement() const;

 private:
  QelMathPoint2D position_;
  QelUnicodeString text_;
  QelTextStyle style_;
  float width_;
  std::optional<Qel2DBoundingBox> picking_;
};
