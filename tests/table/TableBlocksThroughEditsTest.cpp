// Merged blocks through the edits that move, take or copy whole rows and columns: a block that an
// edit cuts falls apart into single cells, a copied part of one stays a block, and the table
// agrees with itself afterwards.

#include <algorithm>
#include <cctype>
#include <limits>
#include <string>
#include <vector>

#include "QelDrwTable2DBagRep.h"
#include "QelEDrwTableModel.h"

#include "platform/visu/QelI2DGeoVisu.h"
#include "tests/support/Recorder.h"
#include "tests/support/TableAgreement.h"
#include "tests/table/TableModelFixture.h"

namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

/// A block to merge: its first cell and its counts; no rows for none.
struct Merge {
  int row = 0;
  int column = 0;
  int rows = 0;
  int columns = 0;
};

enum class Edit { MoveRow, MoveColumn, ImportRow, CopyRows };

struct Case {
  const char* name;
  /// The table edited, of 4 rows and 3 columns; for an import or a copy, the source of its rows.
  Merge source;
  Edit edit;
  int from;
  int to;
  /// For an import or a copy: the table that takes the rows, of 3 rows and 3 columns.
  Merge table;
  /// What the table edited shows afterwards.
  std::vector<int> links;
  std::vector<std::string> texts;
  /// What the source of an import shows afterwards.
  std::vector<int> sourceLinks;
  /// A row merged whole afterwards: refused as already merged when it holds a block.
  int mergedRow;
};

void PrintTo(const Case& test, std::ostream* os) { *os << test.name; }

std::vector<int> Zeros(int n) { return std::vector<int>(static_cast<std::size_t>(n), 0); }

const Case kCases[] = {
    {"MoveRow(2, 4) out of a block of rows 1-2",
     {1, 1, 2, 1},
     Edit::MoveRow,
     2,
     4,
     {},
     Zeros(12),
     {"11", "12", "13", "31", "32", "33", "41", "42", "43", "21", "22", "23"},
     {},
     4},
    {"MoveRow(2, 4) out of a block of rows 1-3",
     {1, 1, 3, 1},
     Edit::MoveRow,
     2,
     4,
     {},
     Zeros(12),
     {"11", "12", "13", "31", "32", "33", "41", "42", "43", "21", "22", "23"},
     {},
     4},
    {"MoveRow(4, 2) into a block of rows 1-2",
     {1, 1, 2, 1},
     Edit::MoveRow,
     4,
     2,
     {},
     Zeros(12),
     {"11", "12", "13", "41", "42", "43", "21", "22", "23", "31", "32", "33"},
     {},
     2},
    {"MoveRow(4, 2) into a block of rows 1-3",
     {1, 1, 3, 1},
     Edit::MoveRow,
     4,
     2,
     {},
     Zeros(12),
     {"11", "12", "13", "41", "42", "43", "21", "22", "23", "31", "32", "33"},
     {},
     2},
    {"MoveColumn(2, 3) across a block",
     {1, 1, 2, 2},
     Edit::MoveColumn,
     2,
     3,
     {},
     Zeros(12),
     {"11", "13", "12", "21", "23", "22", "31", "33", "32", "41", "43", "42"},
     {},
     1},
    {"MoveRow(3, 1) above a whole block",
     {1, 1, 2, 2},
     Edit::MoveRow,
     3,
     1,
     {},
     {0, 0, 0, 12, 9, 0, 6, 3, 0, 0, 0, 0},
     {"31", "32", "33", "11", "12", "13", "21", "22", "23", "41", "42", "43"},
     {},
     2},
    {"MoveColumn(3, 1) beside a whole block",
     {1, 1, 2, 2},
     Edit::MoveColumn,
     3,
     1,
     {},
     {0, 12, 9, 0, 6, 3, 0, 0, 0, 0, 0, 0},
     {"13", "11", "12", "23", "21", "22", "33", "31", "32", "43", "41", "42"},
     {},
     1},
    {"ImportRow of the bottom row of a block",
     {1, 1, 2, 1},
     Edit::ImportRow,
     2,
     2,
     {},
     Zeros(12),
     {"11", "12", "13", "21", "22", "23", "21", "22", "23", "31", "32", "33"},
     Zeros(9),
     2},
    {"ImportRow of the middle row of a block",
     {1, 1, 3, 1},
     Edit::ImportRow,
     2,
     1,
     {},
     Zeros(12),
     {"21", "22", "23", "11", "12", "13", "21", "22", "23", "31", "32", "33"},
     Zeros(9),
     1},
    {"ImportRow of a row that is a block",
     {2, 1, 1, 3},
     Edit::ImportRow,
     2,
     2,
     {},
     {0, 0, 0, 4, 5, 1, 0, 0, 0, 0, 0, 0},
     {"11", "12", "13", "21", "22", "23", "21", "22", "23", "31", "32", "33"},
     Zeros(9),
     2},
    {"ImportRow between the rows of a block",
     {},
     Edit::ImportRow,
     1,
     2,
     {1, 1, 2, 1},
     Zeros(12),
     {"11", "12", "13", "11", "12", "13", "21", "22", "23", "31", "32", "33"},
     Zeros(9),
     2},
    {"CopyRows of the middle row of a 3-row block",
     {1, 1, 3, 2},
     Edit::CopyRows,
     2,
     2,
     {},
     {0, 0, 0, 12, 9, 0, 6, 3, 0, 0, 0, 0},
     {"11", "12", "13", "21", "22", "23", "21", "22", "23", "31", "32", "33"},
     {12, 9, 0, 14, 11, 0, 6, 3, 0, 0, 0, 0},
     2},
    {"CopyRows of the top row of a block",
     {1, 1, 2, 1},
     Edit::CopyRows,
     1,
     1,
     {},
     {8, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0},
     {"11", "12", "13", "11", "12", "13", "21", "22", "23", "31", "32", "33"},
     {8, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0},
     1},
    {"CopyRows between the rows of a block",
     {},
     Edit::CopyRows,
     1,
     3,
     {2, 1, 2, 1},
     Zeros(12),
     {"11", "12", "13", "21", "22", "23", "11", "12", "13", "31", "32", "33"},
     Zeros(12),
     3},
    {"CopyRows onto a block that the row below leaves",
     {1, 1, 2, 1},
     Edit::CopyRows,
     1,
     1,
     {1, 1, 2, 2},
     {8, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0},
     {"11", "12", "13", "11", "12", "13", "21", "22", "23", "31", "32", "33"},
     {8, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0},
     3},
};

