#include "platform/system/QelCheck.h"

#include <cstdio>

#include "platform/system/QelLog.h"

bool QelReportFailedCheck(const char* kind, const char* message, const char* file, int line) {
  constexpr int kLineSize = 287;
  char text[kLineSize];
  std::snprintf(text, sizeof text, ">> ASSERTION FAILED %.32s: %.40s [File: %.128s:%4d].<<\n", kind,
                message, file, line);
  QelLogError(text);
  return false;
}

bool QelReportFailedCheck(int value, const char* message, const char* file, int line) {
  constexpr int kKindSize = 33;
  char kind[kKindSize];
  std::snprintf(kind, sizeof kind, "ON INT VALUE (VAL=%d)", value);
  return QelReportFailedCheck(kind, message, file, line);
}
