#pragma once

#include <vector>

#include "platform/drafting/QelDrwFrameData.h"
#include "platform/drafting/QelDrwFrameTable.h"
#include "platform/visu/Qel2DBoundingBox.h"

/// The geometry of a frame, which follows from its type and its box alone. What is drawn, where
/// leaders start and where they are cut all come from here, and so agree.
class QEL_API QelDrwFrameShape {
 public:
  using End = QelDrwFrameEnd;

  QelDrwFrameShape(QelDrwFrameType type, const Qel2DBoundingBox& box);
  static QelDrwFrameShape Around(const Qel2DBoundingBox& text, const QelDrwFrameData& frame,
                                 QelDrwTextKind kind, double firstRunSize);

  const QelDrwFrameRow& GetRow() const { return *row_; }
  /// Whether the outline is the circle or the ellipse that fills the box.
  bool IsElliptic() const { return row_->outline == QelDrwFrameOutline::Elliptic; }
  End LeftEnd() const;
  End RightEnd() const;
  const Qel2DBoundingBox& GetBox() const { return box_; }
  /// How far a pointed, round or leaning end reaches into the box.
  double EndDepth() const;

  /// Counter-clockwise. Arcs are replaced by short chords.
  std::vector<QelMathPoint2D> GetOutline() const;
  /// Where the line at half height meets the outline.
  std::vector<QelMathPoint2D> GetSidePoints() const;
  /// In the order in which leaders count them.
  std::vector<QelMathPoint2D> GetAnchorPoints() const;

 private:
  /// The point at (u, v), both running from -1 to 1 across the box.
  QelMathPoint2D At(double u, double v) const;
  std::vector<QelMathPoint2D> GetPointsOnEllipse(int count, double start, double sweep) const;
  void AppendEnd(End end, double side, std::vector<QelMathPoint2D>& outline) const;
  /// The corner of a long shape at that side (-1 left, 1 right) and level (-1 bottom, 1 top).
  QelMathPoint2D Corner(double side, double level) const;

  const QelDrwFrameRow* row_;
  Qel2DBoundingBox box_;
};
