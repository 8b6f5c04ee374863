#pragma once

#include "Glossmark.h"
#include "QelDrwAnnotBagRep.h"
#include "QelDrwTextRangeVisuData.h"

#include "platform/math/QelMath2D.h"

struct QelDrwLeaderRepData;

/// The base of the reps of the annotations whose texts are text ranges of their own. The kind
/// adds its symbol and texts; the display adds the leader reps after them and sets the matrix.
class GLOSSMARK_API QelDrwTextRangeBagRep : public QelDrwAnnotBagRep {
  GLOSSMARK_CLASS(QelDrwTextRangeBagRep, QelDrwAnnotBagRep);

 public:
  /// The translation of the matrix before the position was added, as its computation left it. A
  /// move puts it back before it applies the new position.
  QelMathVector2D GetOriginOffset() const { return originOffset_; }
  void SetOriginOffset(QelMathVector2D offset) { originOffset_ = offset; }

  /// Appends a `QelDrwLeaderRep`; `kQelFail` when none can be made.
  QelResult AddLeaderRep(const QelDrwLeaderRepData& data);
  /// Removes every leader rep, wherever it stands.
  void RemoveLeaderReps();

 protected:
  /// After the rep, the outline of `box` when it is highlighted in an interactive context.
  void DrawWithOutline(QelRender& render, QelRepPath& path, const Qel2DBoundingBox& box) const;
  void DrawWithOutline(QelRender& render, QelRepPath& path, const QelDrwTextExtents& box) const;
  /// The bounding element as it stands, or `kept` while it is empty.
  QelDrwTextExtents GetExtents(const QelDrwTextExtents& kept) const;

 private:
  QelMathVector2D originOffset_;
};
