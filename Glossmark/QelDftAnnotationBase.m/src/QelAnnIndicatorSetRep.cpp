/*
 * Draws rows of adjacent indicators, each followed by an optional inline indication, into one rep.
 * A builder that lives for a single creation walks each row from left to right: a cursor holds the
 * row's present end, and each shape, box or text moves it on by its measured width, so the drawing
 * order is also the layout. Lines, symbols and captions gather in separate reps meanwhile. Only
 * after all rows are done are the mask and then these reps added as children, because the mask
 * needs the ends of all rows and the display mode decides which reps are kept.
 */
#include "QelAnnIndicatorSetRep.h"

#include <algorithm>
#include <cmath>

#include "QelDrwComplexTextRep.h"
#include "QelDrwTextGroup.h"
#include "QelListPtrQelDrwTextGroup.h"

#include "platform/annotation/QelIAnnIndicators.h"
#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/drafting/QelDrwBlankingToolbox.h"
#include "platform/drafting/QelIDftAnnDataFromStd.h"
#include "platform/fonts/QelFont.h"
#include "platform/math/QelMathConstants.h"
#include "platform/visu/Qel2DCustomRep.h"
#include "platform/visu/Qel2DGeometricTextGP.h"

namespace {

using Type = QelAnnAdjacentIndicatorType;
using Point = QelMathPoint2D;

constexpr char kInvalidType[] = "invalid AdjacentIndicatorType!";

// The shapes around the box, in units of the row's height H.
/// A wedge spans 40 degrees each side of its axis.
const double kWedgeWidth = std::tan(40 * QelDegreeToRadian) / 2;
constexpr double kCircleWidth = 0.7;
/// The arrow of a direction feature, and the stem behind it.
constexpr double kArrowLength = 0.5;
constexpr double kStemLength = 0.35;
const double kArrowHalfAngle = std::atan(0.3);

/// The tolerance frame lays its texts out with the baseline a quarter of a row above its bottom;
/// symbols and captions beside the frame stand on the same line.
constexpr double kBaselineAboveBottom = 0.25;

// DrawOpeningShape has a case for these four types only, so a type read from a feature must pass
// here before anything is drawn.
bool IsKnown(Type type) {
  return type == Type::IntersectionPlane || type == Type::OrientationPlane ||
         type == Type::CollectionPlane || type == Type::DirectionFeature;
}

/// Where the drawing of one row stands.
struct RowCursor {
  Point top;     ///< P1
  Point bottom;  ///< P2
  Point middle;  ///< M

  double Height() const { return top.DistanceTo(bottom); }
  // Counts y upwards from the row's bottom: a bottom at 20 and a height of 8 put the baseline at
  // 22.
  double Baseline() const { return bottom.y + kBaselineAboveBottom * Height(); }
  // Leaves `middle` where it is; the drawing methods set it themselves, since shapes are still
  // placed from it around a move.
  void Advance(double width) {
    top.x += width;
    bottom.x += width;
  }
};

/// What one indicator reads of its feature.
struct IndicatorData {
  Type type{};
  QelBoolean hasCaption = 0;
  // Stays null when `hasCaption` is 0.
  QelIDftTextRange_var caption;
  QelUnicodeString symbol;
};

}  // namespace

/// Lives on the stack for one creation: fills the rep, row by row.
class QelAnnIndicatorSetBuilder {
 public:
  // The display mode falls back to `Value` here because `visuData` is checked for null only later,
  // in SetUp.
  QelAnnIndicatorSetBuilder(QelAnnIndicatorSetRep& rep, const QelAnnIndicatorSetRep::Input& input)
      : rep_(rep),
        input_(input),
        size_(input.textHeight),
        half_(input.textHeight / 2),
        display_(input.visuData ? input.visuData->textBoxDisplay : QelDftTextBoxDisplay::Value) {}

  /// `kQelFalse` when there was nothing to draw.
  QelResult Build();

 private:
  QelResult SetUp();
  QelResult DrawRows();
  void AddBlanking();
  void AddChildren();

