#pragma once

#include "Glossmark.h"
#include "QelDrwAnnotBagRep.h"
#include "QelDrwComplexTextVisuData.h"

#include "platform/visu/QelAnnFrameContent2DBagRep.h"

class QelDrwAnnFrameRep;
class QelDrwComplexTextRep;
class QelDrwHeaderGroup;
class QelIDftAnnDataFromStd;
class QelListPtrQelDrwTextGroup;

/// The rep of a text-bearing annotation: the laid-out text (or a frame content), then its frame if
/// it has one, then its leaders, all under the matrix that places them in the view. Boxes and
/// points are given before that matrix.
class GLOSSMARK_API QelDrwCpxText2DBagRep : public QelDrwAnnotBagRep {
  GLOSSMARK_CLASS(QelDrwCpxText2DBagRep, QelDrwAnnotBagRep);

 public:
  /// Where the leaders of an unframed text attach. The modes below 3 are the standard codes.
  enum AttachMode : int {
    kAttachBottom = 0,
    kAttachMiddle = 1,
    kAttachBottomJis = 2,
    kAttachUnderFirstLine = 3,
    kAttachUnderEachLine = 4,
  };

  /// While above 0, `Init` wraps every text at this width: that of a table cell.
  static float _FakeWrapping;

  /// Fills the bag, once. It stays empty when the position or the scale is out of range. A
  /// `contentRep` stands in place of the text, and its `behavior` may say where its anchors lie.
  QelResult Init(const QelListPtrQelDrwTextGroup* runs, const QelIDftAnnDataFromStd* standardData,
                 QelGraphicAttributeSet attributes, const QelDrwHeaderGroup* header,
                 const QelDrwComplexTextVisuData& visuData, QelRef<Qel2DRep> contentRep = {},
                 QelRef<QelAnnFrameContentBehavior> behavior = {});
  /// Sets the matrix: mirroring, anchor translation, rotation, scale, position. The setters below
  /// take effect here.
  void EvaluateMatrix();

  /// Takes a `QelDrwLeaderRep` as the last child. Fails for no rep.
  QelResult AddLeader(QelRef<Qel2DRep> leaderRep) { return AddChild(std::move(leaderRep)); }
  /// Removes the last `count` leader reps.
  void RemoveLeaders(int count);
  /// Fills an empty list: the corners of the frame, counter-clockwise from the bottom left, or else
  /// a left and a right point for each height that the `AttachMode` offers.
  QelResult GetPointsForLeader(bool framed, int attachMode, QelList<QelMathPoint2D>& points) const;

  /// The laid-out text or the content bag; null when there is neither.
  Qel2DRep* GetTextRep() const;
  QelDrwComplexTextRep* GetComplexTextRep() const;
  QelDrwAnnFrameRep* GetFrameRep() const;
  /// Without the frame it fails when there is no text rep.
  QelResult GetTextBox(Qel2DBoundingBox& box, bool withFrame) const;
  /// That of the frame rep, or else of the text.
  Qel2DBoundingBox GetFrameBox() const;

  // Editing in place; see `QelDrwComplexTextRep`.

  int GetCharLocation(int primitiveIndex, int charInPrimitive) const;
  /// Frees `points`, and gives x and y of the `count` points of the selection's outline, for the
  /// caller to `free`.
  void GetGunBoundingBox(int start, int end, float*& points, int& count) const;
  void SetEditMode();
  void ResetEditMode();
  /// Always 0.
  int GetEditMode() const { return 0; }

  // A setter ignores a value out of range.

  int GetAnchorPointType() const { return anchorPoint_; }
  void SetAnchorPointType(int code);
  QelDrwMirrorCode GetMirror() const { return mirror_; }
  void SetMirror(QelDrwMirrorCode mirror);
  DftOrientationReference GetOrientationReference() const { return orientationReference_; }
  void SetOrientationReference(DftOrientationReference reference);
  /// Versions from 16 on are not kept, and read 0.
  int GetVersion() const { return version_; }
  void SetVersion(int version);
  float GetTextAngle() const { return textAngle_; }
  /// Always 0.
  float GetViewAngle() const { return 0; }
  /// A further rotation, and a further divisor of the size, as under a ditto.
  void SetOtherAngle(double angle) { otherAngle_ = static_cast<float>(angle); }
  void SetOtherScale(double scale) { otherScale_ = static_cast<float>(scale); }
  /// The translation of the matrix before the position is added.
  QelMathVector2D GetAnchorTranslation() const { return anchorTranslation_; }
  /// The `_FakeWrapping` that the last `Init` wrapped at; 0 for none.
  float GetCellWrapping() const { return cellWrapping_; }

  bool AcceptsLeaderSplit() const override { return true; }

  /// Also draws the outline of a highlighted text, unless it stands in a table.
  void DrawPath(QelRender& render, QelRepPath& path) const override;

 private:
  void TakePlacement(const QelDrwAnnotationVisuData& visuData);
  void AddFrame(const QelListPtrQelDrwTextGroup* runs, QelGraphicAttributeSet attributes,
                const QelDrwComplexTextVisuData& visuData);
  Qel2DBoundingBox GetBoxOfFirstChild() const;
  /// `text` is the first child as a laid-out text, or null.
  Qel2DBoundingBox BoxOfFirstChild(const QelDrwComplexTextRep* text) const;
  QelMathTransformation2D Mirroring(const Qel2DBoundingBox& box,
                                    const QelDrwComplexTextRep* text) const;
  QelMathVector2D TranslationToAnchor(const Qel2DBoundingBox& box,
                                      const QelDrwComplexTextRep* text) const;

  float textAngle_ = 0;
  float otherAngle_ = 0;
  float scale_ = 1;
  float otherScale_ = 1;
  float cellWrapping_ = 0;
  /// Of the text and its frame.
  Qel2DBoundingBox box_;
  QelMathVector2D anchorTranslation_;
  QelMathVector2D position_;
  QelRef<QelAnnFrameContentBehavior> frameContentBehavior_;
  int anchorPoint_ = 1;
  DftOrientationReference orientationReference_ = DftOrientationReference::Sheet;
  QelDrwMirrorCode mirror_ = QelDrwMirrorCode::None;
  int version_ = 0;
};
