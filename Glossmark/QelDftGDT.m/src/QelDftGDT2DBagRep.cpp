/*
 * Builds the drawing of a tolerance frame in two passes: texts and glyphs are measured first, then
 * the layout turns their sizes into lines, positions, an outline and leader anchors, and the parts
 * are put there. The build leaves its results in `geometry_`, `contour_`, `anchors_`, `box_` and
 * `rowCount_`. Placement, blanking, leader anchors and highlighting read these, so they need a
 * finished build. Coordinates stay local to the frame; mirroring, anchor point, angle, scale and
 * position enter through the matrix alone, which can therefore be renewed without a new layout.
 */
#include "QelDftGDT2DBagRep.h"

#include <algorithm>
#include <cmath>

#include "GlossmarkLimits.h"
#include "QelDftGDTAttributes.h"
#include "QelDftGDTCells.h"
#include "QelDftGDTIndicatorSet.h"
#include "QelDrwComplexTextRep.h"
#include "QelDrwCreationMode.h"
#include "QelDrwGridAnchor.h"
#include "QelDrwLeaderRep.h"
#include "QelDrwTextRTFParserServices.h"

#include "platform/annotation/QelIAnnIndicators.h"
#include "platform/annotation/QelIDftGDT.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDrwBlankingToolbox.h"
#include "platform/drafting/QelDrwEltWithLeaderToolbox.h"
#include "platform/drafting/QelIDftAnnDataFromStd.h"
#include "platform/fonts/QelDrwFontList.h"
#include "platform/fonts/QelFont.h"
#include "platform/fonts/QelSymbolList.h"
#include "platform/math/QelMathConstants.h"
#include "platform/visu/Qel2DGeometricTextGP.h"
#include "platform/visu/QelPaths.h"
#include "platform/visu/QelVisuToolboxes.h"

namespace {

// Older frames were mirrored with their leader anchors; later ones keep the anchors in place.
constexpr int kFirstVersionWithFixedAnchors = 12;
// Before it the stroked glyphs of the American standards were chosen by the standard's name.
constexpr int kFirstVersionWithGlyphsByFont = 6;

/// The characteristic's glyph and the font that has it; nothing for a type without symbol.
struct ToleranceSymbol {
  QelUnicodeString fontFile;
  QelUnicodeString glyphs;
};

ToleranceSymbol GetToleranceSymbol(int type, const QelIDftAnnDataFromStd& standard) {
  // Returned empty for a code outside the list. Code 0, which `TypeOf` gives for a row it can't
  // read, ends here too.
  ToleranceSymbol symbol;
  // The characteristics stand in the symbol list in the order of their codes.
  if (type < 1 || type >= kQelDftGDTToleranceTypeCount) return symbol;
  const QelUnicodeString name(SymbolList[type].name);
  // A fresh empty symbol is returned, since the failed call may have filled one of the two
  // strings.
  if (QelFailed(standard.GetSymbol(name, symbol.fontFile, symbol.glyphs))) return {};
  // A circle drawn in a symbol font must keep the size of the other characteristics.
  const bool symbolFont =
      symbol.fontFile.View() == kQelSymbolFont1 || symbol.fontFile.View() == kQelSymbolFont2;
  if (type == static_cast<int>(QelDftGDTToleranceType::Circularity) && symbolFont &&
      symbol.glyphs.View() == u"\u25EF") {
    symbol.glyphs = QelUnicodeString(u"\u25CB");
  }
  return symbol;
}

QelIDftTextRange_var GetRange(QelIDftGDT& frame, int row, int box) {
  QelIDftTextRange_var range;
  if (QelFailed(frame.GetTextRange(row, box, range.Out()))) return {};
  return range;
}

// A missing range and one that can't be read both count as length 0, which `Measure` takes as no
// text.
int LengthOf(const QelIDftTextRange_var& range) {
  int length = 0;
  if (range) QelGoOn(range->GetLength(&length), "a range that cannot tell its length is empty");
  return length;
}

// The list belongs to the range, so the caller must hold the range for as long as it uses the
// pointer.
const QelListPtrQelDrwTextGroup* RunsOf(const QelIDftTextRange_var& range) {
  const QelIDrwPrivateText_var text = range;
  QelListPtrQelDrwTextGroup* runs = nullptr;
  if (!text || QelFailed(text->GetListOfGroup(runs))) return nullptr;
  return runs;
}

// Never negative, so the loops over rows simply don't run for a frame that can't be read.
int RowCountOf(QelIDftGDT& frame) {
  int count = 0;
  return QelSucceeded(frame.GetNbRows(&count)) ? std::max(count, 0) : 0;
}

int TypeOf(QelIDftGDT& frame, int row) {
  int type = 0;
  return QelSucceeded(frame.GetToleranceType(row, &type)) ? type : 0;
}

// Rows count from 1 in the frame and from 0 in the vector: the type of row 3 is at index 2.
std::vector<int> TypesOf(QelIDftGDT& frame) {
  std::vector<int> types;
  for (int row = 1; row <= RowCountOf(frame); ++row) types.push_back(TypeOf(frame, row));
  return types;
}

}  // namespace

