#pragma once

#include <optional>

#include "QelDrwLeaderRepData.h"

#include "platform/visu/Qel2DCustomRep.h"

/// The symbol at the head or the tail of a leader, as the leader's version draws it.
class QelDrwLeaderEndSymbol {
 public:
  enum class Side { Head, Tail };

  /// `neighbor` is the nearest point of the leader that differs from `end`. Without one, every
  /// symbol is centred on the end.
  QelDrwLeaderEndSymbol(const QelDrwLeaderRepData::End& data, Side side, QelMathPoint2D end,
                        std::optional<QelMathPoint2D> neighbor, int version);

  /// How far short of its end the line stops, so that it does not run into a hollow symbol.
  /// `segment` is the one at that end.
  static double GetPullBack(const QelDrwLeaderRepData::End& data, QelMathVector2D segment,
                            bool filledArrowToo);

  Qel2DBoundingBox ComputeSymbolBox() const;
  /// Adds the masks that lie under the symbol.
  void ManageBlanking(Qel2DCustomRep& rep, const QelDrwLeaderRepData::Blanking& blanking) const;
  void AddTo(Qel2DCustomRep& rep) const;

 private:
  enum class Primitive { Arrow, Rectangle, Centered };
  using Polygon = std::vector<QelMathPoint2D>;

  void BecomeArrow(Side side, QelMathPoint2D neighbor, int version);
  void BecomeTriangle(QelMathPoint2D neighbor, int version);
  void BecomeCentered(int version);
  Qel2DBoundingBox ArrowBox(double length) const;
  std::vector<Polygon> Masks(double margin) const;

  Primitive primitive_ = Primitive::Centered;
  QelSymbolType type_;
  /// The tip of an arrow, else the centre.
  QelMathPoint2D point_;
  /// Towards the tip.
  QelMathDirection2D direction_;
  double size_;
  /// Half the opening of an arrow, in radians.
  double angle_;
};
