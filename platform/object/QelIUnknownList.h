#pragma once

#include "platform/object/QelObject.h"

/// A list of objects that is itself an object. Positions count from 0.
class QelIUnknownList : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIUnknownList, QelBaseUnknown);

 public:
  virtual int Count() const = 0;
  /// Empty outside the list.
  virtual QelBaseUnknown_var Item(int position) const = 0;
  /// Inserts at a position from 0 to the count.
  virtual QelResult Add(int position, const QelBaseUnknown_var& object) = 0;
};
using QelIUnknownList_var = QelHandle<QelIUnknownList>;

class QEL_API QelIUnknownListImpl : public virtual QelIUnknownList {
  QEL_CLASS(QelIUnknownListImpl, QelBaseUnknown);

 public:
  QelIUnknownListImpl() = default;
  explicit QelIUnknownListImpl(QelListValQelBaseUnknown_var items) : items_(std::move(items)) {}

  int Count() const override { return items_.Size(); }
  QelBaseUnknown_var Item(int position) const override;
  QelResult Add(int position, const QelBaseUnknown_var& object) override;

 private:
  QelListValQelBaseUnknown_var items_;
};