/// What one build measures before the layout: the texts, laid out once at the origin and moved
/// where the layout puts them, and the characteristics' glyphs.
struct QelDftGDT2DBagRep::Texts {
  QelDftGDTLayoutInput input;
  /// As the glyphs take it.
  int creationMode = 0;
  QelRef<QelDrwComplexTextRep> upper{};
  QelRef<QelDrwComplexTextRep> lower{};
  // Indexed by row, then box. A box without text keeps a null entry, so the indices match those of
  // `geometry_.texts`.
  std::vector<std::vector<QelRef<QelDrwComplexTextRep>>> boxes{};
  /// Per row; empty for a row without symbol cell.
  std::vector<ToleranceSymbol> symbols{};
  // Null for a row without symbol cell; indexed like `symbols`.
  std::vector<const QelFont*> fonts{};
};

namespace {

/// That of the first run of the text above the frame; none without one.
std::optional<float> TextHeightOf(QelIDftGDT& frame) {
  // The runs live as long as their range.
  const QelIDftTextRange_var upper = GetRange(frame, 0, 0);
  const QelListPtrQelDrwTextGroup* runs = RunsOf(upper);
  if (!runs || runs->IsEmpty()) return std::nullopt;
  // The list counts from 1, so this is the first run.
  const auto height = static_cast<float>((*runs)[1].Real(QelDrwTextProperty::Size));
  return height > 0 ? std::optional(height) : std::nullopt;
}

bool IsBold(QelIDftGDT& frame) {
  const QelIDrwTextProperties_var properties = &frame;
  QelBoolean bold = false;
  if (properties) QelGoOn(properties->GetBold(bold), "a frame that cannot tell is not bold");
  return bold;
}

QelTextStyle GlyphStyle(const QelFont* font, float height, int creationMode, bool stroked = false) {
  return {.font = font,
          .height = height,
          .spacing = QelTextStyle::kNoSpacing,
          .glyphMode = stroked ? 1 : 0,
          .creationMode = creationMode};
}

}  // namespace

QelDftGDT2DBagRep::QelDftGDT2DBagRep()
    : lines_(QelMake<Qel2DCustomRep>()), symbols_(QelMake<Qel2DCustomRep>()) {
  // The order is relied on elsewhere: `AddBlanking` takes the first child as the blanking, and
  // `RefreshBox` measures from the second one on. Texts, indicators and leaders come after these
  // three.
  const auto add = [this](QelRef<Qel2DRep> child) { AddChildIfAny(std::move(child)); };
  add(QelMake<Qel2DCustomRep>());
  add(lines_);
  add(symbols_);
}

QelResult QelDftGDT2DBagRep::BuildFrame(QelIDftGDT* frame, const QelIDftAnnDataFromStd* standard,
                                        const QelDrwComplexTextVisuData& visuData) {
  QEL_REQUIRE_POINTER(frame);
  QEL_REQUIRE_POINTER(standard);
  // Both corrections start neutral, so the `Place` below works with the plain angle and scale of
  // `visuData`.
  angleCorrection_ = 0;
  scaleCorrection_ = 1;
  // Used for the leader anchors alone; the drawing itself is mirrored by `visuData.mirror` in
  // `Place`. Version 11 keeps the mirror code here, version 12 gets `None`.
  mirror_ =
      visuData.version < kFirstVersionWithFixedAnchors ? visuData.mirror : QelDrwMirrorCode::None;
  standardAnchors_ = visuData.standardBehavior;
  QEL_TRY(LayOut(*frame, *standard, visuData));
  // Needs the box and row count that `LayOut` has just set.
  Place(visuData, geometry_.firstGroupRows);
  // Comes after the layout and doesn't refresh `box_`, so a frame stripped of its texts keeps the
  // placement and extent it had with them.
  StripForDisplay(visuData.textBoxDisplay,
                  QelDftVisuToolbox::AttributesOf(QelDftVisuObjectType::Geometry));
  AddBlanking(visuData.blankingDisplay, static_cast<float>(visuData.blankingMargin));
  return kQelOk;
}

