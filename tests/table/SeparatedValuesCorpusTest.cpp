/*
 * Runs every file of the separated-values fuzz folder through TrySeparatedValues, where null means
 * success, and reads them in binary so the bytes stay unchanged.
 */
#include <filesystem>
#include <fstream>

#include "fuzz/SeparatedValuesTrial.h"

#include "tests/support/Test.h"

TEST(SeparatedValuesCorpus, EveryInputReadsBackFromItsQuotedForm) {
  for (const auto& entry :
       std::filesystem::directory_iterator(GLOSSMARK_SOURCE_DIR "/fuzz/separated-values")) {
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string input(std::istreambuf_iterator<char>(file), {});
    EXPECT_STREQ(TrySeparatedValues(input), nullptr) << entry.path();
  }
}
