#pragma once

#include <optional>

#include "QelDrwAnnotWithLeadVisuExt.h"
#include "QelDrwComplexTextVisuData.h"

#include "platform/drafting/QelIDftDittoVisu.h"

class QelIDftGDT;

/// The display of a tolerance frame: a `QelDftGDT2DBagRep` with the leaders in it, moved in place
/// by `QelDrwTextModify`.
class GLOSSMARK_API QelDftGDTVisuExt : public QelDrwAnnotWithLeadVisuExt,
                                       public virtual QelIDftDittoVisu {
  GLOSSMARK_CLASS(QelDftGDTVisuExt, QelDrwAnnotWithLeadVisuExt);

 public:
  /// Every decision of the frame's layout: placement, mirroring, anchor, blanking, display. `level`
  /// is that of a ditto, 0 elsewhere. `kQelFail` without frame; `kQelUnexpected` when an interface
  /// is missing, with the fields read until then.
  static QelResult ComputeVisuData(QelIDftGDT* frame, int level, QelDrwComplexTextVisuData& data);

  /// An empty frame rep for an inactive frame or one without standard; none when the layout fails.
  QelRef<Qel2DRep> BuildRep() override;
  /// A move takes the new matrix and rebuilds only the leaders.
  QelRepChange ModifyRep(const QelNotification& notification) override;

  QelRef<Qel2DRep> BuildDittoRep(QelBaseUnknown* context, const Qel3x3Matrix& matrix,
                                 int level) override;
  /// These two do nothing.
  QelRef<Qel2DRep> BuildSolvedDittoRep(QelBaseUnknown*, const Qel3x3Matrix&, int) override {
    return {};
  }
  QelResult ApplyDittoMatrix(QelBaseUnknown*, Qel2DRep*, const Qel3x3Matrix&, int) override {
    return kQelOk;
  }

 protected:
  void GetLineGraphicAttribute(QelIVisProperties& properties,
                               QelVisPropertiesValues& values) override;
  void SetLineGraphicAttribute(Qel2DRep& rep, QelVisPropertyType type,
                               const QelVisPropertiesValues& values) override;

  QelResult GetLeaderSymbol(QelDrwStandardCode standard, QelIDrwLeader& leader,
                            QelDrwLeaderRepData::End& head) override;
  QelResult AddAnchorPoints(const Anchors& anchors, LeaderPath& path) override;
  QelResult AddLeaderRep(Qel2DBagRep& bag, QelDrwLeaderRepData& data) override;
  void RemoveLeaderReps(Qel2DBagRep& bag, int count) override;
  int GetAnnotationVersion() override;
  QelList<QelMathPoint2D> GetFramePoints(Qel2DBagRep& bag) override;
  QelList<QelMathPoint2D> GetAnchorPoints(Qel2DBagRep& bag, QelDrwStandardCode standard,
                                          bool standardBehavior) override;

 private:
  /// Builds the leaders with the visualisation data computed once for all of them.
  int BuildLeaders(Qel2DBagRep& bag);
  double GetDeltaScale(int anchor, const QelDrwComplexTextVisuData& data);

  std::optional<QelDrwComplexTextVisuData> leaderData_;
};
