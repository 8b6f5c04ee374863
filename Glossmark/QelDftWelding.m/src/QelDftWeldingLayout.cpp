#include "QelDftWeldingLayout.h"

#include <cmath>
#include <numbers>

#include "QelDrwCreationMode.h"
#include "QelDrwTextRangeVisuData.h"

#include "platform/fonts/QelDrwFontList.h"
#include "platform/fonts/QelFont.h"

namespace {

using Extent = QelDrwComplexTextRep::Extent;
using Glyph = QelDftWeldGlyph;

// Lengths, as ratios of the text height H, of the glyph size G or of the tail size T.
constexpr float kGap = 0.75F;
constexpr float kIdentificationGap = 0.1F;
constexpr float kEarliestStart = 0.25F;
constexpr float kFirstLength = 3;
constexpr float kStackGap = 0.1F;
constexpr float kGlyphPerText = 1.2F;
constexpr float kGlyphWithoutText = 3.5F;
constexpr float kLetter = 0.6F;
constexpr float kLetterShift = 0.15F;
constexpr float kBackingMRShift = -0.12F;
constexpr float kMeltThroughShift = 0.2F;
constexpr float kSurfaceJointRise = 1.0F / 6;
constexpr float kInclinedJointRise = 1.0F / 12;
constexpr float kFilletInset = 1 / 2.4F;
constexpr float kStaggerHeight = 2;
constexpr float kStaggerWidth = 4.0F / 3;
constexpr float kFilletAngle = 45;
// cos 45°, the slant of a fillet's contour and finish.
constexpr double kDiagonal = std::numbers::sqrt2 / 2;

// Symbols keep the look of the release that stored them. From these versions on the overrun
// lengthens the line and starts the rows, the welds of a few kinds take the first symbol font
// whatever the standard says, the contours and finishes keep their glyph's font, the reference box
// grows with the tail, and every weld of a row but the first is drawn off the line. The first
// version moved the rows on after a weld that drew nothing.
constexpr int kFirstVersionWithOverrun = 2;
constexpr int kFirstVersionWithSymbolFontWelds = 8;
constexpr int kFirstVersionWithOwnContourFont = 10;
constexpr int kFirstVersionWithTailBox = 13;
constexpr int kFirstVersionWithUncentredStacks = 26;
constexpr int kFirstVersionPastEmptyWelds = 1;

/// What the symbol's model version decides of its rows.
struct Rules {
  /// The texts stand in columns and each side holds three welds, stacked.
  bool columns;
  bool overrun;
  bool symbolFontWelds;
  bool ownMarkFonts;
  bool uncentredStacks;
  bool pastEmptyWelds;
  /// Of every glyph and letter.
  int creationMode;
};

Rules RulesOf(int version) {
  return {.columns = QelDftWeldingData::HasCurrentLayout(version),
          .overrun = version >= kFirstVersionWithOverrun,
          .symbolFontWelds = version >= kFirstVersionWithSymbolFontWelds,
          .ownMarkFonts = version >= kFirstVersionWithOwnContourFont,
          .uncentredStacks = version >= kFirstVersionWithUncentredStacks,
          .pastEmptyWelds = version >= kFirstVersionPastEmptyWelds,
          .creationMode = QelDrwCreationModeOf(version)};
}

constexpr int kUpper = 0;
constexpr int kLower = 1;

/// Where the texts of a pair of places stand once the first text has started the layout: in which
/// column, which stack they rise on or start, whether they are centred in the symbol column, and
/// the column from which their row is widened and the first column that is realigned after them.
enum class Stack { Column0, Column2, Column4, Symbol };
struct TextPlace {
  QelDftWeldingPair pair;
  int column;
  Stack stack;
  bool stacked;
  bool centred;
  int widenFrom;
  int realignFrom;
};

constexpr int kNoRealign = 5;
constexpr TextPlace kPlaces[] = {
    {QelDftWeldingPair::Size, 0, Stack::Column0, false, false, 0, 1},
    {QelDftWeldingPair::SizeLine, 0, Stack::Column0, true, false, 0, 1},
    {QelDftWeldingPair::Symbol, 1, Stack::Symbol, true, true, 1, 2},
    {QelDftWeldingPair::Own, 1, Stack::Symbol, false, true, 1, 2},
    {QelDftWeldingPair::Length, 2, Stack::Column2, false, false, 2, 3},
    {QelDftWeldingPair::LengthLine, 2, Stack::Column2, true, false, 2, 3},
    {QelDftWeldingPair::Stagger, 4, Stack::Column4, true, false, 1, kNoRealign},
};

/// The rows stand in the order of the pairs.
constexpr bool IsIndexedByPair() {
  for (std::size_t index = 0; index < std::size(kPlaces); ++index) {
    if (static_cast<std::size_t>(kPlaces[index].pair) != index) return false;
  }
  return std::size(kPlaces) == std::size(kWeldingPlacePairs);
}
static_assert(IsIndexedByPair());

const TextPlace& PlaceOf(QelDftWeldingPair pair) { return kPlaces[static_cast<std::size_t>(pair)]; }

float Width(const Qel2DBoundingBox& box) {
  return box.IsEmpty() ? 0.0F : static_cast<float>(box.XMax() - box.XMin());
}

float Height(const Qel2DBoundingBox& box) {
  return box.IsEmpty() ? 0.0F : static_cast<float>(box.YMax() - box.YMin());
}

/// Of its box, from the bottom to the top as it reads.
float HeightOf(const Qel2DGeometricTextGP& text) {
  const auto corners = text.GetCorners();
  return static_cast<float>((corners[3] - corners[0]).Norm());
}

float WidthOf(const Qel2DGeometricTextGP& text) {
  const auto corners = text.GetCorners();
  return static_cast<float>((corners[1] - corners[0]).Norm());
}

bool RowHasOwnText(const QelDftWeldingLayoutInput& input, int row) {
  const std::vector<QelDftWeldingLayoutRow::Weld>& welds = input.rows[row].welds;
  return !welds.empty() && welds.front().symbol->place == QelDftWeldPlace::WithItsText;
}

/// How a glyph or letter of a weld is written.
struct Mark {
  QelMathPoint2D position;
  QelUnicodeString text;
  const QelFont* font = nullptr;
  float height = 0;
  QelTextAnchor anchor = QelTextAnchor::BottomLeft;
  float angle = 0;
  bool flipped = false;
  int glyphMode = 0;
  int code = 0;

