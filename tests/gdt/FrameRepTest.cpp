// The rep of a tolerance frame in a view, built through the frame's interfaces. At text height 5
// a row is 10 high, and a frame placed by `PlaceAtOrigin` is drawn in its own layout coordinates.

#include "QelDftGDTVisuExt.h"
#include "QelDrwTextModify.h"

#include "platform/annotation/QelIAnnIndicators.h"
#include "platform/annotation/QelIAnnLeadersAnchor.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftLeader.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/drafting/QelDftStandard.h"
#include "platform/drafting/QelIDftDittoVisu.h"
#include "platform/visu/QelIVisProperties.h"
#include "platform/visu/QelPaths.h"
#include "tests/gdt/FrameRepFixture.h"
#include "tests/support/Geometry.h"

namespace {

using testing::Each;
using testing::SizeIs;

constexpr int kPosition = 10, kFlatness = 2;
// Index into the layout's cells, where the symbol cell shared by rows 1 and 2 comes first.
constexpr int kPositionCell = 0;

class FrameRepTest : public FrameRepFixture {
 protected:
  /// Rows of types 10, 10 and 2 with two, one and one boxes.
  QelIDftGDT_var NewComposite() const {
    QelIDftGDT_var frame = NewSizedFrame(
        {{kPosition, {L"0.1", L"A"}}, {kPosition, {L"0.05"}}, {kFlatness, {L"0.01"}}});
    // Rows 1 and 2 have the same type and form the first group, hence the 2: the group spans y =
    // 10 to -10 and row 3 runs from -10 to -20. With a 1 the whole frame would lie 5 lower and the
    // coordinates expected in the tests would not match.
    PlaceAtOrigin(frame, 2);
    return frame;
  }

  // The number of anchors as the leader interface gives it. It is worked out apart from the points
  // that the rep offers, so the two can be compared.
  static int AnchorCount(const QelBaseUnknown_var& frame) {
    int count = -1;
    QelIAnnLeadersAnchor_var(frame)->GetNbLeaderAnchors(count);
    return count;
  }

  static int AttachPointCount(const QelDftGDT2DBagRep& rep) {
    QelList<QelMathPoint2D> points;
    rep.GetLeaderAnchorPoints(points);
    return points.Size();
  }

