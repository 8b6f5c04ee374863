/*
 * Tests the drawing layer from the bottom up: primitives and their boxes, reps that hold them,
 * bags that nest and share reps, paths through the tree, and exports. Most results are read from a
 * recorder, which keeps the strokes and texts it was asked to draw, already placed in outer
 * coordinates. Primitives in a rep are indexed from 0, children of a bag from 1.
 */
#include <sstream>

#include "platform/visu/Qel2DBagRep.h"
#include "platform/visu/Qel2DCustomRep.h"
#include "platform/visu/QelPaths.h"
#include "platform/visu/QelPixelImage.h"
#include "platform/visu/QelRepProtocols.h"
#include "platform/visu/QelVrml2Options.h"
#include "tests/support/Recorder.h"
#include "tests/support/Test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Point = QelMathPoint2D;
using Map = QelMathTransformation2D;

constexpr QelColor kRed{255, 0, 0};

QelRef<Qel2DCustomRep> Segment(Point from, Point to) {
  const auto rep = QelMake<Qel2DCustomRep>();
  rep->Add<Qel2DLineGP>({}, from, to);
  // The bounds are not kept up by Add, so they are fitted once the line is in.
  rep->FitBoundingElement();
  return rep;
}

QelRef<Qel2DBagRep> Bag(QelRef<Qel2DRep> child, const Map& map = {}) {
  const auto bag = QelMake<Qel2DBagRep>();
  bag->AddChild(std::move(child));
  bag->SetMatrix(map);
  return bag;
}

TEST(Primitives, ArcsRunCounterClockwiseAndKnowTheirExtremes) {
  // From +90 to -90 degrees counter-clockwise leads through 180, which is the left half: x from 10
  // - 2 = 8 to 10. Swapping the angles gives the right half.
  EXPECT_THAT(Qel2DArcCircleGP({10, 0}, 2, QelPIBY2, -QelPIBY2).GetBox(), IsBox(8, 10, -2, 2));
  EXPECT_THAT(Qel2DArcCircleGP({10, 0}, 2, -QelPIBY2, QelPIBY2).GetBox(), IsBox(10, 12, -2, 2));
  // The float 6.2831853F is slightly more than a full turn. It must still give the whole ellipse,
  // not the sliver left after taking a turn off.
  EXPECT_THAT(Qel2DArcEllipseGP({}, 3, 1, 0, 6.2831853F).GetBox(), IsBox(-3, 3, -1, 1));
}

TEST(Primitives, SeparateSegmentsLeaveNoDotsAndIgnoreAnOddPoint) {
  // Points are taken in pairs. The first pair has no length and is not drawn, though it still
  // counts for the box, and (9, 9) has no partner, so it counts for neither.
  const Qel2DLineGP line({{0, 0}, {0, 0}, {1, 0}, {2, 1}, {9, 9}}, QelLineMode::Segments);
  Recorder drawn;
  line.Draw(drawn, {});
  ASSERT_EQ(drawn.strokes.size(), 1U);
  EXPECT_TRUE(drawn.HasSegment({1, 0}, {2, 1}));
  EXPECT_THAT(line.GetBox(), IsBox(0, 2, 0, 1));
}

TEST(Primitives, SymbolsFillTheRoomThatLeadersLeaveForThem) {
  using enum QelSymbolType;
  const auto arrow = [](QelSymbolType type) {
    // With length 4 and a tangent of 0.25 an arrow is 4 * 0.25 = 1 high on each side of its axis.
    // Double arrows set two in a row, from 10 back to 2.
    return Qel2DArrowSymbolGP({10, 0}, {3, 0}, 4, std::atan(0.25), type).GetBox();
  };
  for (const auto type : {SimpleArrow, SymetricArrow, ClosedArrow, FilledArrow}) {
    EXPECT_THAT(arrow(type), IsBox(6, 10, -1, 1));
  }
  for (const auto type : {DoubleArrow, DoubleFilledArrow}) {
    EXPECT_THAT(arrow(type), IsBox(2, 10, -1, 1));
  }
  EXPECT_THAT(arrow(WaveArrow), IsBox(8, 12, -4, 4));

  const auto symbol = [](QelSymbolType type) { return Qel2DSymbolGP({}, 4, type).GetBox(); };
  for (const auto type : {Plus, Circle, FilledCircle, CrossCircle, Square, FilledTriangle}) {
    EXPECT_THAT(symbol(type), IsBox(-2, 2, -2, 2));
  }
  // The arms have length 2 but lie on the diagonals, so they reach 2 / √2 = √2 along each axis.
  const double reach = std::sqrt(2.0);
  EXPECT_THAT(symbol(Cross), IsBox(-reach, reach, -reach, reach));
  EXPECT_TRUE(symbol(NoArrow).IsEmpty());
}

