// The layout of a tolerance frame from what its texts and glyphs measure, worked out by hand: at
// text height 5 a row is 10 high and a text or glyph has 2.5 on either side.

#include "QelDftGDTAnchorDirections.h"
#include "QelDftGDTFrameLayout.h"

#include "tests/support/Geometry.h"
#include "tests/support/Test.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr float kHeight = 5;
constexpr int kPosition = 10, kFlatness = 2;

/// A text of that width, as laid out with its baseline on the origin.
std::optional<Qel2DBoundingBox> Text(double width) {
  return Qel2DBoundingBox(0, width, -1.5, kHeight);
}

bool HasLine(const QelDftGDTFrameGeometry& frame, QelMathPoint2D from, QelMathPoint2D to) {
  return std::ranges::any_of(frame.lines, [&](const QelDftGDTLayoutLine& line) {
    return (line.from.DistanceTo(from) < 1e-4 && line.to.DistanceTo(to) < 1e-4) ||
           (line.from.DistanceTo(to) < 1e-4 && line.to.DistanceTo(from) < 1e-4);
  });
}

/// Rows of types 10, 10 and 2: a composite position frame over a flatness row.
QelDftGDTLayoutInput Composite() {
  return {.textHeight = kHeight,
          .rows = {{kPosition, 6, {Text(8), Text(4)}},
                   {kPosition, 6, {Text(12)}},
                   {kFlatness, 7, {Text(3)}}}};
}

TEST(FrameLayoutTest, CompositeRowsShareOneSymbolCellAndTheNextGroupStartsAgain) {
  const QelDftGDTFrameGeometry frame = QelDftGDTLayOutFrame(Composite());
  EXPECT_EQ(frame.rowHeight, 10);
  EXPECT_EQ(frame.top, 10);
  EXPECT_EQ(frame.firstGroupRows, 2);

  // One position cell, 11 wide, from y = 10 down to -10, with both borders that tall.
  EXPECT_THAT(frame.symbols[0].value(), IsAt(2.5, -2.5));
  EXPECT_FALSE(frame.symbols[1]);
  EXPECT_TRUE(HasLine(frame, {0, 10}, {0, -10}));
  EXPECT_TRUE(HasLine(frame, {11, 10}, {11, -10}));

  // Each text 2.5 into its cell, its baseline 7.5 under its row's top.
  EXPECT_THAT(frame.texts[0][0].value(), IsAt(13.5, 2.5));
  EXPECT_THAT(frame.texts[0][1].value(), IsAt(26.5, 2.5));
  EXPECT_THAT(frame.texts[1][0].value(), IsAt(13.5, -7.5));
  EXPECT_THAT(frame.rowEnds, ElementsAre(33, 28, 20));
  EXPECT_THAT(frame.rowStarts, ElementsAre(0, 11, 0, 0));

  // The other borders span their rows; the row 2 box starts on the shared cell's right border.
  for (const float x : {24.0F, 33.0F}) EXPECT_TRUE(HasLine(frame, {x, 10}, {x, 0}));
  EXPECT_TRUE(HasLine(frame, {28, 0}, {28, -10}));
  EXPECT_FALSE(HasLine(frame, {11, 0}, {11, -10}));

  // Row 3 starts again at 0 with its own flatness cell.
  EXPECT_THAT(frame.symbols[2].value(), IsAt(2.5, -17.5));
  EXPECT_THAT(frame.texts[2][0].value(), IsAt(14.5, -17.5));
  for (const float x : {0.0F, 12.0F, 20.0F}) EXPECT_TRUE(HasLine(frame, {x, -10}, {x, -20}));

  // Horizontal lines span the longer row and keep clear of the shared cell.
  EXPECT_TRUE(HasLine(frame, {0, 10}, {33, 10}));
  EXPECT_TRUE(HasLine(frame, {11, 0}, {33, 0}));
  EXPECT_TRUE(HasLine(frame, {0, -10}, {28, -10}));
  EXPECT_TRUE(HasLine(frame, {0, -20}, {20, -20}));
  EXPECT_THAT(frame.lines, SizeIs(4 + 1 + 3 + 4));
}

TEST(FrameLayoutTest, CellsGiveEightAnchorsEachAndTheOutlineStepsRowByRow) {
  const QelDftGDTFrameGeometry frame = QelDftGDTLayOutFrame(Composite());
  ASSERT_THAT(frame.cells, SizeIs(1 + 2 + 1 + 1 + 1));
  ASSERT_THAT(frame.anchors, SizeIs(8 * 6));
  // The shared cell spans both rows: its corners, then the middles of its edges.
  EXPECT_THAT(std::vector(frame.anchors.begin(), frame.anchors.begin() + 8),
              ElementsAre(IsAt(0, 10), IsAt(0, -10), IsAt(11, -10), IsAt(11, 10), IsAt(0, 0),
                          IsAt(5.5, -10), IsAt(11, 0), IsAt(5.5, 10)));
  // The box of row 2 runs from the shared cell's border.
  EXPECT_THAT(frame.anchors[3 * 8], IsAt(11, 0));
  EXPECT_THAT(frame.anchors[3 * 8 + 2], IsAt(28, -10));
  EXPECT_THAT(frame.outline, ElementsAre(IsAt(33, 10), IsAt(33, 0), IsAt(28, 0), IsAt(28, -10),
                                         IsAt(20, -10), IsAt(20, -20)));
}

