#pragma once

#include "QelDrwTextRangeBagRep.h"
#include "QelDrwTextRangeVisuData.h"
#include "QelListPtrQelDrwTextGroup.h"

#include "platform/visu/Qel2DCustomRep.h"

class QelDrwHeaderGroup;
class QelIDftAnnDataFromStd;

/// The rep of an edge indicator: the corner's two strokes (the first child), the texts of its
/// slots, then what the display adds. The corner stands at the origin, its strokes along +x and
/// +y; each text is placed clear of what was placed before it, so the slots go in the order 1, 4,
/// 2, 3, 5.
class GLOSSMARK_API QelAnnIndicEdge2DBagRep : public QelDrwTextRangeBagRep {
  GLOSSMARK_CLASS(QelAnnIndicEdge2DBagRep, QelDrwTextRangeBagRep);

 public:
  /// How a slot's text stands off the corner, in text heights.
  struct Offsets {
    float inside = 0.2F;
    float beyond = 0.2F;
    float across = 0.3F;
  };
  /// What every text of the indicator is laid out with.
  struct Layout {
    const QelIDftAnnDataFromStd* standard = nullptr;
    Offsets offsets;
    float textHeight = 0;
    double lineSpacing = 0;
    int version = 0;
    bool markedForLinking = false;
  };

  QelAnnIndicEdge2DBagRep();

  /// The two strokes, each `height` times the stroke ratio long; the leaders run `leaderGap`
  /// below the corner.
  void BuildSymbol(float height, float leaderGap);
  /// Lays out and places the text of a slot from 1 to 5; a text that gives no rep is left out.
  void AddText(int slot, const QelListPtrQelDrwTextGroup& runs, const QelDrwHeaderGroup* header,
               const Layout& layout);

  /// Around the strokes and the texts placed so far.
  const Qel2DBoundingBox& GetBoundingBox() const { return box_; }
  /// Where the leaders run: across the strokes and the texts of slots 1 and 4, and below the
  /// corner by the gap; its top is that of the bounding box.
  Qel2DBoundingBox GetLeaderBox() const;
  QelDrwTextExtents GetExtents() const;

  /// Also outlines the indicator when it is highlighted.
  void DrawPath(QelRender& render, QelRepPath& path) const override;
  bool AcceptsLeaderSplit() const override { return true; }

 private:
  void AddSegment(QelMathPoint2D from, QelMathPoint2D to, float leaderGap);
  QelMathPoint2D Place(int slot, const Qel2DBoundingBox& measured, const Layout& layout);

  QelRef<Qel2DCustomRep> symbol_;
  Qel2DBoundingBox box_;
  float leaderLeft_ = 0;
  float leaderRight_ = 0;
  float leaderBottom_ = 0;
  float slot4Width_ = 0;
};
