#pragma once

// The reps of space. They are data for a 3D viewer, and a sheet does not draw them.

#include <vector>

#include "platform/math/QelMath3D.h"
#include "platform/visu/Qel2DBagRep.h"

class QEL_API Qel3DRep : public QelRep {
  QEL_CLASS(Qel3DRep, QelRep);
};

class QEL_API Qel3DBagRep : public Qel3DRep {
  QEL_CLASS(Qel3DBagRep, Qel3DRep);

 public:
  QelRepChildList<Qel3DRep> GetChildren() const { return children_.List(); }
  /// Fails for no rep.
  QelResult AddChild(QelRef<Qel3DRep> child) {
    return children_.InsertAt(GetChildren().Size() + 1, std::move(child));
  }
  /// Adds `child` where there is one: a bag given none draws without it.
  void AddChildIfAny(QelRef<Qel3DRep> child) {
    if (child) QelGoOn(AddChild(std::move(child)), "a rep is always taken");
  }

 private:
  QelRepChildren<Qel3DRep> children_{*this};
};

/// One segment.
struct Qel3DLineGP {
  QelMathPoint start;
  QelMathPoint end;
};

class QEL_API Qel3DCustomRep : public Qel3DRep {
  QEL_CLASS(Qel3DCustomRep, Qel3DRep);

 public:
  struct Item {
    Qel3DLineGP primitive;
    QelGraphicAttributeSet attributes;
  };

  void AddGP(const Qel3DLineGP& line, QelGraphicAttributeSet attributes) {
    items_.push_back({line, attributes});
  }
  int GetGPSize() const { return static_cast<int>(items_.size()); }
  std::span<Item> GetItems() { return items_; }
  std::span<const Item> GetItems() const { return items_; }

 private:
  std::vector<Item> items_;
};

/// Lays a bag into space: its point (x, y) lands at origin + x × first axis + y × second axis.
class QEL_API Qel2DTo3DRep : public Qel3DRep {
  QEL_CLASS(Qel2DTo3DRep, Qel3DRep);

 public:
  Qel2DTo3DRep(QelRef<Qel2DBagRep> bag, const QelMathPoint& origin, const QelMathVector& firstAxis,
               const QelMathVector& secondAxis)
      : bag_(std::move(bag)), origin_(origin), firstAxis_(firstAxis), secondAxis_(secondAxis) {}

  Qel2DBagRep* GetBag() const { return bag_.Get(); }
  QelMathPoint ToSpace(QelMathPoint2D point) const {
    return origin_ + firstAxis_ * point.x + secondAxis_ * point.y;
  }

 private:
  QelRef<Qel2DBagRep> bag_;
  QelMathPoint origin_;
  QelMathVector firstAxis_;
  QelMathVector secondAxis_;
};
