#pragma once

#include <optional>
#include <vector>

#include "platform/annotation/QelAnnotationCodes.h"
#include "platform/annotation/QelTextBasicServices.h"
#include "platform/math/QelMath2D.h"
#include "platform/visu/QelSymbolType.h"

class QelIDftAnnDataFromStd;

/// What is masked around the head of a leader. The codes are those of a text's blanking.
enum class QelDrwLeaderBlankingMode : int { None = 0, AroundSymbol = 1, AlsoOnGeometry = 2 };

/// Everything a `QelDrwLeaderRep` is drawn from, in the coordinates of the bag that will hold it.
struct QelDrwLeaderRepData {
  /// A thin line that joins an end of the leader to the element it stands beyond.
  struct AdditionalLine {
    QelMathPoint2D start;
    /// How far it runs past the end of the leader.
    double overrun = 0;
  };

  struct End {
    QelSymbolType symbol = QelSymbolType::None;
    QelDrwSymbolSize size{0, 0};
    std::optional<AdditionalLine> additionalLine{};
  };

  struct Blanking {
    /// Whether the head is masked. The mode also applies to the movable mark.
    bool on = false;
    QelDrwLeaderBlankingMode mode = QelDrwLeaderBlankingMode::None;
    float symbolMargin = 0;
    float geometryMargin = 0;
  };

  /// A symbol at a bend. It takes the place of the tail symbol.
  struct Anchor {
    static constexpr float kDefaultSize = 3;

    QelLeaderAnchorSymbol symbol = QelLeaderAnchorSymbol::None;
    float size = kDefaultSize;
    /// Of the point that carries it, from 1.
    int index = 0;
    /// Also orients the movable mark.
    QelMathDirection2D direction{};
  };

  /// The mark of a movable datum target, at the last point.
  struct Movable {
    bool shown = false;
    double size = 0;
    bool blanking = false;
    float margin = 0;
  };

  /// From the head to the annotation.
  std::vector<QelMathPoint2D> points{};
  /// The start and the end of each hidden stretch: the number of a segment plus a fraction of it.
  std::vector<double> gaps{};
  End head{};
  End tail{};
  Blanking blanking{};
  Anchor anchor{};
  Movable movable{};
  /// Only an anchor symbol needs it.
  QelIDftAnnDataFromStd* standard = nullptr;
  /// That of the leader.
  int version = 0;
};
