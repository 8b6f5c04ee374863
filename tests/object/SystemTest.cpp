/*
 * Checks conversions between UTF-8, UTF-16 and wide strings, the replacement of malformed input,
 * and a failed pointer check that is logged while the program runs on.
 */
#include "platform/system/QelBuffer.h"
#include "platform/system/QelCheck.h"
#include "tests/support/Test.h"

namespace {

TEST(UnicodeString, ConvertsBetweenEncodings) {
  const QelUnicodeString text = "a°⌀𝄞";
  EXPECT_EQ(text, u"a°⌀𝄞");
  // Four characters take five units, as the last lies beyond U+FFFF and needs a surrogate pair.
  EXPECT_EQ(text.GetLengthInChar(), 5);
  EXPECT_EQ(text.ToUtf8(), "a°⌀𝄞");
  QelBuffer<wchar_t> wide;
  *wide.Out() = text.ToWideBuffer();
  EXPECT_STREQ(wide.Get(), L"a°⌀𝄞");
  EXPECT_EQ(QelUnicodeString(wide.Get()), text);
}

TEST(UnicodeString, ReplacesMalformedInput) {
  // A broken sequence gives one U+FFFD, not one per byte.
  for (const char* bytes : {"\x80", "\xC0\x80", "\xE2\x8C", "\xED\xA0\x80", "\xF7\xBF\xBF\xBF"}) {
    EXPECT_EQ(QelUnicodeString(bytes), u"\uFFFD");
  }
  EXPECT_EQ(QelUnicodeString(char16_t{0xD800}).ToUtf8(), "\uFFFD");
}

TEST(Check, LogsAndGoesOn) {
  const auto use = [](const int* pointer) {
    QEL_REQUIRE_HANDLE(pointer);
    return kQelOk;
  };
  EXPECT_EQ(use(nullptr), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks(">> ASSERTION FAILED ON POINTER : NULL handler [File: "), 1);
}

}  // namespace