QelResult QelDftGDT2DBagRep::LayOut(QelIDftGDT& frame, const QelIDftAnnDataFromStd& standard,
                                    const QelDrwComplexTextVisuData& visuData) {
  // The whole layout is scaled by this height. Without a run above the frame, or with a height of
  // 0, the build fails before a child is added.
  const std::optional<float> textHeight = TextHeightOf(frame);
  if (!textHeight) return kQelFail;
  const Texts texts = Measure(frame, standard, visuData, *textHeight);
  geometry_ = QelDftGDTLayOutFrame(texts.input);
  contour_ = geometry_.outline;
  anchors_ = geometry_.anchors;
  DrawLines(QelDftVisuToolbox::AttributesOf(QelDftVisuObjectType::Geometry));
  DrawSymbols(texts, standard, visuData.version, IsBold(frame));
  PlaceTexts(texts);
  // Needed before the indicators as well as after them: `AddIndicatorSet` can return early, and
  // then this is the box that counts.
  RefreshBox();
  AddIndicatorSet(frame, standard, visuData);
  return kQelOk;
}

QelDftGDT2DBagRep::Texts QelDftGDT2DBagRep::Measure(QelIDftGDT& frame,
                                                    const QelIDftAnnDataFromStd& standard,
                                                    const QelDrwComplexTextVisuData& visuData,
                                                    float textHeight) {
  QelDrwComplexTextVisuData textData;
  textData.version = visuData.version;
  textData.markedForLinking = visuData.markedForLinking;
  textData.glyphMode = visuData.glyphMode;
  textData.annotationKind = QelDrwTextKind{-1};
  QelDrwHeaderGroup* header = QelDrwTextRTFParserServices::GetHeaderGroup();
  // Each right after its runs are read, since the shared header holds the tables of one text.
  const auto measure = [&](const QelIDftTextRange_var& range, bool inFrame) {
    QelRef<QelDrwComplexTextRep> rep;
    // An empty text gives a null rep, so it takes no room in the layout and isn't added as a child
    // later.
    if (LengthOf(range) <= 0) return rep;
    const QelListPtrQelDrwTextGroup* runs = RunsOf(range);
    if (!QEL_CHECK_POINTER(runs)) return rep;
    return QelDrwComplexTextRep::Create(runs, header, &standard, QelGraphicAttributeSet(), textData,
                                        {}, inFrame);
  };

  // Takes `standardAnchors_`, which `BuildFrame` must have set by now.
  Texts texts{.input = {.textHeight = textHeight, .standardAnchors = standardAnchors_},
              .creationMode = QelDrwCreationModeOf(visuData.version, visuData.markedForLinking)};
  texts.upper = measure(GetRange(frame, 0, 0), false);
  if (texts.upper) texts.input.upperText = texts.upper->GetBox();

  const std::vector<int> types = TypesOf(frame);
  rowCount_ = static_cast<int>(types.size());
  texts.symbols.resize(types.size());
  texts.fonts.resize(types.size());
  for (int row = 1; row <= rowCount_; ++row) {
    const auto index = static_cast<std::size_t>(row - 1);
    QelDftGDTLayoutRow& layoutRow = texts.input.rows.emplace_back();
    layoutRow.toleranceType = types[index];
    // The first row has no row above, so -1 stands in for its type. A row that opens no cell keeps
    // an empty symbol and a null font.
    if (QelDftGDTCells::OpensSymbolCell(row == 1 ? -1 : types[index - 1], types[index])) {
      ToleranceSymbol& symbol = texts.symbols[index] = GetToleranceSymbol(types[index], standard);
      texts.fonts[index] = QelFont::sGetFont(symbol.fontFile);
      const QelTextStyle style = GlyphStyle(texts.fonts[index], textHeight, texts.creationMode);
      // The glyph is built at the origin just to learn its width; `DrawSymbols` makes the one that
      // is shown.
      layoutRow.symbolWidth = Qel2DGeometricTextGP({}, symbol.glyphs, style).GetBox().Width();
    }
    // Starts at -1 so that a row whose last box can't be read gets an entry with no boxes. The
    // loop below includes `last`: with 2, boxes 0, 1 and 2 are measured.
    int last = -1;
    QelGoOn(QelDftGDTAttributes::GetLastBox(frame, row, last),
            "a row whose boxes cannot be read has none");
    auto& reps = texts.boxes.emplace_back();
    for (int box = 0; box <= last; ++box) {
      QelRef<QelDrwComplexTextRep> rep = measure(GetRange(frame, row, box), true);
      // An empty box is passed on as missing and not skipped, so that later boxes keep their
      // numbers in the layout.
      layoutRow.boxes.push_back(rep ? std::optional(rep->GetBox()) : std::nullopt);
      reps.push_back(std::move(rep));
    }
  }
  texts.lower = measure(GetRange(frame, 0, 1), false);
  if (texts.lower) texts.input.lowerText = texts.lower->GetBox();
  return texts;
}

