/*
 * Builds the drawn form of a table from a plain input record and checks the sizes, lines, placed
 * contents, boxes and leader points that result. Grid makes an input whose lists fit its counts,
 * Merge joins some of its cells into a block, and a test changes single fields before it calls
 * Update. Results come from the representation itself or from a Recorder of what it draws. The
 * table's own coordinates start at its top-left corner with y falling, so a first row of height 10
 * lies between 0 and -10.
 */
#include "QelDrwLeaderRepData.h"
#include "QelDrwTable2DBagRep.h"

#include "platform/math/QelMathConstants.h"
#include "tests/support/FailedChecks.h"
#include "tests/support/Recorder.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// A content of a given size whose top-left corner lies at the origin.
QelRef<Qel2DBagRep> Content(double width, double height) {
  auto content = QelMake<Qel2DBagRep>();
  content->SetBoundingElement(Qel2DBoundingBox({0, -height}, {width, 0}));
  return content;
}

/// A table of `rows` × `columns` plain cells without content, every border drawn.
QelDrwTableRepInput Grid(int rows, int columns, double height = 10, double width = 30) {
  QelDrwTableRepInput input;
  for (int r = 0; r < rows; ++r) input.rowHeights.Append(height);
  for (int c = 0; c < columns; ++c) input.columnWidths.Append(width);
  for (int k = 0; k < rows * columns; ++k) {
    input.cells.Append({});
    input.merges.Append(0);
    // The four side bits 1, 2, 4 and 8 together, which Merge clears one by one inside a block.
    input.borders.Append(15);
    input.masters.Append(0);
    // Alignments run from 1 at the top left through 5 in the centre to 9 at the bottom right.
    input.alignments.Append(1);
  }
  // Tests of earlier behaviour lower this version after the call.
  input.visuData.version = 22;
  return input;
}

// Cells are numbered row by row from 1, as the lists are: with three columns, (2, 3) is 3 + 3 = 6.
int At(const QelDrwTableRepInput& input, int row, int column) {
  return (row - 1) * input.columnWidths.Size() + column;
}

/// Merges a block as the table's display hands it over, master links in the list of masters.
void Merge(QelDrwTableRepInput& input, int row, int column, int rows, int columns) {
  for (int r = row; r < row + rows; ++r) {
    for (int c = column; c < column + columns; ++c) {
      // A bit is set for each side on which the neighbour belongs to the same block: 1 left, 2
      // above, 4 right, 8 below. The cells of a 2 by 2 block get 12 and 9 in the upper row, 6 and
      // 3 in the lower.
      int links = 0;
      if (c > column) links |= 1;
      if (r > row) links |= 2;
      if (c < column + columns - 1) links |= 4;
      if (r < row + rows - 1) links |= 8;
      const int k = At(input, r, c);
      input.merges[k] = links;
      // Borders inside the block go and those on its rim stay: the top-left cell with links 12
      // keeps 15 - 12 = 3, its left and upper sides.
      input.borders[k] &= ~links;
      // The top-left cell is its own master, so every cell of the block holds the same number.
      input.masters[k] = At(input, row, column);
    }
  }
}

// A failed read gives an empty list, which matches none of the sizes the tests expect.
std::vector<float> Heights(const QelDrwTable2DBagRep& rep) {
  int count = 0;
  const float* heights = nullptr;
  if (QelFailed(rep.GetRowDimensionsFromVisu(count, heights))) return {};
  return {heights, heights + count};
}

std::vector<float> Widths(const QelDrwTable2DBagRep& rep) {
  int count = 0;
  const float* widths = nullptr;
  if (QelFailed(rep.GetColumnDimensionsFromVisu(count, widths))) return {};
  return {widths, widths + count};
}

/// Where a cell's content was put, in table coordinates.
Qel2DBoundingBox PlacedBox(const QelDrwTable2DBagRep& rep, const Qel2DBagRep& content) {
  // The cell is found by the address of its first child, so a content has to be used in one cell
  // only. If no cell holds it, the box is a default one.
  for (const QelRef<Qel2DRep>& child : rep.GetChildren()) {
    const auto* cell = QelCast<QelDrwCellRep>(child.Get());
    if (cell && cell->GetChild(1) == &content) return cell->GetBoundingElement();
  }
  return {};
}

