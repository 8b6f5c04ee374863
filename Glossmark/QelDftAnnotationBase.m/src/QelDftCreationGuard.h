#pragma once

#include "platform/feature/QelISpecObject.h"

/// Deletes a new feature unless its creation comes as far as `Keep`, so that no early return leaves
/// a half-made one in the document.
class [[nodiscard]] QelDftCreationGuard {
 public:
  explicit QelDftCreationGuard(QelBaseUnknown_var feature) : feature_(std::move(feature)) {}
  ~QelDftCreationGuard() { QelDeleteFeature(feature_); }
  QelDftCreationGuard(const QelDftCreationGuard&) = delete;
  QelDftCreationGuard& operator=(const QelDftCreationGuard&) = delete;

  /// Gives the feature, which now stays.
  QelBaseUnknown_var Keep() { return std::move(feature_); }

  /// Keeps the feature by handing it to an output, provided that it answers the interface.
  template <class I>
  QelResult KeepAs(I** out) {
    *out = QelHandle<I>(feature_).Detach();
    if (!*out) return kQelNoInterface;
    feature_.Reset();
    return kQelOk;
  }

 private:
  QelBaseUnknown_var feature_;
};
