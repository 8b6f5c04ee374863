#include "Glossmark.h"

#include "platform/annotation/QelIDftCoordDimension.h"
#include "platform/annotation/QelIDrwDimFormat.h"

/// The numerical properties of a coordinate dimension: those of its value format, whose values are
/// lengths.
class QelEDftCoordDimensionNumProperties : public QelDrwNumericalPropertiesAdpater {
  GLOSSMARK_CLASS(QelEDftCoordDimensionNumProperties, QelDrwNumericalPropertiesAdpater);

 protected:
  QelResult GetDimFormat(int, QelIDrwDimFormat_var& format) override {
    format = this;
    QEL_REQUIRE_HANDLE(format);
    return kQelOk;
  }
  bool IsMagnitudeAccepted(int, int magnitude) override {
    return magnitude != static_cast<int>(QelIAnnNumericalDescription::Magnitude::Angle);
  }
};

QEL_BIND_BOA(DfDftCoordDimension, QelIDrwNumericalProperties, QelEDftCoordDimensionNumProperties);
