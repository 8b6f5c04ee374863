#pragma once

#include <optional>
#include <span>

#include "platform/visu/Qel2DCustomRep.h"
#include "platform/visu/QelSymbolType.h"

// How each symbol ends a line, one row per symbol. Leaders, and the sheets that show their symbols,
// place them, size them and stop their lines short of them through these rows.

/// How a symbol stands at the end of a line.
enum class QelEndPlacement {
  /// Its tip on the end, pointing away from the line.
  Arrow,
  /// An arrowhead whose base lies across the end and whose tip points along the line.
  Standing,
  /// Upright around the end.
  Centered,
};

/// How far short of the symbol the line stops.
enum class QelEndPullBack {
  None,
  /// To the base of the arrow.
  ArrowLength,
  /// As `ArrowLength`, where filled arrows are asked for too.
  FilledArrowLength,
  /// To the tip of a standing arrowhead.
  StandingLength,
  /// To a circle of the size.
  Radius,
  /// To a square of the size.
  SquareEdge,
};

/// The box that a symbol counts for.
enum class QelEndExtent { None, Cross, Square, Wave, Arrow, DoubleArrow };

/// Which of a standard's symbol sizes a symbol takes.
enum class QelEndSize { Arrow, Triangle, Dot, Mark };

/// The masks that lie under a symbol.
enum class QelEndMask { None, Arrowhead, TwoArrowheads, Wave, Circle, Square, Plus, Cross };

struct QelEndSymbolRow {
  QelSymbolType type = QelSymbolType::None;
  QelEndPlacement placement = QelEndPlacement::Centered;
  QelEndPullBack pullBack = QelEndPullBack::None;
  QelEndExtent extent = QelEndExtent::None;
  QelEndMask mask = QelEndMask::None;
  /// The arrowhead that a standing symbol is drawn as.
  QelSymbolType standsAs = QelSymbolType::None;
  /// What a symbol that hides the line is drawn as where the line stops short of it; `None` for
  /// itself.
  QelSymbolType hollow = QelSymbolType::None;
  /// Drawn as the outline of its box where it is hollow.
  bool hollowAsBox = false;
  /// A wave has no sides; where `QelEndSymbolLook::fullWave` it keeps its whole size.
  bool hasSides = true;
  QelEndSize size = QelEndSize::Arrow;
};

namespace qel_end_symbol_rows {

using enum QelSymbolType;
using Placement = QelEndPlacement;
using PullBack = QelEndPullBack;
using Extent = QelEndExtent;
using Mask = QelEndMask;
using Size = QelEndSize;

constexpr QelEndSymbolRow Arrowhead(QelSymbolType type) {
  return {.type = type,
          .placement = Placement::Arrow,
          .extent = Extent::Arrow,
          .mask = Mask::Arrowhead};
}

constexpr QelEndSymbolRow Disc(QelSymbolType type) {
  return {.type = type, .extent = Extent::Square, .mask = Mask::Circle, .size = Size::Mark};
}

inline constexpr QelEndSymbolRow kRows[] = {
    {.type = Cross, .extent = Extent::Cross, .mask = Mask::Cross, .size = Size::Mark},
    {.type = Plus, .extent = Extent::Square, .mask = Mask::Plus, .size = Size::Mark},
    {.type = Slash, .extent = Extent::Cross, .size = Size::Mark},
    Arrowhead(SimpleArrow),
    Arrowhead(SymetricArrow),
    {.type = ClosedArrow,
     .placement = Placement::Arrow,
     .pullBack = PullBack::ArrowLength,
     .extent = Extent::Arrow,
     .mask = Mask::Arrowhead,
     .hollow = SymetricArrow},
    {.type = FilledArrow,
     .placement = Placement::Arrow,
     .pullBack = PullBack::FilledArrowLength,
     .extent = Extent::Arrow,
     .mask = Mask::Arrowhead},
    Disc(SymetricCircle),
    {.type = Circle,
     .pullBack = PullBack::Radius,
     .extent = Extent::Square,
     .mask = Mask::Circle,
     .hollow = SymetricCircle,
     .size = Size::Mark},
    {.type = FilledCircle, .extent = Extent::Square, .mask = Mask::Circle, .size = Size::Dot},
    Disc(CrossCircle),
    {.type = WhiteFilledSquare,
     .pullBack = PullBack::SquareEdge,
     .extent = Extent::Square,
     .mask = Mask::Square,
     .hollowAsBox = true,
     .size = Size::Mark},
    {.type = BlackFilledSquare, .extent = Extent::Square, .mask = Mask::Square, .size = Size::Mark},
    {.type = Triangle,
     .placement = Placement::Standing,
     .pullBack = PullBack::StandingLength,
     .extent = Extent::Square,
     .mask = Mask::Arrowhead,
     .standsAs = ClosedArrow,
     .size = Size::Triangle},
    {.type = FilledTriangle,
     .placement = Placement::Standing,
     .extent = Extent::Square,
     .mask = Mask::Arrowhead,
     .standsAs = FilledArrow,
     .size = Size::Triangle},
    {.type = Square, .extent = Extent::Square, .mask = Mask::Square, .size = Size::Mark},
    {.type = DoubleArrow,
     .placement = Placement::Arrow,
     .extent = Extent::DoubleArrow,
     .mask = Mask::TwoArrowheads},
    {.type = WaveArrow,
     .placement = Placement::Arrow,
     .extent = Extent::Wave,
     .mask = Mask::Wave,
     .hasSides = false},
    {.type = DoubleFilledArrow,
     .placement = Placement::Arrow,
     .extent = Extent::DoubleArrow,
     .mask = Mask::TwoArrowheads},
};

/// For every other code: centred, and nothing to count or mask.
inline constexpr QelEndSymbolRow kPlainRow{};

}  // namespace qel_end_symbol_rows