  QelResult DrawRow(const QelIAnnIndicatorSet_var& set, int row, RowCursor& cursor);
  /// `kQelOk` when drawn.
  QelResult DrawIndicator(const QelBaseUnknown_var& item, RowCursor& cursor);
  QelResult ReadIndicator(const QelIAnnAdjacentIndicator_var& indicator, IndicatorData& data);
  void DrawOpeningShape(Type type, RowCursor& cursor);
  /// The width of the glyph, 0 when none is drawn.
  double DrawSymbol(const QelUnicodeString& tag, const RowCursor& cursor);
  /// The width of the caption's text.
  double DrawCaption(const QelIDftTextRange_var& caption, double x, double baseline);
  void DrawClosingShape(Type type, RowCursor& cursor);
  QelResult DrawIndication(const QelBaseUnknown_var& item, RowCursor& cursor);

  void AddLine(std::vector<Point> points);
  /// The box that starts at the row's present end, `width` long, from its top right corner round.
  std::vector<Point> BoxOutline(const RowCursor& cursor, double width) const;
  /// Moves the top and the bottom of the row by `width` and records the middle and the end of
  /// each move.
  void AdvanceRecording(RowCursor& cursor, double width);

  QelAnnIndicatorSetRep& rep_;
  // Held by reference, so the input must outlive the builder.
  const QelAnnIndicatorSetRep::Input& input_;
  const double size_;
  // The gap on each side of a text inside its box.
  const double half_;
  const QelDftTextBoxDisplay display_;

  QelRef<Qel2DCustomRep> lines_;
  QelRef<Qel2DCustomRep> symbols_;
  QelRef<Qel2DCustomRep> blanking_;
  std::vector<QelRef<QelDrwComplexTextRep>> captions_;

  QelGraphicAttributeSet geometry_;
  QelGraphicAttributeSet text_;

  /// The outline of the mask: the starts of the rows, last row first, then their ends.
  std::vector<Point> rowStarts_;
  // Grows by the four corners of each row, its start and its final end, and becomes the bounding
  // element of the whole rep.
  Qel2DBoundingBox rowBox_;
  /// The middle points of the rows that have something, before the points of the shapes.
  std::vector<Point> middles_;
};

QelResult QelAnnIndicatorSetBuilder::Build() {
  QEL_TRY(SetUp());
  const QelResult drawn = DrawRows();
  // The rep already holds row ends at this point; Create drops it on this answer.
  if (drawn == kQelFalse) return kQelFalse;
  if (QelFailed(drawn)) return kQelUnexpected;
  AddBlanking();
  AddChildren();
  rep_.SetBoundingElement(rowBox_);
  return kQelOk;
}

QelResult QelAnnIndicatorSetBuilder::SetUp() {
  lines_ = QelMake<Qel2DCustomRep>();
  symbols_ = QelMake<Qel2DCustomRep>();
  blanking_ = QelMake<Qel2DCustomRep>();
  // Must come before the style is dereferenced below and the visu data during drawing. The
  // standard is not asked for here: DrawSymbol checks it and answers 0 without it.
  QEL_REQUIRE_POINTER(input_.style && input_.header && input_.visuData);

  geometry_ = QelDftVisuToolbox::AttributesOf(QelDftVisuObjectType::Geometry);
  text_ = QelDftVisuToolbox::AttributesOf(QelDftVisuObjectType::Text);
  text_.SetLineType(kQelSolidLine);
  text_.SetThickness(input_.style->Format().Has(QelDrwRunFormat::kBold) ? kQelBoldLine
                                                                        : kQelThinLine);
  return kQelOk;
}