  // The tip is a point of the sheet and does not follow the frame, so a test can look for ink
  // there after it has moved or hidden the frame.
  static QelIDrwLeader_var AddLeader(const QelIDftGDT_var& frame, QelMathPoint2D tip, int anchor) {
    QelIDftLeader_var leader;
    const double at[] = {tip.x, tip.y};
    QelIDftElementWithLeader_var(frame)->AddLeader(anchor, at, leader.Out(),
                                                   QelSymbolType::Automatic);
    return leader;
  }
};

TEST_F(FrameRepTest, StackedRowsShareTheSymbolCellAndAlignTheirBoxes) {
  const QelIDftGDT_var frame = NewComposite();
  const QelRef<QelDftGDT2DBagRep> rep = Build(frame);
  ASSERT_TRUE(rep);
  const Recorder drawn(rep);
  const QelDftGDTFrameGeometry& layout = rep->GetGeometry();
  // The cell's width depends on the measured glyph, so the border is read from the layout, while
  // the heights follow from the text height and are written as numbers.
  const double border = layout.cells[kPositionCell].right;

  // One position cell from 10 down to -10, and its two borders as tall.
  EXPECT_TRUE(drawn.HasSegment({0, 10}, {0, -10}));
  EXPECT_TRUE(drawn.HasSegment({border, 10}, {border, -10}));
  // The shared cell is centred on y = 0, and the symbol's baseline lies 2.5 below that centre, as
  // it would in a single row.
  EXPECT_EQ(drawn.FindText(u"\u2316").start.y, -2.5);
  EXPECT_TRUE(drawn.FindText(u"\u2316").box.XMax() < border);

  // Every baseline 7.5 under its row's top; row 2 starts on the cell's border.
  EXPECT_THAT(drawn.FindText(u"0.1").start, IsAt(border + 2.5, 2.5));
  EXPECT_EQ(drawn.FindText(u"A").start.y, 2.5);
  EXPECT_THAT(drawn.FindText(u"0.05").start, IsAt(border + 2.5, -7.5));
  EXPECT_EQ(drawn.FindText(u"0.01").start.y, -17.5);

  // The line between rows 1 and 2 starts at the border and ends at the longer row's end.
  const double longer = std::max(layout.rowEnds[0], layout.rowEnds[1]);
  EXPECT_TRUE(drawn.HasSegment({border, 0}, {longer, 0}));
  // The line between the two rows must not cut through the symbol that they share.
  EXPECT_FALSE(drawn.IsInked({border / 2, 0}));

  // Row 3 starts again at x = 0 with its own flatness symbol.
  EXPECT_TRUE(drawn.HasSegment({0, -10}, {0, -20}));
  EXPECT_THAT(drawn.FindText(u"\u23E5").start, IsAt(2.5, -17.5));

  // Every other vertical border spans exactly its row.
  for (const QelDftGDTLayoutLine& line : layout.lines) {
    // Horizontal lines are passed over, and so are the two x values where the shared cell has
    // borders 20 high. The rest run from top to bottom, so the difference is positive.
    if (line.from.x != line.to.x || line.from.x == 0 || line.from.x == border) continue;
    EXPECT_EQ(line.from.y - line.to.y, kRow);
  }
}

TEST_F(FrameRepTest, AFirstRowWithoutSymbolHasItsTopHalfARowUp) {
  // Type 0 gives a row without a symbol, so the text's cell is the first one and starts at x = 0.
  const QelIDftGDT_var frame = NewSizedFrame({{0, {L"12"}}});
  PlaceAtOrigin(frame);
  const Recorder drawn(Build(frame));
  EXPECT_TRUE(drawn.HasSegment({0, 5}, {0, -5}));
  const Recorder::Text text = drawn.FindText(u"12");
  // The row's top is at 5, and 5 - 7.5 gives the baseline.
  EXPECT_EQ(text.start.y, -2.5);
  EXPECT_GT(text.box.YMin(), -5);
  EXPECT_LT(text.box.YMax(), 5);
  EXPECT_GT(text.box.XMin(), 0);
}

TEST_F(FrameRepTest, AFrameWithoutRowsBuildsAnEmptyBody) {
  const QelRef<QelDftGDT2DBagRep> rep = Build(NewFrame());
  // A frame without rows still has a rep, which callers may ask for its geometry.
  ASSERT_TRUE(rep);
  EXPECT_TRUE(rep->GetGeometry().lines.empty());
  EXPECT_EQ(rep->GetRowCount(), 0);
}

TEST_F(FrameRepTest, TheAnchorPutsTheBodysCornerOnThePosition) {
  const QelIDftGDT_var frame = NewSizedFrame({{kPosition, {L"0.1", L"A"}}});
  const double position[] = {50, 40};
  frame->SetPosition(position);
  const Qel2DBoundingBox topLeft = Recorder(Build(frame)).Box();
  // Without a set anchor position, the top-left corner lies on the position.
  EXPECT_NEAR(topLeft.XMin(), 50, 1e-4);
  EXPECT_NEAR(topLeft.YMax(), 40, 1e-4);

  // The position itself stays at (50, 40). Only the corner that lies on it changes, to the
  // bottom-right one, so the frame now extends to the left and upward from there.
  ASSERT_EQ(frame->SetAnchorPosition(9), kQelOk);
  const Qel2DBoundingBox bottomRight = Recorder(Build(frame)).Box();
  EXPECT_NEAR(bottomRight.XMax(), 50, 1e-4);
  EXPECT_NEAR(bottomRight.YMin(), 40, 1e-4);
}

TEST_F(FrameRepTest, InAViewOfScaleTwoTheFrameKeepsItsSizeOnTheSheet) {
  const QelIView_var scaled = document.AddView({.scale = 2});
  const QelIDftGDT_var frame = NewSizedFrame({{kPosition, {L"0.1"}}});
  // The frame has to belong to the scaled view before its rep is built, because the view's scale
  // goes into the rep's matrix.
  scaled->GetDressUp()->AddAnnotation(frame);
  const QelRef<QelDftGDT2DBagRep> rep = Build(frame);
  ASSERT_TRUE(rep && rep->GetMatrix());
  // The view doubles what it shows, so the rep halves itself: 0.5 * 2 = 1 on the sheet.
  EXPECT_NEAR(rep->GetMatrix()->GetComponents().first.Norm(), 0.5, 1e-6);
}

TEST_F(FrameRepTest, AMoveShiftsTheRepInPlaceAndTheLeaderKeepsItsEnd) {
  const QelIDftGDT_var frame = NewComposite();
  AddLeader(frame, {-30, -40}, 0);
  const QelI2DGeoVisu_var visu = frame;
  const QelRef<Qel2DRep> rep = visu->GiveRep();
  // Read before the move, because the same rep is changed in place and its old coordinates are
  // then gone.
  const QelMathPoint2D before = Recorder(rep).FindText(u"0.1").start;

  // The point is the new position, not a displacement. The frame stood at (0, 10), so (5, 10)
  // shifts it by 5 along x and by nothing along y.
  const QelDrwTextModify move(frame.Get(), QelMathPoint2D{5, 10});
  EXPECT_EQ(visu->ModifyRep(move), QelRepChange::HandledInPlace);
  // Had the rep been replaced, the one held here would no longer be the one on display.
  EXPECT_EQ(visu->GetRep(), rep.Get());
  const Recorder drawn(rep);
  EXPECT_THAT(drawn.FindText(u"0.1").start, IsAt(before.x + 5, before.y));
  EXPECT_TRUE(drawn.IsInked({-30, -40}));
}

TEST_F(FrameRepTest, BoxDisplayKeepsTheLinesAndOutlinesWhereTheTextsAboveAndBelowStood) {
  const QelIDftGDT_var frame = NewSizedFrame({{kPosition, {L"0.1", L"A"}}}, L"4X");
  SetText(frame, 0, 1, L"BOTH SIDES");
  PlaceAtOrigin(frame);
  // Value 3 drops the texts but keeps the frame's lines. The layout still reserves the places of
  // the texts above and below, which is why the outline can be used to find them.
  ASSERT_EQ(QelIDftGDTModel_var(frame)->SetParameter(QelDftGDTParameter::TextBoxDisplay, 3),
            kQelOk);
  const QelRef<QelDftGDT2DBagRep> rep = Build(frame);
  const Recorder drawn(rep);
  EXPECT_TRUE(drawn.texts.empty());
  const QelDftGDTFrameGeometry& layout = rep->GetGeometry();
  EXPECT_TRUE(drawn.HasSegment({0, 5}, {0, -5}));
  // An outline on three sides of each text's place: up from the frame, across, down to it.
  const QelMathPoint2D upperTop = layout.outline[0], upperBottom = layout.outline[1];
  // The first two points of the layout's outline are the top right corner of the upper text and
  // the point below it on the frame's top line.
  EXPECT_TRUE(drawn.HasSegment({rep->GetBox().XMin(), rep->GetBox().YMax()}, upperTop));
  EXPECT_TRUE(drawn.HasSegment(upperTop, upperBottom));
  // Each of the two outlines is one stroke through all its corners, so they add two strokes and
  // not six.
  EXPECT_THAT(drawn.strokes, SizeIs(layout.lines.size() + 2));
}

TEST_F(FrameRepTest, HiddenDisplayLeavesTheBlankingAndTheLeaders) {
  const QelIDftGDT_var frame = NewComposite();
  AddLeader(frame, {-30, -40}, 0);
  // Value 4 drops the frame's lines as well as its texts.
  ASSERT_EQ(QelIDftGDTModel_var(frame)->SetParameter(QelDftGDTParameter::TextBoxDisplay, 4),
            kQelOk);
  const Recorder drawn(QelI2DGeoVisu_var(frame)->GiveRep());
  EXPECT_TRUE(drawn.texts.empty());
  EXPECT_THAT(drawn.masks, SizeIs(1));
  EXPECT_TRUE(drawn.IsInked({-30, -40}));
  // The left border of the symbol cell passes through this point when the frame is shown, so the
  // lack of ink shows that the lines are gone.
  EXPECT_FALSE(drawn.IsInked({0, 0}));
}

TEST_F(FrameRepTest, TheBlankingFollowsTheSteppedOutline) {
  const QelIDftGDT_var frame = NewComposite();
  ASSERT_EQ(QelIDftGDTModel_var(frame)->SetParameter(QelDftGDTParameter::Blanking, 1), kQelOk);
  const QelRef<QelDftGDT2DBagRep> rep = Build(frame);
  const Recorder drawn(rep);
  const QelDftGDTFrameGeometry& layout = rep->GetGeometry();
  ASSERT_THAT(drawn.masks, SizeIs(1));
  const Recorder::Contour& mask = drawn.masks.front();
  // Row 1 runs from y = 10 to 0 and row 3 from -10 to -20, so 5 and -15 are the middles of the
  // rows, each point 1 inside the row's right end.
  EXPECT_TRUE(mask.Encloses({layout.rowEnds[0] - 1, 5}));
  EXPECT_TRUE(mask.Encloses({layout.rowEnds[2] - 1, -15}));
  // Beside the short last row, under the long first one, nothing is masked.
  EXPECT_FALSE(mask.Encloses({layout.rowEnds[2] + 2, -15}));
}

TEST_F(FrameRepTest, AttachPointsAreAsManyAsTheAnchorDirections) {
  const QelIDftGDT_var frame = NewComposite();
  QelIDftElementWithLeader_var(frame)->SetStandardBehavior(true);
  EXPECT_EQ(AnchorCount(frame), 3);
  EXPECT_EQ(AttachPointCount(*Build(frame)), 3);

  QelIDftElementWithLeader_var(frame)->SetStandardBehavior(false);
  // The cells are the shared symbol cell, two boxes in row 1, one in row 2, and the symbol and box
  // of row 3: six cells with eight anchors each, 48 in all.
  EXPECT_EQ(AnchorCount(frame), 8 * (1 + 2 + 1 + 1 + 1));
  EXPECT_EQ(AttachPointCount(*Build(frame)), AnchorCount(frame));

  // An empty box in the middle of a row still owns its eight.
  const QelIDftGDT_var gapped = NewSizedFrame({{kPosition, {L"0.1", L"", L"B"}}});
  // The symbol cell and three boxes. Leaders refer to anchors by number, so leaving out the empty
  // box would renumber those of box "B" behind it.
  EXPECT_EQ(AnchorCount(gapped), 8 * 4);
  EXPECT_EQ(AttachPointCount(*Build(gapped)), AnchorCount(gapped));

  // An indicator brings its row's point and its own.
  QelBaseUnknown_var indicator;
  ASSERT_EQ(QelIAnnIndicatorSet_var(frame)->AddAdjacentIndicator(3, DfAnnOrientationPlaneIndicator,
                                                                 indicator),
            kQelOk);
  // The 48 of the cells, one point for the row that has the indicator and six for an indicator
  // without a caption: 55.
  EXPECT_EQ(AnchorCount(frame), 8 * 6 + 1 + 6);
  EXPECT_EQ(AttachPointCount(*Build(frame)), AnchorCount(frame));
}

TEST_F(FrameRepTest, ALeaderOfAMirroredFrameLeavesItOutward) {
  const QelIDftGDT_var frame = NewComposite();
  // Anchor 5 is the middle of the symbol cell's left edge.
  AddLeader(frame, {60, -40}, 5);
  // The leader leaves anchor 5 with a straight stub 4 long before it turns to its tip.
  ASSERT_EQ(QelIDftElementWithLeader_var(frame)->SetAnchorDelta(5, 4), kQelOk);
  // Value 3 mirrors left to right, so a stub that kept its unmirrored direction would run into the
  // body.
  ASSERT_EQ(QelIDftGDTModel_var(frame)->SetParameter(QelDftGDTParameter::Mirroring, 3), kQelOk);
  const QelRef<QelDftGDT2DBagRep> rep = Build(frame);
  // The rep's box is in its own coordinates and the recorded strokes are in the drawing's, so the
  // box is transformed before the two are compared.
  const Qel2DBoundingBox box = rep->GetBox().Transformed(rep->GetTransformation());
  const Recorder drawn(rep);
  // The edge has come to the right; the stub runs further right, away from the body.
  EXPECT_TRUE(drawn.HasSegment({box.XMax(), 0}, {box.XMax() + 4, 0})) << drawn.Describe();
}

// Mirroring turns the whole frame over in its own box, its texts and symbols with its lines: it
// is the frame as a mirror shows it, which a mirrored placement of the drawing turns back.
TEST_F(FrameRepTest, AMirroredFrameIsTurnedOverInItsBoxTextsIncluded) {
  const QelIDftGDT_var frame = NewComposite();
  // The text above the frame takes part in the turn as well, and makes the box taller than the
  // rows alone.
  SetText(frame, 0, 0, L"4X");
  const QelRef<QelDftGDT2DBagRep> plain = Build(frame);
  const Recorder before(plain);
  // A guard against a comparison of two nearly empty recordings, which would pass without showing
  // anything.
  ASSERT_GE(before.texts.size(), 5u);
  const Qel2DBoundingBox box = plain->GetBox().Transformed(plain->GetTransformation());
  // A point x is mirrored to XMin + XMax - x: in a box from 0 to 30, 2.5 goes to 27.5. The same
  // sum for y mirrors upside down.
  const double mirrorX = box.XMin() + box.XMax();

  // Value 3 turns left to right, 2 upside down, and 4 does both.
  const struct {
    int mirroring;
    bool acrossX, acrossY;
  } cases[] = {{3, true, false}, {2, false, true}, {4, true, true}};
  for (const auto& [mirroring, acrossX, acrossY] : cases) {
    SCOPED_TRACE(mirroring);
    // Each value replaces the one before, so every case is compared with the plain frame and the
    // turns do not add up.
    ASSERT_EQ(QelIDftGDTModel_var(frame)->SetParameter(QelDftGDTParameter::Mirroring, mirroring),
              kQelOk);
    const QelRef<QelDftGDT2DBagRep> mirrored = Build(frame);
    const Recorder after(mirrored);
    const Qel2DBoundingBox turned = mirrored->GetBox().Transformed(mirrored->GetTransformation());
    // Mirroring about the box's own middle leaves the centre where it was; about any other axis
    // the frame would leave its place.
    EXPECT_NEAR(turned.Center().x, box.Center().x, 1e-4);
    EXPECT_NEAR(turned.Center().y, box.Center().y, 1e-4);
    const auto image = [&](QelMathPoint2D p) {
      return QelMathPoint2D{acrossX ? mirrorX - p.x : p.x,
                            acrossY ? box.YMin() + box.YMax() - p.y : p.y};
    };
    ASSERT_EQ(after.texts.size(), before.texts.size());
    for (std::size_t i = 0; i < before.texts.size(); ++i) {
      // Texts are paired by index, so mirroring must not change the order in which they are drawn.
      const Recorder::Text& was = before.texts[i];
      const Recorder::Text& is = after.texts[i];
      SCOPED_TRACE(was.string.ToUtf8());
      // Each text, symbols too, lies where the mirror puts it and reads as the mirror shows it.
      EXPECT_THAT(is.start, IsAt(image(was.start).x, image(was.start).y));
      // The start goes to the mirrored start and not to the mirrored end. With value 3 a text from
      // 2.5 to 10 in a box 30 wide runs from 27.5 back to 20.
      EXPECT_THAT(is.end, IsAt(image(was.end).x, image(was.end).y));
      // A left-to-right mirror leaves the up direction alone; only the upside-down one reverses
      // its y.
      EXPECT_NEAR(is.up.y, acrossY ? -was.up.y : was.up.y, 1e-4);
    }
  }
}

}  // namespace

