#pragma once

#include "platform/annotation/QelAnnotationCodes.h"
#include "platform/math/QelMath3D.h"
#include "platform/object/QelObject.h"

class QelIDrwAssociativeOrientation;
class QelIDrwAssociativePosition;
enum class QelSymbolType : int;

/// A leader in space. Points, anchors and links are as in `QelIDrwLeader`.
class QelIAnn3DLeader : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIAnn3DLeader, QelBaseUnknown);

 public:
  virtual void SetSymbolType(QelSymbolType type) = 0;
  virtual QelSymbolType GetSymbolType() = 0;
  virtual void SetAnchorPoint(int anchor) = 0;
  virtual void ComputeAnchorPoint(int& anchor, bool& stored) = 0;
  virtual int GetAnchorPoint() = 0;

  virtual void AddPoint(int after, double x, double y, double z) = 0;
  virtual int GetNbPoints() = 0;
  virtual QelList<QelMathPoint> GetPoints() = 0;
  virtual QelMathPoint GetPoint(int index) = 0;
  virtual void SetPoint(int index, double x, double y, double z) = 0;
  virtual void RemovePoint(int index) = 0;

  virtual QelResult GetAnchorSymbol(QelLeaderAnchorSymbol& symbol) = 0;
  virtual QelResult SetAnchorSymbol(QelLeaderAnchorSymbol symbol) = 0;
  virtual QelResult GetMoveMode(bool* on) = 0;
  virtual QelResult SetMoveMode(bool on) = 0;

  virtual QelResult CreatePointAssoc(QelBaseUnknown* element, int behavior, int projection) = 0;
  /// The two getters answer `kQelFalse` when there is no link.
  virtual QelResult GetPointAssoc(QelHandle<QelIDrwAssociativePosition>& position) = 0;
  virtual QelResult CreateOrientAssoc(QelBaseUnknown* element, int mode) = 0;
  virtual QelResult GetOrientAssoc(QelHandle<QelIDrwAssociativeOrientation>& orientation) = 0;
};
using QelIAnn3DLeader_var = QelHandle<QelIAnn3DLeader>;

/// An annotation that carries 3D leaders, counted from 1.
class QelIAnnEltWith3DLeader : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIAnnEltWith3DLeader, QelBaseUnknown);

 public:
  virtual QelIAnn3DLeader_var Get3DLeader(int index) = 0;
  virtual int GetNb3DLeader() = 0;
  virtual void Add3DLeader(const QelIAnn3DLeader_var& leader) = 0;
  /// Deletes the leader.
  virtual void Remove3DLeader(const QelIAnn3DLeader_var& leader) = 0;
};
using QelIAnnEltWith3DLeader_var = QelHandle<QelIAnnEltWith3DLeader>;
