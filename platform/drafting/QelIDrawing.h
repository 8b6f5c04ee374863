#pragma once

// A drawing and its sheets. Lengths are in millimetres.

#include "platform/drafting/QelIDftAnnDataFromStd.h"
#include "platform/drafting/QelIView.h"

class QelIDrawing;

class QelISheet : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelISheet, QelBaseUnknown);

 public:
  /// Empty for a sheet that was not yet added to one.
  virtual QelHandle<QelIDrawing> GetDrawing() = 0;
  /// Every sheet has these two, at its origin and in its scale.
  virtual QelIView_var GetMainView() = 0;
  virtual QelIView_var GetBackgroundView() = 0;
  virtual double GetFormatWidth() = 0;
  virtual double GetFormatHeight() = 0;
  /// A detail belongs to the sheet, but is not shown on it.
  virtual QelResult AddView(const QelIView_var& view) = 0;
  virtual QelList<QelIView_var> GetViews() = 0;
  /// Whether the sheet holds the details of the drawing rather than its views; such a sheet takes
  /// no callout. No sheet here is one.
  virtual bool IsDetailSheet() = 0;
};
using QelISheet_var = QelHandle<QelISheet>;

/// The root of a document. A sheet leaves it by being deleted.
class QelIDrawing : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrawing, QelBaseUnknown);

 public:
  /// In their order.
  virtual QelList<QelISheet_var> GetSheets() = 0;
  virtual QelResult AddSheet(const QelISheet_var& sheet) = 0;
  /// Gives a sheet another position, counted from 1.
  virtual QelResult MoveSheet(const QelISheet_var& sheet, int position) = 0;
};
using QelIDrawing_var = QelHandle<QelIDrawing>;

/// Told about the sheets of its drawing once `QelAnnModelToolbox::ConnectToSheet` has connected it.
class QelISheetPageManager : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelISheetPageManager, QelBaseUnknown);

 public:
  virtual QelResult OnSheetAdded(const QelISheet_var& sheet) = 0;
  /// The sheet is still in the drawing's list.
  virtual QelResult OnSheetRemoving(const QelISheet_var& sheet) = 0;
  virtual QelResult OnSheetActivated(const QelISheet_var& sheet) = 0;
  virtual QelResult OnSheetRenamed(const QelISheet_var& sheet) = 0;
  virtual QelResult OnFormatChanged() = 0;
  virtual QelResult OnSheetsReordered() = 0;
  /// After the sheet announced by `OnSheetRemoving` has left the list.
  virtual QelResult OnSheetRemoved() = 0;
};
using QelISheetPageManager_var = QelHandle<QelISheetPageManager>;

/// Answered by containers. What it makes has no father yet; a closed container makes nothing.
class QelIDrwFactory : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwFactory, QelBaseUnknown);

 public:
  /// A document has one drawing; a second call gives nothing.
  virtual QelIDrawing_var CreateDrawing(const QelIDftAnnDataFromStd_var& standard) = 0;
  virtual QelISheet_var CreateSheet(double width, double height) = 0;
  /// Of the late type `DfView`, which comes with its make-up, `DfDrwDetail` or `DfViewNalt`.
  virtual QelIView_var CreateView(std::string_view lateType) = 0;
};
using QelIDrwFactory_var = QelHandle<QelIDrwFactory>;
