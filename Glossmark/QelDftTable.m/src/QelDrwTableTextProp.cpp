// The text properties of a table as a whole, as far as its scaling and its colour read them.

#include "QelIDrwTableModel.h"

#include "platform/annotation/QelDrwExtITextProperties.h"
#include "platform/feature/QelKeySetDraftCatalog.h"

/// Whether the table follows the scale of its view; every other property answers that it is not
/// provided.
class QelDrwTableTextProp : public QelDrwAnnCompTextProperties {
  GLOSSMARK_CLASS(QelDrwTableTextProp, QelDrwAnnCompTextProperties);

 public:
  /// 1 when the table follows the scale, 0 when it keeps its size on the sheet.
  QelResult GetScaleMode(int& mode) override {
    const QelIDrwTableModel_var model = this;
    QEL_REQUIRE_HANDLE(model);
    int stored = 0;
    const QelResult read = model->GetScaleMode(stored);
    if (QelFailed(read)) return read;
    if (!QEL_CHECK_MSG(stored == 0 || stored == 1, "Invalid scale mode!")) return kQelFail;
    mode = stored;
    return kQelOk;
  }

  /// The colour of the selected cells' texts is read through the table's sub-table, which tables
  /// do not offer yet.
  QelResult GetColor(unsigned&, unsigned&, unsigned&, unsigned&) override {
    QEL_CHECK_POINTER_MSG(false, "NULL handler");
    return kQelUnexpected;
  }
};

QEL_BIND(DfDrwTable, QelIDrwTextProperties, QelDrwTableTextProp);
