#pragma once

#include "platform/feature/QelISpecAttrAccess.h"

/// Turns stored values of older documents into the attributes of the current model.
struct QEL_API QelDrwMigrAttributes {
  /// Splits each real of `from`, which packs two 32-bit floats (the lower four bytes first), into
  /// `first` and `second`: appended to lists, or as single values for a single real. `first` may
  /// hold integers, which take the float truncated. `from` is then unset. `kQelFalse` when `from`
  /// has no value; `kQelFail` without access or key, or for attributes of other kinds.
  static QelResult MigrDouble(const QelISpecAttrAccess_var& attributes, QelAttrKey from,
                              QelAttrKey first, QelAttrKey second);
};
