#pragma once

#include "platform/visu/Qel2DRep.h"

/// An object that prints otherwise than it shows.
class QelIDrwPrintable : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwPrintable, QelBaseUnknown);

 public:
  /// A fresh rep, with the object's graphic properties.
  virtual QelRef<Qel2DRep> GetPrintableRep() = 0;
};
using QelIDrwPrintable_var = QelHandle<QelIDrwPrintable>;

/// An object that must change before its drawing is exported to PDF.
class QelINaltPDFExportData : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelINaltPDFExportData, QelBaseUnknown);

 public:
  virtual QelResult PrepareForExport() = 0;
};
using QelINaltPDFExportData_var = QelHandle<QelINaltPDFExportData>;
