// How a welding symbol in a view is drawn: its rows, glyphs, identification line, junction marks,
// stagger and tail.

#include "QelIDrwWeldingModel.h"
#include "WeldingRepFixture.h"

#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/drafting/QelDrwFrameType.h"
#include "platform/system/QelScopedValue.h"
#include "tests/endurance/StoredData.h"
#include "tests/support/FailedChecks.h"
#include "tests/support/WeldingForms.h"

namespace {

constexpr double kTolerance = 1e-3;
// The private use character under which the fillet's glyph is drawn; the tests find the glyph
// among the drawn texts by it.
const QelUnicodeString kFillet(u"\uE207");

class WeldingRepDraw : public WeldingRepTest {
 protected:
  // Height of the first text's box, called h in the tests. The gap of the identification line and
  // the arms of the tail are multiples of it.
  static double HeightOfFirstText(const QelDrwWelding2DBagRep& rep) {
    const Qel2DBoundingBox& box = TextsOf(rep).front()->GetBox();
    return box.YMax() - box.YMin();
  }
  static std::vector<Recorder::Contour> Dashed(const Recorder& drawn) {
    std::vector<Recorder::Contour> dashed;
    for (const Recorder::Contour& stroke : drawn.strokes) {
      if (stroke.attributes.GetLineType() == kQelDashedLine) dashed.push_back(stroke);
    }
    return dashed;
  }
  // Recognises a shape by its number of points: the Z of a staggered weld has 4, and the box
  // around the reference has 5. A new shape with either number would upset these counts.
  static int CountStrokesOf(const Recorder& drawn, std::size_t points) {
    return static_cast<int>(std::ranges::count_if(
        drawn.strokes,
        [&](const Recorder::Contour& stroke) { return stroke.points.size() == points; }));
  }
};

}  // namespace

TEST_F(WeldingRepDraw, SideOneStandsAboveTheLineLeftToRightAndASwapMirrorsItBelow) {
  SetWeld(1, "Fillet");
  SetText(1, "6");
  SetText(2, "50");
  const Recorder drawn = Drawn();
  // Local positions have the reference line at y = 0, so a row above it has its lowest edge at 0
  // or more, and a row below it its highest edge at 0 or less.
  const Recorder::Text size = Local(drawn.FindText("6"));
  const Recorder::Text glyph = Local(drawn.FindText(kFillet));
  const Recorder::Text length = Local(drawn.FindText("50"));
  EXPECT_LT(size.box.XMax(), glyph.start.x);
  EXPECT_LT(glyph.end.x, length.start.x);
  EXPECT_GE(size.box.YMin(), -kTolerance);
  EXPECT_GE(length.box.YMin(), -kTolerance);
  EXPECT_GE(glyph.start.y, -kTolerance);
  EXPECT_FALSE(glyph.IsMirrored());

  ASSERT_EQ(welding->SetSideSwap(1), kQelOk);
  const Recorder swapped = Drawn();
  const Recorder::Text lowSize = Local(swapped.FindText("6"));
  const Recorder::Text lowGlyph = Local(swapped.FindText(kFillet));
  const Recorder::Text lowLength = Local(swapped.FindText("50"));
  EXPECT_LE(lowSize.box.YMax(), kTolerance);
  EXPECT_LE(lowLength.box.YMax(), kTolerance);
  // The swap moves the row below the line but keeps its order: size, glyph, length from left to
  // right.
  EXPECT_LT(lowSize.box.XMax(), lowGlyph.start.x);
  EXPECT_LT(lowGlyph.end.x, lowLength.start.x);
  // Mirrored about the line, not turned: it reads left to right, with its leg on the left.
  EXPECT_TRUE(lowGlyph.IsMirrored());
  EXPECT_LT(lowGlyph.start.x, lowGlyph.end.x);
  EXPECT_LT(lowGlyph.up.y, 0);
}

