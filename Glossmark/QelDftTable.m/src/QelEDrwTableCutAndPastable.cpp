#include "QelDrwTableBOMKeys.h"
#include "QelDrwTableBOMTie.h"
#include "QelEDrwAnnotationCCP.h"
#include "QelIAnnBOMRepresentation.h"
#include "QelIAnnFrameContent.h"
#include "QelIAnnFrameContentManager.h"

#include "platform/annotation/QelIAnnBOM.h"
#include "platform/annotation/QelIDftTable.h"
#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"

namespace {

/// The format of a paste into a container of views in space, where cells show no frame content.
constexpr char16_t kSpaceContainerFormat[] = u"QelDrwNaltCont";

/// Whether other tables show the bill too; a bill without its report counts as shared.
bool IsBOMShared(const QelIAnnBOM_var& bom) {
  if (!bom) return false;
  QelIAnnBOMReportRepresentation_var report;
  QelGoOn(bom->GetReportRepresentation(report), "a bill without its report counts as shared");
  if (!QEL_CHECK_HANDLE(report)) return true;
  const QelISpecAttrAccess_var attributes = report;
  if (!attributes) return false;
  const QelAttrKey key = attributes->GetAttrKey(kBOMRepresentations);
  return key && attributes->GetListSize(key) >= 2;
}

/// Whether the bill lists the table among those that show it: a copy is listed only by the copy of
/// its bill, made along with it.
bool ListsTable(const QelIAnnBOM_var& bom, QelBaseUnknown* table) {
  QelIAnnBOMReportRepresentation_var report;
  QelGoOn(bom->GetReportRepresentation(report), "a bill without its report lists no table");
  const QelISpecAttrAccess_var attributes = report;
  if (!attributes) return false;
  const QelAttrKey key = attributes->GetAttrKey(kBOMRepresentations);
  return key && attributes->Locate(key, QelBaseUnknown_var(table)) != 0;
}

/// Cuts, copies and pastes tables. A copied table takes its bill of material along when it alone
/// shows it; a pasted copy of a shared bill is cut loose from it.
class QelEDrwTableCutAndPastable : public QelEDrwAnnotationCCP {
  GLOSSMARK_CLASS(QelEDrwTableCutAndPastable, QelEDrwAnnotationCCP);

 protected:
  /// A copy that took its bill along points at that copy, and stays as it is; a copy of a table
  /// whose bill stayed behind is cut from that bill, which never listed it, before its isolation.
  QelResult IsolateElement() override {
    const QelIAnnBOMRepresentation_var items = this;
    QEL_REQUIRE_HANDLE(items);
    if (const QelIAnnBOM_var bom = items->GetAssociatedBOM()) {
      if (ListsTable(bom, QelISpecObject_var(this).Get())) return kQelOk;
      QEL_CHECK_MSG(QelSucceeded(IsolateTableFromBOM()), "IsolateTableFromBOM failed");
    }
    return QelEDrwAnnotationCCP::IsolateElement();
  }

  QelResult DoPostProcessUpdate(const QelBaseUnknown_Associations& associations,
                                const QelFormat* format,
                                const QelListValQelBaseUnknown_var& copies) override {
    const QelResult result =
        QelEDrwAnnotationCCP::DoPostProcessUpdate(associations, format, copies);
    const QelIAnnBOMRepresentation_var items = this;
    QEL_REQUIRE_HANDLE(items);
    const QelIAnnBOM_var bom = items->GetAssociatedBOM();
    if (bom && IsBOMShared(bom)) {
      QEL_CHECK_MSG(QelSucceeded(IsolateTableFromBOM()), "IsolateTableFromBOM failed");
    }
    DropNextTableNotCopied(associations);
    if (!format || !format->IsNamed(kSpaceContainerFormat)) return result;
    const QelIDftTable_var table = this;
    QEL_REQUIRE_HANDLE(table);
    QelListValQelBaseUnknown_var cells;
    QEL_TRY(table->GetCells(cells));
    for (const QelBaseUnknown_var& cell : cells) {
      const QelIAnnFrameContentManager_var contents = cell;
      if (QEL_CHECK_HANDLE(contents)) {
        QEL_TRY(
            contents->StoreFrameContent(nullptr, QelIAnnFrameContentManager::Storage::ObjectList));
      }
    }
    return QelFailed(result) ? result : kQelOk;
  }

  QelResult DoPostProcessBoundaryExtract(QelListValQelBaseUnknown_var& extracted,
                                         const QelListValQelBaseUnknown_var& selected,
                                         const QelFormat* format) override {
    const QelResult result =
        QelEDrwAnnotationCCP::DoPostProcessBoundaryExtract(extracted, selected, format);
    const QelIAnnBOMRepresentation_var items = this;
    QEL_REQUIRE_HANDLE(items);
    const QelIAnnBOM_var bom = items->GetAssociatedBOM();
    if (bom && !IsBOMShared(bom)) extracted.Append(bom);
    return result;
  }

 private:
  /// A copy keeps no next table that was not copied with it, which would chain it into the
  /// original's pieces.
  void DropNextTableNotCopied(const QelBaseUnknown_Associations& associations) {
    const QelISpecAttrAccess_var attributes = this;
    if (!attributes) return;
    const QelAttrKey key = QelKeySetDraftCatalog::GetKeyDrwTableNextTable();
    const QelISpecObject_var next = attributes->GetSpecObject(key);
    if (next && !associations.IsCopy(next))
      QelGoOn(attributes->Unset(key), "a next table that cannot be dropped stays linked");
  }

  /// Unties the table from its bill without telling the bill, which does not list the copy.
  QelResult IsolateTableFromBOM() {
    const QelISpecAttrAccess_var attributes = this;
    const QelIDrwSubscriber_var subscriber = this;
    QEL_REQUIRE_HANDLE(attributes && subscriber);
    const QelAttrKey key = attributes->GetAttrKey(kAssociatedBOM);
    if (!key || !attributes->HasValue(key)) return kQelUnexpected;
    QEL_TRY(subscriber->RemoveConnection());
    return QelDropBOMTie(QelBaseUnknown_var(this));
  }
};

}  // namespace

QEL_BIND_BOA(DfDrwTable, QelICutAndPastable, QelEDrwTableCutAndPastable);
