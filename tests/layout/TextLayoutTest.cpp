/*
 * Checks the layout of annotation text, from runs written in an RTF-like notation to the texts,
 * strokes and masks that are drawn. A test sets fields of the fixture's data, then calls LayOut
 * for the lines alone, or Place for the bag that also applies anchor, mirror, angle, scale and
 * frame, and usually reads the result through a Recorder. Expected positions are computed from
 * Width and the constants below. Several tests step through version numbers, because older
 * versions keep their own margins, spacing and bounds.
 */
#include "QelDrwComplexTextRep.h"
#include "QelDrwCpxText2DBagRep.h"
#include "QelDrwLeaderRep.h"

#include "platform/drafting/QelDftStandard.h"
#include "platform/drafting/QelDrwAnnFrameRep.h"
#include "platform/fonts/QelFont.h"
#include "platform/system/QelLogin.h"
#include "platform/system/QelScopedValue.h"
#include "platform/visu/QelPaths.h"
#include "tests/support/Recorder.h"
#include "tests/support/RichText.h"
#include "tests/support/Test.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;
using Bag = QelDrwCpxText2DBagRep;

// All texts here are 8 high, with a spacing of 2.
constexpr double kCap = 8, kTop = 11, kBottom = -3, kGap = 2, kPitch = kTop - kBottom;
constexpr double kNear = 1e-3;

// Spacing is passed as a share of the height, 2 / 8 = 0.25. It counts between characters only, so
// a following run starts at this width plus kGap.
double Width(const QelUnicodeString& text) {
  return QelFont::sGetDefaultFont().Measure(text.View(), {.height = kCap, .spacing = kGap / kCap});
}

// The unnamed namespace keeps the layout code from naming this type; it can see only a Qel2DBagRep
// with this declared class name, which is enough for a text inside to count as standing in a
// table.
class QelDrwTable2DBagRep : public Qel2DBagRep {
  GLOSSMARK_CLASS(QelDrwTable2DBagRep, Qel2DBagRep);
};

class TextLayout : public testing::Test {
 protected:
  TextLayout() { data.version = 30; }

  // 8000 gives the height of 8, and 25000 a spacing of a quarter of that height, which is 2.
  static QelListPtrQelDrwTextGroup Runs(const std::string& body) {
    return ReadRuns("{{\\fs8000\\expnd25000 " + body + "}}");
  }
  // The list of runs ends with this call while the rep lives on, so the rep must not rely on it.
  QelRef<QelDrwComplexTextRep> LayOut(const std::string& body, bool symbolEndRule = false) {
    const auto runs = Runs(body);
    return QelDrwComplexTextRep::Create(&runs, &SharedHeader(), standard.Get(), {}, data, {},
                                        symbolEndRule);
  }
  QelRef<Bag> Place(const std::string& body) {
    const auto runs = Runs(body);
    auto bag = QelMake<Bag>();
    EXPECT_EQ(bag->Init(&runs, standard.Get(), {}, &SharedHeader(), data), kQelOk);
    return bag;
  }
  void WrapAt(double width) {
    data.wrappingActive = true;
    data.wrappingWidth = static_cast<float>(width);
  }
  static QelListValQelUnicodeString LinesOf(const QelDrwComplexTextRep& rep) {
    QelListValQelUnicodeString lines;
    rep.GetLinesText(lines);
    return lines;
  }

  QelDrwComplexTextVisuData data;
  QelRef<QelDftStandard> standard = QelMake<QelDftStandard>(DftStandardName_ISO);
};

TEST_F(TextLayout, RunsFollowEachOtherWithTheirOwnLook) {
  const auto rep = LayOut(R"({\colortbl\red255;}{\b ab}{\i\cf1 cd})");
  const Recorder drawn(rep);
  ASSERT_THAT(drawn.Strings(), ElementsAre("ab", "cd"));
  EXPECT_THAT(drawn.texts[1].start, IsAt(Width("ab") + kGap, 0));
  EXPECT_EQ(drawn.texts[0].attributes.GetThickness(), kQelBoldLine);
  EXPECT_EQ(drawn.texts[1].attributes.GetThickness(), kQelThinLine);
  EXPECT_EQ(drawn.texts[1].style.slant, 15);
  EXPECT_EQ(drawn.texts[1].attributes.GetColorRGBA(), (QelColor{255, 0, 0}));
  EXPECT_THAT(rep->GetBox(), IsBox(0, Width("abcd"), kBottom, kTop));
}

