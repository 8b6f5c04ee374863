#pragma once

#include "Glossmark.h"

#include "platform/feature/QelISpecAttrAccess.h"

/// Turns stored values of older documents into the attributes of the current model.
struct GLOSSMARK_API QelDrwMigrAttributes {
  /// Splits each real of `from`, which packs two 32-bit floats (the lower four bytes first), into
  /// `first` and `second`. The reals of a list are appended to them, in order: `second` must hold
  /// reals, and `first` reals or integers, which take the float `Truncated`. A single real gives
  /// each of them one real, whatever they hold. `from` is then unset. `kQelFalse` when `from` has
  /// no value; `kQelFail` without access or key, or for attributes of other kinds.
  static QelResult MigrDouble(const QelISpecAttrAccess_var& attributes, QelAttrKey from,
                              QelAttrKey first, QelAttrKey second);
  /// The float of a packed real truncated to an integer; 0, which numbers nothing, for one that is
  /// no number or lies beyond the integers, as damaged data can hold.
  static int Truncated(float value);
};
