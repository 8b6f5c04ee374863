#pragma once

// As much of a dimension as its extension lines in space need.

#include <array>
#include <cstdint>
#include <optional>

#include "platform/math/QelMath3D.h"
#include "platform/object/QelObject.h"

struct QelDrwDim3DExtensionLines {
  struct Line {
    /// On the dimension's plane.
    QelMathPoint2D end;
    /// On the geometry.
    QelMathPoint anchor;
    bool shown = true;
    double overrun = 0;
  };

  /// An end (u, v) stands at `plane(u, v) + offset * normal`.
  QelMathPlane plane;
  double offset = 0;
  std::array<Line, 2> lines{};
  /// 0xRRGGBBAA, or 0 for the default.
  std::uint32_t color = 0;
  /// In millimetres.
  double thickness = 0;
};

class QelIDrwDimModel : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwDimModel, QelBaseUnknown);

 public:
  /// None for a dimension that lies on a sheet.
  virtual std::optional<QelDrwDim3DExtensionLines> Get3DExtensionLines() = 0;
};
using QelIDrwDimModel_var = QelHandle<QelIDrwDimModel>;

class QEL_API QelDrwDimension : public virtual QelIDrwDimModel {
  QEL_CLASS(QelDrwDimension, QelBaseUnknown);

 public:
  explicit QelDrwDimension(const std::optional<QelDrwDim3DExtensionLines>& lines) : lines_(lines) {}

  std::optional<QelDrwDim3DExtensionLines> Get3DExtensionLines() override { return lines_; }

 private:
  std::optional<QelDrwDim3DExtensionLines> lines_;
};

struct QEL_API QelDrwDimThicknessConverter {
  /// The thickness of a graphic attribute set, from 1, whose pen is nearest to that width.
  static int ToDisplayThickness(double millimetres);
};
