#include "platform/annotation/QelEDftAnnEltWithLeaderExt.h"

#include <vector>

#include "platform/annotation/QelDrwAnnotDeltaValueModesToolbox.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelOsmSUHandler.h"
#include "platform/system/QelBuffer.h"
#include "platform/visu/QelSymbolType.h"

namespace {

using Keys = QelKeySetDraftCatalog;

QelISpecObject_var MakeLeader(const QelIContainer_var& container, int anchor, QelMathPoint2D tip,
                              QelSymbolType symbol) {
  static const QelOsmSUHandler startup(DfDrwLeader, kQelDraftCatalog);
  QelISpecObject_var leader = startup.Instanciate(container);
  if (const QelISpecAttrAccess_var attributes = leader) {
    const int version = QelDrwAnnotVersioningToolbox::GetCurrentLeaderVersion();
    QelIgnoreResult(attributes->SetDouble(Keys::GetKeyDrwLeaderXList(), tip.x));
    QelIgnoreResult(attributes->SetDouble(Keys::GetKeyDrwLeaderYList(), tip.y));
    QelIgnoreResult(attributes->SetInteger(Keys::GetKeyDrwLeaderAnchorPoint(), anchor));
    QelIgnoreResult(
        attributes->SetInteger(Keys::GetKeyDrwLeaderSymbolType(), static_cast<int>(symbol)));
    QelIgnoreResult(attributes->SetInteger(Keys::GetKeyDrwLeaderLeadAngletype(),
                                           kQelLeaderVersionField.With(0, version)));
  }
  return leader;
}

/// The anchor that the kind chooses; 0 lets the leader take the nearest.
constexpr int kDefaultLeaderAnchor = -1;

QelResult HandOut(const QelIDftLeader_var& leader, QelIDftLeader** out) {
  *out = QelIDftLeader_var(leader).Detach();
  return QelOkIf(*out);
}

// The mode is always that of a length in the view, so that the delta reads back as it was given.
QelResult WriteDelta(QelIAnnLeadersAnchor& anchors, int index, double delta) {
  const QelAnnLeaderAnchor anchor(delta, QelAnnLeaderAnchor::DeltaValueModeName::WithoutViewScale,
                                  QelMathDirection2D(0, 0));
  return anchors.SetLeaderAnchor(index, &anchor);
}

}  // namespace

QelResult QelEDftAnnEltWithLeaderExt::GetNbLeader(int* count) {
  if (!count) return kQelInvalidArg;
  const QelIDrwEltWithLeader_var carrier = this;
  QEL_REQUIRE_HANDLE(carrier);
  *count = carrier->GetNbLeader();
  return kQelOk;
}

QelResult QelEDftAnnEltWithLeaderExt::GetLeader(int index, QelIDftLeader** leader) {
  if (!leader || *leader) return kQelInvalidArg;
  const QelIDrwEltWithLeader_var carrier = this;
  QEL_REQUIRE_HANDLE(carrier);
  return HandOut(carrier->GetLeader(index), leader);
}

QelResult QelEDftAnnEltWithLeaderExt::AddLeader(int anchor, const double point[2],
                                                QelIDftLeader** leader, QelSymbolType symbol) {
  if (!point || (leader && *leader)) return kQelInvalidArg;
  if (!QelAreAdmissible(point)) return kQelInvalidArg;
  // Below the default anchor, and beside the symbols, no code has a meaning.
  if (anchor < kDefaultLeaderAnchor || !QelIsSymbolType(static_cast<int>(symbol)))
    return kQelInvalidArg;
  const QelIDrwEltWithLeader_var carrier = this;
  const QelISpecObject_var feature = this;
  QEL_REQUIRE_HANDLE(carrier && feature);

  const QelISpecObject_var made =
      MakeLeader(feature->GetFeatContainer(), anchor, {point[0], point[1]}, symbol);
  if (!made) return kQelFail;
  carrier->AddLeader(made);
  if (!made->GetFather()) {
    QelDeleteFeature(made);
    return kQelFail;
  }
  return leader ? HandOut(made, leader) : kQelOk;
}

