/*
 * Turns a field index into the string it shows: 0 asks the system for the login name, and 1 to 5
 * format the present time with the pattern stored one place lower.
 */
#include "QelAnnAppTextToolbox.h"

#include "platform/system/QelLogin.h"
#include "platform/system/QelTime.h"

namespace {

constexpr int kLoginName = 0;
// Of the values from 1 on.
constexpr const char* kTimeFormats[] = {"%H:%M", "%d/%m/%Y", "%d/%m", "%m/%y", "%Y"};

}  // namespace

QelResult QelAnnAppTextToolbox::SolveValue(int index, QelUnicodeString& value) {
  QEL_REQUIRE(index >= kLoginName && index <= std::ssize(kTimeFormats));
  if (index != kLoginName) {
    value = QelTime().ConvertToString(kTimeFormats[index - 1]);
    return kQelOk;
  }
  const std::optional<QelUnicodeString> name = QelGetLoginName();
  // A missing name empties value as well as failing, so no earlier text stays in it.
  value = name.value_or(QelUnicodeString());
  return name ? kQelOk : kQelFail;
}
