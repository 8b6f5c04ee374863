#include "Glossmark.h"

#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/drafting/QelIDrawing.h"

/// Keeps the fields of a text that show the number of its sheet, or of all sheets, up to date.
class QelEDrwTextSheetPageManager : public virtual QelISheetPageManager {
  GLOSSMARK_CLASS(QelEDrwTextSheetPageManager, QelBaseUnknown);

 public:
  QelResult OnSheetAdded(const QelISheet_var&) override { return RefreshWithout(nullptr); }
  QelResult OnSheetRemoving(const QelISheet_var& sheet) override { return RefreshWithout(sheet); }
  QelResult OnSheetActivated(const QelISheet_var&) override { return kQelFalse; }
  QelResult OnSheetRenamed(const QelISheet_var&) override { return kQelFalse; }
  QelResult OnFormatChanged() override { return kQelFalse; }
  QelResult OnSheetsReordered() override { return RefreshWithout(nullptr); }
  QelResult OnSheetRemoved() override { return RefreshWithout(nullptr); }

 private:
  QelResult RefreshWithout(const QelBaseUnknown_var& sheet) {
    const QelIDrwPrivateText_var text = this;
    QEL_REQUIRE_HANDLE(text);
    return text->UpdateValuesAppKey(sheet);
  }
};

QEL_BIND_BOA("DrwText", QelISheetPageManager, QelEDrwTextSheetPageManager);
