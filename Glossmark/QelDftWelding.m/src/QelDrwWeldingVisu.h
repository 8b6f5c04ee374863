#pragma once

#include "QelDrwWelding2DBagRep.h"
#include "QelEDrwAnnWithTextRangeVisu.h"

class QelIDftAnnDataFromStd;
class QelIDftWelding;
struct QelDftWeldingLayoutInput;

/// The display of a welding symbol: a `QelDrwWelding2DBagRep` with the texts in columns on both
/// sides of the reference line, the weld glyphs with their contours and finishes, the
/// identification line, the stagger mark, the reference text beyond the tail, the blanking and the
/// leaders, which meet the reference line at one of its ends.
class GLOSSMARK_API QelDrwWeldingVisu : public QelEDrwAnnWithTextRangeVisu {
  GLOSSMARK_CLASS(QelDrwWeldingVisu, QelEDrwAnnWithTextRangeVisu);

 public:
  /// A move is applied in place, unless it takes the leaders to the other end of the reference
  /// line, after which the rep is rebuilt.
  QelRepChange ModifyRep(const QelNotification& notification) override;

 protected:
  QelRef<QelDrwTextRangeBagRep> BuildTextRangeRep(const Ditto* ditto) override;
  void InitVisuData(QelDrwTextRangeVisuData& data) override;
  QelDrwTextExtents GetTextExtents(Qel2DBagRep& bag) override;
  int GetAnnotationVersion() override;

  // The leaders and the graphic properties of a built rep.

  void SetLineGraphicAttribute(Qel2DRep& rep, QelVisPropertyType type,
                               const QelVisPropertiesValues& values) override;
  /// The standard's arrow for a leader of its own and the filled arrow for a leader on a leader,
  /// where their symbol is automatic.
  QelResult GetLeaderSymbol(QelDrwStandardCode standard, QelIDrwLeader& leader,
                            QelDrwLeaderRepData::End& head) override;
  QelResult AddAnchorPoints(const Anchors& anchors, LeaderPath& path) override;
  QelResult AddFrameInterruptions(std::span<const QelMathPoint2D> points, std::vector<double>& gaps,
                                  std::span<const QelMathPoint2D> contour) override;
  /// Leaders on leaders run into the symbol; those of leader version 3 and below have no blanking.
  CarriedLeaderRules GetCarriedLeaderRules() override {
    return {.interruptedByFrame = false, .firstVersionWithBlanking = 4, .showAnchorSymbol = true};
  }
  bool PlacesRepWithoutMatrix() override { return true; }
  /// The corners of the box, clockwise from the top left.
  QelList<QelMathPoint2D> GetFramePoints(Qel2DBagRep& bag) override;
  QelList<QelMathPoint2D> GetAnchorPoints(Qel2DBagRep& bag, QelDrwStandardCode standard,
                                          bool standardBehavior) override;
  /// The symbol where a leader meets the line points along it, away from the leader's end.
  QelResult AddLeaderRep(Qel2DBagRep& bag, QelDrwLeaderRepData& data) override;

  /// Decides at which end of the reference line the leaders meet it, from the last point of the
  /// first leader, and sets the rep's tail end to the other one. With `useRepMatrix` the rep's
  /// own matrix maps the sheet into the rep, else the matrix that the current data give.
  void ComputeLeaderEnd(QelDrwWelding2DBagRep& bag, bool useRepMatrix);
  /// From the sheet into the rep's coordinates, as `ComputeLeaderEnd` takes it.
  QelMathTransformation2D GetSymbolTransformation(QelDrwWelding2DBagRep& bag, bool useRepMatrix);
  /// Of the texts and glyphs (`QelVisSubElement::Texts`) or of the lines (`FrameLines`).
  QelGraphicAttributeSet GetGraphicAttribute(QelVisSubElement part);

  /// Decided again by each build and each move.
  QelDrwWeldingLeaderEnd _LeaderEnd = QelDrwWeldingLeaderEnd::Unknown;
  /// The end of the reference line at which the leaders stop, in the rep's coordinates.
  QelMathPoint2D _AttachPoint;
  /// Some weld, contour or finish of either side is drawn.
  bool _HasSymbol = false;
  /// In the line sub-rep; 0 when there is none.
  int _IdentificationLineIndex = 0;
  QelDrwStandardCode _StandardKind = QelDrwStandardCode::Iso;

 private:
  struct Build;

  /// The overrun of the reference line beyond the rows, as a ratio of the text size.
  static float GetOverrunFactor(const QelIDftAnnDataFromStd& standard);

  /// Lays the rows out and draws them.
  void AddRows(Build& build);
  /// The welds, contours and finishes of the rows, with their glyphs.
  void ReadWelds(Build& build, QelDftWeldingLayoutInput& input);
  void AddReferenceText(Build& build);
  void AddJunctionMarks(Build& build);
};
