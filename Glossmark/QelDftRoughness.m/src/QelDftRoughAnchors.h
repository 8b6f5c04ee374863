#pragma once

#include <vector>

#include "QelDrwTextRangeVisuData.h"

#include "platform/math/QelMath2D.h"

class QelBaseUnknown;
class QelIDftAnnDataFromStd;

/// Where leaders meet a roughness symbol: under ISO and JIS on a line below its box, under the
/// American standards beside it at mid-height, unless their standard says otherwise.
struct QelDftRoughAnchors {
  /// The standard's "Annotation.Roughness.LeaderAnchorAccordingToStandard" is "Yes".
  static bool FollowsStandard(const QelIDftAnnDataFromStd& standard);
  /// Whether leaders meet the symbol beside it.
  static bool AreBeside(const QelIDftAnnDataFromStd& standard);
  /// Between the box and where leaders meet it: the standard's roughness value, else its text
  /// value, else `missing`.
  static double GetGap(const QelIDftAnnDataFromStd& standard, bool beside, double missing);
  /// Whether the third point under the box lies under its middle rather than under the apex: the
  /// symbol's anchor code is one of type 20.
  static bool UnderMiddle(QelBaseUnknown* symbol);
  /// From 1: left and right of the box, or under it at its left end, its right end, and under its
  /// middle or the apex.
  static std::vector<QelMathPoint2D> GetCandidates(const QelDrwTextExtents& box, bool underMiddle,
                                                   bool beside, double gap);
};