QelResult QelEDftAnnEltWithLeaderExt::RemoveLeader(int index) {
  const QelIDrwEltWithLeader_var carrier = this;
  QEL_REQUIRE_HANDLE(carrier);
  const QelIDrwLeader_var leader = carrier->GetLeader(index);
  if (!leader) return kQelFail;
  carrier->RemoveLeader(index);
  QelDeleteFeature(leader);
  return kQelOk;
}

QelResult QelEDftAnnEltWithLeaderExt::GetAnchorPoints(int* count, double** x, double** y,
                                                      int** codes) {
  if (!count || !x || !y || !codes || *x || *y || *codes) return kQelInvalidArg;
  const QelIDrwEltWithLeader_var carrier = this;
  QEL_REQUIRE_HANDLE(carrier);
  QelList<QelMathPoint2D> points;
  QelRawCollint pointCodes;
  carrier->GetLeaderAnchorPoints(points, pointCodes);

  std::vector<double> xs, ys;
  for (const QelMathPoint2D& point : points) {
    xs.push_back(point.x);
    ys.push_back(point.y);
  }
  pointCodes.Items().resize(xs.size());
  *count = points.Size();
  *x = QelCopyToBuffer(xs);
  *y = QelCopyToBuffer(ys);
  *codes = QelCopyToBuffer(pointCodes.Items());
  return QelOkIf(*x && *y && *codes);
}

namespace {

/// Those of the leaders of `element`.
QelResult GetAnchorPointList(QelBaseUnknown* element, QelList<QelMathPoint2D>& points) {
  const QelIDrwEltWithLeader_var carrier = element;
  QEL_REQUIRE_HANDLE(carrier);
  QelRawCollint codes;
  carrier->GetLeaderAnchorPoints(points, codes);
  return kQelOk;
}

}  // namespace

QelResult QelEDftAnnEltWithLeaderExt::GetNbAnchorPoints(int* count) {
  if (!count) return kQelInvalidArg;
  QelList<QelMathPoint2D> points;
  QEL_TRY(GetAnchorPointList(this, points));
  *count = points.Size();
  return kQelOk;
}

QelResult QelEDftAnnEltWithLeaderExt::GetAnchorPoint(int anchor, double point[2]) {
  if (!point) return kQelInvalidArg;
  QelList<QelMathPoint2D> points;
  QEL_TRY(GetAnchorPointList(this, points));
  if (!points.HasPosition(anchor)) return kQelFail;
  point[0] = points[anchor].x;
  point[1] = points[anchor].y;
  return kQelOk;
}

QelResult QelEDftAnnEltWithLeaderExt::SetLeadersVisualization(int mode) {
  const QelIDrwEltWithLeader_var carrier = this;
  QEL_REQUIRE_HANDLE(carrier);
  carrier->SetLeadersVisualization(mode);
  return kQelOk;
}

QelResult QelEDftAnnEltWithLeaderExt::GetLeadersVisualization(int* mode) {
  if (!mode) return kQelInvalidArg;
  const QelIDrwEltWithLeader_var carrier = this;
  QEL_REQUIRE_HANDLE(carrier);
  *mode = carrier->GetLeadersVisualization();
  return kQelOk;
}

QelResult QelEDftAnnEltWithLeaderExt::SetStandardBehavior(bool standard) {
  const QelISpecAttrAccess_var attributes = this;
  QEL_REQUIRE_HANDLE(attributes);
  return attributes->SetBoolean(Keys::GetKeyDrwAnnotationComponentLeaderStd(), standard);
}

QelResult QelEDftAnnEltWithLeaderExt::GetStandardBehavior(bool* standard) {
  if (!standard) return kQelInvalidArg;
  QEL_TRY(QelLiving(this));
  const QelISpecAttrAccess_var attributes = this;
  QEL_REQUIRE_HANDLE(attributes);
  *standard = attributes->GetBoolean(Keys::GetKeyDrwAnnotationComponentLeaderStd());
  return kQelOk;
}

