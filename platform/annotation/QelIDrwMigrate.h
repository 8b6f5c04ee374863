#pragma once

#include "platform/object/QelObject.h"

class QelIView;

/// An annotation of an earlier late type.
class QelIDrwMigrate : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwMigrate, QelBaseUnknown);

 public:
  /// Makes its equivalent of the current type and gives an interface of that, with one reference,
  /// in an output that must arrive empty. The earlier annotation is left for the caller to delete.
  virtual QelResult Migrate(const QelIID& iid, void** result) = 0;
};
using QelIDrwMigrate_var = QelHandle<QelIDrwMigrate>;

/// Replaces each annotation of the view that can be migrated, and tells how many there were.
QEL_API int QelMigrateAnnotations(QelIView& view);
