#include "platform/system/QelTime.h"

namespace {

std::optional<QelTime> stoppedClock;

}  // namespace

QelTime::QelTime() : seconds_(stoppedClock ? stoppedClock->seconds_ : std::time(nullptr)) {}

QelUnicodeString QelTime::ConvertToString(const char* format) const {
  constexpr std::size_t kLongestText = 256;
  const std::tm* local = std::localtime(&seconds_);
  if (!local || !format) return {};
  char text[kLongestText];
  return std::string_view(text, std::strftime(text, sizeof text, format, local));
}

void QelTime::SetClock(std::optional<QelTime> now) { stoppedClock = now; }
