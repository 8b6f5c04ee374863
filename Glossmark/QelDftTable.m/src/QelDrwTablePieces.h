#pragma once

// What the insertion of tables over sheets, the styling of its pieces and the updates share.

#include "QelDrwTableServices.h"

#include "platform/annotation/QelIDftTable.h"

namespace QelDrwTablePieces {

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
bool IsSheetToAdd(BOMData& block, int rows);
bool IsSplitToDo(BOMData& block, int rows);
/// Refills the kept table when the block says so, else makes a new one, and places the next.
QelResult MakePiece(const QelListValQelUnicodeString& strings, QelIUnknownList* cells, int columns,
                    QelHandle<QelIDftTable>& table, BOMData& block);
/// Cuts `lineRows` rows of cells, under `titleRows` rows of strings, into pieces that fit.
QelResult ManageMultipleTableCreation(QelListValQelUnicodeString strings, QelIUnknownList* cells,
                                      int columns, QelHandle<QelIDftTable>& output, BOMData& block,
                                      int lineRows, int titleRows);

}  // namespace QelDrwTablePieces
