/*
 * Checks that the different accounts a table gives of itself agree, and returns one sentence for
 * each contradiction. TableDisagreements() reads the row and column counts first and measures the
 * answers of the table's interfaces against them, while the stored cell words are checked against
 * the stored shape. The checks append to one shared list, so an empty result means that no
 * contradiction was found. The last check edits the table and takes the edit back, so it runs only
 * when the reading checks have found nothing.
 */
#include "tests/support/TableAgreement.h"

#include "QelAnnTable.h"
#include "QelDrwStoredTable.h"
#include "QelDrwTableWords.h"
#include "QelIAnnBOMRepresentation.h"
#include "QelIDrwTableModel.h"

#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"

namespace {

using Word = QelDrwTableCellWord;

std::string At(int row, int column) {
  return "(" + std::to_string(row) + ", " + std::to_string(column) + ")";
}

/// Each link of a stored cell, and the one its neighbour must have back.
struct Partner {
  // The flag looked for in the cell itself.
  int link;
  // The flag that the neighbour must carry in return.
  int back;
  // The way to the neighbour; rows count downwards and columns to the right.
  int rowStep;
  int columnStep;
};
// If cell (2, 3) has kQelMergedLeft, the step (0, -1) leads to (2, 2), which must have
// kQelMergedRight. Having all four directions here means that a link missing on either side is
// noticed from the cell that still has its own.
constexpr Partner kPartners[] = {{kQelMergedLeft, kQelMergedRight, 0, -1},
                                 {kQelMergedUp, kQelMergedDown, -1, 0},
                                 {kQelMergedRight, kQelMergedLeft, 0, 1},
                                 {kQelMergedDown, kQelMergedUp, 1, 0}};

void CheckPartners(const QelIDftTable_var& table, std::vector<std::string>& found) {
  const QelISpecAttrAccess_var attributes = table;
  if (!attributes) return found.push_back("no attribute access");
  const QelAttrKey key = QelKeySetDraftCatalog::GetKeyDrwTableCellAttributeList();
  // A table without stored cell words has no links to compare, which is no contradiction.
  if (!attributes->HasValue(key)) return;
  const QelDrwStoredTable shape = QelDrwStoredTable::Read(*attributes);
  const QelRawCollint& words = attributes->GetIntegers(key);
  // This must come before the loop, which reads words by cell position and would run past the end
  // of a list that is too short.
  if (words.Size() != shape.CellCount()) {
    return found.push_back("stored words " + std::to_string(words.Size()) + " for " +
                           std::to_string(shape.CellCount()) + " cells");
  }
  for (int r = 1; r <= shape.rows; ++r) {
    for (int c = 1; c <= shape.columns; ++c) {
      // Only the merge links are taken from the word; whatever else it holds plays no part.
      const int links = Word::kMergeLinks.Read(words[shape.Position(r, c)]);
      for (const Partner& partner : kPartners) {
        if (!(links & partner.link)) continue;
        const int row = r + partner.rowStep;
        const int column = c + partner.columnStep;
        // Tested before the neighbour's word is read, because a position outside the table belongs
        // to no cell. A link that points over the border is reported like one without an answer.
        const bool inside = row >= 1 && row <= shape.rows && column >= 1 && column <= shape.columns;
        if (!inside ||
            !(Word::kMergeLinks.Read(words[shape.Position(row, column)]) & partner.back)) {
          found.push_back("stored cell " + At(r, c) + " links " + std::to_string(partner.link) +
                          " to no partner");
        }
      }
    }
  }
}

/// The links that cell (row, column) has in a block of `rows` x `columns` from (first row, first
/// column).
int LinksIn(int firstRow, int firstColumn, int rows, int columns, int row, int column) {
  // In a block of 2 x 3 cells from (1, 1), cell (1, 2) has neighbours to the left, to the right
  // and below, but none above. A block of a single cell gives 0. The cell must lie within the
  // block, or the comparisons mean nothing.
  int links = 0;
  if (column > firstColumn) links |= kQelMergedLeft;
  if (row > firstRow) links |= kQelMergedUp;
  if (column < firstColumn + columns - 1) links |= kQelMergedRight;
  if (row < firstRow + rows - 1) links |= kQelMergedDown;
  return links;
}

// Compares the merge codes given for the whole table at once with the block given for each cell by
// itself.
void CheckBlocks(const QelIDftTable_var& table, int rows, int columns,
                 std::vector<std::string>& found) {
  QelRawCollint codes;
  if (QelFailed(table->GetMergeInfos(codes))) return found.push_back("GetMergeInfos fails");
  // The loop below indexes the codes by row and column, so a wrong count ends the check here.
  if (codes.Size() != rows * columns) return found.push_back("GetMergeInfos miscounts");
  // Fills the array in the order in which it is unpacked below: first row, first column, rows,
  // columns, content row, content column.
  const auto blockOf = [&](int row, int column, int(&block)[6]) {
    return QelSucceeded(table->GetMergeInfo(row, column, &block[0], &block[1], &block[2], &block[3],
                                            &block[4], &block[5]));
  };
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= columns; ++c) {
      int block[6] = {};
      if (!blockOf(r, c, block)) {
        found.push_back("GetMergeInfo " + At(r, c) + " fails");
        // One unreadable cell does not keep the others from being checked.
        continue;
      }
      const auto [firstRow, firstColumn, blockRows, blockColumns, contentRow, contentColumn] =
          block;
      // The codes run row by row and are indexed from 1: with three columns, cell (2, 1) is at (2
      // - 1) * 3 + 1 = 4.
      const int shown = codes[(r - 1) * columns + c];
      // A block without rows or columns means that the cell is not merged, so its code must be 0
      // as well.
      if (blockRows == 0 || blockColumns == 0) {
        if (shown != 0) found.push_back("GetMergeInfos merges " + At(r, c) + ", GetMergeInfo not");
        continue;
      }
      // The last line of a block is first + count - 1: two rows from row 3 end at row 4, which
      // needs a table of at least four rows.
      const bool inside = firstRow >= 1 && firstColumn >= 1 && firstRow + blockRows - 1 <= rows &&
                          firstColumn + blockColumns - 1 <= columns;
      // A block that fails here is not compared further, since LinksIn() only makes sense for a
      // cell inside its block.
      if (!inside || r < firstRow || r >= firstRow + blockRows || c < firstColumn ||
          c >= firstColumn + blockColumns) {
        found.push_back("GetMergeInfo " + At(r, c) + " gives a block that does not hold it");
        continue;
      }
      if (shown != LinksIn(firstRow, firstColumn, blockRows, blockColumns, r, c)) {
        found.push_back("GetMergeInfos and GetMergeInfo differ at " + At(r, c));
      }
      // Every cell of the block finds the same block.
      int other[6] = {};
      // Asking the first cell as well uncovers overlapping blocks: if (2, 2) names a block from
      // (1, 1) but (1, 1) names a smaller one, the two answers differ.
      if (!blockOf(firstRow, firstColumn, other) || other[0] != firstRow ||
          other[1] != firstColumn || other[2] != blockRows || other[3] != blockColumns) {
        found.push_back("the block of " + At(r, c) + " is another from its first cell");
      }
      (void)contentRow;
      (void)contentColumn;
    }
  }
}

