#pragma once

// Observers of views: of the plane of a view, of its make-up and of the views of a sheet. Each
// observable holds its observers weakly; removing one that is not there succeeds.

#include "platform/object/QelObject.h"

class QelISheet;
class QelIView;

/// Told when the plane of a view, its axis in the model, changes.
class QelIViewPlaneObserver : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIViewPlaneObserver, QelBaseUnknown);

 public:
  virtual void OnViewPlaneChanged() = 0;
};
using QelIViewPlaneObserver_var = QelHandle<QelIViewPlaneObserver>;

/// Answered by views.
class QelIViewPlaneObservable : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIViewPlaneObservable, QelBaseUnknown);

 public:
  virtual QelResult AddViewPlaneObserver(QelIViewPlaneObserver* observer) = 0;
  virtual QelResult RemoveViewPlaneObserver(QelIViewPlaneObserver* observer) = 0;
};
using QelIViewPlaneObservable_var = QelHandle<QelIViewPlaneObservable>;

/// Told when the make-up of a view changes.
class QelIDftVMUObserver : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftVMUObserver, QelBaseUnknown);

 public:
  virtual void OnScaleChanged() = 0;
  virtual void OnPositionChanged() = 0;
  virtual void OnAngleChanged() = 0;
};
using QelIDftVMUObserver_var = QelHandle<QelIDftVMUObserver>;

/// Answered by make-ups.
class QelIDftVMUObservable : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftVMUObservable, QelBaseUnknown);

 public:
  virtual QelResult AddVMUObserver(QelIDftVMUObserver* observer) = 0;
  virtual QelResult RemoveVMUObserver(QelIDftVMUObserver* observer) = 0;
};
using QelIDftVMUObservable_var = QelHandle<QelIDftVMUObservable>;

/// Told of the views of the sheet that holds the element. A sheet tells every annotation of its
/// views that answers it, over a list taken before the first call, so that one told may delete
/// itself. The flag of a deletion is that of `LifeCycleObject::remove`.
class QelISheetViewsObserver : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelISheetViewsObserver, QelBaseUnknown);

 public:
  virtual void OnViewAdded(QelISheet* sheet, QelIView* view) = 0;
  /// Before a view that is deleted by itself goes, with its contents.
  virtual void OnBeforeViewDeleted(QelISheet* sheet, QelIView* view, int flag) = 0;
  /// After one or more views were deleted.
  virtual void OnAfterViewDeleted(QelISheet* sheet) = 0;
  /// Before each of several views that are deleted at once goes.
  virtual void OnBeforeViewsDeleted(QelISheet* sheet, QelIView* view, int flag) = 0;
  virtual void OnViewActivated(QelISheet* sheet, QelIView* view) = 0;
  virtual void OnViewsReordered(QelISheet* sheet) = 0;
};
using QelISheetViewsObserver_var = QelHandle<QelISheetViewsObserver>;

/// Does nothing on each notification; observers replace those they take.
class QEL_API QelESheetViewsObserverAdapter : public virtual QelISheetViewsObserver {
  QEL_CLASS(QelESheetViewsObserverAdapter, QelBaseUnknown);

 public:
  void OnViewAdded(QelISheet*, QelIView*) override {}
  void OnBeforeViewDeleted(QelISheet*, QelIView*, int) override {}
  void OnAfterViewDeleted(QelISheet*) override {}
  void OnBeforeViewsDeleted(QelISheet*, QelIView*, int) override {}
  void OnViewActivated(QelISheet*, QelIView*) override {}
  void OnViewsReordered(QelISheet*) override {}
};
