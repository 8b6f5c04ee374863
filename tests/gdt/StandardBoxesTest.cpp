// The sample sheet's composite frame under each standard, checked box by box: each box's text, the
// borders of its cell, its row's top and bottom, and where the leader starts.

#include "platform/annotation/QelIAnnLeadersAnchor.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftLeader.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "tests/gdt/FrameRepFixture.h"
#include "tests/support/Geometry.h"

namespace {

constexpr int kPosition = 10, kFlatness = 2;

class StandardBoxesTest : public FrameRepFixture,
                          public testing::WithParamInterface<std::string_view> {
 protected:
  StandardBoxesTest() : FrameRepFixture(GetParam()) {}
};

TEST_P(StandardBoxesTest, EachBoxStandsInItsCell) {
  const std::vector<RowSpec> rows{{kPosition, {L"\u23000.2\u24C2", L"A\u24C2", L"B\u24C1"}},
                                  {kPosition, {L"\u23000.05\u24C2", L"A"}},
                                  {kFlatness, {L"0.02"}}};
  const QelIDftGDT_var frame = NewSizedFrame(rows, L"4X");
  PlaceAtOrigin(frame, 2);
  // The leader from the middle of the symbol cell's left edge, anchor 5, to a face below.
  QelIDftLeader_var added;
  const double tip[] = {-20, -40};
  QelIDftElementWithLeader_var(frame)->AddLeader(5, tip, added.Out(), QelSymbolType::Automatic);
  const QelRef<Qel2DRep> built = QelI2DGeoVisu_var(frame)->GiveRep();
  const auto* rep = QelCast<QelDftGDT2DBagRep>(built.Get());
  ASSERT_TRUE(rep);
  const Recorder drawn(built);
  const QelDftGDTFrameGeometry& layout = rep->GetGeometry();

  // Cells row by row: the shared symbol cell, three boxes, two boxes, a symbol cell, one box.
  const int firstBoxCell[] = {1, 4, 7};
  for (int row = 1; row <= 3; ++row) {
    const double top = 10 - (row - 1) * kRow, bottom = top - kRow;
    const RowSpec& spec = rows[static_cast<std::size_t>(row - 1)];
    for (int box = 0; box < static_cast<int>(spec.texts.size()); ++box) {
      SCOPED_TRACE(testing::Message() << GetParam() << " row " << row << " box " << box);
      EXPECT_EQ(TextOf(frame, row, box), spec.texts[static_cast<std::size_t>(box)]);
      const QelDftGDTLayoutCell& cell =
          layout.cells[static_cast<std::size_t>(firstBoxCell[row - 1] + box)];
      EXPECT_EQ(cell.top, top);
      EXPECT_EQ(cell.bottom, bottom);
      EXPECT_TRUE(drawn.HasSegment({cell.right, top}, {cell.right, bottom}));
      EXPECT_TRUE(drawn.IsInked({cell.left, (top + bottom) / 2}));
      // The text starts 2.5 from the left border on its row's baseline, and ends before the right.
      const auto inCell = [&](const Recorder::Text& text) {
        return std::abs(text.start.y - (top - 7.5)) < 1e-4 && text.start.x > cell.left &&
               text.start.x < cell.right;
      };
      EXPECT_TRUE(std::ranges::any_of(drawn.texts, [&](const Recorder::Text& text) {
        return inCell(text) && std::abs(text.start.x - (cell.left + 2.5)) < 1e-4;
      }));
      for (const Recorder::Text& text : drawn.texts) {
        if (inCell(text)) {
          EXPECT_LT(text.box.XMax(), cell.right);
        }
      }
    }
  }
  QelList<QelMathPoint2D> attach;
  rep->GetLeaderAnchorPoints(attach);
  ASSERT_GE(attach.Size(), 5);
  EXPECT_THAT(attach[5], IsAt(0, 0));
  const QelIDrwLeader_var leader = QelIDrwEltWithLeader_var(frame)->GetLeader(1);
  EXPECT_THAT(leader->GetPoint(1), IsAt(-20, -40));
  EXPECT_TRUE(drawn.HasSegment({-20, -40}, {0, 0}));
}

INSTANTIATE_TEST_SUITE_P(, StandardBoxesTest,
                         testing::Values(DftStandardName_ISO, DftStandardName_ANSI,
                                         DftStandardName_ASME, DftStandardName_JIS));

}  // namespace
