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

// From these versions on: the overrun lengthens the line, the contours keep their glyph's font, the
// welds of a few kinds take the first symbol font, the reference box grows with the tail, every
// weld of a row but the first is drawn off the line.
constexpr int kFirstVersionWithOverrun = 2;
constexpr int kFirstVersionWithOwnContourFont = 10;
constexpr int kFirstVersionWithSymbolFontWelds = 8;
constexpr int kFirstVersionWithTailBox = 13;
constexpr int kFirstVersionWithUncentredStacks = 26;

constexpr int kUpper = 0;
constexpr int kLower = 1;
/// The places of the texts of a weld that has its own, by row.
constexpr int kOwnTextPlaces[] = {14, 15};

/// Where the texts of a pair of places, one above the line and one below it, stand once the first
/// text has started the layout: in which column, which stack they rise on or start, whether they
/// are centred in the symbol column, and the column from which their row is widened and the first
/// column that is realigned after them.
enum class Stack { Column0, Column2, Column4, Symbol };
struct TextPlace {
  int upper;
  int lower;
  int column;
  Stack stack;
  bool stacked;
  bool centred;
  int widenFrom;
  int realignFrom;
};

constexpr int kNoRealign = 5;
constexpr TextPlace kPlaces[] = {
    {1, 4, 0, Stack::Column0, false, false, 0, 1},
    {6, 8, 0, Stack::Column0, true, false, 0, 1},
    {10, 11, 1, Stack::Symbol, true, true, 1, 2},
    {14, 15, 1, Stack::Symbol, false, true, 1, 2},
    {2, 5, 2, Stack::Column2, false, false, 2, 3},
    {7, 9, 2, Stack::Column2, true, false, 2, 3},
    {12, 13, 4, Stack::Column4, true, false, 1, kNoRealign},
};

const TextPlace& PlaceOf(int place) {
  const auto* found = std::ranges::find_if(
      kPlaces, [place](const TextPlace& row) { return row.upper == place || row.lower == place; });
  return found == std::end(kPlaces) ? kPlaces[0] : *found;
}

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

/// A letter beside a glyph: upright, anchored at its bottom left, at 0.6 of the glyph size.
Mark Lettered(Mark letter, float glyphSize) {
  letter.height = kLetter * glyphSize;
  letter.anchor = QelTextAnchor::BottomLeft;
  letter.angle = 0;
  letter.flipped = false;
  letter.glyphMode = 0;
  return letter;
}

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

/// The rows are laid out in one fixed order: the first texts of column 0, the symbol column, the
/// welds, the texts of the symbol column, those of column 2 and, after a stagger, of column 4.
/// Each text and weld advances the columns and stacks that the next one starts from; all of it is
/// scratch of one layout.
class RowsLayout {
 public:
  explicit RowsLayout(const QelDftWeldingLayoutInput& input)
      : input_(input), columns_(QelDftWeldingData::HasCurrentLayout(input.version)) {}

