/*
 * Runs the fuzz trial on the files of the corpus directory; a null result passes, and a failure
 * names the file.
 */
#include <filesystem>
#include <fstream>

#include "fuzz/RichTextTrial.h"

#include "tests/support/Test.h"

TEST(FuzzCorpus, EveryInputIsReadLaidOutAndWritten) {
  for (const auto& entry :
       std::filesystem::directory_iterator(GLOSSMARK_SOURCE_DIR "/fuzz/corpus")) {
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string input(std::istreambuf_iterator<char>(file), {});
    EXPECT_STREQ(TryRichText(input), nullptr) << entry.path();
  }
}