void QelDftGDT2DBagRep::DrawSymbols(const Texts& texts, const QelIDftAnnDataFromStd& standard,
                                    int version, bool bold) {
  QelGraphicAttributeSet attributes = QelDftVisuToolbox::AttributesOf(QelDftVisuObjectType::Text);
  attributes.SetLineType(kQelSolidLine);
  attributes.SetThickness(bold ? kQelBoldLine : kQelThinLine);
  const bool american = QelStandardCodeOf(standard.GetName()) == QelDrwStandardCode::Ansi;
  for (std::size_t row = 0; row < texts.symbols.size(); ++row) {
    // The layout must give one entry per measured row; an entry without a point means that no
    // glyph is drawn for the row.
    const std::optional<QelMathPoint2D>& at = geometry_.symbols[row];
    if (!at) continue;
    const ToleranceSymbol& symbol = texts.symbols[row];
    // The American standards draw their characteristics in strokes.
    const bool stroked = version < kFirstVersionWithGlyphsByFont
                             ? american
                             : symbol.fontFile.View() == kQelSymbolFont1;
    symbols_->Add<Qel2DGeometricTextGP>(
        attributes, *at, symbol.glyphs,
        GlyphStyle(texts.fonts[row], texts.input.textHeight, texts.creationMode, stroked));
  }
  symbols_->FitBoundingElement();
}

void QelDftGDT2DBagRep::PlaceTexts(const Texts& texts) {
  const auto place = [this](const QelRef<QelDrwComplexTextRep>& rep,
                            const std::optional<QelMathPoint2D>& at) {
    // Both are needed: a text that is empty has no rep, and one the layout gave no place has no
    // point.
    if (!rep || !at) return;
    rep->SetPosition(*at);
    AddChildIfAny(rep);
  };
  place(texts.upper, geometry_.upperText);
  for (std::size_t row = 0; row < texts.boxes.size(); ++row) {
    for (std::size_t box = 0; box < texts.boxes[row].size(); ++box) {
      place(texts.boxes[row][box], geometry_.texts[row][box]);
    }
  }
  place(texts.lower, geometry_.lowerText);
}

void QelDftGDT2DBagRep::DrawLines(QelGraphicAttributeSet attributes) {
  attributes.SetLineType(kQelSolidLine);
  // The extra two leave room for the outlines that `StripForDisplay` may add above and below.
  lines_->Reserve(static_cast<int>(geometry_.lines.size()) + 2);
  for (const QelDftGDTLayoutLine& line : geometry_.lines) {
    lines_->Add<Qel2DLineGP>(attributes, line.from, line.to);
  }
  lines_->FitBoundingElement();
}