TEST_F(TextLayout, SymbolsAndApplicativeValuesAreResolved) {
  data.solveApplicativeValues = true;
  QelSetLoginName("ada");
  // The login name replaces the stored text, and the unknown symbol adds nothing to the line but
  // reports a failed check.
  EXPECT_THAT(LinesOf(*LayOut(R"({\symb <DIAMETER>}{\appText0 old}{\symb <NONE>})")),
              ElementsAre("⌀ada"));
  QelSetLoginName(std::nullopt);
  EXPECT_EQ(TakeFailedChecks("Invalid Symbol Name"), 1);

  const std::string modifier = R"({\fonttbl{\f1 SYM2;}}\f1 Ⓜ)";
  // The end rule makes the modifier narrower by a tenth of the height, 0.8 here.
  EXPECT_NEAR(LayOut(modifier)->GetBox().Width() - LayOut(modifier, true)->GetBox().Width(),
              kCap / 10, kNear);
}

TEST_F(TextLayout, DecorationsSpanTheGapsButNotAnEmptyText) {
  const Recorder drawn(LayOut(R"(\ul a\ol\strike b)"));
  // The underline of the gap is a segment of its own, from the end of a to the start of b. The
  // strike lies at half the height, 4, and the overline at 8 * 8 / 7, about 9.14.
  const double b = Width("a") + kGap, end = Width("ab");
  EXPECT_TRUE(drawn.HasSegment({0, -1}, {Width("a"), -1}));
  EXPECT_TRUE(drawn.HasSegment({Width("a"), -1}, {b, -1}));
  EXPECT_TRUE(drawn.HasSegment({b, kCap * 8 / 7}, {end, kCap * 8 / 7}));
  EXPECT_TRUE(drawn.HasSegment({b, kCap / 2}, {end, kCap / 2}));
  EXPECT_THAT(Recorder(LayOut(R"(\ul )")).strokes, IsEmpty());
  data.version = 4;
  EXPECT_THAT(Recorder(LayOut(R"(\ul )")).strokes, SizeIs(1));
}

// Both scripts start one gap after x. The superscript stands on 8 * 0.725 = 5.8 and the subscript
// on about -2.22; y follows the longer one without a further gap, and the box keeps the top of
// plain text.
TEST_F(TextLayout, StackedScriptsShareTheirStartAndTheTextGoesOnAfterTheLonger) {
  data.stackScripts = true;
  const auto rep = LayOut(R"(x{\super 222}{\sub 1}y)");
  const Recorder drawn(rep);
  EXPECT_THAT(drawn.FindText("222").start, IsAt(Width("x") + kGap, kCap * 0.725));
  EXPECT_THAT(drawn.FindText("1").start, IsAt(Width("x") + kGap, -kCap * 0.2772));
  EXPECT_THAT(drawn.FindText("y").start, IsAt(drawn.FindText("222").end.x, 0));
  EXPECT_NEAR(drawn.FindText("1").Height(), kCap * 0.604, kNear);
  EXPECT_NEAR(rep->GetBox().YMax(), kTop, kNear);
}

TEST_F(TextLayout, EachSpacingModeMeasuresFromItsOwnLines) {
  using enum QelDrwLineSpacingMode;
  // The second baseline drops by 14 + 5 = 19 for bottom to top and box to box, by 8 + 5 = 13 for
  // baseline to cap, and by 5 alone for baseline to baseline, where the lines overlap.
  data.lineSpacing = 5;
  for (const auto& [mode, drop] : {std::pair(BottomToTop, kPitch + 5),
                                   {BaseToCap, kCap + 5},
                                   {BoxToBox, kPitch + 5},
                                   {BaseToBase, 5}}) {
    data.lineSpacingMode = mode;
    const auto rep = LayOut(R"(a\par a)");
    EXPECT_THAT(Recorder(rep).texts.at(1).start, IsAt(0, -drop));
    EXPECT_THAT(rep->GetBox(), IsBox(0, Width("a"), kBottom - drop, kTop));
  }
}

