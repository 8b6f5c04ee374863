// Sizes that a stored table holds though no caller could give them: every edit keeps them as they
// are, while the setters still check what a caller gives.

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "QelDftTableToolBox.h"

#include "platform/annotation/QelIMove2D.h"
#include "tests/support/TableAgreement.h"
#include "tests/table/TableModelFixture.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

/// A table of 4 rows and 3 columns of 10 by 30, but for the one size a stored document gives it.
class TableHeldSizesTest : public TableModelFixture {
 protected:
  struct Held {
    const char* what;
    bool row;
    int line;
    double size;
  };

  /// What the table shows of its sizes, row heights and column widths.
  struct Sizes {
    std::vector<double> heights, widths;
    bool operator==(const Sizes&) const = default;
  };

  QelIDftTable_var HeldTable(const Held& held) {
    const QelIDftTable_var table = MakeTable(4, 3);
    const QelISpecAttrAccess_var access = Attributes(table);
    QelRawColldouble heights{10, 10, 10, 10};
    QelRawColldouble widths{30, 30, 30, 0};
    (held.row ? heights : widths)[held.line] = held.size;
    access->SetDoubles(Keys::GetKeyDrwTableRowSize(), heights);
    access->SetDoubles(Keys::GetKeyDrwTableColSize(), widths);
    return table;
  }

  static Sizes SizesOf(const QelIDftTable_var& table) {
    QelRawColldouble heights, widths;
    EXPECT_EQ(table->GetSizes(heights, widths), kQelOk);
    return {heights.Items(), widths.Items()};
  }

  /// Both stored size lists, as long as the longer side of the table.
  static void ExpectWholeLists(const QelIDftTable_var& table, const char* what) {
    int rows = 0, columns = 0;
    table->GetNbRows(&rows);
    table->GetNbColumns(&columns);
    const int entries = std::max(rows, columns);
    for (const QelAttrKey key : {Keys::GetKeyDrwTableRowSize(), Keys::GetKeyDrwTableColSize()}) {
      EXPECT_EQ(Attributes(table)->GetListSize(key), entries) << what;
    }
  }

  /// The sizes of `lines` taken in the order of `order` (1-based).
  static std::vector<double> Reordered(const std::vector<double>& lines, std::vector<int> order) {
    std::vector<double> reordered;
    for (const int i : order) reordered.push_back(lines[static_cast<std::size_t>(i) - 1]);
    return reordered;
  }

  static constexpr Held kHeld[] = {
      {"a row height below 0", true, 2, -5},
      {"a row height that is no number", true, 2, kNaN},
      {"a column width below 0", false, 2, -5},
      {"a column width that is no number", false, 2, kNaN},
      {"a column width beyond the bound", false, 2, 1e300},
      {"an infinite column width", false, 2, kInf},
  };
};

TEST_F(TableHeldSizesTest, MovesSplitsAndInsertionsKeepTheSizesTheTableHolds) {
  for (const Held& held : kHeld) {
    SCOPED_TRACE(held.what);
    // Each edit on a table as the document gave it.
    auto table = HeldTable(held);
    QelIDrwTableModel_var model = table;
    const Sizes before = SizesOf(table);

    // Moves: the sizes go along with their lines.
    ASSERT_EQ(model->MoveRow(1, 3), kQelOk);
    ASSERT_EQ(model->MoveColumn(1, 3), kQelOk);
    EXPECT_EQ(SizesOf(table), (Sizes{Reordered(before.heights, {2, 3, 1, 4}),
                                     Reordered(before.widths, {2, 3, 1})}));
    ExpectWholeLists(table, "moved");
    ASSERT_EQ(model->MoveColumn(3, 1), kQelOk);
    ASSERT_EQ(model->MoveRow(3, 1), kQelOk);
    EXPECT_EQ(SizesOf(table), before);

    // Insertions beside the held size: the new line copies its neighbour.
    table = HeldTable(held);
    ASSERT_EQ(table->InsertRows(nullptr, 0, 1), kQelOk);
    ASSERT_EQ(table->InsertColumns(nullptr, 3, 1), kQelOk);
    Sizes inserted = before;
    inserted.heights.push_back(before.heights[3]);
    inserted.widths.insert(inserted.widths.begin() + 2, before.widths[1]);
    EXPECT_EQ(SizesOf(table), inserted);
    ExpectWholeLists(table, "inserted");
    ASSERT_EQ(table->RemoveColumn(3), kQelOk);
    ASSERT_EQ(table->RemoveRow(5), kQelOk);
    EXPECT_EQ(SizesOf(table), before);

    // A split: each piece keeps the sizes of its rows, one height a row, and goes on growing.
    table = HeldTable(held);
    model = table;
    QelBaseUnknown_var created;
    ASSERT_EQ(model->SplitTable(3, created), kQelOk);
    const QelIDftTable_var lower = created;
    ASSERT_TRUE(lower);
    EXPECT_EQ(SizesOf(table), (Sizes{Reordered(before.heights, {1, 2}), before.widths}));
    EXPECT_EQ(SizesOf(lower), (Sizes{Reordered(before.heights, {3, 4}), before.widths}));
    ExpectWholeLists(table, "upper piece");
    ExpectWholeLists(lower, "lower piece");
    EXPECT_EQ(table->InsertRows(nullptr, 0, 1), kQelOk);
    EXPECT_EQ(SizesOf(table).heights, Reordered(before.heights, {1, 2, 2}));
    ExpectWholeLists(table, "grown upper piece");
  }
}

