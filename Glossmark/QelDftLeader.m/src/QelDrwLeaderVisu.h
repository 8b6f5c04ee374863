#pragma once

#include "Glossmark.h"

#include "platform/visu/QelI2DGeoVisu.h"

/// The display of an arrow, or of a leader by itself, with the leaders that hang on it.
class QelDrwLeaderVisu : public QelExtIVisu {
  GLOSSMARK_CLASS(QelDrwLeaderVisu, QelExtIVisu);

 public:
  /// None for a leader without a stored anchor point.
  QelRef<Qel2DRep> BuildRep() override;

 protected:
  void SetLineGraphicAttribute(Qel2DRep& rep, QelVisPropertyType type,
                               const QelVisPropertiesValues& values) override;
};
