#pragma once

// What the insertion of tables over sheets, the styling of its pieces and the updates share.

#include <optional>
#include <vector>

#include "QelDrwTableServices.h"

#include "platform/annotation/QelIDftTable.h"

namespace QelDrwTablePieces {

// What a caller's block must hold before anything is made from it.

/// Its widths in characters within their bound, its target width, angle, widest piece and title
/// rows admissible numbers, and the view, table, template text and text properties that it names
/// alive.
bool IsAdmissibleBlock(const BOMData& block);
/// And both positions there and admissible.
bool IsAdmissiblePlace(const BOMData& block);

// What the block's settings and place give; nothing here changes it.

/// 1 to 9; 11 to 19 count as the same anchors less 10; 1 when there is none.
int AnchorOf(QelIDrwTextProperties* properties);
/// -1 (up) for a bottom anchor, +1 (down) otherwise.
int DirectionOf(const BOMData& block);
/// The estimated height of a row.
double RowEstimate(const BOMData& block);
double RemaindingHeight(const BOMData& block);
double RemaindingWith(const BOMData& block);
bool IsValidPosition(const BOMData& block);
QelResult ToViewCoord(const BOMData& block, const double sheet[2], double inView[2]);
QelResult ToSheetCoord(const BOMData& block, const double inView[2], double sheet[2]);
/// Forgets the table's next table, which its setter refuses to do.
QelResult ClearNextTable(QelIDftTable& table);
/// The table itself, then each next table, each once.
QelList<QelIDftTable_var> Chain(QelIDftTable* table);
/// Removes a table from its father.
void RemoveTable(QelIDftTable* table);

/// Whether the rows, or in a row of pieces the columns, need a new sheet.
bool IsSheetToAdd(const BOMData& block, int rows);
bool IsSplitToDo(const BOMData& block, int rows);

}  // namespace QelDrwTablePieces

/// An insertion of tables over sheets at work on its caller's block. It reads the block's
/// settings, and changes the block only through its own steps: where the next piece goes and on
/// which view, whether a sheet is to be added or a column of pieces split, whether the kept table
/// is refilled, the title rows and the widest piece so far.
class QelDrwTableInsertion {
 public:
  explicit QelDrwTableInsertion(BOMData& block) : block_(block) {}

  QelResult InsertBOM();
  QelResult InsertTable(int line, int columns, QelIUnknownList* titles, QelIUnknownList* cells,
                        QelList<QelIDftTable_var>& tables);
  QelResult CreateSplitTable(QelIUnknownList* titles, QelIUnknownList* cells, int columns,
                             QelIDftTable_var& table);
  /// `lineRows` rows of cells under `titleRows` rows of strings: one table when they fit, else
  /// pieces, the first into `table`. `kQelFail` for a split mode that is neither 1 nor 2.
  QelResult PlaceRows(const QelListValQelUnicodeString& strings, QelIUnknownList* cells,
                      int columns, QelIDftTable_var& table, int lineRows, int titleRows);

 private:
  /// Whether `rows` rows of `columns` columns need pieces, noting whether a sheet is to be added
  /// and whether the column of pieces is split; empty for an unknown split mode.
  std::optional<bool> DecideSplit(int rows, int columns);
  /// Refills the kept table when the block says so, else makes a new one, and places the next.
  QelResult MakePiece(const QelListValQelUnicodeString& strings, QelIUnknownList* cells,
                      int columns, QelIDftTable_var& table);
  /// Cuts `lineRows` rows of cells, under `titleRows` rows of strings, into pieces that fit.
  QelResult ManageMultipleTableCreation(QelListValQelUnicodeString strings, QelIUnknownList* cells,
                                        int columns, QelIDftTable_var& output, int lineRows,
                                        int titleRows);
  QelResult TableCreation(const QelListValQelUnicodeString& strings, QelIUnknownList* cells,
                          int columns, QelIDftTable_var& table);
  QelResult TableDrwCreation(const QelListValQelUnicodeString& strings, QelIUnknownList* cells,
                             int columns, QelIDftTable_var& table);
  QelResult FinishPiece(QelIDftTable* table);

  /// Where the next piece goes, as the block holds it before a line is inserted.
  struct Place {
    QelIView_var view;
    QelListValQelBaseUnknown_var views;
    double position[2];
    double widest;
  };
  Place PlaceOf() const;
  /// Removes what the insertion of a line made, its pieces and the sheets that it added, from the
  /// last, and gives the block back the place that it had.
  void TakeBack(const Place& place);

  // The steps that change the block.
  void Restart();
  void Advance(double height);
  void TakeNextView();
  void MoveToNextColumn(double widest);
  void StayOnSheet();
  int DropTitleRows();
  /// Notes the widest piece so far, and answers its width.
  double NoteWidest(double widest);
  void StartNewSheet();
  /// Moves to a new column of pieces, or to a new sheet when the columns do not fit beside;
  /// answers the rows that the next piece may take.
  int StartNewColumn(double widest, double estimate, int columns, int titleRows);
  void EndColumnOfPieces(double widest);

  BOMData& block_;
  /// The sheets and pieces that the line being inserted made, in their order.
  std::vector<QelBaseUnknown_var> made_;
};