QelResult QelEDftAnnEltWithLeaderExt::SetAnchorDelta(int anchor, double delta) {
  if (!QelIsAdmissible(delta)) return kQelInvalidArg;
  const QelIAnnLeadersAnchor_var anchors = this;
  if (!anchors) return kQelNotImplemented;
  if (anchor != kAllAnchors) return anchor >= 1 ? WriteDelta(*anchors, anchor, delta) : kQelFail;

  // The kinds disagree on the index that stands for all their anchors.
  int count = 0;
  QEL_TRY(anchors->GetNbLeaderAnchors(count));
  for (int index = 1; index <= count; ++index) QEL_TRY(WriteDelta(*anchors, index, delta));
  return kQelOk;
}

QelResult QelEDftAnnEltWithLeaderExt::GetAnchorDelta(int anchor, double* delta) {
  if (!delta) return kQelInvalidArg;
  const QelIAnnLeadersAnchor_var anchors = this;
  if (!anchors) return kQelNotImplemented;
  QelRef<QelAnnLeaderAnchor> found;
  QEL_TRY(anchors->GetLeaderAnchor(anchor, found));
  QEL_REQUIRE_POINTER(found);
  *delta = QelDrwAnnotDeltaValueModesToolbox::GetDeltaWithoutViewScale(this, *found);
  return kQelOk;
}

QelResult QelEDftAnnEltWithLeaderExt::SlideAlongLeader(int index, double distance) {
  if (!QelIsAdmissible(distance)) return kQelInvalidArg;
  const QelIDrwAnnotation_var annotation = this;
  const QelIDrwEltWithLeader_var carrier = this;
  if (!annotation || !carrier) return kQelNotImplemented;
  const QelIDrwLeader_var leader = carrier->GetLeader(index);
  if (!leader) return kQelFail;

  int anchor = 0;
  bool stored = false;
  leader->ComputeAnchorPoint(anchor, stored);
  double delta = 0;
  QEL_TRY(GetAnchorDelta(anchor, &delta));
  const QelMathPoint2D bend = leader->GetPoint(0);
  QEL_TRY(SetAnchorDelta(anchor, std::max(delta + distance, 0.0)));
  const QelMathVector2D shift = bend - leader->GetPoint(0);
  annotation->Move(shift.x, shift.y);
  return kQelOk;
}

QelResult QelEDftAnnEltWithLeaderExt::SetAnchorSymbol(DftAnchorSymbol symbol) {
  if (symbol < DftAnchorSymbol::None || symbol > DftAnchorSymbol::FlagAndCircle) {
    return kQelInvalidArg;
  }
  const QelISpecAttrAccess_var attributes = this;
  QEL_REQUIRE_HANDLE(attributes);
  return attributes->SetInteger(Keys::GetKeyDrwAnnotationComponentAnchorLeaderSymbol(),
                                static_cast<int>(symbol));
}

QelResult QelEDftAnnEltWithLeaderExt::GetAnchorSymbol(DftAnchorSymbol* symbol) {
  if (!symbol) return kQelInvalidArg;
  QEL_TRY(QelLiving(this));
  const QelISpecAttrAccess_var attributes = this;
  QEL_REQUIRE_HANDLE(attributes);
  const int stored = attributes->GetInteger(Keys::GetKeyDrwAnnotationComponentAnchorLeaderSymbol());
  *symbol = stored != 0 ? DftAnchorSymbol{stored} : DftAnchorSymbol::None;
  return kQelOk;
}

QelResult QelEDftAnnEltWithLeaderExt::GetLineProperties(const QelIID& iid, void** properties) {
  if (!properties || *properties) return kQelInvalidArg;
  return QueryInterface(iid, properties);
}

QelResult QelEDftAnnEltWithLeaderExt::GetSubSet(const wchar_t*, const QelIID&, void**) {
  return kQelNotImplemented;
}

QEL_BIND("DrwAnnotation", QelIDftElementWithLeader, QelEDftAnnEltWithLeaderExt);
