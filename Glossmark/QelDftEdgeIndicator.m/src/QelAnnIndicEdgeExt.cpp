// The main extension of an edge indicator, and its public interfaces.

#include "QelAnnIndicEdge2DBagRep.h"
#include "QelDftEdgeIndicatorKind.h"
#include "QelDrwTextRangeComponentExt.h"
#include "QelIAnnIndicEdgeModel.h"

#include "platform/annotation/QelDftAnnotationAdapter.h"
#include "platform/annotation/QelIAnnIndicatorEdge.h"
#include "platform/visu/QelI2DGeoVisu.h"

/// An edge indicator as an annotation component: its box and its one leader anchor come from a
/// rep built for the asking.
class QelAnnIndicEdgeExt : public QelDrwTextRangeComponentExt {
  GLOSSMARK_CLASS(QelAnnIndicEdgeExt, QelDrwTextRangeComponentExt);

 public:
  /// The lower left corner of the leader box, with the code 1.
  void GetLeaderAnchorPoints(QelList<QelMathPoint2D>& points, QelRawCollint& codes) override {
    const QelI2DGeoVisu_var visu = this;
    const QelRef<Qel2DRep> rep = visu ? visu->BuildRep() : nullptr;
    const auto* bag = QelCast<QelAnnIndicEdge2DBagRep>(rep.Get());
    QelMathPoint2D point;
    if (bag) {
      const Qel2DBoundingBox box = bag->GetLeaderBox();
      point = bag->GetTransformation().Apply(QelMathPoint2D{box.XMin(), box.YMin()});
    }
    points.Append(point);
    codes.Append(1);
  }

 protected:
  std::optional<QelDrwTextExtents> GetRepBox(Qel2DRep& rep) override {
    const auto* bag = QelCast<QelAnnIndicEdge2DBagRep>(&rep);
    if (!bag) return std::nullopt;
    return bag->GetExtents();
  }
};

GLOSSMARK_BIND_TEXT_RANGE_KIND(DfAnnIndicatorEdge, QelAnnIndicEdgeExt);

/// The public edge indicator: the texts of its slots, and its place as every annotation has it.
class QelEAnnIndicEdge : public QelDftAnnotationAdapter, public virtual QelIAnnIndicatorEdge {
  GLOSSMARK_CLASS(QelEAnnIndicEdge, QelDftAnnotationAdapter);

 public:
  QelResult GetTextRange(int slot, QelIDftTextRange_var& range) override {
    if (slot < 1 || slot > kEdgeIndicatorSlots) return kQelFail;
    const QelIAnnIndicEdgeModel_var model = this;
    return model ? model->GetTextRange(slot, range) : kQelFail;
  }
};

QEL_BIND_TIE(DfAnnIndicatorEdge, QelIAnnIndicatorEdge, QelEAnnIndicEdge);
QEL_BIND_TIE(DfAnnIndicatorEdge, QelIDftAnnotation, QelEAnnIndicEdge);
