/*
 * Answers count and item queries from a stored string list.
 */
#include "platform/annotation/QelIDftStringList.h"

QelResult QelDftStringListImpl::Count(int* count) {
  if (!count) return kQelInvalidArg;
  *count = items_.Size();
  return kQelOk;
}

QelResult QelDftStringListImpl::Item(int position, wchar_t** string) {
  // Positions 0 to Size() - 1 become list positions 1 to Size(), so an empty list refuses every
  // position.
  if (!string || position < 0 || position >= items_.Size()) return kQelInvalidArg;
  *string = items_[position + 1].ToWideBuffer();
  return kQelOk;
}

QEL_IMPLEMENTS(QelDftStringListImpl, QelIDftStringList);
