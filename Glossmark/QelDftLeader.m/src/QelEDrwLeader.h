#pragma once

#include <optional>

#include "Glossmark.h"
#include "QelDrwLeaderGaps.h"
#include "QelDrwLeaderPoints.h"
#include "QelDrwLeaderServices.h"

#include "platform/drafting/QelIDrwAssociativePosition.h"

/// The data of a 2D leader, all of which lies in the feature's attributes.
///
/// Its owner is the annotation or ditto at the top. Its carrier, on whose anchor points it starts,
/// is that owner or, for a leader on a leader, the other leader.
class QelEDrwLeader : public virtual QelIDrwLeader {
  GLOSSMARK_CLASS(QelEDrwLeader, QelBaseUnknown);

 public:
  void SetSymbolType(QelSymbolType type) override;
  QelSymbolType GetSymbolType() override;
  void SetAnchorPoint(int anchor) override;
  void ComputeAnchorPoint(int& anchor, bool& stored) override;
  int GetAnchorPoint() override;

  /// A change of the number of points removes every gap. The leaders on this one stay on their
  /// points, and go with them.
  void AddPoint(int after, double x, double y) override;
  int GetNbPoints() override;
  QelList<QelMathPoint2D> GetPoints() override;
  QelMathPoint2D GetPoint(int index) override;
  void SetPoint(int index, double x, double y) override;
  void RemovePoint(int index) override;

  void SetPointAssoc(const QelIDrwAssociativePosition_var& position) override;
  QelIDrwAssociativePosition_var GetPointAssoc() override;
  void SetOrientAssoc(const QelIDrwAssociativeOrientation_var& orientation) override;
  QelIDrwAssociativeOrientation_var GetOrientAssoc() override;
  void SetLeadAngleType(int type) override;
  int GetLeadAngleType() override;
  void SetLeadAngle(double degrees) override;
  double GetLeadAngle() override;
  void SetAttachElem(QelBaseUnknown* element) override;
  QelISpecObject_var GetAttachElem() override;

  QelResult AddGap(const double first[2], const double second[2]) override;
  QelResult RemoveGap(int index) override;
  QelResult GetNbGaps(int* count) override;
  QelResult GetGaps(double** values, int* count) override;

  QelResult GetAnchorSymbol(QelLeaderAnchorSymbol& symbol) override;
  /// Also clears the symbol that the owner holds for all its leaders.
  QelResult SetAnchorSymbol(QelLeaderAnchorSymbol symbol) override;
  QelResult GetAnchorSymbolDisplay(bool* shown) override;
  QelResult SetAnchorSymbolDisplay(bool shown) override;
  QelResult GetMoveMode(bool* on) override;
  QelResult SetMoveMode(bool on) override;

  QelResult CreatePointAssoc(QelBaseUnknown* element, int behavior, int projection) override;
  QelResult CreateOrientAssoc(QelBaseUnknown* element, int mode) override;

 private:
  QelDrwLeaderPoints Points() { return QelDrwLeaderPoints(AttributesOf(this)); }
  QelDrwLeaderGaps Gaps() { return QelDrwLeaderGaps(AttributesOf(this)); }
  QelBaseUnknown_var Owner();
  QelIDrwEltWithLeader_var Carrier();
  std::optional<QelDrwLeaderStart> NearestStart(QelIDrwEltWithLeader& carrier);
  QelDrwLeaderStart StartOn(QelIDrwEltWithLeader& carrier);
  QelMathPoint2D GetBend();
  void SetBend(QelMathPoint2D wanted);
  void RefreshOrientations();
};
