/*
 * Lets rules and formulas walk a table's parameters: a visit runs the inherited one first, then
 * reads the table's size and hands the same visitor to the first cell of each row. One class
 * answers for the three interfaces bound at the end.
 */
#include "Glossmark.h"

#include "platform/annotation/QelIDftTable.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/knowledge/QelAnnInstanceAdapter.h"

namespace {

/// A table as rules and formulas see it: no attribute of its own, and the parameters of its
/// cells, visited through the first cell of each row.
class QelEDrwTableInstance : public QelAnnInstanceAdapter {
  GLOSSMARK_CLASS(QelEDrwTableInstance, QelAnnInstanceAdapter);

 public:
  QelUnicodeString GetKnowledgeTypeName() override { return DfDrwTable; }
  QelIValue_var GetVolatileValue(const QelUnicodeString&) override { return nullptr; }

  void VisitChildren(const Visitor& visitor) override {
    QelAnnInstanceAdapter::VisitChildren(visitor);
    // VisitChildren returns nothing, so a failure among the cells ends here and what was visited
    // before it stands.
    QelGoOn(VisitCells(visitor), "cells that cannot be visited are left out of the visit");
  }

 private:
  QelResult VisitCells(const Visitor& visitor) {
    if (!visitor) return kQelInvalidArg;
    const QelIDftTable_var table = this;
    QEL_REQUIRE_HANDLE(table);
    int rows = 0, columns = 0;
    QEL_TRY(table->GetNbRows(&rows));
    QEL_TRY(table->GetNbColumns(&columns));
    QEL_REQUIRE(rows > 0 && columns > 0);
    for (int row = 1; row <= rows; ++row) {
      QelIParmPublisher_var cell;
      // Rows and columns count from 1: a table of 3 rows asks for cells (1,1), (2,1) and (3,1).
      QEL_TRY(
          table->GetCell(row, 1, QelIParmPublisher::kIID, reinterpret_cast<void**>(cell.Out())));
      if (QEL_CHECK_HANDLE(cell)) cell->VisitChildren(visitor);
    }
    return kQelOk;
  }
};

}  // namespace

QEL_BIND_TIE(DfDrwTable, QelIInstanceAttributes, QelEDrwTableInstance);
QEL_BIND_TIE(DfDrwTable, QelIInstance, QelEDrwTableInstance);
QEL_BIND_TIE(DfDrwTable, QelIParmPublisher, QelEDrwTableInstance);