  Qel2DGeometricTextGP Make() const {
    const QelTextStyle style{.font = font,
                             .height = height,
                             .spacing = QelTextStyle::kNoSpacing,
                             .scale = 1,
                             .slant = flipped ? QelTextStyle::kFlip : 0,
                             .angle = angle,
                             .anchor = anchor,
                             .glyphMode = glyphMode,
                             .creationMode = code,
                             .fromBaselineToCap = true};
    return {position, text, style};
  }
};

/// What the layout of a text tells the places after it.
struct Measure {
  float width = 0;
  float height = 0;
  float bottom = 0;
  float top = 0;
  /// Of the identification line below the row, in the upper row and in the lower one.
  float upperLift = 0;
  float lowerLift = 0;
  float overrun = 0;
};

Measure MeasureOf(const Qel2DBoundingBox& box, int identificationSide, float overrun) {
  const float height = Height(box);
  return {.width = Width(box),
          .height = height,
          .bottom = box.YMin(),
          .top = box.YMax(),
          .upperLift = kIdentificationGap * height * (identificationSide == 0),
          .lowerLift = kIdentificationGap * height * (identificationSide == 1),
          .overrun = overrun};
}

/// The heights of the marks of one weld that are drawn.
struct WeldHeights {
  std::optional<float> glyph;
  std::optional<float> contour;
  bool finish = false;
  /// Of the finish's letter.
  std::optional<float> letter;
};

/// A fillet's contour and finish lie along its slope, at 45°, from its foot: r is the glyph size G
/// along the slope, and the contour stands in from it by G / 2.4.
struct FilletSlant {
  float r = 0;
  float k = static_cast<float>(kDiagonal);
  float inset = 0;

  explicit FilletSlant(float g) : r(g * static_cast<float>(kDiagonal)), inset(g * kFilletInset) {}
  /// Of the contour, from the foot.
  QelMathVector2D Contour() const { return {(r - inset) * k, (r + inset) * k}; }
  /// Of the finish, from the foot, along and over the slope: as far in as up.
  float Finish(const WeldHeights& heights) const {
    return (heights.glyph.value_or(0) * k + heights.contour.value_or(0)) * k;
  }
  /// How high the contour reaches over the foot.
  float Reach(const WeldHeights& heights) const {
    return (heights.contour.value_or(0) * k + r + inset) * k;
  }
};

/// The symbol stack of a side under one weld: `base`, what stands below the weld, and the gap that
/// goes before each mark. The marks of a weld rise on it in turn: the glyph, the contour, the
/// finish and the finish's letter, and only those that are drawn take their gap; a fillet's contour
/// and finish rise from the foot of its slope. In the earlier layout a weld stands alone on the
/// line, and each mark keeps the gap of the one below, drawn or not.
struct WeldStack {
  float base = 0;
  float gap = 0;
  bool stacked = true;

