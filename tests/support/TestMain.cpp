/*
 * Collects logged lines while the tests run; those a test has not claimed through
 * `TakeFailedChecks` by its end fail it.
 */
#include <string>
#include <vector>

#include "platform/system/QelLog.h"
#include "tests/support/Test.h"

namespace {

std::vector<std::string> unclaimedChecks;

class FailOnUnclaimedChecks : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    // Empties the list first, so the next test starts with none.
    for (const std::string& line : std::exchange(unclaimedChecks, {})) {
      ADD_FAILURE() << "Unexpected failed check: " << line;
    }
  }
};

}  // namespace

int TakeFailedChecks(std::string_view text) {
  // An empty `text` matches every line and so takes them all.
  return static_cast<int>(std::erase_if(unclaimedChecks, [text](const std::string& line) {
    return line.find(text) != std::string::npos;
  }));
}

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  // The listener list takes ownership.
  testing::UnitTest::GetInstance()->listeners().Append(new FailOnUnclaimedChecks);
  const QelLogRedirection log([](std::string_view line) { unclaimedChecks.emplace_back(line); });
  return RUN_ALL_TESTS();
}
