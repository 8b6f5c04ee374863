// How a roughness symbol is drawn: its legs, bar, circles and line, and where its texts stand.

#include <cmath>

#include "QelIAnnFactory.h"
#include "QelIDftRoughModel.h"

#include "platform/annotation/QelIDftRough.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelIDftDittoVisu.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "platform/visu/QelPaths.h"
#include "tests/support/Recorder.h"
#include "tests/support/ViewTest.h"

namespace {

constexpr double kH = 3.5;
constexpr double kTolerance = 2e-3;
// The apex of the V stands on the position.
constexpr QelMathPoint2D kApex{50, 80};
// With 60-degree legs: the short leg 1.4 h and the long one 3 h high.
const double kLean = std::tan(30 * 3.14159265358979 / 180);
// With h at 3.5 the short leg is 4.9 high and 4.9 * 0.57735 = 2.829 wide, so it ends at (47.171,
// 84.9). The long one, 10.5 high and 6.062 wide, ends at (56.062, 90.5).
const QelMathPoint2D kShortEnd = kApex + QelMathVector2D{-1.4 * kH * kLean, 1.4 * kH};
const QelMathPoint2D kLongEnd = kApex + QelMathVector2D{3 * kH * kLean, 3 * kH};

// Fixture with one roughness symbol in a view. The tests change the symbol, record its drawing and
// search the recorded segments, arcs, texts and masks for the places computed from kApex and h.
class RoughDisplay : public ViewTest {
 protected:
  QelIDftRough_var NewRough() const {
    QelIDftRough_var rough;
    constexpr double kPosition[] = {kApex.x, kApex.y};
    // A fatal assertion needs a function that returns void, so a failed creation is only noted
    // here and the test goes on with what it got.
    EXPECT_EQ(QelIAnnFactory_var(view)->CreateDftRough(kPosition, rough.Out()), kQelOk);
    return rough;
  }
  void SetText(int number, const char* text) const {
    QelIDftTextRange_var range;
    ASSERT_EQ(rough->GetText(number, range.Out()), kQelOk);
    range->SetString(QelUnicodeString(text).ToWide().c_str());
  }
  Recorder Drawn() const {
    // Changes to the symbol are drawn once it is updated. Each call returns a new Recorder, so an
    // earlier recording can be compared with a later one.
    QelISpecObject_var(rough)->Update();
    return Recorder(rough);
  }
  static bool Near(QelMathPoint2D a, QelMathPoint2D b) { return a.DistanceTo(b) < kTolerance; }
  // Looks at centre and radius alone, so an arc that is not a full circle would match too.
  static bool HasCircle(const Recorder& drawn, QelMathPoint2D centre, double radius) {
    return std::ranges::any_of(drawn.arcs, [&](const Recorder::Arc& arc) {
      return Near(arc.center, centre) && std::abs(arc.Radius() - radius) < kTolerance;
    });
  }