  float Glyph() const { return base; }
  float Contour(const WeldHeights& heights) const {
    const float glyph = heights.glyph.value_or(0);
    if (!stacked) return gap + glyph;
    return heights.glyph ? base + (gap + glyph) : base;
  }
  float Finish(const WeldHeights& heights) const {
    if (!stacked) return gap + heights.contour.value_or(0) + heights.glyph.value_or(0) + gap;
    const float contour = Contour(heights);
    return heights.contour ? contour + (gap + *heights.contour) : contour;
  }
  /// Where a fillet's slope starts under its contour: where its glyph's gap starts.
  float ContourFoot(const WeldHeights& heights) const {
    return stacked ? Contour(heights) - (gap + heights.glyph.value_or(0)) : 0;
  }
  /// Under its finish, which the contour lifts where it reaches beyond the glyph.
  float FinishFoot(const WeldHeights& heights, const FilletSlant& slant) const {
    if (!stacked) return 0;
    return AfterFilletContour(heights, slant) - (gap + heights.glyph.value_or(0));
  }
  /// The stack above the weld.
  float Top(const WeldHeights& heights, const std::optional<FilletSlant>& fillet) const {
    if (!fillet) {
      const float finish = Finish(heights);
      return heights.letter ? finish + (gap + *heights.letter) : finish;
    }
    const float contour = AfterFilletContour(heights, *fillet);
    if (!heights.finish) return contour;
    const float foot = FinishFoot(heights, *fillet);
    if (!heights.letter) return foot;
    const float glyph = heights.glyph.value_or(0);
    return foot + (gap + std::max(glyph, fillet->Reach(heights) + *heights.letter));
  }

 private:
  float AfterFilletContour(const WeldHeights& heights, const FilletSlant& slant) const {
    if (!heights.contour) return Contour(heights);
    const float glyph = heights.glyph.value_or(0);
    return ContourFoot(heights) + (gap + std::max(glyph, slant.Reach(heights)));
  }
};

/// What extra height a glyph stands for, as a ratio of G.
float RiseOf(QelDftWeldGlyph glyph) {
  switch (glyph) {
    case Glyph::SurfaceJoint:
      return kSurfaceJointRise;
    case Glyph::InclinedJoint:
      return kInclinedJointRise;
    default:
      return 0;
  }
}

/// Where the marks of one weld go: its column, the glyph size G, the lift off an identification
/// line, and its row.
struct WeldFrame {
  float x = 0;
  float g = kGlyphWithoutText;
  /// A melt-through's glyph is set back by it.
  float setBack = 0;
  float lift = 0;
  bool upper = true;

  float Sign() const { return upper ? 1.0F : -1.0F; }
  /// At `distance` from the line, on the weld's side of it.
  QelMathPoint2D At(float markX, float distance) const {
    return {markX, upper ? distance + lift : -distance - lift};
  }
};

/// One weld of a row, with what its marks are drawn in.
struct WeldToLayOut {
  const QelDftWeldKind& symbol;
  const QelDftWeldKind& contour;
  const QelDftWeldKind& finish;
  QelDftWeldingGlyph glyph;
  const QelDftWeldingGlyph& contourGlyph;
  const QelDftWeldingGlyph& finishGlyph;
  /// Of the glyph, of the contour and of the finish.
  const QelFont* font = nullptr;
  const QelFont* contourFont = nullptr;
  const QelFont* finishFont = nullptr;
  bool centred = false;

  bool IsFillet() const { return symbol.glyph == Glyph::Fillet; }
  bool IsMeltThrough() const { return symbol.glyph == Glyph::MeltThrough; }
};

/// The rows are laid out in one fixed order: the first texts of column 0, the symbol column, the
/// welds, the texts of the symbol column, those of column 2 and, after a stagger, of column 4.
/// Each text and weld advances the columns and stacks that the next one starts from; all of it is
/// scratch of one layout.
class RowsLayout {
 public:
  explicit RowsLayout(const QelDftWeldingLayoutInput& input)
      : input_(input), rules_(RulesOf(input.version)) {}

  QelDftWeldingRows Run() {
    using enum QelDftWeldingPair;
    if (input_.staggered && input_.alternativeStagger) ShiftStaggered(input_.staggerOffset);
    LayOutPair(Size);
    if (rules_.columns) {
      LayOutPair(SizeLine);
      MeasureSymbolColumn();
    }
    for (const int row : {kUpper, kLower}) LayOutWelds(row);
    if (rules_.columns) {
      for (const int row : {kUpper, kLower}) {
        if (HasOwnText(row)) LayOutText(Own, row);
      }
      LayOutPair(Symbol);
    }
    LayOutPair(Length);
    if (rules_.columns) {
      LayOutPair(LengthLine);
      if (input_.staggered) {
        if (!input_.alternativeStagger) AddStaggerMark();
        LayOutPair(Stagger);
      }
    }
    result_.length = length_;
    result_.tail = tail_;
    const int side = input_.identificationSide;
    if (input_.standard == QelDrwStandardCode::Iso && (side == 0 || side == 1)) {
      result_.identificationLine = (side == 0 ? 1.0F : -1.0F) * kIdentificationGap * height_;
    }
    return std::move(result_);
  }

