#pragma once

#include <vector>

#include "Glossmark.h"
#include "QelDrwStoredTable.h"

/// The merged blocks of a stored table. A block is found from any of its cells by following the
/// merge links of the cell words in stored orientation: up, then left, to its top-left cell; down,
/// then right, to its bottom-right one. Its content cell is the first of the bottom-right,
/// top-left, top-right and bottom-left corners that has the content mark, else the cell it was
/// found from. The walks stop at the edges of the table.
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

  /// The block of stored position `position`, which `words` must hold.
  static Stored Walk(const QelRawCollint& words, const QelDrwStoredTable& shape, int position);
  /// The displayed cells of a stored block; a cell that is not merged keeps its own cell, counts 0.
  static Block Displayed(const QelDrwStoredTable& shape, const Stored& stored);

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
