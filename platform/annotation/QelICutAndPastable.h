#pragma once

#include "platform/feature/QelSpecCopy.h"

/// The kind of container that objects are copied from or pasted into.
struct QelFormat {
  QelUnicodeString name;

  bool IsNamed(const QelUnicodeString& other) const { return name == other; }
};

/// A feature that can be cut, copied and pasted. All that `BoundaryExtract` gathers is copied at
/// once, then each copy gets its `Update`. A format may be null.
class QelICutAndPastable : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelICutAndPastable, QelBaseUnknown);

 public:
  /// Appends this object and whatever must be copied with it.
  virtual QelResult BoundaryExtract(QelListValQelBaseUnknown_var& extracted,
                                    const QelListValQelBaseUnknown_var& selected,
                                    const QelFormat* format) = 0;
  /// Cuts the links of this copy to whatever was not copied with it.
  virtual QelResult Update(const QelBaseUnknown_Associations& associations, const QelFormat* format,
                           const QelListValQelBaseUnknown_var& copies) = 0;
  /// Deletes the object.
  virtual QelResult Remove() = 0;
};
using QelICutAndPastable_var = QelHandle<QelICutAndPastable>;

/// Lets an object refuse a cut or a copy. One that does not answer it accepts both.
class QelICCPable : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelICCPable, QelBaseUnknown);

 public:
  /// Whether the object may go along with another that is cut or copied.
  virtual QelResult IsCCPable(const QelFormat* format, bool& allowed) = 0;
  /// Whether it may be cut or copied by itself, and if not, what to tell the user.
  virtual QelResult IsCCPableAlone(const QelFormat* format, bool& allowed,
                                   QelUnicodeString& message) = 0;
};
using QelICCPable_var = QelHandle<QelICCPable>;
