#include <algorithm>

#include "QelDrwTextVisuExt.h"

#include "platform/annotation/QelIDftCoordDimension.h"

/// A coordinate dimension is drawn as a text in its frame, whose leader starts at a corner of the
/// box whether or not the visualisation has learnt the frame yet.
class QelDftCoordDimensionExtIVisu : public QelDrwTextVisuExt {
  GLOSSMARK_CLASS(QelDftCoordDimensionExtIVisu, QelDrwTextVisuExt);

 protected:
  /// The dimension has one anchor: the leader runs straight to the corner nearest to it.
  QelResult AddAnchorPoints(const Anchors& anchors, LeaderPath& path) override {
    if (anchors.points.IsEmpty() || path.points.empty()) return kQelFail;
    const QelMathPoint2D from = path.points.back();
    path.points.push_back(*std::ranges::min_element(
        anchors.points, {}, [&](QelMathPoint2D corner) { return from.DistanceTo(corner); }));
    path.anchor = 1;
    path.bend = static_cast<int>(path.points.size());
    return kQelOk;
  }

  QelList<QelMathPoint2D> GetAnchorPoints(Qel2DBagRep& bag, QelDrwStandardCode standard,
                                          bool) override {
    return GetPointsForLeader(bag, standard, /*framed=*/true);
  }
};

QEL_BIND_TIE(DfDftCoordDimension, QelI2DGeoVisu, QelDftCoordDimensionExtIVisu);
QEL_BIND_TIE(DfDftCoordDimension, QelIDftDittoVisu, QelDftCoordDimensionExtIVisu);
