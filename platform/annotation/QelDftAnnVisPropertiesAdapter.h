#pragma once

#include "platform/visu/QelIVisProperties.h"

/// The graphic properties of an annotation that is no text but holds texts: the colour of its
/// texts (sub-element 1) lies in the runs of the texts that the kind lists, and a colour of the
/// whole reaches them too. The rest is stored as for any feature, where a sub-element without a
/// value of its own has that of the whole.
class QEL_API QelDftAnnVisPropertiesAdapter : public QelExtIVisProperties {
  QEL_CLASS(QelDftAnnVisPropertiesAdapter, QelExtIVisProperties);

 public:
  /// Texts of this version and later have a colour of their own; before it they show the colour
  /// of the whole.
  static constexpr int kFirstVersionWithTextColor = 27;

  QelResult SetPropertiesAtt(const QelVisPropertiesValues& values, QelVisPropertyType type,
                             QelVisGeometry geometry,
                             QelVisSubElement sub = QelVisSubElement::Whole) override;
  QelResult GetPropertiesAtt(QelVisPropertiesValues& values, QelVisPropertyType type,
                             QelVisGeometry geometry,
                             QelVisSubElement sub = QelVisSubElement::Whole) override;

  /// Appends the kind's texts, each answering `QelIDftTextProperties`.
  virtual QelResult GetTextElements(QelList<QelBaseUnknown_var>& texts) = 0;
  virtual QelResult GetAnnotationVersion(int& version) = 0;

 private:
  void ColorTexts(const QelColor& color);
};
