#pragma once

#include "platform/object/QelObject.h"

/// A list of strings that is itself an object, as a host hands it to a table factory. Positions
/// count from 0.
class QelIDftStringList : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftStringList, QelBaseUnknown);

 public:
  virtual QelResult Count(int* count) = 0;
  /// A new zero-terminated buffer that the caller frees, or none.
  virtual QelResult Item(int position, wchar_t** string) = 0;
};
using QelIDftStringList_var = QelHandle<QelIDftStringList>;

class QEL_API QelDftStringListImpl : public virtual QelIDftStringList {
  QEL_CLASS(QelDftStringListImpl, QelBaseUnknown);

 public:
  QelDftStringListImpl() = default;
  explicit QelDftStringListImpl(QelListValQelUnicodeString items) : items_(std::move(items)) {}

  QelResult Count(int* count) override;
  QelResult Item(int position, wchar_t** string) override;

 private:
  QelListValQelUnicodeString items_;
};
