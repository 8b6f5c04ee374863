#pragma once

#include <unordered_map>
#include <unordered_set>

#include "platform/feature/QelISpecObject.h"

/// Tells which feature was copied to which.
class QEL_API QelBaseUnknown_Associations {
 public:
  void Associate(const QelBaseUnknown_var& source, const QelBaseUnknown_var& copy);
  /// The source that `copy` was made from; empty when it is no copy.
  QelBaseUnknown_var WasAssociatedTo(const QelBaseUnknown_var& copy) const;
  bool IsCopy(const QelBaseUnknown_var& feature) const;

 private:
  struct Pair {
    QelBaseUnknown_var source;
    QelBaseUnknown_var copy;
  };
  std::unordered_map<const QelBaseUnknown*, Pair> pairs_;
  /// From each copy to its source.
  std::unordered_map<const QelBaseUnknown*, QelBaseUnknown_var> copies_;
};

/// Copies features, with their attributes, properties and aggregated features, into a container.
/// The copies have no father and no extensions. A link to a feature that is copied along leads to
/// its copy; other links stay shared. Gives one entry for each source, empty where it is no living
/// feature or the container is not open.
QEL_API QelListValQelISpecObject_var
QelCopyFeatures(const QelListValQelBaseUnknown_var& sources, const QelIContainer_var& container,
                QelBaseUnknown_Associations* associations = nullptr);

/// The same for one feature.
QEL_API QelISpecObject_var InstanciateForCopy(const QelBaseUnknown_var& source,
                                              const QelIContainer_var& container);
