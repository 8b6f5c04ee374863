/*
 * Edits texts through their interfaces and compares the result with what is stored. The first
 * fixture covers strings, runs, fields and symbols, and often loads the stored string into a
 * second text, so an edit that lives only in memory is caught. The second fixture covers settings
 * packed into two integer attributes, and reads and writes those words directly to check single
 * bits. At the end a text kind with its own hooks shows how their answers change what callers get.
 * Character positions count from 1, and the range 0, 0 means the whole text when reading or
 * formatting.
 */
#include <bit>

#include "QelDrwTextAdapter.h"

#include "platform/annotation/QelIDftText.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/feature/QelFeature.h"
#include "platform/feature/QelSpecTransaction.h"
#include "platform/system/QelBuffer.h"
#include "tests/support/TextFixture.h"

namespace {

using Keys = QelKeySetDraftCatalog;
using Parameter = QelDrwTextParameter;
using Property = QelDrwTextProperty;

// The cast is needed because 0xFF0000FF does not fit in a positive int. The interface takes packed
// colours as int, so red is a negative number here.
constexpr int kRed = static_cast<int>(0xFF0000FF);
constexpr int kBlue = 0x0000FFFF;
constexpr char16_t kDraftFont[] = u"Draft (TrueType)";

class TextEditTest : public TextFixture {
 protected:
  // Use this only on a range where the property is uniform: any answer but kQelOk, such as
  // kQelNotUniform, fails the test from inside the helper.
  template <class Value>
  static Value PropertyOf(const QelIDrwText_var& text, Property property, int start = 0,
                          int end = 0) {
    Value value{};
    int uniform = 0;
    EXPECT_EQ(text->GetTextProperty(property, start, end, value, uniform), kQelOk);
    return value;
  }

  /// As the stored string alone has it.
  QelIDrwText_var Reread(const QelIDrwText_var& text) const {
    QelIDrwText_var other = NewText(u"");
    other->SetEncodedString(StoredStringOf(text));
    return other;
  }

