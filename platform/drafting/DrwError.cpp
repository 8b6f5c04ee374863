#include <mutex>

#include "platform/drafting/QelDrwError.h"

namespace {

std::mutex shownMutex;
std::vector<QelAnnError> shown;

}  // namespace

void QelDrwError::ThrowOrShow(const QelAnnError& error, const char* /*file*/, int /*line*/) {
  const std::scoped_lock lock(shownMutex);
  shown.push_back(error);
}

std::vector<QelAnnError> QelDrwError::TakeShownErrors() {
  const std::scoped_lock lock(shownMutex);
  return std::exchange(shown, {});
}