namespace {

TEST_F(FrameRepTest, IndicatorsWidenTheOutlineAndFollowTheCellAnchors) {
  const QelIDftGDT_var frame = NewComposite();
  const QelIAnnIndicatorSet_var set = frame;
  // Both indicators go on row 3, the shortest, so the widening can be seen at the last step of the
  // outline.
  for (const char* type : {DfAnnOrientationPlaneIndicator, DfAnnDirectionFeatureIndicator}) {
    QelBaseUnknown_var indicator;
    ASSERT_EQ(set->AddAdjacentIndicator(3, type, indicator), kQelOk);
    if (type == DfAnnOrientationPlaneIndicator) {
      const QelIAnnAdjacentIndicator_var orientation = indicator;
      orientation->SetSymbol(u"<PARALLEL>");
      orientation->SetCaption(u"B");
    }
  }
  const QelRef<QelDftGDT2DBagRep> rep = Build(frame);
  const QelDftGDTFrameGeometry& layout = rep->GetGeometry();
  QelList<QelMathPoint2D> contour;
  std::vector<int> corners;
  ASSERT_EQ(rep->GetContour(contour, corners), kQelOk);
  // The bare rows keep their ends; the last row's now lies beyond its indicators.
  EXPECT_THAT(contour[2], IsAt(layout.rowEnds[0], 10));
  // The list counts from 1, and its last point is the bottom-left corner. The one before it is the
  // bottom-right corner of row 3.
  const double widened = contour[contour.Size() - 1].x;
  // Two indicators, each at least a row's height wide, push the end out by more than 20.
  EXPECT_GT(widened, layout.rowEnds[2] + 2 * kRow);
  EXPECT_GE(rep->GetBox().XMax(), widened);

  // The cells' anchors come first, unchanged; the indicators' follow, as many as their directions.
  QelList<QelMathPoint2D> attach;
  ASSERT_EQ(rep->GetLeaderAnchorPoints(attach), kQelOk);
  EXPECT_EQ(attach.Size(), AnchorCount(frame));
  EXPECT_THAT(attach[1], IsAt(0, 10));
  // First the middle of the row's end, beyond the cells.
  EXPECT_NEAR(attach[8 * 6 + 1].y, -15, 1e-4);
  EXPECT_GT(attach[8 * 6 + 1].x, layout.rowEnds[2]);
}

}  // namespace

