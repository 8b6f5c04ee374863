// What a table does with values that no table can hold: reals that are not finite or too large,
// counts and indices at the ends of the ints, item numbers that name no item, and a deleted table.

#include <climits>
#include <cmath>
#include <functional>
#include <limits>

#include "BomFixture.h"
#include "GlossmarkLimits.h"
#include "QelAnnTable.h"
#include "QelIDftTableEditor.h"

#include "platform/annotation/QelIDrwAnnotation.h"
#include "tests/support/FailedChecks.h"
#include "tests/support/Printers.h"
#include "tests/table/PublicTableFixture.h"

namespace {

using testing::ElementsAre;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// 1e10 is the entry that still is a finite float, so it reaches the setters that take floats as a
// plain number that is too large. 1e300 does so only where a double is taken.
constexpr double kUndrawable[] = {kNaN, kInf, -kInf, 1e300, -1e300, 1e10};

// Gives each test its own table and a way to compare all that is stored of it before and after
// calls that must change nothing.
class TableHostileInput : public PublicTableTest {
 protected:
  void SetUp() override {
    PublicTableTest::SetUp();
    // 3 rows by 2 columns. The tests below count on this: row 4 is the first that MergeCells must
    // refuse, and column 3 the first that has no text width.
    table = NewTable(3, 2);
  }

  /// Everything about a table that a refused size, margin or move could touch.
  struct Sizes {
    std::vector<double> rows, columns, rowMargin, columnMargin;
    double x = 0, y = 0;
    // Compares the doubles with ==, under which a NaN differs even from itself. A NaN that got
    // into the store therefore makes two snapshots unequal.
    bool operator==(const Sizes&) const = default;
  };

  // Takes the size and margin lists from the attributes and not from the getters of the table, so
  // the comparison is about what is stored and not about what a getter makes of it.
  Sizes Read() const {
    const QelISpecAttrAccess_var access = Access(table);
    // The braces fill the four lists in the order in which Sizes declares them. All have the same
    // type, so a change of that order would swap them without an error. x and y stay 0 until
    // GetPosition sets them.
    Sizes sizes{access->GetDoubles(Keys::GetKeyDrwTableRowSize()).Items(),
                access->GetDoubles(Keys::GetKeyDrwTableColSize()).Items(),
                access->GetDoubles(Keys::GetKeyDrwTableRowMargin()).Items(),
                access->GetDoubles(Keys::GetKeyDrwTableColMargin()).Items()};
    QelIDrwAnnotation_var(table)->GetPosition(sizes.x, sizes.y);
    return sizes;
  }