TEST_F(WeldingRepDraw, OnlyIsoDashesTheIdentificationLineOfAWeldThatIsNotSymmetric) {
  struct Case {
    std::string_view standard;
    bool symmetric;
    int side;
    bool dashed;
  };
  // The rows as they stand without an identification line.
  DraftingDocument plain(DftStandardName_ANSI);
  const QelIDftWelding_var reference = NewWelding(plain.AddView());
  SetWeld(reference, 1, "Fillet");
  SetText(reference, 1, "5");
  SetText(reference, 4, "4");
  const Recorder without(&RepOf(reference));
  // The edges of the two rows that face the reference line. The cases below measure from them how
  // far a dashed line pushes its row away.
  const double upperBottom = without.FindText("5").box.YMin();
  const double lowerTop = without.FindText("4").box.YMax();

  for (const Case& test :
       {Case{DftStandardName_ISO, false, 1, true}, Case{DftStandardName_ISO, false, 0, true},
        Case{DftStandardName_ISO, true, 0, false}, Case{DftStandardName_ANSI, false, 1, false},
        Case{DftStandardName_ASME, false, 0, false}, Case{DftStandardName_JIS, false, 1, false}}) {
    SCOPED_TRACE(std::string(test.standard) + (test.symmetric ? " symmetric" : ""));
    // A document for each case, since the standard is given when the document is made. It hides
    // the fixture's document inside the loop.
    DraftingDocument document(test.standard);
    const QelIDftWelding_var weld = NewWelding(document.AddView());
    SetWeld(weld, 1, "Fillet");
    if (test.symmetric) SetWeld(weld, 2, "Fillet");
    SetText(weld, 1, "5");
    // A symmetric weld needs equal sizes as well as equal symbols, so the second size is 5 there
    // and 4 otherwise.
    SetText(weld, 4, test.symmetric ? "5" : "4");
    ASSERT_EQ(weld->SetIdentificationLine(test.side), kQelOk);
    QelDrwWelding2DBagRep& rep = RepOf(weld);
    const double h = HeightOfFirstText(rep);
    const Recorder drawn(&rep);
    const std::vector<Recorder::Contour> dashed = Dashed(drawn);
    ASSERT_EQ(dashed.size(), test.dashed ? 1U : 0U);
    if (!test.dashed) continue;
    // The dashed line keeps a tenth of the text height from the reference line, above it for 0 and
    // below it for 1. With a height of 5 that is y = 0.5 or y = -0.5.
    const double y = test.side == 0 ? 0.1 * h : -0.1 * h;
    EXPECT_NEAR(dashed.front().points.front().y, kOrigin.y + y, kTolerance);
    EXPECT_NEAR(dashed.front().points.back().x - dashed.front().points.front().x,
                rep.GetReferenceLineLength(), kTolerance);
    // The row on the dashed side stands on it.
    if (test.side == 0) {
      // The row moves by the same 0.1 h as the line it now stands on, upwards here and downwards
      // in the other branch.
      EXPECT_NEAR(drawn.FindText("5").box.YMin(), upperBottom + 0.1 * h, kTolerance);
    } else {
      EXPECT_NEAR(drawn.FindText("4").box.YMax(), lowerTop - 0.1 * h, kTolerance);
    }
  }
}

TEST_F(WeldingRepDraw, WithoutLeadersTheCircleAndTheFlagStandAtTheLeadersEnd) {
  // With no leader left, the stored end of the tail decides where the marks go: they stand at the
  // opposite end.
  RemoveLeaders();
  // The bit is also that of the blanking, which a new symbol has off.
  ASSERT_EQ(QelIDrwWeldingModel_var(welding)->SetTailAtStart(0), kQelOk);
  const QelIDftElementWithLeader_var withLeader = welding;
  const double s = kTextSize;
  ASSERT_EQ(withLeader->SetAnchorSymbol(DftAnchorSymbol::Circle), kQelOk);
  const Recorder circle = Drawn();
  ASSERT_EQ(circle.arcs.size(), 1U);
  EXPECT_NEAR(circle.arcs.front().center.DistanceTo(kOrigin), 0, kTolerance);
  // The marks scale with the text size s: the circle's diameter is s, and the pole of the flag is
  // 1.5 s high.
  EXPECT_NEAR(circle.arcs.front().Radius(), 0.5 * s, kTolerance);

  ASSERT_EQ(withLeader->SetAnchorSymbol(DftAnchorSymbol::Flag), kQelOk);
  const Recorder flag = Drawn();
  EXPECT_TRUE(flag.arcs.empty());
  EXPECT_TRUE(flag.HasSegment(kOrigin, kOrigin + QelMathVector2D{0, 1.5 * s}));
  ASSERT_EQ(flag.fills.size(), 1U);
  // The tail is at the end of the line, and the pennant points to it.
  const QelMathPoint2D tip = flag.fills.front().points[2];
  // The third point of the filled pennant is its tip. With s = 4 it lies 1.8 to the right of the
  // pole and 5.5 above the line.
  EXPECT_NEAR(tip.x, kOrigin.x + 0.45 * s, kTolerance);
  EXPECT_NEAR(tip.y, kOrigin.y + 1.375 * s, kTolerance);

  // With the tail at the start, the leader's end is the end of the line; the pennant still points
  // to the tail.
  ASSERT_EQ(QelIDrwWeldingModel_var(welding)->SetTailAtStart(1), kQelOk);
  const double length = Rep().GetReferenceLineLength();
  const Recorder other = Drawn();
  ASSERT_EQ(other.fills.size(), 1U);
  // The pole now stands at the end of the line and the tip lies 0.45 s to its left: the same shape
  // mirrored.
  EXPECT_NEAR(other.fills.front().points[2].x, kOrigin.x + length - 0.45 * s, kTolerance);
}

