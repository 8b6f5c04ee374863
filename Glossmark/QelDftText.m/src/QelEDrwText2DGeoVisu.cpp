/*
 * Decides whether the frame of a text interrupts its leaders, and takes the rest of the display
 * from `QelDrwTextVisuExt`. One class serves both the display and the ditto interface.
 */
#include <algorithm>

#include "QelDrwTextVisuExt.h"

#include "platform/drafting/QelDrwEltWithLeaderToolbox.h"

namespace {

// The leaders of older texts run through the frame.
constexpr int kFirstVersionHidingLeaders = 26;

bool HidesLeaders(QelDrwFrameType type) {
  using enum QelDrwFrameType;
  constexpr QelDrwFrameType kShapes[] = {Rectangle, Square, Circle,  ScoredCircle, Diamond,
                                         Triangle,  Set,    SymPart, SymSet,       ScoredRectangle};
  // The type is reduced to its shape before the lookup, and a text without a frame counts as
  // hiding too.
  return type == None || std::ranges::find(kShapes, QelShapeOf(type)) != std::end(kShapes);
}

/// The display of a text.
class QelEDrwText2DGeoVisu : public QelDrwTextVisuExt {
  GLOSSMARK_CLASS(QelEDrwText2DGeoVisu, QelDrwTextVisuExt);

 protected:
  QelResult AddFrameInterruptions(std::span<const QelMathPoint2D> points, std::vector<double>& gaps,
                                  std::span<const QelMathPoint2D> contour) override {
    // Version 25 leaves `gaps` as it came; version 26 without a frame adds to it. Both answer
    // `kQelOk`.
    if (GetAnnotationVersion() >= kFirstVersionHidingLeaders && HidesLeaders(_FrameType)) {
      QelDrwEltWithLeaderToolbox::AddInterruptionsForLeaderBlanking(points, gaps, contour,
                                                                    _FrameType);
    }
    return kQelOk;
  }
};

}  // namespace

QEL_BIND_TIE("DrwText", QelI2DGeoVisu, QelEDrwText2DGeoVisu);
QEL_BIND_TIE("DrwText", QelIDftDittoVisu, QelEDrwText2DGeoVisu);