TEST_F(TextLayout, AFinalLineFeedOpensABlankLine) {
  const auto rep = LayOut(R"(a\par)");
  // The blank line is reported as one space and takes a full pitch, so the box reaches down to -3
  // - 14 = -17.
  EXPECT_THAT(LinesOf(*rep), ElementsAre("a", " "));
  EXPECT_NEAR(rep->GetBox().YMin(), kBottom - kPitch, kNear);
}

TEST_F(TextLayout, LinesAreAlignedOnTheWidestOrOnTheWrappingWidth) {
  const std::string body = R"(\qc a\par\qr b\par\ql wide)";
  for (const double width : {Width("wide"), 100.0}) {
    const Recorder drawn(LayOut(body));
    EXPECT_NEAR(drawn.FindText("a").start.x, (width - Width("a")) / 2, kNear);
    EXPECT_NEAR(drawn.FindText("b").end.x, width, kNear);
    // Takes effect in the second pass: the first aligns on the widest line, the second on 100.
    WrapAt(100);
  }
}

// The room is a text whose width sets the limit. Blanks at a cut are dropped, unless they end a
// run, as in "o ". A hyphen stays on its line. A word longer than the room is cut inside, so ooooo
// becomes ooo and oo. With an empty room each line still takes one character, and an emoji is not
// split into its code units.
TEST_F(TextLayout, WrappingCutsAfterWordsAndInsideThemOnlyWhenItMust) {
  const struct {
    const char* body;
    const char* room;
    std::vector<QelUnicodeString> lines;
  } cases[] = {
      {"oo oo", "oo oo", {"oo oo"}},          {"oo oo   oo", "oo oo o", {"oo oo", "oo"}},
      {"oo-ooo", "oo-oo", {"oo-", "ooo"}},    {"ooooo oo", "ooo ", {"ooo", "oo", "oo"}},
      {"oo o", "", {"o", "o", "o"}},          {R"(o \b ooo)", "o oo", {"o ", "ooo"}},
      {R"(o\b ooo)", "ooo", {"ooo", "o"}},    {R"(o\b ooo o)", "ooo ", {"o", "ooo", "o"}},
      {R"(oo\b  oo)", "oo o", {"oo ", "oo"}}, {"😀😀", "", {"😀", "😀"}},
  };
  for (const auto& [body, room, lines] : cases) {
    // The surplus keeps a text exactly as wide as the room on one line, however the cast to float
    // in WrapAt rounds.
    WrapAt(Width(room) + 1e-4);
    EXPECT_THAT(LinesOf(*LayOut(body)), ElementsAreArray(lines)) << body;
  }
}

