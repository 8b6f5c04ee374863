#pragma once

#include <vector>

#include "Glossmark.h"
#include "QelAnnTable.h"
#include "QelDrwStoredTable.h"

/// The merged blocks of a table, and every rule that reads or mends the `kQelMerged…` links of its
/// cells: in the stored words, in the displayed links that the rep is given, and in an in-memory
/// table. A stored block is found from any of its cells by following the merge links of the cell
/// words in stored orientation: up, then left, to its top-left cell; down, then right, to its
/// bottom-right one. Its content cell is the first of the bottom-right, top-left, top-right and
/// bottom-left corners that has the content mark, else the cell it was found from. The walks stop
/// at the edges of the table.
class GLOSSMARK_API QelDrwTableBlocks {
 public:
  /// A block in stored positions of the cell list; counts 0 for a cell that is not merged.
  struct Stored {
    int first = 0;
    int rows = 0;
    int columns = 0;
    int content = 0;
  };
  /// A block in displayed cells.
  struct Block {
    int firstRow;
    int firstColumn;
    int rows;
    int columns;
    int contentRow;
    int contentColumn;
  };

  /// The links of the displayed cells, one per cell row by row, as the rep is given them. Rows and
  /// columns count from 0 here, and every walk stops at the edges of the table.
  class Links {
   public:
    Links(const QelRawCollint& links, int rows, int columns)
        : links_(links), rows_(rows), columns_(columns) {}
    int At(int row, int column) const { return links_[row * columns_ + column + 1]; }
    /// The last column that cell (row, column) reaches by links to the right, one after another.
    int LastColumnReached(int row, int column) const;
    /// The last row that cell (row, column) reaches by links down, one after another.
    int LastRowReached(int row, int column) const;
    /// The last row of those below `row` in `column` that each link up to the one above; `row`
    /// when the next one does not.
    int LastRowLinkedUp(int row, int column) const;

   private:
    const QelRawCollint& links_;
    int rows_;
    int columns_;
  };

  /// The links that only the top-left cell of a block has: to the right, down, or both.
  static constexpr bool IsBlockStart(int links) {
    return links == kQelMergedRight || links == kQelMergedDown ||
           links == (kQelMergedRight | kQelMergedDown);
  }
  /// The links of each cell of a block of `rows` x `columns`, row by row; a single cell has none.
  static QelRawCollint Pattern(int rows, int columns);

  /// The block of stored position `position`, which `words` must hold.
  static Stored Walk(const QelRawCollint& words, const QelDrwStoredTable& shape, int position);
  /// The displayed cells of a stored block; a cell that is not merged keeps its own cell, counts 0.
  static Block Displayed(const QelDrwStoredTable& shape, const Stored& stored);

  /// The word of a new cell stored next to the cell of word `source`, across a new line: it joins
  /// the block of a source linked by `across` over the line, taking the link `back` to it, else it
  /// is no part of any.
  static int NewCellWord(int source, int across, int back);
  /// Mends the words around stored position `position`, whose line goes: the block that spanned it
  /// closes up across it, and the content mark goes to the neighbour that takes its place. A
  /// stored row or column goes, as `lines` say, of which `removed` cells above this one are
  /// already gone. A link that leads out of the table is let be.
  static void CloseUpAcross(QelRawCollint& words, const QelDrwStoredTable& shape, int position,
                            int removed, QelDrwTableLines lines);

  /// The cells of the first row of an in-memory table whose rows above went elsewhere: each loses
  /// its link up, and a cell that now starts a block shows its content.
  static QelResult CutAbove(std::vector<QelRef<QelAnnTableCell>>& cells);
  /// The cells of the last row of an in-memory table whose rows below went elsewhere: each loses
  /// its link down.
  static QelResult CutBelow(std::vector<QelRef<QelAnnTableCell>>& cells);
  /// The cells of the row that follows rows copied into an in-memory table: a cell below a copied
  /// cell that linked down joins its block, hidden.
  static QelResult JoinBelow(const std::vector<QelRef<QelAnnTableCell>>& last,
                             std::vector<QelRef<QelAnnTableCell>>& next);

  /// Every block, found in one pass over the cell words. `words` as stored, one per stored cell;
  /// a cell beyond them counts as not merged.
  QelDrwTableBlocks(const QelDrwStoredTable& shape, const QelRawCollint* words);

  /// The block of more than one cell that holds displayed cell (row, column), or null.
  const Block* Find(int row, int column) const;

 private:
  int Cell(int row, int column) const { return (row - 1) * columns_ + column - 1; }
  void Collect(const QelDrwStoredTable& shape, const QelRawCollint& words, int row, int column);

  int rows_;
  int columns_;
  std::vector<Block> blocks_;
  /// Per displayed cell, row by row, its block's position in `blocks_`, or -1.
  std::vector<int> blockOf_;
};
