/*
 * Feeds the bytes of each entry in the corpus directory to TryStoredAttributes; a null answer is a
 * pass, and a failure names the entry's path.
 */
#include <filesystem>
#include <fstream>

#include "fuzz/StoredAttributesTrial.h"

#include "tests/support/Test.h"

TEST(StoredAttributesCorpus, EveryInputIsDrawnReadBackAndRefusedCleanly) {
  for (const auto& entry :
       std::filesystem::directory_iterator(GLOSSMARK_SOURCE_DIR "/fuzz/stored-attributes")) {
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string input(std::istreambuf_iterator<char>(file), {});
    EXPECT_STREQ(TryStoredAttributes(input), nullptr) << entry.path();
  }
}
