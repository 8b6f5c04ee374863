// Stored frames that hold more rows or boxes than a frame may have: they read as far as the
// bounds, draw, and refuse to grow beyond them.

#include <limits>

#include "GlossmarkLimits.h"
#include "QelDftGDTAttributes.h"

#include "tests/gdt/FrameRepFixture.h"

namespace {

using Cells = QelDftGDTAttributes;

class FrameLimitsTest : public FrameRepFixture {
 protected:
  /// A frame stored with `types` and `boxes` per row and one string per box it really holds.
  QelIDftGDT_var StoredFrame(std::vector<int> types, std::vector<int> boxes, int strings) const {
    QelIDftGDT_var frame = NewFrame({{1, {L"0.1"}}});
    const QelISpecAttrAccess_var attributes = frame;
    const QelUnicodeString text = attributes->GetString(Cells::Strings(), 1);
    attributes->SetIntegers(Cells::Types(), QelRawCollint(std::move(types)));
    attributes->SetIntegers(Cells::Boxes(), QelRawCollint(std::move(boxes)));
    QelListValQelUnicodeString texts;
    for (int s = 0; s < strings; ++s) texts.Append(text);
    attributes->SetStrings(Cells::Strings(), std::move(texts));
    return frame;
  }

  struct Stored {
    QelRawCollint types, boxes;
    QelListValQelUnicodeString strings;
    bool operator==(const Stored&) const = default;
  };
  static Stored StoredOf(const QelIDftGDT_var& frame) {
    const QelISpecAttrAccess_var attributes = frame;
    return {attributes->GetIntegers(Cells::Types()), attributes->GetIntegers(Cells::Boxes()),
            attributes->GetStrings(Cells::Strings())};
  }
};

TEST_F(FrameLimitsTest, ABoxNumberBeyondTheBoundReadsAsTheBoundAndDraws) {
  constexpr int kHuge = std::numeric_limits<int>::max();
  const QelIDftGDT_var frame = StoredFrame({1, 0}, {kHuge, kHuge}, 3);
  EXPECT_EQ(BoxesOf(frame, 1), kMaxFrameBoxes - 1);
  EXPECT_EQ(BoxesOf(frame, 2), kMaxFrameBoxes - 1);
  EXPECT_EQ(TextOf(frame, 1, 2), L"0.1");
  // The second row's strings would start after the bound's worth of the first row's.
  EXPECT_EQ(TextOf(frame, 2, 0), L"<none>");
  EXPECT_TRUE(Build(frame));
}

TEST_F(FrameLimitsTest, RowsBeyondTheBoundAreNotReadNorReached) {
  constexpr int kStored = kMaxFrameRows + 5;
  const QelIDftGDT_var frame =
      StoredFrame(std::vector<int>(kStored, 1), std::vector<int>(kStored, 1), kStored);
  EXPECT_EQ(RowsOf(frame), kMaxFrameRows);
  EXPECT_EQ(TextOf(frame, kMaxFrameRows, 0), L"0.1");
  EXPECT_EQ(BoxesOf(frame, kMaxFrameRows + 1), 0);
  EXPECT_EQ(TextOf(frame, kMaxFrameRows + 1, 0), L"<none>");
  EXPECT_TRUE(Build(frame));

  const Stored before = StoredOf(frame);
  QelIDftTextRange_var range;
  EXPECT_EQ(frame->AddRow(kMaxFrameRows + 1, range.Out()), kQelFail);
  EXPECT_EQ(frame->InsertBox(kMaxFrameRows + 1, 1, range.Out()), kQelFail);
  EXPECT_EQ(frame->SetToleranceType(kMaxFrameRows + 1, 2), kQelFail);
  EXPECT_EQ(frame->TruncateRow(kMaxFrameRows + 1, 0), kQelFail);
  EXPECT_EQ(QelIDftGDTModel_var(frame)->RemoveIndicatorRow(kMaxFrameRows + 1), kQelInvalidArg);
  EXPECT_FALSE(range);
  EXPECT_EQ(StoredOf(frame), before);
}

TEST_F(FrameLimitsTest, AFullRowTakesNoFurtherBox) {
  const QelIDftGDT_var frame = StoredFrame({1}, {kMaxFrameBoxes}, kMaxFrameBoxes);
  const Stored before = StoredOf(frame);
  QelIDftTextRange_var range;
  EXPECT_EQ(frame->InsertBox(1, kMaxFrameBoxes, range.Out()), kQelFail);
  EXPECT_FALSE(range);
  EXPECT_EQ(StoredOf(frame), before);

  // One box fewer, and the last one goes in.
  EXPECT_EQ(frame->TruncateRow(1, kMaxFrameBoxes - 1), kQelOk);
  EXPECT_EQ(frame->InsertBox(1, kMaxFrameBoxes - 1, range.Out()), kQelOk);
  EXPECT_EQ(BoxesOf(frame, 1), kMaxFrameBoxes - 1);
}

}  // namespace
