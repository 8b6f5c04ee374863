#pragma once

#include "platform/feature/QelSpecCopy.h"

/// Clones features from one father to another: open the transaction, add the features, clone, then
/// visit the clones that have no father yet to place them.
class QEL_API QelOsmCloningService {
 public:
  /// Is told of each clone that the cloning left without a father.
  class Visitor {
   public:
    virtual ~Visitor() = default;
    virtual QelResult Visit(const QelISpecObject_var& clone) = 0;
  };

  /// From the features' father to the feature that is to hold the clones. Both must be features.
  QelResult OpenTransaction(const QelBaseUnknown_var& source, const QelBaseUnknown_var& target);
  /// The clone goes into `container`.
  QelResult Add(const QelBaseUnknown_var& feature, const QelIContainer_var& container);
  /// 0 when every feature added was cloned; 1 when nothing was cloned; negative without an open
  /// transaction.
  QelResult Clone();
  /// Stops at the first failure and gives it.
  QelResult Visit(Visitor& visitor);

 private:
  struct Entry {
    QelBaseUnknown_var source;
    QelIContainer_var container;
    QelISpecObject_var clone;
  };
  QelISpecObject_var source_;
  QelISpecObject_var target_;
  std::vector<Entry> entries_;
};
