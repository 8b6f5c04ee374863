#pragma once

#include "platform/object/QelObject.h"

class QelISpecObject;

/// An element of a view that can be pasted and that may point at other elements.
class QelIDrwElement : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwElement, QelBaseUnknown);

 public:
  /// Puts a fresh copy in its place under `target`: a view, or anything that lies in one.
  virtual void AdjustForPaste(const QelHandle<QelISpecObject>& target) = 0;
  /// Appends, pair by pair, each element pointed at and the link feature that points at it.
  virtual QelResult GetPointedElements(QelListValQelBaseUnknown_var& elements,
                                       QelListValQelBaseUnknown_var& links) = 0;
  /// Points each link at the element of the same position.
  virtual QelResult SetPointedElements(const QelListValQelBaseUnknown_var& elements,
                                       const QelListValQelBaseUnknown_var& links) = 0;
  /// 0 when the element may lie in `view`, as most may.
  virtual QelResult IsViewValid(QelBaseUnknown* /*view*/) { return kQelOk; }
  /// Has the element follow what it depends on again; not every element can.
  virtual QelResult UpdateElement() { return kQelNotImplemented; }
};
using QelIDrwElement_var = QelHandle<QelIDrwElement>;
