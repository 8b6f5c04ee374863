#include "platform/system/QelLog.h"

#include <cstdio>
#include <utility>

namespace {

QelLogRedirection::Sink& CurrentSink() {
  static QelLogRedirection::Sink sink = [](std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
  };
  return sink;
}

}  // namespace

void QelLogError(std::string_view line) { CurrentSink()(line); }

QelLogRedirection::QelLogRedirection(Sink sink)
    : previous_(std::exchange(CurrentSink(), std::move(sink))) {}

QelLogRedirection::~QelLogRedirection() { CurrentSink() = std::move(previous_); }