namespace {

TEST_F(FrameRepTest, AHighlightedFrameShowsItsSteppedOutline) {
  const QelRef<QelDftGDT2DBagRep> rep = Build(NewComposite());
  QelRepPath path(rep.Get());
  path.SetInteractiveContext(QelInteractiveContext::Lasting);
  Recorder plain;
  rep->DrawPath(plain, path);
  // The rep is first drawn without the highlight, to show that the frame itself has no chain lines
  // and that the line type can serve to find the outline below.
  EXPECT_TRUE(std::ranges::none_of(plain.strokes, [](const Recorder::Contour& stroke) {
    return stroke.attributes.GetLineType() == kQelChainLine;
  }));

  rep->SetHighlight(QelRep::Highlight::Highlighted);
  Recorder drawn;
  rep->DrawPath(drawn, path);
  // The frame's own strokes may be recorded along with the outline, so it is looked up by its line
  // type and not by its place in the list.
  const auto chained = std::ranges::find_if(drawn.strokes, [](const Recorder::Contour& stroke) {
    return stroke.attributes.GetLineType() == kQelChainLine;
  });
  ASSERT_NE(chained, drawn.strokes.end());
  const Recorder::Contour& outline = *chained;
  // From the top-left corner down the right-hand steps to the bottom-left corner.
  ASSERT_THAT(outline.points, SizeIs(2 + 6));
  // The layout's outline has only the six points on the right. The two corners on the left are
  // added to it, which makes eight.
  EXPECT_THAT(outline.points.front(), IsAt(0, 10));
  EXPECT_THAT(outline.points.back(), IsAt(0, -20));
}

TEST_F(FrameRepTest, InADittoTheFrameMakesUpForTheDittosTurnAndScale) {
  const QelIDftGDT_var frame = NewComposite();
  // The x axis goes to (0, 2) and the y axis to (-2, 0): a quarter turn to the left at twice the
  // size.
  const Qel3x3Matrix ditto(QelMathVector2D{0, 2}, QelMathVector2D{-2, 0}, QelMathPoint2D{100, 0});
  const QelRef<Qel2DRep> rep = QelIDftDittoVisu_var(frame)->BuildDittoRep(nullptr, ditto, 0);
  const auto* bag = QelCast<QelDftGDT2DBagRep>(rep.Get());
  ASSERT_TRUE(bag && bag->GetMatrix());
  // Turned back by a quarter and shrunk by half, so that under the ditto it stands upright.
  const Qel3x3Matrix::Components placed = bag->GetMatrix()->GetComponents();
  // Under the ditto, (0, -0.5) becomes -0.5 * (-2, 0) = (1, 0), and (0.5, 0) becomes 0.5 * (0, 2)
  // = (0, 1), so the frame ends up upright and at its own size.
  EXPECT_THAT(placed.first, IsAt(0, -0.5));
  EXPECT_THAT(placed.second, IsAt(0.5, 0));
}

}  // namespace