QelResult QelAnnIndicatorSetBuilder::DrawRows() {
  const QelIAnnIndicatorSet_var set = input_.owner;
  QEL_REQUIRE_POINTER(set);
  int rows = 0;
  QEL_REQUIRE(QelSucceeded(set->GetNbRows(&rows)));
  // The input brings two points per row, top then bottom, so 3 rows need exactly 6. The 64-bit
  // product keeps the doubling from overflowing.
  QEL_REQUIRE(std::ssize(input_.rowEnds) == 2 * std::int64_t{rows});

  bool drawnAny = false;
  std::vector<Point> rowEnds;
  std::vector<Point> shapePoints;
  for (int row = 1; row <= rows; ++row) {
    // Rows count from 1 but the points from 0: row 2 reads the entries 2 and 3.
    const Point top = input_.rowEnds[2 * (row - 1)];
    const Point bottom = input_.rowEnds[2 * (row - 1) + 1];
    rowStarts_.push_back(top);
    rowStarts_.push_back(bottom);
    rowBox_.Add(top);
    rowBox_.Add(bottom);

    RowCursor cursor{top, bottom, top.Towards(bottom, 0.5)};
    const QelResult rowDrawn = DrawRow(set, row, cursor);
    if (rowDrawn != kQelFalse) {
      drawnAny = true;
      middles_.push_back(cursor.middle);
    }
    // Recorded for an empty row too, with its start unchanged, so the list keeps two points per
    // row.
    rep_.rowEnds_.push_back(cursor.top);
    rep_.rowEnds_.push_back(cursor.bottom);
    rowBox_.Add(cursor.top);
    rowBox_.Add(cursor.bottom);
  }
  // Put in front only after the loop, because the shapes append to the same list while the rows
  // are drawn.
  rep_.indicatorPoints_.insert(rep_.indicatorPoints_.begin(), middles_.begin(), middles_.end());
  return drawnAny ? kQelOk : kQelFalse;
}

/// `kQelFalse` when the row has neither indicator nor indication.
QelResult QelAnnIndicatorSetBuilder::DrawRow(const QelIAnnIndicatorSet_var& set, int row,
                                             RowCursor& cursor) {
  int count = 0;
  // A failed count is taken as 0, so the row can still show its inline indication.
  if (!QEL_CHECK(QelSucceeded(set->GetNbAdjacentIndicators(row, &count)))) count = 0;
  bool drawn = false;
  for (int index = 1; index <= count; ++index) {
    QelBaseUnknown_var item;
    if (!QEL_CHECK(QelSucceeded(set->GetAdjacentIndicator(row, index, item)))) continue;
    // The call stands left of the `||` on purpose: the other way round, the first drawn indicator
    // would short-circuit the drawing of the rest.
    drawn = QelSucceeded(DrawIndicator(item, cursor)) || drawn;
  }
  QelBaseUnknown_var indication;
  const QelResult read = set->GetInlineIndication(row, indication);
  // A successful read that gives a null item means that the row has no indication.
  if (QEL_CHECK(QelSucceeded(read)) && indication) {
    drawn = QelSucceeded(DrawIndication(indication, cursor)) || drawn;
  }
  return drawn ? kQelOk : kQelFalse;
}

QelResult QelAnnIndicatorSetBuilder::ReadIndicator(const QelIAnnAdjacentIndicator_var& indicator,
                                                   IndicatorData& data) {
  QEL_REQUIRE(QelSucceeded(indicator->GetType(&data.type)));
  QEL_REQUIRE(QelSucceeded(indicator->GetHasCaption(&data.hasCaption)));
  const QelIAnnAdjacentIndicatorModel_var model = indicator;
  if (data.hasCaption) {
    data.caption = model ? model->GetCaptionTextRange() : nullptr;
    // A caption that is announced but has no range fails the whole read. As reading comes before
    // drawing, such an indicator leaves no lines behind and the cursor unmoved.
    QEL_REQUIRE(data.caption);
  }
  QEL_REQUIRE(QelSucceeded(indicator->GetSymbol(data.symbol)));
  return kQelOk;
}