  // Initialised after the base class is constructed, which NewRough() needs for the view, and
  // before SetUp() runs.
  QelIDftRough_var rough = NewRough();
};

TEST_F(RoughDisplay, ABasicSymbolHasItsLegsAt60DegreesAndItsLine) {
  const Recorder drawn = Drawn();
  EXPECT_NEAR(kShortEnd.x - kApex.x, -2.829, 1e-3);
  EXPECT_NEAR(kLongEnd.x - kApex.x, 6.062, 1e-3);
  EXPECT_TRUE(drawn.HasSegment(kApex, kShortEnd));
  EXPECT_TRUE(drawn.HasSegment(kApex, kLongEnd));
  EXPECT_TRUE(drawn.HasSegment(kLongEnd, kLongEnd + QelMathVector2D{kH, 0}));
  EXPECT_TRUE(drawn.arcs.empty());
}

TEST_F(RoughDisplay, TheTypesAddTheBarTheCircleOrBoth) {
  // The short end mirrored at the vertical through the apex: 2 * 50 - 47.171 = 52.829, at the same
  // height.
  const QelMathPoint2D barEnd{2 * kApex.x - kShortEnd.x, kShortEnd.y};
  // The circle is inscribed in the equilateral triangle of the V and the bar. The triangle is 4.9
  // high, so the radius is a third of that, 1.633, and the centre stands two thirds, 3.267, above
  // the apex.
  const QelMathPoint2D inner = kApex + QelMathVector2D{0, 2 * 1.4 / 3 * kH};
  for (const int type : {1, 2, 3}) {
    QelIDftRoughModel_var(rough)->SetGlobalParameter(QelDftRoughParameter::Type, type);
    const Recorder drawn = Drawn();
    EXPECT_EQ(drawn.HasSegment(kShortEnd, barEnd), type != 2) << type;
    EXPECT_EQ(HasCircle(drawn, inner, 1.4 / 3 * kH), type != 1) << type;
  }
  // The bar ends on the long leg.
  const double along = (barEnd.y - kApex.y) / (kLongEnd.y - kApex.y);
  EXPECT_NEAR(kApex.x + along * (kLongEnd.x - kApex.x), barEnd.x, 1e-9);
}

TEST_F(RoughDisplay, AllAroundCirclesTheCornerAndInvertedTurnsTheSymbol) {
  rough->SetAllAround(true);
  EXPECT_TRUE(HasCircle(Drawn(), kLongEnd, 1.633));
  rough->SetInverted(true);
  const Recorder turned = Drawn();
  // Inverting is a half turn about the apex, which takes the long end to (43.938, 69.5).
  const QelMathPoint2D turnedEnd = kApex - (kLongEnd - kApex);
  EXPECT_TRUE(turned.HasSegment(kApex, turnedEnd));
  EXPECT_TRUE(HasCircle(turned, turnedEnd, 1.633));
}

TEST_F(RoughDisplay, TextsStandAroundTheVAndTheLineReachesTheWidest) {
  SetText(1, "Ra 3.2");
  SetText(2, "Ra 1.6");
  SetText(4, "milled");
  SetText(5, "0.5");
  SetText(7, "max");
  rough->SetLayMode(4);
  const Recorder drawn = Drawn();
  const Recorder::Text first = drawn.FindText("Ra 3.2");
  const Recorder::Text second = drawn.FindText("Ra 1.6");
  const Recorder::Text method = drawn.FindText("milled");
  const Recorder::Text allowance = drawn.FindText("0.5");
  const Recorder::Text maximum = drawn.FindText("max");
  const Recorder::Text lay = drawn.FindText("M");
  // Baselines at 1.7 h and 0.4 h right of the long leg, under the line; the method above it.
  const double right = kApex.x + 2.2 * kH;
  // 2.2 h is 7.7, so both texts start at x = 57.7, with baselines at 85.95 and 81.4 under the line
  // at 90.5.
  EXPECT_NEAR(first.start.x, right, 1e-3);
  EXPECT_NEAR(second.start.x, right, 1e-3);
  EXPECT_NEAR(first.start.y, kApex.y + 1.7 * kH, 1e-3);
  EXPECT_NEAR(second.start.y, kApex.y + 0.4 * kH, 1e-3);
  EXPECT_GT(first.start.y, second.start.y + second.Height());
  EXPECT_LT(first.start.y + first.Height(), kLongEnd.y);
  EXPECT_NEAR(method.start.y, kApex.y + 3.3 * kH, 1e-3);
  // The allowance ends 1.1 h left of the apex, the maximum 0.6 h right of it; the lay symbol
  // stands right of the V's foot.
  EXPECT_NEAR(allowance.end.x, kApex.x - 1.1 * kH, 0.05);
  EXPECT_NEAR(maximum.end.x, kApex.x + 0.6 * kH, 0.05);
  EXPECT_NEAR(maximum.start.y, kApex.y + 3 * kH, 1e-3);
  EXPECT_NEAR(lay.start.x, kApex.x + kH, 1e-3);
  EXPECT_NEAR(lay.start.y, kApex.y + 0.4 * kH, 1e-3);
  const double widest = std::max({first.end.x, second.end.x, method.end.x});
  bool lineToWidest = false;
  for (const Recorder::Contour& stroke : drawn.strokes) {
    // The line is a stroke with a flat box at the height of the long leg's end that starts there;
    // only its far end is free, and it must reach the widest text to within 0.05.
    const Qel2DBoundingBox box = stroke.Box();
    if (std::abs(box.YMin() - kLongEnd.y) < kTolerance &&
        std::abs(box.YMax() - kLongEnd.y) < kTolerance &&
        std::abs(box.XMin() - kLongEnd.x) < kTolerance && box.XMax() >= widest - 0.05) {
      lineToWidest = true;
    }
  }
  EXPECT_TRUE(lineToWidest);
}

TEST_F(RoughDisplay, AnOtherRequirementLengthensTheLongLegAndMovesTheTexts) {
  SetText(1, "Ra 3.2");
  SetText(4, "milled");
  const Recorder before = Drawn();
  SetText(3, "other");
  rough->SetAllAround(true);
  const Recorder after = Drawn();
  // 1.5 h more height moves the leg's end 0.866 h to the right, while the texts move by 0.9 h,
  // 3.15; the text above the line also rises by 1.5 h, 5.25.
  const QelMathPoint2D longerEnd = kApex + QelMathVector2D{4.5 * kH * kLean, 4.5 * kH};
  EXPECT_TRUE(after.HasSegment(kApex, longerEnd));
  EXPECT_TRUE(HasCircle(after, longerEnd, 1.633));
  EXPECT_NEAR(after.FindText("Ra 3.2").start.x - before.FindText("Ra 3.2").start.x, 0.9 * kH, 1e-3);
  const QelMathVector2D moved = after.FindText("milled").start - before.FindText("milled").start;
  EXPECT_NEAR(moved.x, 0.9 * kH, 1e-3);
  EXPECT_NEAR(moved.y, 1.5 * kH, 1e-3);
}

TEST_F(RoughDisplay, LayModeNoneShowsNoLaySymbol) {
  rough->SetLayMode(0);
  // No other text was set, so an empty list means the lay symbol is gone.
  EXPECT_TRUE(Drawn().texts.empty());
}

}  // namespace

