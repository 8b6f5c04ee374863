#pragma once

#include <span>
#include <vector>

#include "Glossmark.h"
#include "QelDrwComplexTextVisuData.h"

#include "platform/math/QelMath2D.h"
#include "platform/visu/Qel2DBagRep.h"

class QelDrwHeaderGroup;
class QelDrwTextGroup;
class QelIDftAnnDataFromStd;

/// The adjacent indicators and inline indications that stand at the right ends of the rows of a
/// tolerance frame, row by row and left to right, over a mask. Its children are the mask, the
/// lines, the symbols and the caption texts, in that order; the display mode of the visualisation
/// data may leave out the last ones. Coordinates are those of the frame's layout.
class GLOSSMARK_API QelAnnIndicatorSetRep : public Qel2DBagRep {
  GLOSSMARK_CLASS(QelAnnIndicatorSetRep, Qel2DBagRep);

 public:
  /// What a frame hands over to have its indicators drawn.
  struct Input {
    /// Asked for `QelIAnnIndicatorSet`: the frame, or any of its interfaces.
    QelBaseUnknown_var owner;
    /// Two per row: the top, then the bottom of the row's right end.
    std::span<const QelMathPoint2D> rowEnds;
    /// A run of the frame's texts; its bold flag makes the lines thick.
    const QelDrwTextGroup* style = nullptr;
    /// The shared header group, in which captions are laid out.
    const QelDrwHeaderGroup* header = nullptr;
    /// The frame's text height: that of the symbols, and the unit of the margins.
    float textHeight = 0;
    /// Gives the font and glyphs of the symbols.
    const QelIDftAnnDataFromStd* standard = nullptr;
    const QelDrwComplexTextVisuData* visuData = nullptr;
  };

  /// Draws the indicators of every row. Null when there is nothing to draw: no row, or no row with
  /// an indicator or an indication. A failure on the way is a failed check, and what was drawn
  /// stays.
  static QelRef<QelAnnIndicatorSetRep> Create(const Input& input);

  /// Two per row, top then bottom: where each row ends after its indicators, so that an outline
  /// passes outside them.
  const std::vector<QelMathPoint2D>& GetRowEndPoints() const { return rowEnds_; }
  /// Where leaders may attach, in the order of the frame's anchors: the middle of the end of each
  /// row that has an indicator or an indication, in row order, then for each indicator the top
  /// and bottom ends of its opening shape, and the middles and ends of the top and bottom sides of
  /// its symbol box and, when it shows a caption, of its caption box.
  const std::vector<QelMathPoint2D>& GetIndicatorPoints() const { return indicatorPoints_; }

 private:
  friend class QelAnnIndicatorSetBuilder;

  std::vector<QelMathPoint2D> rowEnds_;
  std::vector<QelMathPoint2D> indicatorPoints_;
};
