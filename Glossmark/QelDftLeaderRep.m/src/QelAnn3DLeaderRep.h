#pragma once

#include <optional>
#include <span>

#include "Glossmark.h"

#include "platform/annotation/QelDrwLeaderAndArrowVisuData.h"
#include "platform/visu/Qel3DRep.h"
#include "platform/visu/QelVisPropertiesValues.h"

class QelIDftAnnDataFromStd;

/// A leader in space. The first and the last segment, which carry the symbols, are 2D leader reps
/// laid into a plane each; the last child holds the other lines.
class GLOSSMARK_API QelAnn3DLeaderRep : public Qel3DBagRep {
  GLOSSMARK_CLASS(QelAnn3DLeaderRep, Qel3DBagRep);

 public:
  /// A line from the element that the tip stands beyond, to `overrun` past the tip.
  struct ExtensionLine {
    QelMathPoint start;
    double overrun = 0;
  };

  /// `points` run from the annotation to the tip. With fewer than two the rep is empty.
  QelAnn3DLeaderRep(std::span<const QelMathPoint> points, const QelDrwLeaderAndArrowVisuData& data,
                    QelIDftAnnDataFromStd* standard,
                    const std::optional<ExtensionLine>& extension = std::nullopt);

  void ApplyVisProperties(const QelVisPropertiesValues& values);
};
