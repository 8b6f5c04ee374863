// The main extension of a roughness symbol: an annotation component with leaders, whose box and
// leader anchors come from a rep built for the asking.

#include "QelDftRough2DBagRep.h"
#include "QelDftRoughAnchors.h"
#include "QelDrwTextRangeComponentExt.h"

#include "platform/annotation/QelIAnnLeadersAnchor.h"
#include "platform/annotation/QelIDftRough.h"
#include "platform/drafting/QelIDftAnnDataFromStd.h"

class QelDrwRoughExt : public QelDrwTextRangeComponentExt {
  GLOSSMARK_CLASS(QelDrwRoughExt, QelDrwTextRangeComponentExt);

 public:
  /// A move goes through `Move` alone.
  QelResult BeforeMove() override { return kQelOk; }
  QelResult AfterMove() override { return kQelOk; }

  /// In view coordinates: beside the box or under it, as the standard says; each code is 1.
  void GetLeaderAnchorPoints(QelList<QelMathPoint2D>& points, QelRawCollint& codes) override {
    points.RemoveAll();
    codes.RemoveAll();
    const QelIDftElementWithStandard_var withStandard = this;
    if (!QEL_CHECK_HANDLE(withStandard)) return;
    const QelIDftAnnDataFromStd_var standard = withStandard->GetStandard();
    if (!QEL_CHECK_MSG(standard, "No Standard found")) return;
    const auto [box, placement] = MeasureRep();
    const bool beside = QelDftRoughAnchors::AreBeside(*standard);
    const double gap = QelDftRoughAnchors::GetGap(*standard, beside, 0);
    for (const QelMathPoint2D& candidate : QelDftRoughAnchors::GetCandidates(
             box, QelDftRoughAnchors::UnderMiddle(this), beside, gap)) {
      points.Append(placement.Apply(candidate));
      codes.Append(1);
    }
  }

  /// The delta and direction of each anchor, as they are stored.
  QelResult GetAnchorDeltasAndVectors(QelRawColldouble& deltas,
                                      QelList<QelMathDirection2D>& vectors) override {
    const QelIAnnLeadersAnchor_var anchors = this;
    QEL_REQUIRE_HANDLE(anchors);
    QelListValQelBaseUnknown_var records;
    QEL_REQUIRE(QelSucceeded(anchors->GetLeaderAnchorList(records)));
    for (const QelBaseUnknown_var& entry : records) {
      const auto* record = QelCast<QelAnnLeaderAnchor>(entry.Get());
      if (!record) continue;
      deltas.Append(record->GetDelta());
      vectors.Append(record->GetVector());
    }
    return kQelOk;
  }

 protected:
  std::optional<QelDrwTextExtents> GetRepBox(Qel2DRep& rep) override {
    const auto* rough = QelCast<QelDftRough2DBagRep>(&rep);
    if (!rough) return std::nullopt;
    return rough->GetBox();
  }
};

QEL_BIND_TIE(DfDftRough, QelISpecObject, QelDrwRoughExt);
QEL_BIND_TIE(DfDftRough, LifeCycleObject, QelDrwRoughExt);
QEL_BIND_TIE(DfDftRough, QelIDrwAnnotation, QelDrwRoughExt);
QEL_BIND_TIE(DfDftRough, QelIDrwAnnotationComponent, QelDrwRoughExt);
QEL_BIND_TIE(DfDftRough, QelIDrwEltWithLeader, QelDrwRoughExt);
QEL_BIND_TIE(DfDftRough, QelIMove2D, QelDrwRoughExt);
QEL_BIND_TIE(DfDftRough, QelIDftEquivMatrixForExplode, QelDrwRoughExt);
QEL_BIND_TIE(DfDftRough, QelIAnnEltWith3DLeader, QelDrwRoughExt);
