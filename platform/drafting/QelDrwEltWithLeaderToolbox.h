#pragma once

#include <span>
#include <vector>

#include "platform/drafting/QelDrwFrameType.h"
#include "platform/drafting/QelIDftAnnDataFromStd.h"
#include "platform/visu/Qel2DBoundingBox.h"

/// The families of standards that lead a leader to a text differently.
enum class QelDrwStandardCode : int {
  Other = -1,
  Iso = 0,
  /// Also ASME.
  Ansi = 1,
  Jis = 2,
};

/// The family of the standard of that name, or `unknown`.
constexpr QelDrwStandardCode QelStandardCodeOf(
    std::string_view name, QelDrwStandardCode unknown = QelDrwStandardCode::Iso) {
  if (name == DftStandardName_ANSI || name == DftStandardName_ASME) return QelDrwStandardCode::Ansi;
  if (name == DftStandardName_JIS) return QelDrwStandardCode::Jis;
  return name == DftStandardName_ISO ? QelDrwStandardCode::Iso : unknown;
}

/// Where leaders meet an annotation.
struct QEL_API QelDrwEltWithLeaderToolbox {
  /// The points on the frame that fills `box`, in the order of the anchors; only the left and the
  /// right one for a negated type. Without a frame these two lie `gap` below the box in ISO and
  /// JIS, whose leaders underline the text, and otherwise `gap` beside it.
  static std::vector<QelMathPoint2D> GetAvailableLeaderAnchorPoints(const Qel2DBoundingBox& box,
                                                                    QelDrwStandardCode standard,
                                                                    double gap,
                                                                    QelDrwFrameType frameType);

  /// Hides the stretches of a leader that lie inside a frame; one along its edge stays visible.
  /// `outline` has the corners of the frame's box, or without a frame any polygon.
  ///
  /// `interruptions` holds pairs of positions, where point k of the leader, counted from 1, is at
  /// k. When stretches are added, it comes back sorted and with overlapping ones joined.
  static void AddInterruptionsForLeaderBlanking(std::span<const QelMathPoint2D> leader,
                                                std::vector<double>& interruptions,
                                                std::span<const QelMathPoint2D> outline,
                                                QelDrwFrameType frameType);
};