  QelIDftTable_var table;
};

TEST_F(TableHostileInput, SizesMarginsAndMovesThatCannotBeDrawnAreRefusedAndStoreNothing) {
  const Sizes before = Read();
  const QelIDftTableEditor_var editor = table.Get();
  // The size calls of the editor name no row or column, so the lines they apply to are selected
  // first. A refusal is then about the value.
  ASSERT_EQ(editor->SelectAll(), kQelOk);
  for (const double value : kUndrawable) {
    const auto single = static_cast<float>(value);
    EXPECT_EQ(table->SetRowHeight(single, 1, 1), kQelInvalidArg) << value;
    EXPECT_EQ(table->SetColumnWidth(single, 1, 1), kQelInvalidArg) << value;
    // Pairs each bad margin with a good one, first in one place and then in the other. Each
    // argument is thus checked by itself, and a good half stored before the refusal would show in
    // the snapshot.
    const float usual = 1;
    EXPECT_EQ(table->SetMargins(single, usual), kQelInvalidArg) << value;
    EXPECT_EQ(table->SetMargins(usual, single), kQelInvalidArg) << value;
    EXPECT_EQ(editor->SetRowsHeight(value), kQelInvalidArg) << value;
    EXPECT_EQ(editor->SetColumnsWidth(value), kQelInvalidArg) << value;
    // The result of a move isn't looked at here. The position in the snapshot after the loop tells
    // whether it was refused, for x and for y.
    QelIDrwAnnotation_var(table)->Move(value, 0);
    QelIDrwAnnotation_var(table)->Move(0, value);
  }
  TakeFailedChecks();
  EXPECT_EQ(Read(), before);
  // Finite sizes still go through.
  EXPECT_EQ(table->SetRowHeight(12, 1, 1), kQelOk);
  EXPECT_EQ(table->SetMargins(2, 1), kQelOk);
  QelIDrwAnnotation_var(table)->Move(5, -5);
  const Sizes after = Read();
  EXPECT_EQ(after.rows.front(), 12);
  // The first argument of SetMargins is the row margin, held as a list of one entry for the whole
  // table and not one for each row.
  EXPECT_EQ(after.rowMargin, std::vector<double>{2});
  EXPECT_EQ(after.x, before.x + 5);
  EXPECT_EQ(after.y, before.y - 5);
}

TEST_F(TableHostileInput, ColumnWrappingRefusesCountsAndIndicesBeyondATable) {
  const QelIDrwTableModel_var model = table.Get();
  // Each case differs in one argument from the call that succeeds at the end, (3, 0, 2, 1, 30), so
  // that argument alone explains the refusal. Row 0 is no bad index here, as that last call has it
  // too.
  const struct {
    int rows, row, columns, column;
    double width;
  } refused[] = {{INT_MAX, 0, 2, 1, 30}, {3, 0, INT_MAX, 1, 30}, {3, 0, 2, INT_MIN, 30},
                 {3, 0, 2, INT_MAX, 30}, {-1, 0, 2, 1, 30},      {3, INT_MAX, 2, 1, 30},
                 {3, 0, 2, 1, kNaN},     {3, 0, 2, 1, kInf}};
  for (const auto& [rows, row, columns, column, width] : refused) {
    EXPECT_EQ(
        model->ApplyColumnWrapping(rows, row, columns, column, static_cast<float>(width), 1, true),
        kQelInvalidArg)
        << rows << " " << row << " " << columns << " " << column << " " << width;
  }
  EXPECT_EQ(model->ApplyColumnWrapping(3, 0, 2, 1, 30, 1, true), kQelOk);
}

// Wrapping is off (0) in a new table, and the first successful edit turns it on. Reading it after
// each refused call shows which edit, if one did, turned it on before it had checked its
// arguments.
TEST_F(TableHostileInput, ARefusedEditLeavesTheWrappingOfANewTableAlone) {
  const QelIDrwTableModel_var model = table.Get();
  const int alignment = 1;
  const struct {
    const char* name;
    std::function<QelResult()> call;
  } refused[] = {
      {"MergeCells", [&] { return table->MergeCells(INT_MIN, 1, 1, 1); }},
      {"MergeCells", [&] { return table->MergeCells(4, 1, 1, 1); }},
      {"UnmergeCells", [&] { return table->UnmergeCells(0, 1); }},
      {"ClearCells", [&] { return table->ClearCells(1, 1, INT_MAX, 1); }},
      {"SetCellAlignment", [&] { return table->SetCellAlignment(INT_MAX, 1, alignment); }},
      {"SetCellBorder", [&] { return table->SetCellBorder(0, 1, 1); }},
      {"SetRowHeight", [&] { return table->SetRowHeight(5, 1, INT_MIN); }},
      {"SetMargins", [&] { return table->SetMargins(-1.0F, 1.0F); }},
      {"InsertRows", [&] { return table->InsertRows(nullptr, INT_MAX, 1); }},
      {"InsertColumns", [&] { return table->InsertColumns(nullptr, 1, INT_MIN); }},
      {"RemoveRow", [&] { return table->RemoveRow(INT_MAX); }},
      {"RemoveColumn", [&] { return table->RemoveColumn(-1); }},
  };
  for (const auto& [name, call] : refused) {
    // Accepts whatever failure the call answers, as the list mixes bad indices, bad counts and a
    // negative margin. What counts here is that the wrapping stays 0.
    EXPECT_TRUE(QelFailed(call())) << name;
    int activation = 0;
    model->GetWrappingActivation(activation);
    EXPECT_EQ(activation, 0) << name;
  }
  TakeFailedChecks();
  // The first edit that goes ahead applies it.
  EXPECT_EQ(table->MergeCells(1, 1, 1, 1), kQelOk);
  // A merge of one cell with itself is enough of an edit to turn the wrapping on.
  int activation = 0;
  model->GetWrappingActivation(activation);
  EXPECT_NE(activation, 0);
}

TEST_F(TableHostileInput, TheWidestTextOfAColumnIsLookedForInTheRowsThatTheTableHas) {
  // The table needs texts: with empty cells each width could be 0, and the comparison of the two
  // widths would prove nothing.
  const QelIDftTable_var filled = NamedTable(3, 2);
  const QelIDrwTableModel_var model = filled.Get();
  float own = 0;
  ASSERT_EQ(model->GetColumnTextMaxWidth(3, 2, 1, own, false), kQelOk);
  EXPECT_GT(own, 0);
  float widest = 0;
  // A row count beyond the table is cut to the rows that exist, so INT_MAX gives the width that 3
  // gives. ApplyColumnWrapping, by contrast, refuses such a count.
  EXPECT_EQ(model->GetColumnTextMaxWidth(INT_MAX, 2, 1, widest, false), kQelOk);
  EXPECT_EQ(widest, own);
  for (const int column : {INT_MIN, 0, 3, INT_MAX}) {
    // Starts from 1, so the 0 expected below must have been written by the call. A column outside
    // 1 to 2 is no error here: it succeeds with a width of 0.
    widest = 1;
    EXPECT_EQ(model->GetColumnTextMaxWidth(3, 2, column, widest, true), kQelOk) << column;
    EXPECT_EQ(widest, 0) << column;
  }
  EXPECT_EQ(TakeFailedChecks(), 0);
}

TEST_F(TableHostileInput, AFieldOfTheGlobalParameterTakesOnlyWhatFitsIt) {
  const QelIDrwTableModel_var model = table.Get();
  // 0x3FF is 1023, ten bits all set and the largest value accepted; 0x400 is the first that is
  // refused. Both fields are filled before the refusals, so that the reads at the end cover both.
  ASSERT_EQ(model->SetSplitParameters(0x3FF), kQelOk);
  ASSERT_EQ(model->SetGlobalFlag(1), kQelOk);
  for (const int value : {-1, INT_MIN, 0x400, INT_MAX}) {
    EXPECT_EQ(model->SetSplitParameters(value), kQelInvalidArg) << value;
  }
  for (const int value : {-1, INT_MIN}) {
    EXPECT_EQ(model->SetGlobalFlag(value), kQelInvalidArg) << value;
  }
  // A flag above 1 keeps the refusal it always had.
  EXPECT_EQ(model->SetGlobalFlag(2), kQelFail);
  int split = 0;
  int flag = 0;
  EXPECT_EQ(model->GetSplitParameters(split), kQelOk);
  EXPECT_EQ(model->GetGlobalFlag(flag), kQelOk);
  EXPECT_EQ(split, 0x3FF);
  EXPECT_EQ(flag, 1);
}

TEST_F(TableHostileInput, ADeletedTableAnswersAFailureToItsEditor) {
  const QelIDftTableEditor_var editor = table.Get();
  // The selection is made while the table still exists, so that the editor has rows to work on and
  // the failures below come from the deletion.
  ASSERT_EQ(editor->SelectRows(2, 2), kQelOk);
  // The handles outlive the feature. The table can still be asked whether it is null, and the
  // editor has to answer each edit with a failure.
  QelDeleteFeature(table);
  ASSERT_TRUE(table->IsNull());
  EXPECT_TRUE(QelFailed(editor->RemoveRows()));
  EXPECT_TRUE(QelFailed(editor->RemoveColumns()));
  EXPECT_TRUE(QelFailed(editor->InsertRows()));
  EXPECT_TRUE(QelFailed(editor->InsertColumns()));
  TakeFailedChecks();
}

/// The in-memory table that the model edits: counts are held to the bounds of a table before
/// anything is made, and a removal past the end is refused however large its count.
TEST(AnnTableBounds, CountsBeyondATableAreRefusedBeforeAnythingIsMade) {
  auto table = QelMake<QelAnnTable>();
  ASSERT_EQ(table->AddColumn(2), kQelOk);
  ASSERT_EQ(table->AddRow(3), kQelOk);
  // Two counts go past the line bound by exactly one: 3 rows plus kMaxTableLines - 2, and 2
  // columns plus kMaxTableLines - 1, both come to kMaxTableLines + 1. The count taken from
  // kMaxTableCells is about the cells, as each new row brings 2 of them.
  const struct {
    const char* name;
    QelResult (QelAnnTable::*add)(int);
    int count;
  } refused[] = {{"AddRow", &QelAnnTable::AddRow, INT_MAX},
                 {"AddRow", &QelAnnTable::AddRow, kMaxTableLines - 2},
                 {"AddRow", &QelAnnTable::AddRow, kMaxTableCells / 2},
                 {"AddColumn", &QelAnnTable::AddColumn, INT_MAX},
                 {"AddColumn", &QelAnnTable::AddColumn, kMaxTableLines - 1}};
  for (const auto& [name, add, count] : refused) {
    EXPECT_EQ((table.Get()->*add)(count), kQelInvalidArg) << name << " " << count;
  }
  EXPECT_EQ(table->InsertRow(1, INT_MAX), kQelInvalidArg);
  EXPECT_EQ(table->InsertColumn(1, INT_MAX), kQelInvalidArg);
  // 2 + INT_MAX does not fit an int, so a range check that adds position and count would overflow
  // before it could refuse anything.
  EXPECT_EQ(table->RemoveRow(2, INT_MAX), kQelInvalidArg);
  EXPECT_EQ(table->RemoveColumn(2, INT_MAX), kQelInvalidArg);
  EXPECT_EQ(table->CopyRows(table.Get(), 2, 1, INT_MAX), kQelInvalidArg);
  EXPECT_EQ(table->CopyRows(table.Get(), INT_MAX, 1, 1), kQelInvalidArg);
  TakeFailedChecks();
  EXPECT_EQ(table->GetNbRows(), 3);
  EXPECT_EQ(table->GetNbColumns(), 2);
  // Up to the bound.
  EXPECT_EQ(table->AddRow(kMaxTableLines - 3), kQelOk);
  // 3 + (kMaxTableLines - 3) is the bound itself, which is still allowed. The removal that follows
  // starts at row 2 and takes all rows but the first, the largest count that fits there.
  EXPECT_EQ(table->GetNbRows(), kMaxTableLines);
  EXPECT_EQ(table->RemoveRow(2, kMaxTableLines - 1), kQelOk);
  EXPECT_EQ(table->GetNbRows(), 1);
}

TEST(AnnTableBounds, SizesThatCannotBeDrawnAreRefused) {
  auto table = QelMake<QelAnnTable>();
  ASSERT_EQ(table->AddColumn(1), kQelOk);
  ASSERT_EQ(table->AddRow(1), kQelOk);
  QelRef<QelAnnTableRow> row;
  *row.Out() = table->GetRow(1);
  QelRef<QelAnnTableColumn> column;
  *column.Out() = table->GetColumn(1);
  // Sets two known and different sizes first, so that the check at the end can tell a kept size
  // from a default one.
  ASSERT_EQ(row->SetHeight(7), kQelOk);
  ASSERT_EQ(column->SetWidth(9), kQelOk);
  // These setters get the double as it is, so 1e300 arrives as a finite number and must be refused
  // for its size.
  for (const double value : kUndrawable) {
    EXPECT_EQ(row->SetHeight(value), kQelInvalidArg) << value;
    EXPECT_EQ(column->SetWidth(value), kQelInvalidArg) << value;
  }
  EXPECT_EQ(row->GetHeight(), 7);
  EXPECT_EQ(column->GetWidth(), 9);
}

class BomHostileInput : public BomTest {};

TEST_F(BomHostileInput, AShiftThatTakesAnItemNumberOutOfRangeIsRefused) {
  MakeAssembly(2);
  const QelIDftTable_var table = NewBOMTable();
  const QelIAnnBOMRepresentation_var items = table;
  for (int item = 1; item <= 2; ++item) ASSERT_EQ(items->InsertItem(item), kQelOk);
  // The items are 1 and 2. INT_MAX - 1 would fit item 1 but not item 2, and -1 would fit item 2
  // but take item 1 to 0. One item that doesn't fit refuses the whole shift, and no row may have
  // changed by then.
  for (const int delta : {INT_MAX, INT_MAX - 1, INT_MIN, -1, -2}) {
    EXPECT_EQ(items->ShiftItemIDs(delta), kQelInvalidArg) << delta;
    EXPECT_THAT(RowIDs(items), ElementsAre(-1, 1, 2)) << delta;
    EXPECT_EQ(Items(items), std::make_pair(1, 2)) << delta;
  }
  // The largest that fits, and back.
  EXPECT_EQ(items->ShiftItemIDs(INT_MAX - 2), kQelOk);
  // Item 2 lands on INT_MAX exactly. The title row keeps its -1, as a shift moves item numbers
  // only.
  EXPECT_THAT(RowIDs(items), ElementsAre(-1, INT_MAX - 1, INT_MAX));
  EXPECT_EQ(items->ShiftItemIDs(2 - INT_MAX), kQelOk);
  EXPECT_THAT(RowIDs(items), ElementsAre(-1, 1, 2));
}

TEST_F(BomHostileInput, AFirstOrLastItemBelowOneIsRefused) {
  MakeAssembly(2);
  const QelIDftTable_var table = NewBOMTable();
  const QelIAnnBOMRepresentation_var items = table;
  for (int item = 1; item <= 2; ++item) ASSERT_EQ(items->InsertItem(item), kQelOk);
  for (const int item : {-1, INT_MIN}) {
    EXPECT_EQ(items->SetFirstBOMItem(item), kQelInvalidArg) << item;
    EXPECT_EQ(items->SetLastBOMItem(item), kQelInvalidArg) << item;
  }
  EXPECT_EQ(Items(items), std::make_pair(1, 2));
  // 0 still forgets the bound.
  EXPECT_EQ(items->SetLastBOMItem(0), kQelOk);
  // A last item of 0 means that no bound is set; the first item keeps its 1.
  EXPECT_EQ(Items(items), std::make_pair(1, 0));
}

TEST_F(BomHostileInput, MovingTheTitleOrAnUntiedRowIsRefused) {
  MakeAssembly(2);
  const QelIDftTable_var table = NewBOMTable();
  const QelIAnnBOMRepresentation_var items = table;
  for (int item = 1; item <= 2; ++item) ASSERT_EQ(items->InsertItem(item), kQelOk);
  const std::vector<std::string> before = Column(table, 2);
  // Only the first pair is written with its type, which gives the list its element type. The pairs
  // put -1 and 0 on either side: -1 is the title row, and 0 names no item.
  for (const auto& [item, target] : {std::pair{-1, 1}, {1, -1}, {0, 1}, {1, 0}, {INT_MIN, 2}}) {
    EXPECT_EQ(items->MoveItem(item, target), kQelInvalidArg) << item << " " << target;
  }
  // These refusals are quiet: they return kQelInvalidArg without a failed check.
  EXPECT_EQ(TakeFailedChecks(), 0);
  EXPECT_THAT(RowIDs(items), ElementsAre(-1, 1, 2));
  // The texts are compared as well as the IDs, since texts could have moved while the IDs stayed
  // in order.
  EXPECT_EQ(Column(table, 2), before);
}

}  // namespace