class TableBlocksThroughEditsTest : public TableModelFixture,
                                    public testing::WithParamInterface<Case> {
 protected:
  /// Merges a block and gives its covered cells their texts "rc" back, so that each cell can be
  /// followed by its text.
  static void MergeKeepingTexts(const QelIDftTable_var& table, const Merge& block) {
    if (block.rows == 0) return;
    ASSERT_EQ(table->MergeCells(block.row, block.column, block.rows, block.columns), kQelOk);
    for (int r = block.row; r < block.row + block.rows; ++r) {
      for (int c = block.column; c < block.column + block.columns; ++c) {
        QelIDrwText_var text;
        table->GetCell(r, c, QelIDrwText::kIID, reinterpret_cast<void**>(text.Out()));
        ASSERT_TRUE(text);
        text->SetString(QelUnicodeString(std::to_string(r) + std::to_string(c)), 0, 1);
      }
    }
  }

  /// An edit of `table`, whose rows an import or a copy takes from `source`: one row for a copy.
  static QelResult Apply(Edit edit, const QelIDftTable_var& table, const QelIDftTable_var& source,
                         int from, int to) {
    const QelIDrwTableModel_var model = table;
    switch (edit) {
      case Edit::MoveRow:
        return model->MoveRow(from, to);
      case Edit::MoveColumn:
        return model->MoveColumn(from, to);
      case Edit::ImportRow:
        return model->ImportRow(source.Get(), from, to);
      case Edit::CopyRows:
        return model->CopyRows(source.Get(), from, to, 1);
    }
    return kQelFail;
  }

  static QelRawCollint LinksOf(const QelIDftTable_var& table) {
    QelRawCollint links;
    EXPECT_EQ(table->GetMergeInfos(links), kQelOk);
    return links;
  }

  /// The texts of every cell that shows its own text: one not merged, or the content cell of its
  /// block.
  static std::vector<std::string> ShownTexts(const QelIDftTable_var& table) {
    int rows = 0;
    int columns = 0;
    table->GetNbRows(&rows);
    table->GetNbColumns(&columns);
    std::vector<std::string> shown;
    for (int r = 1; r <= rows; ++r) {
      for (int c = 1; c <= columns; ++c) {
        int block[6] = {};
        EXPECT_EQ(table->GetMergeInfo(r, c, &block[0], &block[1], &block[2], &block[3], &block[4],
                                      &block[5]),
                  kQelOk);
        if (block[2] == 0 || (block[4] == r && block[5] == c))
          shown.push_back(CellText(table, r, c));
      }
    }
    return shown;
  }

  static std::vector<std::string> DrawnTexts(const QelIDftTable_var& table) {
    const auto rep = QelCast<QelDrwTable2DBagRep>(QelI2DGeoVisu_var(table)->GiveRep().Get());
    std::vector<std::string> drawn;
    if (!rep) return drawn;
    for (const QelUnicodeString& string : Recorder(rep).Strings()) {
      drawn.push_back(string.ToUtf8());
    }
    return drawn;
  }
};

