#pragma once

#include "QelDrwParameterTextAdapter.h"

#include "platform/feature/QelKeySetDraftCatalog.h"

/// The main extension of a callout's text. It stores, edits and links its rich text as any text
/// does, but the callout owns the rest: the callout's build places it, its anchor is the middle of
/// its box and it shows its value; it has no leaders, no wrapping and no associative links, and
/// refuses the interactive moves. It links only to knowledge parameters as a whole.
class GLOSSMARK_API QelEAnnCalloutText : public QelDrwParameterTextAdapter {
  GLOSSMARK_CLASS(QelEAnnCalloutText, QelDrwParameterTextAdapter);

 public:
  // Associative position and orientation: refused.

  QelResult GetAssociativePosition(QelBaseUnknown_var& element) override;
  QelResult GetAssociativePosition(QelHandle<QelIDrwAssociativePosition>& position) override;
  QelResult SetAssociativePosition(QelBaseUnknown* element) override;
  QelResult SetAssociativePosition(const QelHandle<QelIDrwAssociativePosition>& position) override;
  QelResult GetAssociativeOrientation(
      QelHandle<QelIDrwAssociativeOrientation>& orientation) override;
  QelResult GetAssociativeOrientation(QelBaseUnknown_var& element) override;
  QelResult SetAssociativeOrientation(
      const QelHandle<QelIDrwAssociativeOrientation>& orientation) override;
  QelResult SetAssociativeOrientation(QelBaseUnknown* element) override;

  // The interactive and the explode moves: refused.

  using QelDrwParameterTextAdapter::Move;
  void Move(const QelMathTransformation2D& transformation) override;
  QelListValQelBaseUnknown_var GetMovable() override;
  QelResult BeforeMove() override;
  QelResult AfterMove() override;
  QelResult BeforeEquivMove() override;
  QelResult AfterEquivMove() override;
  QelResult EquivMove(const QelMathTransformation2D& transformation) override;

  /// The value is always shown.
  QelResult SetTextBoxDisplay(QelDftTextBoxDisplay display) override;
  QelResult GetTextBoxDisplay(QelDftTextBoxDisplay& display) override;

  // Leaders: refused.

  QelIDrwLeader_var GetLeader(int index) override;
  int GetNbLeader() override;
  void AddLeader(const QelIDrwLeader_var& leader) override;
  void RemoveLeader(int index) override;
  void RemoveLeader(const QelIDrwLeader_var& leader) override;
  void GetLeaderAnchorPoints(QelList<QelMathPoint2D>& points, QelRawCollint& codes) override;
  QelMathPoint2D GetLeaderAnchorPoint(int index) override;
  QelResult GetAnchorDeltas(QelRawColldouble& deltas) override;
  QelResult GetAnchorDeltasAndVectors(QelRawColldouble& deltas,
                                      QelList<QelMathDirection2D>& vectors) override;
  void SetLeadersVisualization(int mode) override;
  int GetLeadersVisualization() override;

  /// The anchor is always the middle of the box: only that code is taken, and nothing is stored.
  QelResult SetAnchorPoint(int code) override;
  QelResult GetAnchorPoint(int& code) override;

 protected:
  QelResult CheckTextProperty(QelDrwTextProperty, int, int) override { return kQelOk; }
  QelResult CheckTextParameter(QelDrwTextParameter) override { return kQelOk; }
};
