#pragma once

#include <functional>
#include <string_view>

#include "platform/system/QelExport.h"

/// Writes one line to the error log, which is standard error unless it is redirected.
QEL_API void QelLogError(std::string_view line);

/// Sends the error log to `sink` for as long as it lives. For hosts and tests.
class QEL_API QelLogRedirection {
 public:
  using Sink = std::function<void(std::string_view line)>;

  explicit QelLogRedirection(Sink sink);
  ~QelLogRedirection();
  QelLogRedirection(const QelLogRedirection&) = delete;
  QelLogRedirection& operator=(const QelLogRedirection&) = delete;

 private:
  Sink previous_;
};
