#pragma once

#include <iterator>
#include <list>
#include <unordered_map>
#include <vector>

#include "platform/object/QelObject.h"

/// Objects to tell of something, held weakly, each once, in the order they came. A walk goes over a
/// copy, so that the objects told may add or remove entries; an entry whose object has gone leaves
/// the list as the walk meets it, and one without the interface is skipped and stays. Adding and
/// removing take the same time however long the list is.
class QelListenerList {
 public:
  /// Fails for none.
  QelResult Add(QelBaseUnknown* object) {
    if (!object) return kQelUnexpected;
    QelBaseUnknown_WR entry(object);
    if (places_.contains(entry.Identity())) return kQelOk;
    entries_.push_back(entry);
    places_.emplace(entry.Identity(), std::prev(entries_.end()));
    return kQelOk;
  }
  QelResult Remove(QelBaseUnknown* object) {
    if (!object) return kQelUnexpected;
    Forget(QelBaseUnknown_WR(object).Identity());
    return kQelOk;
  }
  int Size() const { return static_cast<int>(entries_.size()); }

  /// Calls `hear` with each object listed when the walk starts, as `I`.
  template <class I, class Hear>
  void Tell(Hear&& hear) {
    const std::vector<QelBaseUnknown_WR> entries(entries_.begin(), entries_.end());
    for (const QelBaseUnknown_WR& entry : entries) {
      const QelBaseUnknown_var object = entry.Get();
      if (!object) {
        Forget(entry.Identity());
      } else if (const QelHandle<I> listener = object) {
        hear(*listener);
      }
    }
  }

 private:
  void Forget(const void* identity) {
    const auto place = places_.find(identity);
    if (place == places_.end()) return;
    entries_.erase(place->second);
    places_.erase(place);
  }

  std::list<QelBaseUnknown_WR> entries_;
  std::unordered_map<const void*, std::list<QelBaseUnknown_WR>::iterator> places_;
};
