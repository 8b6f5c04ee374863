#pragma once

// Printers and matchers for points and vectors.

#include <gmock/gmock.h>

#include <ostream>

#include "platform/math/QelMath3D.h"

inline void PrintTo(const QelMathPoint2D& p, std::ostream* out) {
  *out << '(' << p.x << ", " << p.y << ')';
}
inline void PrintTo(const QelMathVector2D& v, std::ostream* out) {
  PrintTo(QelMathPoint2D{v.x, v.y}, out);
}
inline void PrintTo(const QelMathPoint& p, std::ostream* out) {
  *out << '(' << p.x << ", " << p.y << ", " << p.z << ')';
}

/// Matches a 2D point or vector, within what single precision keeps of a length on a sheet.
MATCHER_P2(IsAt, x, y, "") { return std::hypot(arg.x - x, arg.y - y) < 1e-4; }
