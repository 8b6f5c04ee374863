#pragma once

#include <string>

#include "platform/system/QelLog.h"

/// Reports a broken invariant. Ending the program is left to the host, so the caller must return.
inline void QelReportFatalError(const std::string& text, const char* file, int line) {
  QelLogError(text + " [File: " + file + ":" + std::to_string(line) + "]\n");
}

#define QEL_FATAL_ERROR() QelReportFatalError("AssertionFailed:0", __FILE__, __LINE__)