  // Inserts a field that shows the value "12", so it takes two positions: "abcd" with position 3
  // becomes "ab12cd". Position 0 puts the field at the end.
  QelIDrwText_var TextWithField(const QelUnicodeString& string, int position) const {
    QelIDrwText_var text = NewText(string);
    EXPECT_EQ(text->AddLink(position, document.Parameters()->CreateString(u"p", u"12"), {}),
              kQelOk);
    return text;
  }
};

TEST_F(TextEditTest, RangesReplaceInsertAndAppend) {
  // On "abcd", 2 to 3 replaces "bc", and 3 with end 0 inserts ahead of the "c". A start of 0 or
  // beyond the text, or an end before the start, appends, except that 0 to 1 replaces the whole
  // string.
  const struct {
    int start, end;
    const char* expected;
  } kCases[] = {{0, 1, "X"},     {2, 3, "aXd"},   {3, 0, "abXcd"},
                {0, 0, "abcdX"}, {9, 0, "abcdX"}, {3, 2, "abcdX"}};
  for (const auto& [start, end, expected] : kCases) {
    const QelIDrwText_var text = NewText(u"abcd");
    EXPECT_EQ(text->SetString(u"X", start, end), kQelOk);
    EXPECT_EQ(StringOf(Reread(text)), expected) << start << " to " << end;
  }
}

TEST_F(TextEditTest, AStringThatIsNoRichTextKeepsEveryCharacterThroughTheNextEdit) {
  const std::pair<const char16_t*, std::string> kCases[] = {
      {u"plain text", "plain text"},
      {u"abc", "abc"},
      {u"ab", "ab"},
      {u"a", "a"},
      {u"a{b}\\c", "a{b}\\c"},
      {u"two\nlines", "two\nlines"},
      // A stored string whose opening was damaged, mended as its braces then balance.
      {u"x\\b abc}", "abc"},
  };
  // The first check reads the string as it was taken in. The second appends a character and reads
  // the stored form again, where a brace or backslash that was not escaped would be lost.
  for (const auto& [stored, read] : kCases) {
    const QelIDrwText_var text = NewText(u"");
    EXPECT_EQ(text->SetEncodedString(stored), kQelOk);
    EXPECT_EQ(StringOf(text), read);
    EXPECT_EQ(text->SetString(u"!", 0, 0), kQelOk);
    EXPECT_EQ(StringOf(Reread(text)), read + "!");
  }
}

TEST_F(TextEditTest, AnEditThatChangesNothingWritesNothing) {
  const QelIDrwText_var text = NewText(u"same");
  const auto writes = [&] {
    return QelFeature::Of(text.Get())->WriteCount(Keys::GetKeyDrwTextRTFString());
  };
  // Counted after the creation, which has its own writes. The three calls that follow give the
  // same string, take bold from characters that are not bold, and build with nothing changed.
  const auto before = writes();
  text->SetString(u"same", 0, 1);
  text->SetTextProperty(Property::Bold, 2, 3, 0);
  text->Build();
  EXPECT_EQ(writes(), before);
}

TEST_F(TextEditTest, TextsEditedInTurnKeepTheirOwnFontsAndColours) {
  const QelIDrwText_var red = NewText(u"red"), blue = NewText(u"blue");
  // Read before any change to the red text, so the later comparison shows that the font of one did
  // not reach the other.
  const auto usualFont = PropertyOf<QelUnicodeString>(blue, Property::Font);
  red->SetTextProperty(Property::Color, 0, 0, kRed);
  red->SetTextProperty(Property::Font, 0, 0, QelUnicodeString(kDraftFont));
  blue->SetTextProperty(Property::Color, 0, 0, kBlue);
  // The edits alternate between the two texts, so a font or colour remembered from the last one
  // handled would turn up in the wrong text.
  EXPECT_EQ(QelIDrwPrivateText_var(red)->SetSymbol(u"<DIAMETER>", 1, 0), kQelOk);
  EXPECT_EQ(blue->InsertSymbol(u"\u2220", 1, 0, {}), kQelOk);

  EXPECT_EQ(PropertyOf<int>(red, Property::Color), kRed);
  EXPECT_EQ(PropertyOf<int>(blue, Property::Color), kBlue);
  EXPECT_EQ(PropertyOf<int>(Reread(red), Property::Color), kRed);
  // The symbol takes position 1, so "red" now stands at 2 to 4 and "blue" at 2 to 5.
  EXPECT_EQ(PropertyOf<QelUnicodeString>(Reread(red), Property::Font, 2, 4), kDraftFont);
  EXPECT_EQ(PropertyOf<QelUnicodeString>(Reread(blue), Property::Font, 2, 5), usualFont);
  EXPECT_EQ(StringOf(red), "\u2300red");
}

TEST_F(TextEditTest, AnInsertedRunKeepsTheColourThatItsCallerAdded) {
  const QelIDrwText_var text = NewText(u"ab");
  text->SetTextProperty(Property::Color, 0, 0, kRed);
  // Another text is handled last, so the run below cannot rely on colours left from the text that
  // it goes into.
  NewText(u"parsed last");
  const QelIDrwPrivateText_var model = text;
  QelListPtrQelDrwTextGroup* runs = nullptr;
  model->GetListOfGroup(runs);
  // Starts from the format of the first run, which is red, and then changes the colour to blue.
  // The inserted run must carry a colour that its text did not have before.
  QelDrwTextGroup run((*runs)[1].Format());
  run.SetString(u"X");
  run.SetEncodedColor(kBlue);

  EXPECT_EQ(model->InsertTextGroup(&run, 2, 0), kQelOk);
  const QelIDrwText_var stored = Reread(text);
  EXPECT_EQ(StringOf(stored), "aXb");
  // The string is now "aXb": blue at position 2 for the new run, and the "b", moved to 3, is still
  // red.
  EXPECT_EQ(PropertyOf<int>(stored, Property::Color, 2, 2), kBlue);
  EXPECT_EQ(PropertyOf<int>(stored, Property::Color, 3, 3), kRed);
}

TEST_F(TextEditTest, AStringWrittenByAnotherPathSurvivesTheNextBuild) {
  const QelIDrwText_var text = NewText(u"old");
  QelSpecTransaction transaction(document.Document());
  QelIDftTextRange_var range;
  ASSERT_EQ(QelIDftText_var(text)->GetTextRange(range.Out(), 0, 0), kQelOk);
  // Writes through the range and not through the text, so a text that kept its old content would
  // write "old" back on the next build.
  range->SetString(L"new");
  text->Build();
  EXPECT_EQ(StringOf(text), "new");
  transaction.Undo();
  // The undo changes the stored string without an edit of the text, and the build must accept that
  // as well.
  text->Build();
  EXPECT_EQ(StringOf(text), "old");
}

TEST_F(TextEditTest, PropertiesTellWhetherTheyAreUniform) {
  const QelIDrwText_var text = NewText(u"abcd");
  text->SetTextProperty(Property::Size, 1, 2, 5.0);
  text->SetTextProperty(Property::Frame, 3, 4, 3);
  // Doubles the sizes run by run: the 5 of "ab" becomes 10, and the untouched 3.5 of "cd" becomes
  // 7.
  QelIDrwPrivateText_var(text)->ApplyScale(Property::Size, 2);

  double size = 0;
  int uniform = 1;
  // For a mixed range the value is that of the first run, 10, and the start value 1 of the flag
  // must be replaced by 0.
  EXPECT_EQ(text->GetTextProperty(Property::Size, 0, 0, size, uniform), kQelNotUniform);
  EXPECT_EQ(uniform, 0);
  EXPECT_DOUBLE_EQ(size, 10);
  EXPECT_DOUBLE_EQ(PropertyOf<double>(text, Property::Size, 3, 4), 7);
  EXPECT_EQ(PropertyOf<int>(text, Property::Frame, 4, 4), 3);
}

TEST_F(TextEditTest, NoRangeCutsAField) {
  const QelIDrwText_var text = TextWithField(u"abcd", 3);
  QelUnicodeString part;
  // The text reads "ab12cd" with the field at 3 and 4. The range 2 to 3 would take half of it, and
  // 4 with end 0 would insert in its middle.
  EXPECT_EQ(text->SetString(u"X", 2, 3), kQelFail);
  EXPECT_EQ(text->SetString(u"X", 4, 0), kQelFail);
  // Formatting follows the same rule, whichever way round the range is given.
  EXPECT_EQ(text->SetTextProperty(Property::Bold, 4, 5, 1), kQelFail);
  EXPECT_EQ(text->SetTextProperty(Property::Bold, 5, 4, 1), kQelFail);
  EXPECT_EQ(text->GetString(part, 4, 0), kQelFail);
  // Starting on the first position of the field takes it whole, so this read is allowed.
  EXPECT_EQ(text->GetString(part, 3, 0), kQelOk);
  EXPECT_EQ(part, u"12cd");
  // Replacing exactly the field, 3 to 4, is allowed and removes it.
  EXPECT_EQ(text->SetString(u"X", 3, 4), kQelOk);
  EXPECT_EQ(StringOf(text), "abXcd");

  const QelIDrwText_var endsWithField = TextWithField(u"ab", 0);
  // Here the text is "ab12". Position 4 is still inside the field, while 5 lies just behind it, so
  // the string goes to the end.
  EXPECT_EQ(endsWithField->SetString(u"X", 4, 0), kQelFail);
  EXPECT_EQ(endsWithField->SetString(u"X", 5, 0), kQelOk);
  EXPECT_EQ(StringOf(endsWithField), "ab12X");
}

TEST_F(TextEditTest, ARefusedSymbolLeavesTheText) {
  const QelIDrwText_var text = NewText(u"ab");
  const QelUnicodeString stored = StoredStringOf(text);
  EXPECT_EQ(text->InsertSymbol(u"x", 1, 2, {}), kQelFail);
  EXPECT_EQ(QelIDrwPrivateText_var(text)->SetSymbol(u"", 1, 2), kQelInvalidArg);
  // Only one failed check is expected for the two refusals.
  EXPECT_EQ(TakeFailedChecks("BOOL IS FALSE"), 1);
  EXPECT_EQ(StoredStringOf(text), stored);
}

TEST_F(TextEditTest, ASymbolThatTheStandardDoesNotKnowHoldsItsPositionInTheWholeRange) {
  // The length counts the unknown symbol although the plain string does not show it: "Note" has 4
  // characters and the range has 5. With nothing else in the text the length is 1 and the string
  // is empty.
  const struct {
    const char16_t* stored;
    int length;
    const char* plain;
  } kCases[] = {
      {uR"({No{\symb __NOSUCH__}te})", 5, "Note"},
      {uR"({{\symb __NOSUCH__}})", 1, ""},
  };
  for (const auto& [stored, length, plain] : kCases) {
    const QelIDrwText_var text = NewText(u"");
    ASSERT_EQ(text->SetEncodedString(stored), kQelOk);
    QelIDftTextRange_var range;
    ASSERT_EQ(QelIDftText_var(text)->GetTextRange(range.Out(), 0, 0), kQelOk);
    int read = 0;
    EXPECT_EQ(range->GetLength(&read), kQelOk);
    EXPECT_EQ(read, length) << plain;
    EXPECT_EQ(StringOf(text), plain);
    // The end of the range is behind the symbol, so the Z must land after the last character,
    // giving "NoteZ".
    EXPECT_EQ(range->InsertAfter(L"Z"), kQelOk);
    EXPECT_EQ(StringOf(Reread(text)), std::string(plain) + "Z");
  }
}

TEST_F(TextEditTest, ThePublicInterfaceReachesTheSameText) {
  const QelIDftText_var text = NewText(u"old");
  QelBuffer<wchar_t> string;
  EXPECT_EQ(text->SetString(L"one\ntwo"), kQelOk);
  ASSERT_EQ(text->GetString(string.Out()), kQelOk);
  EXPECT_STREQ(string.Get(), L"one\ntwo");
  // The pointer refers to the string that the buffer holds. An output that is already filled is
  // refused.
  wchar_t* filled = string.Get();
  EXPECT_EQ(text->GetString(&filled), kQelFail);
  EXPECT_EQ(text->SetString(nullptr), kQelFail);

  QelDrwWrappingMode mode{};
  double width = 0;
  text->SetWrappingWidth(25);
  text->SetWrappingMode(QelDrwWrappingMode::Fixed);
  EXPECT_EQ(text->GetWrappingMode(&mode), kQelOk);
  EXPECT_EQ(text->GetWrappingWidth(&width), kQelOk);
  EXPECT_EQ(std::pair(mode, width), std::pair(QelDrwWrappingMode::Fixed, 25.0));
  text->SetWrappingMode(QelDrwWrappingMode::None);
  // Once wrapping is off, the mode is answered with kQelFalse and the width with kQelFail, so
  // callers cannot treat the two calls alike.
  EXPECT_EQ(text->GetWrappingMode(&mode), kQelFalse);
  EXPECT_EQ(text->GetWrappingWidth(&width), kQelFail);
}

TEST_F(TextEditTest, ADeletedTextRefusesEditsAndIsSafeToCall) {
  const QelIDrwText_var text = NewTextWithLeader(u"gone", {10, 10}, {0, 0});
  // This handle is taken before the deletion, because afterwards the text no longer gives its
  // feature, as the check below shows.
  const QelISpecObject_var feature = text;
  QelDeleteFeature(text);
  EXPECT_FALSE(QelISpecObject_var(text));
  EXPECT_EQ(text->SetString(u"new", 0, 1), kQelFail);
  EXPECT_EQ(text->SetTextParameter(Parameter::BackField, 1), kQelFail);
  QelMathPoint2D corner;
  // These calls have no result to compare: the test is that they return at all. The last line then
  // takes whatever failed checks they raised.
  text->GetTextBox(corner, corner, corner, corner);
  text->Move(1, 1);
  text->Build();
  feature->Update();
  TakeFailedChecks();
}

TEST(TextWithoutStandard, CannotBeRead) {
  // The document gets a null standard, so the text is created but cannot be read, and the buffer
  // must stay empty.
  const DraftingDocument document{QelRef<QelDftStandard>()};
  const QelIDftText_var text =
      QelOsmSUHandler(DfDrwText, kQelDraftCatalog).Instanciate(document.Container());
  QelBuffer<wchar_t> string;
  EXPECT_EQ(text->GetString(string.Out()), kQelUnexpected);
  EXPECT_FALSE(string);
  EXPECT_EQ(TakeFailedChecks("NULL handler"), 1);
}

/// A text as its startup gives it, and its two packed words.
class TextSettingsTest : public TextFixture {
 protected:
  // Gives the result along with the value, because some settings answer with something other than
  // kQelOk and still fill the value.
  std::pair<QelResult, int> Read(Parameter parameter) const {
    int value = -1;
    const QelResult result = text->GetTextParameter(parameter, value);
    return {result, value};
  }
  double ReadDouble(Parameter parameter) const {
    double value = -1;
    EXPECT_EQ(text->GetTextDoubleParameter(parameter, value), kQelOk);
    return value;
  }
  // Read as unsigned so that the top bit compares and masks like the others.
  std::pair<unsigned, unsigned> Words() const {
    return {attributes->GetInteger(Keys::GetKeyDrwTextTextGlobalParameter()),
            attributes->GetInteger(Keys::GetKeyDrwTextTextGlobalParameter2())};
  }
  // Writes the attributes past the checks of the setters, so a test can start from bits that no
  // setter would give.
  void SetWords(unsigned first, unsigned second) const {
    attributes->SetInteger(Keys::GetKeyDrwTextTextGlobalParameter(), static_cast<int>(first));
    attributes->SetInteger(Keys::GetKeyDrwTextTextGlobalParameter2(), static_cast<int>(second));
  }