TEST_F(WeldingRepDraw, AStaggeredWeldShowsItsZOrShiftsItsLowerRow) {
  SetWeld(1, "Fillet");
  SetWeld(2, "Fillet");
  SetText(2, "50");
  SetText(4, "a4");
  SetText(12, "(100)");
  SetText(13, "(120)");
  // Taken before the stagger is switched on, as the place from which the shift of the lower row is
  // measured at the end.
  const double unstaggered = Local(Drawn().FindText("a4")).start.x;
  ASSERT_EQ(welding->SetStaggered(true), kQelOk);
  const Recorder usual = Drawn();
  ASSERT_EQ(CountStrokesOf(usual, 4), 1);
  // The x of the second of the Z's four points. Texts 12 and 13 both start there, beyond the
  // length of the weld.
  const double zEnd =
      std::ranges::find_if(
          usual.strokes, [](const Recorder::Contour& stroke) { return stroke.points.size() == 4; })
          ->points[1]
          .x;
  EXPECT_GT(usual.FindText("(100)").start.x, usual.FindText("50").box.XMax());
  EXPECT_NEAR(usual.FindText("(100)").box.XMin(), zEnd, kTolerance);
  EXPECT_NEAR(usual.FindText("(120)").box.XMin(), zEnd, kTolerance);

  document.Standard().SetParameter("Annotation.Welding.WeldingStaggeredDisplay",
                                   std::string("Alternative"));
  // A change of the standard reaches the symbol with its next change.
  ASSERT_EQ(welding->SetStaggered(false), kQelOk);
  ASSERT_EQ(welding->SetStaggered(true), kQelOk);
  const Recorder alternative = Drawn();
  // In the alternative display no Z is drawn; the lower row starts 5 further right than without
  // stagger.
  EXPECT_EQ(CountStrokesOf(alternative, 4), 0);
  EXPECT_NEAR(Local(alternative.FindText("a4")).start.x, unstaggered + 5.0, kTolerance);
}

TEST_F(WeldingRepDraw, TheTailStandsAtTheEndAwayFromTheLeaderWithTheReferenceBeyondIt) {
  SetWeld(1, "Fillet");
  SetText(1, "a5");
  SetText(3, "GTAW");
  QelDrwWelding2DBagRep& rep = Rep();
  const double h = HeightOfFirstText(rep);
  const double length = rep.GetReferenceLineLength();
  const QelMathPoint2D end = kOrigin + QelMathVector2D{length, 0};
  const Recorder drawn(&rep);
  // The tail is a fork of two strokes at 45 degrees, each going h outwards and h up or down from
  // the end of the line.
  EXPECT_TRUE(drawn.HasSegment(end, end + QelMathVector2D{h, h}));
  EXPECT_TRUE(drawn.HasSegment(end, end + QelMathVector2D{h, -h}));
  const Recorder::Text reference = drawn.FindText("GTAW");
  // The reference starts where the fork ends, a distance h beyond the line.
  EXPECT_NEAR(reference.box.XMin(), end.x + h, 0.01);
  EXPECT_EQ(CountStrokesOf(drawn, 5), 0);

  // Boxed, and with the leader nearer the end, the tail goes to the start.
  ASSERT_EQ(QelIDrwTextProperties_var(welding)->SetFrameType(QelDrwFrameType::Rectangle), kQelOk);
  // Puts the leader's point 5 beyond the end of the line and 20 below it. It is now nearer the end
  // than the start, so the tail changes over.
  QelIDrwEltWithLeader_var(welding)->GetLeader(1)->SetPoint(1, end.x + 5, end.y - 20);
  const Recorder boxed = Drawn();
  EXPECT_TRUE(boxed.HasSegment(kOrigin, kOrigin + QelMathVector2D{-h, h}));
  EXPECT_EQ(CountStrokesOf(boxed, 5), 1);
  // On the left the text grows away from the line, so its right edge is the one that touches the
  // fork.
  EXPECT_NEAR(boxed.FindText("GTAW").box.XMax(), kOrigin.x - h, 0.01);

  // An empty reference shows its tail only when it is forced.
  SetText(3, "");
  // The tip of the fork's upper arm at the start of the line; this one stroke is enough to tell
  // whether the tail is drawn.
  const QelMathPoint2D fork = kOrigin + QelMathVector2D{-h, h};
  EXPECT_FALSE(Drawn().HasSegment(kOrigin, fork));
  ASSERT_EQ(welding->SetForcedTail(1), kQelOk);
  EXPECT_TRUE(Drawn().HasSegment(kOrigin, fork));
}

