/*
 * Checks the stored string of a rich text both ways: read into runs and written out again, with
 * its font and colour tables. The runs refer to fonts and colours by number in tables that
 * SharedHeader() keeps, so what a run's number means depends on the tables in place at that
 * moment, and reading another text can change it. The run tests cover how properties are stored
 * and fonts resolved; the cache tests check that texts edited in turn keep their own tables. In a
 * run list the first run has the index 1.
 */
#include <climits>

#include "QelDrwPackedColor.h"
#include "QelDrwParserGroup.h"
#include "QelDrwTextRunCache.h"

#include "tests/support/RichText.h"
#include "tests/support/Test.h"

namespace {

using Codec = QelDrwTextRTFParserServices;
using Edit = QelDrwParserGroup;
using Runs = QelListPtrQelDrwTextGroup;
using testing::ElementsAre;
using enum QelDrwTextProperty;

// Red is the highest byte, then green, then blue, and the lowest byte is 0xFF. This value does not
// fit a positive int, hence the cast.
constexpr int kRed = static_cast<int>(0xFF0000FF);
constexpr int kBlue = 0x0000FFFF;

QelUnicodeString Written(const Runs& runs,
                         Codec::EncodeMode mode = Codec::EncodeMode::HeaderAndRuns) {
  QelUnicodeString stored;
  Codec::EncodeString(&runs, stored, mode);
  return stored;
}

template <class Value>
Value ValueAt(const Runs& runs, QelDrwTextProperty property, int position) {
  Value value{};
  int uniform = 0;
  Edit::GetParameter(&runs, property, position, position, value, uniform);
  return value;
}

TEST(StoredForm, WhatTheWriterWritesComesBackIdentically) {
  for (
      const char* stored : {
          R"({{\ql\fs3500\f0\cf0 Hello\par}{\ql\fs3500\f0\cf1\b World}})",
          R"({{\qj\fs1\f2\cf3\b\i\ol\strike\super\chbrdr\zqbdia\brdrst\charscalex900\expnd-5)"
          R"(\kerning1\appText0\appKey2  a\{b\}\\c;\tab}})",
          R"({{\field{\*\zqindex3}{\fldrslt {\qc\fs3500\f0\cf0\ul\sub\chbrdr\brdrs 12.5\par}}}})",
          R"({{\qr\fs3500\f0\cf0 \symb <DIAMETER>}{\field{\*\zqindex-1}{\fldrslt {\ql\fs1\f0\cf0 a}}}})",
          // A symbol that a break follows inside a field keeps it.
          R"({{\ql\fs3500\f0\cf0 \symb <S>\tab}})",
          R"({{\ql\fs3500\f0\cf0 }})",
      }) {
    // The strings already have the words in the writer's order, so they must come back character
    // for character; the mode Runs leaves the tables out.
    EXPECT_EQ(Written(ReadRuns(stored), Codec::EncodeMode::Runs), stored);
  }
}

TEST(StoredForm, TheReaderTakesForeignAndDamagedStrings) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({\b abc\b0 def})", "abc|def"},
      {R"({\b\b0 abc\sect d\tab e})", "abc\n|d\t|e"},
      {"{a\r\n\tb\\'e9c\\~d\\unknown-12 e;}", "abcde;"},
      {R"({a{\info{\author x}}b{\*\foo c}{\foo d}})", "a|b|d"},
      {R"({\bin3 {}\x{\info\bin1 }}})", "{}\\x"},
      {R"({a{\field\fldinst code{\*\zqindex3}{\fldrslt 12}}b})", "a|[3:12]|b"},
      {R"({{\field{\*\foo}x}y})", "x|y"},
      {R"({{\field\*\foo}y})", "y"},
      {R"({{\field{\*\zqindex1}{\fldrslt {\symb <S>}}}y})", "[1:<S>]|y"},
      {R"({{\field{\*\zqindex2}{\fldrslt }}})", "[2:]"},
      {R"({{\fonttbl{\f2 SYM1;}}{\field{\*\zqindex-2}{\fldrslt ⌀a□}}})",
       "__<DIAMETER>__SYM1.font|[-2:a]|__<SQUARE>__SYM1.font"},
      // An opening whose two characters took the place of the braces, where that balances them.
      {"x\\b abc}", "abc"},
      {"x{a}}", "a"},
      // Any other string that does not begin with a brace is plain text.
      {"plain text", "plain text"},
      {"ab", "ab"},
      {"x\\b abc", "x\\b abc"},
      {"a}b{c\n\\", "a}b{c\n\\"},
      // A group left open closes where the text ends; a brace that closes nothing ends the text.
      {"{{abc}", "abc"},
      {R"({{\ql abc})", "abc"},
      {R"({a{\b b{\field{\*\zqindex2}{\fldrslt 12)", "a|b|[2:12]"},
      {R"({a{\*\foo b)", "a"},
      {"{abc}}", "abc"},
      {"{a}}b", "a"},
      {"{abc}\\", ""},
      {"{abc\\", ""},
      {R"({\info x})", ""},
      {R"({\fldrslt })", ""},
      {"", ""},
  };
  for (const auto& [stored, outline] : cases) {
    const Runs runs = ReadRuns(stored);
    EXPECT_EQ(Outline(runs), outline) << stored;
    // Even a string without any text yields at least one run.
    EXPECT_GE(runs.Size(), 1) << stored;
  }
}

