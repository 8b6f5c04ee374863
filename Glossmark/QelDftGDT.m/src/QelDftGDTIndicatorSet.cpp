#include "QelDftGDTIndicatorSet.h"

QelDftGDTIndicatorSetResult QelDftGDTBuildIndicatorSet(QelIDftGDT&, std::span<const QelMathPoint2D>,
                                                       float, const QelIDftAnnDataFromStd&,
                                                       const QelDrwComplexTextVisuData&) {
  return {};
}

QelDftGDTRowIndicators QelDftGDTReadRowIndicators(QelIDftGDT&, int) { return {}; }
