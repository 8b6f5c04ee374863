#pragma once

#include "platform/visu/Qel2DBoundingBox.h"
#include "platform/visu/QelRep.h"

class QelRender;
class QelRepPath;

/// A rep in the plane.
class QEL_API Qel2DRep : public QelRep {
  QEL_CLASS(Qel2DRep, QelRep);

 public:
  /// In the coordinates of the parent. Whoever fills a rep with primitives sets it.
  virtual Qel2DBoundingBox GetBoundingElement() const { return box_; }
  void SetBoundingElement(const Qel2DBoundingBox& box) { box_ = box; }
  void AddBoundingElement(const Qel2DBoundingBox& box) { box_.Add(box); }
  void ResetBoundingElement() { box_ = {}; }

  /// Draws the rep, unless the render refuses its attributes.
  void Draw(QelRender& render) const;
  /// Draws the highlight of the end of `path`, whose cursor stands on this rep.
  virtual void DrawPath(QelRender& render, QelRepPath& path) const;

  /// Gives the values to the lines, outlines and symbols of this rep and of those below it, but
  /// for the ones that show a model object of their own.
  virtual void ApplyLineProperties(QelVisPropertyType, const QelVisPropertiesValues&) {}
  /// The same for solid fills.
  virtual void ApplyFillProperties(QelVisPropertyType, const QelVisPropertiesValues&) {}

 protected:
  /// Draws what the rep holds.
  virtual void DrawShading(QelRender& render) const = 0;

 private:
  Qel2DBoundingBox box_;
};
