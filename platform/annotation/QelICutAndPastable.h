#pragma once

#include <unordered_map>

#include "platform/object/QelObject.h"

class QelIContainer;

/// The kind of container that objects are copied from or pasted into.
struct QelFormat {
  QelUnicodeString name;

  bool IsNamed(const QelUnicodeString& other) const { return name == other; }
};

/// Pairs the objects of one copy or paste with their copies. It keeps none of them alive.
class QEL_API QelBaseUnknown_Associations {
 public:
  void Associate(QelBaseUnknown& original, QelBaseUnknown& copy);
  /// The copy of an object; empty when it was not copied.
  QelBaseUnknown_var IsAssociatedTo(const QelBaseUnknown* original) const;
  /// The object that `copy` was made from, or empty.
  QelBaseUnknown_var WasAssociatedTo(const QelBaseUnknown* copy) const;

 private:
  using Map = std::unordered_map<const QelBaseUnknown*, QelBaseUnknown_WR>;

  Map copies_;
  Map originals_;
};

/// An object that can be cut, copied and pasted. A copy takes three steps, each made for all
/// objects before the next: `BoundaryExtract`, `Create`, and `Update` on the copies. A format may
/// be null.
class QelICutAndPastable : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelICutAndPastable, QelBaseUnknown);

 public:
  /// Appends this object and whatever must be copied with it.
  virtual QelResult BoundaryExtract(QelListValQelBaseUnknown_var& extracted,
                                    const QelListValQelBaseUnknown_var& selected,
                                    const QelFormat* format) = 0;
  /// A fatherless copy in the container, recorded in `associations`; empty on failure.
  virtual QelBaseUnknown_var Create(const QelHandle<QelIContainer>& container,
                                    QelBaseUnknown_Associations& associations) = 0;
  /// Points this copy at the copies of what it points at, and cuts its other links.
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
