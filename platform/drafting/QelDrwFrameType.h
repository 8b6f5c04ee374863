#pragma once

#include <optional>

#include "platform/system/QelUnicodeString.h"

/// The shape of a frame, which grows with its text. Each shape has a twin of stored size, whose
/// code is 50 higher. Runs and leaders also use negated codes.
enum class QelDrwFrameType : int {
  None = 0,
  Rectangle = 1,
  Square = 2,
  Circle = 3,
  ScoredCircle = 4,
  Diamond = 5,
  Triangle = 6,
  RightFlag = 7,
  LeftFlag = 8,
  BothFlag = 9,
  Oblong = 10,
  Ellipse = 11,
  RightOblong = 12,
  LeftOblong = 13,
  Sticking = 14,
  Set = 15,
  FixedSupport = 16,
  Nota = 17,
  SymPart = 18,
  SymSet = 19,
  ScoredRectangle = 20,
  Parallelogram = 21,
  FixedCircle = 53,
};

constexpr int kQelFixedFrameOffset = 50;
/// The last shape; each shape up to it has a row in `QelDrwFrameTable.h`.
constexpr QelDrwFrameType kQelLastFrameShape = QelDrwFrameType::Parallelogram;

constexpr bool QelHasStoredSize(QelDrwFrameType type) {
  return static_cast<int>(type) > kQelFixedFrameOffset;
}

/// The twin of stored size.
constexpr QelDrwFrameType QelWithStoredSize(QelDrwFrameType shape) {
  return QelDrwFrameType{static_cast<int>(shape) + kQelFixedFrameOffset};
}

/// The shape, from `Rectangle` to `Parallelogram`, whatever the sign of the code and whether or
/// not the size is stored; `None` for any other code.
constexpr QelDrwFrameType QelShapeOf(QelDrwFrameType type) {
  const long long code = static_cast<int>(type);
  const long long magnitude = code < 0 ? -code : code;
  const long long shape = magnitude - (magnitude > kQelFixedFrameOffset ? kQelFixedFrameOffset : 0);
  const bool known = shape <= static_cast<int>(kQelLastFrameShape);
  return known ? static_cast<QelDrwFrameType>(shape) : QelDrwFrameType::None;
}

/// "NoFrame", "Variable_Rectangle" and so on; "Fixed_Rectangle" for a stored size. Nothing for a
/// code that is negative or unknown.
QEL_API std::optional<QelUnicodeString> QelFrameNameOf(QelDrwFrameType type);
QEL_API std::optional<QelDrwFrameType> QelFrameTypeOf(const QelUnicodeString& name);
