#pragma once

#include <vector>

#include "Glossmark.h"
#include "QelDftGDTFrameLayout.h"
#include "QelDrwAnnotBagRep.h"
#include "QelDrwComplexTextVisuData.h"

#include "platform/visu/Qel2DCustomRep.h"

class QelIDftAnnDataFromStd;
class QelIDftGDT;
struct QelDrwLeaderRepData;

/// The rep of a tolerance frame. Its children are, in this order: the blanking, the frame's lines,
/// the characteristic glyphs, the texts (above the frame, the boxes row by row, below it), the
/// indicators beside the frame, and the leaders that the visualisation adds. Boxes and points are
/// in the frame's own coordinates (see `QelDftGDTFrameGeometry`), before the rep's matrix.
class GLOSSMARK_API QelDftGDT2DBagRep : public QelDrwAnnotBagRep {
  GLOSSMARK_CLASS(QelDftGDT2DBagRep, QelDrwAnnotBagRep);

 public:
  QelDftGDT2DBagRep();

  /// Lays the frame out, places it and adds its blanking; once per rep. `kQelUnexpected` without
  /// frame or standard, `kQelFail` when the upper text gives no text height. The rep is then
  /// incomplete and is to be discarded.
  QelResult BuildFrame(QelIDftGDT* frame, const QelIDftAnnDataFromStd* standard,
                       const QelDrwComplexTextVisuData& visuData);

  /// Sets the matrix again, as a move or a ditto asks, with the corrections below.
  void UpdatePlacement(QelIDftGDT* frame, const QelDrwComplexTextVisuData& visuData);
  /// A rotation added to the frame's, in radians; 0 after a build.
  void SetAngleCorrection(float angle) { angleCorrection_ = angle; }
  /// A divisor of the scale; 1 after a build.
  void SetScaleCorrection(float scale) { scaleCorrection_ = scale; }
  /// The matrix's translation before the position is added.
  QelMathVector2D GetOriginOffset() const { return originOffset_; }
  /// Around the lines, glyphs, texts and indicators, as the layout left them.
  const Qel2DBoundingBox& GetBox() const { return box_; }
  /// The outline that the blanking grows: down the left edge from the top-left corner, through
  /// the right-hand steps, to the bottom-left corner. `corners` gets the positions (from 1) of the
  /// points where the right edge steps. `kQelFail` for a list that is not empty.
  QelResult GetContour(QelList<QelMathPoint2D>& points, std::vector<int>& corners) const;
  /// Where leaders attach, in the order of the frame's anchor directions, mirrored as the frame is
  /// for versions that mirror their anchors. `kQelFail` for a list that is not empty or a frame
  /// without anchors.
  QelResult GetLeaderAnchorPoints(QelList<QelMathPoint2D>& points) const;
  /// Removes up to `count` leader reps from the last child back; `count` leaves as those removed.
  void RemoveLeaderReps(int& count);

  /// The frame's layout; empty before a build.
  const QelDftGDTFrameGeometry& GetGeometry() const { return geometry_; }
  /// The fields that the layout took from the visualisation data.
  int GetRowCount() const { return rowCount_; }

  bool AcceptsLeaderSplit() const override { return true; }

  /// Also draws the outline of a highlighted frame.
  void DrawPath(QelRender& render, QelRepPath& path) const override;

 private:
  struct Texts;

  QelResult LayOut(QelIDftGDT& frame, const QelIDftAnnDataFromStd& standard,
                   const QelDrwComplexTextVisuData& visuData);
  Texts Measure(QelIDftGDT& frame, const QelIDftAnnDataFromStd& standard,
                const QelDrwComplexTextVisuData& visuData, float textHeight);
  void DrawLines(QelGraphicAttributeSet attributes);
  void DrawSymbols(const Texts& texts, const QelIDftAnnDataFromStd& standard, int version,
                   bool bold);
  void PlaceTexts(const Texts& texts);
  void AddIndicatorSet(QelIDftGDT& frame, const QelIDftAnnDataFromStd& standard,
                       const QelDrwComplexTextVisuData& visuData);
  void StripForDisplay(QelDftTextBoxDisplay display, QelGraphicAttributeSet attributes);
  void Place(const QelDrwComplexTextVisuData& visuData, int firstGroupRows);
  void AddBlanking(QelDrwBlankingDisplay mode, float margin);
  QelMathTransformation2D Mirroring(QelDrwMirrorCode mirror) const;
  void RefreshBox();

  QelRef<Qel2DCustomRep> lines_;
  QelRef<Qel2DCustomRep> symbols_;
  QelDftGDTFrameGeometry geometry_;
  /// The right-hand outline, which the indicators may widen.
  std::vector<QelMathPoint2D> contour_;
  std::vector<QelMathPoint2D> anchors_;
  Qel2DBoundingBox box_;
  QelMathVector2D originOffset_;
  float angleCorrection_ = 0;
  float scaleCorrection_ = 1;
  int rowCount_ = 0;
  QelDrwMirrorCode mirror_ = QelDrwMirrorCode::None;
  bool standardAnchors_ = false;
};

/// Appends the rep of one leader to a bag. `kQelFail` when it cannot be made.
GLOSSMARK_API QelResult AddLeaderRepToBagRep(Qel2DBagRep& bag, const QelDrwLeaderRepData& data);
