#include "platform/knowledge/QelAnnInstanceAdapter.h"

QelIValue_var QelAnnInstanceAdapter::GetValue(const QelUnicodeString& name) {
  if (const QelIValue_var value = GetVolatileValue(name)) return value;
  return QelUjoInstanceAdapter::GetValue(name);
}
