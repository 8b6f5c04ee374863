#include "QelDrwWelding2DBagRep.h"

#include <array>
#include <cmath>
#include <numbers>

#include "QelDrwComplexTextRep.h"
#include "QelEDrwAnnWithTextRangeVisu.h"

#include "platform/drafting/QelIDftAnnDataFromStd.h"
#include "platform/fonts/QelDrwFontList.h"
#include "platform/fonts/QelFont.h"
#include "platform/visu/Qel2DGeometricTextGP.h"
#include "platform/visu/QelPaths.h"
#include "platform/visu/QelRender.h"
#include "platform/visu/QelVisuToolboxes.h"

namespace {

using Row = QelDrwWeldingRow;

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
constexpr float kCircle = 0.5F;
constexpr float kMast = 1.5F;
// cos 45°, the slant of a fillet's contour and finish.
constexpr double kDiagonal = std::numbers::sqrt2 / 2;

// From these versions on: the overrun lengthens the line, the texts stand in columns, the glyphs
// and contours keep their own font, the reference box grows with the tail, the blanking covers the
// box alone.
constexpr int kFirstVersionWithOverrun = 2;
constexpr int kFirstVersionWithColumns = 21;
constexpr int kFirstVersionWithOwnContourFont = 10;
constexpr int kFirstVersionWithTailBox = 13;
constexpr int kFirstVersionWithGivenBlanking = 16;
constexpr int kFirstVersionWithSymbolFontWelds = 8;

/// The rendering code of the glyphs of a version.
int RenderingCode(int version) {
  if (version < 6) return 0;
  if (version <= 7) return 18000;
  if (version <= 9) return 20000;
  return 21000;
}

constexpr std::u16string_view kNoWelding = u"NoWelding";
constexpr std::u16string_view kFillet = u"Fillet";
constexpr std::u16string_view kMeltThrough = u"MeltThrough";
constexpr std::u16string_view kPerpendicular = u"Perpendicular";
constexpr std::u16string_view kWeldsOfFirstFont[] = {u"UGroove", u"Plug", u"Recharg"};
constexpr std::u16string_view kLetterFinishes[] = {u"C", u"F", u"G", u"H", u"M",
                                                   u"R", u"U", u"P", u"X"};

bool IsIn(std::u16string_view name, std::span<const std::u16string_view> names) {
  return std::ranges::find(names, name) != names.end();
}

/// A glyph as the standard maps a name.
struct Glyph {
  QelUnicodeString font;
  QelUnicodeString glyphs;
};

Glyph GlyphOf(const QelIDftAnnDataFromStd& standard, const QelUnicodeString& name) {
  Glyph glyph;
  if (name.View() != kNoWelding)
    QelIgnoreResult(standard.GetSymbol(name, glyph.font, glyph.glyphs));
  return glyph;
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

float Width(const Qel2DBoundingBox& box) {
  return box.IsEmpty() ? 0.0F : static_cast<float>(box.XMax() - box.XMin());
}

float Height(const Qel2DBoundingBox& box) {
  return box.IsEmpty() ? 0.0F : static_cast<float>(box.YMax() - box.YMin());
}

/// Where a text of the rows stands once the first has started the layout: in which column, which
/// stack it rises on or starts, whether it is centred in the symbol column, and the column from
/// which the row is widened and the first column that is realigned after it.
enum class Stack { Column0, Column2, Column4, Symbol };
struct TextPlace {
  int position;
  int column;
  Stack stack;
  bool stacked;
  bool centred;
  int widenFrom;
  int realignFrom;
};

constexpr int kNoRealign = 5;
constexpr TextPlace kPlaces[] = {
    {1, 0, Stack::Column0, false, false, 0, 1},
    {6, 0, Stack::Column0, true, false, 0, 1},
    {10, 1, Stack::Symbol, true, true, 1, 2},
    {14, 1, Stack::Symbol, false, true, 1, 2},
    {2, 2, Stack::Column2, false, false, 2, 3},
    {7, 2, Stack::Column2, true, false, 2, 3},
    {12, 4, Stack::Column4, true, false, 1, kNoRealign},
    {4, 0, Stack::Column0, false, false, 0, 1},
    {8, 0, Stack::Column0, true, false, 0, 1},
    {11, 1, Stack::Symbol, true, true, 1, 2},
    {15, 1, Stack::Symbol, false, true, 1, 2},
    {5, 2, Stack::Column2, false, false, 2, 3},
    {9, 2, Stack::Column2, true, false, 2, 3},
    {13, 4, Stack::Column4, true, false, 1, kNoRealign},
};

const TextPlace& PlaceOf(int position) {
  const auto* place = std::ranges::find(kPlaces, position, &TextPlace::position);
  return place == std::end(kPlaces) ? kPlaces[0] : *place;
}

}  // namespace

/// What the measuring layout of a text tells.
struct QelDrwWelding2DBagRep::Measure {
  float width = 0;
  float height = 0;
  float bottom = 0;
  float top = 0;
  /// Of the identification line below the row, in the upper row and in the lower one.
  float upperLift = 0;
  float lowerLift = 0;
  float overrun = 0;
};

/// A glyph or letter of a weld, at its place in its row.
struct QelDrwWelding2DBagRep::Mark {
  QelMathPoint2D position;
  QelUnicodeString text;
  const QelFont* font = nullptr;
  float height = 0;
  QelTextAnchor anchor = QelTextAnchor::BottomLeft;
  float angle = 0;
  bool flipped = false;
  int glyphMode = 0;
  int code = 0;
  /// Those of the texts, always solid.
  QelGraphicAttributeSet attributes;

