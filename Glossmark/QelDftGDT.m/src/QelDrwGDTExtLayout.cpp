// The box and the leader anchors of a frame, read from a frame laid out for the asking.

#include "QelDftGDT2DBagRep.h"
#include "QelDftGDTVisuExt.h"
#include "QelDrwGDTExt.h"

#include "platform/annotation/QelIDftGDT.h"
#include "platform/drafting/QelIDftAnnDataFromStd.h"

namespace {

/// A rep of the frame as it would be drawn now, or none when it cannot be laid out.
QelRef<QelDftGDT2DBagRep> LayOutFrame(QelDrwGDTExt& extension) {
  const QelIDftElementWithStandard_var withStandard = &extension;
  if (!QEL_CHECK_HANDLE(withStandard)) return {};
  const QelIDftAnnDataFromStd_var standard = withStandard->GetStandard();
  if (!QEL_CHECK_MSG(standard, "No Standard found")) return {};
  const QelIDftGDT_var frame = &extension;
  if (!QEL_CHECK_HANDLE(frame)) return {};
  QelDrwComplexTextVisuData data;
  QelGoOn(QelDftGDTVisuExt::ComputeVisuData(frame.Get(), 0, data),
          "the frame is laid out with whatever the block holds");
  auto rep = QelMake<QelDftGDT2DBagRep>();
  if (QelFailed(rep->BuildFrame(frame.Get(), standard.Get(), data))) return {};
  return rep;
}

// Takes a point from the rep's own coordinates to those of the view; a rep without a matrix has
// its points used as they are.
QelMathPoint2D Placed(const QelDftGDT2DBagRep& rep, QelMathPoint2D point) {
  return rep.GetMatrix() ? rep.GetMatrix()->Apply(point) : point;
}

}  // namespace

void QelDrwGDTExt::GetTextBox(QelMathPoint2D& lowerLeft, QelMathPoint2D& lowerRight,
                              QelMathPoint2D& upperLeft, QelMathPoint2D& upperRight) {
  // Cleared before the layout, so that a return without a rep leaves none of the caller's old
  // values in the corners.
  lowerLeft = lowerRight = upperLeft = upperRight = {};
  const QelRef<QelDftGDT2DBagRep> rep = LayOutFrame(*this);
  if (!rep) return;
  const Qel2DBoundingBox& box = rep->GetBox();
  // The corners are placed one by one, not the box as a whole: under a turning matrix they stay
  // the corners of the turned rectangle, and lower, upper, left and right are meant along the
  // frame's own axes.
  lowerLeft = Placed(*rep, {box.XMin(), box.YMin()});
  lowerRight = Placed(*rep, {box.XMax(), box.YMin()});
  upperLeft = Placed(*rep, {box.XMin(), box.YMax()});
  upperRight = Placed(*rep, {box.XMax(), box.YMax()});
}

// Appends without clearing, so what the lists already hold stays in front. Points and codes grow
// together, and a failed layout leaves both as they were.
void QelDrwGDTExt::GetLeaderAnchorPoints(QelList<QelMathPoint2D>& points, QelRawCollint& codes) {
  const QelRef<QelDftGDT2DBagRep> rep = LayOutFrame(*this);
  if (!rep) return;
  QelList<QelMathPoint2D> local;
  if (QelFailed(rep->GetLeaderAnchorPoints(local))) return;
  for (const QelMathPoint2D point : local) {
    points.Append(Placed(*rep, point));
    codes.Append(kSelectableAnchor);
  }
}
