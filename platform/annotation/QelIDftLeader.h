#pragma once

#include "platform/annotation/QelAnnotationCodes.h"
#include "platform/object/QelObject.h"

class QelIDftElementWithLeader;
enum class QelSymbolType : int;

/// The public interface of a 2D leader. Points, anchors and gaps are as in `QelIDrwLeader`; buffers
/// are for the caller to `free`.
class QelIDftLeader : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftLeader, QelBaseUnknown);

 public:
  virtual QelResult GetSymbolType(QelSymbolType* type) = 0;
  virtual QelResult SetSymbolType(QelSymbolType type) = 0;
  /// What carries the leader and, unless `anchor` is null, the anchor point in use.
  virtual QelResult GetOwnerElement(QelIDftElementWithLeader** owner, int* anchor) = 0;
  virtual QelResult GetAnchorPoint(int* anchor) = 0;
  virtual QelResult SetAnchorPoint(int anchor) = 0;

  virtual QelResult GetNbPoints(int* count) = 0;
  virtual QelResult AddPoint(int after, const double point[2]) = 0;
  virtual QelResult RemovePoint(int index) = 0;
  virtual QelResult SetPoint(int index, const double point[2]) = 0;
  /// x and y of each stored point.
  virtual QelResult GetPoints(double** coordinates) = 0;
  virtual QelResult GetPoint(int index, double point[2]) = 0;

  virtual QelResult SetPointedElement(QelBaseUnknown* element) = 0;
  virtual QelResult GetPointedElement(QelBaseUnknown** element) = 0;
  virtual QelResult GetLineProperties(const QelIID& iid, void** properties) = 0;

  virtual QelResult AddGap(const double first[2], const double second[2]) = 0;
  virtual QelResult RemoveGap(int index) = 0;
  virtual QelResult GetNbGaps(int* count) = 0;
  virtual QelResult GetGaps(double** values, int* count) = 0;

  virtual QelResult GetAnchorSymbol(QelLeaderAnchorSymbol& symbol) = 0;
  virtual QelResult SetAnchorSymbol(QelLeaderAnchorSymbol symbol) = 0;
  virtual QelResult GetAnchorSymbolDisplay(bool* shown) = 0;
  virtual QelResult SetAnchorSymbolDisplay(bool shown) = 0;
  virtual QelResult GetMoveMode(bool* on) = 0;
  virtual QelResult SetMoveMode(bool on) = 0;
};
using QelIDftLeader_var = QelHandle<QelIDftLeader>;
