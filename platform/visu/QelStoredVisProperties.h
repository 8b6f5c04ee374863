#pragma once

// Private to the visualisation.

#include "platform/feature/QelFeature.h"
#include "platform/visu/QelVisPropertiesValues.h"

/// The graphic properties that were written to one feature. They lie in a list of integers that
/// the first write adds to it, so that they are copied and undone like any other attribute.
class QelStoredVisProperties {
 public:
  /// Takes any part of the feature.
  explicit QelStoredVisProperties(QelBaseUnknown* feature) : feature_(QelFeature::Of(feature)) {}

  /// Exactly what was written there.
  QelVisPropertiesValues Read(QelVisGeometry geometry = QelVisGeometry::Lines,
                              QelVisSubElement sub = QelVisSubElement::Whole) const;
  /// What was written for `under`, with what was written for `sub` over it, in one reading.
  QelVisPropertiesValues ReadOver(QelVisGeometry geometry, QelVisSubElement sub,
                                  QelVisSubElement under = QelVisSubElement::Whole) const;
  /// Writes what `ReadOver` gives of that type over `values`, and tells whether there was one.
  bool ReadOverInto(QelVisPropertiesValues& values, QelVisPropertyType type,
                    QelVisGeometry geometry, QelVisSubElement sub,
                    QelVisSubElement under = QelVisSubElement::Whole) const;
  /// Marks the feature's rep stale when it changes a value.
  QelResult Write(const QelVisPropertiesValues& values,
                  QelVisPropertyType type = QelVisPropertyType::All,
                  QelVisGeometry geometry = QelVisGeometry::Lines,
                  QelVisSubElement sub = QelVisSubElement::Whole);

 private:
  /// Null for what is no feature. The caller keeps it.
  QelFeature* feature_;
};
