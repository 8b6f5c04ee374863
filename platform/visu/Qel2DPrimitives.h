#pragma once

// The graphic primitives of the plane, but for the text. A custom rep owns them:
//
//   rep->Add<Qel2DArcCircleGP>(attributes, center, radius);

#include <memory>
#include <vector>

#include "platform/visu/QelRender.h"
#include "platform/visu/QelSymbolType.h"

class QEL_API Qel2DGraphicPrimitive {
 public:
  enum class Kind { Line, Polygon, Rectangle, ArcCircle, ArcEllipse, ArrowSymbol, Symbol, Text };

  virtual ~Qel2DGraphicPrimitive() = default;

  virtual Kind GetKind() const = 0;
  /// This primitive as a `Primitive`, or null when it is none.
  template <class Primitive>
  Primitive* As() {
    return GetKind() == Primitive::kKind ? static_cast<Primitive*>(this) : nullptr;
  }
  template <class Primitive>
  const Primitive* As() const {
    return GetKind() == Primitive::kKind ? static_cast<const Primitive*>(this) : nullptr;
  }

  /// Lines, symbols and texts count as outlines.
  virtual QelFillMode GetFillMode() const { return QelFillMode::Outline; }
  /// The true extremes of what is drawn.
  virtual Qel2DBoundingBox GetBox() const = 0;
  virtual void Draw(QelRender& render, QelGraphicAttributeSet attributes) const = 0;
  virtual std::unique_ptr<Qel2DGraphicPrimitive> Clone() const = 0;
  virtual void Translate(QelMathVector2D offset) = 0;
};

/// Opens a primitive class and gives it its kind and its `Clone`.
#define QEL_PRIMITIVE(Class, kind)                                \
 public:                                                          \
  static constexpr Kind kKind = Kind::kind;                       \
  Kind GetKind() const override { return kKind; }                 \
  std::unique_ptr<Qel2DGraphicPrimitive> Clone() const override { \
    return std::make_unique<Class>(*this);                        \
  }                                                               \
  static_assert(true)

/// What lines and polygons share.
class QEL_API Qel2DPointListGP : public Qel2DGraphicPrimitive {
 public:
  const std::vector<QelMathPoint2D>& GetPoints() const { return points_; }

  Qel2DBoundingBox GetBox() const override { return Qel2DBoundingBox::Around(points_); }
  void Translate(QelMathVector2D offset) override;

 protected:
  explicit Qel2DPointListGP(std::vector<QelMathPoint2D> points) : points_(std::move(points)) {}

 private:
  std::vector<QelMathPoint2D> points_;
};

enum class QelLineMode : int {
  /// Points 1 and 2, 3 and 4, and so on. An odd last point is ignored.
  Segments = 0,
  Open = 1,
  Closed = 2,
};

class QEL_API Qel2DLineGP : public Qel2DPointListGP {
  QEL_PRIMITIVE(Qel2DLineGP, Line);

 public:
  explicit Qel2DLineGP(std::vector<QelMathPoint2D> points, QelLineMode mode = QelLineMode::Open);
  Qel2DLineGP(QelMathPoint2D from, QelMathPoint2D to) : Qel2DLineGP(std::vector{from, to}) {}

  QelLineMode GetMode() const { return mode_; }

  Qel2DBoundingBox GetBox() const override;
  void Draw(QelRender& render, QelGraphicAttributeSet attributes) const override;

 private:
  QelLineMode mode_;
};

class QEL_API Qel2DPolygonGP : public Qel2DPointListGP {
  QEL_PRIMITIVE(Qel2DPolygonGP, Polygon);

 public:
  explicit Qel2DPolygonGP(std::vector<QelMathPoint2D> points,
                          QelFillMode fill = QelFillMode::Outline)
      : Qel2DPointListGP(std::move(points)), fill_(fill) {}
  Qel2DPolygonGP(const Qel2DBoundingBox& box, QelFillMode fill);

  QelFillMode GetFillMode() const override { return fill_; }
  void Draw(QelRender& render, QelGraphicAttributeSet attributes) const override;

 private:
  QelFillMode fill_;
};

