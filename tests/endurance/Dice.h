#pragma once

#include <array>
#include <limits>
#include <random>

#include "GlossmarkLimits.h"

#include "platform/system/QelUnicodeString.h"

/// Seeded arguments: most are plausible, some are as bad as can be.
class Dice {
 public:
  explicit Dice(unsigned seed) : engine_(seed) {}

  int Below(std::size_t count) { return static_cast<int>(engine_() % count); }
  bool OneIn(int count) { return Below(count) == 0; }

  template <class Range>
  auto Pick(const Range& range) {
    return std::size(range) ? range[Below(std::size(range))]
                            : std::remove_cvref_t<decltype(range[0])>{};
  }

  /// Usually from 0 to `last`.
  int Index(int last) { return OneIn(kBadOdds) ? Pick(kBadIntegers) : Below(last + 1); }

  /// Usually from -`reach` to `reach`.
  int Offset(int reach) {
    return OneIn(kBadOdds) ? Pick(kBadIntegers) : Below(2 * reach + 1) - reach;
  }

  template <class Enum>
  Enum Code(int last) {
    return Enum{Index(last)};
  }

  /// Usually from 0 to `limit`.
  double Real(double limit) {
    using Limits = std::numeric_limits<double>;
    constexpr double kBad[] = {0,
                               -0.0,
                               -1,
                               1e-300,
                               1e30,
                               1e300,
                               -1e300,
                               kMaxTextSize + 1,
                               kMaxTextSpacing + 1,
                               1e9,
                               Limits::infinity(),
                               -Limits::infinity(),
                               Limits::quiet_NaN()};
    constexpr int kSteps = 1000;
    return OneIn(kBadOdds) ? Pick(kBad) : limit * Below(kSteps) / kSteps;
  }

  /// Two coordinates for an interface, or now and then null. They outlast the next three calls.
  const double* Point() {
    constexpr double kExtent = 100;
    if (OneIn(kBadOdds)) return nullptr;
    auto& point = points_[++pointCount_ % points_.size()];
    point = {Real(kExtent), Real(kExtent)};
    return point.data();
  }

  /// A few pieces, often none; very rarely a string of 100,000 characters, which costs time.
  QelUnicodeString String() {
    constexpr const char* kPieces[] = {
        "12", "Note", " ", "deburr all edges", "\n", "\t", "{", "}", "\\", "⌀", "𝄞", ";"};
    if (OneIn(kLongOdds)) return QelUnicodeString(std::u16string(kLongLength, u"x;{ \n"[Below(5)]));
    QelUnicodeString string;
    for (int count = Below(4); count > 0; --count) string += Pick(kPieces);
    return string;
  }

 private:
  static constexpr int kBadOdds = 25;
  static constexpr int kLongOdds = 2000;
  static constexpr std::size_t kLongLength = 100000;
  /// The integers that break careless arithmetic and bounds: each bound of a count, plus one.
  static constexpr int kBadIntegers[] = {std::numeric_limits<int>::min(),
                                         -2,
                                         -1,
                                         0,
                                         1000,
                                         kMaxLeaderNesting + 1,
                                         kMaxFrameRows + 1,
                                         kMaxFrameBoxes + 1,
                                         kMaxTableLines + 1,
                                         kMaxPaddedTextListSize + 1,
                                         kMaxTableCells + 1,
                                         std::numeric_limits<int>::max()};

  std::mt19937 engine_;
  std::array<std::array<double, 2>, 4> points_{};
  std::size_t pointCount_ = 0;
};
