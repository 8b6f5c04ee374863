/*
 * Checks where leaders, arrows and extension lines are drawn. The text tests attach leaders whose
 * tips are given in view coordinates, build the rep, and look through a Recorder for segments
 * between those tips and the corners of the text box. The last two tests read the items of the
 * three-dimensional reps directly, because their lines leave the drawing plane.
 */
#include "QelAnn3DExtensionLinesToolbox.h"
#include "QelAnn3DLeaderRep.h"
#include "QelAnn3DLeaderToolbox.h"
#include "QelDrwCpxText2DBagRep.h"
#include "QelDrwLeaderRep.h"
#include "QelIAnnFactory.h"

#include "host/samples/SampleDrawing.h"
#include "platform/annotation/QelIAnn3DLeader.h"
#include "platform/annotation/QelIDftArrow.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwSubString.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDrwFrameType.h"
#include "platform/drafting/QelIDrwDimModel.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "platform/visu/QelIVisProperties.h"
#include "tests/support/Geometry.h"
#include "tests/support/Recorder.h"
#include "tests/support/TextFixture.h"

namespace {

using testing::ElementsAre;

QelRef<Qel2DBagRep> BagOf(const QelI2DGeoVisu_var& visu) {
  return QelCast<Qel2DBagRep>(visu->GiveRep().Get());
}

// The corners are read once, at construction, so an object made before a move no longer fits the
// text.
struct Corners {
  explicit Corners(const QelIDrwText_var& text) {
    text->GetTextBox(lowerLeft, lowerRight, upperLeft, upperRight);
  }
  QelMathPoint2D Center() const { return lowerLeft.Towards(upperRight, 0.5); }