QelResult QelAnnIndicatorSetBuilder::DrawIndicator(const QelBaseUnknown_var& item,
                                                   RowCursor& cursor) {
  const QelIAnnAdjacentIndicator_var indicator = item;
  QEL_REQUIRE_POINTER(indicator);
  IndicatorData data;
  QEL_TRY(ReadIndicator(indicator, data));
  if (!QEL_CHECK_MSG(IsKnown(data.type), kInvalidType)) return kQelUnexpected;

  DrawOpeningShape(data.type, cursor);
  const double glyph = DrawSymbol(data.symbol, cursor);
  // The text plus a gap on each side: with a text height of 4, a glyph 3 wide gets a box of 3 + 2
  // * 2 = 7. Without a glyph there is no box.
  const double glyphBox = glyph > 0 ? glyph + 2 * half_ : 0;
  double captionBox = 0;
  if (data.hasCaption) {
    const double width =
        DrawCaption(data.caption, cursor.top.x + glyphBox + half_, cursor.Baseline());
    captionBox = width > 0 ? width + 2 * half_ : 0;
  }

  // One line draws both boxes. The glyph's outline ends at its top right corner, where the
  // caption's box goes on round to the bottom of the shared edge, which is thus drawn once.
  // Without a glyph the line starts as the left edge, bottom to top, and the caption's box closes
  // it at the bottom.
  std::vector<Point> box =
      glyph > 0 ? BoxOutline(cursor, glyphBox) : std::vector{cursor.bottom, cursor.top};
  if (captionBox > 0) {
    const QelMathVector2D right{glyphBox + captionBox, 0};
    box.insert(box.end(), {cursor.top + right, cursor.bottom + right,
                           cursor.bottom + QelMathVector2D{glyphBox, 0}});
  }
  AddLine(std::move(box));
  // Recorded even at width 0, so a drawn indicator adds 6 points, 2 from its opening shape and 4
  // here, or 10 when it has a caption.
  AdvanceRecording(cursor, glyphBox);
  if (data.hasCaption) AdvanceRecording(cursor, captionBox);

  // Set before the closing shape, which takes its tip from the middle; the width of that shape
  // therefore does not count in the middle that is kept for the row.
  cursor.middle.x = cursor.top.x;
  DrawClosingShape(data.type, cursor);
  return kQelOk;
}

void QelAnnIndicatorSetBuilder::DrawOpeningShape(Type type, RowCursor& cursor) {
  // A shape starts where the row ends now, also after the closing wedge of an indicator before.
  cursor.middle.x = cursor.top.x;
  const double height = cursor.Height();
  const Point middle = cursor.middle;
  double width = 0;
  switch (type) {
    case Type::IntersectionPlane:
    case Type::OrientationPlane: {
      // About 0.42 of the height: a row 10 high gets a wedge 4.2 wide, with its tip at the row's
      // present end.
      width = kWedgeWidth * height;
      const QelMathVector2D right{width, 0};
      AddLine({cursor.top + right, middle, cursor.bottom + right});
      break;
    }
    case Type::CollectionPlane:
      // The width is the diameter: a row 10 high gets a circle of radius 3.5, centred 3.5 to the
      // right of the row's end.
      width = kCircleWidth * height;
      lines_->Add<Qel2DArcCircleGP>(geometry_, middle + QelMathVector2D{width / 2, 0}, width / 2);
      break;
    case Type::DirectionFeature: {
      // For a height of 10 the head takes 5 and the stem runs from 5 to 8.5, which is the width of
      // the whole shape. The arrow points left, away from the box.
      const double arrow = kArrowLength * height;
      width = arrow + kStemLength * height;
      lines_->Add<Qel2DArrowSymbolGP>(geometry_, middle, QelMathDirection2D(-1, 0), arrow,
                                      kArrowHalfAngle, QelSymbolType::FilledArrow);
      AddLine({middle + QelMathVector2D{arrow, 0}, middle + QelMathVector2D{width, 0}});
      break;
    }
  }
  // The move comes first, so the two recorded points lie on the right of the shape, where the box
  // begins.
  cursor.Advance(width);
  rep_.indicatorPoints_.push_back(cursor.top);
  rep_.indicatorPoints_.push_back(cursor.bottom);
}