namespace {

TEST_F(FrameRepTest, FromVersion27TheLinesAndTheTextsTakeTheirOwnColours) {
  constexpr QelColor kRed{200, 0, 0}, kBlue{0, 0, 200};
  const QelIDftGDT_var frame = NewComposite();
  const QelIVisProperties_var properties = frame;
  properties->SetPropertiesAtt({.color = kRed}, QelVisPropertyType::Color, QelVisGeometry::Lines,
                               QelVisSubElement::FrameLines);
  properties->SetPropertiesAtt({.color = kBlue}, QelVisPropertyType::Color, QelVisGeometry::Lines,
                               QelVisSubElement::Texts);
  const Recorder drawn(QelI2DGeoVisu_var(frame)->GiveRep());
  // Without a stroke the loop below would pass without checking a colour.
  ASSERT_FALSE(drawn.strokes.empty());
  for (const Recorder::Contour& line : drawn.strokes) {
    EXPECT_EQ(line.attributes.GetColorRGBA(), kRed.Opaque());
  }
  // The characteristics' symbols are recorded as texts, so they are expected in the texts' colour
  // and not in that of the lines.
  for (const Recorder::Text& text : drawn.texts) {
    EXPECT_EQ(text.attributes.GetColorRGBA(), kBlue.Opaque());
  }
}

}  // namespace

