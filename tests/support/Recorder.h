#pragma once

#include <vector>

#include "platform/visu/Qel2DGeometricTextGP.h"
#include "platform/visu/Qel2DRep.h"
#include "tests/support/Geometry.h"

/// Keeps what is drawn, in sheet coordinates and in the order of drawing:
///
///   const Recorder drawn(text.Get());
///   EXPECT_THAT(drawn.Strings(), ElementsAre("Note"));
///   EXPECT_TRUE(drawn.HasSegment({0, 0}, {10, 5}));
class Recorder : public QelRender {
 public:
  struct Contour {
    std::vector<QelMathPoint2D> points;
    bool closed;
    QelGraphicAttributeSet attributes;

    Qel2DBoundingBox Box() const { return Qel2DBoundingBox::Around(points); }
    bool Encloses(QelMathPoint2D point) const;
  };

  struct Arc : QelArc {
    QelGraphicAttributeSet attributes;

    double Radius() const { return u.Norm(); }
  };

  struct Text {
    QelUnicodeString string;
    /// The two ends of the baseline.
    QelMathPoint2D start;
    QelMathPoint2D end;
    /// From the baseline to the cap line.
    QelMathVector2D up;
    Qel2DBoundingBox box;
    /// As the primitive has it, before any matrix.
    QelTextStyle style;
    QelGraphicAttributeSet attributes;

    double Height() const { return up.Norm(); }
    bool IsMirrored() const { return (end - start).Cross(up) < 0; }
  };

  Recorder() = default;
  /// Records a rep, or the current rep of any part of an object. None records nothing.
  explicit Recorder(QelBaseUnknown* drawable);
  template <class T>
  explicit Recorder(const QelCountedPointer<T>& drawable) : Recorder(drawable.Get()) {}

  /// Lines and outlines, those of symbols too; not those of arcs or texts.
  std::vector<Contour> strokes;
  std::vector<Arc> arcs;
  std::vector<Contour> fills;
  std::vector<Contour> masks;
  std::vector<Text> texts;
  std::vector<Qel2DBoundingBox> images;

  bool IsEmpty() const { return Box().IsEmpty(); }
  /// Around everything but the masks.
  Qel2DBoundingBox Box() const;
  std::vector<QelUnicodeString> Strings() const;
  /// The first text with that string. When there is none, the test fails and it is an empty one.
  Text FindText(const QelUnicodeString& string) const;
  /// Whether a stroke joins these two of its points directly, in either direction.
  bool HasSegment(QelMathPoint2D a, QelMathPoint2D b) const;
  /// Whether a stroke or an arc passes through the point.
  bool IsInked(QelMathPoint2D point) const;
  /// Whether a mask hides the point from what has that priority.
  bool IsMasked(QelMathPoint2D point, int priority = 0) const;
  /// One line for each shape, to a hundredth of a millimetre: for comparing two drawings.
  std::string Describe() const;

 private:
  void PaintPolyline(std::span<const QelMathPoint2D> points,
                     QelGraphicAttributeSet attributes) override;
  void PaintPolygon(std::span<const QelMathPoint2D> points, QelFillMode fill,
                    QelGraphicAttributeSet attributes) override;
  void PaintArc(const QelArc& arc, QelFillMode fill, QelGraphicAttributeSet attributes) override;
  void PaintText(const Qel2DGeometricTextGP& text, const QelMathTransformation2D& toSheet,
                 QelGraphicAttributeSet attributes) override;
  void PaintImage(const QelPixelImage& image, const QelMathTransformation2D& toSheet,
                  QelGraphicAttributeSet attributes) override;
};

void PrintTo(const Qel2DBoundingBox& box, std::ostream* out);
void PrintTo(const QelColor& color, std::ostream* out);

/// Matches a `Qel2DBoundingBox`, within a micrometre.
MATCHER_P4(IsBox, xMin, xMax, yMin, yMax, "") {
  const auto isNear = [](double a, double b) { return std::abs(a - b) < 1e-3; };
  return !arg.IsEmpty() && isNear(arg.XMin(), xMin) && isNear(arg.XMax(), xMax) &&
         isNear(arg.YMin(), yMin) && isNear(arg.YMax(), yMax);
}
