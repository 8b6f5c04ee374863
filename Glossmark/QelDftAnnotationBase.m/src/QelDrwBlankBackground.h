#pragma once

#include "Glossmark.h"
#include "QelDrwLeaderRepData.h"

/// What the standard and an annotation's text properties say of the masks under its leaders.
struct QelDrwBlankBackground {
  double marginAroundLeader = 0;
  double marginAroundReference = 0;
  double marginAroundValue = 0;
  bool extendToFrame = false;
  bool aroundLeader = false;
  QelDrwLeaderBlankingMode mode = QelDrwLeaderBlankingMode::None;

  QelDrwLeaderRepData::Blanking ForHead() const {
    return {aroundLeader, mode, static_cast<float>(marginAroundLeader),
            static_cast<float>(marginAroundReference)};
  }
};

class QelIDftAnnDataFromStd;

/// What is missing keeps its default.
QelDrwBlankBackground GetBlankBackgroundParameters(QelBaseUnknown* annotation);

/// The margin of the mask around an annotation's value that `standard` gives; 0 where it gives
/// none, or without a standard.
GLOSSMARK_API double BlankingMarginAroundValue(const QelIDftAnnDataFromStd* standard);