TEST(TableRep, RowsAndColumnsGrowToTheirContentsWithTheMargins) {
  QelDrwTableRepInput input = Grid(2, 2, 3, 10);
  input.verticalMargin = 1;
  // The content is 5 high and needs 5 + 2 * 1 = 7, so the first row grows from 3 to 7. Its width
  // of 2 fits into 10, and the second row has nothing that would enlarge it.
  input.cells[1] = Content(2, 5);
  auto rep = QelMake<QelDrwTable2DBagRep>();
  ASSERT_EQ(rep->Update(input), kQelOk);
  EXPECT_THAT(Heights(*rep), ElementsAre(7, 3));
  EXPECT_THAT(Widths(*rep), ElementsAre(10, 10));
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  rep->GetTableBox(xmin, xmax, ymin, ymax);
  EXPECT_THAT(std::vector<float>({xmin, xmax, ymin, ymax}), ElementsAre(0, 20, -10, 0));
}

TEST(TableRep, AnEmptyTableKeepsItsSizesAndATableWithoutSizeHasNoLines) {
  auto rep = QelMake<QelDrwTable2DBagRep>();
  ASSERT_EQ(rep->Update(Grid(1, 1, 4, 6)), kQelOk);
  EXPECT_THAT(Heights(*rep), ElementsAre(4));
  EXPECT_THAT(Widths(*rep), ElementsAre(6));

  // The same representation is used again, so the lines of the first update must be gone as well.
  ASSERT_EQ(rep->Update(Grid(1, 1, 0, 0)), kQelOk);
  EXPECT_THAT(Recorder(rep).strokes, SizeIs(0));
}

TEST(TableRep, AVerticalBlockEnlargesItsTopRowFromVersionTen) {
  struct Case {
    int version;
    double storedTop;
    float top;
  };
  // The content is 12 high and the lower row gives 5, so the top row has to supply 7. Version 9
  // leaves it at its stored 3. A top row stored as 0 takes the whole 12 at version 17, but only
  // the missing 7 at version 16.
  for (const Case& test : {Case{10, 3, 7}, Case{9, 3, 3}, Case{17, 0, 12}, Case{16, 0, 7}}) {
    SCOPED_TRACE(test.version);
    QelDrwTableRepInput input = Grid(2, 1, 5, 10);
    input.rowHeights[1] = test.storedTop;
    input.visuData.version = test.version;
    Merge(input, 1, 1, 2, 1);
    input.cells[1] = Content(4, 12);
    auto rep = QelMake<QelDrwTable2DBagRep>();
    ASSERT_EQ(rep->Update(input), kQelOk);
    // The copied heights count from 0, whereas the lists of the input count from 1.
    EXPECT_EQ(Heights(*rep)[0], test.top);
    EXPECT_EQ(Heights(*rep)[1], 5);
  }
}

TEST(TableRep, AContentIsPlacedByItsAlignmentInsideItsBlockAndTheMargins) {
  QelDrwTableRepInput input = Grid(3, 3, 10, 30);
  input.horizontalMargin = 1;
  input.verticalMargin = 0.5F;
  Merge(input, 2, 2, 2, 2);
  const QelRef<Qel2DBagRep> centred = Content(8, 4), last = Content(8, 4), first = Content(8, 4);
  input.cells[At(input, 2, 2)] = centred;
  // The centre of the block is (60, -20), so the 8 by 4 content reaches 4 to either side and 2 up
  // and down.
  input.alignments[At(input, 2, 2)] = 5;
  input.cells[At(input, 1, 3)] = last;
  input.alignments[At(input, 1, 3)] = 9;
  input.cells[At(input, 1, 1)] = first;
  auto rep = QelMake<QelDrwTable2DBagRep>();
  ASSERT_EQ(rep->Update(input), kQelOk);
  // The block covers x 30 to 90 and y -10 to -30.
  EXPECT_THAT(PlacedBox(*rep, *centred), IsBox(56, 64, -22, -18));
  // Bottom right in the cell from x 60 to 90 and y 0 to -10: the right edge is 90 - 1 and the
  // lower edge -10 + 0.5.
  EXPECT_THAT(PlacedBox(*rep, *last), IsBox(81, 89, -9.5, -5.5));
  EXPECT_THAT(PlacedBox(*rep, *first), IsBox(1, 9, -4.5, -0.5));
}

