/*
 * Turns the rows and reference text of a laid-out welding symbol into display primitives, and
 * keeps the box, line length, tail side and dashed-line index that other code reads. DrawRows has
 * to come before the junction mark, which uses the length it stores. Glyphs and junction marks go
 * into one child, lines into another, and texts become children of their own. The blanking is
 * sized from the box as it stands, so it has to follow everything it should cover.
 */
#include "QelDrwWelding2DBagRep.h"

#include "QelEDrwAnnWithTextRangeVisu.h"

#include "platform/visu/QelPaths.h"
#include "platform/visu/QelRender.h"
#include "platform/visu/QelVisuToolboxes.h"

namespace {

// Of the junction marks, as ratios of the text size S.
constexpr float kCircle = 0.5F;
// Neither pennant's upper edge goes above this ratio, so the box of a field-weld flag needs only
// the mast's height.
constexpr float kMast = 1.5F;

// From this version on the blanking covers the box alone.
constexpr int kFirstVersionWithGivenBlanking = 16;

}  // namespace

QelDrwWelding2DBagRep::QelDrwWelding2DBagRep()
    : symbol_(QelMake<Qel2DCustomRep>()), line_(QelMake<Qel2DCustomRep>()) {
  // Both children are added here, ahead of any text, and the members keep their own references to
  // them so that later calls can reach them directly.
  AddChildIfAny(symbol_);
  AddChildIfAny(line_);
}

QelDrwWelding2DBagRep::~QelDrwWelding2DBagRep() = default;

void QelDrwWelding2DBagRep::DrawRows(const QelDftWeldingRows& rows,
                                     std::span<const QelRef<QelDrwComplexTextRep>> texts,
                                     QelGraphicAttributeSet glyphs, QelGraphicAttributeSet lines) {
  for (const QelDftWeldingRows::PlacedText& placed : rows.texts) {
    // The cast to an unsigned type turns a negative place into a huge index, so the one comparison
    // below rejects both ends of the range.
    const auto place = static_cast<std::size_t>(placed.place);
    if (place >= texts.size() || !QEL_CHECK_POINTER(texts[place])) continue;
    texts[place]->Translate(placed.position.AsVector());
    AddChildIfAny(texts[place]);
  }
  if (symbol_) {
    for (const QelDftWeldingMark& mark : rows.marks) {
      auto primitive = std::make_unique<Qel2DGeometricTextGP>(mark.primitive);
      // The box must be taken before AddGP: the primitive is moved away there, and the count of
      // primitives is what tells a first box, which is set, from a later one, which is added.
      if (mark.widensBox && symbol_->GetGPSize() == 0) {
        symbol_->SetBoundingElement(primitive->GetBox());
      } else if (mark.widensBox) {
        symbol_->AddBoundingElement(primitive->GetBox());
      }
      symbol_->AddGP(std::move(primitive), glyphs);
    }
  }
  if (rows.staggerMark && line_) line_->Add<Qel2DLineGP>(lines, *rows.staggerMark);
  // AddReferenceLine reads this length, so it must be stored first.
  length_ = rows.length;
  TakeBox();
  AddReferenceLine(rows, lines);
}

void QelDrwWelding2DBagRep::AddReferenceLine(const QelDftWeldingRows& rows,
                                             QelGraphicAttributeSet attributes) {
  identificationLine_ = 0;
  if (!line_) return;
  // A negative length is drawn as a line of zero length at the origin.
  const auto length = static_cast<float>(std::max(length_, 0.0F));
  Grow(*line_, Qel2DBoundingBox(QelMathPoint2D{0, 0}, QelMathPoint2D{length, 0}));
  line_->Add<Qel2DLineGP>(attributes, QelMathPoint2D{0, 0}, QelMathPoint2D{length, 0});
  if (!rows.identificationLine) return;
  const float y = *rows.identificationLine;
  QelGraphicAttributeSet dashed = attributes;
  dashed.SetLineType(kQelDashedLine);
  Grow(*line_, Qel2DBoundingBox(QelMathPoint2D{0, y}, QelMathPoint2D{length, y}));
  line_->Add<Qel2DLineGP>(dashed, QelMathPoint2D{0, y}, QelMathPoint2D{length, y});
  // The reference line was added just before, so this index is at least 1 and 0 is free to mean
  // none. With a stagger mark at 0 and the reference line at 1, the dashed line is 2.
  identificationLine_ = line_->GetGPSize() - 1;
}

void QelDrwWelding2DBagRep::DrawReference(const QelDftWeldingReference& reference,
                                          QelRef<QelDrwComplexTextRep> text, bool atEnd,
                                          QelGraphicAttributeSet lines) {
  if (reference.tail && line_) {
    // The side changes only when a tail is drawn; otherwise the flag keeps what it had.
    tailAtStart_ = !atEnd;
    Grow(*line_, Qel2DBoundingBox::Around(*reference.tail));
    line_->Add<Qel2DLineGP>(lines, *reference.tail);
  }
  if (reference.box && line_) {
    Grow(*line_, Qel2DBoundingBox::Around(*reference.box));
    line_->Add<Qel2DLineGP>(lines, *reference.box);
  }
  // The tail and the box stay drawn even when there is no text. The text is a child of the symbol
  // itself and does not pass through Grow, so the box is taken again after it is added.
  if (!QEL_CHECK_POINTER(text)) return;
  text->Translate(reference.position.AsVector());
  AddChildIfAny(std::move(text));
  TakeBox();
}

