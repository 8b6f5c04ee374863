/*
 * Builds one rep for each drawable leader of an annotation in space. BuildAnn3DLeaderRep walks the
 * leaders; for each, the visualisation data is filled from the annotation and its standard, then
 * GetPointsForLeader finds the points on the annotation's side and completes that data, and the
 * leader's own points follow. The order matters: the sizes depend on the head symbol, and the
 * movable size on a flag set earlier. Anchors are stored in the annotation's plane and are lifted
 * into space by SpaceAnchors.
 */
#include "QelAnn3DLeaderToolbox.h"

#include <algorithm>

#include "QelAnn3DLeaderRep.h"
#include "QelDftKindDescription.h"
#include "QelDrwBlankBackground.h"

#include "platform/annotation/QelAnnotationKinds.h"
#include "platform/annotation/QelDftAnnotationToolBox.h"
#include "platform/annotation/QelIAnn3DLeader.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelIDrwAnnFrame.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "platform/drafting/QelIDrwEltInView.h"
#include "platform/math/QelMathConstants.h"

namespace {

// Both the gap between an edge and its extension line, and the overrun of that line.
constexpr double kExtensionLength = 1;
// Of the distance between the two anchor points of a datum target.
constexpr double kMovableRatio = 0.25;

QelDrwAnnotationType TypeOf(const QelBaseUnknown& annotation) {
  return QelDftKindDescription::Of(annotation).type.value_or(QelDrwAnnotationType::Other);
}

// The head symbol has to be settled before this call, as its standard size is looked up by it.
void FillSizes(QelBaseUnknown& annotation, QelDrwLeaderAndArrowVisuData& data) {
  const QelDrwSymbolSize size =
      QelTextBasicServices::GetSymbolStandard(&annotation, data.headSymbol);
  data.symbolLength = size.length;
  data.symbolAngle = size.angle;
  if (const QelIDrwTextProperties_var properties = &annotation) {
    QelGoOn(properties->GetFontSize(data.anchorSymbolSize),
            "the preset size stays when none is read");
  }
  const QelIAnnEltInContext_var context = &annotation;
  // Sizes are divided by the context's scale, so a length of 4 at scale 2 becomes 2; the angle is
  // left alone. A missing context or a scale of 0 skips the division.
  if (const double scale = context ? context->GetScale() : 0; scale != 0) {
    data.symbolLength = static_cast<float>(data.symbolLength / scale);
    data.anchorSymbolSize /= scale;
  }
}

void FillBlanking(QelBaseUnknown& annotation, QelDrwLeaderAndArrowVisuData& data) {
  const QelDrwBlankBackground blanking = GetBlankBackgroundParameters(&annotation);
  data.blanking = blanking.aroundLeader;
  data.blankingMode = static_cast<int>(blanking.mode);
  data.symbolBlankingMargin = blanking.marginAroundLeader;
  data.geometryBlankingMargin = blanking.marginAroundReference;
  data.movableBlanking = blanking.extendToFrame;
  data.movableBlankingMargin = blanking.marginAroundValue;
}

QelResult FillVisuData(QelIAnn3DLeader& leader, QelBaseUnknown* annotation,
                       const QelIDftAnnDataFromStd* standard, QelDrwLeaderAndArrowVisuData& data) {
  const QelIAnn3DPosition_var position = annotation;
  if (!position || !standard) return kQelFail;
  data.plane = position->GetPlane();
  if (const QelIDftDatumTarget_var target = annotation) data.movable = target->IsMovable();

  data.headSymbol = leader.GetSymbolType();
  // A value below None means that the leader has no symbol of its own, while None itself is a
  // valid choice and stays. The default depends on the annotation's type and the standard's name.
  if (data.headSymbol < QelSymbolType::None) {
    data.headSymbol = QelDftAnnotationToolBox::GetDefaultSymbolLeader(TypeOf(*annotation),
                                                                      standard->GetName(), false);
  }
  data.anchorPoint = leader.GetAnchorPoint();
  QEL_REQUIRE(QelSucceeded(leader.GetAnchorSymbol(data.anchorSymbol)));
  // Blanking and sizes come last; FillSizes reads the head symbol settled above.
  FillBlanking(*annotation, data);
  FillSizes(*annotation, data);
  return kQelOk;
}

// For a tip that lies on the prolongation of the edge it is tied to.
std::optional<QelAnn3DLeaderRep::ExtensionLine> ExtensionLineOf(QelIAnn3DLeader& leader,
                                                                const QelMathPoint& tip) {
  QelIDrwAssociativePosition_var link;
  QelGoOn(leader.GetPointAssoc(link), "a leader tied to nothing has no extension line");
  const auto edge = link ? link->GetEdge() : std::nullopt;
  if (!edge) return std::nullopt;

  constexpr double kTolerance = GetDrwTolerance(QelDrwTolerance::Length);
  const double length = edge->start.DistanceTo(edge->end);
  const QelMathDirection direction = edge->end - edge->start;
  const double along = direction.Dot(tip - edge->start);
  // The tip has to be in line with the edge and outside it, and an edge shorter than the tolerance
  // is refused. For an edge from (0, 0, 0) to (10, 0, 0), a tip at (13, 0, 0) has along = 13 and
  // qualifies; one at (5, 0, 0) lies on the edge and does not.
  const bool prolongs = length >= kTolerance &&
                        direction.Cross(tip - edge->start).Norm() <= kTolerance &&
                        (along < 0 || along > length);
  if (!prolongs) return std::nullopt;
  const QelMathVector gap = direction * kExtensionLength;
  // The line starts one gap beyond the nearer end of the edge: at (11, 0, 0) for that tip, and at
  // (-1, 0, 0) for a tip at (-3, 0, 0).
  return QelAnn3DLeaderRep::ExtensionLine{along < 0 ? edge->start - gap : edge->end + gap,
                                          kExtensionLength};
}

// The annotation is the father of the leader's feature. An empty result means that no rep could be
// made, and the caller then leaves this leader out.
QelRef<Qel3DRep> BuildRepOf(const QelIAnn3DLeader_var& leader) {
  const QelISpecObject_var feature = leader;
  if (!QEL_CHECK_POINTER(feature)) return {};
  const QelISpecObject_var annotation = feature->GetFather();
  const QelIDftAnnDataFromStd_var standard = QelTextBasicServices::GetAnnStandard(annotation);
  QelDrwLeaderAndArrowVisuData data;
  if (!QEL_CHECK(QelSucceeded(FillVisuData(*leader, annotation.Get(), standard.Get(), data)))) {
    return {};
  }

  QelList<QelMathPoint> list;
  QelGoOn(QelAnn3DLeaderToolbox::GetPointsForLeader(leader.Get(), annotation.Get(), standard.Get(),
                                                    data, list),
          "a leader whose start cannot be found draws from its own points");
  std::vector<QelMathPoint>& points = list.Items();
  const QelList<QelMathPoint> own = leader->GetPoints();
  // The leader stores its points from the tip on, so they are added in reverse: a tip and a bend
  // give anchor, bend, tip. The last point is then the tip, which is what ExtensionLineOf is
  // given.
  points.insert(points.end(), own.Items().rbegin(), own.Items().rend());
  return QelMake<QelAnn3DLeaderRep>(
      points, data, standard.Get(),
      points.empty() ? std::nullopt : ExtensionLineOf(*leader, points.back()));
}

// The anchor points of an annotation, and where they stand in space.
class SpaceAnchors {
 public:
  SpaceAnchors(QelIDrwEltWithLeader& element, QelIAnn3DPosition& position)
      : plane_(position.GetPlane()), lift_(plane_.GetNormal() * position.GetOffset()) {
    element.GetLeaderAnchorPoints(points_, codes_);
  }