 private:
  struct Side {
    /// Where the next text of the row starts.
    float end = 0;
    float column0 = 0;
    float column2 = 0;
    /// No text grows it.
    float column4 = 0;
    float symbols = 0;
    float shift = 0;
    bool identification = false;
  };

  float RowsEnd() const { return std::max(sides_[0].end, sides_[1].end); }
  void Realign(int from) {
    for (int column = from; column < static_cast<int>(columnX_.size()); ++column) {
      columnX_[static_cast<std::size_t>(column)] = RowsEnd();
    }
  }
  static float& StackOf(Side& side, Stack stack) {
    switch (stack) {
      case Stack::Column0:
        return side.column0;
      case Stack::Column2:
        return side.column2;
      case Stack::Column4:
        return side.column4;
      case Stack::Symbol:
        break;
    }
    return side.symbols;
  }
  /// The extents of what is laid out; zeros until something is.
  void TakeBox() {
    if (covered_.IsEmpty()) return;
    box_ = {.left = covered_.XMin(),
            .right = covered_.XMax(),
            .bottom = covered_.YMin(),
            .top = covered_.YMax()};
  }
  float GlyphSize() const {
    return firstText_ ? kGlyphPerText * Height(*firstText_) : kGlyphWithoutText;
  }
  bool HasOwnText(int row) const { return RowHasOwnText(input_, row); }
  const std::optional<Extent>& TextOf(QelDftWeldingPlace place) const {
    return input_.texts[static_cast<std::size_t>(place)];
  }
  /// A positive offset moves the lower row to the right, a negative one the upper row.
  void ShiftStaggered(float offset) {
    if (offset > 0) {
      sides_[kLower].shift = offset;
    } else {
      sides_[kUpper].shift = -offset;
    }
  }
  /// The upper place, then the lower one.
  void LayOutPair(QelDftWeldingPair pair) {
    for (const int row : {kUpper, kLower}) LayOutText(pair, row);
  }

  void LayOutText(QelDftWeldingPair pair, int row);
  QelMathPoint2D Place(QelDftWeldingPair pair, int row, const Measure& measure);
  QelMathPoint2D PlaceFirst(int row, const Measure& measure);
  void MeasureSymbolColumn();
  float MeasureGlyph(const QelDftWeldingGlyph& glyph) const;
  void LayOutWelds(int row);
  WeldToLayOut WeldOf(const QelDftWeldingLayoutRow::Weld& weld, const QelDftWeldKind& finish,
                      const QelDftWeldingGlyph& finishGlyph, bool centred, bool upper) const;
  WeldFrame FrameOf(int row, const WeldToLayOut& weld);
  void LayOutWeld(int row, const WeldToLayOut& weld);
  std::optional<float> LayOutGlyph(const WeldFrame& at, const WeldToLayOut& weld, float y);
  void LayOutBackingLetters(const WeldFrame& at, const WeldToLayOut& weld, float y);
  std::optional<float> LayOutContour(const WeldFrame& at, const WeldToLayOut& weld,
                                     const WeldStack& stack, const WeldHeights& heights);
  QelMathPoint2D LayOutFinish(const WeldFrame& at, const WeldToLayOut& weld, const WeldStack& stack,
                              const WeldHeights& heights);
  float LayOutFinishLetter(const WeldFrame& at, const WeldToLayOut& weld, QelMathPoint2D finish);
  void AdvancePastWeld(bool drawn);
  /// The standard's own symbol font for the marks of the earliest versions.
  const QelFont* MarkFont(const QelDftWeldingGlyph& mark, const WeldToLayOut& weld) const;
  Mark MarkOf(const WeldFrame& at) const {
    Mark mark;
    mark.flipped = !at.upper;
    mark.code = rules_.creationMode;
    return mark;
  }
  /// A letter beside a glyph: upright, anchored at its bottom left, at 0.6 of the glyph size.
  float AddLetter(QelMathPoint2D position, QelUnicodeString text, const QelFont* font, float g) {
    Mark letter;
    letter.position = position;
    letter.text = std::move(text);
    letter.font = font;
    letter.height = kLetter * g;
    letter.code = rules_.creationMode;
    return AddMark(letter, false);
  }
  float AddMark(const Mark& mark, bool widensBox);
  void AddStaggerMark();

