// The main extension of a roughness symbol: an annotation component with leaders, whose box and
// leader anchors come from a rep built for the asking.

#include "QelDftRough2DBagRep.h"
#include "QelDftRoughAnchors.h"
#include "QelDrwTextRangeComponentExt.h"

#include "platform/annotation/QelIDftRough.h"
#include "platform/drafting/QelIDftAnnDataFromStd.h"

class QelDrwRoughExt : public QelDrwTextRangeComponentExt {
  GLOSSMARK_CLASS(QelDrwRoughExt, QelDrwTextRangeComponentExt);

 public:
  /// A move goes through `Move` alone.
  QelResult BeforeMove() override { return QelLiving(this); }
  QelResult AfterMove() override { return QelLiving(this); }

  /// In view coordinates: beside the box or under it, as the standard says; each code is 1.
  void GetLeaderAnchorPoints(QelList<QelMathPoint2D>& points, QelRawCollint& codes) override {
    points.RemoveAll();
    codes.RemoveAll();
    const QelIDftElementWithStandard_var withStandard = this;
    if (!QEL_CHECK_HANDLE(withStandard)) return;
    const QelIDftAnnDataFromStd_var standard = withStandard->GetStandard();
    if (!QEL_CHECK_MSG(standard, "No Standard found")) return;
    const auto [box, placement, rep] = MeasureRep();
    const bool beside = QelDftRoughAnchors::AreBeside(*standard);
    const double gap = QelDftRoughAnchors::GetGap(*standard, beside, 0);
    for (const QelMathPoint2D& candidate : QelDftRoughAnchors::GetCandidates(
             box, QelDftRoughAnchors::UnderMiddle(this), beside, gap)) {
      points.Append(placement.Apply(candidate));
      codes.Append(1);
    }
  }

 protected:
  std::optional<QelDrwTextExtents> GetRepBox(Qel2DRep& rep) override {
    const auto* rough = QelCast<QelDftRough2DBagRep>(&rep);
    if (!rough) return std::nullopt;
    return rough->GetBox();
  }
};

GLOSSMARK_BIND_TEXT_RANGE_KIND(DfDftRough, QelDrwRoughExt);
