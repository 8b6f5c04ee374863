#pragma once

#include "platform/object/QelObject.h"
#include "platform/visu/QelVisPropertiesValues.h"

/// The graphic properties of an object, per geometry and sub-element.
class QelIVisProperties : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIVisProperties, QelBaseUnknown);

 public:
  /// Stores the values of that type which `values` holds.
  virtual QelResult SetPropertiesAtt(const QelVisPropertiesValues& values, QelVisPropertyType type,
                                     QelVisGeometry geometry,
                                     QelVisSubElement sub = QelVisSubElement::Whole) = 0;
  /// Writes the values of that type and leaves the others. One that the sub-element lacks is that
  /// of the whole, or else the standard one; kQelStandardValue says that all of them are.
  virtual QelResult GetPropertiesAtt(QelVisPropertiesValues& values, QelVisPropertyType type,
                                     QelVisGeometry geometry,
                                     QelVisSubElement sub = QelVisSubElement::Whole) = 0;
  /// Writes the standard values of that type and leaves the others, like `GetPropertiesAtt`.
  /// Answers kQelStandardValue.
  virtual QelResult GetStandardProperties(QelVisPropertiesValues& values, QelVisPropertyType type,
                                          QelVisGeometry geometry) = 0;
  /// Where an editor applies a property of that type.
  virtual QelResult GetKindGeometry(QelVisPropertyType type, QelVisGeometry& geometry,
                                    QelVisSubElement& sub) = 0;
  /// kQelOk or kQelFail.
  virtual QelResult IsGeometrySupported(QelVisGeometry geometry) = 0;
};
using QelIVisProperties_var = QelHandle<QelIVisProperties>;

/// Keeps the properties in the feature, so that they are copied with it. Every feature has it
/// unless its type binds another. A write sends no event, but marks the feature's rep stale.
class QEL_API QelExtIVisProperties : public virtual QelIVisProperties {
  QEL_CLASS(QelExtIVisProperties, QelBaseUnknown);

 public:
  QelResult SetPropertiesAtt(const QelVisPropertiesValues& values, QelVisPropertyType type,
                             QelVisGeometry geometry,
                             QelVisSubElement sub = QelVisSubElement::Whole) override;
  QelResult GetPropertiesAtt(QelVisPropertiesValues& values, QelVisPropertyType type,
                             QelVisGeometry geometry,
                             QelVisSubElement sub = QelVisSubElement::Whole) override;
  /// Thin solid black lines and an opaque white fill, shown and pickable, on layer 0.
  QelResult GetStandardProperties(QelVisPropertiesValues& values, QelVisPropertyType type,
                                  QelVisGeometry geometry) override;
  QelResult GetKindGeometry(QelVisPropertyType type, QelVisGeometry& geometry,
                            QelVisSubElement& sub) override;
  QelResult IsGeometrySupported(QelVisGeometry geometry) override;
};

struct QEL_API QelDftVisPropertiesToolbox {
  static QelResult SetLayer(QelBaseUnknown* object, int layer);
};