namespace {

TEST_F(RoughDisplay, BlankingMasksTheBoxWithTheStandardsMargin) {
  const QelIDrwTextProperties_var properties = rough;
  properties->SetBlanking(1);
  const Recorder blanked = Drawn();
  ASSERT_EQ(blanked.masks.size(), 1U);
  // The symbol's box, from the end of the short leg to the end of the line, grown by 0.5.
  const Qel2DBoundingBox mask = blanked.masks[0].Box();
  EXPECT_NEAR(mask.XMin(), kShortEnd.x - 0.5, 1e-3);
  EXPECT_NEAR(mask.XMax(), kLongEnd.x + kH + 0.5, 1e-3);
  EXPECT_NEAR(mask.YMin(), kApex.y - 0.5, 1e-3);
  properties->SetBlanking(0);
  EXPECT_TRUE(Drawn().masks.empty());
}

}  // namespace

namespace {

TEST_F(RoughDisplay, AMoveTakesTheRepAlongAndADittoDrawsItScaled) {
  // Drawing once updates the symbol. After the move the rep is recorded without another update, so
  // Move() itself has to shift it.
  Drawn();
  QelIDrwAnnotation_var(rough)->Move(5, -2);
  const QelMathVector2D moved{5, -2};
  EXPECT_TRUE(Recorder(rough).HasSegment(kApex + moved, kLongEnd + moved));
  const Qel3x3Matrix doubled({2, 0}, {0, 2});
  const QelRef<Qel2DRep> ditto = QelIDftDittoVisu_var(rough)->BuildDittoRep(nullptr, doubled, 0);
  ASSERT_TRUE(ditto);
  // The ditto's scale divides the symbol's, as a view's would.
  const Qel2DBoundingBox box = Recorder(ditto).Box();
  // The symbol is 59.562 - 47.171 = 12.391 wide, and the doubled scale halves that to about 6.196.
  EXPECT_NEAR(box.XMax() - box.XMin(), (kLongEnd.x + kH - kShortEnd.x) / 2, 0.1);
}

// Highlighted in an interactive context, the symbol draws the outline of its box, here that of the
// V and its line alone.
TEST_F(RoughDisplay, AHighlightedSymbolOutlinesItsBox) {
  const QelRef<Qel2DRep> rep = QelI2DGeoVisu_var(rough)->GiveRep();
  ASSERT_TRUE(rep);
  // Draws the rep in the given context and keeps only the strokes in chain line, which is how the
  // outline is told from the symbol's own.
  const auto outlines = [&](QelInteractiveContext context) {
    QelRepPath path(rep.Get());
    path.SetInteractiveContext(context);
    Recorder drawn;
    rep->DrawPath(drawn, path);
    std::vector<Recorder::Contour> found;
    std::ranges::copy_if(drawn.strokes, std::back_inserter(found), [](const auto& stroke) {
      return stroke.attributes.GetLineType() == kQelChainLine;
    });
    return found;
  };
  // The outline needs both the highlight and the lasting context; either alone draws none.
  EXPECT_TRUE(outlines(QelInteractiveContext::Lasting).empty());
  rep->SetHighlight(QelRep::Highlight::Highlighted);
  EXPECT_TRUE(outlines(QelInteractiveContext::None).empty());
  const std::vector<Recorder::Contour> found = outlines(QelInteractiveContext::Lasting);
  ASSERT_EQ(found.size(), 1U);
  const Recorder::Contour& outline = found.front();
  EXPECT_EQ(outline.attributes.GetColorIndex(), QelColorIndex::Highlight);
  ASSERT_GE(outline.points.size(), 4U);
  // Points 0 and 2 are opposite corners of the box: the one below the short end at the height of
  // the apex, and the end of the line.
  EXPECT_TRUE(Near(outline.points[0], {kShortEnd.x, kApex.y}));
  EXPECT_TRUE(Near(outline.points[2], kLongEnd + QelMathVector2D{kH, 0}));
}

}  // namespace
