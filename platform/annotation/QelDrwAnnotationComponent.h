#pragma once

#include "platform/annotation/QelDrwAnnotation.h"
#include "platform/annotation/QelIAnn3DLeader.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"

class QelAnnLeaderAnchor;

/// Adds to `QelDrwAnnotation` the orientation reference, the frame and the leaders. A kind fills
/// the box and the anchor points; without them both lie at the position.
class QEL_API QelDrwAnnotationComponent : public QelDrwAnnotation,
                                          public virtual QelIDrwAnnotationComponent,
                                          public virtual QelIDrwEltWithLeader,
                                          public virtual QelIAnnEltWith3DLeader {
  QEL_CLASS(QelDrwAnnotationComponent, QelDrwAnnotation);

 public:
  void SetGlobalTextStyle(const QelIDrwTextStyle_var& style) override;
  QelIDrwTextStyle_var GetGlobalTextStyle() override;
  void SetOrientationReference(DftOrientationReference reference) override;
  DftOrientationReference GetOrientationReference() override;
  /// That of `QelDrwAnnotation`: it builds no leader.
  QelResult Build() override;
  void UpdateLeader() override;
  QelHandle<QelIDrwAnnFrame> GetGlobalFrame() override;
  void SetGlobalFrame(const QelHandle<QelIDrwAnnFrame>& frame) override;
  void GetTextBox(QelMathPoint2D& lowerLeft, QelMathPoint2D& lowerRight, QelMathPoint2D& upperLeft,
                  QelMathPoint2D& upperRight) override;
  /// Both answer `kQelNotImplemented`.
  QelResult SetTextBoxDisplay(QelDftTextBoxDisplay display) override;
  QelResult GetTextBoxDisplay(QelDftTextBoxDisplay& display) override;

  QelIDrwLeader_var GetLeader(int index) override;
  int GetNbLeader() override;
  /// The annotation becomes the father of the leader.
  void AddLeader(const QelIDrwLeader_var& leader) override;
  /// Both delete the leader.
  void RemoveLeader(int index) override;
  void RemoveLeader(const QelIDrwLeader_var& leader) override;
  void GetLeaderAnchorPoints(QelList<QelMathPoint2D>& points, QelRawCollint& codes) override;
  QelMathPoint2D GetLeaderAnchorPoint(int index) override;
  QelResult GetAnchorDeltas(QelRawColldouble& deltas) override;
  /// From the feature's `QelIAnnLeadersAnchor`, each delta as `GetAnchorDelta` gives it.
  QelResult GetAnchorDeltasAndVectors(QelRawColldouble& deltas,
                                      QelList<QelMathDirection2D>& vectors) override;
  void SetLeadersVisualization(int mode) override;
  int GetLeadersVisualization() override;

  QelIAnn3DLeader_var Get3DLeader(int index) override;
  int GetNb3DLeader() override;
  void Add3DLeader(const QelIAnn3DLeader_var& leader) override;
  void Remove3DLeader(const QelIAnn3DLeader_var& leader) override;

 protected:
  /// The delta of one anchor as a kind hands it out; by default as it is stored.
  virtual double GetAnchorDelta(const QelAnnLeaderAnchor& anchor);
};
