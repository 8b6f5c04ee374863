/*
 * Supplies the parts of leader drawing that are special to a balloon: the symbol and size of a
 * leader's head, and the single point where its path meets the balloon. That point comes from the
 * same helper that the main extension uses, so drawn leaders and reported anchors agree on the
 * centre.
 */
#include "QelDftBalloonCentre.h"
#include "QelDftBalloonKind.h"
#include "QelDrwTextVisuExt.h"

#include "platform/annotation/QelDftAnnotationToolBox.h"
#include "platform/annotation/QelIDftBalloon.h"
#include "platform/annotation/QelTextBasicServices.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"

/// A balloon is drawn as a text whose leaders run straight to the centre of its box.
class QelDftBalloonVisu : public QelDrwTextVisuExt {
  GLOSSMARK_CLASS(QelDftBalloonVisu, QelDrwTextVisuExt);

 protected:
  QelResult GetLeaderSymbol(QelDrwStandardCode standard, QelIDrwLeader& leader,
                            QelDrwLeaderRepData::End& head) override {
    head = {leader.GetSymbolType()};
    // A value below None is no symbol to draw, so one is chosen here; any standard other than ANSI
    // takes the ISO default.
    if (head.symbol < QelSymbolType::None) {
      const auto name =
          standard == QelDrwStandardCode::Ansi ? DftStandardName_ASME : DftStandardName_ISO;
      const bool attached = leader.GetPointAssoc() || leader.GetOrientAssoc();
      // The default symbols of the type that an isolated leader of the balloon keeps.
      head.symbol = QelDftAnnotationToolBox::GetDefaultSymbolLeader(*kBalloonKind.isolateType, name,
                                                                    attached);
    }
    const bool doubled = head.symbol == QelSymbolType::DoubleArrow;
    // A double arrow takes the size of a simple one, while head.symbol stays DoubleArrow.
    head.size = QelTextBasicServices::GetSymbolStandard(
        this, doubled ? QelSymbolType::SimpleArrow : head.symbol);
    return kQelOk;
  }

  QelResult AddAnchorPoints(const Anchors& anchors, LeaderPath& path) override {
    if (anchors.points.IsEmpty()) return kQelFail;
    path.points.push_back(anchors.points[1]);
    // The bend is the path's size after the push: with two points already there, it is 3.
    path.bend = static_cast<int>(path.points.size());
    return kQelOk;
  }

  /// The one anchor: the centre.
  QelList<QelMathPoint2D> GetAnchorPoints(Qel2DBagRep& bag, QelDrwStandardCode, bool) override {
    const auto* rep = QelCast<QelDrwCpxText2DBagRep>(&bag);
    return rep ? QelList<QelMathPoint2D>{QelBalloonCentre(*rep)} : QelList<QelMathPoint2D>{};
  }
};

QEL_BIND_TIE(DfDftBalloon, QelI2DGeoVisu, QelDftBalloonVisu);
QEL_BIND_TIE(DfDftBalloon, QelIDftDittoVisu, QelDftBalloonVisu);
