#pragma once

#include "QelEDrwAnnWithTextRangeVisu.h"

class QelDftRough2DBagRep;
class QelIDftAnnDataFromStd;
class QelIDftRough;

/// The display of a roughness symbol: a `QelDftRough2DBagRep` with its texts, the symbol, the
/// blanking, the extension line to the edge that it stands beyond, and its leaders, which meet it
/// under its box or beside it as the standard says.
class GLOSSMARK_API QelEDftRough2DGeoVisu : public QelEDrwAnnWithTextRangeVisu {
  GLOSSMARK_CLASS(QelEDftRough2DGeoVisu, QelEDrwAnnWithTextRangeVisu);

 protected:
  QelRef<QelDrwTextRangeBagRep> BuildTextRangeRep(const Ditto* ditto) override;
  void InitVisuData(QelDrwTextRangeVisuData& data) override;
  QelDrwTextExtents GetTextExtents(Qel2DBagRep& bag) override;
  /// The extension line follows the symbol.
  void AfterMove(QelDrwTextRangeBagRep& bag) override;
  /// The extension line takes the symbol's colour and the standard's thickness.
  bool ApplyToOwnChild(int position, Qel2DRep& child, const QelVisPropertiesValues& own) override;

  QelResult GetLeaderSymbol(QelDrwStandardCode standard, QelIDrwLeader& leader,
                            QelDrwLeaderRepData::End& head) override;
  /// Chooses among the points under or beside the box, and draws the line under it.
  QelResult AddAnchorPoints(const Anchors& anchors, LeaderPath& path) override;
  /// From version 26 on, leaders are interrupted where they cross the blanked box.
  QelResult AddFrameInterruptions(std::span<const QelMathPoint2D> points, std::vector<double>& gaps,
                                  std::span<const QelMathPoint2D> contour) override;
  double GetLeaderGap(QelDrwStandardCode standard) override;
  QelResult AddLeaderRep(Qel2DBagRep& bag, QelDrwLeaderRepData& data) override;
  int GetAnnotationVersion() override;
  /// The corners of the box, clockwise from the top left.
  QelList<QelMathPoint2D> GetFramePoints(Qel2DBagRep& bag) override;
  QelList<QelMathPoint2D> GetAnchorPoints(Qel2DBagRep& bag, QelDrwStandardCode standard,
                                          bool standardBehavior) override;

 private:
  void AddTexts(QelDftRough2DBagRep& bag, QelIDftRough& rough,
                const QelIDftAnnDataFromStd& standard, const QelDrwTextRangeVisuData& data);
  void AddSymbol(QelDftRough2DBagRep& bag, const QelDrwTextRangeVisuData& data, bool longLeg);
  void AddBlanking(QelDftRough2DBagRep& bag, const QelDrwTextRangeVisuData& data);
  void UpdateExtensionLine(QelDftRough2DBagRep& bag);
  /// The factor of the anchor deltas: the view's scale for a symbol whose texts keep their size.
  double GetLeaderDeltaRatio();
};
