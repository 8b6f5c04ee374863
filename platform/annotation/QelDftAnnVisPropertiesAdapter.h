#pragma once

#include "platform/visu/QelIVisProperties.h"

/// The graphic properties of an annotation whose texts lie in text ranges of its own. The colour
/// of its texts (sub-element 1) lives in the runs of those texts; the whole annotation (0) also
/// colours them and stores its values for the lines (4) too; its shapes (2) share the whole's
/// values, and, before version 27, also the lines'. A kind names its texts and its version.
class QEL_API QelDftAnnVisPropertiesAdapter : public QelExtIVisProperties {
  QEL_CLASS(QelDftAnnVisPropertiesAdapter, QelExtIVisProperties);

 public:
  /// Sub-elements 1 and 3 and above store nothing.
  QelResult SetPropertiesAtt(const QelVisPropertiesValues& values, QelVisPropertyType type,
                             QelVisGeometry geometry,
                             QelVisSubElement sub = QelVisSubElement::Whole) override;
  /// The colour of sub-element 1 is that of the first text that has one.
  QelResult GetPropertiesAtt(QelVisPropertiesValues& values, QelVisPropertyType type,
                             QelVisGeometry geometry,
                             QelVisSubElement sub = QelVisSubElement::Whole) override;

 protected:
  /// Appends the annotation's texts, each answering `QelIDftTextRange` or `QelIDftTextProperties`.
  virtual QelResult GetTextElements(QelListValQelBaseUnknown_var& texts) = 0;
  /// Leaves `version` as it is when the annotation has none.
  virtual void GetAnnotationVersion(int& version) = 0;
};
