#pragma once

enum class QelDrwAnnotationType : int {
  Balloon = 0,
  Text = 1,
  DatumFeature = 2,
  DatumTarget = 3,
  GDT = 4,
  Roughness = 5,
  Welding = 7,
  /// Also a leader by itself, and the head of an arrow.
  Other = 8,
  ArrowTail = 9,
  CoordDimension = 10,
  EdgeIndicator = 11,
};