  const QelDftWeldingLayoutInput& input_;
  const Rules rules_;
  QelDftWeldingRows result_;
  std::array<Side, 2> sides_;
  float symbolX_ = 0;
  /// Of the last text measured.
  float height_ = 0;
  float tail_ = 0;
  std::array<float, 5> columnX_{};
  float columnWidth_ = 0;
  float glyphWidth_ = 0;
  float length_ = QelDftWeldingRows::kNotLaidOut;
  /// The box of the first text laid out, whose height sets the size of the glyphs.
  std::optional<Qel2DBoundingBox> firstText_;
  Qel2DBoundingBox covered_;
  QelDrwTextExtents box_;
};

void RowsLayout::LayOutText(QelDftWeldingPair pair, int row) {
  const QelDftWeldingPlace place = QelDftWeldingData::GetPlace(pair, row);
  const std::optional<Extent>& text = TextOf(place);
  if (!text) return;
  const Measure measure =
      MeasureOf(text->BoxAt({}), input_.identificationSide, input_.textSize * input_.overrunFactor);
  QelMathPoint2D position;
  if (text->laidOut) {
    height_ = measure.height;
    sides_[kUpper].identification = input_.identificationSide == 0;
    sides_[kLower].identification = input_.identificationSide == 1;
    position = Place(pair, row, measure);
  }
  if (!firstText_) firstText_ = text->BoxAt(position);
  covered_.Add(text->BoundsAt(position));
  result_.texts.push_back({place, position});
  TakeBox();
  const float overrun = rules_.overrun ? measure.overrun : 0;
  length_ = std::max(length_, box_.right + overrun);
}

QelMathPoint2D RowsLayout::Place(QelDftWeldingPair pair, int row, const Measure& measure) {
  const float h = measure.height;
  const bool upper = row == kUpper;
  Side& side = sides_[row];
  const float upperY = measure.upperLift - measure.bottom;
  const float lowerY = -h - measure.lowerLift;
  if (length_ < 0) return PlaceFirst(row, measure);
  if (!rules_.columns) {
    const QelMathPoint2D position{side.end, upper ? upperY : lowerY};
    side.end += measure.width + kGap * h;
    return position;
  }

  const TextPlace& at = PlaceOf(pair);
  const float column = columnX_[static_cast<std::size_t>(at.column)];
  float x = side.shift + column;
  if (at.centred) x += std::max(0.0F, (columnWidth_ - measure.width) / 2);
  float& stack = StackOf(side, at.stack);
  const bool columnStack = at.stack == Stack::Column0 || at.stack == Stack::Column2;
  float y = 0;
  if (upper) {
    y = upperY + (at.stacked ? stack : 0);
    if (columnStack) stack += h;
  } else if (columnStack) {
    stack -= h;
    y = at.stacked ? stack - measure.lowerLift : lowerY;
  } else {
    y = lowerY - (at.stacked ? stack : 0);
  }
  const float from = columnX_[static_cast<std::size_t>(at.widenFrom)];
  side.end = std::max(side.end, from + measure.width + kGap * h);
  if (at.realignFrom != kNoRealign) Realign(at.realignFrom);
  return {x, y};
}

/// The first text starts the line, the tail and both rows.
QelMathPoint2D RowsLayout::PlaceFirst(int row, const Measure& measure) {
  const float h = measure.height;
  const bool upper = row == kUpper;
  Side& side = sides_[row];
  const float y = upper ? measure.upperLift - measure.bottom : -h - measure.lowerLift;
  length_ = kFirstLength * h;
  tail_ = h;
  if (!rules_.columns) {
    const float start = rules_.overrun ? measure.overrun : kEarliestStart * h;
    sides_[0].end = sides_[1].end = start;
    const QelMathPoint2D position{side.end, y};
    side.end += measure.width + kGap * h;
    return position;
  }
  const float overrun = measure.overrun;
  const QelMathPoint2D position{side.shift + overrun, y};
  sides_[upper ? kLower : kUpper].end = overrun;
  side.end = overrun + measure.width + kGap * h;
  if (upper) {
    columnX_[0] = overrun;
    side.column0 = h;
  } else {
    // The next text of column 0 stands one height lower.
    side.column0 = -h;
  }
  Realign(1);
  return position;
}

float RowsLayout::MeasureGlyph(const QelDftWeldingGlyph& glyph) const {
  const QelFont* font = QelFont::sGetFont(glyph.font);
  if (glyph.glyphs.IsEmpty() || !font) return 0;
  Mark mark;
  mark.text = glyph.glyphs;
  mark.font = font;
  mark.height = GlyphSize();
  mark.code = QelDrwCreationModeOf(kFirstVersionWithOwnContourFont);
  return WidthOf(mark.Make());
}

/// As wide as the first weld of the symbol and the texts that stand in the column; the glyph of a
/// weld with its own text stands in it too.
void RowsLayout::MeasureSymbolColumn() {
  // The first weld of side 1, else of side 2.
  const QelDftWeldingGlyph* reference = nullptr;
  for (const int row : input_.swapped ? std::array{kLower, kUpper} : std::array{kUpper, kLower}) {
    for (const QelDftWeldingLayoutRow::Weld& weld : input_.rows[row].welds) {
      if (!reference && !weld.symbol->IsNone()) reference = &weld.symbolGlyph;
    }
  }
  const std::optional<Extent>& upper =
      TextOf(QelDftWeldingData::GetPlace(QelDftWeldingPair::Symbol, kUpper));
  const std::optional<Extent>& lower =
      TextOf(QelDftWeldingData::GetPlace(QelDftWeldingPair::Symbol, kLower));
  if (upper || lower) {
    glyphWidth_ = reference ? MeasureGlyph(*reference) : 0;
    columnWidth_ = glyphWidth_;
    for (const std::optional<Extent>& text : {upper, lower}) {
      if (text) columnWidth_ = std::max(columnWidth_, Width(text->BoxAt({})));
    }
  }
  for (const int row : {kUpper, kLower}) {
    const std::optional<Extent>& text =
        TextOf(QelDftWeldingData::GetPlace(QelDftWeldingPair::Own, row));
    if (!HasOwnText(row) || !text) continue;
    const float glyph = MeasureGlyph(input_.rows[row].welds.front().symbolGlyph);
    columnWidth_ = std::max({columnWidth_, Width(text->BoxAt({})), glyph});
    glyphWidth_ = glyph;
  }
}

void RowsLayout::LayOutWelds(int row) {
  const QelDftWeldingLayoutRow& welds = input_.rows[row];
  const auto count = static_cast<int>(welds.welds.size());
  // The finish goes with the highest weld or contour of the side.
  int finishAt = 0;
  if (rules_.columns) {
    for (int at = 0; at < count; ++at) {
      const QelDftWeldingLayoutRow::Weld& weld = welds.welds[static_cast<std::size_t>(at)];
      if (!weld.symbol->IsNone() || !weld.contour->IsNone()) finishAt = at;
    }
  }
  const QelDftWeldKind& none = QelDftWeldingData::GetKind(QelDftWeldField::Finish, 0);
  const QelDftWeldingGlyph noGlyph;
  for (int at = 0; at < count; ++at) {
    const bool withFinish = at == finishAt;
    const bool centred = at == 0 ? input_.centredPair : !rules_.uncentredStacks;
    LayOutWeld(row,
               WeldOf(welds.welds[static_cast<std::size_t>(at)], withFinish ? *welds.finish : none,
                      withFinish ? welds.finishGlyph : noGlyph, centred, row == kUpper));
  }
}

/// The lower glyph of a pair across the line is a blank; the welds of a few kinds take the first
/// symbol font.
WeldToLayOut RowsLayout::WeldOf(const QelDftWeldingLayoutRow::Weld& weld,
                                const QelDftWeldKind& finish, const QelDftWeldingGlyph& finishGlyph,
                                bool centred, bool upper) const {
  WeldToLayOut made{.symbol = *weld.symbol,
                    .contour = *weld.contour,
                    .finish = finish,
                    .glyph = weld.symbolGlyph,
                    .contourGlyph = weld.contourGlyph,
                    .finishGlyph = finishGlyph,
                    .centred = centred};
  if (centred && !upper) made.glyph.glyphs = u" ";
  if (rules_.symbolFontWelds && made.symbol.glyph == Glyph::FirstSymbolFont) {
    made.glyph.font = kQelSymbolFont1;
  }
  made.font = QelFont::sGetFont(made.glyph.font);
  made.contourFont = MarkFont(made.contourGlyph, made);
  made.finishFont = MarkFont(made.finishGlyph, made);
  return made;
}

/// The welds of a row start after the texts before them, all in one column.
WeldFrame RowsLayout::FrameOf(int row, const WeldToLayOut& weld) {
  const Side& side = sides_[row];
  WeldFrame frame{.upper = row == kUpper};
  if (firstText_) {
    if (symbolX_ == 0) symbolX_ = RowsEnd() + std::max(0.0F, (columnWidth_ - glyphWidth_) / 2);
    frame.x = symbolX_ + side.shift;
    frame.g = GlyphSize();
    if (weld.IsMeltThrough()) frame.setBack = frame.g * kMeltThroughShift;
  }
  frame.lift = kIdentificationGap * height_ * side.identification;
  return frame;
}

/// One weld of a row, upper or lower: its glyph on the side's stack, its contour and finish above
/// it or, for a fillet, along its slope.
void RowsLayout::LayOutWeld(int row, const WeldToLayOut& weld) {
  const WeldFrame at = FrameOf(row, weld);
  Side& side = sides_[row];
  const WeldStack stack{.base = side.symbols, .gap = kStackGap * at.g, .stacked = rules_.columns};
  float y = at.Sign() * at.lift;
  if (stack.stacked) y += at.Sign() * stack.Glyph();
  WeldHeights heights;
  heights.glyph = LayOutGlyph(at, weld, y);
  heights.contour = LayOutContour(at, weld, stack, heights);
  std::optional<QelMathPoint2D> finish;
  if (weld.finishFont && !weld.finishGlyph.glyphs.IsEmpty() && !weld.finish.IsNone()) {
    finish = LayOutFinish(at, weld, stack, heights);
    heights.finish = true;
  }
  if (finish && weld.finish.glyph == Glyph::Letter) {
    heights.letter = LayOutFinishLetter(at, weld, *finish);
  }
  std::optional<FilletSlant> fillet;
  if (weld.IsFillet()) fillet.emplace(at.g);
  if (stack.stacked) side.symbols = stack.Top(heights, fillet);
  AdvancePastWeld(heights.glyph || heights.contour || heights.finish);
}

/// Its height, with what its kind stands for beyond it; half of it for a pair across the line.
std::optional<float> RowsLayout::LayOutGlyph(const WeldFrame& at, const WeldToLayOut& weld,
                                             float y) {
  if (weld.glyph.glyphs.IsEmpty() || !weld.font || weld.symbol.IsNone()) return std::nullopt;
  Mark glyph = MarkOf(at);
  glyph.position = {at.x - at.setBack, y};
  glyph.text = weld.glyph.glyphs;
  glyph.font = weld.font;
  glyph.height = at.g;
  glyph.anchor = weld.centred ? QelTextAnchor::MiddleLeft : QelTextAnchor::BottomLeft;
  float height = AddMark(glyph, true);
  LayOutBackingLetters(at, weld, y);
  height += at.g * RiseOf(weld.symbol.glyph);
  if (weld.centred) height /= 2;
  return height;
}

/// Beside the glyph of a backing, as its row letters them.
void RowsLayout::LayOutBackingLetters(const WeldFrame& at, const WeldToLayOut& weld, float y) {
  if (weld.symbol.letters.empty()) return;
  const float g = at.g;
  const float shift = weld.symbol.glyph == Glyph::BackingMR ? kBackingMRShift : kLetterShift;
  const float letterY = y + (at.upper ? kLetterShift * g : -(kLetter + kLetterShift) * g);
  AddLetter({at.x + shift * g, letterY}, QelUnicodeString(weld.symbol.letters), weld.font, g);
}

std::optional<float> RowsLayout::LayOutContour(const WeldFrame& at, const WeldToLayOut& weld,
                                               const WeldStack& stack, const WeldHeights& heights) {
  const QelFont* font = weld.contourFont;
  if (weld.contourGlyph.glyphs.IsEmpty() || !font || weld.contour.IsNone()) return std::nullopt;
  Mark contour = MarkOf(at);
  contour.position = at.At(at.x, stack.Contour(heights));
  if (weld.IsFillet()) {
    const QelMathVector2D along = FilletSlant(at.g).Contour();
    contour.position = at.At(at.x + along.x, along.y + stack.ContourFoot(heights));
    contour.angle = at.upper ? -kFilletAngle : kFilletAngle;
  }
  contour.text = weld.contourGlyph.glyphs;
  contour.font = font;
  contour.height = at.g;
  return AddMark(contour, true);
}

/// Gives where it stands. A perpendicular finish stands upright under the text size.
QelMathPoint2D RowsLayout::LayOutFinish(const WeldFrame& at, const WeldToLayOut& weld,
                                        const WeldStack& stack, const WeldHeights& heights) {
  Mark finish = MarkOf(at);
  finish.position = at.At(at.x, stack.Finish(heights));
  if (weld.IsFillet()) {
    const FilletSlant slant(at.g);
    const float along = slant.Finish(heights);
    finish.position = at.At(at.x + along, along + stack.FinishFoot(heights, slant));
  }
  const bool perpendicular = weld.finish.glyph == Glyph::Perpendicular;
  finish.text = weld.finishGlyph.glyphs;
  finish.font = weld.finishFont;
  finish.height = perpendicular ? input_.textSize : at.g;
  finish.anchor = perpendicular ? QelTextAnchor::TopCenter : QelTextAnchor::BottomLeft;
  finish.glyphMode = perpendicular && !weld.IsFillet() ? 1 : 0;
  AddMark(finish, true);
  return finish.position;
}

/// The finish's name, beside it.
float RowsLayout::LayOutFinishLetter(const WeldFrame& at, const WeldToLayOut& weld,
                                     QelMathPoint2D finish) {
  const float g = at.g;
  const QelMathPoint2D position{finish.x + kLetterShift * g,
                                at.upper ? finish.y : finish.y - kLetter * g};
  return AddLetter(position, QelUnicodeString(weld.finish.name), weld.finishFont, g);
}

/// The texts after the welds start beyond them.
void RowsLayout::AdvancePastWeld(bool drawn) {
  TakeBox();
  const float h = height_;
  if (!rules_.overrun) {
    sides_[0].end = sides_[1].end = (box_.right - box_.left) + h;
    if (!rules_.pastEmptyWelds && !drawn) return;
  } else {
    sides_[0].end = sides_[1].end = box_.right + kGap * h;
    columnX_[2] = columnX_[3] = columnX_[4] = box_.right + kGap * h;
  }
  length_ = std::max(length_, box_.right + h);
}

/// A melt-through's marks keep their own fonts; the earliest versions draw them in the standard's
/// symbol font, the others in the glyph's.
const QelFont* RowsLayout::MarkFont(const QelDftWeldingGlyph& mark,
                                    const WeldToLayOut& weld) const {
  if (weld.IsMeltThrough()) return QelFont::sGetFont(mark.font);
  if (!rules_.ownMarkFonts) {
    return QelFont::sGetFont(input_.standard == QelDrwStandardCode::Iso ? kQelSymbolFont1
                                                                        : kQelSymbolFont2);
  }
  return weld.font;
}

/// Gives the height of the mark.
float RowsLayout::AddMark(const Mark& mark, bool widensBox) {
  Qel2DGeometricTextGP primitive = mark.Make();
  const float height = HeightOf(primitive);
  if (widensBox) covered_.Add(primitive.GetBox());
  result_.marks.push_back({std::move(primitive), widensBox});
  return height;
}

/// After column 2; the texts after it follow it.
void RowsLayout::AddStaggerMark() {
  const float x = columnX_[3];
  const float t = tail_;
  const float right = x + kStaggerWidth * t;
  result_.staggerMark = std::vector<QelMathPoint2D>{{x, kStaggerHeight * t},
                                                    {right, kStaggerHeight * t},
                                                    {x, -kStaggerHeight * t},
                                                    {right, -kStaggerHeight * t}};
  columnX_[4] = right;
}

}  // namespace