// The structural edits write back the held size itself, as the table reads it, at the new place of
// its line: not the 0 that it draws as.
TEST_F(TableHeldSizesTest, MovesSplitsImportsAndCopiesWriteBackTheStoredSize) {
  /// Where the held size must stand after an edit: a table and the stored line.
  struct Place {
    QelIDftTable_var table;
    int line;
  };
  using Edit = std::function<std::vector<Place>(const QelIDftTable_var& held, bool row)>;
  const struct {
    const char* what;
    Edit edit;
  } edits[] = {
      {"a move",
       [](const QelIDftTable_var& held, bool row) -> std::vector<Place> {
         const QelIDrwTableModel_var model = held;
         EXPECT_EQ(row ? model->MoveRow(1, 3) : model->MoveColumn(1, 3), kQelOk);
         return {{held, 1}};
       }},
      {"a split",
       [](const QelIDftTable_var& held, bool row) -> std::vector<Place> {
         QelBaseUnknown_var lower;
         EXPECT_EQ(Model(held)->SplitTable(3, lower), kQelOk);
         if (row) return {{held, 2}};
         return {{held, 2}, {QelIDftTable_var(lower), 2}};
       }},
      {"an import",
       [this](const QelIDftTable_var& held, bool row) -> std::vector<Place> {
         const QelIDftTable_var other = MakeTable(4, 3, 300);
         if (row) {
           EXPECT_EQ(Model(other)->ImportRow(held.Get(), 2, 1), kQelOk);
           return {{other, 1}};
         }
         EXPECT_EQ(Model(held)->ImportRow(other.Get(), 2, 1), kQelOk);
         return {{held, 2}};
       }},
      {"a copy",
       [this](const QelIDftTable_var& held, bool row) -> std::vector<Place> {
         const QelIDftTable_var other = MakeTable(4, 3, 300);
         if (row) {
           EXPECT_EQ(Model(other)->CopyRows(held.Get(), 2, 1, 1), kQelOk);
           return {{other, 1}, {held, 2}};
         }
         EXPECT_EQ(Model(held)->CopyRows(other.Get(), 2, 1, 1), kQelOk);
         return {{held, 2}};
       }},
  };
  for (const Held& held : kHeld) {
    // The table reads its sizes as floats; the edit writes back what it read.
    const double expected = static_cast<float>(held.size);
    for (const auto& [what, edit] : edits) {
      SCOPED_TRACE(std::string(held.what) + ", " + what);
      const auto key = held.row ? Keys::GetKeyDrwTableRowSize() : Keys::GetKeyDrwTableColSize();
      for (const Place& place : edit(HeldTable(held), held.row)) {
        ASSERT_TRUE(place.table);
        const QelRawColldouble& sizes = Attributes(place.table)->GetDoubles(key);
        ASSERT_TRUE(sizes.HasPosition(place.line));
        const double stored = sizes[place.line];
        EXPECT_TRUE(stored == expected || (std::isnan(stored) && std::isnan(expected))) << stored;
        EXPECT_THAT(TableDisagreements(place.table), testing::IsEmpty());
      }
    }
  }
}

