/*
 * Rebuilds the cutting line of a section or projection callout and records on the callout whether
 * that worked. Build reads the definition, has the subclass compute the vertices in the view's
 * plane, stores them, then refreshes the description, the error status and the display. kQelFalse
 * travels up this chain as "no line"; it does not count as a failure to QelFailed, so each level
 * tests for it separately.
 */
#include "QelAnnCalloutBuildAdapter.h"

#include <algorithm>
#include <string_view>

#include "GlossmarkLimits.h"
#include "QelAnnBuildStatusToolbox.h"
#include "QelAnnCalloutBuildToolbox.h"
#include "QelIAnnCalloutModel.h"

#include "platform/drafting/QelIDrwCalloutSpec.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/math/QelMathConstants.h"
#include "platform/system/QelCheck.h"
#include "platform/visu/QelIModelEvents.h"

namespace {

constexpr double kAngleTolerance = GetDrwTolerance(QelDrwTolerance::Angle);
constexpr std::string_view kMonoPlaneTypes[] = {DfAnnSectionCallout, DfAnnProjectionCallout};

}  // namespace

QelResult QelAnnCalloutBuildAdapter::Build() {
  const QelIAnnCalloutModel_var model = this;
  QEL_REQUIRE_HANDLE(model);
  QelBaseUnknown* const callout = GetImpl();
  bool datum = false;
  QEL_REQUIRE(QelSucceeded(QelAnnBuildStatusToolbox::IsDatum(callout, datum)));
  // A datum skips the rebuild but still has its description updated. A failed rebuild is recorded
  // in the error status, and Build itself still returns kQelOk.
  bool error = false;
  // No definition, or a plane parallel to the view (`kQelFalse`), leaves no cutting line.
  if (!datum) {
    const QelResult rebuilt = RebuildCuttingLine();
    error = QelFailed(rebuilt) || rebuilt == kQelFalse;
  }
  if (!error) error = QelFailed(QelAnnCalloutBuildToolbox::UpdateDescription(callout));
  QEL_REQUIRE(QelSucceeded(QelAnnBuildStatusToolbox::SetBuildErrorStatus(callout, error)));
  QelDfsVisuEventsToolbox::DispatchModify(callout);
  return kQelOk;
}

QelResult QelAnnCalloutBuildAdapter::RebuildCuttingLine() {
  std::unique_ptr<CalloutDefinition> profile;
  // The definition is owned here and only lent to BuildCuttingLine as a raw pointer.
  const QelResult found = QelAnnCalloutBuildToolbox::GetProfile(GetImpl(), profile);
  if (QelFailed(found) || found == kQelFalse) return found;
  return BuildCuttingLine(profile.get());
}

QelResult QelAnnCalloutBuildAdapter::BuildCuttingLine(const CalloutDefinition* profile) {
  if (!QEL_CHECK_POINTER(profile)) return kQelInvalidArg;
  std::vector<QelMathPoint2D> vertices;
  const QelResult computed = ComputeCuttingLineVertices(profile, vertices);
  // Leaving before the write keeps the vertices that the callout already had.
  if (QelFailed(computed) || computed == kQelFalse) return computed;
  QEL_REQUIRE(
      QelSucceeded(QelAnnCalloutBuildToolbox::WriteCuttingLineVertices(GetImpl(), vertices)));
  return kQelOk;
}