TEST(Primitives, ATextTurnsAboutItsAnchor) {
  const Qel2DGeometricTextGP text({10, 20}, "AB",
                                  {.height = 4, .angle = 90, .anchor = QelTextAnchor::TopCenter});
  Recorder drawn;
  text.Draw(drawn, {});
  // Turned by 90 degrees, the letters' up direction is -x. The anchor is at their top, so the
  // baseline lies 4 to the right, at x = 14. The text runs upwards and is centred on y = 20, which
  // puts its start half a width below.
  EXPECT_THAT(drawn.FindText("AB").start, IsAt(14, 20 - text.GetWidth() / 2));
  EXPECT_THAT(drawn.FindText("AB").up, IsAt(-4, 0));
  // Spacing is relative to the height: 0.5 * 4 = 2 for the one gap between two letters.
  EXPECT_FLOAT_EQ(Qel2DGeometricTextGP::MeasureWidth(u"AB", {.height = 4, .spacing = 0.5}),
                  text.GetWidth() + 2);
}

// The primitives that a rep makes lie in its own room; those given to it stay on their own.
TEST(Primitives, ARepKeepsMadeAndGivenOnesThroughRemovalsAndRebuilds) {
  const auto rep = QelMake<Qel2DCustomRep>();
  const auto xMaxOf = [&](int index) { return rep->GetGP(index)->GetBox().XMax(); };
  // More than a rep places, so that the last ones are made on their own.
  constexpr int kMany = 200;
  // The second round shows that a rep emptied by RemoveAllGP can be filled again from the start.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < kMany; ++i) rep->Add<Qel2DLineGP>({}, Point{0, 0}, Point{i + 1.0F, 0});
    rep->AddGP(std::make_unique<Qel2DLineGP>(Point{0, 0}, Point{-1, 0}), {});
    rep->ReplaceGP(0, std::make_unique<Qel2DLineGP>(Point{0, 0}, Point{-5, 0}), {});
    // Lines end at x = 1 to 200, followed by the given one. Taking out index 1, the line to 2,
    // moves the rest down: index 1 is now the line to 3, index 198 the line to 200 and index 199
    // the given one. The replaced first line and the given one run to negative x, so their boxes
    // end at 0.
    rep->RemoveGP(1);
    ASSERT_EQ(rep->GetGPSize(), kMany);
    EXPECT_EQ(xMaxOf(0), 0);
    EXPECT_EQ(xMaxOf(1), 3);
    EXPECT_EQ(xMaxOf(kMany - 2), kMany);
    EXPECT_EQ(xMaxOf(kMany - 1), 0);
    rep->RemoveAllGP();
    EXPECT_EQ(rep->GetGPSize(), 0);
  }
  rep->Add<Qel2DLineGP>({}, Point{0, 0}, Point{7, 0});
  rep->FitBoundingElement();
  // The bounds come from the new line alone; nothing of the removed ones, which reached 200, is
  // left.
  EXPECT_EQ(rep->GetBoundingElement().XMax(), 7);
}

TEST(Primitives, AFewKeepTheirOrderAsTheyAreRemovedAndAdded) {
  const auto rep = QelMake<Qel2DCustomRep>();
  const auto lengths = [&] {
    std::vector<double> held;
    for (int i = 0; i < rep->GetGPSize(); ++i) held.push_back(rep->GetGP(i)->GetBox().XMax());
    return held;
  };
  const auto add = [&](float length) { rep->Add<Qel2DLineGP>({}, Point{0, 0}, Point{length, 0}); };
  add(1);
  add(2);
  // Removing the first of the few shifts the others forward, and later additions still go to the
  // end.
  rep->RemoveGP(0);
  EXPECT_THAT(lengths(), ElementsAre(2));
  add(3);
  add(4);
  EXPECT_THAT(lengths(), ElementsAre(2, 3, 4));
  rep->RemoveGP(1);
  EXPECT_THAT(lengths(), ElementsAre(2, 4));
  rep->RemoveAllGP();
  add(5);
  EXPECT_THAT(lengths(), ElementsAre(5));
}

