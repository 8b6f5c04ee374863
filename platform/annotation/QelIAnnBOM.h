#pragma once

#include "platform/object/QelObject.h"
#include "platform/system/QelList.h"
#include "platform/system/QelUnicodeString.h"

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

/// A bill of material: a feature aggregated under the drawing's bills. Its items count from 1;
/// its properties are named by ids, each with a title. What a cell shows is a knowledge parameter
/// (`QelIUjoParm`), which the bill keeps, so that a text linked to it follows its changes.
class QelIAnnBOM : public virtual QelBaseUnknown {
  QEL_INTERFACE_WITH_IID(QelIAnnBOM, QelBaseUnknown, "2D36F941-D270-4075-9C08-F056FD916A54");

 public:
  /// The ids of the properties and their titles, one each, in the bill's order.
  virtual QelResult GetProperties(QelListValQelUnicodeString& ids,
                                  QelListValQelUnicodeString& titles) = 0;
  /// One width a property, in millimetres.
  virtual QelResult GetColumnWidths(QelRawColldouble& widths) = 0;
  /// The parameter that shows a property's title; `kQelFail` for an unknown id.
  virtual QelResult GetPropertyTitle(const QelUnicodeString& id, QelBaseUnknown_var& title) = 0;
  /// The parameter that shows a property of an item; `kQelFail` for an unknown item or id.
  virtual QelResult GetPropertyValue(int item, const QelUnicodeString& id,
                                     QelBaseUnknown_var& value) = 0;
  /// The number of items.
  virtual int GetItemCount() = 0;
  virtual QelResult GetReportRepresentation(QelIAnnBOMReportRepresentation_var& representation) = 0;
};
using QelIAnnBOM_var = QelHandle<QelIAnnBOM>;

/// The bills of material of a drawing.
class QelIAnnBOMs : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIAnnBOMs, QelBaseUnknown);

 public:
  /// Makes a new, empty bill.
  virtual QelResult CreateBOM(QelIAnnBOM_var& bom) = 0;
  /// The bill of a source: a bill itself, or a product (`QelIProduct`), whose components are the
  /// items and whose bill's properties are the columns; the same bill at each call.
  virtual QelResult GetBOM(QelBaseUnknown* source, QelIAnnBOM_var& bom) = 0;
};
using QelIAnnBOMs_var = QelHandle<QelIAnnBOMs>;
