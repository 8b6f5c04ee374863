#pragma once

#include <optional>

#include "QelDrwLeaderRepData.h"

#include "platform/visu/Qel2DCustomRep.h"
#include "platform/visu/QelEndSymbol.h"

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

  Qel2DBoundingBox ComputeSymbolBox() const { return symbol_.GetBox(); }
  /// Adds the masks that lie under the symbol.
  void ManageBlanking(Qel2DCustomRep& rep, const QelDrwLeaderRepData::Blanking& blanking) const;
  void AddTo(Qel2DCustomRep& rep) const { symbol_.AddTo(rep); }

 private:
  using Polygon = std::vector<QelMathPoint2D>;

  std::vector<Polygon> Masks(double margin) const;

  QelEndSymbol symbol_;
};