namespace {

/// A standard whose symbol font has circularity as the large circle.
class LargeCircleStandard : public QelDftStandard {
  QEL_CLASS(LargeCircleStandard, QelDftStandard);

 public:
  LargeCircleStandard() : QelDftStandard(DftStandardName_ISO) {}

  QelResult GetSymbol(const QelUnicodeString& name, QelUnicodeString& fontFile,
                      QelUnicodeString& glyphs) const override {
    // The base call comes first because it fills in the glyphs, which are then replaced for this
    // one symbol. The font file and the result stay those of the base.
    const QelResult result = QelDftStandard::GetSymbol(name, fontFile, glyphs);
    if (name.View() == u"<CIRCULARITY>") glyphs = QelUnicodeString(u"\u25EF");
    return result;
  }
};

TEST(FrameSymbolTest, ALargeCircleOfASymbolFontIsDrawnAsTheUsualOne) {
  // The standard is an object made here, whereas the fixture takes one by name, so this test sets
  // up its own document and frame.
  DraftingDocument document(QelMake<LargeCircleStandard>());
  const QelIView_var view = document.AddView();
  const QelISpecObject_var feature =
      QelOsmSUHandler(*QelLateType::Find(DfDftGDT)).Instanciate(document.Container());
  view->GetDressUp()->AddAnnotation(feature);
  const QelIDftGDT_var frame = feature;
  ASSERT_EQ(frame->SetToleranceType(1, 3), kQelOk);
  QelIDftTextRange_var range;
  frame->AddRow(1, range.Out());
  range->SetString(L"0.01");
  const Recorder drawn(QelI2DGeoVisu_var(frame)->BuildRep());
  // The standard answers with U+25EF for type 3, and the drawing must show U+25CB in its place.
  EXPECT_EQ(drawn.FindText(u"\u25CB").string, u"\u25CB");
}

}  // namespace

