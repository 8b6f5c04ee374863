/*
 * Checks the table model's accessors against the raw attributes behind them: packed counts, cell
 * indexes, the bit fields of the global parameter, size lists, cell words and activations. The
 * tests set state through the model or directly in the attributes, then compare both the returned
 * value and what is stored, so they fix the storage layout as well as the behaviour. Refused input
 * is expected to leave the stored value alone, and often to raise a failed check, which
 * TakeFailedChecks counts and removes.
 */
#include <bit>
#include <cmath>

#include "QelDrwTableWords.h"

#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "tests/table/TableModelFixture.h"

namespace {

using testing::ElementsAre;

class TableModelTest : public TableModelFixture {};

TEST_F(TableModelTest, CountsAreStoredRowsLowAndColumnsHigh) {
  const auto table = MakeTable(2, 5);
  const QelIDrwTableModel_var model = table;
  // The columns take the upper 16 bits and the rows the lower: 5 * 65536 + 2 = 327682.
  EXPECT_EQ(Attributes(table)->GetInteger(Keys::GetKeyDrwTableSizeColRowTable()), 5 << 16 | 2);
  // One more than 16 bits can hold, a count of zero, and a letter that names neither side; the
  // attribute must come through unchanged.
  for (const auto& [count, which] : {std::pair{65536, 'r'}, {0, 'c'}, {3, 'x'}}) {
    EXPECT_EQ(model->SetSize(count, which), kQelInvalidArg) << count << which;
  }
  EXPECT_EQ(Attributes(table)->GetInteger(Keys::GetKeyDrwTableSizeColRowTable()), 5 << 16 | 2);
  SetTransform(table, 1);
  int count = 0;
  // With false the count is the displayed one: transposed, the 2 by 5 table shows five rows. With
  // true it is the stored one, still 2.
  ASSERT_EQ(model->GetSize(count, 'r', false), kQelOk);
  EXPECT_EQ(count, 5);
  model->GetSize(count, 'r', true);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(model->GetSize(count, 'x', true), kQelInvalidArg);
  EXPECT_EQ(model->SetSize(65535, 'c'), kQelOk);
  EXPECT_EQ(Attributes(table)->GetInteger(Keys::GetKeyDrwTableSizeColRowTable()),
            static_cast<int>(0xFFFF0002u));
  // A column count of 65535 sets the sign bit of the stored integer, so the read must not extend
  // the sign, or it would give -1.
  model->GetSize(count, 'c', true);
  EXPECT_EQ(count, 65535);
}

TEST_F(TableModelTest, CellIndexesFollowTheDisplayTransform) {
  const auto table = MakeTable(3, 4);
  const QelIDrwTableModel_var model = table;
  // k starts at -1, which is no cell index, so a call that sets nothing can be told from one that
  // does.
  const auto index = [&](int row, int column, char which = 'g') {
    int k = -1;
    const QelResult result = model->GetCellIndex(row, column, k, which);
    return std::pair{result, k};
  };
  // Cells are numbered row by row from 1: (2 - 1) * 4 + 3 = 7.
  EXPECT_EQ(index(2, 3), std::pair(kQelOk, 7));
  SetTransform(table, 6);
  // Transform 6 reverses rows and columns without transposing, so displayed (1, 1) is stored (3,
  // 4): 2 * 4 + 4 = 12.
  EXPECT_EQ(index(1, 1), std::pair(kQelOk, 12));
  EXPECT_EQ(index(3, 4), std::pair(kQelOk, 1));
  EXPECT_EQ(index(3, 4, 'x'), std::pair(kQelOk, 12)) << "another letter maps nothing";
  // With a zero column the index is that of the row alone: displayed row 1 is stored row 3. A zero
  // row gives the column in the same way, 4 for displayed column 1.
  EXPECT_EQ(index(1, 0), std::pair(kQelOk, 3));
  EXPECT_EQ(index(0, 1), std::pair(kQelOk, 4));
  // Transposed with displayed rows reversed: displayed (1, 1) is stored row 1, column 4.
  SetTransform(table, 3);
  EXPECT_EQ(index(1, 1), std::pair(kQelOk, 4));
  // Displayed row 4 is stored column 1 and displayed column 3 is stored row 3: 2 * 4 + 1 = 9.
  EXPECT_EQ(index(4, 3), std::pair(kQelOk, 9));
  SetTransform(table, 9);
  EXPECT_EQ(index(1, 1), std::pair(kQelOk, 1)) << "a transform of 8 or more reads as 0";
  EXPECT_EQ(model->GetInvertAtt(), 0);
}

TEST_F(TableModelTest, TheEmptyCellIndexSwapsTheLetterOfATransposedTable) {
  const auto table = MakeTable(2, 2);
  const QelIDrwTableModel_var model = table;
  int k = -1;
  char which = 'r';
  // With neither row nor column there is no index to give; an untransposed table also leaves the
  // letter alone and fails.
  EXPECT_EQ(model->GetCellIndex(0, 0, k, which), kQelFail);
  EXPECT_EQ(which, 'r');
  SetTransform(table, 1);
  // On a transposed table the call succeeds for its swapped letter alone, while k keeps its -1.
  // The letter 'g' turns into 'c', just as 'r' does.
  for (const auto& [given, turned] : {std::pair{'r', 'c'}, {'c', 'r'}, {'g', 'c'}}) {
    which = given;
    EXPECT_EQ(model->GetCellIndex(0, 0, k, which), kQelOk);
    EXPECT_EQ(which, turned);
  }
  EXPECT_EQ(k, -1);
  which = 'r';
  // With a row given, both outputs change: displayed row 2 is stored column 2.
  model->GetCellIndex(2, 0, k, which);
  EXPECT_EQ(which, 'c');
  EXPECT_EQ(k, 2);
}

TEST_F(TableModelTest, BlankingModesAreStoredWithTheFirstTwoSwapped) {
  const auto table = MakeTable(1, 1);
  const QelIDrwTableModel_var model = table;
  using Parameter = QelDrwTableParameter;
  // Modes 0 and 1 trade codes and 2 keeps its own. An unknown mode such as 7 is not refused but
  // stored with code 1, and so reads back as 0.
  const struct {
    int mode;
    int code;
    int readBack;
  } cases[] = {{1, 0, 1}, {0, 1, 0}, {2, 2, 2}, {7, 1, 0}};
  for (const auto& [mode, code, readBack] : cases) {
    ASSERT_EQ(model->SetBlanking(mode), kQelOk);
    const int word = GlobalParameter(table);
    // The two bits of the code do not lie side by side in the word, so they are read one by one
    // and joined: code 2 has only the high bit set.
    EXPECT_EQ(Parameter::kBlankingLow.Read(word) | Parameter::kBlankingHigh.Read(word) << 1, code);
    int read = -1;
    EXPECT_EQ(model->GetBlanking(read), kQelOk);
    EXPECT_EQ(read, readBack) << mode;
  }
  // Setting both blanking bits gives code 3, which belongs to no mode; reading it reports a failed
  // check and yields 0.
  Attributes(table)->SetInteger(Keys::GetKeyDrwTableGlobalParameter(), 1 << 11 | 1 << 20);
  int read = -1;
  EXPECT_EQ(model->GetBlanking(read), kQelUnexpected);
  EXPECT_EQ(read, 0);
  EXPECT_EQ(TakeFailedChecks("Invalid blanking value"), 1);
}

TEST_F(TableModelTest, TheScaleModeIsStoredFromVersion10On) {
  const auto table = MakeTable(1, 1);
  const QelIDrwTableModel_var model = table;
  const int current = QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion();
  // The version lies from bit 12 upwards. At version 9 the scale mode reads as 0 whatever the
  // variable held, 1 is refused, and 0 is accepted without anything being stored.
  Attributes(table)->SetInteger(Keys::GetKeyDrwTableGlobalParameter(), 9 << 12);
  int mode = 5;
  EXPECT_EQ(model->GetScaleMode(mode), kQelClassValue);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(model->SetScaleMode(1), kQelInvalidArg);
  EXPECT_EQ(model->SetScaleMode(0), kQelClassValue);
  EXPECT_EQ(GlobalParameter(table), 9 << 12);
  model->SetVersion(10);
  // Setting a version other than the current one raises a check, so the count expected here
  // depends on what the toolbox calls current.
  EXPECT_EQ(TakeFailedChecks("Invalid version number"), current == 10 ? 0 : 1);
  EXPECT_EQ(model->SetScaleMode(2), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks("Invalid scale mode for table!"), 1);
  ASSERT_EQ(model->SetScaleMode(1), kQelOk);
  model->GetScaleMode(mode);
  EXPECT_EQ(mode, 1);
  // Version 10 from bit 12 and scale mode 1 in bit 21; the refused mode 2 left no trace.
  EXPECT_EQ(GlobalParameter(table), 10 << 12 | 1 << 21);
}

TEST_F(TableModelTest, AnUnexpectedVersionIsReportedAndStoredButOneThatDoesNotFitIsRefused) {
  const auto table = MakeTable(1, 1);
  const QelIDrwTableModel_var model = table;
  // Cleared first, so that the last comparison sees nothing but the version bits.
  Attributes(table)->SetInteger(Keys::GetKeyDrwTableGlobalParameter(), 0);
  const int other = QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion() + 1;
  ASSERT_EQ(model->SetVersion(other), kQelOk);
  EXPECT_EQ(TakeFailedChecks("Invalid version number"), 1);
  int version = 0;
  model->GetVersion(version);
  EXPECT_EQ(version, other);
  // The version field has eight bits, 0 to 255, so 256 and -1 do not fit. Both raise the same
  // check as an unexpected version, but the version stored before stays.
  for (int refused : {256, -1}) {
    EXPECT_EQ(model->SetVersion(refused), kQelInvalidArg);
    EXPECT_EQ(TakeFailedChecks("Invalid version number"), 1);
  }
  EXPECT_EQ(GlobalParameter(table), other << 12);
}

TEST_F(TableModelTest, EachFieldOfTheGlobalParameterKeepsTheOthers) {
  const auto table = MakeTable(1, 1);
  const QelIDrwTableModel_var model = table;
  // With every bit set, a setter that writes outside its own field shows up as a wrongly cleared
  // bit.
  Attributes(table)->SetInteger(Keys::GetKeyDrwTableGlobalParameter(), ~0);
  ASSERT_EQ(model->SetSplitParameters(0x3FF), kQelOk);
  ASSERT_EQ(model->SetSplitParameters(0), kQelOk);
  // The split parameters take ten bits from bit 1 on, the mask 0x7FE.
  EXPECT_EQ(GlobalParameter(table), ~(0x3FF << 1));
  int value = -1;
  model->GetSplitParameters(value);
  EXPECT_EQ(value, 0);
  ASSERT_EQ(model->SetGlobalFlag(0), kQelOk);
  EXPECT_EQ(model->SetGlobalFlag(2), kQelFail);
  model->GetGlobalFlag(value);
  EXPECT_EQ(value, 0);
  ASSERT_EQ(model->SetAutoFlip(0), kQelOk);
  EXPECT_EQ(model->SetAutoFlip(2), kQelUnexpected);
  // The two refused values return different codes and together raise a single check.
  EXPECT_EQ(TakeFailedChecks(), 1);
  unsigned char flip = 9;
  model->GetAutoFlip(flip);
  EXPECT_EQ(flip, 0);
  // Cleared by now are bits 1 to 10, the global flag in bit 0 and the automatic flip in bit 22;
  // the refused values of 2 have not spilled into the neighbouring bits.
  EXPECT_EQ(GlobalParameter(table), ~(0x3FF << 1 | 1 | 1 << 22));
}

TEST_F(TableModelTest, SizesArePaddedToTheLongerSideAndPassThroughFloats) {
  const auto table = MakeTable(2, 4);
  const QelIDrwTableModel_var model = table;
  const float heights[] = {3, 4};
  const float widths[] = {5, 6, 7, 8};
  // Both lists are stored as long as the longer side, here 4, so the two row heights are followed
  // by two zeros.
  ASSERT_EQ(model->SetSizeArrays(2, heights, 4, widths), kQelOk);
  const QelISpecAttrAccess_var attributes = table;
  EXPECT_THAT(attributes->GetDoubles(Keys::GetKeyDrwTableRowSize()), ElementsAre(3, 4, 0, 0));
  EXPECT_THAT(attributes->GetDoubles(Keys::GetKeyDrwTableColSize()), ElementsAre(5, 6, 7, 8));
  // Four heights and two widths are the counts of the table the wrong way round.
  EXPECT_EQ(model->SetSizeArrays(4, widths, 2, heights), kQelInvalidArg);
  EXPECT_EQ(model->SetSizes({1, 2, 3}, {1, 2, 3, 4}), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks(), 2);
  ASSERT_EQ(model->SetSizes({1, 2}, {10.1, 2, 3, 4}), kQelOk);
  // The width passes through a float on its way in, so 10.1 comes back as the nearest float
  // widened to double, which differs from the double 10.1. A comparison with 10.1 itself would
  // fail.
  EXPECT_EQ(attributes->GetDouble(Keys::GetKeyDrwTableColSize(), 1), double{10.1f});
}

TEST_F(TableModelTest, SizesThatCannotBeDrawnAreRefusedAndNothingIsStored) {
  const auto table = MakeTable(2, 2);
  const QelIDrwTableModel_var model = table;
  const QelISpecAttrAccess_var attributes = table;
  const auto stored = [&] {
    return std::pair(attributes->GetDoubles(Keys::GetKeyDrwTableRowSize()).Items(),
                     attributes->GetDoubles(Keys::GetKeyDrwTableColSize()).Items());
  };
  const auto before = stored();
  // Besides values that are not finite, 1e300 is too large for a float, while 1e10 fits one and is
  // refused for its size alone.
  for (const double bad : {double{NAN}, double{INFINITY}, -double{INFINITY}, 1e300, 1e10}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(model->SetSizes({bad, 2}, {1, 2}), kQelInvalidArg);
    // Here the rows are good and only the columns are bad, so both lists have to be examined
    // before the first is stored.
    EXPECT_EQ(model->SetSizes({1, 2}, {1, bad}), kQelInvalidArg);
  }
  for (const float bad : {float{NAN}, float{INFINITY}, 3e38F, 1e10F}) {
    SCOPED_TRACE(bad);
    const float single[] = {bad, 2};
    const float usual[] = {1, 2};
    EXPECT_EQ(model->SetSizeArrays(2, single, 2, usual), kQelInvalidArg);
    EXPECT_EQ(model->SetSizeArrays(2, usual, 2, single), kQelInvalidArg);
  }
  TakeFailedChecks();
  EXPECT_EQ(stored(), before);
}

TEST_F(TableModelTest, TheCellWordsMustCoverTheStoredCells) {
  const auto table = MakeTable(2, 3);
  const QelIDrwTableModel_var model = table;
  EXPECT_THAT(Words(table), ElementsAre(0x10F00, 0x10F00, 0x10F00, 0x10F00, 0x10F00, 0x10F00));
  // Six cells need six words; a shorter list would leave cells without one and is refused.
  EXPECT_EQ(model->SetCellAttributes({1, 2, 3}), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks(), 1);
  ASSERT_EQ(model->SetCellAttributes({1, 2, 3, 4, 5, 6}), kQelOk);
  EXPECT_THAT(Words(table), ElementsAre(1, 2, 3, 4, 5, 6));
  QelListValQelBaseUnknown_var cells{QelBaseUnknown_var()};
  ASSERT_EQ(model->GetCells(cells), kQelOk);
  ASSERT_EQ(cells.Size(), 6);
  // Stored row by row with three columns, the fourth cell is (2, 1).
  EXPECT_EQ(TextOf(cells[4]), "21");
}

TEST_F(TableModelTest, ActivationsReadZeroUntilSet) {
  // An annotation made directly, not a table from MakeTable, so the test starts before anything
  // has set the activations.
  const QelIDrwTableModel_var model = NewAnnotation(DfDrwTable);
  int activation = -1;
  model->GetWrappingActivation(activation);
  EXPECT_EQ(activation, 0);
  ASSERT_EQ(model->ActivateWrapping(), kQelOk);
  model->GetWrappingActivation(activation);
  EXPECT_EQ(activation, 2);
  // The two activations are independent: switching wrapping on to 2 leaves this one at 0.
  model->GetOrientInDittoActivation(activation);
  EXPECT_EQ(activation, 0);
  ASSERT_EQ(model->ActivateOrientInDitto(), kQelOk);
  model->GetOrientInDittoActivation(activation);
  EXPECT_EQ(activation, 2);
  EXPECT_EQ(model->ResetInvertAtt(), kQelOk);
}

}  // namespace