// A split into pieces of at most 3 rows, each repeating the first: every piece agrees with itself.
TEST_F(TableHeldSizesTest, ASplitIntoPiecesGoesOnOverTheHeldSizes) {
  for (const Held& held : kHeld) {
    SCOPED_TRACE(held.what);
    const auto table = HeldTable(held);
    QelAnnSplitOptions options;
    ASSERT_EQ(options.ActivateMaxNumberOfRowsCriteria(3), kQelOk);
    ASSERT_EQ(options.SetNumberOfHeaderRowsToRepeat(1), kQelOk);
    QelListValQelBaseUnknown_var pieces;
    ASSERT_EQ(QelDftTableToolBox::Split(table.Get(), options, pieces), kQelOk);
    EXPECT_EQ(pieces.Size(), 2);
    for (const QelBaseUnknown_var& piece : pieces) {
      EXPECT_THAT(TableDisagreements(QelIDftTable_var(piece)), testing::IsEmpty());
    }
  }
}

// Edits that wrap texts to the columns take a held width as it draws; a scale scales the sizes
// that a caller could give and leaves the others as they are held.
TEST_F(TableHeldSizesTest, MergesMarginsAndScalesGoOnOverTheHeldSizes) {
  for (const Held& held : kHeld) {
    SCOPED_TRACE(held.what);
    const auto table = HeldTable(held);
    const Sizes before = SizesOf(table);
    EXPECT_EQ(table->MergeCells(1, 1, 2, 3), kQelOk);
    EXPECT_EQ(table->UnmergeCells(1, 1), kQelOk);
    EXPECT_EQ(table->SetMargins(1, 1), kQelOk);
    EXPECT_EQ(SizesOf(table).heights, before.heights);
    ExpectWholeLists(table, "margins");

    ASSERT_EQ(Model(table)->SetScaleMode(1), kQelOk);
    EXPECT_EQ(
        QelIDftEquivMatrixForExplode_var(table)->EquivMove(QelMathTransformation2D::Scaling(2)),
        kQelOk);
    std::vector<double> scaled = before.heights;
    for (double& height : scaled) height *= 2;
    EXPECT_EQ(SizesOf(table).heights, scaled);
  }
}

// An insertion keeps a held size as it is stored, not only as it shows.
TEST_F(TableHeldSizesTest, AnInsertionCopiesTheStoredSizeOfItsNeighbour) {
  const auto table = HeldTable({"a column width that is no number", false, 2, kNaN});
  ASSERT_EQ(table->InsertColumns(nullptr, 3, 1), kQelOk);
  const QelRawColldouble& widths = Attributes(table)->GetDoubles(Keys::GetKeyDrwTableColSize());
  ASSERT_EQ(widths.Size(), 4);
  EXPECT_EQ(widths[1], 30);
  EXPECT_TRUE(std::isnan(widths[2]));
  EXPECT_TRUE(std::isnan(widths[3]));
  EXPECT_EQ(widths[4], 30);
}

TEST_F(TableHeldSizesTest, ARowHeightIsStoredAsGivenAndAColumnWidthBelowZeroIsRefused) {
  constexpr auto kFloatNaN = static_cast<float>(kNaN);
  constexpr auto kFloatInf = static_cast<float>(kInf);
  const struct {
    float height;
    QelResult result;
  } heights[] = {{-5, kQelOk},
                 {0, kQelOk},
                 {12.5F, kQelOk},
                 {kFloatNaN, kQelInvalidArg},
                 {kFloatInf, kQelInvalidArg},
                 {-kFloatInf, kQelInvalidArg},
                 {1e10F, kQelInvalidArg}};
  for (const auto& [height, result] : heights) {
    const auto table = MakeTable(2, 2);
    float stored = 0;
    table->GetRowHeight(1, &stored);
    const float expected = result == kQelOk ? height : stored;
    EXPECT_EQ(table->SetRowHeight(height, 1, 1), result) << height;
    table->GetRowHeight(1, &stored);
    EXPECT_EQ(stored, expected) << height;
  }
  const auto table = MakeTable(2, 2);
  EXPECT_EQ(table->SetColumnWidth(-1, 1, 1), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks(), 1);
}

}  // namespace