TEST_F(TextLayout, MoreLinesThanSixteenBitsCount) {
  // No letter fits into 1, so each takes a line of its own, and 70,000 exceeds the 65,535 that
  // sixteen bits can hold.
  WrapAt(1);
  EXPECT_EQ(LayOut(std::string(70'000, 'o'))->GetNbLines(), 70'000);
}

// The frame goes on until the run with \brdrst, so both runs share a single stroke, with a margin
// at each end and none between a and b. The margin is 14 * 14 / 2 / 18, about 5.44.
TEST_F(TextLayout, ARunFrameLeavesItsMarginsOnce) {
  const double height = 1.75 * kCap, margin = height * height / 2 / (height + 4);
  const Recorder drawn(LayOut(R"({\zqblos a}{\zqblos\brdrst\b b}c)"));
  const double right = Width("ab") + 2 * margin;
  ASSERT_THAT(drawn.strokes, SizeIs(1));
  EXPECT_THAT(drawn.strokes[0].Box(), IsBox(0, right, kBottom, kTop));
  EXPECT_TRUE(drawn.HasSegment({0, kCap / 2}, {margin, kTop}));
  EXPECT_THAT(drawn.FindText("c").start, IsAt(right + kGap, 0));
}

TEST_F(TextLayout, ARectangleHasMarginsOnlyAsASubTextFrameFromVersionFour) {
  const std::string body = R"(\brdrs never closed)";
  const double width = Width("never closed");
  EXPECT_THAT(LayOut(body)->GetBox(), IsBox(0, width, kBottom, kTop));
  // As a sub-text frame the rectangle adds 2 at each side and 1 above and below, giving -4 to 12.
  // Version 3 keeps the extra height but not the side margins.
  data.subTextFrame = 1;
  EXPECT_THAT(LayOut(body)->GetBox(), IsBox(0, width + 4, -4, 12));
  data.version = 3;
  EXPECT_THAT(LayOut(body)->GetBox(), IsBox(0, width, -4, 12));
}

// With h = 14 the margins are 3.5 for the square, about 4.33 for the two round cases, 7 for the
// diamond and 8 for the triangle. The first four frames are as high as they are wide, and the last
// five keep the line height of 14.
TEST_F(TextLayout, EachRunFrameHasItsMarginsAndItsHeight) {
  const double h = 1.75 * kCap, text = Width("abc"), flag = h * h / 2 / (h + 4);
  const double round = 0.309017 * h, roundHeight = text + 2 * round, slope = 0.5714286 * h;
  const struct {
    std::string word;
    double left, right, height;
  } cases[] = {{"zqbsqu", h / 4, h / 4, text + h / 2},
               {"zqbcir", round, round, roundHeight},
               {"zqbfxs", round, round, roundHeight},
               {"zqbdia", h / 2, h / 2, text + h},
               {"zqbtri", slope, slope, kPitch + (kPitch + text + 2 * slope) / 4},
               {"zqbrfl", 0, flag, kPitch},
               {"zqblfl", flag, 0, kPitch},
               {"zqbrob", 0, h / 2, kPitch},
               {"zqblob", h / 2, 0, kPitch},
               {"zqbpar", h / 2, h / 2, kPitch}};
  for (const auto& [word, left, right, height] : cases) {
    const auto rep = LayOut("\\" + word + "\\brdrst abc");
    EXPECT_NEAR(Recorder(rep).FindText("abc").start.x, left, kNear) << word;
    EXPECT_NEAR(rep->GetBox().Width(), left + text + right, kNear) << word;
    EXPECT_NEAR(rep->GetBox().Height(), height, kNear) << word;
  }
}

// The margin is 14 / 2 = 7. Versions 6 and 22 also put it between the runs, so b starts 2 + 7 = 9
// after a; versions 5 and 25 leave it only after the last run, and 23 leaves none.
TEST_F(TextLayout, OlderVersionsKeepTheirMarginsInsideAFrame) {
  const double margin = 1.75 * kCap / 2;
  // The margins before the second run of a frame, and after it.
  const std::tuple<int, double, double> cases[] = {
      {5, 0, margin}, {6, margin, margin}, {22, margin, margin}, {23, 0, 0}, {25, 0, margin}};
  for (const auto& [version, before, after] : cases) {
    data.version = version;
    const auto rep = LayOut(R"({\zqbpar a}{\zqbpar\brdrst\b b})");
    const Recorder drawn(rep);
    const Recorder::Text& b = drawn.FindText("b");
    EXPECT_NEAR(b.start.x - drawn.FindText("a").end.x, kGap + before, kNear) << version;
    EXPECT_NEAR(rep->GetBox().XMax() - b.end.x, after, kNear) << version;
  }
}

TEST_F(TextLayout, OlderVersionsKeepTheirBaseToCapSpacing) {
  data.lineSpacingMode = QelDrwLineSpacingMode::BaseToCap;
  data.version = 3;
  EXPECT_THAT(LayOut("a")->GetBox(), IsBox(0, Width("a"), 0, kCap));
  data.version = 5;
  EXPECT_THAT(LayOut("a")->GetBox(), IsBox(0, Width("a"), kBottom, kTop));
  // Two lines are measured from the first cap, 8, to the second baseline, -8, although a single
  // line in this version keeps its full -3 to 11.
  EXPECT_THAT(LayOut(R"(a\par a)")->GetBox(), IsBox(0, Width("a"), -kCap, kCap));

  // The underline lies 1 below the baseline. Version 9 drops the second line by 8 + 1 = 9, version
  // 10 by 8 alone.
  for (const auto& [version, drop] : {std::pair(9, kCap + 1), {10, kCap}}) {
    data.version = version;
    EXPECT_THAT(Recorder(LayOut(R"({\ul a\par}b)")).FindText("b").start, IsAt(0, -drop));
  }
}

TEST_F(TextLayout, TheVersionChoosesTheCreationModeAndWhetherTheMarginIsInTheBounds) {
  data.markedForLinking = true;
  data.blankingMargin = 1;
  const std::tuple<int, int, double> cases[] = {
      {5, 0, 0}, {7, 18300, 0}, {8, 20000, 1}, {15, 21000, 1}, {16, 21000, 0}};
  // Of these versions, 8 and 15 count the margin of 1 in the bounds, which then reach 12 instead
  // of 11.
  for (const auto& [version, mode, margin] : cases) {
    data.version = version;
    const auto rep = LayOut("a");
    EXPECT_EQ(Recorder(rep).FindText("a").style.creationMode, mode) << version;
    EXPECT_NEAR(rep->GetBoundingElement().YMax(), kTop + margin, kNear) << version;
  }
}

// The right alignment in the body has no effect. The spacing is 0.2 of the height, 1.6 instead of
// 2, and the box runs from the first cap, 8, to the last baseline, -14.
TEST_F(TextLayout, ADatumTargetIsCentredAndMeasuredFromCapToBaseline) {
  data.annotationKind = QelDrwTextKind::DatumTarget;
  const auto rep = LayOut(R"(\qr a\par bb)");
  const double width = 2 * Width("b") + 0.2 * kCap;
  EXPECT_THAT(rep->GetBox(), IsBox(0, width, -kPitch, kCap));
  EXPECT_THAT(Recorder(rep).FindText("a").start, IsAt((width - Width("a")) / 2, 0));
}

// The width breaks the frame after the second word. The last word and the bold o share the second
// line, so its stroke is as wide as ooo and lies one pitch lower.
TEST_F(TextLayout, AWrappedFrameIsDrawnOnEachOfItsLines) {
  WrapAt(Width("oo oo"));
  const Recorder drawn(LayOut(R"({\brdrs oo oo oo}{\brdrs\brdrst\b o})"));
  ASSERT_THAT(drawn.strokes, SizeIs(2));
  EXPECT_THAT(drawn.strokes[1].Box(), IsBox(0, Width("ooo"), kBottom - kPitch, kTop - kPitch));
}

TEST_F(TextLayout, TheMaskAndTheBoxStandForTheText) {
  data.blankingDisplay = QelDrwBlankingDisplay::OverGeometry;
  data.blankingMargin = 1;
  data.textBoxDisplay = QelDftTextBoxDisplay::Box;
  const Recorder boxed(LayOut("a"));
  // The box replaces the text, and the mask exceeds that box by the margin of 1 on each side.
  EXPECT_THAT(boxed.texts, IsEmpty());
  EXPECT_THAT(boxed.strokes.at(0).Box(), IsBox(0, Width("a"), kBottom, kTop));
  EXPECT_THAT(boxed.masks.at(0).Box(), IsBox(-1, Width("a") + 1, kBottom - 1, kTop + 1));
  EXPECT_EQ(boxed.masks.at(0).attributes.GetPriority(), data.framePriority);

  data.textBoxDisplay = QelDftTextBoxDisplay::Hidden;
  data.frameData.type = QelDrwFrameType::Circle;
  const auto hidden = Place("a");
  // Hidden suppresses the circle too, yet the lines can still be read from the rep.
  EXPECT_TRUE(Recorder(hidden).IsEmpty());
  EXPECT_THAT(LinesOf(*hidden->GetComplexTextRep()), ElementsAre("a"));
}

TEST_F(TextLayout, AMovedTextStandsExactlyWhereOneLaidOutThereWould) {
  data.version = 3;
  data.blankingDisplay = QelDrwBlankingDisplay::OverGeometry;
  data.blankingMargin = 0.7F;
  data.textBoxDisplay = QelDftTextBoxDisplay::Box;
  const auto runs = Runs(R"(\qc wide line\par a)");
  // Uneven coordinates can bring out rounding differences between adding the position during
  // layout and adding it afterwards.
  const QelMathPoint2D at{12.345678901, -9.87654321};
  const auto there =
      QelDrwComplexTextRep::Create(&runs, &SharedHeader(), standard.Get(), {}, data, at);
  const auto moved = QelDrwComplexTextRep::Create(&runs, &SharedHeader(), standard.Get(), {}, data);
  moved->Translate(at.AsVector());
  EXPECT_EQ(moved->GetPosition(), there->GetPosition());
  EXPECT_EQ(moved->GetBox(), there->GetBox());
  EXPECT_EQ(moved->GetBoundingElement(), there->GetBoundingElement());
  EXPECT_EQ(moved->GetExtent().BoxAt(at), there->GetBox());
  const Recorder expected(there);
  const Recorder drawn(moved);
  ASSERT_EQ(drawn.texts.size(), expected.texts.size());
  for (std::size_t index = 0; index < drawn.texts.size(); ++index) {
    EXPECT_EQ(drawn.texts[index].start, expected.texts[index].start) << index;
  }
  ASSERT_EQ(drawn.masks.size(), 1U);
  ASSERT_EQ(drawn.strokes.size(), expected.strokes.size());
  EXPECT_THAT(drawn.masks[0].Box(),
              IsBox(expected.masks[0].Box().XMin(), expected.masks[0].Box().XMax(),
                    expected.masks[0].Box().YMin(), expected.masks[0].Box().YMax()));
}

TEST_F(TextLayout, SelectionsAreOutlinedOnlyInEditMode) {
  WrapAt(Width("oo oo"));
  const auto rep = LayOut(R"(\ul oo oo \b oo)");
  // Laying out another text in between shows that the outline depends on rep itself, not on the
  // latest layout.
  LayOut(R"(\fs99000 another text)");
  EXPECT_THAT(rep->GetSelectionOutline(1, 0), IsEmpty());
  rep->SetEditMode();
  const double second = Width("o") + kGap, end = Width("oo");
  // Positions count from 1. A second argument of 0 gives a caret, a bar of two points before the
  // character; 99 below falls on the end of the last line.
  EXPECT_THAT(rep->GetSelectionOutline(2, 0),
              ElementsAre(IsAt(second, kTop), IsAt(second, kBottom)));
  EXPECT_THAT(rep->GetSelectionOutline(99, 0).at(0), IsAt(end, kTop - kPitch));
  EXPECT_THAT(rep->GetSelectionOutline(2, 1),
              ElementsAre(IsAt(0, kTop), IsAt(end, kTop), IsAt(end, kBottom), IsAt(0, kBottom)));
  // Both ends are included, in either order. Blanks count, so character 7 is the first letter of
  // the second line, and the second rectangle ends after that one letter. Each line gives four
  // points.
  const auto overLines = rep->GetSelectionOutline(2, 7);
  ASSERT_THAT(overLines, SizeIs(8));
  EXPECT_THAT(overLines[4], IsAt(Width("o"), kBottom - kPitch));
  EXPECT_EQ(rep->GetCharLocation(rep->GetVisibleLines()[1].EndPrimitive() - 1, 1), 8);
  rep->ResetEditMode();
}

TEST_F(TextLayout, MovedAndTurnedLinesKeepTogetherAlsoWhenFlattened) {
  const auto rep = LayOut(R"(\ul a\par{\zqbobl\brdrst b}{\brdrs\brdrst c}{\zqbdia\brdrst d})");
  const QelMathPoint2D b = Recorder(rep).FindText("b").start;
  rep->SetPosition({10, 20});
  EXPECT_THAT(Recorder(rep).FindText("b").start, IsAt(10 + b.x, 20 + b.y));
  // The matrix maps the lines as they stood before the move: x, y goes to 50 - x, 60 - y, and the
  // position 10, 20 no longer counts.
  rep->SetLinesMatrix({{-1, 0}, {0, -1}, {50, 60}});
  const Recorder turned(rep), flat(rep->CreateFlattenedCopy());
  EXPECT_THAT(flat.FindText("b").start, IsAt(50 - b.x, 60 - b.y));
  for (const auto& stroke : turned.strokes)
    EXPECT_TRUE(flat.HasSegment(stroke.points[0], stroke.points[1]));
  for (const auto& arc : turned.arcs) EXPECT_TRUE(flat.IsInked(arc.At(arc.start + arc.sweep / 2)));
}

TEST_F(TextLayout, TheAnchorLiesOnThePosition) {
  data.positionX = 10;
  data.positionY = 20;
  const double width = Width("ab");
  // Where the first baseline starts, seen from the position.
  const std::pair<int, QelMathVector2D> cases[] = {
      {1, {0, -kTop}},   {9, {-width, kPitch - kBottom}},         {11, {0, -kCap}},
      {13, {0, kPitch}}, {15, {-width / 2, (kPitch - kCap) / 2}}, {10, {0, 0}},
      {35, {0, 0}}};
  // The first cap lies at 8 and the last baseline at -14. Anchor 15 is midway, at -3, so the first
  // baseline stands 3 above the position. Anchor 9 is the lower right corner of the box, at -17,
  // so it stands 17 above.
  for (const auto& [anchor, start] : cases) {
    data.anchorPoint = anchor;
    EXPECT_THAT(Recorder(Place(R"(ab\par a)")).texts.at(0).start, IsAt(10 + start.x, 20 + start.y))
        << anchor;
  }
  data.anchorPoint = 23;
  data.frameData.type = QelDrwFrameType::Circle;
  EXPECT_THAT(Place("ab")->GetBoundingElement().Corners()[0], IsAt(10, 20));
}

TEST_F(TextLayout, TheTextIsMirroredInItsBoxThenTurnedAndScaled) {
  data.anchorPoint = 5;
  data.mirror = QelDrwMirrorCode::Both;
  data.textAngle = static_cast<float>(QelPIBY2);
  data.scale = 2;
  // Seen from the box centre, the baseline starts at -w/2, -4. Mirroring both ways gives w/2, 4,
  // the quarter turn gives -4, w/2, and a scale of 2 halves that to -2, w/4.
  EXPECT_THAT(Recorder(Place("ab")).texts.at(0).start, IsAt(-kCap / 4, Width("ab") / 4));
  data.fixedScale = true;
  data.mirror = QelDrwMirrorCode::LeftToRight;
  const Recorder::Text text = Recorder(Place("ab")).texts.at(0);
  EXPECT_TRUE(text.IsMirrored());
  EXPECT_NEAR(text.Height(), kCap, kNear);
}

TEST_F(TextLayout, OnlyEarlyVersionsAreMirroredAboutTheFirstLine) {
  data.anchorPoint = 11;
  data.mirror = QelDrwMirrorCode::UpsideDown;
  // The first baseline is at -8 and the box spans 3 to -25; turned over about its middle, -11, the
  // baseline lands at -14. Versions 1 and 7 turn it about the middle of the first line's caps, -4,
  // which gives 0.
  const double aboutTheBox = kTop + kBottom - kPitch - kCap;
  for (const auto& [version, y] :
       {std::pair(0, aboutTheBox), {1, 0}, {7, 0}, {8, aboutTheBox}, {17, aboutTheBox}}) {
    data.version = version;
    EXPECT_THAT(Recorder(Place(R"(a\par b)")).FindText("a").start, IsAt(0, y)) << version;
  }
}

TEST_F(TextLayout, PlacementOutOfRangeDrawsNothing) {
  for (float* value : {&data.scale, &data.positionX, &data.wrappingWidth}) {
    // NaN fails every ordered comparison, so a check of the form value > limit would let it
    // through.
    for (const float bad : {1e30F, NAN}) {
      // The old value returns at the end of each pass, so only one field is bad at a time.
      const QelScopedValue spoilt(*value, bad);
      EXPECT_TRUE(Recorder(Place("a")).IsEmpty());
    }
  }
}

TEST_F(TextLayout, ACellImposesItsWidth) {
  // This static member is shared by all bags; the scoped value restores it so that later texts are
  // not wrapped.
  const QelScopedValue cell(Bag::_FakeWrapping, static_cast<float>(Width("oo o")));
  EXPECT_THAT(Recorder(Place("oo oo")).Strings(), ElementsAre("oo", "oo"));
}

TEST_F(TextLayout, LeadersAttachBesideTheLines) {
  const auto bag = Place(R"(a\par a)");
  const std::pair<int, std::vector<double>> cases[] = {
      {Bag::kAttachBottom, {kBottom - kPitch}},
      {Bag::kAttachMiddle, {kCap / 2}},
      {Bag::kAttachUnderFirstLine, {kBottom}},
      {Bag::kAttachUnderEachLine, {kBottom, kBottom - kPitch}}};
  for (const auto& [mode, heights] : cases) {
    QelList<QelMathPoint2D> points;
    EXPECT_EQ(bag->GetPointsForLeader(false, mode, points), kQelOk);
    // Each height yields two points, and the last one is at the right end.
    ASSERT_EQ(points.Size(), 2 * std::ssize(heights));
    EXPECT_THAT(points[points.Size()], IsAt(Width("a"), heights.back()));
    // A list that already holds points is refused, so callers must pass an empty one.
    EXPECT_EQ(bag->GetPointsForLeader(false, mode, points), kQelUnexpected);
    EXPECT_EQ(TakeFailedChecks(), 1);
  }
}

TEST_F(TextLayout, LeadersAreRemovedFromTheLastAndNothingElseIs) {
  data.frameData.type = QelDrwFrameType::Rectangle;
  const auto bag = Place("a");
  for (int i = 0; i < 3; ++i) bag->AddLeader(QelMake<QelDrwLeaderRep>(QelDrwLeaderRepData{}));
  // Children 1 and 2 are the text and its frame, so 3 is the first leader. Holding a reference
  // keeps its address from being reused, which the pointer comparison below relies on.
  const QelRef<Qel2DRep> first(bag->GetChild(3));
  bag->RemoveLeaders(2);
  EXPECT_EQ(bag->GetChildCount(), 3);
  EXPECT_EQ(bag->GetChild(3), first.Get());
  // Asking for more leaders than are left stops at the frame.
  bag->RemoveLeaders(9);
  EXPECT_EQ(bag->GetChildCount(), 2);
  EXPECT_NE(bag->GetFrameRep(), nullptr);
}

TEST_F(TextLayout, AHighlightedTextShowsItsOutlineUnlessItStandsInATable) {
  const auto bag = Place("a");
  bag->SetHighlight(QelRep::Highlight::Highlighted);
  QelRepPath path(bag.Get());
  path.SetInteractiveContext(QelInteractiveContext::Lasting);
  Recorder drawn;
  bag->DrawPath(drawn, path);
  ASSERT_THAT(drawn.strokes, SizeIs(1));
  EXPECT_THAT(drawn.strokes[0].Box(), IsBox(0, Width("a"), -kPitch, 0));
  EXPECT_EQ(drawn.strokes[0].attributes.GetLineType(), kQelChainLine);

  const auto table = QelMake<QelDrwTable2DBagRep>();
  // The path still starts at the bag, so the table can be found only through the parent, not along
  // the path.
  table->AddChild(bag);
  Recorder inTable;
  bag->DrawPath(inTable, path);
  EXPECT_TRUE(inTable.IsEmpty());
}

}  // namespace