TEST(Bags, ApplyTheInnerMatrixFirstToShapesAndBoxes) {
  const auto inner = Bag(Segment({0, 0}, {2, 1}), Map::Translation({10, 0}));
  const auto outer = Bag(inner, Map::Rotation(QelPIBY2));
  // The inner shift gives (10, 0) to (12, 1), and the quarter turn maps (x, y) to (-y, x). Turning
  // first and shifting afterwards would give (10, 0) to (9, 2) instead.
  EXPECT_TRUE(Recorder(outer).HasSegment({0, 10}, {-1, 12}));
  EXPECT_THAT(outer->GetBoundingElement(), IsBox(-1, 0, 10, 12));

  // The reversed bounds 5, 3 are read as 3 to 5. Shifted they are 13 to 15, and turned they extend
  // the outer box to y = 15, so a change inside reaches the outer box. The empty bag added next
  // contributes nothing.
  inner->AddBoundingElement({5, 3, 0, 0});
  inner->AddChild(QelMake<Qel2DBagRep>());
  EXPECT_THAT(outer->GetBoundingElement(), IsBox(-1, 0, 10, 15));
}

TEST(Bags, ShareAChildWhichKnowsWhoStillHoldsIt) {
  const auto child = Segment({0, 0}, {1, 0});
  auto first = Bag(child);
  const auto second = Bag(child);
  const auto third = Bag(child);
  first.Reset();
  second->RemoveChildAt(1);
  // A destroyed bag and one that removed the child both drop out of its parents, so staleness
  // travels only to the third.
  EXPECT_THAT(child->GetParents(), ElementsAre(third.Get()));

  child->MarkStale();
  EXPECT_FALSE(second->IsStale());
  EXPECT_TRUE(third->IsStale());
}

TEST(Bags, KeepTheirChildrenInOrderAndRefuseAPlaceBeyondTheLast) {
  const auto a = Segment({0, 0}, {1, 0}), b = Segment({0, 0}, {2, 0}), c = Segment({0, 0}, {3, 0});
  const auto bag = QelMake<Qel2DBagRep>();
  const auto children = [&bag] {
    std::vector<const Qel2DRep*> held;
    for (const QelRef<Qel2DRep>& child : bag->GetChildren()) held.push_back(child.Get());
    return held;
  };
  // A child may go in at most one place after the last, so an empty bag accepts only 1. A refused
  // child must not record the bag as its parent.
  EXPECT_EQ(bag->InsertChildAt(2, a), kQelFail);
  EXPECT_TRUE(a->GetParents().empty());

  EXPECT_EQ(bag->AddChild(b), kQelOk);
  EXPECT_EQ(bag->InsertChildAt(1, a), kQelOk);
  EXPECT_EQ(bag->InsertChildAt(4, c), kQelFail);
  EXPECT_EQ(bag->InsertChildAt(3, c), kQelOk);
  EXPECT_THAT(children(), ElementsAre(a.Get(), b.Get(), c.Get()));

  // The bag hands back the removed child and closes the gap. Place 3 is then beyond the two left,
  // and place 1 yields a and then c.
  EXPECT_EQ(bag->RemoveChildAt(2).Get(), b.Get());
  EXPECT_EQ(bag->RemoveChildAt(3).Get(), nullptr);
  EXPECT_EQ(bag->RemoveChildAt(1).Get(), a.Get());
  EXPECT_EQ(bag->RemoveChildAt(1).Get(), c.Get());
  EXPECT_EQ(bag->GetChildCount(), 0);
  EXPECT_EQ(bag->AddChild(b), kQelOk);
  EXPECT_EQ(bag->GetChild(1), b.Get());
  EXPECT_TRUE(a->GetParents().empty() && c->GetParents().empty());
  EXPECT_THAT(b->GetParents(), ElementsAre(bag.Get()));
}

TEST(Bags, TheOutermostImposedColourWins) {
  const auto inner = Bag(Segment({0, 0}, {1, 0}));
  const auto outer = Bag(inner);
  QelGraphicAttributeSet red;
  red.SetColorRGBA(kRed);
  outer->SetGraphicAttributeSet(red);
  outer->SetImposesColor(true);
  // The inner bag imposes its own default colour. Red must win because the outer bag imposes too.
  inner->SetImposesColor(true);
  EXPECT_EQ(Recorder(outer).strokes.at(0).attributes.GetColorRGBA(), kRed);
}