TEST_F(WeldingRepDraw, APlugsDepthStandsInsideItAndASpotPairAcrossTheLine) {
  SetWeld(1, "Plug");
  // The diameter sign as its two UTF-8 bytes. The literal is split because a hex escape takes in
  // all hex digits that follow, so the digits 12 would otherwise become part of it.
  SetText(1,
          "\xC3\x98"
          "12");
  SetText(14, "6");
  const Recorder plug = Drawn();
  const Recorder::Text depth = Local(plug.FindText("6"));
  const Recorder::Text glyph = Local(plug.FindText(QelUnicodeString(u"\uE210")));
  // Both sums are twice a centre, so equal sums mean that the depth is centred on the glyph.
  EXPECT_NEAR(depth.box.XMin() + depth.box.XMax(), glyph.start.x + glyph.end.x, kTolerance);
  EXPECT_NEAR(depth.box.YMin(), glyph.start.y, kTolerance);

  SetWeld(1, "Spot");
  SetWeld(2, "Spot");
  const Recorder spot = Drawn();
  const Recorder::Text centred = Local(spot.FindText(QelUnicodeString(u"\uE20C")));
  // A box whose lowest and highest y add up to 0 is centred on the reference line.
  EXPECT_NEAR(centred.box.YMin() + centred.box.YMax(), 0, kTolerance);
  // Both sides hold a spot, yet the glyph is drawn just once, across the line.
  EXPECT_EQ(std::ranges::count(spot.Strings(), QelUnicodeString(u"\uE20C")), 1);
}

TEST_F(WeldingRepDraw, ASymbolOfALaterReleaseIsDrawnWithTheCurrentLayout) {
  SetWeld(1, "Fillet");
  ASSERT_EQ(welding->SetSymbolName(QelUnicodeString("VGroove"), 1, 2), kQelOk);
  {
    auto& current = QelDrwAnnotVersioningToolbox::Current().annotation;
    // Raises the current version by 5 within these braces, so that the symbol accepts that version
    // as its own. On leaving them the old value is back, and the symbol is five versions ahead of
    // it.
    const QelScopedValue newer(current, current + 5);
    ASSERT_EQ(QelIDrwWeldingModel_var(welding)->SetGlobalParameter(QelDrwWeldingParameter::Version,
                                                                   current),
              kQelOk);
  }
  // The second weld of the side stands on the first.
  const Recorder drawn = Drawn();
  // Drawing such a symbol may record failed checks about its version; they are taken here and
  // their number is not compared.
  TakeFailedChecks("Le model n'a pas un numero de version");
  const Recorder::Text fillet = Local(drawn.FindText(kFillet));
  const Recorder::Text groove = Local(drawn.FindText(QelUnicodeString(u"\uE201")));
  // The groove starts above the top of the fillet, so the second symbol has been read from its
  // place in the current layout.
  EXPECT_GT(groove.start.y, fillet.start.y + fillet.Height());
}

TEST_F(WeldingRepDraw, DrawingASymbolOfTheEarlierLayoutLeavesWhatItStores) {
  // Side 1 a fillet, side 2 a V groove, each with a contour and a finish; a size and a length on
  // each side and a reference text.
  for (const int swap : {0, 1}) {
    const QelIDftWelding_var earlier = NewWelding(view);
    StoreWeldingForm(*QelISpecAttrAccess_var(earlier), {8, 2, 3 | 5 << 8, 2 | 9 << 8},
                     std::vector<QelUnicodeString>(5), 20);
    const char* texts[] = {"a5", "100", "GTAW", "6", "50"};
    for (int number = 1; number <= 5; ++number) SetText(earlier, number, texts[number - 1]);
    // Drawn with both values, because the swap changes which row each side is drawn in.
    ASSERT_EQ(earlier->SetSideSwap(swap), kQelOk);
    // Described after the swap is stored, so the comparison covers only what the drawing does.
    const std::string stored = DescribeStoredData(earlier);
    // Called only for its effect of building the representation. Reading texts beyond the fifth
    // through the symbol would convert the list, and drawing must not bring that about.
    RepOf(earlier);
    EXPECT_EQ(DescribeStoredData(earlier), stored) << "swap " << swap;
  }
}
