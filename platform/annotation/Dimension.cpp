// A dimension, as far as annotations meet one: a segment of the view that links can follow and
// that moves with its shape. It draws as its line.

#include "platform/annotation/QelDrwEarlierKinds.h"
#include "platform/drafting/QelIDrwDimModel.h"
#include "platform/drafting/QelIDrwGeometry.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelLateType.h"

namespace {

[[maybe_unused]] const QelLateType& kDimension =
    QelLateType::Define(DfDrwDimension, DfDrwGeometry, kQelDraftCatalog);

class DimensionExt : public virtual QelIDrwDimDimension, public virtual QelIDrwDimModel {
  QEL_CLASS(DimensionExt, QelBaseUnknown);

 public:
  /// It lies on its sheet.
  std::optional<QelDrwDim3DExtensionLines> Get3DExtensionLines() override { return {}; }
};

}  // namespace

QEL_BIND(DfDrwDimension, QelIDrwDimDimension, DimensionExt);
QEL_BIND(DfDrwDimension, QelIDrwDimModel, DimensionExt);