void CheckSizes(const QelIDftTable_var& table, int rows, int columns,
                std::vector<std::string>& found) {
  QelRawColldouble heights;
  QelRawColldouble widths;
  if (QelFailed(table->GetSizes(heights, widths))) return found.push_back("GetSizes fails");
  // Both numbers go into one message, so a table with rows and columns swapped is easy to
  // recognise.
  if (heights.Size() != rows || widths.Size() != columns) {
    found.push_back("GetSizes gives " + std::to_string(heights.Size()) + " heights and " +
                    std::to_string(widths.Size()) + " widths for " + std::to_string(rows) + " x " +
                    std::to_string(columns));
  }
}

/// Whether each cell of the table still has its text; a deleted one leaves the cell list.
bool HoldsEveryText(const QelIDftTable_var& table, int rows, int columns) {
  const QelISpecAttrAccess_var attributes = table;
  if (!attributes) return false;
  long long texts = 0;
  for (const auto& text :
       attributes->GetSpecObjects(QelKeySetDraftCatalog::GetKeyDrwTableCellList())) {
    // An empty entry in the list counts as a lost text.
    texts += text ? 1 : 0;
  }
  // The cast comes before the multiplication, so the product cannot overflow an int. More texts
  // than cells are accepted.
  return texts >= static_cast<long long>(rows) * columns;
}

