#pragma once

#include "QelDrwAnnotWithLeadVisuExt.h"
#include "QelDrwTextRangeBagRep.h"
#include "QelDrwTextRangeVisuData.h"

#include "platform/drafting/QelIDftDittoVisu.h"
#include "platform/visu/Qel2DCustomRep.h"

class QelIDrwTextProperties;

/// The base of the display of the annotations whose texts are text ranges of their own, such as
/// edge indicators and roughness symbols. It gathers where and how the annotation stands into a
/// `QelDrwTextRangeVisuData`, turns that into the matrix of the kind's rep, moves the rep in place
/// on `QelDrwTextModify`, and shows it inside a ditto.
///
/// A kind's build: `FillVisuData` on a fresh block, its own rep, `ComputeTextMatrix`, then
/// `BuildLeadersRep`.
class GLOSSMARK_API QelEDrwAnnWithTextRangeVisu : public QelDrwAnnotWithLeadVisuExt,
                                                  public virtual QelIDftDittoVisu {
  GLOSSMARK_CLASS(QelEDrwAnnWithTextRangeVisu, QelDrwAnnotWithLeadVisuExt);

 public:
  /// The kind's build outside a ditto.
  QelRef<Qel2DRep> BuildRep() override;
  /// A `QelDrwTextModify` sets the rep's matrix at the new position and rebuilds only the leaders;
  /// anything else goes to the platform.
  QelRepChange ModifyRep(const QelNotification& notification) override;

  QelRef<Qel2DRep> BuildDittoRep(QelBaseUnknown* context, const Qel3x3Matrix& matrix,
                                 int level) override;
  /// These two do nothing.
  QelRef<Qel2DRep> BuildSolvedDittoRep(QelBaseUnknown*, const Qel3x3Matrix&, int) override {
    return {};
  }
  QelResult ApplyDittoMatrix(QelBaseUnknown*, Qel2DRep*, const Qel3x3Matrix&, int) override {
    return kQelOk;
  }

  /// What the blanking covers, which its rep gives as its box.
  enum class BlankingBox { Given, Grown };
  /// The polygon around `box` that blanks what lies behind the annotation, grown by `margin`
  /// while the blanking is on; it is drawn without blanking otherwise.
  static QelRef<Qel2DCustomRep> CreateBlankingRep(const QelDrwTextExtents& box,
                                                  QelDrwBlankingDisplay mode, float margin,
                                                  BlankingBox bounds);

 protected:
  /// How a ditto shows the annotation.
  struct Ditto {
    Qel3x3Matrix matrix;
    int level = 0;
  };

  /// The kind's whole build, inside `ditto` when there is one. None only when no rep can be made.
  virtual QelRef<QelDrwTextRangeBagRep> BuildTextRangeRep(const Ditto* ditto) = 0;

  /// Nothing without a rep. Mirrors, moves the anchor onto the origin, turns and scales as the
  /// block's switches say, keeps the translation on the rep, and adds the position.
  virtual void ComputeTextMatrix(QelDrwTextRangeBagRep* bag, const QelDrwTextRangeVisuData& data,
                                 Qel3x3Matrix& matrix);
  virtual void ApplyRotationAndScale(Qel2DBagRep& bag, Qel3x3Matrix& matrix,
                                     const QelDrwTextRangeVisuData& data);
  /// About 0 in y, about the middle of the extents in x.
  virtual void ApplyMirror(Qel3x3Matrix& matrix, const QelDrwTextExtents& extents,
                           const QelDrwTextRangeVisuData& data);
  virtual void ApplyAnchorTranslation(Qel3x3Matrix& matrix, const QelDrwTextExtents& extents,
                                      const QelDrwTextRangeVisuData& data);
  /// Turns each text of the rep in place, from its third child on.
  virtual void TurnTextsUpsideDown(Qel2DBagRep& bag);
  /// The kind's presets, then what the annotation, its text properties, its view and its
  /// standard say. A missing interface leaves the rest as it stands.
  virtual void FillVisuData(QelDrwTextRangeVisuData& data);
  virtual void InitVisuData(QelDrwTextRangeVisuData& data) = 0;
  /// Zero when the rep is not the kind's.
  virtual QelDrwTextExtents GetTextExtents(Qel2DBagRep& bag) = 0;

  // What the kinds share beyond the placement.

  /// Makes up for the ditto's matrix: its scale, its turn and its mirroring. With
  /// `keepViewScale` the block's scale is multiplied by the ditto's, else replaced by it.
  static void ApplyDittoPlacement(const Qel3x3Matrix& matrix, bool keepViewScale,
                                  QelDrwTextRangeVisuData& data);
  /// The standard that an active annotation is drawn by; none for an inactive one, and none after
  /// a failed check for one without standard.
  QelIDftAnnDataFromStd_var GetStandardToDraw();
  /// Inside a ditto the rep takes the annotation's own graphic properties.
  void ApplyOwnProperties(Qel2DBagRep& bag);
  /// After a move has set the new matrix, before the leaders are rebuilt.
  virtual void AfterMove(QelDrwTextRangeBagRep&) {}

  /// Walks the children: the symbol (the second child) takes the annotation's colour, thickness
  /// and line type, from version 27 on as the annotation stores them; texts keep theirs; leaders
  /// and the rest take `values`.
  void SetLineGraphicAttribute(Qel2DRep& rep, QelVisPropertyType type,
                               const QelVisPropertiesValues& values) override;
  /// `values`, whose colour, thickness and line type are, from version 27 on, those that the
  /// annotation stores for its lines.
  QelVisPropertiesValues GetOwnLineValues(QelIVisProperties& properties,
                                          const QelVisPropertiesValues& values);
  /// A kind's own treatment of the child at `position` (from 0), with the annotation's values;
  /// false leaves the child to the walk.
  virtual bool ApplyToOwnChild(int position, Qel2DRep& child, const QelVisPropertiesValues& own);
  /// The line attributes of the platform's display.
  void GetLineGraphicAttribute(QelIVisProperties& properties,
                               QelVisPropertiesValues& values) override;

  QelResult AddLeaderRep(Qel2DBagRep& bag, QelDrwLeaderRepData& data) override;
  void RemoveLeaderReps(Qel2DBagRep& bag, int count) override;

  /// The factor of the leader deltas of an annotation whose texts follow the view's scale (linked
  /// scale 1): 1; else the scale of the view's make-up, or 1 / the ratio of a view in space.
  double GetLinkedDeltaRatio(QelIDrwTextProperties& properties);
};
