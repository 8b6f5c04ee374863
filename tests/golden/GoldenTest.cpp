#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/samples/Sample.h"
#include "tests/support/Test.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ostringstream contents;
  contents << std::ifstream(path, std::ios::binary).rdbuf();
  return contents.str();
}

/// The first line in which the two differ, from each.
std::string FirstDifference(const std::string& golden, const std::string& drawn) {
  const auto offset =
      static_cast<std::size_t>(std::ranges::mismatch(golden, drawn).in1 - golden.begin());
  const std::size_t start = offset == 0 ? 0 : golden.rfind('\n', offset - 1) + 1;
  const auto lineOf = [start](const std::string& text) {
    return text.substr(start, text.find('\n', start) - start);
  };
  return "golden: " + lineOf(golden) + "\ndrawn:  " + lineOf(drawn);
}

TEST(Golden, EverySampleSheetIsDrawnAsItWasAccepted) {
  const auto folder = std::filesystem::path(GLOSSMARK_SOURCE_DIR) / "tests" / "golden";
  for (const Sample* sample : Sample::All()) {
    const std::string golden = ReadFile(folder / sample->GetFileName());
    std::string drawn;
    try {
      drawn = sample->ToSvg();
    } catch (const SampleStepFailure& failure) {
      ADD_FAILURE() << sample->GetFileName() << " is not drawn: " << failure.what();
      continue;
    }
    EXPECT_TRUE(drawn == golden) << sample->GetFileName() << " has changed.\n"
                                 << FirstDifference(golden, drawn)
                                 << "\nTo accept the change: make golden";
  }
  // An isolated callout tells of every view of its closing drawing that it cannot know its
  // definition.
  TakeFailedChecks("QelEAnnCalloutLinks.cpp");
}

TEST(Golden, ASampleStepThatFailsIsReportedByName) {
  SAMPLE_STEP(kQelFalse);
  SAMPLE_STEP(kQelStandardValue);
  const auto reported = [](auto step) {
    try {
      step();
    } catch (const SampleStepFailure& failure) {
      return std::string(failure.what());
    }
    return std::string();
  };
  EXPECT_THAT(reported([] { SAMPLE_STEP(kQelInvalidArg); }),
              testing::MatchesRegex("GoldenTest.cpp:[0-9]+: the step kQelInvalidArg failed "
                                    "\\(0x80070057\\)"));
}

}  // namespace
