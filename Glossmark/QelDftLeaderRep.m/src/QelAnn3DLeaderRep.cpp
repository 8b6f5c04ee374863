/*
 * Builds the drawing of a leader in space out of planar and plain parts. The first and last
 * segments become 2D leader reps, each computed along the x axis of its own plane and then placed
 * at the segment's start. The segments between them, and the extension line if there is one, go as
 * plain lines into one custom rep. A later change of look walks the same children and tells the
 * two kinds apart by their type.
 */
#include "QelAnn3DLeaderRep.h"

#include <cmath>

#include "QelDrwLeaderRep.h"

#include "platform/math/QelMathConstants.h"
#include "platform/visu/QelVisuToolboxes.h"

namespace {

constexpr double kLengthTolerance = GetDrwTolerance(QelDrwTolerance::Length);

// What the planar parts share: the masks, and on the first segment the marks.
QelDrwLeaderRepData PlanarData(const QelDrwLeaderAndArrowVisuData& data,
                               QelIDftAnnDataFromStd* standard, bool isFirst) {
  QelDrwLeaderRepData planar;
  planar.standard = standard;
  planar.blanking = {data.blanking, QelDrwLeaderBlankingMode{data.blankingMode},
                     static_cast<float>(data.symbolBlankingMargin),
                     static_cast<float>(data.geometryBlankingMargin)};
  if (isFirst) {
    planar.anchor = {data.anchorSymbol, static_cast<float>(data.anchorSymbolSize)};
    planar.movable = {data.movable, std::abs(data.movableSize), data.movableBlanking,
                      static_cast<float>(data.movableBlankingMargin)};
  }
  return planar;
}

// With its x axis along `axis`; none when that is zero or normal to the annotation's plane.
QelRef<Qel3DRep> LaidIntoSpace(const QelDrwLeaderRepData& planar, const QelMathPoint& origin,
                               const QelMathVector& axis, const QelMathPlane& annotationPlane) {
  QelMathPlane upright;
  if (QelFailed(upright.SetVectors(axis, annotationPlane.GetNormal()))) return {};
  const auto bag = QelMake<Qel2DBagRep>();
  bag->AddChildIfAny(QelMake<QelDrwLeaderRep>(planar));
  return QelMake<Qel2DTo3DRep>(bag, origin, upright.GetFirstDirection(), upright.GetNormal());
}

// Compares the largest component, not the length: with a tolerance of t, a vector of 0.9t on all
// three axes is negligible, though it is about 1.56t long.
bool IsNegligible(const QelMathVector& v) {
  return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}) < kLengthTolerance;
}

// From the annotation to the bend, which carries the anchor symbol.
QelRef<Qel3DRep> FirstPart(const QelMathPoint& start, const QelMathPoint& bend,
                           const QelDrwLeaderAndArrowVisuData& data,
                           QelIDftAnnDataFromStd* standard) {
  QelDrwLeaderRepData planar = PlanarData(data, standard, true);
  // The plane's origin is the start and its x axis the segment, so one coordinate is enough: from
  // (0, 0, 0) to (3, 4, 0) the bend lies at (5, 0).
  const QelMathPoint2D planarBend{start.DistanceTo(bend), 0};
  // Planar points run from the tip's side back to the annotation, against the order of `points`.
  // The bend is given twice, which leaves the part beyond it without length.
  planar.points = {planarBend, planarBend, {}};
  planar.anchor.index = 1;

  // The anchor direction, turned from plane coordinates into a vector in space. It stands in when
  // the bend falls on the start, where the segment gives no usable axis and the anchor symbol
  // would be lost with it.
  const QelMathVector fallback =
      data.plane.EvalPoint(data.anchorDirection.x, data.anchorDirection.y) - data.plane.GetOrigin();
  const QelMathVector segment = bend - start;
  return LaidIntoSpace(planar, start, IsNegligible(segment) ? fallback : segment, data.plane);
}

QelRef<Qel3DRep> LastPart(const QelMathPoint& start, const QelMathPoint& tip, bool isFirst,
                          const QelDrwLeaderAndArrowVisuData& data,
                          QelIDftAnnDataFromStd* standard) {
  // A leader of two points has a single segment, which is both first and last, and so takes the
  // anchor symbol and the movable mark as well as the head.
  QelDrwLeaderRepData planar = PlanarData(data, standard, isFirst);
  planar.points = {{start.DistanceTo(tip), 0}, {}, {}};
  planar.head = {data.headSymbol, {data.symbolLength, data.symbolAngle}};
  return LaidIntoSpace(planar, start, tip - start, data.plane);
}

}  // namespace

QelAnn3DLeaderRep::QelAnn3DLeaderRep(std::span<const QelMathPoint> points,
                                     const QelDrwLeaderAndArrowVisuData& data,
                                     QelIDftAnnDataFromStd* standard,
                                     const std::optional<ExtensionLine>& extension) {
  const std::size_t count = points.size();
  // Must come before `points.back()`, which is undefined on an empty span.
  if (count < 2) return;
  const QelMathPoint& tip = points.back();

  // A segment laid into no plane is no rep: it is not drawn, and the other parts still are.
  const auto addPart = [this](QelRef<Qel3DRep> part) {
    QelGoOn(AddChild(std::move(part)), "a segment whose plane cannot be built is not drawn");
  };
  if (count > 2) addPart(FirstPart(points[0], points[1], data, standard));
  addPart(LastPart(points[count - 2], tip, count == 2, data, standard));

  const auto lines = QelMake<Qel3DCustomRep>();
  // Leaves out both end segments, which are drawn above. With five points the lines are 1 to 2 and
  // 2 to 3, counting from 0; with three or fewer there are none.
  for (std::size_t i = 1; i + 2 < count; ++i) lines->AddGP({points[i], points[i + 1]}, {});
  // A tip that lies on the start gives no direction to extend along, so no line is drawn.
  if (extension && tip.DistanceTo(extension->start) > kLengthTolerance) {
    // With the start at (0, 0, 0), the tip at (10, 0, 0) and an overrun of 2, the line runs from
    // (12, 0, 0) back to the start.
    const QelMathVector beyond = (tip - extension->start).Normalized() * extension->overrun;
    lines->AddGP({tip + beyond, extension->start}, {});
  }
  // Added even when it holds no lines.
  QelGoOn(AddChild(lines), "lines that cannot be added are not drawn");
}

void QelAnn3DLeaderRep::ApplyVisProperties(const QelVisPropertiesValues& values) {
  for (const QelRef<Qel3DRep>& child : GetChildren()) {
    if (const auto* planar = QelCast<Qel2DTo3DRep>(child.Get())) {
      for (const QelRef<Qel2DRep>& part : planar->GetBag()->GetChildren()) {
        if (auto* leader = QelCast<QelDrwLeaderRep>(part.Get())) leader->ApplyVisProperties(values);
      }
    } else if (auto* lines = QelCast<Qel3DCustomRep>(child.Get())) {
      for (Qel3DCustomRep::Item& line : lines->GetItems()) {
        values.ApplyToLine(line.attributes);
        // Set after the values are applied, so that they cannot replace it. The middle segments
        // get the extension line's priority too, since they share this rep.
        QelDftVisuToolbox::SetVisualPriority(QelDftVisuObjectType::ExtensionLine, line.attributes);
      }
    }
  }
}