void QelDftGDT2DBagRep::AddIndicatorSet(QelIDftGDT& frame, const QelIDftAnnDataFromStd& standard,
                                        const QelDrwComplexTextVisuData& visuData) {
  // The indicators of a frame read only as far as its last row would stand beside rows not drawn.
  const QelIAnnIndicatorSet_var indicators = &frame;
  int stored = 0;
  if (!indicators || QelFailed(indicators->GetNbRows(&stored)) || stored > kMaxFrameRows) return;
  // The rows' part of the outline, between the points of the texts above and below.
  const std::size_t first = geometry_.upperText ? 2 : 0;
  // The upper and lower text each account for two points at their end of the contour. With both
  // texts and 8 points, `first` is 2 and `end` is 6, so `rows` gets the 4 points in between.
  const std::size_t end = contour_.size() - (geometry_.lowerText ? 2 : 0);
  std::vector<QelMathPoint2D> rows(contour_.begin() + static_cast<std::ptrdiff_t>(first),
                                   contour_.begin() + static_cast<std::ptrdiff_t>(end));
  QelDftGDTIndicatorSetResult set =
      QelDftGDTBuildIndicatorSet(frame, rows, geometry_.rowHeight / 2, standard, visuData);
  if (!set.rep) return;
  AddChildIfAny(set.rep);
  // The new outline overwrites the rows' points in place, so it must have exactly as many.
  // Otherwise the old contour stays, although the indicators have been added.
  if (QEL_CHECK(set.outline.size() == rows.size())) {
    std::ranges::copy(set.outline, contour_.begin() + static_cast<std::ptrdiff_t>(first));
  }
  if (!standardAnchors_) {
    anchors_.insert(anchors_.end(), set.anchors.begin(), set.anchors.end());
  } else if (!set.anchors.empty() && anchors_.size() >= 2) {
    // Standard behaviour works with fixed anchor positions, so the indicators' first anchor
    // replaces the second one and isn't appended; the other anchors of the set aren't used.
    anchors_[1] = set.anchors.front();
  }
  // The indicators were added after the last measurement, and the width used by `Place` has to
  // include them.
  RefreshBox();
}

void QelDftGDT2DBagRep::StripForDisplay(QelDftTextBoxDisplay display,
                                        QelGraphicAttributeSet attributes) {
  if (display != QelDftTextBoxDisplay::Box && display != QelDftTextBoxDisplay::Hidden) return;
  symbols_->RemoveAllGP();
  // Runs backwards because a removal shifts the positions of the children behind it.
  for (int position = GetChildCount(); position >= 1; --position) {
    if (QelCast<QelDrwComplexTextRep>(GetChild(position))) RemoveChildAt(position);
  }
  if (display == QelDftTextBoxDisplay::Hidden) {
    lines_->RemoveAllGP();
    return;
  }
  // Where the texts above and below stood, an outline on three sides keeps their place.
  if (contour_.size() < 2) return;
  attributes.SetLineType(kQelSolidLine);
  // `box_` still includes the removed texts, and the outlines below take their outer edges from
  // it.
  const float left = box_.XMin();
  // With left 0, top 12 and a contour starting (30, 12), (30, 8), the line runs (0, 8), (0, 12),
  // (30, 12), (30, 8): open at the bottom, where the rows begin. The lower text gets the same
  // shape, open at the top, from the last two points.
  if (geometry_.upperText) {
    const QelMathPoint2D first = contour_[0], second = contour_[1];
    lines_->Add<Qel2DLineGP>(attributes, std::vector<QelMathPoint2D>{
                                             {left, second.y}, {left, box_.YMax()}, first, second});
  }
  if (geometry_.lowerText) {
    const std::size_t m = contour_.size();
    const QelMathPoint2D before = contour_[m - 2], last = contour_[m - 1];
    lines_->Add<Qel2DLineGP>(attributes, std::vector<QelMathPoint2D>{
                                             before, last, {left, box_.YMin()}, {left, before.y}});
  }
}

void QelDftGDT2DBagRep::RefreshBox() {
  Qel2DBoundingBox box;
  // The first child is the blanking, which is derived from this box and so mustn't contribute to
  // it.
  for (int position = 2; position <= GetChildCount(); ++position) {
    const Qel2DRep* child = GetChild(position);
    box.Add(child->GetBoundingElement());
    // A text's box reaches its line's top, above its characters.
    if (const auto* text = QelCast<QelDrwComplexTextRep>(child)) box.Add(text->GetBox());
  }
  box_ = box;
}

void QelDftGDT2DBagRep::UpdatePlacement(QelIDftGDT* frame,
                                        const QelDrwComplexTextVisuData& visuData) {
  // Without a frame, the first group counts as one row. Box, row height and row count are still
  // those of the last build.
  int firstGroupRows = 1;
  if (frame) firstGroupRows = QelDftGDTGroupRows(TypesOf(*frame), 0);
  Place(visuData, firstGroupRows);
}