  QelDftWeldingRows Run() {
    if (input_.staggered && input_.alternativeStagger) ShiftStaggered(input_.staggerOffset);
    LayOutText(1, kUpper);
    LayOutText(4, kLower);
    if (columns_) {
      LayOutText(6, kUpper);
      LayOutText(8, kLower);
      MeasureSymbolColumn();
    }
    for (const int row : {kUpper, kLower}) LayOutWelds(row);
    if (columns_) {
      for (const int row : {kUpper, kLower}) {
        if (HasOwnText(row)) LayOutText(kOwnTextPlaces[row], row);
      }
      LayOutText(10, kUpper);
      LayOutText(11, kLower);
    }
    LayOutText(2, kUpper);
    LayOutText(5, kLower);
    if (columns_) {
      LayOutText(7, kUpper);
      LayOutText(9, kLower);
      if (input_.staggered) {
        if (!input_.alternativeStagger) AddStaggerMark();
        LayOutText(12, kUpper);
        LayOutText(13, kLower);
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
  /// A positive offset moves the lower row to the right, a negative one the upper row.
  void ShiftStaggered(float offset) {
    if (offset > 0) {
      sides_[kLower].shift = offset;
    } else {
      sides_[kUpper].shift = -offset;
    }
  }

  void LayOutText(int place, int row);
  QelMathPoint2D Place(int place, int row, const Measure& measure);
  void MeasureSymbolColumn();
  float MeasureGlyph(const QelDftWeldingGlyph& glyph) const;
  void LayOutWelds(int row);
  void LayOutWeld(int row, const QelDftWeldingLayoutRow::Weld& weld, const QelDftWeldKind& finish,
                  const QelDftWeldingGlyph& finishGlyph, bool centred);
  float AddMark(const Mark& mark, bool widensBox);
  void AddStaggerMark();

  const QelDftWeldingLayoutInput& input_;
  const bool columns_;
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

void RowsLayout::LayOutText(int place, int row) {
  const std::optional<Extent>& text = input_.texts[static_cast<std::size_t>(place)];
  if (!text) return;
  const Measure measure =
      MeasureOf(text->BoxAt({}), input_.identificationSide, input_.textSize * input_.overrunFactor);
  QelMathPoint2D position;
  if (text->laidOut) {
    height_ = measure.height;
    sides_[kUpper].identification = input_.identificationSide == 0;
    sides_[kLower].identification = input_.identificationSide == 1;
    position = Place(place, row, measure);
  }
  if (!firstText_) firstText_ = text->BoxAt(position);
  covered_.Add(text->BoundsAt(position));
  result_.texts.push_back({place, position});
  TakeBox();
  const float overrun = input_.version < kFirstVersionWithOverrun ? 0 : measure.overrun;
  length_ = std::max(length_, box_.right + overrun);
}

QelMathPoint2D RowsLayout::Place(int place, int row, const Measure& measure) {
  const float h = measure.height;
  const bool upper = row == kUpper;
  Side& side = sides_[row];
  const float upperY = measure.upperLift - measure.bottom;
  const float lowerY = -h - measure.lowerLift;
  const bool first = length_ < 0;
  if (first) {
    length_ = kFirstLength * h;
    tail_ = h;
  }

  if (!columns_) {
    if (first) {
      const float start =
          input_.version >= kFirstVersionWithOverrun ? measure.overrun : kEarliestStart * h;
      sides_[0].end = sides_[1].end = start;
    }
    const QelMathPoint2D position{side.end, upper ? upperY : lowerY};
    side.end += measure.width + kGap * h;
    return position;
  }

  const float overrun = measure.overrun;
  if (first) {
    const QelMathPoint2D position{side.shift + overrun, upper ? upperY : lowerY};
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

  const TextPlace& at = PlaceOf(place);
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
  const std::optional<Extent>& upper = input_.texts[10];
  const std::optional<Extent>& lower = input_.texts[11];
  if (upper || lower) {
    glyphWidth_ = reference ? MeasureGlyph(*reference) : 0;
    columnWidth_ = glyphWidth_;
    for (const std::optional<Extent>& text : {upper, lower}) {
      if (text) columnWidth_ = std::max(columnWidth_, Width(text->BoxAt({})));
    }
  }
  for (const int row : {kUpper, kLower}) {
    const std::optional<Extent>& text = input_.texts[kOwnTextPlaces[row]];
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
  if (columns_) {
    for (int at = 0; at < count; ++at) {
      const QelDftWeldingLayoutRow::Weld& weld = welds.welds[static_cast<std::size_t>(at)];
      if (!weld.symbol->IsNone() || !weld.contour->IsNone()) finishAt = at;
    }
  }
  const QelDftWeldKind& none = QelDftWeldingData::GetKind(QelDftWeldField::Finish, 0);
  for (int at = 0; at < count; ++at) {
    const bool withFinish = at == finishAt;
    const bool centred =
        at == 0 ? input_.centredPair : input_.version < kFirstVersionWithUncentredStacks;
    LayOutWeld(row, welds.welds[static_cast<std::size_t>(at)], withFinish ? *welds.finish : none,
               withFinish ? welds.finishGlyph : QelDftWeldingGlyph{}, centred);
  }
}

/// One weld glyph of a row, upper or lower, with its contour and finish above it or, for a fillet,
/// along its slope.
void RowsLayout::LayOutWeld(int row, const QelDftWeldingLayoutRow::Weld& weld,
                            const QelDftWeldKind& finishKind, const QelDftWeldingGlyph& finishGlyph,
                            bool centred) {
  const bool upper = row == kUpper;
  Side& side = sides_[row];
  const float sign = upper ? 1.0F : -1.0F;
  const int version = input_.version;
  const QelDftWeldKind& symbol = *weld.symbol;
  const bool meltThrough = symbol.glyph == Glyph::MeltThrough;

  QelDftWeldingGlyph glyph = weld.symbolGlyph;
  if (centred && !upper) glyph.glyphs = u" ";
  if (version >= kFirstVersionWithSymbolFontWelds && symbol.glyph == Glyph::FirstSymbolFont) {
    glyph.font = kQelSymbolFont1;
  }

  float x = 0;
  float g = kGlyphWithoutText;
  float shift = 0;
  if (firstText_) {
    if (symbolX_ == 0) symbolX_ = RowsEnd() + std::max(0.0F, (columnWidth_ - glyphWidth_) / 2);
    x = symbolX_ + side.shift;
    g = GlyphSize();
    if (meltThrough) shift = g * kMeltThroughShift;
  }
  const float lift = kIdentificationGap * height_ * side.identification;
  const float stackGap = kStackGap * g;
  Mark primitive;
  primitive.flipped = !upper;
  primitive.code = QelDrwCreationModeOf(version);
  bool drawn = false;
  float h1 = 0;

  const QelFont* font = QelFont::sGetFont(glyph.font);
  if (!glyph.glyphs.IsEmpty() && font && !symbol.IsNone()) {
    float y = sign * lift;
    if (columns_) y += sign * side.symbols;
    primitive.position = {x - shift, y};
    primitive.text = glyph.glyphs;
    primitive.font = font;
    primitive.height = g;
    primitive.anchor = centred ? QelTextAnchor::MiddleLeft : QelTextAnchor::BottomLeft;
    h1 = AddMark(primitive, true);
    if (symbol.glyph == Glyph::BackingMR || symbol.glyph == Glyph::BackingM) {
      const bool both = symbol.glyph == Glyph::BackingMR;
      Mark letter = primitive;
      letter.position = {x + (both ? kBackingMRShift : kLetterShift) * g,
                         y + (upper ? kLetterShift * g : -(kLetter + kLetterShift) * g)};
      letter.text = both ? u"MR" : u"M";
      AddMark(Lettered(letter, g), false);
    }
    if (symbol.glyph == Glyph::SurfaceJoint) h1 += g * kSurfaceJointRise;
    if (symbol.glyph == Glyph::InclinedJoint) h1 += g * kInclinedJointRise;
    if (centred) h1 /= 2;
    side.symbols += stackGap + h1;
    drawn = true;
  }

  // A melt-through's marks keep their own fonts; the earliest versions draw them in the
  // standard's symbol font.
  const auto markFont = [&](const QelDftWeldingGlyph& mark) -> const QelFont* {
    if (meltThrough) return QelFont::sGetFont(mark.font);
    if (version < kFirstVersionWithOwnContourFont) {
      return QelFont::sGetFont(input_.standard == QelDrwStandardCode::Iso ? kQelSymbolFont1
                                                                          : kQelSymbolFont2);
    }
    return font;
  };
  const bool fillet = symbol.glyph == Glyph::Fillet;
  const float r = g * static_cast<float>(kDiagonal);
  const auto k = static_cast<float>(kDiagonal);
  const float inset = g * kFilletInset;
  const auto placeMark = [&](float markX, float distance) {
    primitive.position = {markX, upper ? distance + lift : -distance - lift};
  };

  float h2 = 0;
  const QelDftWeldingGlyph& contour = weld.contourGlyph;
  const QelFont* contourFont = markFont(contour);
  if (!contour.glyphs.IsEmpty() && contourFont && !weld.contour->IsNone()) {
    float distance = !columns_ ? stackGap + h1 : side.symbols;
    float markX = x;
    primitive.angle = 0;
    if (fillet) {
      markX = x + (r - inset) * k;
      distance = (r + inset) * k;
      if (columns_) {
        side.symbols -= stackGap + h1;
        distance += side.symbols;
      }
      primitive.angle = upper ? -kFilletAngle : kFilletAngle;
    }
    placeMark(markX, distance);
    primitive.text = contour.glyphs;
    primitive.font = contourFont;
    primitive.height = g;
    primitive.anchor = QelTextAnchor::BottomLeft;
    h2 = AddMark(primitive, true);
    side.symbols += stackGap + (fillet ? std::max(h1, (h2 * k + r + inset) * k) : h2);
    drawn = true;
  }

  const QelFont* finishFont = markFont(finishGlyph);
  if (!finishGlyph.glyphs.IsEmpty() && finishFont && !finishKind.IsNone()) {
    float distance = !columns_ ? stackGap + h2 + h1 + stackGap : side.symbols;
    float markX = x;
    if (fillet) {
      const float t = (h1 * k + h2) * k;
      markX = x + t;
      distance = t;
      if (columns_) {
        side.symbols -= stackGap + h1;
        distance += side.symbols;
      }
    }
    placeMark(markX, distance);
    const bool perpendicular = finishKind.glyph == Glyph::Perpendicular;
    primitive.angle = 0;
    primitive.text = finishGlyph.glyphs;
    primitive.font = finishFont;
    primitive.height = perpendicular ? input_.textSize : g;
    primitive.anchor = perpendicular ? QelTextAnchor::TopCenter : QelTextAnchor::BottomLeft;
    primitive.glyphMode = perpendicular && !fillet ? 1 : 0;
    AddMark(primitive, true);
    primitive.glyphMode = 0;
    drawn = true;
    if (finishKind.glyph == Glyph::Letter) {
      const QelMathPoint2D at = primitive.position;
      Mark letter = primitive;
      letter.position = {at.x + kLetterShift * g, upper ? at.y : at.y - kLetter * g};
      letter.text = QelUnicodeString(finishKind.name);
      float h3 = AddMark(Lettered(letter, g), false);
      if (columns_) {
        if (fillet) h3 = std::max(h1, (h2 * k + r + inset) * k + h3);
        side.symbols += stackGap + h3;
      }
    }
  }

  TakeBox();
  const float h = height_;
  if (version < kFirstVersionWithOverrun) {
    sides_[0].end = sides_[1].end = (box_.right - box_.left) + h;
    if (version == 0 && !drawn) return;
  } else {
    sides_[0].end = sides_[1].end = box_.right + kGap * h;
    columnX_[2] = columnX_[3] = columnX_[4] = box_.right + kGap * h;
  }
  length_ = std::max(length_, box_.right + h);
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

bool QelDftWeldingShowsPlace(const QelDftWeldingLayoutInput& input, int place) {
  if (place == 1 || place == 2 || place == 4 || place == 5) return true;
  if (!QelDftWeldingData::HasCurrentLayout(input.version)) return false;
  if (place == 12 || place == 13) return input.staggered;
  if (place == kOwnTextPlaces[kUpper]) return RowHasOwnText(input, kUpper);
  if (place == kOwnTextPlaces[kLower]) return RowHasOwnText(input, kLower);
  return place >= 6 && place <= kWeldingPlaces;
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
