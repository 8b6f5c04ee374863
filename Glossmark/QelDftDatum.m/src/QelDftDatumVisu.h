#pragma once

#include "QelDftDatumKind.h"
#include "QelDrwTextVisuExt.h"
#include "QelListPtrQelDrwTextGroup.h"

/// What the two datum visualisations share: a text in its frame whose leaders take the datum's own
/// standard, symbols and additional lines, and attach around the frame. Each reads the row of the
/// kind it draws.
class GLOSSMARK_API QelDftDatumVisu : public QelDrwTextVisuExt {
  GLOSSMARK_CLASS(QelDftDatumVisu, QelDrwTextVisuExt);

 public:
  explicit QelDftDatumVisu(const QelDftDatumKind& kind) : kind_(kind) {}

 protected:
  /// A leader without a symbol of its own takes the datum's default; on an American drawing,
  /// that of the standard that the datum feature follows.
  QelResult GetLeaderSymbol(QelDrwStandardCode standard, QelIDrwLeader& leader,
                            QelDrwLeaderRepData::End& head) override;
  AdditionalLineScales GetAdditionalLineScales() override;
  QelResult AddLeaderRep(Qel2DBagRep& bag, QelDrwLeaderRepData& data) override;
  /// A fixed target lists its one anchor; its leader still meets the nearer side of its circle,
  /// without sliding. A movable target's leader ends at the apex of its movable mark, two radii
  /// out from the centre along the side's direction, so that the mark's strokes touch the circle
  /// from outside.
  QelResult AddAnchorPoints(const Anchors& anchors, LeaderPath& path) override;
  /// Always around the frame, or the text box, whatever the build asks for.
  QelList<QelMathPoint2D> GetAnchorPoints(Qel2DBagRep& bag, QelDrwStandardCode standard,
                                          bool) override;

 private:
  QelResult LeadToApex(const Anchors& anchors, LeaderPath& path);
  bool IsTarget() const { return &kind_ == &kDatumTargetFacts; }
  std::string_view DefaultSymbolStandard(QelDrwStandardCode standard);

  const QelDftDatumKind& kind_;
};

class GLOSSMARK_API QelDftDatumFeatureExtIVisu : public QelDftDatumVisu {
  GLOSSMARK_CLASS(QelDftDatumFeatureExtIVisu, QelDftDatumVisu);

 public:
  QelDftDatumFeatureExtIVisu() : QelDftDatumVisu(kDatumFeatureFacts) {}
};

class GLOSSMARK_API QelDftDatumTargetExtIVisu : public QelDftDatumVisu {
  GLOSSMARK_CLASS(QelDftDatumTargetExtIVisu, QelDftDatumVisu);

 public:
  QelDftDatumTargetExtIVisu() : QelDftDatumVisu(kDatumTargetFacts) {}

  /// Takes away the run of a size specifier that stands alone before a line feed of its own, as
  /// in a target whose size is only its specifier. Not applied when the target is drawn.
  void RemoveLeadingSymbolGroup(QelListPtrQelDrwTextGroup& runs);
};