QelMathTransformation2D QelDftGDT2DBagRep::Mirroring(QelDrwMirrorCode mirror) const {
  using enum QelDrwMirrorCode;
  const bool leftToRight = mirror == LeftToRight || mirror == Both;
  const bool upsideDown = mirror == UpsideDown || mirror == Both;
  // Adding the sum of both edges after the change of sign mirrors the box onto itself. For a box
  // from 2 to 10, x = 2 becomes -2 + 12 = 10 and x = 10 becomes 2. Without mirroring, the result
  // is the identity.
  return QelMathTransformation2D({leftToRight ? -1.0 : 1.0, 0}, {0, upsideDown ? -1.0 : 1.0},
                                 {leftToRight ? box_.XMin() + box_.XMax() : 0.0,
                                  upsideDown ? box_.YMin() + box_.YMax() : 0.0});
}

void QelDftGDT2DBagRep::Place(const QelDrwComplexTextVisuData& visuData, int firstGroupRows) {
  QelMathTransformation2D placement = Mirroring(visuData.mirror);

  const double h = geometry_.rowHeight, width = std::abs(box_.XMax() - box_.XMin());
  // Counts the rows alone, so texts above and below don't move the vertical anchor, whereas the
  // width comes from the whole box.
  const double height = rowCount_ * h;
  const QelDrwGridAnchor anchor = QelDrwGridAnchor::OrTopLeft(visuData.anchorPoint);
  // The body's top lies half a row above the origin for each row of the first group.
  const QelMathVector2D offset{-width * anchor.ColumnFromLeft() / 2,
                               -h * firstGroupRows / 2 + height * anchor.RowFromTop() / 2};
  placement *= QelMathTransformation2D::Translation(offset);

  double angle = visuData.textAngle;
  // The correction applies to texts oriented by the sheet; the others keep their own angle.
  if (IsSheetOriented(visuData.orientationReference)) angle += angleCorrection_;
  placement *= QelMathTransformation2D::Rotation(angle);

  const double ratio = visuData.fixedScale ? 1.0 : visuData.scale;
  const double tiny = GetDrwTolerance(QelDrwTolerance::Tiny);
  const double divisor = ratio * scaleCorrection_;
  // Dividing by the scale cancels it: a ratio of 2 with a correction of 1 shrinks the frame by
  // 0.5. A ratio or correction near 0 would make the divisor useless, so the size is then left
  // alone.
  if (ratio > tiny && scaleCorrection_ > tiny && divisor != 1) {
    placement *= QelMathTransformation2D::Scaling(1 / divisor);
  }
  // Read before the position is added, so it holds just the shift that comes from mirroring,
  // anchor, rotation and scaling.
  originOffset_ = placement.GetTranslation();
  placement *= QelMathTransformation2D::Translation({visuData.positionX, visuData.positionY});
  SetMatrix(Qel3x3Matrix(placement));
}

QelResult QelDftGDT2DBagRep::GetContour(QelList<QelMathPoint2D>& points,
                                        std::vector<int>& corners) const {
  corners.clear();
  // The positions in `corners` count from 1 within `points`, so the list has to start empty.
  if (!points.IsEmpty()) return kQelFail;
  const double tolerance = GetDrwTolerance(QelDrwTolerance::Length);
  // For a tolerance below 1 the root is the larger of the two, so a small sideways move can add a
  // point without being reported as a corner.
  const double step = std::sqrt(tolerance);
  const QelMathPoint2D start{box_.XMin(), box_.YMax()};
  points.Append(start);
  QelMathPoint2D previous = start;
  const auto count = static_cast<int>(contour_.size());
  for (int i = 1; i <= count; ++i) {
    const QelMathPoint2D point = contour_[static_cast<std::size_t>(i - 1)];
    const int last = points.Size();
    if (std::abs(point.x - previous.x) >= step) {
      // `corners` collects the points where the outline steps in or out. On a step to the left
      // it's the point about to be appended, on a step to the right the one before it. From (0,
      // 12) through (30, 12), (30, 8), (50, 8), (50, 0), the step from 30 to 50 reports position
      // 3, the point (30, 8). The top and bottom edges aren't steps, hence the exceptions for the
      // first and last point.
      if (point.x < previous.x + tolerance && i != count) {
        corners.push_back(last + 1);
      } else if (point.x > previous.x + tolerance && i != 1) {
        corners.push_back(last);
      }
    }
    if (previous.DistanceTo(point) >= tolerance) points.Append(point);
    previous = point;
  }
  // The contour describes the right side, so the two left corners of the box complete it at the
  // start and here.
  points.Append({box_.XMin(), box_.YMin()});
  return kQelOk;
}