  QelMathPoint ToSpace(QelMathPoint2D point) const { return plane_.EvalPoint(point) + lift_; }

  // Positions count from 1, so the 0 that Choose returns for no anchor gives an empty result here.
  std::optional<QelMathPoint2D> At(int anchor) const {
    return points_.HasPosition(anchor) ? std::optional(points_[anchor]) : std::nullopt;
  }

  // The stored anchor, or else the first of the nearest that a leader may choose; 0 for none.
  int Choose(QelIAnn3DLeader& leader) const {
    if (const int stored = leader.GetAnchorPoint(); stored > 0)
      return std::min(stored, points_.Size());
    const int count = leader.GetNbPoints();
    // The nearest anchor is measured from the leader's last point, the one at the annotation's
    // end.
    const QelMathPoint last = count > 0 ? leader.GetPoint(count) : QelMathPoint();
    const auto distance = [&](int anchor) { return ToSpace(points_[anchor]).DistanceTo(last); };
    int nearest = 0;
    // Points and codes are parallel lists, and only positions found in both are looked at.
    for (int anchor = 1; anchor <= std::min(points_.Size(), codes_.Size()); ++anchor) {
      if (codes_[anchor] != QelIDrwEltWithLeader::kSelectableAnchor) continue;
      // The strict comparison keeps the lower number when two anchors are equally near.
      if (nearest == 0 || distance(anchor) < distance(nearest)) nearest = anchor;
    }
    return nearest;
  }

