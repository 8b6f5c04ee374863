#pragma once

#include <span>

#include "QelDftWeldingLayout.h"
#include "QelDrwComplexTextRep.h"
#include "QelDrwTextRangeBagRep.h"
#include "QelDrwTextRangeVisuData.h"

#include "platform/drafting/QelDrwEltWithLeaderToolbox.h"
#include "platform/visu/Qel2DCustomRep.h"
#include "platform/visu/QelGraphicAttributeSet.h"

/// The marks that a symbol without leaders draws where its leader would meet it.
enum class QelDrwWeldingJunction : int { AllAround = 1, FieldWeld = 2 };

/// The end of the reference line at which the leaders meet it: 0 until it is known.
enum class QelDrwWeldingLeaderEnd : int { Unknown = 0, End = 2, Start = 3 };

/// The rep of a welding symbol, in its own coordinates: the reference line from the origin to
/// (L, 0), the upper row above it, the lower row below it. Its children are the blanking (once the
/// layout is done), the symbol sub-rep with the glyphs and junction marks, the line sub-rep with
/// the stagger mark, the reference and identification lines, the tail and the reference box, then
/// the texts and the leaders.
///
/// It draws what the layout gives it, and places nothing itself.
class GLOSSMARK_API QelDrwWelding2DBagRep : public QelDrwTextRangeBagRep {
  GLOSSMARK_CLASS(QelDrwWelding2DBagRep, QelDrwTextRangeBagRep);

 public:
  /// L before the first text.
  static constexpr float kNotLaidOut = QelDftWeldingRows::kNotLaidOut;

  QelDrwWelding2DBagRep();
  ~QelDrwWelding2DBagRep() override;

  /// The rows as laid out: each text, laid out at the origin and held by `texts` at the index of
  /// its place, moved where it goes; the glyphs in `glyphs`; the stagger mark, the reference line
  /// and the dashed identification line in `lines`.
  void DrawRows(const QelDftWeldingRows& rows, std::span<const QelRef<QelDrwComplexTextRep>> texts,
                QelGraphicAttributeSet glyphs, QelGraphicAttributeSet lines);
  /// The reference text beyond the tail at that end, with the tail and the box that it gives.
  void DrawReference(const QelDftWeldingReference& reference, QelRef<QelDrwComplexTextRep> text,
                     bool atEnd, QelGraphicAttributeSet lines);
  /// Under everything, the size of the box.
  void AddBlanking(QelDrwBlankingDisplay mode, float margin, int version);
  /// The all-around circle or the field-weld flag at the leader's end of the reference line.
  void AddJunctionMark(QelDrwWeldingJunction kind, QelDrwWeldingLeaderEnd end,
                       QelDrwStandardCode standard, QelGraphicAttributeSet attributes,
                       float textSize);
  /// Drops the symbol sub-rep when nothing was drawn into it.
  void RemoveEmptySymbolRep();

  /// (0, 0) and (L, 0), appended when `points` is empty.
  void GetReferenceLinePoints(QelList<QelMathPoint2D>& points) const;
  bool IsTailAtStart() const { return tailAtStart_; }
  /// 0 or 1; any other value is ignored.
  void SetTailAtStart(int atStart);
  /// The extent of what was laid out, without the translation of the matrix.
  QelDrwTextExtents GetBox() const { return box_; }
  /// L, `kNotLaidOut` before the first text.
  double GetReferenceLineLength() const { return length_; }
  /// Of the dashed identification line in the line sub-rep; 0 when there is none.
  int GetIdentificationLineIndex() const { return identificationLine_; }

  /// Null once removed.
  Qel2DCustomRep* GetSymbolRep() const { return symbol_.Get(); }
  Qel2DCustomRep* GetLineRep() const { return line_.Get(); }

  /// Also draws the outline of the box while the symbol is highlighted.
  void DrawPath(QelRender& render, QelRepPath& path) const override;
  bool AcceptsLeaderSplit() const override { return true; }

 private:
  void AddReferenceLine(const QelDftWeldingRows& rows, QelGraphicAttributeSet attributes);
  void Grow(Qel2DCustomRep& child, const Qel2DBoundingBox& box);
  void TakeBox();

  QelRef<Qel2DCustomRep> symbol_;
  QelRef<Qel2DCustomRep> line_;
  float length_ = kNotLaidOut;
  int identificationLine_ = 0;
  QelDrwTextExtents box_;
  bool tailAtStart_ = false;
};
