#pragma once

#include "platform/drafting/QelIDrwElement.h"

class QelIView;

/// What the `QelIDrwElement` extensions of annotations and leaders share.
class QEL_API QelDrwElementAdapter : public virtual QelIDrwElement {
  QEL_CLASS(QelDrwElementAdapter, QelBaseUnknown);

 public:
  QelResult SetPointedElements(const QelListValQelBaseUnknown_var& elements,
                               const QelListValQelBaseUnknown_var& links) override;

 protected:
  /// The target itself when it is a view, else the view that it lies in; empty without one.
  static QelHandle<QelIView> GetViewFromTarget(const QelHandle<QelISpecObject>& target);
  /// Connects an element that has just joined a view: to the events of its father, which announces
  /// it, and, with its leaders and links, to what they subscribe to.
  void ReconnectForPaste();
  /// Appends what a part of the element points at; an empty handle adds nothing.
  static QelResult AddPointedElements(const QelIDrwElement_var& part,
                                      QelListValQelBaseUnknown_var& elements,
                                      QelListValQelBaseUnknown_var& links);
};

/// The `QelIDrwElement` of annotations: a paste puts the copy among the annotations of the target's
/// view, connects it and has it built; it points at what its parts point at.
class QEL_API QelAnnDrwElementAdapter : public QelDrwElementAdapter {
  QEL_CLASS(QelAnnDrwElementAdapter, QelDrwElementAdapter);

 public:
  void AdjustForPaste(const QelHandle<QelISpecObject>& target) override;
  QelResult GetPointedElements(QelListValQelBaseUnknown_var& elements,
                               QelListValQelBaseUnknown_var& links) override;
};