 private:
  // Has to stay declared before lift_, whose initialiser uses it; members are initialised in the
  // order of declaration.
  QelMathPlane plane_;
  QelMathVector lift_;
  QelList<QelMathPoint2D> points_;
  QelRawCollint codes_;
};

// As on a sheet, a leader underlines an unframed text in ISO and JIS.
bool IsUnderlined(const QelIDrwText_var& text, const QelIDftAnnDataFromStd* standard) {
  if (!text || !standard) return false;
  const QelIDrwAnnFrame_var frame = text->GetGlobalFrame();
  // A text without a frame object counts as unframed, like one whose frame type is None.
  if (frame && frame->GetFrameType() != QelDrwFrameType::None) return false;
  return standard->GetName() == DftStandardName_ISO || standard->GetName() == DftStandardName_JIS;
}

// How the annotation is turned in its plane, in radians, and whether its anchor offsets change
// sign.
struct Display {
  double rotation;
  bool reversed = false;
};

Display DisplayOfText(QelIDrwText& text, QelIDrwPrivateText& privateText, double angle,
                      double contextAngle) {
  int autoFlip = 0, mirroring = 0;
  const auto read = [](QelResult step) { QelGoOn(step, "a parameter the text lacks reads 0"); };
  read(text.GetTextParameter(QelDrwTextParameter::AutoFlip, autoFlip));
  read(text.GetTextParameter(QelDrwTextParameter::Mirroring, mirroring));
  auto mirror = QelDrwMirrorCode{mirroring};
  auto rotation = static_cast<float>(angle);
  // The mirror and the rotation are both input and output, so they start from the text's own
  // values and the result replaces them.
  QelGoOn(
      privateText.ComputeMirrorMode(autoFlip != 0, mirror, rotation, text.GetOrientationReference(),
                                    static_cast<float>(contextAngle), mirror, rotation),
      "a text that cannot compute its mirror keeps the one it has");
  return {rotation, mirror == QelDrwMirrorCode::LeftToRight || mirror == QelDrwMirrorCode::Both};
}

// Angles are in radians after the conversion. A text that has both interfaces works out its mirror
// and rotation itself; the rest follow from the orientation reference and are never reversed.
Display DisplayOf(QelIDrwAnnotationComponent& component) {
  const QelIAnnEltInContext_var context = &component;
  const double contextAngle = context ? context->GetAngle() : 0;
  const double angle = component.GetOrientation() * QelDegreeToRadian;

  const QelIDrwText_var text = &component;
  const QelIDrwPrivateText_var privateText = &component;
  if (text && privateText) return DisplayOfText(*text, *privateText, angle, contextAngle);

  const DftOrientationReference reference = component.GetOrientationReference();
  // A sheet orientation takes the context's rotation back out: 90 degrees in a context turned by
  // 30 leaves 60.
  if (IsSheetOriented(reference)) return {angle - contextAngle};
  return {reference == DftOrientationReference::View ? angle : 0};
}

}  // namespace

