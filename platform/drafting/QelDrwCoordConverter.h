#pragma once

// Points between a view and its sheet, by the view's make-up.

#include "platform/drafting/QelIView.h"

struct QEL_API QelDrwCoordConverter {
  /// From millimetres of the sheet to the coordinates of the view. A view without make-up stands
  /// at the sheet's origin in its scale. `kQelFail` without a view or an output.
  static QelResult SheetToView(const QelIView_var& view, const double sheet[2], double inView[2]);
  static QelResult ViewToSheet(const QelIView_var& view, const double inView[2], double sheet[2]);
};