TEST(StoredForm, AGroupInheritsTheFormatAndGivesItBack) {
  const Runs runs = ReadRuns(R"({\b\fs99999999999 a{\i b}c\plain d})");
  // Bold counts 1 and italic 2, so b has 3 and c, after the group, has 1 again. The size is too
  // large for an int and stops at the largest one.
  EXPECT_THAT((std::array{runs[1].Format().style, runs[2].Format().style, runs[3].Format().style}),
              ElementsAre(1, 3, 1));
  EXPECT_EQ(runs[3].Format().size, INT_MAX);
  EXPECT_EQ(runs[4].Format(), QelDrwRunFormat());
}

TEST(StoredForm, DeepNestingNeedsNoStack) {
  // A reader that called itself for each of the 200,000 groups would run out of stack.
  EXPECT_EQ(Outline(ReadRuns(std::string(200'000, '{') + "a" + std::string(200'000, '}'))), "a");
}

TEST(StoredForm, TablesAreReadWithGapsAndWithoutRepeatedColours) {
  const QelUnicodeString stored =
      R"({{\fonttbl{\f2 B;}{\f32768 C;}}{\colortbl;\red0\green0\blue0;\red511;}{text}})";
  Runs runs;
  SharedHeader().Clean();
  Codec::Parse(&stored, &runs, true);
  EXPECT_EQ(Outline(runs), "");
  // Font 1 is a gap and gets a placeholder name, the number 32768 is not taken, and red 511 comes
  // in as 255. Here the writer leaves out entry 0 of both tables and the gap.
  EXPECT_THAT(SharedHeader().GetListOfHeaderFont(),
              ElementsAre("Technical", "Undefined Font", "B"));
  EXPECT_THAT(SharedHeader().GetListOfHeaderColor(), ElementsAre(0, 0xFF, kRed));
  EXPECT_EQ(Written(runs, Codec::EncodeMode::Header),
            R"({{\fonttbl{\f2 B;}}{\colortbl\red0\green0\blue0;\red255\green0\blue0;}})");
}

TEST(StoredForm, AHeaderOnlyReadingStopsAfterTheTablesEvenWithAGroupLeftOpen) {
  // The reading stops once both tables are read. Without a colour table it goes on into the text.
  const std::pair<const char*, const char*> cases[] = {
      {R"({{\fonttbl{\f1 B;}}{\colortbl;}{text)", ""},
      {R"({{\fonttbl{\f1 B;}}{text)", "text"},
  };
  for (const auto& [text, outline] : cases) {
    const QelUnicodeString stored = text;
    Runs runs;
    SharedHeader().Clean();
    Codec::Parse(&stored, &runs, true);
    EXPECT_EQ(Outline(runs), outline) << text;
    EXPECT_THAT(SharedHeader().GetListOfHeaderFont(), ElementsAre("Technical", "B"));
  }
}

TEST(StoredForm, ARichTextSurvivesWritingAndReading) {
  Runs runs = ReadRuns("");
  Edit::SetString(&runs, 0, 0, "{a}\tb\\ c");
  // The names hold braces, a semicolon and a backslash, which have a meaning of their own in the
  // font table.
  Edit::SetParameter(&runs, Font, 1, 2, QelUnicodeString("Odd {name}; \\"));
  Edit::SetParameter(&runs, Font, 5, 5, QelUnicodeString("Draft (TrueType)"));
  Edit::SetParameter(&runs, Color, 2, 3, kRed);
  Edit::SetParameter(&runs, Color, 4, 4, kBlue);
  Edit::SetParameter(&runs, Frame, 5, 6, 3);
  EXPECT_EQ(Edit::InsertSymb(&runs, u"\u2300", "a;{font", 8, 0), kQelFalse);
  Edit::SetVariableGroup(&runs, 0, "12", 4);
  const QelDrwHeaderGroup before = SharedHeader();

  EXPECT_EQ(ReadRuns(Written(runs)), runs);
  EXPECT_EQ(SharedHeader().GetListOfHeaderFont(), before.GetListOfHeaderFont());
  EXPECT_THAT(SharedHeader().GetListOfHeaderColor(), ElementsAre(0, kRed, kBlue));
}

TEST(StoredForm, LineFeedsTabsAndReturnsInsideAFieldSurvive) {
  Runs runs = ReadRuns(R"({{\field{\*\zqindex1}{\fldrslt {\ql\fs3500\f0\cf0 x}}})"
                       R"({\field{\*\zqindex2}{\fldrslt {\qc\fs3500\f0\cf0 y\par}}}{\b ab}})");
  for (const char16_t* value : {u"line1\nline2", u"\ta\t\tb\r\nc", u"\n\nx"}) {
    runs[1].SetFieldText(value);
    runs[2].SetFieldText(value);
    // The new field texts have other lengths, so the positions are counted again before the runs
    // are compared with those read back.
    runs.Renumber();
    const QelUnicodeString stored = Written(runs);
    EXPECT_EQ(ReadRuns(stored), runs) << stored.ToUtf8();
    EXPECT_EQ(Written(ReadRuns(stored)), stored);
  }
}

TEST(StoredForm, ABreakInsideAForeignFieldResultStaysInside) {
  const Runs runs =
      ReadRuns(R"({Before {\field{\*\zqindex1}{\fldrslt line1\par line2\tab\par }} after.})");
  EXPECT_EQ(Outline(runs), "Before |[1:line1\nline2\t\n]| after.");
  // The run's last break is the line feed; the tab before it is plain text of the field and does
  // not set Tab.
  EXPECT_EQ(runs[2].Integer(LineFeed), 1);
  EXPECT_EQ(runs[2].Integer(Tab), 0);
  EXPECT_EQ(ReadRuns(Written(runs)), runs);
}

TEST(StoredForm, ABreakInAFieldWithoutAnIndexStaysInsideItsRun) {
  EXPECT_EQ(Outline(ReadRuns(R"({{\field{\fldrslt a\par b}}})")), "a\nb");
  for (const char* stored : {
           R"({{\field{\fldrslt a\par b}}})",
           R"({{\field{\fldrslt a\tab b}}})",
           R"({x{\field{\fldrslt {\b a\par\tab b\par}}}y})",
           // A break taken literally ends no run, neither inside the text nor at its end.
           "{a\\bin1 \nb}",
           "{a\\bin1 \t}",
           R"({{\field{\*\zqindex1}{\fldrslt a\bin1 )"
           "\n}}})",
           // What the run of a symbol does not take leaves its line feeds as they were.
           R"({{\field{\fldrslt \symb <S>\par y\par\tab x}}})",
           // A break word that adds no break, or a number that fills no byte, leaves it marked.
           R"({\field\symb S\par\par0)",
           R"({{\field{\fldrslt \symb <S>\par\tab0}}})",
           R"({{\field{\fldrslt \symb <S>\par256}}})",
           // A break in a name is taken literally too.
           "{{\\fonttbl{\\f1 A\\bin1 \nB;}}{\\f1 \\symb <A\\bin1 \tB>}}",
       }) {
    // The stored string need not come back as it was. What counts is that the first writing reads
    // as the same runs and that a second writing is identical.
    const Runs runs = ReadRuns(stored);
    const QelUnicodeString written = Written(runs);
    EXPECT_EQ(ReadRuns(written), runs) << written.ToUtf8();
    EXPECT_EQ(Written(ReadRuns(written)), written) << stored;
  }
}

TEST(StoredForm, ATextsOwnNameForTheDefaultFontStaysOutOfOtherTexts) {
  QelDrwTextRunCache named, plain;
  const Runs& runs = named.Load(R"({{\fonttbl{\f0 Calibri;}}{\f0 a}})");
  // Font 0 is the default whatever name the text's own table gives it.
  EXPECT_EQ(ValueAt<QelUnicodeString>(runs, Font, 1), "Technical");
  // The first text is written before the second is loaded, so a name it left in the shared tables
  // would show in the second's font table.
  named.Encode();
  plain.Load(R"({{\ql\fs3500\f0\cf0 b}})");
  EXPECT_EQ(plain.Encode(), R"({{\fonttbl{\f1 Technical;}}{\colortbl}{\ql\fs3500\f0\cf0 b}})");
}

TEST(StoredForm, ColoursThatDifferOnlyInTheLowByteShareAnEntry) {
  Runs runs = ReadRuns("{abc}");
  // 0xFF and 0 are both black and share an entry; red, added after them, must still be found under
  // its number once the table is written and read.
  Edit::SetParameter(&runs, Color, 1, 1, 0xFF);
  Edit::SetParameter(&runs, Color, 2, 2, 0);
  Edit::SetParameter(&runs, Color, 3, 3, kRed);
  EXPECT_EQ(ValueAt<int>(ReadRuns(Written(runs)), Color, 3), kRed);
}

TEST(StoredForm, AnUnknownJustificationIsWrittenAsLeft) {
  Runs runs = ReadRuns(R"({\qr a})");
  runs[1].SetParam(Justification, 5);
  EXPECT_EQ(Written(runs, Codec::EncodeMode::Runs), R"({{\ql\fs4233\f0\cf0 a}})");
}

TEST(Run, RealsAreTruncatedOrRoundedAndNeverOverflow) {
  // Size and CharacterScale are kept in thousandths: 3.4999 is cut from 3499.9 to 3499, while
  // 1.2346 is rounded from 1234.6 to 1235. A value past the range of int stops at its limit and
  // NaN gives 0, as converting either to int directly is undefined in C++.
  const std::tuple<QelDrwTextProperty, double, int> cases[] = {{Size, 3.4999, 3499},
                                                               {CharacterScale, 1.2346, 1235},
                                                               {Expansion, -0.000016, -1},
                                                               {Size, 1e300, INT_MAX},
                                                               {CharacterScale, NAN, 0}};
  for (const auto& [property, written, stored] : cases) {
    QelDrwTextGroup run;
    run.SetParam(property, written);
    EXPECT_EQ(run.Integer(property), stored) << written;
  }
}

// Each integer is read from where it is written, and no other property reads it.
TEST(Run, EachIntegerPropertyReadsWhatWasWrittenAndNoOtherChanges) {
  const std::pair<QelDrwTextProperty, int> cases[] = {{Bold, 1},
                                                      {Italic, 1},
                                                      {Underline, 1},
                                                      {Overline, 1},
                                                      {Strike, 1},
                                                      {Subscript, 2},
                                                      {Superscript, 1},
                                                      {Size, 2500},
                                                      {LineFeed, 1},
                                                      {Color, 3},
                                                      {Font, 2},
                                                      {Frame, -5},
                                                      {Justification, 3},
                                                      {FieldIndex, 4},
                                                      {CharacterScale, 900},
                                                      {Tab, 1},
                                                      {Expansion, 120},
                                                      {Kerning, 1},
                                                      {ApplicativeValue, 2},
                                                      {ApplicativeKey, 1}};
  const QelDrwTextGroup blank;
  for (const auto& [property, value] : cases) {
    SCOPED_TRACE(static_cast<int>(property));
    QelDrwTextGroup run;
    run.SetParam(property, value);
    EXPECT_EQ(run.Integer(property), value);
    for (const auto& [other, unused] : cases) {
      if (other == property) continue;
      // The other properties are compared with a blank run and not with 0, since some, such as
      // Justification and Size, do not start at 0.
      EXPECT_EQ(run.Integer(other), blank.Integer(other)) << static_cast<int>(other);
    }
  }
  QelDrwTextGroup run;
  // These four store no integer: writing to them changes nothing and reading them gives 0.
  for (const auto property : {Plain, Symbol, QelDrwTextProperty{22}, QelDrwTextProperty{-1}}) {
    run.SetParam(property, 7);
    EXPECT_EQ(run.Integer(property), 0);
  }
  EXPECT_EQ(run, blank);
}

TEST(Run, SomeStylesExcludeEachOther) {
  const Runs runs = ReadRuns(R"({\ul\ol\zqsub a\super b})");
  EXPECT_EQ(runs[1].Integer(Underline), 0);
  EXPECT_EQ(runs[1].Integer(Subscript), 2);
  EXPECT_EQ(runs[2].Integer(Subscript), 0);
  EXPECT_EQ(runs[2].Integer(Superscript), 1);
}

TEST(Run, FontsResolveToAVariantOrToTheDefault) {
  // Bold and italic pick the variant DraftBI.TTF of the first font. The third name is not found
  // and font 9 is not in the table, so both fall back to the default font.
  const Runs runs = ReadRuns(
      R"({{\fonttbl{\f1 Draft (TrueType);}{\f2 DraftB Wide;}{\f3 Lost;}}\b\i\f1 a\f2 b\f3 c\f9 d})");
  std::vector<QelUnicodeString> fonts;
  for (const QelDrwTextGroup& run : runs) {
    int bold, italic;
    run.GetRealFont(fonts.emplace_back(), bold, italic);
  }
  EXPECT_THAT(fonts, ElementsAre("DraftBI.TTF", "DraftB.TTF", "Technical.font", "Technical.font"));
  EXPECT_EQ(runs[1].Real(Expansion), 0);
  EXPECT_EQ(QelDrwTextGroup().Real(Expansion), 0.14286);
}

TEST(Run, AFontResolvesAnewOnceItsEntryChanges) {
  ReadRuns(R"({{\fonttbl{\f1 Draft (TrueType);}}a})");
  // A name found for a font may be remembered only as long as the entry stands: it has to be
  // looked up again when the entry is replaced, and when the whole header is read anew or
  // assigned.
  EXPECT_EQ(SharedHeader().RealFontName(1, true, false), "DraftB.TTF");
  int entry = 1;
  SharedHeader().AddFontToHeader(entry, "Lost");
  EXPECT_EQ(SharedHeader().RealFontName(1, true, false), "Technical.font");
  const QelDrwHeaderGroup kept = SharedHeader();
  ReadRuns(R"({{\fonttbl{\f1 Draft (TrueType);}}a})");
  EXPECT_EQ(SharedHeader().RealFontName(1, true, false), "DraftB.TTF");
  SharedHeader() = kept;
  EXPECT_EQ(SharedHeader().RealFontName(1, true, false), "Technical.font");
}

TEST(Run, TheDefaultSpacingFollowsTheTypeOfTheRunsFont) {
  const Runs runs = ReadRuns(R"({{\fonttbl{\f1 Draft (TrueType);}}\f1 a})");
  EXPECT_EQ(runs[1].Real(Expansion), 0);
  int entry = 1;
  SharedHeader().AddFontToHeader(entry, "Technical");
  // The run is unchanged; its default spacing is worked out when it is asked for, from the font
  // now standing at number 1.
  EXPECT_EQ(runs[1].Real(Expansion), 0.14286);
}

TEST(PackedColor, OnlyTheUnsignedFormChecksItsComponents) {
  unsigned checked;
  EXPECT_EQ(EncodeRGB(255, 128, 0, checked), kQelOk);
  EXPECT_EQ(checked, 0xFF8000FF);
  EXPECT_EQ(EncodeRGB(256, 0, 0, checked), kQelInvalidArg);
  EXPECT_EQ(checked, 255U);
  EXPECT_EQ(TakeFailedChecks(), 1);
  int spilt;
  // Without the check, 256 for green carries into red: 256 shifted by 16 bits is 0x01000000, and
  // with the low byte 0x010000FF.
  EncodeRGB(0, 256, 0, 0, spilt);
  EXPECT_EQ(spilt, 0x010000FF);
}

TEST(RunCache, TwoTextsEditedInTurnKeepTheirOwnTables) {
  QelDrwTextRunCache first, second;
  QelUnicodeString a = "{a}", b = "{b}";
  // Red and blue are each the first colour added to their text, so both texts may use the same
  // colour number; loading one text has to bring its own tables back.
  Edit::SetParameter(&first.Load(a), Color, 0, 0, kRed);
  a = first.Encode();
  Edit::SetParameter(&second.Load(b), Color, 0, 0, kBlue);
  b = second.Encode();
  Edit::SetString(&first.LoadRuns(a), 0, 0, "x");
  a = first.Encode();
  EXPECT_EQ(ValueAt<int>(second.Load(b), Color, 1), kBlue);
  EXPECT_EQ(ValueAt<int>(ReadRuns(a), Color, 2), kRed);
  EXPECT_EQ(ValueAt<int>(second.Load(b), Color, 1), kBlue);
}

TEST(RunCache, TextsThatShareTheirTablesPartWhenOneAddsAColour) {
  QelDrwTextRunCache first, second;
  first.Load("{a}");
  const QelUnicodeString a = first.Encode();
  second.Load("{b}");
  const QelUnicodeString b = second.Encode();
  // Both texts start with equal tables. Red must go only to the first, so the second is written
  // with an empty colour table and \cf0.
  Edit::SetParameter(&first.Load(a), Color, 0, 0, kRed);
  const QelUnicodeString red = first.Encode();
  Edit::SetString(&second.Load(b), 0, 0, "c");
  EXPECT_EQ(second.Encode(), R"({{\fonttbl{\f1 Technical;}}{\colortbl}{\ql\fs4233\f0\cf0 bc}})");
  Edit::SetString(&first.Load(red), 0, 0, "d");
  EXPECT_EQ(first.Encode(), R"({{\fonttbl{\f1 Technical;}}{\colortbl\red255\green0\blue0;})"
                            R"({\ql\fs4233\f0\cf1 ad}})");
}

TEST(RunCache, KeepsAFontAddedForANewRunAndNoticesAnotherString) {
  QelDrwTextRunCache cache;
  cache.Load("{a}");
  const QelUnicodeString stored = cache.Encode();
  QelDrwTextGroup run;
  // The new font gets its number before the text is loaded again; Load must keep that entry, or
  // \f2 would name nothing.
  run.SetRealFont("New");
  run.SetString("b");
  Edit::InsertGroup(&cache.Load(stored), run, 0, 0);
  EXPECT_EQ(cache.Encode(), R"({{\fonttbl{\f1 Technical;}{\f2 New;}}{\colortbl})"
                            R"({\ql\fs4233\f0\cf0 a}{\ql\fs4233\f2\cf0 b}})");
  // The cache now holds the runs with b, so a different string has to be read afresh.
  EXPECT_EQ(Outline(cache.Load(stored)), "a");
}

}  // namespace