// Appends to reps without clearing them. A leader that gives no rep is skipped and the call still
// succeeds; only an annotation without 3D leaders support fails.
QelResult QelAnn3DLeaderToolbox::BuildAnn3DLeaderRep(QelBaseUnknown* annotation,
                                                     QelList<QelRef<Qel3DRep>>& reps) {
  const QelIAnnEltWith3DLeader_var element = annotation;
  if (!element) return kQelFail;
  for (int index = 1; index <= element->GetNb3DLeader(); ++index) {
    if (auto rep = BuildRepOf(element->Get3DLeader(index))) reps.Append(std::move(rep));
  }
  return kQelOk;
}

// Appends the points from the annotation outwards and also writes movableSize and anchorDirection
// into data. It fails before adding a point when no anchor can be chosen.
QelResult QelAnn3DLeaderToolbox::GetPointsForLeader(QelIAnn3DLeader* leader,
                                                    QelBaseUnknown* annotation,
                                                    QelIDftAnnDataFromStd* standard,
                                                    QelDrwLeaderAndArrowVisuData& data,
                                                    QelList<QelMathPoint>& points) {
  const QelIDrwEltWithLeader_var element = annotation;
  const QelIAnn3DPosition_var position = annotation;
  QEL_REQUIRE_POINTER(leader && element && position);

  const SpaceAnchors anchors(*element, *position);
  const int index = anchors.Choose(*leader);
  const std::optional<QelMathPoint2D> anchor = anchors.At(index);
  if (!anchor) return kQelFail;

  const std::optional<QelMathPoint2D> other = anchors.At(index == 1 ? 2 : 1);
  // The other anchor goes first, so that the leader runs along the text before it leaves from the
  // chosen one.
  if (other && IsUnderlined(annotation, standard)) points.Append(anchors.ToSpace(*other));
  if (data.movable) {
    const double size = other ? anchor->DistanceTo(*other) * kMovableRatio : 0;
    // The sign tells which of the two anchors was chosen: with 8 between them the size is 2 at the
    // first and -2 at the second, or 0 if there is no other.
    data.movableSize = index == 1 ? size : -size;
  }
  points.Append(anchors.ToSpace(*anchor));

  QelRawColldouble deltas;
  QelList<QelMathDirection2D> directions;
  QelGoOn(element->GetAnchorDeltasAndVectors(deltas, directions),
          "the offset is added only where one is read");
  if (deltas.HasPosition(index) && directions.HasPosition(index)) {
    CorrectDeltaAndVector(annotation, deltas[index], directions[index]);
    data.anchorDirection = directions[index];
    // Adds the offset after the correction: an anchor at (0, 0) with direction (1, 0) and delta 3,
    // turned by 90 degrees, gives (0, 3) in the plane, or (0, -3) when reversed.
    points.Append(anchors.ToSpace(*anchor + directions[index] * deltas[index]));
  }
  return kQelOk;
}

// Changes both arguments in place, and leaves them alone for an object that is no annotation
// component.
void QelAnn3DLeaderToolbox::CorrectDeltaAndVector(QelBaseUnknown* annotation, double& delta,
                                                  QelMathDirection2D& direction) {
  const QelIDrwAnnotationComponent_var component = annotation;
  if (!component) return;
  const Display display = DisplayOf(*component);
  if (display.reversed) delta = -delta;
  direction = direction.Rotated(display.rotation);
}
