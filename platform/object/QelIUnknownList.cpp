/*
 * Checks positions that count from 0 and shifts them to `items_`, which counts from 1.
 */
#include "platform/object/QelIUnknownList.h"

QelBaseUnknown_var QelIUnknownListImpl::Item(int position) const {
  return position >= 0 && position < Count() ? items_[position + 1] : nullptr;
}

QelResult QelIUnknownListImpl::Add(int position, const QelBaseUnknown_var& object) {
  // With 3 items, position 3 appends and 4 fails.
  if (position < 0 || position > Count()) return kQelInvalidArg;
  items_.InsertAt(position + 1, object);
  return kQelOk;
}

QEL_IMPLEMENTS(QelIUnknownListImpl, QelIUnknownList);
