#include "QelEDrwTextSubStringAdapter.h"

#include "platform/annotation/QelIDftCoordDimension.h"

/// The selections of a coordinate dimension are those of a text.
class QelEDftCoordDimensionSubString : public QelEDrwTextSubStringAdapter {
  GLOSSMARK_CLASS(QelEDftCoordDimensionSubString, QelEDrwTextSubStringAdapter);
};

QEL_BIND_BOA(DfDftCoordDimension, QelIDrwSubString, QelEDftCoordDimensionSubString);
