#pragma once

#include <optional>

#include "QelDrwTextRangeBagRep.h"
#include "QelDrwTextRangeVisuData.h"

#include "platform/visu/Qel2DCustomRep.h"

class QelDrwHeaderGroup;
class QelListPtrQelDrwTextGroup;
class QelIDftAnnDataFromStd;

/// The rep of a roughness symbol, in the symbol's own coordinates: the apex of the V on the origin,
/// y upwards, lengths in multiples of the text height h. Its children are the symbol's lines and
/// circles, the extension line, then the texts; the display puts the blanking before them and the
/// leaders after. The box covers the symbol and the texts as they were added, never the extension
/// line.
class GLOSSMARK_API QelDftRough2DBagRep : public QelDrwTextRangeBagRep {
  GLOSSMARK_CLASS(QelDftRough2DBagRep, QelDrwTextRangeBagRep);

 public:
  /// What every text of one symbol is laid out with.
  struct TextStyle {
    const QelDrwHeaderGroup* header = nullptr;
    const QelIDftAnnDataFromStd* standard = nullptr;
    /// The legs stand at 60 degrees to the surface.
    bool sixtyDegrees = false;
    float height = 0;
    int version = 0;
    bool markedForLinking = false;
  };
  /// What the texts placed so far mean for the next ones: the cut-off pushes the requirements to
  /// the right, the other requirement pushes them and the production method, and lengthens the
  /// long leg.
  struct TextPlacement {
    float cutOffOffset = 0;
    bool otherRequirement = false;
  };
  /// The symbol itself.
  struct Symbol {
    int type = 0;
    bool allAround = false;
    bool specificationLine = true;
    bool sixtyDegrees = false;
    float height = 0;
    bool longLeg = false;
  };

  QelDftRough2DBagRep();
  ~QelDftRough2DBagRep() override;

  /// The lay symbol, right of the V near its foot.
  void AddText(const QelListPtrQelDrwTextGroup& runs, const TextStyle& style);
  /// Text `number`, 1 to 8, at its place; an other number adds nothing.
  void AddIndexedText(int number, const QelListPtrQelDrwTextGroup& runs, const TextStyle& style,
                      TextPlacement& placement);
  /// The V with its bar, circle, line and all-around circle, after the texts, whose width the line
  /// takes.
  void AddSymbol(const Symbol& symbol);
  void AddSegment(float x1, float y1, float x2, float y2);
  void AddCircle(float x, float y, float radius);

  /// The extension line, which can be replaced without the rest.
  void AddLine(QelMathPoint2D from, QelMathPoint2D to);
  void RemoveLines();

  QelDrwTextExtents GetBox() const { return box_; }

  /// Also draws the outline of the box while the symbol is highlighted.
  void DrawPath(QelRender& render, QelRepPath& path) const override;

 private:
  /// The text's width, none when it cannot be laid out.
  std::optional<float> AddLaidOutText(const QelListPtrQelDrwTextGroup& runs, const TextStyle& style,
                                      QelMathPoint2D position, bool byRightEnd);
  void Grow(Qel2DCustomRep& child, const Qel2DBoundingBox& box);
  void TakeBox();

  QelRef<Qel2DCustomRep> symbol_;
  QelRef<Qel2DCustomRep> line_;
  QelDrwTextExtents box_;
};