TEST(TableRep, LinesRunOverWholeRowsAndStopAtMergedBlocks) {
  QelDrwTableRepInput input = Grid(3, 3);
  auto rep = QelMake<QelDrwTable2DBagRep>();
  ASSERT_EQ(rep->Update(input), kQelOk);
  const Recorder plain(rep);
  // Four lines across and four down, each drawn as one stroke; drawing cell by cell would give
  // many more.
  EXPECT_THAT(plain.strokes, SizeIs(8));
  EXPECT_TRUE(plain.HasSegment({0, -10}, {90, -10}));
  EXPECT_TRUE(plain.HasSegment({60, 0}, {60, -30}));

  Merge(input, 2, 2, 2, 2);
  ASSERT_EQ(rep->Update(input), kQelOk);
  const Recorder merged(rep);
  // The line between rows 2 and 3 now ends at x 30, where the block begins, and the one between
  // columns 2 and 3 at y -10. The outer edge of the table still runs its full length.
  EXPECT_TRUE(merged.HasSegment({0, -20}, {30, -20}));
  EXPECT_FALSE(merged.IsInked({45, -20}));
  EXPECT_TRUE(merged.HasSegment({60, 0}, {60, -10}));
  EXPECT_FALSE(merged.IsInked({60, -15}));
  EXPECT_TRUE(merged.HasSegment({90, 0}, {90, -30}));
}

TEST(TableRep, EarlierTablesKeepTheirBlocksInTheBorderList) {
  QelDrwTableRepInput input = Grid(2, 2);
  input.visuData.version = 20;
  // Here the list of masters stays at 0, which is why Merge is not used. The covered cells are
  // marked by -1 in the borders, and the links 12, 9, 6 and 3 join the four cells into one block.
  for (const int covered : {2, 3, 4}) input.borders[covered] = -1;
  input.merges[1] = 12;
  input.merges[2] = 9;
  input.merges[3] = 6;
  input.merges[4] = 3;
  auto rep = QelMake<QelDrwTable2DBagRep>();
  ASSERT_EQ(rep->Update(input), kQelOk);
  const Recorder drawn(rep);
  // The two places lie on what would be the boundary between the rows and between the columns,
  // both inside the block.
  EXPECT_FALSE(drawn.IsInked({15, -10}));
  EXPECT_FALSE(drawn.IsInked({30, -5}));
  EXPECT_TRUE(drawn.HasSegment({0, 0}, {60, 0}));
}

TEST(TableRep, ADiagonalCrossesItsWholeBlockFromVersionTwentyOne) {
  for (const int version : {21, 20}) {
    SCOPED_TRACE(version);
    QelDrwTableRepInput input = Grid(3, 3);
    input.visuData.version = version;
    Merge(input, 1, 1, 2, 2);
    // Bit 32 asks for the diagonal from the lower left to the upper right. Over the whole block it
    // runs from (0, -20) to (60, 0); at version 20 that segment must not appear.
    input.borders[1] |= 32;
    auto rep = QelMake<QelDrwTable2DBagRep>();
    ASSERT_EQ(rep->Update(input), kQelOk);
    EXPECT_EQ(Recorder(rep).HasSegment({0, -20}, {60, 0}), version == 21);
  }
}

TEST(TableRep, TheAnchorPointLandsOnThePosition) {
  struct Case {
    int anchor;
    QelMathPoint2D topLeft;
  };
  // The table is 90 by 20. Anchor 1 is the top-left corner itself; anchor 5, the centre, puts that
  // corner at (100 - 45, 50 + 10), and anchor 9, the bottom right, at (100 - 90, 50 + 20).
  for (const Case& test : {Case{1, {100, 50}}, Case{5, {55, 60}}, Case{9, {10, 70}}}) {
    SCOPED_TRACE(test.anchor);
    QelDrwTableRepInput input = Grid(2, 3);
    input.visuData.anchorPoint = test.anchor;
    input.visuData.positionX = 100;
    input.visuData.positionY = 50;
    auto rep = QelMake<QelDrwTable2DBagRep>();
    ASSERT_EQ(rep->Update(input), kQelOk);
    EXPECT_THAT(Recorder(rep).Box(),
                IsBox(test.topLeft.x, test.topLeft.x + 90, test.topLeft.y - 20, test.topLeft.y));
  }
}

TEST(TableRep, TheViewScaleIsMadeUpForUnlessTheScaleIsFixed) {
  QelDrwTableRepInput input = Grid(2, 3);
  // A view scale of 2 halves the drawn table, from 90 by 20 to 45 by 10. With a fixed scale it
  // keeps its full size.
  input.visuData.scale = 2;
  auto rep = QelMake<QelDrwTable2DBagRep>();
  ASSERT_EQ(rep->Update(input), kQelOk);
  EXPECT_THAT(Recorder(rep).Box(), IsBox(0, 45, -10, 0));
  input.visuData.fixedScale = true;
  ASSERT_EQ(rep->Update(input), kQelOk);
  EXPECT_THAT(Recorder(rep).Box(), IsBox(0, 90, -20, 0));
}