  // The text comes first because the attribute handle is made from it during initialisation.
  const QelIDrwText_var text = NewAnnotation(DfDrwText);
  const QelISpecAttrAccess_var attributes = text;
};

TEST_F(TextSettingsTest, EachParameterHasItsOwnBits) {
  // The columns first and second give the bits expected inside each mask. The value read can
  // differ from the one written: UnitDisplay 2 sets its bit and reads as 0, while 1 clears the bit
  // and reads as 1. Blanking uses one bit in each word.
  const struct {
    Parameter parameter;
    int written, read;
    unsigned first, second, firstMask, secondMask;
  } kCases[] = {
      {Parameter::LineSpacingMode, 3, 3, 3, 0, 0xFF, 0},
      {Parameter::LineSpacingMode, 2, 1, 2, 0, 0xFF, 0},
      {Parameter::Mirroring, 1, 1, 0x500, 0, 0xFF00, 0},
      {Parameter::FontPitch, 255, 255, 0xFF0000, 0, 0xFF0000, 0},
      {Parameter::UnitDisplay, 1, 1, 0, 0, 0x1000000, 0},
      {Parameter::UnitDisplay, 2, 0, 0x1000000, 0, 0x1000000, 0},
      {Parameter::FixedScale, 0, 0, 0x4000000, 0, 0x6000000, 0},
      {Parameter::FixedScale, 8, 1, 0x6000000, 0, 0x6000000, 0},
      {Parameter::BackField, 1, 1, 0x8000000, 0, 0x8000000, 0},
      {Parameter::Blanking, 0, 0, 0x10000000, 0, 0x10000000, 0x100},
      {Parameter::Blanking, 1, 1, 0, 0, 0x10000000, 0x100},
      {Parameter::Blanking, 2, 2, 0, 0x100, 0x10000000, 0x100},
      {Parameter::TextBoxDisplay, 2, 2, 0x40000000, 0, 0x60000000, 0},
      {Parameter::Version, 30, 30, 0, 30, 0, 0xFF},
  };
  // While the automatic flip is on, mirroring reads as 0, so the Mirroring row would fail.
  text->SetTextParameter(Parameter::AutoFlip, 0);
  for (const auto& row : kCases) {
    SCOPED_TRACE(static_cast<int>(row.parameter));
    // Starting from all zeros shows which bits a write sets. Starting from all ones shows which it
    // clears: Mirroring 1 turns 0xFFFFFFFF into 0xFFFF05FF, and the second word stays full.
    for (const unsigned others : {0U, ~0U}) {
      SetWords(others, others);
      EXPECT_EQ(text->SetTextParameter(row.parameter, row.written), kQelOk);
      EXPECT_EQ(Read(row.parameter), std::pair(kQelOk, row.read));
      EXPECT_EQ(Words(), std::pair(row.first | (others & ~row.firstMask),
                                   row.second | (others & ~row.secondMask)));
    }
  }
}

TEST_F(TextSettingsTest, ARefusedValueWritesNothing) {
  // The values lie just outside what is accepted, such as 256 for a field of eight bits or 29 for
  // a version, or the parameter is not one for this setter, such as LineSpacing.
  const std::pair<Parameter, int> kCases[] = {{Parameter::LineSpacingMode, 256},
                                              {Parameter::FontPitch, -1},
                                              {Parameter::BackField, 2},
                                              {Parameter::Blanking, 3},
                                              {Parameter::TextBoxDisplay, 1},
                                              {Parameter::TextBoxDisplay, INT_MAX},
                                              {Parameter::Version, 29},
                                              {Parameter::LineSpacing, 1},
                                              {Parameter{18}, 1}};
  for (const auto& [parameter, value] : kCases) {
    EXPECT_EQ(text->SetTextParameter(parameter, value), kQelInvalidArg);
  }
  EXPECT_EQ(Words(), std::pair(0U, 0U));
  // Counts by message, so the failed check with the other text is still there for the next line.
  EXPECT_EQ(TakeFailedChecks("Invalid version number"), 1);
  EXPECT_EQ(TakeFailedChecks("BOOL IS FALSE"), 1);

  EXPECT_EQ(text->SetTextDoubleParameter(Parameter::SubscriptSize, 0), kQelInvalidArg);
  EXPECT_EQ(text->SetTextDoubleParameter(Parameter::SubscriptOffset, NAN), kQelInvalidArg);
  // Blanking is an integer setting, so the setter for doubles refuses it.
  EXPECT_EQ(text->SetTextDoubleParameter(Parameter::Blanking, 1), kQelInvalidArg);
  // The tens are refused along with the numbers just below 0 and above 30. The anchor must still
  // be 1 afterwards.
  for (const int code : {-1, 0, 10, 20, 30, 31}) EXPECT_EQ(text->SetAnchorPoint(code), kQelFail);
  int code = 0;
  text->GetAnchorPoint(code);
  EXPECT_EQ(code, 1);
}

TEST_F(TextSettingsTest, OlderStorageIsStillRead) {
  // Both words are zero here. FixedScale has one bit that tells that it was set and another for
  // its value, so an unset one answers kQelNotUniform with 0.
  EXPECT_EQ(Read(Parameter::FixedScale), std::pair(kQelNotUniform, 0));
  // The setter writes mirroring 1 as 0x500. A bare 0x100 is read differently, as 2, once the
  // automatic flip no longer hides it.
  SetWords(0x100, 0);
  EXPECT_EQ(Read(Parameter::Mirroring).second, 0) << "the automatic flip wins";
  text->SetTextParameter(Parameter::AutoFlip, 0);
  EXPECT_EQ(Read(Parameter::Mirroring).second, 2);

  // One double attribute holds two floats, superscript first and subscript second. The 0.5 is
  // returned as it is, while the -1 is not taken as an offset and 0.2772 is read instead.
  attributes->SetDouble(Keys::GetKeyDrwTextOffsetScript(),
                        std::bit_cast<double>(std::array{0.5F, -1.0F}));
  EXPECT_DOUBLE_EQ(ReadDouble(Parameter::SuperscriptOffset), 0.5);
  EXPECT_DOUBLE_EQ(ReadDouble(Parameter::SubscriptOffset), 0.2772);
  // An offset of 0 is a real value and must read as 0, although a size of 0 is refused.
  text->SetTextDoubleParameter(Parameter::SuperscriptOffset, 0);
  EXPECT_DOUBLE_EQ(ReadDouble(Parameter::SuperscriptOffset), 0);

  const QelAttrKey older =
      QelISpecObject_var(text)->AddAttribute("DisplayModeTextBox", kQelIntegerAttr);
  // A value in the older attribute reads as Hidden, also after a refused write. The first accepted
  // write removes that attribute, so it cannot compete with the new setting.
  attributes->SetInteger(older, 4);
  QelDftTextBoxDisplay display{};
  EXPECT_EQ(text->SetTextBoxDisplay(QelDftTextBoxDisplay{2}), kQelInvalidArg);
  EXPECT_EQ(text->GetTextBoxDisplay(display), kQelOk);
  EXPECT_EQ(display, QelDftTextBoxDisplay::Hidden);
  text->SetTextBoxDisplay(QelDftTextBoxDisplay::Box);
  text->GetTextBoxDisplay(display);
  EXPECT_EQ(display, QelDftTextBoxDisplay::Box);
  EXPECT_FALSE(attributes->HasAttribute(older));
}

/// A kind that uses each answer that a hook can give.
class Stamp : public QelDrwTextAdapter {
  QEL_CLASS(Stamp, QelDrwTextAdapter);