bool QelDftWeldingShowsPlace(const QelDftWeldingLayoutInput& input, QelDftWeldingPlace place) {
  if (place == kWeldingReference) return false;
  if (QelDftWeldingData::GetPair(place).earlier) return true;
  if (!QelDftWeldingData::HasCurrentLayout(input.version)) return false;
  switch (QelDftWeldingData::GetPair(place).pair) {
    case QelDftWeldingPair::Stagger:
      return input.staggered;
    case QelDftWeldingPair::Own:
      return RowHasOwnText(input, QelDftWeldingData::GetRow(place));
    default:
      return true;
  }
}

QelDftWeldingRows QelDftWeldingLayOutRows(const QelDftWeldingLayoutInput& input) {
  return RowsLayout(input).Run();
}

QelDftWeldingReference QelDftWeldingLayOutReference(const QelDftWeldingReferenceInput& input) {
  QelDftWeldingReference reference;
  if (!input.text.laidOut) return reference;
  const Qel2DBoundingBox box = input.text.BoxAt({});
  const float width = Width(box);
  const float h = Height(box);
  const float t = input.tail;
  const float length = input.length;
  const QelMathPoint2D point{input.atEnd ? length : 0.0, 0};
  const double opening = input.atEnd ? t : -t;
  reference.tail = std::vector<QelMathPoint2D>{
      {point.x + opening, point.y + t}, point, {point.x + opening, point.y - t}};
  if (input.boxed) {
    float half = h / 2;
    if (input.version < kFirstVersionWithTailBox) {
      if (t >= h) half = h;
    } else if (2 * t >= h) {
      half = t;
    }
    const double sign = input.atEnd ? 1 : -1;
    const double near = point.x + sign * t;
    const double far = near + sign * width;
    reference.box = std::vector<QelMathPoint2D>{{near, point.y + half},
                                                {far, point.y + half},
                                                {far, point.y - half},
                                                {near, point.y - half},
                                                {near, point.y + half}};
  }
  const float x = input.atEnd ? length + t : -t - width;
  reference.position = {x, -(box.YMin() + box.YMax()) / 2};
  return reference;
}