/// The outline of an upright rectangle.
class QEL_API Qel2DRectangleGP : public Qel2DGraphicPrimitive {
  QEL_PRIMITIVE(Qel2DRectangleGP, Rectangle);

 public:
  explicit Qel2DRectangleGP(const Qel2DBoundingBox& box) : box_(box) {}
  Qel2DRectangleGP(QelMathPoint2D corner, QelMathPoint2D opposite) : box_(corner, opposite) {}

  Qel2DBoundingBox GetBox() const override { return box_; }
  void Draw(QelRender& render, QelGraphicAttributeSet attributes) const override;
  void Translate(QelMathVector2D offset) override;

 private:
  Qel2DBoundingBox box_;
};

/// Runs counter-clockwise from `start` to `end`, in radians: π/2 to -π/2 is the left half.
class QEL_API Qel2DArcEllipseGP : public Qel2DGraphicPrimitive {
  QEL_PRIMITIVE(Qel2DArcEllipseGP, ArcEllipse);

 public:
  Qel2DArcEllipseGP(QelMathPoint2D center, double radiusX, double radiusY, double start = 0,
                    double end = Qel2PI, QelFillMode fill = QelFillMode::Outline);

  const QelArc& GetArc() const { return arc_; }

  QelFillMode GetFillMode() const override { return fill_; }
  Qel2DBoundingBox GetBox() const override { return arc_.GetBox(); }
  void Draw(QelRender& render, QelGraphicAttributeSet attributes) const override;
  void Translate(QelMathVector2D offset) override { arc_.center += offset; }

 private:
  QelArc arc_;
  QelFillMode fill_;
};

class QEL_API Qel2DArcCircleGP : public Qel2DArcEllipseGP {
  QEL_PRIMITIVE(Qel2DArcCircleGP, ArcCircle);

 public:
  Qel2DArcCircleGP(QelMathPoint2D center, double radius, double start = 0, double end = Qel2PI,
                   QelFillMode fill = QelFillMode::Outline)
      : Qel2DArcEllipseGP(center, radius, radius, start, end, fill) {}

  double GetRadius() const { return GetArc().u.x; }
};

/// An arrowhead. A type that is no arrow is drawn as a point symbol of size `length` on the tip.
class QEL_API Qel2DArrowSymbolGP : public Qel2DGraphicPrimitive {
  QEL_PRIMITIVE(Qel2DArrowSymbolGP, ArrowSymbol);

 public:
  /// `direction` points towards the tip, `length` runs along the axis, `halfAngle` is in radians.
  Qel2DArrowSymbolGP(QelMathPoint2D tip, QelMathDirection2D direction, double length,
                     double halfAngle, QelSymbolType type)
      : tip_(tip), direction_(direction), length_(length), halfAngle_(halfAngle), type_(type) {}

  QelMathPoint2D GetTip() const { return tip_; }
  QelMathDirection2D GetDirection() const { return direction_; }
  double GetLength() const { return length_; }
  double GetHalfAngle() const { return halfAngle_; }
  QelSymbolType GetType() const { return type_; }

  Qel2DBoundingBox GetBox() const override;
  void Draw(QelRender& render, QelGraphicAttributeSet attributes) const override;
  void Translate(QelMathVector2D offset) override { tip_ += offset; }

 private:
  QelMathPoint2D tip_;
  QelMathDirection2D direction_;
  double length_;
  double halfAngle_;
  QelSymbolType type_;
};

/// An upright symbol around a point. An arrow type is drawn pointing left, at that point.
class QEL_API Qel2DSymbolGP : public Qel2DGraphicPrimitive {
  QEL_PRIMITIVE(Qel2DSymbolGP, Symbol);

 public:
  Qel2DSymbolGP(QelMathPoint2D center, double size, QelSymbolType type)
      : center_(center), size_(size), type_(type) {}

  QelMathPoint2D GetCenter() const { return center_; }
  double GetSize() const { return size_; }
  QelSymbolType GetType() const { return type_; }

  Qel2DBoundingBox GetBox() const override;
  void Draw(QelRender& render, QelGraphicAttributeSet attributes) const override;
  void Translate(QelMathVector2D offset) override { center_ += offset; }

 private:
  QelMathPoint2D center_;
  double size_;
  QelSymbolType type_;
};