TEST_P(TableBlocksThroughEditsTest, EveryLinkKeepsItsPartnerAndEveryCellItsText) {
  const Case& test = GetParam();
  const auto source = MakeTable(4, 3);
  MergeKeepingTexts(source, test.source);
  const bool twoTables = test.edit == Edit::ImportRow || test.edit == Edit::CopyRows;
  const auto table = twoTables ? MakeTable(3, 3, 200, 50) : source;
  if (twoTables) MergeKeepingTexts(table, test.table);
  ASSERT_EQ(Apply(test.edit, table, source, test.from, test.to), kQelOk);
  EXPECT_THAT(LinksOf(table).Items(), ElementsAreArray(test.links));
  EXPECT_THAT(DisplayedTexts(table), ElementsAreArray(test.texts));
  if (twoTables) {
    EXPECT_THAT(LinksOf(source).Items(), ElementsAreArray(test.sourceLinks));
  }
  // Every cell that shows its own text is drawn with it.
  const std::vector<std::string> drawn = DrawnTexts(table);
  for (const std::string& text : ShownTexts(table)) {
    EXPECT_THAT(drawn, testing::Contains(text));
  }
  EXPECT_THAT(TableDisagreements(table), IsEmpty());
  if (twoTables) {
    EXPECT_THAT(TableDisagreements(source), IsEmpty());
  }

  // A row that holds a block refuses to be merged; one that holds none is merged whole.
  const std::vector<int> links = LinksOf(table).Items();
  bool merged = false;
  for (int c = 0; c < 3; ++c) merged = merged || links[(test.mergedRow - 1) * 3 + c] != 0;
  EXPECT_EQ(table->MergeCells(test.mergedRow, 1, 1, 3), merged ? kQelUnexpected : kQelOk);
  TakeFailedChecks("Already merged cell");
  EXPECT_THAT(TableDisagreements(table), IsEmpty());
}

// In every display, a block goes whole where its rows go together and falls apart where a move or
// an import cuts it, the first and last rows included; the table is then stored untransformed.
TEST_F(TableBlocksThroughEditsTest, EveryDisplayKeepsAWholeBlockAndBreaksACutOne) {
  const std::vector<int> none = Zeros(16);
  const std::vector<int> moved = {0, 0, 0, 0, 12, 9, 0, 0, 6, 3, 0, 0, 0, 0, 0, 0};
  for (int transform = 0; transform < 8; ++transform) {
    const auto table = MakeTable(4, 4);
    SetTransform(table, transform);
    ASSERT_EQ(table->MergeCells(1, 1, 2, 2), kQelOk) << transform;
    const QelIDrwTableModel_var model = table;
    ASSERT_EQ(model->MoveRow(3, 1), kQelOk) << transform;
    EXPECT_THAT(LinksOf(table).Items(), ElementsAreArray(moved)) << transform;
    ASSERT_EQ(model->MoveRow(2, 4), kQelOk) << transform;
    EXPECT_THAT(LinksOf(table).Items(), ElementsAreArray(none)) << transform;
    EXPECT_THAT(TableDisagreements(table), IsEmpty()) << transform;

    // The last row of a block at the bottom, taken before the first row of another table.
    const auto source = MakeTable(4, 4, 200, 50);
    const auto target = MakeTable(4, 4, 300, 50);
    SetTransform(source, transform);
    SetTransform(target, 7 - transform);
    ASSERT_EQ(source->MergeCells(3, 3, 2, 2), kQelOk) << transform;
    ASSERT_EQ(QelIDrwTableModel_var(target)->ImportRow(source.Get(), 4, 1), kQelOk) << transform;
    EXPECT_THAT(LinksOf(source).Items(), ElementsAreArray(Zeros(12))) << transform;
    EXPECT_THAT(LinksOf(target).Items(), ElementsAreArray(Zeros(20))) << transform;
    EXPECT_THAT(TableDisagreements(source), IsEmpty()) << transform;
    EXPECT_THAT(TableDisagreements(target), IsEmpty()) << transform;
  }
}

