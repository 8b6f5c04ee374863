#pragma once

#include "Glossmark.h"

#include "platform/visu/QelIVisProperties.h"

/// The graphic properties of a text. The colour of its characters lies in the runs; the shapes are
/// stored as the whole, and the lines and the fill of the frame apart.
class GLOSSMARK_API QelEDrwTextVisProperties : public QelExtIVisProperties {
  GLOSSMARK_CLASS(QelEDrwTextVisProperties, QelExtIVisProperties);

 public:
  QelResult SetPropertiesAtt(const QelVisPropertiesValues& values, QelVisPropertyType type,
                             QelVisGeometry geometry,
                             QelVisSubElement sub = QelVisSubElement::Whole) override;
  /// The colour of the whole is `kQelNotUniform` when its visible parts differ.
  QelResult GetPropertiesAtt(QelVisPropertiesValues& values, QelVisPropertyType type,
                             QelVisGeometry geometry,
                             QelVisSubElement sub = QelVisSubElement::Whole) override;
  QelResult GetStandardProperties(QelVisPropertiesValues& values, QelVisPropertyType type,
                                  QelVisGeometry geometry) override;
  /// The characters, while the text has a current sub-string.
  QelResult GetKindGeometry(QelVisPropertyType type, QelVisGeometry& geometry,
                            QelVisSubElement& sub) override;
  QelResult IsGeometrySupported(QelVisGeometry geometry) override;
};
