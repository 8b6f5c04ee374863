#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelDrwCoordConverter.h"

namespace {

/// From view to sheet coordinates; none for a missing view.
bool Placement(const QelIView_var& view, QelMathTransformation2D& placement) {
  if (!view) return false;
  placement = QelMathTransformation2D();
  if (const QelIDftViewMakeUp_var makeUp = QelDftModelToolbox::FindMakeup(view))
    placement = makeUp->GetTransformation();
  return true;
}

}  // namespace

QelResult QelDrwCoordConverter::SheetToView(const QelIView_var& view, const double sheet[2],
                                            double inView[2]) {
  QelMathTransformation2D placement;
  if (!sheet || !inView || !Placement(view, placement)) return kQelFail;
  const auto toView = placement.Inverse();
  if (!toView) return kQelFail;
  const QelMathPoint2D point = toView->Apply(QelMathPoint2D{sheet[0], sheet[1]});
  inView[0] = point.x;
  inView[1] = point.y;
  return kQelOk;
}

QelResult QelDrwCoordConverter::ViewToSheet(const QelIView_var& view, const double inView[2],
                                            double sheet[2]) {
  QelMathTransformation2D placement;
  if (!inView || !sheet || !Placement(view, placement)) return kQelFail;
  const QelMathPoint2D point = placement.Apply(QelMathPoint2D{inView[0], inView[1]});
  sheet[0] = point.x;
  sheet[1] = point.y;
  return kQelOk;
}
