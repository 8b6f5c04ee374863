#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/math/QelMathTransformation2D.h"
#include "platform/system/QelExport.h"
#include "platform/visu/Qel2DBoundingBox.h"
#include "platform/visu/QelGraphicAttributeSet.h"

class Qel2DGeometricTextGP;
class QelPixelImage;

/// What becomes of a contour.
enum class QelFillMode : int {
  Outline = 0,
  Solid = 1,
  /// Can be picked, and paints nothing.
  PickOnly = 3,
  /// Hides what lies behind, whatever its colour.
  Mask = 4,
};

/// The points `center + u cos t + v sin t`, for t from `start` to `start + sweep`.
struct QEL_API QelArc {
  QelMathPoint2D center;
  QelMathVector2D u;
  QelMathVector2D v;
  double start = 0;
  /// From 0 to 2π.
  double sweep = Qel2PI;

  static QelArc Circle(QelMathPoint2D center, double radius) {
    return {center, {radius, 0}, {0, radius}};
  }

  bool IsFull() const { return sweep >= Qel2PI; }
  QelMathPoint2D At(double t) const { return center + u * std::cos(t) + v * std::sin(t); }
  Qel2DBoundingBox GetBox() const;
  /// Points along the arc, both ends included, close enough to stand for it.
  std::vector<QelMathPoint2D> Flatten() const;
  QelArc Transformed(const QelMathTransformation2D& map) const {
    return {map.Apply(center), map.Apply(u), map.Apply(v), start, sweep};
  }
};

/// What reps draw through. Reps call the `Draw…` operations in their own coordinates; an output
/// device implements the `Paint…` operations, which get sheet coordinates and never a hidden or
/// pick-only shape. The device orders what it gets by priority.
class QEL_API QelRender {
 public:
  /// While it lives, what is drawn is first mapped by `map`.
  class [[nodiscard]] SubRender {
   public:
    SubRender(QelRender& render, const QelMathTransformation2D& map)
        : render_(render), outer_(render.toSheet_) {
      render.toSheet_ = map * outer_;
    }
    ~SubRender() { render_.toSheet_ = outer_; }
    SubRender(const SubRender&) = delete;
    SubRender& operator=(const SubRender&) = delete;

   private:
    QelRender& render_;
    QelMathTransformation2D outer_;
  };

  /// While it lives, what is drawn takes the colour of `source`. The outermost one wins.
  class [[nodiscard]] ColorOverride {
   public:
    ColorOverride(QelRender& render, QelGraphicAttributeSet source)
        : render_(render), outermost_(!render.colorSource_) {
      if (outermost_) render.colorSource_ = source;
    }
    ~ColorOverride() {
      if (outermost_) render_.colorSource_.reset();
    }
    ColorOverride(const ColorOverride&) = delete;
    ColorOverride& operator=(const ColorOverride&) = delete;

   private:
    QelRender& render_;
    bool outermost_;
  };

  virtual ~QelRender() = default;

  /// Whether anything with these attributes is drawn. The `Draw…` operations ask it themselves.
  virtual bool Accepts(QelGraphicAttributeSet attributes) const { return !attributes.IsHidden(); }

  void DrawPolyline(std::span<const QelMathPoint2D> points, QelGraphicAttributeSet attributes);
  void DrawPolygon(std::span<const QelMathPoint2D> points, QelFillMode fill,
                   QelGraphicAttributeSet attributes);
  void DrawArc(const QelArc& arc, QelFillMode fill, QelGraphicAttributeSet attributes);
  void DrawText(const Qel2DGeometricTextGP& text, QelGraphicAttributeSet attributes);
  /// `map` places the image, whose pixels are unit squares with the origin at its bottom left.
  void DrawImage(const QelPixelImage& image, const QelMathTransformation2D& map,
                 QelGraphicAttributeSet attributes);

 protected:
  virtual void PaintPolyline(std::span<const QelMathPoint2D> points,
                             QelGraphicAttributeSet attributes) = 0;
  virtual void PaintPolygon(std::span<const QelMathPoint2D> points, QelFillMode fill,
                            QelGraphicAttributeSet attributes) = 0;
  /// By default, as a polyline or a polygon.
  virtual void PaintArc(const QelArc& arc, QelFillMode fill, QelGraphicAttributeSet attributes);
  /// `toSheet` maps the coordinates in which the text is placed. By default, as its strokes.
  virtual void PaintText(const Qel2DGeometricTextGP& text, const QelMathTransformation2D& toSheet,
                         QelGraphicAttributeSet attributes);
  /// By default, as one solid polygon for each run of pixels.
  virtual void PaintImage(const QelPixelImage& image, const QelMathTransformation2D& toSheet,
                          QelGraphicAttributeSet attributes);

 private:
  std::span<const QelMathPoint2D> ToSheet(std::span<const QelMathPoint2D> points);
  QelGraphicAttributeSet Recolored(QelGraphicAttributeSet attributes) const;

  QelMathTransformation2D toSheet_;
  std::optional<QelGraphicAttributeSet> colorSource_;
  std::vector<QelMathPoint2D> mapped_;
};