QelResult QelEAnnMonoPlaneCalloutBuild::ComputeCuttingLineVertices(
    const CalloutDefinition* profile, std::vector<QelMathPoint2D>& vertices) {
  if (!QEL_CHECK_POINTER(profile)) return kQelInvalidArg;
  QelBaseUnknown* const callout = GetImpl();
  // A callout of a mono-plane type may still carry a multi-plane definition, which the other class
  // then handles.
  if (profile->GetType() == MultiPlaneCalloutDefinition::Type) {
    return QelEAnnMultiPlaneCalloutBuild::ComputeMultiPlaneVertices(callout, profile, vertices);
  }
  double first = -1.0;
  double second = 1.0;
  QelGoOn(QelAnnCalloutBuildToolbox::ReadExtremitiesParam(callout, first, second),
          "without usable parameters the line runs from -1 to 1");
  vertices.clear();
  QelMathPlane viewPlane;
  QEL_REQUIRE(QelSucceeded(QelAnnCalloutBuildToolbox::GetCalloutViewSupport(callout, viewPlane)));
  QelMathPoint2D origin;
  QelMathDirection2D direction;
  const QelResult found = QelAnnCalloutBuildToolbox::GetMonoPlaneCalloutProfileDefinition(
      callout, viewPlane, profile, origin, direction);
  if (QelFailed(found) || found == kQelFalse) return found;
  // The extremities are signed distances along the direction, in multiples of its length: with
  // origin (10, 5), direction (1, 0) and the defaults -1 and 1, the line runs from (9, 5) to (11,
  // 5).
  vertices = {origin + direction * first, origin + direction * second};
  return kQelOk;
}

QelResult QelEAnnMultiPlaneCalloutBuild::ComputeCuttingLineVertices(
    const CalloutDefinition* profile, std::vector<QelMathPoint2D>& vertices) {
  return ComputeMultiPlaneVertices(GetImpl(), profile, vertices);
}

QelResult QelEAnnMultiPlaneCalloutBuild::ComputeMultiPlaneVertices(
    QelBaseUnknown* callout, const CalloutDefinition* profile,
    std::vector<QelMathPoint2D>& vertices) {
  vertices.clear();
  QelMathPlane viewPlane;
  QEL_REQUIRE(QelSucceeded(QelAnnCalloutBuildToolbox::GetCalloutViewSupport(callout, viewPlane)));
  const auto* multiPlane = dynamic_cast<const MultiPlaneCalloutDefinition*>(profile);
  // The cast gives null for a null profile or another type, and the test of multiPlane comes first
  // so that profile is not read in that case.
  if (!QEL_CHECK(multiPlane && profile->GetType() == MultiPlaneCalloutDefinition::Type)) {
    return kQelInvalidArg;
  }
  QelMathPlane plane;
  QelList<QelMathPoint2D> points;
  if (!QEL_CHECK(QelSucceeded(multiPlane->GetPlane(plane)))) return kQelFail;
  if (!QEL_CHECK(QelSucceeded(multiPlane->GetVertices(points)))) return kQelFail;
  QEL_REQUIRE(points.Size() >= 2);
  // Exactly kMaxCalloutVertices points are still accepted.
  if (points.Size() > kMaxCalloutVertices) return kQelFail;
  const QelMathVector viewNormal = viewPlane.GetNormal();
  const QelMathVector normal = plane.GetNormal();
  const double angle = viewNormal.AngleTo(normal);
  // The definition's plane must be parallel to the view, with its normal either way round: angles
  // near 0 or near pi pass, while one of pi/2 gives kQelFalse and no vertices.
  if (angle > kAngleTolerance && angle < QelPI - kAngleTolerance) return kQelFalse;
  vertices.reserve(static_cast<std::size_t>(points.Size()));
  for (const QelMathPoint2D& point : points) {
    // Each point goes from the definition's plane into space and then into the view's own
    // coordinates.
    vertices.push_back(viewPlane.Project(plane.EvalPoint(point)));
  }
  // When the normals are opposed, the view sees the definition from behind, so the order is turned
  // round: A, B, C becomes C, B, A.
  if (!(normal.Dot(viewNormal) > 0)) std::ranges::reverse(vertices);
  return kQelOk;
}

QEL_BIND_BOA(kMonoPlaneTypes, QelIBuild, QelEAnnMonoPlaneCalloutBuild);
QEL_BIND_BOA(DfAnnMultiPlaneSectionCallout, QelIBuild, QelEAnnMultiPlaneCalloutBuild);