double QelAnnIndicatorSetBuilder::DrawSymbol(const QelUnicodeString& tag, const RowCursor& cursor) {
  if (tag.IsEmpty()) return 0;
  QelUnicodeString fontFile, glyphs;
  if (!QEL_CHECK_POINTER(input_.standard) ||
      !QEL_CHECK(QelSucceeded(input_.standard->GetSymbol(tag, fontFile, glyphs)))) {
    return 0;
  }
  QelTextStyle style;
  style.font = QelFont::sGetFont(fontFile);
  style.height = static_cast<float>(size_);
  style.spacing = QelTextStyle::kNoSpacing;
  const Point position{cursor.top.x + half_, cursor.Baseline()};
  // An empty glyph string is replaced by a space, so the width returned is that of a real text.
  const auto& glyph = symbols_->Add<Qel2DGeometricTextGP>(
      text_, position, glyphs.IsEmpty() ? QelUnicodeString(u" ") : glyphs, style);
  return glyph.GetWidth();
}

double QelAnnIndicatorSetBuilder::DrawCaption(const QelIDftTextRange_var& caption, double x,
                                              double baseline) {
  const QelIDrwPrivateText_var text = caption;
  QelListPtrQelDrwTextGroup* runs = nullptr;
  if (!QEL_CHECK_POINTER(text) || !QEL_CHECK(QelSucceeded(text->GetListOfGroup(runs)))) return 0;
  QelRef<QelDrwComplexTextRep> laidOut = QelDrwComplexTextRep::Create(
      runs, input_.header, input_.standard, text_, *input_.visuData, {x, baseline});
  if (!QEL_CHECK_POINTER(laidOut)) return 0;
  // The box must be read before the move below empties `laidOut`.
  const Qel2DBoundingBox box = laidOut->GetBox();
  captions_.push_back(std::move(laidOut));
  return box.IsEmpty() ? 0 : box.Width();
}

void QelAnnIndicatorSetBuilder::DrawClosingShape(Type type, RowCursor& cursor) {
  // Only an orientation plane has a shape on both sides; the others end with their box.
  if (type != Type::OrientationPlane) return;
  const double width = kWedgeWidth * cursor.Height();
  // The mirror image of the opening wedge, with its tip on the right.
  AddLine({cursor.top, cursor.middle + QelMathVector2D{width, 0}, cursor.bottom});
  cursor.Advance(width);
}

QelResult QelAnnIndicatorSetBuilder::DrawIndication(const QelBaseUnknown_var& item,
                                                    RowCursor& cursor) {
  const QelIAnnInlineIndication_var indication = item;
  QEL_REQUIRE_POINTER(indication);
  QelUnicodeString caption;
  QEL_REQUIRE(QelSucceeded(indication->GetCaption(caption)));
  const QelIAnnInlineIndicationModel_var model = item;
  const QelIDftTextRange_var range = model ? model->GetCaptionTextRange() : nullptr;
  QEL_REQUIRE(range);

  const double text = DrawCaption(range, cursor.top.x + half_, cursor.Baseline());
  const double width = text > 0 ? text + 2 * half_ : 0;
  // In `Box` display AddChildren leaves the texts out, so this outline stands in for the caption.
  // The row grows by the same width in the other modes, without an outline.
  if (display_ == QelDftTextBoxDisplay::Box && width > 0) {
    std::vector<Point> box{cursor.bottom, cursor.top};
    const QelMathVector2D right{width, 0};
    box.insert(box.end(), {cursor.top + right, cursor.bottom + right, cursor.bottom});
    AddLine(std::move(box));
  }
  cursor.Advance(width);
  // An indication shifts the middle of the row by its whole width but adds nothing to the recorded
  // indicator points.
  cursor.middle.x += width;
  return kQelOk;
}

std::vector<Point> QelAnnIndicatorSetBuilder::BoxOutline(const RowCursor& cursor,
                                                         double width) const {
  const QelMathVector2D right{width, 0};
  return {cursor.top + right, cursor.top, cursor.bottom, cursor.bottom + right, cursor.top + right};
}

