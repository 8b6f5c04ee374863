#include "QelDrwTextLinks.h"

#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/visu/QelIDrwPrintable.h"

namespace {

/// Turns the links of a text into plain text before its drawing is exported.
class QelEDrwTextNaltPDFExportData : public virtual QelINaltPDFExportData {
  GLOSSMARK_CLASS(QelEDrwTextNaltPDFExportData, QelBaseUnknown);

 public:
  QelResult PrepareForExport() override {
    const QelIDrwPrivateText_var text = this;
    QEL_REQUIRE_HANDLE(text);
    QEL_TRY(text->Isolate(QelDrwTextLinks::kEveryVariable));
    return kQelOk;
  }
};

}  // namespace

QEL_BIND_BOA("DrwText", QelINaltPDFExportData, QelEDrwTextNaltPDFExportData);
