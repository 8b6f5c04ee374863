/*
 * Takes the present moment from the system clock, or from one process-wide stopped moment when
 * that is set, and converts between moments and local calendar time.
 */
#include "platform/system/QelTime.h"

namespace {

std::optional<QelTime> stoppedClock;

}  // namespace

QelTime::QelTime() : seconds_(stoppedClock ? stoppedClock->seconds_ : std::time(nullptr)) {}

QelTime QelTime::Local(int year, int month, int day, int hour, int minute) {
  constexpr int kFirstYear = 1900;
  std::tm local{};
  local.tm_year = year - kFirstYear;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  // A negative value makes `mktime` work out whether daylight saving applies.
  local.tm_isdst = -1;
  return QelTime(std::mktime(&local));
}

QelUnicodeString QelTime::ConvertToString(const char* format) const {
  constexpr std::size_t kLongestText = 256;
  const std::tm* local = std::localtime(&seconds_);
  if (!local || !format) return {};
  char text[kLongestText];
  // `strftime` gives 0 when the text and its terminator need more than 256 bytes, and the result
  // is then empty.
  return std::string_view(text, std::strftime(text, sizeof text, format, local));
}

void QelTime::SetClock(std::optional<QelTime> now) { stoppedClock = now; }
