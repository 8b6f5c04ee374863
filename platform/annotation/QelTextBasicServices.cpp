/*
 * Answers what an annotation needs to know when it is drawn or attached: which standard rules it,
 * how large its end symbols are, where a leader meets it and whether it hangs on another
 * annotation. The operations keep no state between calls. Questions about the standard all pass
 * through `GetAnnStandard` and have an answer even when it finds none. The geometric ones work
 * from their arguments alone, with positions that count from 1.
 */
#include "platform/annotation/QelTextBasicServices.h"

#include <unordered_set>

#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/drafting/QelDftStandardToolbox.h"
#include "platform/drafting/QelIDrwLinkTarget.h"
#include "platform/visu/QelEndSymbol.h"

namespace {

// The names of the standard's parameters.
struct SymbolParameters {
  // These are views of string literals, which live as long as the program; a name built at run
  // time would dangle here.
  std::string_view length;
  // Dots and marks name only a length, so they take the arrow's angle from this default.
  std::string_view angle = "Symbol.Arrow.Angle";
};

SymbolParameters ParametersOf(QelSymbolType type) {
  switch (QelEndSymbolRowOf(type).size) {
    case QelEndSize::Triangle:
      return {"Symbol.Triangle.Length", "Symbol.Triangle.Angle"};
    case QelEndSize::Dot:
      return {"Symbol.Dot.Length"};
    case QelEndSize::Mark:
      return {"Symbol.Mark.Length"};
    // Leaves the switch for the return below, which also catches a value outside the enumerators.
    case QelEndSize::Arrow:
      break;
  }
  return {"Symbol.Arrow.Length"};
}

// Needs at least one anchor. Squared distances order points as distances do, and a tie goes to the
// first. For anchors (0,0), (10,0), (10,5) and the point (9,4) the squares are 97, 17 and 2, so
// the offset 2 becomes position 3.
int NearestOf(const QelList<QelMathPoint2D>& anchors, QelMathPoint2D point) {
  const auto nearest = std::ranges::min_element(
      anchors, {}, [point](QelMathPoint2D anchor) { return (anchor - point).SquareNorm(); });
  return static_cast<int>(nearest - anchors.begin()) + 1;
}

}  // namespace

QelIDftAnnDataFromStd_var QelTextBasicServices::GetAnnStandard(const QelBaseUnknown_var& feature) {
  return QelDftStandardToolbox::GetCurrentStandard(feature);
}

bool QelTextBasicServices::GetDatumFeatureStandard(const QelBaseUnknown_var& feature) {
  const QelIDftAnnDataFromStd_var standard = GetAnnStandard(feature);
  return standard && standard->GetName() == DftStandardName_ASME;
}

QelDrwSymbolSize QelTextBasicServices::GetSymbolStandard(const QelBaseUnknown_var& feature,
                                                         QelSymbolType type) {
  constexpr QelDrwSymbolSize kUsual;
  const QelIDftAnnDataFromStd_var standard = GetAnnStandard(feature);
  if (!standard) return kUsual;
  const SymbolParameters names = ParametersOf(type);
  // Each value falls back alone: a standard with length 3.5 and no angle gives 3.5 and 15.
  return {static_cast<float>(standard->GetNumber(names.length).value_or(kUsual.length)),
          static_cast<float>(standard->GetNumber(names.angle).value_or(kUsual.angle))};
}

std::optional<QelMathPoint2D> QelTextBasicServices::GetPointForAssocPos(
    const QelBaseUnknown_var& element, QelMathPoint2D point) {
  const QelIDrwLinkTarget_var target = element;
  // All that a link sees of an annotation is its position, which need not be where it is pointed
  // at.
  if (target.IsNull() || QelAnswers<QelIDrwAnnotation>(target)) return std::nullopt;
  return target->GetShape().NearestPoint(point);
}

QelDrwNearestAnchor QelTextBasicServices::GetNearestAnchorPoint(
    QelMathPoint2D point, const QelList<QelMathPoint2D>& anchors, int requested,
    const QelList<QelMathDirection2D>& directions, const QelRawColldouble& deltas) {
  if (anchors.IsEmpty()) return {};
  // A `requested` of 0, or one past the end, selects by distance.
  const int index = anchors.HasPosition(requested) ? requested : NearestOf(anchors, point);
  QelDrwNearestAnchor nearest{index, anchors[index], anchors[index]};
  // The lists may be shorter than `anchors`; without both entries the bend stays on the anchor.
  // Anchor (10,5), direction (1,0) and delta 2 give the bend (12,5).
  if (directions.HasPosition(index) && deltas.HasPosition(index)) {
    nearest.bend += directions[index] * deltas[index];
  }
  return nearest;
}

bool QelTextBasicServices::IsLinkedWithAssocElt(QelIDrwAnnotation* annotation,
                                                QelIDrwAnnotation* other, bool byOrientation) {
  // Remembers the annotations passed, so a ring such as A to B to A ends the walk.
  std::unordered_set<const QelBaseUnknown*> met;
  for (QelIDrwAnnotation_var follower = annotation;
       follower && met.insert(follower->GetImpl()).second;) {
    // Made anew each turn: a read that gives nothing leaves it empty, which ends the loop.
    QelBaseUnknown_var element;
    if (byOrientation) {
      QelIgnoreResult(follower->GetAssociativeOrientation(element));
    } else {
      QelIgnoreResult(follower->GetAssociativePosition(element));
    }
    if (element && element->IsEqual(other)) return true;
    // Becomes empty when the element is not an annotation, since only annotations lead further.
    follower = element;
  }
  return false;
}
