// Frames whose stored rows do not agree with their strings, as a damaged document brings them.

#include <limits>

#include "GlossmarkLimits.h"
#include "QelDftGDTAttributes.h"

#include "platform/annotation/QelIDrwGDT.h"
#include "platform/annotation/QelIDrwMigrate.h"
#include "tests/gdt/GDTModelFixture.h"
#include "tests/support/Recorder.h"

namespace {

using Cells = QelDftGDTAttributes;
// It fits an int, whose maximum is 2,147,483,647, yet lies far above the number of strings that
// any test here stores. A reader that believed it would look for strings that are not there.
constexpr int kCountless = 2'000'000'000;

// The box numbers form one list with an entry per row, and the strings one flat list over all
// rows. A row's first string is therefore found by adding up the box numbers above it, and one
// wrong number also shifts the rows below.
class DamagedRowsTest : public GDTModelFixture {
 protected:
  /// The stored lists, set as they stand.
  static void Store(const QelISpecAttrAccess_var& attributes, std::vector<int> types,
                    std::vector<int> boxes, std::vector<QelUnicodeString> strings) {
    // Writing the attributes directly goes round AddRow and InsertBox, which refuse such rows, so
    // the three lists may disagree in length and in count.
    attributes->SetIntegers(Cells::Types(), QelRawCollint(std::move(types)));
    attributes->SetIntegers(Cells::Boxes(), QelRawCollint(std::move(boxes)));
    attributes->SetStrings(Cells::Strings(), QelListValQelUnicodeString(std::move(strings)));
  }
};

TEST_F(DamagedRowsTest, ARowIsDrawnWithTheBoxesThatTheStringsHold) {
  const QelIDftGDT_var frame = NewFrame({{10, {L"0.1", L"A"}}, {2, {L"0.2"}}});
  const QelISpecAttrAccess_var attributes = frame;
  constexpr int kLeast = std::numeric_limits<int>::min();
  // Only the box numbers are replaced; the types and the three strings "0.1", "A" and "0.2" stay.
  attributes->SetIntegers(Cells::Boxes(), {kCountless, kLeast});
  // The interface gives the stored numbers, within their bound, minus one, where there is one.
  EXPECT_EQ(BoxesOf(frame, 1), kMaxFrameBoxes - 1);
  // One less than the least int cannot be held in an int, so this number comes back as stored.
  EXPECT_EQ(BoxesOf(frame, 2), kLeast);
  QelISpecObject_var(frame)->Update();
  // A superset, because a row's symbol is recorded as a text too.
  EXPECT_THAT(Recorder(frame).Strings(), testing::IsSupersetOf({"0.1", "A"}));
}

TEST_F(DamagedRowsTest, ABoxNumberBelowZeroTakesNoStringFromTheRowsBelow) {
  const QelIDftGDT_var frame = NewFrame({{10, {L"0.1"}}, {2, {L"0.2"}}, {5, {L"0.3"}}});
  constexpr int kLeast = std::numeric_limits<int>::min();
  QelISpecAttrAccess_var(frame)->SetIntegers(Cells::Boxes(), {kLeast, kLeast, 1});
  // Rows 1 and 2 count as holding no strings, so row 3 begins at the first string, "0.1", and not
  // at its former third one, "0.3". Were the negative numbers added up, its start would lie before
  // the list.
  EXPECT_EQ(TextOf(frame, 3, 0), L"0.1");
}

TEST_F(DamagedRowsTest, AnEarlierFrameWithCountlessBoxesMigratesWithThoseItHolds) {
  const QelIDrwGDT_var earlier = NewAnnotation(DfDrwGDT);
  earlier->SetType(1, 10);
  earlier->SetValue(1, QelDrwGDTValueType::None, "0.1", QelDrwGDTModifier::None);
  earlier->AppendBox(1, "A", QelDrwGDTModifier::None);
  earlier->AppendBox(1, "B", QelDrwGDTModifier::None);
  const QelISpecAttrAccess_var attributes = earlier;
  attributes->SetIntegers(attributes->GetAttrKey("GDTRowBoxes"), {kCountless});
  QelIDftGDT_var frame;
  ASSERT_EQ(
      QelIDrwMigrate_var(earlier)->Migrate(QelIDftGDT::kIID, reinterpret_cast<void**>(frame.Out())),
      kQelOk);
  // This is the number of the last box: the value "0.1" is box 0, "A" box 1 and "B" box 2, so the
  // three strings bound the row and not the stored two thousand million.
  EXPECT_EQ(BoxesOf(frame, 1), 2);
  EXPECT_EQ(TextOf(frame, 1, 2), L"B");
}

TEST_F(DamagedRowsTest, ABoxIsNotAddedWhereItsStringCouldNotStand) {
  struct Case {
    const char* damage;
    std::vector<int> types, boxes;
    int row, box;
  };
  // Each case stores the single string "0.1". In the first, row 1 claims three strings, so row 2
  // would start at a fourth place that the list does not reach. In the third, row 2 has no box
  // number, so the start of row 3 cannot be worked out.
  const Case cases[] = {
      {"the rows above count more boxes than there are strings", {10, 2}, {3, 0}, 2, 0},
      {"a row counts more boxes than there are strings", {10}, {3}, 1, 1},
      {"the box counts stop before the row above", {10, 2, 5}, {1}, 3, 0},
  };
  for (const Case& c : cases) {
    const QelIDftGDT_var frame = NewFrame();
    Store(frame, c.types, c.boxes, {"0.1"});
    const QelISpecAttrAccess_var attributes = frame;
    QelIDftTextRange_var range;
    EXPECT_EQ(c.box == 0 ? frame->AddRow(c.row, range.Out())
                         : frame->InsertBox(c.row, c.box, range.Out()),
              kQelFail)
        << c.damage;
    // A refusal must come before the first write: had the type or box number been stored and only
    // the string refused, the lists would disagree even more.
    EXPECT_EQ(attributes->GetIntegers(Cells::Types()), QelRawCollint(c.types)) << c.damage;
    EXPECT_EQ(attributes->GetIntegers(Cells::Boxes()), QelRawCollint(c.boxes)) << c.damage;
    EXPECT_EQ(attributes->GetListSize(Cells::Strings()), 1) << c.damage;
  }
}

TEST_F(DamagedRowsTest, AnEarlierFrameWhoseRowsCountMoreBoxesThanAnIntHoldsReadsNoString) {
  const QelIDrwGDT_var earlier = NewAnnotation(DfDrwGDT);
  const QelISpecAttrAccess_var attributes = earlier;
  // Each row counts every string as its own: the rows above the last count 2,499,950,000 boxes.
  constexpr int kRows = 50'000;
  attributes->SetIntegers(attributes->GetAttrKey("GDTRowTypes"),
                          QelRawCollint(std::vector(kRows, 10)));
  attributes->SetIntegers(attributes->GetAttrKey("GDTRowBoxes"),
                          QelRawCollint(std::vector(kRows, kRows)));
  attributes->SetStrings(attributes->GetAttrKey("GDTStrings"),
                         QelListValQelUnicodeString(std::vector<QelUnicodeString>(kRows, u"0.1")));
  QelDrwGDTValueType type = QelDrwGDTValueType::None;
  // Filled beforehand, so that an empty value afterwards shows that the call cleared it.
  QelUnicodeString value = u"unread";
  QelDrwGDTModifier modifier = QelDrwGDTModifier::None;
  // Added up in 32 bits, the boxes above would wrap to -1,795,017,296, which a mere check against
  // the list's upper end would let through.
  earlier->GetValue(kRows, type, value, modifier);
  EXPECT_TRUE(value.IsEmpty());
  // Row 1 has no rows above it, so its sum is 0 and its string is still found.
  earlier->GetValue(1, type, value, modifier);
  EXPECT_EQ(value, u"0.1");
}

}  // namespace