TEST(Bags, HighlightOnlyTheEndOfAPathAndInItsPlace) {
  const auto chosen = Segment({0, 0}, {1, 0});
  const auto bag = Bag(chosen, Map::Translation({0, 5}));
  bag->AddChild(Segment({7, 7}, {8, 8}));
  chosen->SetHighlight(QelRep::Highlight::Highlighted);
  QelRepPath path(bag.Get());
  path.AddChildElement(chosen.Get());

  Recorder drawn;
  // Only the leaf of the path is drawn. Its sibling is left out, while the bag's shift still
  // applies, which moves the segment to y = 5.
  bag->DrawPath(drawn, path);
  ASSERT_EQ(drawn.strokes.size(), 1U);
  EXPECT_TRUE(drawn.HasSegment({0, 5}, {1, 5}));
  EXPECT_EQ(drawn.strokes[0].attributes.GetColorIndex(), QelColorIndex::Highlight);
}

TEST(Paths, LoseTheirFirstStepWhileTheCursorStaysOnItsStep) {
  const auto first = Segment({0, 0}, {1, 0});
  const auto second = Segment({1, 0}, {2, 0});
  const auto third = Segment({2, 0}, {3, 0});
  QelRepPath path(first.Get());
  path.AddChildElement(second.Get());
  path.AddChildElement(third.Get());
  ASSERT_EQ(path.Next(), second.Get());
  // RemoveElement takes off the first step, not the last. The cursor stays on the second step, so
  // the third is still next.
  ASSERT_TRUE(path.RemoveElement());
  EXPECT_EQ(path.GetSize(), 2);
  EXPECT_EQ(path.PeekNext(), third.Get());
  ASSERT_TRUE(path.RemoveElement());
  // The cursor was on the step taken off: it stands on the new first one.
  EXPECT_EQ(path.GetLeaf(), third.Get());
  EXPECT_EQ(path.PeekNext(), nullptr);
  ASSERT_TRUE(path.RemoveElement());
  // An empty path reports false and stays usable: the step added afterwards becomes the current
  // one, with none after it.
  EXPECT_FALSE(path.RemoveElement());
  EXPECT_EQ(path.GetSize(), 0);
  EXPECT_EQ(path.GetLeaf(), nullptr);
  path.AddChildElement(first.Get());
  EXPECT_EQ(path.Next(), nullptr);
}

TEST(Exports, ARasterKeepsTheProportionsAndRespectsMasks) {
  QelGraphicAttributeSet above;
  above.SetPriority(9);
  const auto rep = QelMake<Qel2DCustomRep>();
  // The mask is added first but has the higher priority, so it is applied over the solid and
  // clears it.
  rep->Add<Qel2DPolygonGP>(above, Qel2DBoundingBox(20, 30, 5, 15), QelFillMode::Mask);
  rep->Add<Qel2DPolygonGP>({}, Qel2DBoundingBox(10, 50, 5, 15), QelFillMode::Solid);
  rep->FitBoundingElement();

  // The bounds are 40 by 10, so 320 pixels make 8 per unit and a height of 80. The mask starts at
  // x = 20, which is pixel (20 - 10) * 8 = 80: pixel 79 is still black and 80 is clear.
  const auto image = QelPrint2DRepImage(rep).Rasterize(320);
  EXPECT_EQ(image->GetWidth(), 320);
  EXPECT_EQ(image->GetHeight(), 80);
  EXPECT_EQ(image->GetPixel(79, 40), kQelBlack);
  EXPECT_EQ(image->GetPixel(80, 40), QelPixelImage::kClear);
  // An empty bag has no extent to scale, so no image comes back.
  EXPECT_FALSE(QelPrint2DRepImage(QelMake<Qel2DBagRep>()).Rasterize(320));
}

TEST(Exports, VrmlAndStreamsGetTheGeometry) {
  const auto rep = Segment({1, 2}, {3, 4});
  QelVrml2Options vrml;
  vrml.Write(*rep->GetGP(0));
  // Points become three-dimensional with z = 0, and the index counts them from 0.
  EXPECT_THAT(vrml.GetText(), HasSubstr("point [ 1 2 0, 3 4 0, ] } coordIndex [ 0 1 ]"));

  std::ostringstream geometry;
  std::ostringstream attributes;
  QelProtocolDmuStream_var(rep)->Stream(geometry, attributes);
  // The x values 1 and 3 come before the y values 2 and 4, unlike the point-by-point order in
  // VRML. Attributes go to a stream of their own.
  EXPECT_EQ(geometry.str(), "0 1 3 2 4\n");
}

}  // namespace
