#pragma once

#include <vector>

#include "Glossmark.h"
#include "QelDrwStoredTable.h"

/// The merged blocks of a stored table, found in one pass over its cell words, in displayed
/// orientation. A block is the rectangle that runs right and down from a cell that links right or
/// down but neither left nor up; its content cell is the one with the content mark, or else its
/// first cell. A cell whose links make no such rectangle is in no block.
class GLOSSMARK_API QelDrwTableBlocks {
 public:
  struct Block {
    int firstRow;
    int firstColumn;
    int rows;
    int columns;
    int contentRow;
    int contentColumn;
  };

  /// `words` as stored, one per stored cell; a cell beyond them counts as not merged.
  QelDrwTableBlocks(const QelDrwStoredTable& shape, const QelRawCollint* words);

  /// The block that holds displayed cell (row, column), or null.
  const Block* Find(int row, int column) const;
  /// The displayed merge links of a cell as the words store them.
  int Links(int row, int column) const;

 private:
  int Cell(int row, int column) const { return (row - 1) * columns_ + column - 1; }
  void Collect(int row, int column);

  const QelDrwStoredTable& shape_;
  const QelRawCollint* words_;
  int rows_;
  int columns_;
  std::vector<Block> blocks_;
  /// Per displayed cell, row by row, its block's position in `blocks_`, or -1.
  std::vector<int> blockOf_;
};