  QelMathPoint2D lowerLeft, lowerRight, upperLeft, upperRight;
};

class LeaderDisplay : public TextFixture {
 protected:
  // With standard behaviour off, leaders end on the box itself; the LeaderStandards test shows
  // where the drafting standards put them otherwise.
  QelIDrwText_var NewFramedText(QelDrwFrameType frame) const {
    QelIDrwText_var text = NewText("Note", {40, 40});
    QelIDftElementWithLeader_var(text)->SetStandardBehavior(false);
    QelIDrwTextProperties_var(text)->SetFrameType(frame);
    return text;
  }
};

TEST_F(LeaderDisplay, AMovedTextKeepsItsRepAndItsTips) {
  const QelIDrwText_var text = NewFramedText(QelDrwFrameType::Rectangle);
  AddLeader(text, {0, 0});
  AddLeader(text, {90, 10});
  text->Build();
  const QelRef<Qel2DBagRep> bag = BagOf(text);

  text->Move(5, 20);
  // A move updates the same bag and must not add the leaders a second time, hence the fixed list
  // of four children. The tips stay put, and the ends at the text follow its corners.
  ASSERT_EQ(BagOf(text).Get(), bag.Get());
  std::vector<std::string> children;
  for (const auto& child : bag->GetChildren()) children.emplace_back(child->IsA());
  EXPECT_THAT(children, ElementsAre("QelDrwComplexTextRep", "QelDrwAnnFrameRep", "QelDrwLeaderRep",
                                    "QelDrwLeaderRep"));
  const Recorder drawn(text);
  EXPECT_TRUE(drawn.HasSegment({0, 0}, Corners(text).lowerLeft));
  EXPECT_TRUE(drawn.HasSegment({90, 10}, Corners(text).lowerRight));
}

TEST(LeaderStandards, IsoUnderlinesANoteAndAnsiStopsAtItsSide) {
  for (const std::string_view standard : {DftStandardName_ISO, DftStandardName_ANSI}) {
    SampleDrawing drawing(kPaperA3, standard);
    const QelIDrwText_var text = AddText(drawing.View(), {40, 40}, "Note");
    AddLeader(text, {0, 0});
    text->Build();
    const Corners box(text);
    const double below = *drawing.Standard().GetNumber("Annotation.Text.LeaderVertSpace");
    const double beside = *drawing.Standard().GetNumber("Annotation.Text.LeaderGap");

    const Recorder drawn(text);
    const bool iso = standard == DftStandardName_ISO;
    // Under ISO the line runs below the note as far as its right corner; under ANSI it ends beside
    // the note at half its height. Both distances come from the standard in use.
    EXPECT_EQ(drawn.IsInked({box.lowerRight.x, box.lowerRight.y - below}), iso);
    EXPECT_EQ(drawn.IsInked({box.lowerLeft.x - beside, box.Center().y}), !iso);
  }
}

TEST_F(LeaderDisplay, TheStretchInsideAFrameIsHidden) {
  constexpr int kMiddleRight = 5;
  for (const auto frame : {QelDrwFrameType::Rectangle, QelDrwFrameType::Circle}) {
    const QelIDrwText_var text = NewFramedText(frame);
    const QelMathPoint2D center = Corners(text).Center();
    // The anchor is on the far side, so the line would cross the whole text; it has to stop at the
    // left edge and leave the centre bare.
    AddLeader(text, {0, center.y}, QelSymbolType::None, kMiddleRight);
    text->Build();
    const Recorder drawn(text);
    EXPECT_TRUE(drawn.HasSegment({0, center.y}, {Corners(text).lowerLeft.x, center.y}));
    EXPECT_FALSE(drawn.IsInked(center));
  }
}

TEST_F(LeaderDisplay, ALeaderOnALeaderStartsOnItsCarrierInTheAnnotationsColor) {
  const QelIDrwText_var text = NewText("Note", {40, 40});
  const QelIDftLeader_var carrier = AddLeader(text, {0, 0});
  carrier->AddPoint(1, Coordinates({10, 20}));
  // Anchor 2 of the carrier is its break point at 10, 20, so the second leader runs from 25, 0 to
  // there.
  AddLeader(carrier, {25, 0}, QelSymbolType::None, 2);
  constexpr QelColor kRed{200, 0, 0};
  QelIVisProperties_var(text)->SetPropertiesAtt({.color = kRed}, QelVisPropertyType::Color,
                                                QelVisGeometry::Lines);
  text->Build();

  const Recorder drawn(text);
  EXPECT_TRUE(drawn.HasSegment({25, 0}, {10, 20}));
  EXPECT_EQ(drawn.strokes.back().attributes.GetColorRGBA(), kRed);
}

TEST_F(LeaderDisplay, TheFormatAtACaretDoesNotResizeAnAnchorSymbol) {
  const QelIDrwText_var text = NewText("Note", {40, 40});
  AddLeader(text, {0, 0})->SetAnchorSymbol(QelLeaderAnchorSymbol::Circle);
  const auto radius = [&text] {
    return Recorder(QelI2DGeoVisu_var(text)->BuildRep()).arcs.at(0).Radius();
  };
  const double before = radius();
  // A position with no length is a caret, and the size set next must not reach the symbol. The
  // lambda builds the rep anew each time, so the second radius is measured after the change.
  QelIDrwSubString_var(text)->SetSubString(2, 0, QelDrwSubStringMode::Positions);
  QelIDrwTextProperties_var(text)->SetFontSize(20);
  EXPECT_EQ(radius(), before);
}

TEST_F(LeaderDisplay, ALeaderByItselfIsShownOnlyWithAStoredAnchor) {
  const QelIDrwText_var text = NewFramedText(QelDrwFrameType::Rectangle);
  const QelIDftLeader_var leader = AddLeader(text, {0, 0});
  EXPECT_FALSE(QelI2DGeoVisu_var(leader)->BuildRep());
  // Without a stored anchor the leader alone yields no rep. 99 leads to the upper left corner,
  // although the tip lies below the text.
  leader->SetAnchorPoint(99);
  EXPECT_TRUE(
      Recorder(QelI2DGeoVisu_var(leader)->BuildRep()).HasSegment({0, 0}, Corners(text).upperLeft));
}

TEST_F(LeaderDisplay, ArrowSymbolsKeepTheirSizeOnTheSheetUnlessTheyScale) {
  MakeUp()->SetScale(2);
  QelIDftArrow_var arrow;
  QelIAnnFactory_var(view)->CreateDftArrow(Coordinates({0, 0}), Coordinates({10, 0}), arrow.Out(),
                                           QelSymbolType::SymetricCircle, QelSymbolType::None,
                                           nullptr, nullptr);
  const double size =
      QelTextBasicServices::GetSymbolStandard(arrow, QelSymbolType::SymetricCircle).length;
  for (const bool scaled : {false, true}) {
    arrow->SetScaleOnExtremities(scaled);
    const Recorder inView(QelI2DGeoVisu_var(arrow)->BuildRep());
    // At a view scale of 2, an unscaled symbol is drawn at half its size in the view, which makes
    // it full size on the sheet. A scaled one is full size in the view and doubles on the sheet.
    EXPECT_NEAR(2 * inView.arcs.at(0).Radius(), scaled ? size : size / 2, 1e-6);
    EXPECT_TRUE(inView.HasSegment({0, 0}, {10, 0}));
  }
}

TEST_F(LeaderDisplay, A3DLeaderHasTwoPlanarPartsAndAnExtensionLineBeyondItsEdge) {
  const QelIDrwText_var text = NewFramedText(QelDrwFrameType::Rectangle);
  const QelIAnn3DLeader_var leader = NewFeature("Ann3DLeader");
  QelIAnnEltWith3DLeader_var(text)->Add3DLeader(leader);
  leader->AddPoint(0, 15, 0, 0);
  leader->AddPoint(1, 20, 10, 5);
  const auto lines = [&text] {
    QelList<QelRef<Qel3DRep>> reps;
    EXPECT_EQ(QelAnn3DLeaderToolbox::BuildAnn3DLeaderRep(text.Get(), reps), kQelOk);
    // The lists count from 1, and the extension lines come last, after the two planar parts. The
    // items are copied out because reps ends with the lambda.
    const auto& parts = QelCast<QelAnn3DLeaderRep>(reps[1].Get())->GetChildren();
    EXPECT_EQ(parts.Size(), 3);
    const auto items = QelCast<Qel3DCustomRep>(parts[parts.Size()].Get())->GetItems();
    return std::vector(items.begin(), items.end());
  };
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_EQ(lines()[0].primitive.end, (QelMathPoint{20, 10, 5}));

  // The edge ends at 10, and the leader's point lies beyond it at 15. The added line runs from 1
  // past the point, 16, to 1 short of the edge, 11.
  leader->CreatePointAssoc(AddSegment(view, {0, 0}, {10, 0}).Get(), 0, 0);
  ASSERT_EQ(lines().size(), 2u);
  EXPECT_EQ(lines()[1].primitive.start, (QelMathPoint{16, 0, 0}));
  EXPECT_EQ(lines()[1].primitive.end, (QelMathPoint{11, 0, 0}));
}

TEST(ExtensionLines, RunFromTheDimensionTowardsTheGeometry) {
  QelDrwDim3DExtensionLines lines;
  lines.offset = 10;
  // The first line starts at the offset, z = 10, heads for its anchor at z = 0 and ends at z = 2,
  // the value of overrun. The second is not shown and yields no item.
  lines.lines = {
      {{.end = {3, 4}, .anchor = {3, 4, 0}, .overrun = 2}, {.end{}, .anchor{}, .shown = false}}};
  QelDrwDimension dimension(lines);
  const auto rep = QelAnn3DExtensionLinesToolbox::BuildDim3DExtensionLineRep(&dimension);
  ASSERT_EQ(rep->GetGPSize(), 1);
  EXPECT_EQ(rep->GetItems()[0].primitive.start, (QelMathPoint{3, 4, 10}));
  EXPECT_EQ(rep->GetItems()[0].primitive.end, (QelMathPoint{3, 4, 2}));
}

}  // namespace
