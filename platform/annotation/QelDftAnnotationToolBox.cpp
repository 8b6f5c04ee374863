/*
 * Holds the drawing rules that leaders and annotations share: the default symbol, the angle at
 * which a text is flipped, and the line that bridges the space between an attached edge and a tip
 * beyond it. The functions keep no state, and only the last looks at the element, through its
 * associative link.
 */
#include "platform/annotation/QelDftAnnotationToolBox.h"

#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "platform/drafting/StandardTables.h"

namespace {

// The position of a leader or an annotation, or else its orientation.
QelIDrwAssociativeReference_var LinkOf(const QelBaseUnknown_var& element) {
  QelIDrwAssociativePosition_var position;
  QelIDrwAssociativeOrientation_var orientation;
  if (const QelIDrwLeader_var leader = element) {
    position = leader->GetPointAssoc();
    orientation = leader->GetOrientAssoc();
  } else if (const QelIDrwAnnotation_var annotation = element) {
    QelIgnoreResult(annotation->GetAssociativePosition(position));
    QelIgnoreResult(annotation->GetAssociativeOrientation(orientation));
  }
  // Position wins over orientation when both are present; the result is null when the element has
  // neither.
  if (position) return position;
  return orientation;
}

}  // namespace

QelSymbolType QelDftAnnotationToolBox::GetDefaultSymbolLeader(QelDrwAnnotationType type,
                                                              std::string_view standard,
                                                              bool attached) {
  using enum QelDrwAnnotationType;
  const QelSymbolType arrow =
      IsAmericanStandard(standard) ? QelSymbolType::FilledArrow : QelSymbolType::SimpleArrow;
  switch (type) {
    // An arrow touches an outline; a dot stands inside one.
    case Balloon:
    case GDT:
    case Roughness:
    case CoordDimension:
      // A balloon on an American standard gets a filled arrow when attached and a filled circle
      // when not.
      return attached ? arrow : QelSymbolType::FilledCircle;
    case DatumFeature:
      return QelSymbolType::FilledTriangle;
    case ArrowTail:
      return QelSymbolType::None;
    default:
      return arrow;
  }
}

// The tolerance shifts both ends of the range: 90 degrees gives a cosine just above 0 and stays,
// 270 gives one just below 0 and counts as outside. Whole turns make no difference.
bool QelDftAnnotationToolBox::AngleIsOutsideMirrorLimit(double angle) {
  // Angles arrive in single precision; a vertical text must still read from the right.
  return std::cos(angle - DftAngToleranceAccordWesk) < 0;
}

std::optional<QelMathPoint2D> QelDftAnnotationToolBox::GetAdditionnalLine(
    const QelBaseUnknown_var& element, QelMathPoint2D tip, const QelMathTransformation2D& toRep,
    double gap) {
  const QelIDrwAssociativeReference_var link = LinkOf(element);
  const auto edge = link ? link->GetEdge() : std::nullopt;
  if (!edge) return std::nullopt;

  const QelMathPlane plane;
  const QelMathLine2D line(toRep.Apply(plane.Project(edge->start)),
                           toRep.Apply(plane.Project(edge->end)));
  constexpr double kTolerance = GetDrwTolerance(QelDrwTolerance::SheetLength);
  // The tip must lie on the line through the edge. The negated comparison also turns away NaN,
  // here and below.
  if (!(line.DistanceTo(tip) < kTolerance)) return std::nullopt;

  // For an edge from (0,0) to (10,0), a tip at (15,0) and a gap of 1, the clamped point is (10,0)
  // and the result (11,0). A tip within the edge is its own nearest point and gives none.
  const QelMathPoint2D nearest = line.EvalPoint(std::clamp(line.GetParameter(tip), 0.0, 1.0));
  if (!(nearest.DistanceTo(tip) > std::max(gap, kTolerance))) return std::nullopt;
  return nearest + (tip - nearest).Normalized() * gap;
}