TEST(FrameLayoutTest, AFirstRowWithoutSymbolHasItsTopHalfARowUp) {
  const QelDftGDTFrameGeometry frame = QelDftGDTLayOutFrame(
      {.textHeight = kHeight, .rows = {{0, 0, {Text(4)}}, {kFlatness, 7, {Text(3)}}}});
  EXPECT_EQ(frame.top, 5);
  EXPECT_THAT(frame.texts[0][0].value(), IsAt(2.5, -2.5));
  EXPECT_TRUE(HasLine(frame, {0, 5}, {0, -5}));
  EXPECT_TRUE(HasLine(frame, {9, 5}, {9, -5}));
  EXPECT_TRUE(HasLine(frame, {0, 5}, {9, 5}));
  EXPECT_THAT(frame.symbols[1].value(), IsAt(2.5, -12.5));
}

TEST(FrameLayoutTest, AnEmptyBoxHasACellOfNoWidthWhereTheNextBoxStarts) {
  const QelDftGDTFrameGeometry frame = QelDftGDTLayOutFrame(
      {.textHeight = kHeight, .rows = {{kPosition, 6, {Text(8), std::nullopt, Text(4)}}}});
  ASSERT_THAT(frame.cells, SizeIs(4));
  EXPECT_EQ(frame.cells[2].left, 24);
  EXPECT_EQ(frame.cells[2].right, 24);
  EXPECT_THAT(frame.texts[0][2].value(), IsAt(26.5, -2.5));
  EXPECT_FALSE(frame.texts[0][1]);
  EXPECT_THAT(frame.anchors, SizeIs(32));
  EXPECT_EQ(frame.rowEnds.back(), 33);
  // Its borders: the symbol cell's two, and one after each drawn text.
  EXPECT_THAT(frame.lines, SizeIs(4 + 2));
}

TEST(FrameLayoutTest, WithStandardAnchorsTheFirstRowGivesFourPointsAndEachOtherOne) {
  const QelDftGDTFrameGeometry frame =
      QelDftGDTLayOutFrame({.textHeight = kHeight,
                            .rows = {{kPosition, 6, {Text(8)}}, {kFlatness, 7, {Text(3)}}},
                            .standardAnchors = true});
  EXPECT_THAT(frame.anchors,
              ElementsAre(IsAt(0, 0), IsAt(24, 0), IsAt(0, 5), IsAt(0, -5), IsAt(0, -15)));
}

TEST(FrameLayoutTest, TheTextsAboveAndBelowTouchTheFrameAndOpenTheOutline) {
  QelDftGDTLayoutInput input = Composite();
  input.upperText = Qel2DBoundingBox(0, 6, -1.5, 5);
  input.lowerText = Qel2DBoundingBox(0, 9, -1.5, 5);
  const QelDftGDTFrameGeometry frame = QelDftGDTLayOutFrame(input);
  EXPECT_THAT(frame.upperText.value(), IsAt(0, 11.5));
  EXPECT_THAT(frame.lowerText.value(), IsAt(0, -25));
  ASSERT_THAT(frame.outline, SizeIs(2 + 6 + 2));
  EXPECT_THAT(frame.outline.front(), IsAt(6, 16.5));
  EXPECT_THAT(frame.outline[1], IsAt(6, 10));
  EXPECT_THAT(frame.outline.back(), IsAt(9, -26.5));
}

TEST(FrameLayoutTest, AFrameWithoutRowsHasNoLinesAndNoAnchors) {
  const QelDftGDTFrameGeometry frame = QelDftGDTLayOutFrame({.textHeight = kHeight});
  EXPECT_EQ(frame.top, 5);
  EXPECT_TRUE(frame.lines.empty());
  EXPECT_TRUE(frame.anchors.empty());
}

TEST(FrameLayoutTest, DirectionsFollowTheCellsAndTheLastCellOfABareRowLeavesRight) {
  const QelMathDirection2D left{-1, 0}, right{1, 0}, down{0, -1}, up{0, 1};
  const std::vector<QelDftGDTAnchorRow> rows{{kPosition, 2}, {kPosition, 1}};
  const std::vector<QelMathDirection2D> directions = QelDftGDTAnchorDirections(rows, false);
  ASSERT_THAT(directions, SizeIs(8 * 4));
  EXPECT_EQ(QelDftGDTAnchorCount(rows, false), 32);
  EXPECT_THAT(std::vector(directions.begin(), directions.begin() + 8),
              ElementsAre(left, left, down, up, left, down, right, up));
  EXPECT_THAT(std::vector(directions.begin() + 16, directions.begin() + 24),
              ElementsAre(left, left, right, right, left, down, right, up));
  EXPECT_THAT(QelDftGDTAnchorDirections(rows, true), ElementsAre(left, right, left));

  // A row with an indicator has its row point, then the indicator's six, or ten with a caption.
  const std::vector<QelDftGDTAnchorRow> marked{
      {kFlatness, 1, {.adjacent = 2, .captions = {true, false}}}};
  const std::vector<QelMathDirection2D> withIndicators = QelDftGDTAnchorDirections(marked, false);
  ASSERT_THAT(withIndicators, SizeIs(16 + 1 + 10 + 6));
  EXPECT_EQ(QelDftGDTAnchorCount(marked, false), 33);
  EXPECT_EQ(withIndicators[16], right);
  EXPECT_THAT(std::vector(withIndicators.begin() + 17, withIndicators.begin() + 27),
              ElementsAre(up, down, up, up, down, down, up, up, down, down));
  EXPECT_EQ(withIndicators[10], down);
}

}  // namespace
