#pragma once

#include <vector>

#include "Glossmark.h"
#include "QelAnnTable.h"
#include "QelDrwStoredTable.h"
#include "QelDrwTableLines.h"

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

  // Walks over the links of displayed cells as the rep is given them, rows and columns from 0:
  // `links(row, column)` gives the links of a cell, and each walk stops at the last of `count`
  // rows or columns. They run for every cell that a rep draws: written here, the rep inlines them.

  /// The last column that cell (row, column) reaches by links to the right, one after another.
  template <class Links>
  static int LastColumnReached(const Links& links, int count, int row, int column) {
    int last = column;
    while (last + 1 < count && (links(row, last) & kQelMergedRight)) ++last;
    return last;
  }
  /// The last row that cell (row, column) reaches by links down, one after another.
  template <class Links>
  static int LastRowReached(const Links& links, int count, int row, int column) {
    int last = row;
    while (last + 1 < count && (links(last, column) & kQelMergedDown)) ++last;
    return last;
  }
  /// The last row of those below `row` in `column` that each link up to the one above; `row`
  /// when the next one does not.
  template <class Links>
  static int LastRowLinkedUp(const Links& links, int count, int row, int column) {
    int last = row;
    while (last + 1 < count && (links(last + 1, column) & kQelMergedUp)) ++last;
    return last;
  }

  /// The links that only the top-left cell of a block has: to the right, down, or both.
  static constexpr bool IsBlockStart(int links) {
    return links == kQelMergedRight || links == kQelMergedDown ||
           links == (kQelMergedRight | kQelMergedDown);
  }
  /// Whether a cell shares its block with a cell above or below it, and with one beside it.
  static constexpr bool SpansRows(int links) {
    return (links & (kQelMergedUp | kQelMergedDown)) != 0;
  }
  static constexpr bool SpansColumns(int links) {
    return (links & (kQelMergedLeft | kQelMergedRight)) != 0;
  }
  /// The links of each cell of a block of `rows` x `columns`, row by row; a single cell has none.
  static QelRawCollint Pattern(int rows, int columns);

  // The stored words of the cells of a block: the links, the content mark and the bits after it,
  // which together make the word's merge byte.

  /// Whether a stored word links its cell to a neighbour: a cell that no new block may take in.
  static bool IsLinked(int word);
  /// Whether the walk counts a stored word as a cell of a block: any bit of its merge byte set.
  static bool IsInBlock(int word);
  /// A stored word taken into a block with `links`: the content mark and the bits after it cleared.
  static int Linking(int word, int links);
  /// A stored word that shows its block's text: its links kept, the content mark set.
  static int Showing(int word);

  /// The block of stored position `position`, which `words` must hold.
  static Stored Walk(const QelRawCollint& words, const QelDrwStoredTable& shape, int position);
  /// The displayed cells of a stored block; a cell that is not merged keeps its own cell, counts 0.
  static Block Displayed(const QelDrwStoredTable& shape, const Stored& stored);

  /// The word of a new cell of a new stored line of `lines`, next to the cell of word `source` on
  /// the line before it: it joins the block of a source linked on across the new line, taking the
  /// link back to it, else it is no part of any.
  static int NewCellWord(int source, QelDrwTableLines lines);
  /// Mends the words around stored position `position`, whose line goes: the block that spanned it
  /// closes up across it, and the content mark goes to the neighbour that takes its place. A
  /// stored row or column goes, as `lines` say, of which `removed` cells above this one are
  /// already gone. A link that leads out of the table is let be.
  static void CloseUpAcross(QelRawCollint& words, const QelDrwStoredTable& shape, int position,
                            int removed, QelDrwTableLines lines);

  /// What the rules where rows of two tables meet change of a cell: its links, and whether it
  /// shows its content.
  struct Linked {
    int links;
    bool visible;
  };
  /// Whether a cell is covered by a cell of its block to the left or above: only such a cell
  /// hides its content, and one that a cut leaves without those links shows it again.
  static constexpr bool IsCovered(int links) {
    return (links & (kQelMergedLeft | kQelMergedUp)) != 0;
  }
  /// A cell left with `links`, which shows its content unless they still cover it.
  static constexpr Linked LeftWith(int links, bool visible) {
    return {links, visible || !IsCovered(links)};
  }
  /// A cell whose rows above went elsewhere: it loses its link up.
  static constexpr Linked CutAbove(Linked cell) {
    return LeftWith(cell.links & ~kQelMergedUp, cell.visible);
  }
  /// A cell whose rows below went elsewhere: it loses its link down.
  static constexpr Linked CutBelow(Linked cell) {
    return LeftWith(cell.links & ~kQelMergedDown, cell.visible);
  }
  /// The links of a cell word as it is stored once the display transform is 0, and whether the
  /// cell shows; and the word with others.
  static Linked OfWord(int word);
  static int WithLinked(int word, Linked cell);

  /// A cell of a table that an edit arranges from the displayed cells of tables as they were: the
  /// block of more than one cell that held it there (`Find` of that table's blocks; null for
  /// none), its cell there, and its links and whether it showed.
  struct Arranged {
    const Block* block;
    int row;
    int column;
    Linked cell;
    /// Whether the cell came in with rows copied from another table: a block that the copy cuts
    /// keeps the rows that came, and the row below them joins it when it ran on down.
    bool copied;
  };
  /// The links of the `rows` x `columns` cells of an arranged table, row by row, such that every
  /// link has its partner. A block whose cells all stand side by side as they stood keeps its
  /// links; one that a move or a transfer of rows cuts falls apart into single cells, which show
  /// their own texts. Copied rows of a block stay a block, shown by its content cell if they hold
  /// it, else by their top-left cell; when the block ran on down below them, the cells of row
  /// `joins` (from 1; 0 for none), the one right below the copied rows, join it, hidden, and leave
  /// any block they were part of, which falls apart.
  static std::vector<Linked> Mend(const std::vector<Arranged>& cells, int rows, int columns,
                                  int joins);

  /// Whether a value is a set of links, 0 to 15, and the links that a value holds.
  static bool AreLinks(int value);
  static int LinksOf(int value);

  // What the rep is told of the blocks, in its lists of the sides and the masters of the cells,
  // positions from 1 row by row. A rep of a version before the master list reads a covered cell's
  // master, its block's first cell, from a negative entry in the sides; a later one reads it from
  // the list of masters.

  /// A cell of a block as the rep is told it: its position, its links, the position of its
  /// block's first cell (0 when that lies outside the table), the position of the cell whose text
  /// it shows when it starts its block (0 for any other), and whether it is covered.
  struct Told {
    int cell;
    int links;
    int master;
    int content;
    bool covered;
  };
  /// Writes a cell into the rep's lists. Before the master list a block's first cell takes the
  /// sides of its content cell, and a covered cell names its master in its sides; from it on, a
  /// linked cell names its master in the list of masters, and no side of it is drawn towards the
  /// cells it is linked to.
  static void Tell(bool masterList, const Told& cell, QelRawCollint& sides,
                   QelRawCollint& masters) {
    if (!masterList) {
      if (cell.content > 0) sides[cell.cell] = sides[cell.content];
      if (cell.covered && cell.master > 0) sides[cell.cell] = -cell.master;
      return;
    }
    if (cell.links == 0) return;
    masters[cell.cell] = cell.master;
    sides[cell.cell] &= ~cell.links;
  }
  /// The sides of cell `k`: its own, or those of the master that it names.
  static int SidesOf(const QelRawCollint& sides, int k) {
    const int master = MasterNamed(sides[k]);
    if (master == 0) return sides[k];
    return sides.HasPosition(master) ? sides[master] : 0;
  }
  /// Whether cells `k` and `other` lie in one block of the master that `k` names, so that no line
  /// is drawn between them.
  static bool NamedTogether(const QelRawCollint& sides, int k, int other) {
    const int master = MasterNamed(sides[k]);
    return master != 0 &&
           (other == master || (sides.HasPosition(other) && sides[other] == sides[k]));
  }
  /// The master of cell `k` of `n`, as either list names it; `k` itself for none.
  static int MasterOf(const QelRawCollint& sides, const QelRawCollint& masters, int k, int n) {
    const auto valid = [n](int master) { return master >= 1 && master <= n; };
    const int named = sides.HasPosition(k) ? MasterNamed(sides[k]) : 0;
    if (valid(named)) return named;
    if (masters.HasPosition(k) && valid(masters[k])) return masters[k];
    return k;
  }

  /// Every block, found in one pass over the cell words. `words` as stored, one per stored cell;
  /// a cell beyond them counts as not merged.
  QelDrwTableBlocks(const QelDrwStoredTable& shape, const QelRawCollint* words);

  /// The block of more than one cell that holds displayed cell (row, column), or null.
  const Block* Find(int row, int column) const;

 private:
  /// The master that an entry of the rep's sides names, from 1; 0 for an entry of sides.
  static constexpr int MasterNamed(int entry) { return entry < 0 ? -entry : 0; }

  int Cell(int row, int column) const { return (row - 1) * columns_ + column - 1; }
  void Collect(const QelDrwStoredTable& shape, const QelRawCollint& words, int row, int column);

  int rows_;
  int columns_;
  std::vector<Block> blocks_;
  /// Per displayed cell, row by row, its block's position in `blocks_`, or -1.
  std::vector<int> blockOf_;
};