TEST(TableRep, TheAutomaticFlipTurnsAnUpsideDownTableAboutItsCentre) {
  QelDrwTableRepInput input = Grid(2, 3);
  input.visuData.textAngle = static_cast<float>(QelPI);
  const QelRef<Qel2DBagRep> first = Content(8, 4);
  input.cells[1] = first;
  auto rep = QelMake<QelDrwTable2DBagRep>();
  // Adds half of the content's 8 by 4 to its lower-left corner, then carries the centre from table
  // coordinates to where it is drawn. The box alone cannot show the flip, as it is the same before
  // and after.
  const auto firstCentre = [&] {
    const Qel2DBoundingBox box = PlacedBox(*rep, *first);
    return rep->GetTransformation().Apply(QelMathPoint2D{box.XMin() + 4, box.YMin() + 2});
  };
  // Turned about its top-left corner, the table lies to the lower left of it, upside down.
  ASSERT_EQ(rep->Update(input), kQelOk);
  EXPECT_THAT(Recorder(rep).Box(), IsBox(-90, 0, 0, 20));
  EXPECT_THAT(firstCentre(), IsAt(-4, 2));

  // Turned back about its centre, it covers the same ground and reads from the top left.
  input.visuData.autoFlip = true;
  ASSERT_EQ(rep->Update(input), kQelOk);
  EXPECT_THAT(Recorder(rep).Box(), IsBox(-90, 0, 0, 20));
  // The table's centre is (-45, 10); a half turn about it takes (-4, 2) to (-90 + 4, 20 - 2).
  EXPECT_THAT(firstCentre(), IsAt(-86, 18));
}

TEST(TableRep, LeadersFindTheCornersAndThePointsAlongTheEdges) {
  auto rep = QelMake<QelDrwTable2DBagRep>();
  ASSERT_EQ(rep->Update(Grid(2, 3)), kQelOk);
  QelList<QelMathPoint2D> corners, all;
  // Leaders count the corners from the bottom left, then bottom right, top right and top left.
  // Kind 1 gives these alone, and kind 2 adds the 16 points along the edges.
  ASSERT_EQ(rep->GetPointsForLeader(1, corners), kQelOk);
  EXPECT_THAT(corners.Items(), ElementsAre(IsAt(0, -20), IsAt(90, -20), IsAt(90, 0), IsAt(0, 0)));
  ASSERT_EQ(rep->GetPointsForLeader(2, all), kQelOk);
  ASSERT_THAT(all.Items(), SizeIs(20));
  // The edges are walked in the order of the corners: 5 is the middle of the first column on the
  // bottom edge, 10 the middle of the lower row on the right edge, and 20 the same row on the left
  // edge, reached from above.
  EXPECT_THAT(all[5], IsAt(15, -20));
  EXPECT_THAT(all[10], IsAt(90, -15));
  EXPECT_THAT(all[20], IsAt(0, -15));
  // The call fails and leaves the list as it was.
  EXPECT_EQ(rep->GetPointsForFrame(all), kQelFail);
  EXPECT_THAT(all.Items(), SizeIs(20));
}

TEST(TableRep, LeadersAreRemovedFromTheEndButNeverTheBackground) {
  auto rep = QelMake<QelDrwTable2DBagRep>();
  ASSERT_EQ(rep->Update(Grid(1, 1)), kQelOk);
  // Counted after Update and before the leaders are added, so it stands for what must survive
  // their removal.
  const int children = rep->GetChildCount();
  QelDrwLeaderRepData leader;
  leader.points = {{0, 0}, {-20, 10}};
  ASSERT_EQ(rep->AddLeader(leader), kQelOk);
  ASSERT_EQ(rep->AddLeader(leader), kQelOk);
  // Asking for more leaders than the two present must stop at them and not go on into the other
  // children.
  rep->RemoveLeaders(10);
  EXPECT_EQ(rep->GetChildCount(), children);
}

TEST(TableRep, ListsThatDoNotFitTheCountsAreRefused) {
  auto rep = QelMake<QelDrwTable2DBagRep>();
  QelDrwTableRepInput input = Grid(2, 2);
  // Two rows and two columns need four cells, and three are left.
  input.cells.RemovePosition(4);
  EXPECT_EQ(rep->Update(input), kQelInvalidArg);
  QelDrwTableRepInput empty = Grid(1, 1);
  // A table without rows is refused with another result than a list of the wrong length, and the
  // two refusals raise one check each.
  empty.rowHeights.RemoveAll();
  EXPECT_EQ(rep->Update(empty), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks("Invalid args"), 1);
  EXPECT_EQ(TakeFailedChecks("BAD Integer Value"), 1);
}

}  // namespace
