// Tables of more cells than a table may have are neither made nor grown, and stored counts whose
// cells would exceed the bound read as the rows that fit.

#include "GlossmarkLimits.h"

#include "tests/table/PublicTableFixture.h"

namespace {

class TableLimitsTest : public PublicTableTest {
 protected:
  int TablesInView() const { return view->GetDressUp()->ListAnnotations().Size(); }
};

TEST_F(TableLimitsTest, ATableOfTooManyCellsOrLinesIsNotMade) {
  constexpr int kWidest = kMaxTableCells / kMaxTableLines;
  const struct {
    int rows, columns;
  } refused[] = {{kMaxTableLines, kWidest + 1},
                 {kWidest + 1, kMaxTableLines},
                 {kMaxTableLines + 1, 1},
                 {1, kMaxTableLines + 1}};
  const int before = TablesInView();
  for (const auto& [rows, columns] : refused) {
    const double position[2] = {100, 50};
    QelIDftTable_var table;
    EXPECT_EQ(QelIAnnFactory_var(view)->CreateTable(position, rows, columns, 10, 30, table.Out(),
                                                    nullptr),
              kQelFail)
        << rows << " x " << columns;
    EXPECT_FALSE(table);
  }
  EXPECT_EQ(TablesInView(), before);
}

TEST_F(TableLimitsTest, ATableIsNotGrownBeyondTheCellsOfATable) {
  constexpr int kRows = 20;
  const QelIDftTable_var table = NewTable(kRows, 1);
  const int counts = Access(table)->GetInteger(Keys::GetKeyDrwTableSizeColRowTable());
  const std::vector<int> words = Words(table);
  EXPECT_EQ(table->SetNbColumns(kMaxTableCells / kRows + 1), kQelInvalidArg);
  // The lines' own check refuses, and the insertion that asked for them reports it.
  EXPECT_EQ(table->InsertColumns(nullptr, 1, kMaxTableCells / kRows), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks(), 2);
  EXPECT_EQ(Access(table)->GetInteger(Keys::GetKeyDrwTableSizeColRowTable()), counts);
  EXPECT_EQ(Words(table), words);
  // As many as fit.
  EXPECT_EQ(table->SetNbColumns(kMaxTableCells / kRows), kQelOk);
}

TEST_F(TableLimitsTest, StoredCountsOfTooManyCellsReadAsTheRowsThatFit) {
  const QelIDftTable_var table = NewTable(2, 3);
  // Both halves at their largest: 65535 rows of 65535 columns.
  Access(table)->SetInteger(Keys::GetKeyDrwTableSizeColRowTable(), -1);
  int rows = 0, columns = 0;
  EXPECT_EQ(table->GetNbRows(&rows), kQelOk);
  EXPECT_EQ(table->GetNbColumns(&columns), kQelOk);
  EXPECT_EQ(columns, kMaxTableLines);
  EXPECT_EQ(rows, kMaxTableCells / kMaxTableLines);
}

}  // namespace