/// Every symbol that can end a line.
inline constexpr std::span<const QelEndSymbolRow> kQelEndSymbolRows = qel_end_symbol_rows::kRows;

constexpr const QelEndSymbolRow& QelEndSymbolRowOf(QelSymbolType type) {
  for (const QelEndSymbolRow& row : kQelEndSymbolRows) {
    if (row.type == type) return row;
  }
  return qel_end_symbol_rows::kPlainRow;
}

/// What an older look of the symbols lacks; the current look has all of it.
struct QelEndSymbolLook {
  /// The size of an arrow runs along its sides, not along its axis.
  bool sizeAlongSides = true;
  /// A symbol that would hide the line is drawn hollow, for the line stops short of it.
  bool hollow = true;
  /// A wave keeps its whole size.
  bool fullWave = true;
};

/// A symbol placed at the end of a line.
class QEL_API QelEndSymbol {
 public:
  /// `neighbor` is the nearest point of the line that differs from `end`; without one, every symbol
  /// is centred on the end. `size` is the length of an arrow, or the width of any other symbol;
  /// `halfAngle` is half the opening of an arrow, in radians.
  QelEndSymbol(QelSymbolType type, QelMathPoint2D end, std::optional<QelMathPoint2D> neighbor,
               double size, double halfAngle, QelEndSymbolLook look = {});

  /// How far short of its end a line stops, which runs along `segment` from there.
  static double GetPullBack(QelSymbolType type, double size, double halfAngle,
                            QelMathVector2D segment, bool filledArrowToo);

  /// The row of the symbol as drawn, which may be a hollow twin or an arrowhead.
  const QelEndSymbolRow& GetRow() const { return QelEndSymbolRowOf(type_); }
  /// The tip of an arrow, else the centre.
  QelMathPoint2D GetPoint() const { return point_; }
  /// Towards the tip.
  QelMathDirection2D GetDirection() const { return direction_; }
  double GetSize() const { return size_; }
  double GetHalfAngle() const { return halfAngle_; }

  Qel2DBoundingBox GetBox() const;
  void AddTo(Qel2DCustomRep& rep, QelGraphicAttributeSet attributes = {}) const;

 private:
  enum class Primitive { Arrow, Box, Centered };

  void BecomeArrow(const QelEndSymbolRow& row, QelMathPoint2D neighbor, QelEndSymbolLook look);
  void BecomeStanding(const QelEndSymbolRow& row, QelMathPoint2D neighbor, QelEndSymbolLook look);
  void BecomeCentered(const QelEndSymbolRow& row, QelEndSymbolLook look);
  Qel2DBoundingBox ArrowBox(double length) const;

  Primitive primitive_ = Primitive::Centered;
  QelSymbolType type_;
  QelMathPoint2D point_;
  QelMathDirection2D direction_;
  double size_;
  double halfAngle_;
};
