#pragma once

#include <string_view>

// A check that fails during a test fails the test, unless the test claims it before it ends.

/// Claims the failed checks so far whose line contains `text`, and tells how many there were:
/// `EXPECT_EQ(TakeFailedChecks("NULL handler"), 1);`.
int TakeFailedChecks(std::string_view text = "");