namespace {

TEST_F(FrameRepTest, InSpaceTheContextGivesTheRatioAndTheMirror) {
  const QelIView_var space = document.AddViewInSpace();
  const QelIDft3DViewContext_var context = space;
  const QelIDftGDT_var frame = NewSizedFrame({{kPosition, {L"0.1"}}});
  space->GetDressUp()->AddAnnotation(frame);
  const struct {
    QelDftMirror mirror;
    QelDrwMirrorCode expected;
  } cases[] = {{QelDftMirror::None, QelDrwMirrorCode::None},
               {QelDftMirror::LeftToRight, QelDrwMirrorCode::LeftToRight},
               {QelDftMirror::UpsideDown, QelDrwMirrorCode::UpsideDown},
               {QelDftMirror::Both, QelDrwMirrorCode::Both}};
  // A ratio of 4 means that the view shows things four times as large, so the expected scale is
  // its inverse, 0.25.
  context->SetRatio(4);
  for (const auto& [mirror, expected] : cases) {
    context->SetMirror(mirror);
    // Made anew in each pass, so that no mirror is left over from the case before.
    QelDrwComplexTextVisuData data;
    EXPECT_EQ(QelDftGDTVisuExt::ComputeVisuData(frame.Get(), 0, data), kQelOk);
    EXPECT_EQ(data.mirror, expected);
    EXPECT_FLOAT_EQ(data.scale, 0.25F);
  }

  // Zero has no inverse. The call reports one failed check and leaves the scale at 1, so the frame
  // is still drawn at a usable size.
  context->SetRatio(0);
  QelDrwComplexTextVisuData data;
  QelDftGDTVisuExt::ComputeVisuData(frame.Get(), 0, data);
  EXPECT_EQ(TakeFailedChecks("Ratio out of range"), 1);
  EXPECT_EQ(data.scale, 1);
}

}  // namespace

namespace {

TEST_F(FrameRepTest, MovingTheFrameKeepsItsRepAndItsLeadersEnd) {
  const QelIDftGDT_var frame = NewComposite();
  AddLeader(frame, {-30, -40}, 0);
  const QelI2DGeoVisu_var visu = frame;
  const QelRef<Qel2DRep> rep = visu->GiveRep();
  const QelMathPoint2D before = Recorder(rep).FindText(u"0.1").start;
  // Unlike the point given to QelDrwTextModify, this is a displacement, so y is 0 for a move along
  // x.
  const double displacement[] = {5, 0};
  ASSERT_EQ(frame->Move(displacement), kQelOk);
  // The move has to update the rep on display and not discard it; this is also why the recording
  // below can use the rep fetched before the move.
  EXPECT_EQ(visu->GiveRep().Get(), rep.Get());
  const Recorder drawn(rep);
  EXPECT_THAT(drawn.FindText(u"0.1").start, IsAt(before.x + 5, before.y));
  EXPECT_TRUE(drawn.IsInked({-30, -40}));
}

}  // namespace