/// Whether the table takes rows: a table that has lost a cell's text takes none, nor does one
/// that shows a bill once its display turns other than upside down.
bool TakesRows(const QelIDftTable_var& table, int rows, int columns) {
  if (!HoldsEveryText(table, rows, columns)) return false;
  const QelIAnnBOMRepresentation_var bill = table;
  const QelIDrwTableModel_var model = table;
  // The rule about the display applies only to a table that shows a bill; others take rows once
  // their texts are complete.
  if (!bill || !model || !bill->HasAssociatedBOM()) return true;
  // With the bit for reversed rows masked out, nothing may remain. Reversed rows alone pass, but
  // reversed rows together with a transposition do not.
  return (model->GetInvertAtt() & ~QelDrwTableTransform::kRowsReversed) == 0;
}

void CheckBillIDs(const QelIDftTable_var& table, int rows, int columns,
                  std::vector<std::string>& found) {
  // A bill that its display transposes is edited by no line: its ids are not read as lines.
  const QelIAnnBOMRepresentation_var bill = table;
  const QelIDrwTableModel_var model = table;
  // A table without a bill has no ids to compare, so leaving here adds no finding.
  if (!bill || !model || !bill->HasAssociatedBOM() ||
      (model->GetInvertAtt() & QelDrwTableTransform::kTransposed)) {
    return;
  }
  QelRawCollint rowIDs;
  QelListValQelUnicodeString columnIDs;
  if (QelFailed(bill->GetRowIDs(rowIDs)) || QelFailed(bill->GetColumnIDs(columnIDs))) {
    return found.push_back("the bill's ids cannot be read");
  }
  // The bill must have one id for each row and each column that the table counts.
  if (rowIDs.Size() != rows || columnIDs.Size() != columns) {
    found.push_back("the bill has " + std::to_string(rowIDs.Size()) + " row ids and " +
                    std::to_string(columnIDs.Size()) + " column ids for " + std::to_string(rows) +
                    " x " + std::to_string(columns));
  }
}

void CheckNextEdit(const QelIDftTable_var& table, int rows, int columns,
                   std::vector<std::string>& found) {
  // A table that is expected to refuse rows is left alone, as its refusal would be no
  // contradiction.
  if (!TakesRows(table, rows, columns)) return;
  // Position 0 stands for the end of the table in both calls. If the insertion fails, the check
  // must stop here, because RemoveRow(0) would then take away a row that belongs to the table.
  if (const QelResult added = table->InsertRows(nullptr, 0, 1); QelFailed(added)) {
    return found.push_back("a row put after the last one answers " + std::to_string(added));
  }
  // A failed removal does not end the check; the counts below then report the row left behind as
  // well.
  if (const QelResult removed = table->RemoveRow(0); QelFailed(removed)) {
    found.push_back("the row put after the last one is not taken away: " + std::to_string(removed));
  }
  int rowsAfter = 0;
  int columnsAfter = 0;
  // The counts are read anew from the table, so a row that both calls claim to have handled but
  // that is still there shows up.
  if (QelFailed(table->GetNbRows(&rowsAfter)) || QelFailed(table->GetNbColumns(&columnsAfter)) ||
      rowsAfter != rows || columnsAfter != columns) {
    found.push_back("a row put in and taken away changes the counts");
  }
}

}  // namespace

std::vector<std::string> TableDisagreements(const QelIDftTable_var& table) {
  std::vector<std::string> found;
  if (!table) return {"no table"};
  int rows = 0;
  int columns = 0;
  // The other checks are measured against these counts, so without them none can run.
  if (QelFailed(table->GetNbRows(&rows)) || QelFailed(table->GetNbColumns(&columns))) {
    return {"the table cannot count its lines"};
  }
  CheckPartners(table, found);
  CheckBlocks(table, rows, columns, found);
  CheckSizes(table, rows, columns, found);
  CheckBillIDs(table, rows, columns, found);
  // An edit is only tried on a table that reads as whole.
  if (found.empty()) CheckNextEdit(table, rows, columns, found);
  return found;
}
