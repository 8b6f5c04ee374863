#pragma once

#include <optional>

#include "QelDrwTextRangeBagRep.h"
#include "QelDrwTextRangeVisuData.h"

#include "platform/drafting/QelDrwEltWithLeaderToolbox.h"
#include "platform/system/QelUnicodeString.h"
#include "platform/visu/Qel2DCustomRep.h"
#include "platform/visu/QelGraphicAttributeSet.h"

class QelDrwComplexTextRep;
class QelDrwHeaderGroup;
class QelListPtrQelDrwTextGroup;
class QelIDftAnnDataFromStd;

/// Where a text of a welding symbol stands: above or below the reference line, or beyond the tail
/// at one of its ends.
enum class QelDrwWeldingRow : int { Upper = 0, Lower = 1, TailAtEnd = 2, TailAtStart = 3 };

/// The marks that a symbol without leaders draws where its leader would meet it.
enum class QelDrwWeldingJunction : int { AllAround = 1, FieldWeld = 2 };

/// The end of the reference line at which the leaders meet it: 0 until it is known.
enum class QelDrwWeldingLeaderEnd : int { Unknown = 0, End = 2, Start = 3 };

/// The rep of a welding symbol, in its own coordinates: the reference line from the origin to
/// (L, 0), the upper row above it, the lower row below it. Its children are the blanking (once the
/// layout is done), the symbol sub-rep with the glyphs and junction marks, the line sub-rep with
/// the reference and identification lines, the tail, the reference box and the stagger mark, then
/// the texts and the leaders.
///
/// The texts and symbols are added in the order of the layout, which the rep follows: each
/// advances the columns and rows that the next one starts from.
class GLOSSMARK_API QelDrwWelding2DBagRep : public QelDrwTextRangeBagRep {
  GLOSSMARK_CLASS(QelDrwWelding2DBagRep, QelDrwTextRangeBagRep);

 public:
  /// L before the first text.
  static constexpr float kNotLaidOut = -10;

  /// What every text and glyph of one build is laid out with.
  struct Style {
    const QelDrwHeaderGroup* header = nullptr;
    const QelIDftAnnDataFromStd* standard = nullptr;
    QelDrwStandardCode standardKind = QelDrwStandardCode::Iso;
    /// Of the texts and glyphs.
    QelGraphicAttributeSet attributes;
    int version = 0;
    /// S, the annotation's text size.
    float textSize = 0;
    /// The overrun of the reference line beyond the rows, as a ratio of S.
    float overrunFactor = 0;
    bool markedForLinking = false;
    /// The blanking of the texts of the earliest symbols.
    QelDrwBlankingDisplay textBlanking = QelDrwBlankingDisplay::None;
  };

  /// How one text is laid out.
  struct Text {
    /// From 1 to 15, the place that the layout gives the text.
    int position = 1;
    /// The side of the reference line on which the identification line runs: 0 above, 1 below,
    /// -1 none.
    int identificationSide = -1;
    /// Of the reference text: 1 boxes it.
    int frameType = 0;
    bool nonEmpty = false;
    int lineSpacingMode = 0;
    float lineSpacing = 0;
  };

  /// One weld of a row with its contour and finish, by the names of the welding data.
  struct Weld {
    QelUnicodeString symbol;
    QelUnicodeString contour;
    QelUnicodeString finish;
    /// Drawn across the reference line, the lower row showing a blank.
    bool centred = false;
  };

  QelDrwWelding2DBagRep();
  ~QelDrwWelding2DBagRep() override;

  /// Lays out one text in its row; beyond the tail, also draws the tail and the reference box.
  void AddText(QelDrwWeldingRow row, const QelListPtrQelDrwTextGroup& runs, const Style& style,
               const Text& text);
  /// Draws one weld glyph of a row, upper or lower, with its contour and finish above it.
  void AddWeld(QelDrwWeldingRow row, const Weld& weld, const Style& style);
  /// Sets the width of the symbol column from the texts that stand in it (either may be null) and
  /// the glyph of `symbol`.
  void MeasureSymbolColumn(const QelUnicodeString& symbol, const QelListPtrQelDrwTextGroup* upper,
                           const QelListPtrQelDrwTextGroup* lower, const Style& style);
  /// Widens the symbol column for the text of a plug weld and takes the plug's glyph width.
  void MeasurePlugText(const QelUnicodeString& symbol, const QelListPtrQelDrwTextGroup& runs,
                       const Style& style);

  /// The reference line, and the dashed identification line for ISO on `identificationSide` (0
  /// above, 1 below). Gives the index of the identification line in the line sub-rep, or 0.
  int AddReferenceLine(QelDrwStandardCode standard, int identificationSide,
                       QelGraphicAttributeSet attributes);
  /// The Z of a staggered weld across the line; the texts after it follow it.
  void AddStaggerMark(QelGraphicAttributeSet attributes);
  /// A positive offset moves the lower row to the right, a negative one the upper row.
  void SetStaggerOffset(float offset);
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

  /// Null once removed.
  Qel2DCustomRep* GetSymbolRep() const { return symbol_.Get(); }
  Qel2DCustomRep* GetLineRep() const { return line_.Get(); }

  /// Also draws the outline of the box while the symbol is highlighted.
  void DrawPath(QelRender& render, QelRepPath& path) const override;

  /// A glyph or letter of a weld.
  struct Mark;

 private:
  struct Layout;
  struct Measure;

  QelMathPoint2D Place(QelDrwWeldingRow row, const Text& text, const Style& style,
                       const Measure& measure);
  QelMathPoint2D PlaceBeyondTail(QelDrwWeldingRow row, const Text& text, const Style& style,
                                 const Measure& measure);
  /// Adds a glyph of a weld to the symbol sub-rep, whose box it grows; gives its height.
  float AddGlyph(const Mark& mark);
  /// A letter beside a glyph, which leaves the box alone; gives its height.
  float AddLetter(const Mark& mark);
  /// The width of a glyph at the size of the glyphs, measured without drawing it.
  float MeasureGlyph(const QelUnicodeString& symbol, const Style& style) const;
  /// The width of a text laid out at the origin; 0 when it cannot be.
  static float MeasureText(const QelListPtrQelDrwTextGroup& runs, const Style& style);
  float GetGlyphSize() const;
  void AddTail(QelMathPoint2D point, float size, QelDrwWeldingRow row,
               QelGraphicAttributeSet attributes);
  void AddReferenceBox(QelMathPoint2D point, float width, int version, QelDrwWeldingRow row,
                       QelGraphicAttributeSet attributes);
  void Grow(Qel2DCustomRep& child, const Qel2DBoundingBox& box);
  void TakeBox();

  QelRef<Qel2DCustomRep> symbol_;
  QelRef<Qel2DCustomRep> line_;
  /// The first text laid out, whose height sets the size of the glyphs.
  QelDrwComplexTextRep* firstText_ = nullptr;
  std::unique_ptr<Layout> layout_;
  float length_ = kNotLaidOut;
  QelDrwTextExtents box_;
  bool tailAtStart_ = false;
};