 protected:
  // Three answers, three effects, seen in the test below. With kQelClassValue a read comes from
  // GetClassProperty and a write is refused. With kQelInvalidArg a read returns that code and a
  // write is refused. With kQelFalse the read is refused and the write goes through.
  QelResult CheckTextProperty(Property property, int, int) override {
    if (property == Property::Bold) return kQelClassValue;
    if (property == Property::Italic) return kQelInvalidArg;
    return property == Property::Underline ? kQelFalse : kQelOk;
  }
  QelResult CheckTextParameter(Parameter parameter) override {
    return parameter == Parameter::FontPitch ? kQelClassValue : kQelOk;
  }
  QelResult CheckLinkTarget(const QelBaseUnknown_var&, const QelUnicodeString&) override {
    return kQelFail;
  }
  using QelDrwTextAdapter::GetClassProperty;
  // An override hides the other overloads of the same name, and the using declaration above brings
  // them back. The value 1 is what a read of Bold returns.
  QelResult GetClassProperty(Property, int& value) override {
    value = 1;
    return kQelOk;
  }
  // The caller does not see this code: SetString answers kQelFail.
  QelResult CheckString(const QelUnicodeString& text, int, int) override {
    return text == u"no" ? kQelInvalidArg : kQelOk;
  }
  // The hook may change the code before it is stored: 5 becomes 15.
  QelResult CheckAnchorPointToSet(int& code) override {
    code += 10;
    return kQelOk;
  }
  // Accepts the stored code as it stands, so 15 is read back unchanged.
  QelResult CheckStoredAnchorPoint(int&) override { return kQelOk; }
  // SetWrapping hands this kQelFalse on to its caller.
  QelResult CanChangeWrapping() override { return kQelFalse; }
  bool SupportsLinks() override { return false; }
};

// Defines a kind derived from the drawing text. The name must match the one in the binding below,
// which makes Stamp answer for it.
const QelLateType& kStamp = QelLateType::Define("TestStamp", DfDrwText, "Test.feat");
QEL_BIND("TestStamp", QelIDrwText, Stamp);

TEST_F(TextEditTest, AKindDecidesThroughItsHooks) {
  const QelIDrwText_var stamp = QelOsmSUHandler(kStamp).Instanciate(document.Container());
  int value = 0, uniform = 0;
  // The helper also requires kQelOk, so a value supplied by the class counts as a normal read.
  EXPECT_EQ(PropertyOf<int>(stamp, Property::Bold), 1);
  EXPECT_EQ(stamp->SetTextProperty(Property::Bold, 0, 0, 0), kQelNotImplemented);
  EXPECT_EQ(stamp->GetTextProperty(Property::Italic, 0, 0, value, uniform), kQelInvalidArg);
  EXPECT_EQ(stamp->SetTextProperty(Property::Italic, 0, 0, 1), kQelNotImplemented);
  EXPECT_EQ(stamp->GetTextProperty(Property::Underline, 0, 0, value, uniform), kQelNotImplemented);
  EXPECT_EQ(stamp->SetTextProperty(Property::Underline, 0, 0, 1), kQelOk);
  EXPECT_EQ(stamp->SetTextParameter(Parameter::FontPitch, 1), kQelNotImplemented);
  EXPECT_EQ(stamp->SetString(u"no", 0, 1), kQelFail);
  EXPECT_EQ(stamp->SetWrapping(QelDrwWrappingMode::Fixed, 20), kQelFalse);
  stamp->SetAnchorPoint(5);
  stamp->GetAnchorPoint(value);
  EXPECT_EQ(value, 15);
}

}  // namespace