void QelDftGDT2DBagRep::AddBlanking(QelDrwBlankingDisplay mode, float margin) {
  auto* blanking = QelCast<Qel2DCustomRep>(GetChild(1));
  if (!QEL_CHECK_POINTER(blanking)) return;
  // Without blanking, a polygon is still added, with no margin and for picking alone.
  if (mode == QelDrwBlankingDisplay::None) margin = 0;
  const QelFillMode fill =
      mode == QelDrwBlankingDisplay::None ? QelFillMode::PickOnly : QelFillMode::Mask;
  QelList<QelMathPoint2D> points;
  std::vector<int> corners;
  QelGoOn(GetContour(points, corners), "a frame without a contour is not blanked");
  // An empty contour yields just the two left corners, which enclose no area.
  if (points.Size() <= 2) return;
  QelGraphicAttributeSet attributes = QelDftVisuToolbox::AttributesOf(
      mode == QelDrwBlankingDisplay::OverGeometry ? QelDftVisuObjectType::MaskOverGeometry
                                                  : QelDftVisuObjectType::MaskUnderSymbol);
  blanking->Add<Qel2DPolygonGP>(
      attributes, QelDrwBlankingToolbox::GetBlankingPolygonFromPoints(points.Items(), margin),
      fill);
  blanking->SetBoundingElement(Qel2DBoundingBox::Around(points.Items()));
}

QelResult QelDftGDT2DBagRep::GetLeaderAnchorPoints(QelList<QelMathPoint2D>& points) const {
  if (!points.IsEmpty() || anchors_.empty()) return kQelFail;
  // For frames of later versions `mirror_` is `None`, and the anchors pass through unchanged.
  const QelMathTransformation2D mirror = Mirroring(mirror_);
  if (!standardAnchors_) {
    for (const QelMathPoint2D anchor : anchors_) points.Append(mirror.Apply(anchor));
    return kQelOk;
  }
  // Standard behaviour gives at most three points. The third lies halfway between the third and
  // the last anchor; with exactly three anchors, it's the third itself.
  points.Append(mirror.Apply(anchors_[0]));
  if (anchors_.size() >= 2) points.Append(mirror.Apply(anchors_[1]));
  if (anchors_.size() >= 3) points.Append(mirror.Apply(anchors_[2].Towards(anchors_.back(), 0.5)));
  return kQelOk;
}

// `count` goes in as the most to remove and comes out as the number removed: asking for 3 where 2
// exist gives 2. The search starts at the end, so the leaders added last go first, and removals
// don't shift the positions still to be visited.
void QelDftGDT2DBagRep::RemoveLeaderReps(int& count) {
  int removed = 0;
  for (int position = GetChildCount(); position >= 1 && removed < count; --position) {
    if (!QelCast<QelDrwLeaderRep>(GetChild(position))) continue;
    RemoveChildAt(position);
    ++removed;
  }
  count = removed;
}

void QelDftGDT2DBagRep::DrawPath(QelRender& render, QelRepPath& path) const {
  Qel2DBagRep::DrawPath(render, path);
  // The highlight is drawn over the normal picture, in interactive contexts alone.
  if (path.GetInteractiveContext() == QelInteractiveContext::None || !IsHighlighted()) return;
  if (!GetMatrix()) return;
  // The contour lacks the left side, so the box's left corners are put around it, as in
  // `GetContour`.
  std::vector<QelMathPoint2D> outline{{box_.XMin(), box_.YMax()}};
  outline.insert(outline.end(), contour_.begin(), contour_.end());
  outline.push_back({box_.XMin(), box_.YMin()});
  QelGraphicAttributeSet attributes = QelDftVisuToolbox::AttributesOf(QelDftVisuObjectType::Text);
  attributes.SetColorIndex(QelColorIndex::Highlight);
  attributes.SetLineType(kQelChainLine);
  // Must be a named object that lives through the next call: the outline is in the frame's own
  // coordinates, and this applies the frame's transformation to it.
  const QelRender::SubRender placed(render, GetTransformation());
  render.DrawPolyline(outline, attributes);
}

// `RemoveLeaderReps` finds these children again by their type, so no separate list of leaders is
// kept.
QelResult AddLeaderRepToBagRep(Qel2DBagRep& bag, const QelDrwLeaderRepData& data) {
  return bag.AddChild(QelMake<QelDrwLeaderRep>(data));
}
