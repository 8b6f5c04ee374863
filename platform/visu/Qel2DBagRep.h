#pragma once

#include <optional>

#include "platform/math/QelMatrix.h"
#include "platform/visu/Qel2DRep.h"

/// Ordered reps, counted from 1, under an optional matrix.
class QEL_API Qel2DBagRep : public Qel2DRep {
  QEL_CLASS(Qel2DBagRep, Qel2DRep);

 public:
  QelRepChildList<Qel2DRep> GetChildren() const { return children_.List(); }
  int GetChildCount() const { return GetChildren().Size(); }
  /// Null when there is no such position.
  Qel2DRep* GetChild(int position) const {
    return GetChildren().HasPosition(position) ? GetChildren()[position].Get() : nullptr;
  }

  /// Fails for no rep.
  QelResult AddChild(QelRef<Qel2DRep> child) {
    return children_.InsertAt(GetChildCount() + 1, std::move(child));
  }
  /// Adds `child` where there is one: a bag given none draws without it.
  void AddChildIfAny(QelRef<Qel2DRep> child) {
    if (child) QelGoOn(AddChild(std::move(child)), "a rep is always taken");
  }
  /// Fails for no rep or a position beyond the one after the last.
  QelResult InsertChildAt(int position, QelRef<Qel2DRep> child) {
    return children_.InsertAt(position, std::move(child));
  }
  /// Detaches a child, which lives on only if the result or someone else keeps it.
  QelRef<Qel2DRep> RemoveChildAt(int position) { return children_.RemoveAt(position); }

  const std::optional<Qel3x3Matrix>& GetMatrix() const { return matrix_; }
  void SetMatrix(const std::optional<Qel3x3Matrix>& matrix) { matrix_ = matrix; }
  /// The matrix, or the identity.
  QelMathTransformation2D GetTransformation() const {
    return matrix_ ? matrix_->ToTransformation() : QelMathTransformation2D();
  }

  /// The union of the children's elements and of the boxes given to the bag itself, with the matrix
  /// applied. It is computed at each call, and so is never out of date.
  Qel2DBoundingBox GetBoundingElement() const override;

  void DrawPath(QelRender& render, QelRepPath& path) const override;
  void ApplyLineProperties(QelVisPropertyType type, const QelVisPropertiesValues& values) override;
  void ApplyFillProperties(QelVisPropertyType type, const QelVisPropertiesValues& values) override;

 protected:
  void DrawShading(QelRender& render) const override;

 private:
  QelRepChildren<Qel2DRep> children_{*this};
  std::optional<Qel3x3Matrix> matrix_;
};
