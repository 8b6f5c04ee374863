#pragma once

#include <ctime>
#include <optional>

#include "platform/system/QelExport.h"
#include "platform/system/QelUnicodeString.h"

/// A moment, to the second.
class QEL_API QelTime {
 public:
  /// Now.
  QelTime();
  explicit QelTime(std::time_t seconds) : seconds_(seconds) {}

  /// A date and a time of day in the local time zone. Months count from 1.
  static QelTime Local(int year, int month, int day, int hour, int minute);

  std::time_t Gettime_t() const { return seconds_; }
  /// The local time in a `strftime` format; empty when it cannot be expressed.
  QelUnicodeString ConvertToString(const char* format) const;

  /// Stops the clock at a moment, or lets it run again. For hosts and tests.
  static void SetClock(std::optional<QelTime> now);

  friend bool operator==(const QelTime&, const QelTime&) = default;

 private:
  std::time_t seconds_;
};
