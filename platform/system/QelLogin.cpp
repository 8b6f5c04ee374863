#include "platform/system/QelLogin.h"

#include <cstdlib>
#include <utility>

namespace {

constexpr int kLongestLoginName = 255;

std::optional<QelUnicodeString> imposedName;

QelUnicodeString NameFromEnvironment() {
  for (const char* variable : {"LOGNAME", "USER", "USERNAME"}) {
    if (const char* name = std::getenv(variable); name && *name) return name;
  }
  return {};
}

}  // namespace

std::optional<QelUnicodeString> QelGetLoginName() {
  const QelUnicodeString name = imposedName ? *imposedName : NameFromEnvironment();
  if (name.IsEmpty()) return std::nullopt;
  return name.SubString(0, kLongestLoginName);
}

void QelSetLoginName(std::optional<QelUnicodeString> name) { imposedName = std::move(name); }
