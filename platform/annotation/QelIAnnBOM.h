#pragma once

#include "platform/object/QelObject.h"

inline constexpr char DfAnnBOM[] = "AnnBOM";

/// The tables that show a bill of material. Its feature lists them in "ListBOMRep".
class QelIAnnBOMReportRepresentation : public virtual QelBaseUnknown {
  QEL_INTERFACE_WITH_IID(QelIAnnBOMReportRepresentation, QelBaseUnknown,
                         "0BD3D6C6-C1FE-4BFF-856F-E1B562EF992A");

 public:
  /// Lists a table as one of the representations; listing it twice fails.
  virtual QelResult AddRepresentation(QelBaseUnknown* table) = 0;
  /// Fails for a table that is not listed.
  virtual QelResult RemoveRepresentation(QelBaseUnknown* table) = 0;
  /// Told of a table that shows the bill each time that table is built.
  virtual QelResult TakeTable(QelBaseUnknown* table) = 0;
};
using QelIAnnBOMReportRepresentation_var = QelHandle<QelIAnnBOMReportRepresentation>;

/// A bill of material: a feature aggregated under the drawing's bills.
class QelIAnnBOM : public virtual QelBaseUnknown {
  QEL_INTERFACE_WITH_IID(QelIAnnBOM, QelBaseUnknown, "2D36F941-D270-4075-9C08-F056FD916A54");

 public:
  virtual QelResult GetReportRepresentation(QelIAnnBOMReportRepresentation_var& representation) = 0;
};
using QelIAnnBOM_var = QelHandle<QelIAnnBOM>;

/// The bills of material of a drawing.
class QelIAnnBOMs : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIAnnBOMs, QelBaseUnknown);

 public:
  /// Makes a new, empty bill.
  virtual QelResult CreateBOM(QelIAnnBOM_var& bom) = 0;
};
using QelIAnnBOMs_var = QelHandle<QelIAnnBOMs>;