  std::unique_ptr<Qel2DGeometricTextGP> Make() const {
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
    return std::make_unique<Qel2DGeometricTextGP>(position, text, style);
  }
};

namespace {

/// A letter beside a glyph: upright, anchored at its bottom left, at 0.6 of the glyph size.
QelDrwWelding2DBagRep::Mark Lettered(QelDrwWelding2DBagRep::Mark letter, float glyphSize) {
  letter.height = kLetter * glyphSize;
  letter.anchor = QelTextAnchor::BottomLeft;
  letter.angle = 0;
  letter.flipped = false;
  letter.glyphMode = 0;
  return letter;
}

}  // namespace

/// The columns and rows that the texts and glyphs of one build advance, in their order.
struct QelDrwWeldingLayout {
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

  std::array<Side, 2> sides;
  float symbolX = 0;
  float height = 0;
  float tail = 0;
  std::array<float, 5> columns{};
  float columnWidth = 0;
  float glyphWidth = 0;

  float RowsEnd() const { return std::max(sides[0].end, sides[1].end); }
  void Realign(int from) {
    for (int column = from; column < static_cast<int>(columns.size()); ++column) {
      columns[static_cast<std::size_t>(column)] = RowsEnd();
    }
  }
  void Widen(Side& side, float end) { side.end = std::max(side.end, end); }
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
};

namespace {

QelRef<QelDrwComplexTextRep> LayOut(const QelListPtrQelDrwTextGroup& runs,
                                    const QelDrwWelding2DBagRep::Style& style,
                                    const QelDrwWelding2DBagRep::Text& text,
                                    QelMathPoint2D position) {
  QelDrwComplexTextVisuData data;
  data.version = style.version;
  data.blankingDisplay = style.textBlanking;
  data.markedForLinking = style.markedForLinking;
  data.lineSpacing = text.lineSpacing;
  data.lineSpacingMode = QelDrwLineSpacingMode{text.lineSpacingMode};
  data.annotationKind = QelDrwTextKind{-1};
  return QelDrwComplexTextRep::Create(&runs, style.header, style.standard, style.attributes, data,
                                      position);
}

}  // namespace

QelDrwWelding2DBagRep::QelDrwWelding2DBagRep()
    : symbol_(QelMake<Qel2DCustomRep>()),
      line_(QelMake<Qel2DCustomRep>()),
      layout_(std::make_unique<QelDrwWeldingLayout>()) {
  QelIgnoreResult(AddChild(symbol_));
  QelIgnoreResult(AddChild(line_));
}

QelDrwWelding2DBagRep::~QelDrwWelding2DBagRep() = default;

void QelDrwWelding2DBagRep::AddText(Row row, const QelListPtrQelDrwTextGroup& runs,
                                    const Style& style, const Text& text) {
  if (!QEL_CHECK_POINTER(style.header) || !QEL_CHECK_POINTER(style.standard)) return;
  QelDrwWeldingLayout& layout = *layout_;
  Measure measure{.overrun = style.textSize * style.overrunFactor};
  QelMathPoint2D position;
  const QelRef<QelDrwComplexTextRep> measuring = LayOut(runs, style, text, {});
  if (measuring && !measuring->GetBox().IsEmpty()) {
    const Qel2DBoundingBox& box = measuring->GetBox();
    measure.width = Width(box);
    measure.height = Height(box);
    measure.bottom = static_cast<float>(box.YMin());
    measure.top = static_cast<float>(box.YMax());
    layout.height = measure.height;
    layout.sides[0].identification = text.identificationSide == 0;
    layout.sides[1].identification = text.identificationSide == 1;
    measure.upperLift = kIdentificationGap * measure.height * (text.identificationSide == 0);
    measure.lowerLift = kIdentificationGap * measure.height * (text.identificationSide == 1);
    position = Place(row, text, style, measure);
  }
  QelRef<QelDrwComplexTextRep> placed = LayOut(runs, style, text, position);
  if (!placed) return;
  if (!firstText_) firstText_ = placed.Get();
  QelIgnoreResult(AddChild(placed));
  TakeBox();
  if (row == Row::Upper || row == Row::Lower) {
    const float overrun = style.version < kFirstVersionWithOverrun ? 0 : measure.overrun;
    length_ = std::max(length_, box_.right + overrun);
  }
}

QelMathPoint2D QelDrwWelding2DBagRep::Place(Row row, const Text& text, const Style& style,
                                            const Measure& measure) {
  if (row == Row::TailAtEnd || row == Row::TailAtStart) {
    return PlaceBeyondTail(row, text, style, measure);
  }
  QelDrwWeldingLayout& layout = *layout_;
  const float h = measure.height;
  const bool upper = row == Row::Upper;
  QelDrwWeldingLayout::Side& side = layout.sides[upper ? 0 : 1];
  const float upperY = measure.upperLift - measure.bottom;
  const float lowerY = -h - measure.lowerLift;
  const bool first = length_ < 0;
  if (first) {
    length_ = kFirstLength * h;
    layout.tail = h;
  }

  if (style.version < kFirstVersionWithColumns) {
    if (first) {
      const float start =
          style.version >= kFirstVersionWithOverrun ? measure.overrun : kEarliestStart * h;
      layout.sides[0].end = layout.sides[1].end = start;
    }
    const QelMathPoint2D position{side.end, upper ? upperY : lowerY};
    side.end += measure.width + kGap * h;
    return position;
  }

  const float overrun = measure.overrun;
  if (first) {
    const QelMathPoint2D position{side.shift + overrun, upper ? upperY : lowerY};
    layout.sides[upper ? 1 : 0].end = overrun;
    side.end = overrun + measure.width + kGap * h;
    if (upper) {
      layout.columns[0] = overrun;
      side.column0 = h;
    } else {
      // The next text of column 0 stands one height lower.
      side.column0 = -h;
    }
    layout.Realign(1);
    return position;
  }

  const TextPlace& place = PlaceOf(text.position);
  const float column = layout.columns[static_cast<std::size_t>(place.column)];
  float x = side.shift + column;
  if (place.centred) x += std::max(0.0F, (layout.columnWidth - measure.width) / 2);
  float& stack = layout.StackOf(side, place.stack);
  const bool columnStack = place.stack == Stack::Column0 || place.stack == Stack::Column2;
  float y = 0;
  if (upper) {
    y = upperY + (place.stacked ? stack : 0);
    if (columnStack) stack += h;
  } else if (columnStack) {
    stack -= h;
    y = place.stacked ? stack - measure.lowerLift : lowerY;
  } else {
    y = lowerY - (place.stacked ? stack : 0);
  }
  const float from = layout.columns[static_cast<std::size_t>(place.widenFrom)];
  layout.Widen(side, from + measure.width + kGap * h);
  if (place.realignFrom != kNoRealign) layout.Realign(place.realignFrom);
  return {x, y};
}

QelMathPoint2D QelDrwWelding2DBagRep::PlaceBeyondTail(Row row, const Text& text, const Style& style,
                                                      const Measure& measure) {
  const float tail = layout_->tail;
  const bool atEnd = row == Row::TailAtEnd;
  const QelMathPoint2D point{atEnd ? length_ : 0.0, 0};
  AddTail(point, tail, row, style.attributes);
  if (text.frameType == 1 && text.nonEmpty) {
    AddReferenceBox(point, measure.width, style.version, row, style.attributes);
  }
  const float x = atEnd ? length_ + tail : -tail - measure.width;
  return {x, -(measure.bottom + measure.top) / 2};
}

void QelDrwWelding2DBagRep::AddWeld(Row row, const Weld& weld, const Style& style) {
  if (!QEL_CHECK_POINTER(style.standard)) return;
  QelDrwWeldingLayout& layout = *layout_;
  const bool upper = row == Row::Upper;
  QelDrwWeldingLayout::Side& side = layout.sides[upper ? 0 : 1];
  const float sign = upper ? 1.0F : -1.0F;
  const int version = style.version;
  const std::u16string_view symbol = weld.symbol.View();

  Glyph glyph = GlyphOf(*style.standard, weld.symbol);
  if (weld.centred && !upper) glyph.glyphs = u" ";
  if (version >= kFirstVersionWithSymbolFontWelds && IsIn(symbol, kWeldsOfFirstFont)) {
    glyph.font = kQelSymbolFont1;
  }

  float x = 0;
  float g = kGlyphWithoutText;
  float shift = 0;
  if (firstText_) {
    if (layout.symbolX == 0) {
      layout.symbolX =
          layout.RowsEnd() + std::max(0.0F, (layout.columnWidth - layout.glyphWidth) / 2);
    }
    x = layout.symbolX + side.shift;
    g = GetGlyphSize();
    if (symbol == kMeltThrough) shift = g * kMeltThroughShift;
  }
  const float lift = kIdentificationGap * layout.height * side.identification;
  const float stackGap = kStackGap * g;
  QelGraphicAttributeSet attributes = style.attributes;
  attributes.SetLineType(kQelSolidLine);
  Mark primitive;
  primitive.flipped = !upper;
  primitive.code = RenderingCode(version);
  primitive.attributes = attributes;
  bool drawn = false;
  float h1 = 0;

  const QelFont* font = QelFont::sGetFont(glyph.font);
  if (!glyph.glyphs.IsEmpty() && font && symbol != kNoWelding) {
    float y = sign * lift;
    if (version >= kFirstVersionWithColumns) y += sign * side.symbols;
    primitive.position = {x - shift, y};
    primitive.text = glyph.glyphs;
    primitive.font = font;
    primitive.height = g;
    primitive.anchor = weld.centred ? QelTextAnchor::MiddleLeft : QelTextAnchor::BottomLeft;
    h1 = AddGlyph(primitive);
    if (symbol == u"BackingMR" || symbol == u"BackingM") {
      const bool both = symbol == u"BackingMR";
      Mark letter = primitive;
      letter.position = {x + (both ? kBackingMRShift : kLetterShift) * g,
                         y + (upper ? kLetterShift * g : -(kLetter + kLetterShift) * g)};
      letter.text = both ? u"MR" : u"M";
      AddLetter(Lettered(letter, g));
    }
    if (symbol == u"SurfaceJoint") h1 += g * kSurfaceJointRise;
    if (symbol == u"InclinedJoint") h1 += g * kInclinedJointRise;
    if (weld.centred) h1 /= 2;
    side.symbols += stackGap + h1;
    drawn = true;
  }

  // The contour and the finish, above the glyph or, for a fillet, along its slope.
  const auto markFont = [&](const QelUnicodeString& name) -> const QelFont* {
    if (symbol == kMeltThrough) return QelFont::sGetFont(GlyphOf(*style.standard, name).font);
    if (version < kFirstVersionWithOwnContourFont) {
      return QelFont::sGetFont(style.standardKind == QelDrwStandardCode::Iso ? kQelSymbolFont1
                                                                             : kQelSymbolFont2);
    }
    return font;
  };
  const bool fillet = symbol == kFillet;
  const float r = g * static_cast<float>(kDiagonal);
  const auto k = static_cast<float>(kDiagonal);
  const float inset = g * kFilletInset;
  const auto placeMark = [&](float markX, float distance) {
    primitive.position = {markX, upper ? distance + lift : -distance - lift};
  };

  float h2 = 0;
  const Glyph contour = GlyphOf(*style.standard, weld.contour);
  const QelFont* contourFont = markFont(weld.contour);
  if (!contour.glyphs.IsEmpty() && contourFont && weld.contour.View() != kNoWelding) {
    float distance = version < kFirstVersionWithColumns ? stackGap + h1 : side.symbols;
    float markX = x;
    primitive.angle = 0;
    if (fillet) {
      markX = x + (r - inset) * k;
      distance = (r + inset) * k;
      if (version >= kFirstVersionWithColumns) {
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
    h2 = AddGlyph(primitive);
    side.symbols += stackGap + (fillet ? std::max(h1, (h2 * k + r + inset) * k) : h2);
    drawn = true;
  }

  const Glyph finish = GlyphOf(*style.standard, weld.finish);
  const QelFont* finishFont = markFont(weld.finish);
  const std::u16string_view finishName = weld.finish.View();
  if (!finish.glyphs.IsEmpty() && finishFont && finishName != kNoWelding) {
    float distance =
        version < kFirstVersionWithColumns ? stackGap + h2 + h1 + stackGap : side.symbols;
    float markX = x;
    if (fillet) {
      const float t = (h1 * k + h2) * k;
      markX = x + t;
      distance = t;
      if (version >= kFirstVersionWithColumns) {
        side.symbols -= stackGap + h1;
        distance += side.symbols;
      }
    }
    placeMark(markX, distance);
    const bool perpendicular = finishName == kPerpendicular;
    primitive.angle = 0;
    primitive.text = finish.glyphs;
    primitive.font = finishFont;
    primitive.height = perpendicular ? style.textSize : g;
    primitive.anchor = perpendicular ? QelTextAnchor::TopCenter : QelTextAnchor::BottomLeft;
    primitive.glyphMode = perpendicular && !fillet ? 1 : 0;
    AddGlyph(primitive);
    primitive.glyphMode = 0;
    drawn = true;
    if (IsIn(finishName, kLetterFinishes)) {
      const QelMathPoint2D at = primitive.position;
      Mark letter = primitive;
      letter.position = {at.x + kLetterShift * g, upper ? at.y : at.y - kLetter * g};
      letter.text = weld.finish;
      float h3 = AddLetter(Lettered(letter, g));
      if (version >= kFirstVersionWithColumns) {
        if (fillet) h3 = std::max(h1, (h2 * k + r + inset) * k + h3);
        side.symbols += stackGap + h3;
      }
    }
  }

  TakeBox();
  const float h = layout.height;
  if (version < kFirstVersionWithOverrun) {
    layout.sides[0].end = layout.sides[1].end = (box_.right - box_.left) + h;
    if (version == 0 && !drawn) return;
  } else {
    layout.sides[0].end = layout.sides[1].end = box_.right + kGap * h;
    layout.columns[2] = layout.columns[3] = layout.columns[4] = box_.right + kGap * h;
  }
  length_ = std::max(length_, box_.right + h);
}

float QelDrwWelding2DBagRep::AddGlyph(const Mark& mark) {
  std::unique_ptr<Qel2DGeometricTextGP> glyph = mark.Make();
  const float height = HeightOf(*glyph);
  if (!symbol_) return height;
  const Qel2DBoundingBox box = glyph->GetBox();
  if (symbol_->GetGPSize() == 0) {
    symbol_->SetBoundingElement(box);
  } else {
    symbol_->AddBoundingElement(box);
  }
  symbol_->AddGP(std::move(glyph), mark.attributes);
  return height;
}

float QelDrwWelding2DBagRep::AddLetter(const Mark& mark) {
  std::unique_ptr<Qel2DGeometricTextGP> letter = mark.Make();
  const float height = HeightOf(*letter);
  if (symbol_) symbol_->AddGP(std::move(letter), mark.attributes);
  return height;
}

float QelDrwWelding2DBagRep::GetGlyphSize() const {
  return firstText_ ? kGlyphPerText * Height(firstText_->GetBox()) : kGlyphWithoutText;
}

float QelDrwWelding2DBagRep::MeasureGlyph(const QelUnicodeString& symbol,
                                          const Style& style) const {
  const Glyph glyph = GlyphOf(*style.standard, symbol);
  const QelFont* font = QelFont::sGetFont(glyph.font);
  if (glyph.glyphs.IsEmpty() || !font) return 0;
  Mark mark;
  mark.text = glyph.glyphs;
  mark.font = font;
  mark.height = GetGlyphSize();
  mark.code = RenderingCode(kFirstVersionWithOwnContourFont);
  return WidthOf(*mark.Make());
}

float QelDrwWelding2DBagRep::MeasureText(const QelListPtrQelDrwTextGroup& runs,
                                         const Style& style) {
  const QelRef<QelDrwComplexTextRep> text = LayOut(runs, style, Text{}, {});
  return text ? Width(text->GetBox()) : 0.0F;
}

void QelDrwWelding2DBagRep::MeasureSymbolColumn(const QelUnicodeString& symbol,
                                                const QelListPtrQelDrwTextGroup* upper,
                                                const QelListPtrQelDrwTextGroup* lower,
                                                const Style& style) {
  if (!QEL_CHECK_POINTER(style.standard) || !QEL_CHECK_POINTER(style.header)) return;
  QelDrwWeldingLayout& layout = *layout_;
  layout.glyphWidth = MeasureGlyph(symbol, style);
  layout.columnWidth = layout.glyphWidth;
  for (const QelListPtrQelDrwTextGroup* runs : {upper, lower}) {
    if (runs) layout.columnWidth = std::max(layout.columnWidth, MeasureText(*runs, style));
  }
}

void QelDrwWelding2DBagRep::MeasurePlugText(const QelUnicodeString& symbol,
                                            const QelListPtrQelDrwTextGroup& runs,
                                            const Style& style) {
  if (!QEL_CHECK_POINTER(style.standard) || !QEL_CHECK_POINTER(style.header)) return;
  QelDrwWeldingLayout& layout = *layout_;
  const float glyph = MeasureGlyph(symbol, style);
  layout.columnWidth = std::max({layout.columnWidth, MeasureText(runs, style), glyph});
  layout.glyphWidth = glyph;
}

int QelDrwWelding2DBagRep::AddReferenceLine(QelDrwStandardCode standard, int identificationSide,
                                            QelGraphicAttributeSet attributes) {
  if (!line_) return 0;
  int index = 0;
  const auto length = static_cast<float>(std::max(length_, 0.0F));
  Grow(*line_, Qel2DBoundingBox(QelMathPoint2D{0, 0}, QelMathPoint2D{length, 0}));
  line_->Add<Qel2DLineGP>(attributes, QelMathPoint2D{0, 0}, QelMathPoint2D{length, 0});
  if (standard == QelDrwStandardCode::Iso && (identificationSide == 0 || identificationSide == 1)) {
    const float y = (identificationSide == 0 ? 1.0F : -1.0F) * kIdentificationGap * layout_->height;
    QelGraphicAttributeSet dashed = attributes;
    dashed.SetLineType(kQelDashedLine);
    Grow(*line_, Qel2DBoundingBox(QelMathPoint2D{0, y}, QelMathPoint2D{length, y}));
    line_->Add<Qel2DLineGP>(dashed, QelMathPoint2D{0, y}, QelMathPoint2D{length, y});
    index = line_->GetGPSize() - 1;
  }
  return index;
}

void QelDrwWelding2DBagRep::AddStaggerMark(QelGraphicAttributeSet attributes) {
  if (!line_) return;
  QelDrwWeldingLayout& layout = *layout_;
  const float x = layout.columns[3];
  const float t = layout.tail;
  const float right = x + kStaggerWidth * t;
  line_->Add<Qel2DLineGP>(attributes, std::vector<QelMathPoint2D>{{x, kStaggerHeight * t},
                                                                  {right, kStaggerHeight * t},
                                                                  {x, -kStaggerHeight * t},
                                                                  {right, -kStaggerHeight * t}});
  layout.columns[4] = right;
}

void QelDrwWelding2DBagRep::SetStaggerOffset(float offset) {
  if (offset > 0) {
    layout_->sides[1].shift = offset;
  } else {
    layout_->sides[0].shift = -offset;
  }
}

void QelDrwWelding2DBagRep::AddTail(QelMathPoint2D point, float size, Row row,
                                    QelGraphicAttributeSet attributes) {
  if (!line_) return;
  const bool atEnd = row == Row::TailAtEnd;
  const double opening = atEnd ? size : -size;
  const QelMathPoint2D upper{point.x + opening, point.y + size};
  const QelMathPoint2D lower{point.x + opening, point.y - size};
  tailAtStart_ = !atEnd;
  const std::vector<QelMathPoint2D> fork{upper, point, lower};
  Grow(*line_, Qel2DBoundingBox::Around(fork));
  line_->Add<Qel2DLineGP>(attributes, fork);
}

void QelDrwWelding2DBagRep::AddReferenceBox(QelMathPoint2D point, float width, int version, Row row,
                                            QelGraphicAttributeSet attributes) {
  if (!line_) return;
  const QelDrwWeldingLayout& layout = *layout_;
  const float h = layout.height;
  const float t = layout.tail;
  float half = h / 2;
  if (version < kFirstVersionWithTailBox) {
    if (t >= h) half = h;
  } else if (2 * t >= h) {
    half = t;
  }
  const double sign = row == Row::TailAtEnd ? 1 : -1;
  const double near = point.x + sign * t;
  const double far = near + sign * width;
  const std::vector<QelMathPoint2D> outline{{near, point.y + half},
                                            {far, point.y + half},
                                            {far, point.y - half},
                                            {near, point.y - half},
                                            {near, point.y + half}};
  Grow(*line_, Qel2DBoundingBox::Around(outline));
  line_->Add<Qel2DLineGP>(attributes, outline);
}

void QelDrwWelding2DBagRep::AddBlanking(QelDrwBlankingDisplay mode, float margin, int version) {
  using Bounds = QelEDrwAnnWithTextRangeVisu::BlankingBox;
  QelRef<Qel2DCustomRep> blanking = QelEDrwAnnWithTextRangeVisu::CreateBlankingRep(
      box_, mode, margin,
      version >= kFirstVersionWithGivenBlanking ? Bounds::Given : Bounds::Grown);
  if (!QEL_CHECK_POINTER(blanking)) return;
  QelIgnoreResult(QelDftVisuToolbox::AddRepInFirst(*this, std::move(blanking)));
}

void QelDrwWelding2DBagRep::AddJunctionMark(QelDrwWeldingJunction kind, QelDrwWeldingLeaderEnd end,
                                            QelDrwStandardCode standard,
                                            QelGraphicAttributeSet attributes, float textSize) {
  const float s = textSize;
  const bool atEnd = end == QelDrwWeldingLeaderEnd::End;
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
  const QelMathPoint2D tip{x0 + direction * pennant.tip * s, (pennant.low + pennant.high) / 2 * s};
  Grow(*symbol_, Qel2DBoundingBox(QelMathPoint2D{x0, 0}, QelMathPoint2D{tip.x, kMast * s}));
  symbol_->Add<Qel2DLineGP>(attributes, QelMathPoint2D{x0, 0}, QelMathPoint2D{x0, kMast * s});
  symbol_->Add<Qel2DPolygonGP>(
      attributes, std::vector<QelMathPoint2D>{{x0, pennant.low * s}, {x0, pennant.high * s}, tip},
      QelFillMode::Solid);
}

void QelDrwWelding2DBagRep::RemoveEmptySymbolRep() {
  if (!symbol_ || symbol_->GetGPSize() > 0) return;
  for (int position = 1; position <= GetChildCount(); ++position) {
    if (GetChild(position) == symbol_.Get()) {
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

void QelDrwWelding2DBagRep::Grow(Qel2DCustomRep& child, const Qel2DBoundingBox& box) {
  if (child.GetGPSize() == 0) {
    child.SetBoundingElement(box);
  } else {
    child.AddBoundingElement(box);
  }
  TakeBox();
}

void QelDrwWelding2DBagRep::TakeBox() { box_ = GetExtents(box_); }
