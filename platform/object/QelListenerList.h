#pragma once

#include "platform/object/QelObject.h"

/// Objects to tell of something, held weakly, each once, in the order they came. A walk goes over a
/// copy, so that the objects told may add or remove entries; an entry whose object has gone leaves
/// the list as the walk meets it, and one without the interface is skipped and stays.
class QelListenerList {
 public:
  /// Fails for none.
  QelResult Add(QelBaseUnknown* object) {
    if (!object) return kQelUnexpected;
    if (entries_.Locate(object) == 0) entries_.Append(object);
    return kQelOk;
  }
  QelResult Remove(QelBaseUnknown* object) {
    if (!object) return kQelUnexpected;
    entries_.RemovePosition(entries_.Locate(object));
    return kQelOk;
  }
  int Size() const { return entries_.Size(); }

  /// Calls `hear` with each object listed when the walk starts, as `I`.
  template <class I, class Hear>
  void Tell(Hear&& hear) {
    const QelListValQelBaseUnknown_WR entries = entries_;
    for (const QelBaseUnknown_WR& entry : entries) {
      const QelBaseUnknown_var object = entry.Get();
      if (!object) {
        entries_.RemovePosition(entries_.Locate(entry));
      } else if (const QelHandle<I> listener = object) {
        hear(*listener);
      }
    }
  }

 private:
  QelListValQelBaseUnknown_WR entries_;
};
