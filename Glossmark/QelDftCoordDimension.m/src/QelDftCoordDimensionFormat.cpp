#include "Glossmark.h"
#include "QelDftCoordDimensionKind.h"

#include "platform/annotation/QelIDrwDimFormat.h"

/// The value format of a coordinate dimension, which its style writes and its text follows.
class QelDftCoordDimensionFormat : public QelAnnFormatProperty {
  GLOSSMARK_CLASS(QelDftCoordDimensionFormat, QelAnnFormatProperty);

 public:
  QelDftCoordDimensionFormat() : QelAnnFormatProperty(kPropertyName) {}

 private:
  static inline const std::string kPropertyName{kCoordDimensionFacts.formatProperty};
};

QEL_BIND_BOA(DfDftCoordDimension, QelIDrwDimFormat, QelDftCoordDimensionFormat);
