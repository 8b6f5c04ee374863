#pragma once

#include <string_view>
#include <vector>

#include "tests/sweep/Sweep.h"

namespace sweep {

/// One operation of an interface that an object answers, bound to that object. It keeps the
/// object, so that it can still be called once the feature is deleted.
struct Bound {
  std::string_view interface;
  std::string_view operation;
  /// Makes call `number` of the operation, as `Call` does.
  std::function<bool(Observer&, int number)> call;
};

template <class I>
void Bind(const QelBaseUnknown_var& target, std::string_view interface, std::vector<Bound>& bound,
          std::initializer_list<Row<I>> rows) {
  const QelHandle<I> handle = target;
  if (!handle) return;
  for (const Row<I>& row : rows) {
    bound.push_back({interface, row.name, [handle, row](Observer& observer, int number) {
                       return row.call(row.name, *handle, observer, number);
                     }});
  }
}

void BindInterfaces1(const QelBaseUnknown_var& target, std::vector<Bound>& bound);
void BindInterfaces2(const QelBaseUnknown_var& target, std::vector<Bound>& bound);
void BindInterfaces3(const QelBaseUnknown_var& target, std::vector<Bound>& bound);
void BindInterfaces4(const QelBaseUnknown_var& target, std::vector<Bound>& bound);

/// Every operation of the public interfaces that `target` answers, bound to it, in a fixed order.
inline std::vector<Bound> BindInterfaces(const QelBaseUnknown_var& target) {
  std::vector<Bound> bound;
  for (auto* bind : {BindInterfaces1, BindInterfaces2, BindInterfaces3, BindInterfaces4}) {
    bind(target, bound);
  }
  return bound;
}

}  // namespace sweep
