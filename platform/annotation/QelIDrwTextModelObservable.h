#pragma once

#include "platform/object/QelObject.h"

/// Implemented by a component that shows a text and wants to hear of its changes.
class QelIDrwTextModelListener : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwTextModelListener, QelBaseUnknown);

 public:
  virtual void OnTextChanged() = 0;
  virtual void OnContentReset() = 0;
  virtual void OnSymbolChanged() = 0;
  virtual void OnFrameChanged() = 0;
  virtual void OnSelectionChanged() = 0;
  virtual void OnFieldInserted() = 0;
};
using QelIDrwTextModelListener_var = QelHandle<QelIDrwTextModelListener>;

/// The listeners of a text. They are held weakly, once each, and told in the order they came.
class QelIDrwTextModelObservable : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwTextModelObservable, QelBaseUnknown);

 public:
  virtual QelResult AddListener(QelBaseUnknown* listener) = 0;
  virtual QelResult RemoveListener(QelBaseUnknown* listener) = 0;

  virtual QelResult NotifyTextChanged() = 0;
  virtual QelResult NotifyContentReset() = 0;
  virtual QelResult NotifySymbolChanged() = 0;
  virtual QelResult NotifyFrameChanged() = 0;
  virtual QelResult NotifySelectionChanged() = 0;
  virtual QelResult NotifyFieldInserted() = 0;
};
using QelIDrwTextModelObservable_var = QelHandle<QelIDrwTextModelObservable>;