// The cells of a block that an edit cuts wrap their texts at their own widths, as those of an
// unmerged block do: a table merged and cut shows what the same table unmerged first shows.
TEST_F(TableBlocksThroughEditsTest, CellsOfACutBlockWrapAtTheirOwnWidths) {
  struct Cut {
    const char* name;
    Edit edit;
    int from;
    int to;
    /// The width given to every column; 0 for columns as wide as their texts.
    float width;
    const char* typed;
  };
  const Cut cuts[] = {
      {"MoveColumn(1, 2)", Edit::MoveColumn, 1, 2, 0, ""},
      {"MoveColumn(1, 2), columns set", Edit::MoveColumn, 1, 2, 15, " and a long text"},
      {"MoveRow(1, 3), columns set", Edit::MoveRow, 1, 3, 15, " and a long text"},
      {"ImportRow(2, 1), columns set", Edit::ImportRow, 2, 1, 15, " and a long text"},
  };
  // Edits a table of 3 x 4, merged whole first, and types "r" and the position of each cell, and
  // `typed` after it, into every cell of it and of the table that takes its row.
  const auto drawn = [&](const Cut& cut, bool unmerged) {
    const auto source = MakeTable(3, 4);
    const auto table = cut.edit == Edit::ImportRow ? MakeTable(3, 4, 200, 50) : source;
    std::vector<QelIDftTable_var> tables = {source};
    if (table != source) tables.push_back(table);
    for (const auto& edited : tables) {
      if (cut.width > 0) {
        EXPECT_EQ(edited->SetColumnWidth(cut.width, 1, 4), kQelOk);
      }
    }
    EXPECT_EQ(source->MergeCells(1, 1, 3, 4), kQelOk);
    if (unmerged) {
      EXPECT_EQ(source->UnmergeCells(1, 1), kQelOk);
    }
    EXPECT_EQ(Apply(cut.edit, table, source, cut.from, cut.to), kQelOk);
    std::vector<std::string> strings;
    for (const auto& edited : tables) {
      int rows = 0;
      edited->GetNbRows(&rows);
      for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= 4; ++c) {
          QelIDrwText_var text;
          edited->GetCell(r, c, QelIDrwText::kIID, reinterpret_cast<void**>(text.Out()));
          const std::string typed = "r" + std::to_string(r) + std::to_string(c) + cut.typed;
          EXPECT_EQ(text->SetString(QelUnicodeString(typed), 0, 1), kQelOk);
        }
      }
      for (const std::string& string : DrawnTexts(edited)) strings.push_back(string);
    }
    return strings;
  };
  for (const Cut& cut : cuts) {
    EXPECT_THAT(drawn(cut, false), ElementsAreArray(drawn(cut, true))) << cut.name;
  }
  // Columns as wide as their texts do not wrap them: each is drawn on one line.
  const std::vector<std::string> moved = drawn(cuts[0], false);
  for (const char* typed : {"r11", "r12", "r13", "r14", "r21", "r31", "r34"}) {
    EXPECT_EQ(std::count(moved.begin(), moved.end(), typed), 1) << typed;
  }
}

// A row margin that a stored table holds and that cannot be drawn does not fail the edit that cuts
// a block: its cells wrap as they would without a margin.
TEST_F(TableBlocksThroughEditsTest, ACutBlockWrapsBesideAHeldMarginThatCannotBeDrawn) {
  for (const double margin : {std::numeric_limits<double>::quiet_NaN(), 1e300}) {
    const auto table = MakeTable(3, 4);
    ASSERT_EQ(table->SetColumnWidth(15, 1, 4), kQelOk);
    ASSERT_EQ(table->MergeCells(1, 1, 3, 4), kQelOk);
    Attributes(table)->SetDoubles(Keys::GetKeyDrwTableRowMargin(), {margin, margin});
    EXPECT_EQ(QelIDrwTableModel_var(table)->MoveColumn(1, 2), kQelOk) << margin;
    EXPECT_THAT(LinksOf(table).Items(), ElementsAreArray(Zeros(12))) << margin;
    EXPECT_THAT(TableDisagreements(table), IsEmpty()) << margin;
  }
}

INSTANTIATE_TEST_SUITE_P(Edits, TableBlocksThroughEditsTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p) {
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           }
                           return name;
                         });

}  // namespace