void QelAnnIndicatorSetBuilder::AdvanceRecording(RowCursor& cursor, double width) {
  const QelMathVector2D half{width / 2, 0};
  std::vector<Point>& points = rep_.indicatorPoints_;
  // The points are taken from the cursor before it moves. A width of 6 from x = 10 records 13 and
  // 16 along the top, then 13 and 16 along the bottom.
  points.insert(points.end(), {cursor.top + half, cursor.top + half * 2});
  points.insert(points.end(), {cursor.bottom + half, cursor.bottom + half * 2});
  cursor.Advance(width);
}

void QelAnnIndicatorSetBuilder::AddLine(std::vector<Point> points) {
  lines_->Add<Qel2DLineGP>(geometry_, std::move(points));
}

void QelAnnIndicatorSetBuilder::AddBlanking() {
  const QelDrwComplexTextVisuData& data = *input_.visuData;
  const bool shown = data.blankingDisplay != QelDrwBlankingDisplay::None;
  const double margin = shown ? data.blankingMargin : 0;

  // Reversed starts run up the left side and the ends run down the right. Two rows give bottom 2,
  // top 2, bottom 1, top 1, then top 1, bottom 1, top 2, bottom 2 of the ends: one closed path
  // round all rows.
  std::vector<Point> outline(rowStarts_.rbegin(), rowStarts_.rend());
  outline.insert(outline.end(), rep_.rowEnds_.begin(), rep_.rowEnds_.end());
  // A row without indicators goes up and down the same side; its corners are doubled.
  outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
  // If the last row is empty, its bottom is both the first and the last point, a pair that
  // `unique` cannot see because it compares neighbours only.
  if (outline.size() > 2 && outline.front() == outline.back()) outline.pop_back();

  QelDrwBlankingToolbox::Polygon polygon =
      QelDrwBlankingToolbox::GetBlankingPolygonFromPoints(outline, margin);
  const auto layer = data.blankingDisplay == QelDrwBlankingDisplay::OverGeometry
                         ? QelDftVisuObjectType::MaskOverGeometry
                         : QelDftVisuObjectType::MaskUnderSymbol;
  // With blanking set to `None` the polygon is still added, without margin and for picking only.
  blanking_->Add<Qel2DPolygonGP>(QelDftVisuToolbox::AttributesOf(layer), std::move(polygon),
                                 shown ? QelFillMode::Mask : QelFillMode::PickOnly);
  blanking_->FitBoundingElement();
  QEL_CHECK(QelSucceeded(rep_.AddChild(blanking_)));
}

void QelAnnIndicatorSetBuilder::AddChildren() {
  // `Hidden` keeps neither lines nor texts, `Box` keeps the lines only, and the other modes keep
  // both. The mask has been added before in each case.
  const bool keepsLines = display_ != QelDftTextBoxDisplay::Hidden;
  const bool keepsTexts = keepsLines && display_ != QelDftTextBoxDisplay::Box;
  if (keepsLines) {
    lines_->FitBoundingElement();
    QEL_CHECK(QelSucceeded(rep_.AddChild(lines_)));
  }
  if (!keepsTexts) return;
  symbols_->FitBoundingElement();
  QEL_CHECK(QelSucceeded(rep_.AddChild(symbols_)));
  for (QelRef<QelDrwComplexTextRep>& caption : captions_) {
    // Each caption is moved out, so `captions_` holds nothing usable after this loop.
    QEL_CHECK(QelSucceeded(rep_.AddChild(std::move(caption))));
  }
}

QelRef<QelAnnIndicatorSetRep> QelAnnIndicatorSetRep::Create(const Input& input) {
  auto rep = QelMake<QelAnnIndicatorSetRep>();
  const QelResult built = QelAnnIndicatorSetBuilder(*rep, input).Build();
  // Null means that no row had anything drawn, which includes a set with no rows. After a failure
  // the caller still gets the rep, with whatever was filled in until then.
  if (built == kQelFalse) return nullptr;
  QEL_CHECK(QelSucceeded(built));
  return rep;
}
