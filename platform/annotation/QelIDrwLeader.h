#pragma once

#include "platform/annotation/QelAnnotationCodes.h"
#include "platform/math/QelMath2D.h"
#include "platform/object/QelObject.h"
#include "platform/system/QelBitField.h"

class QelIDrwAssociativeOrientation;
class QelIDrwAssociativePosition;
class QelISpecObject;
enum class QelSymbolType : int;

/// The two parts of a leader's attribute "LeadAngletype".
constexpr BitField kQelLeadAngleTypeField{.shift = 0, .width = 24};
constexpr BitField kQelLeaderVersionField{.shift = 24, .width = 8};

/// A 2D leader. Its stored points count from 1, the tip, towards the annotation; point 0, the bend
/// next to the annotation, is computed from the anchor point and the anchor delta.
///
/// A gap is a pair of places on the polyline, each the number of a segment plus a fraction of it.
class QelIDrwLeader : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwLeader, QelBaseUnknown);

 public:
  virtual void SetSymbolType(QelSymbolType type) = 0;
  virtual QelSymbolType GetSymbolType() = 0;
  /// The anchor points of the owner count from 1; 0 or less leaves the choice to the leader.
  virtual void SetAnchorPoint(int anchor) = 0;
  /// The anchor point in use, and whether it is the stored one rather than the nearest.
  virtual void ComputeAnchorPoint(int& anchor, bool& stored) = 0;
  virtual int GetAnchorPoint() = 0;

  virtual void AddPoint(int after, double x, double y) = 0;
  virtual int GetNbPoints() = 0;
  /// The stored points.
  virtual QelList<QelMathPoint2D> GetPoints() = 0;
  virtual QelMathPoint2D GetPoint(int index) = 0;
  /// For point 0 this sets the anchor delta of the owner.
  virtual void SetPoint(int index, double x, double y) = 0;
  /// A negative index removes every point.
  virtual void RemovePoint(int index) = 0;

  virtual void SetPointAssoc(const QelHandle<QelIDrwAssociativePosition>& position) = 0;
  virtual QelHandle<QelIDrwAssociativePosition> GetPointAssoc() = 0;
  virtual void SetOrientAssoc(const QelHandle<QelIDrwAssociativeOrientation>& orientation) = 0;
  virtual QelHandle<QelIDrwAssociativeOrientation> GetOrientAssoc() = 0;

  virtual void SetLeadAngleType(int type) = 0;
  virtual int GetLeadAngleType() = 0;
  virtual void SetLeadAngle(double degrees) = 0;
  virtual double GetLeadAngle() = 0;

  virtual void SetAttachElem(QelBaseUnknown* element) = 0;
  /// The linked element, or else the father when that is an annotation.
  virtual QelHandle<QelISpecObject> GetAttachElem() = 0;

  virtual QelResult AddGap(const double first[2], const double second[2]) = 0;
  /// 0 removes every gap.
  virtual QelResult RemoveGap(int index) = 0;
  virtual QelResult GetNbGaps(int* count) = 0;
  /// A buffer of two values per gap for the caller to `free`; it stays null without gaps.
  virtual QelResult GetGaps(double** values, int* count) = 0;

  virtual QelResult GetAnchorSymbol(QelLeaderAnchorSymbol& symbol) = 0;
  virtual QelResult SetAnchorSymbol(QelLeaderAnchorSymbol symbol) = 0;
  /// Whether the anchor symbol is the circle.
  virtual QelResult GetAnchorSymbolDisplay(bool* shown) = 0;
  virtual QelResult SetAnchorSymbolDisplay(bool shown) = 0;
  virtual QelResult GetMoveMode(bool* on) = 0;
  virtual QelResult SetMoveMode(bool on) = 0;

  /// Ties the tip to an element. The two integers go to the new associative position.
  virtual QelResult CreatePointAssoc(QelBaseUnknown* element, int behavior, int projection) = 0;
  /// Keeps the first segment perpendicular to an element.
  virtual QelResult CreateOrientAssoc(QelBaseUnknown* element, int mode) = 0;
};
using QelIDrwLeader_var = QelHandle<QelIDrwLeader>;