void QelDrwWelding2DBagRep::AddBlanking(QelDrwBlankingDisplay mode, float margin, int version) {
  using Bounds = QelEDrwAnnWithTextRangeVisu::BlankingBox;
  // Version 15 still gets the grown bounds, version 16 the given ones.
  QelRef<Qel2DCustomRep> blanking = QelEDrwAnnWithTextRangeVisu::CreateBlankingRep(
      box_, mode, margin,
      version >= kFirstVersionWithGivenBlanking ? Bounds::Given : Bounds::Grown);
  if (!QEL_CHECK_POINTER(blanking)) return;
  QelGoOn(QelDftVisuToolbox::AddRepInFirst(*this, std::move(blanking)),
          "a symbol that cannot take its blanking draws unblanked");
}

void QelDrwWelding2DBagRep::AddJunctionMark(QelDrwWeldingJunction kind, QelDrwWeldingLeaderEnd end,
                                            QelDrwStandardCode standard,
                                            QelGraphicAttributeSet attributes, float textSize) {
  const float s = textSize;
  const bool atEnd = end == QelDrwWeldingLeaderEnd::End;
  // Any end other than End puts the mark at the origin.
  const float x0 = atEnd ? std::max(length_, 0.0F) : 0.0F;
  // The pennant points along the line, away from the leader's end.
  const float direction = end == QelDrwWeldingLeaderEnd::Start ? 1.0F : -1.0F;
  if (!symbol_) return;
  if (kind == QelDrwWeldingJunction::AllAround) {
    const float radius = kCircle * s;
    Grow(*symbol_, Qel2DBoundingBox(QelMathPoint2D{x0 - radius, -radius},
                                    QelMathPoint2D{x0 + radius, radius}));
    symbol_->Add<Qel2DArcCircleGP>(attributes, QelMathPoint2D{x0, 0}, radius);
    return;
  }
  if (kind != QelDrwWeldingJunction::FieldWeld) return;
  struct Pennant {
    float low, high, tip;
  };
  constexpr Pennant kIso{1.3F, 1.45F, 0.45F};
  constexpr Pennant kOthers{1.1875F, 1.5F, 0.375F};
  const Pennant& pennant = standard == QelDrwStandardCode::Iso ? kIso : kOthers;
  // For ISO with S = 10 at the start, the pennant's edge runs from 13 to 14.5 on a mast of 15,
  // with its tip at (4.5, 13.75). At the end of a line of length 40 the tip's x is 35.5.
  const QelMathPoint2D tip{x0 + direction * pennant.tip * s, (pennant.low + pennant.high) / 2 * s};
  Grow(*symbol_, Qel2DBoundingBox(QelMathPoint2D{x0, 0}, QelMathPoint2D{tip.x, kMast * s}));
  symbol_->Add<Qel2DLineGP>(attributes, QelMathPoint2D{x0, 0}, QelMathPoint2D{x0, kMast * s});
  symbol_->Add<Qel2DPolygonGP>(
      attributes, std::vector<QelMathPoint2D>{{x0, pennant.low * s}, {x0, pennant.high * s}, tip},
      QelFillMode::Solid);
}

// Call this after the last glyph or junction mark: once the child is gone, DrawRows and
// AddJunctionMark pass over whatever belongs in it.
void QelDrwWelding2DBagRep::RemoveEmptySymbolRep() {
  if (!symbol_ || symbol_->GetGPSize() > 0) return;
  for (int position = 1; position <= GetChildCount(); ++position) {
    if (GetChild(position) == symbol_.Get()) {
      // Positions count from 1 and shift after a removal, so the walk stops here.
      RemoveChildAt(position);
      break;
    }
  }
  symbol_.Reset();
}

void QelDrwWelding2DBagRep::GetReferenceLinePoints(QelList<QelMathPoint2D>& points) const {
  if (!points.IsEmpty()) return;
  points.Append({0, 0});
  points.Append({length_, 0});
}

void QelDrwWelding2DBagRep::SetTailAtStart(int atStart) {
  if (atStart == 0 || atStart == 1) tailAtStart_ = atStart == 1;
}

void QelDrwWelding2DBagRep::DrawPath(QelRender& render, QelRepPath& path) const {
  DrawWithOutline(render, path, box_);
}

// Must run before the primitive is added to the child, since an empty child is how it knows that
// the box is the first and has to be set, not added.
void QelDrwWelding2DBagRep::Grow(Qel2DCustomRep& child, const Qel2DBoundingBox& box) {
  if (child.GetGPSize() == 0) {
    child.SetBoundingElement(box);
  } else {
    child.AddBoundingElement(box);
  }
  TakeBox();
}

// Runs after each change of a child's bounds, so that GetBox, the highlight outline and the
// blanking, which read the kept box, do not lag behind.
void QelDrwWelding2DBagRep::TakeBox() { box_ = GetExtents(box_); }
