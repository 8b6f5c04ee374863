#pragma once

#include <span>

#include "QelDrwComplexTextLine.h"
#include "QelDrwComplexTextVisuData.h"

#include "platform/visu/Qel2DCustomRep.h"

class Qel2DGeometricTextGP;

/// Measures the lines of a text, from the first on, and sets each below the one before.
class QelDrwLineStacker {
 public:
  explicit QelDrwLineStacker(const QelDrwComplexTextVisuData& data)
      : data_(data), mode_(data.lineSpacingMode) {}

  /// Gives the line its extent and moves it down to its baseline.
  void Stack(QelDrwComplexTextLine& line, std::span<const Qel2DCustomRep::Item> primitives,
             bool isLast);
  /// For this line and all after it.
  void SetMode(QelDrwLineSpacingMode mode) { mode_ = mode; }
  const QelDrwComplexTextMetrics& Metrics() const { return metrics_; }

 private:
  /// Heights above the baseline of a line.
  struct Extent {
    double top = 0;
    double cap = 0;
    double bottom = 0;
    double scriptTop = 0;
    double scriptBottom = 0;
  };

  void MeasureText(const Qel2DGeometricTextGP& text, Extent& extent);
  void MeasureShape(const Qel2DGraphicPrimitive& shape, Extent& extent);
  void TrimToCapAndBaseline(Extent& extent, bool isText, bool isLast) const;
  void Place(const Extent& extent);

  const QelDrwComplexTextVisuData& data_;
  QelDrwLineSpacingMode mode_;
  QelDrwComplexTextMetrics metrics_;
  bool isFirst_ = true;
  double baseline_ = 0;
};
