// The sheet of everything that the platform draws by itself: glyphs, frames and leader ends.

#include "host/samples/Sample.h"
#include "host/samples/SymbolNames.h"
#include "platform/drafting/QelDrwAnnFrameRep.h"
#include "platform/drafting/QelDrwFrameTable.h"
#include "platform/fonts/QelDrwFontList.h"
#include "platform/fonts/QelSymbolList.h"
#include "platform/visu/Qel2DBagRep.h"
#include "platform/visu/Qel2DGeometricTextGP.h"
#include "platform/visu/QelEndSymbol.h"

namespace {

constexpr double kBorder = 10;
constexpr double kLeft = 18;
constexpr double kWidth = kPaperA3.width - 2 * kLeft;

constexpr float kStrokeSpacing = 1.0f / 7;
// The three styles share one relative spacing and differ only in height.
constexpr QelTextStyle kCaption{.height = 2, .spacing = kStrokeSpacing};
constexpr QelTextStyle kNormal{.height = 3.5, .spacing = kStrokeSpacing};
constexpr QelTextStyle kLarge{.height = 7, .spacing = kStrokeSpacing};

/// Hands out the centres of cells that fill the sheet's width, row by row.
struct Grid {
  double firstRow;
  double rowPitch;
  int columns;
  int used = 0;

  // The row has to be worked out before `used` goes up. With 12 columns of 32, the thirteenth call
  // finds `used` at 12 and gives row 1, column 0: x = 18 + 16 = 34, one pitch below the first row.
  QelMathPoint2D Next() {
    const int row = used / columns;
    const int column = used++ % columns;
    return {kLeft + (column + 0.5) * kWidth / columns, firstRow - row * rowPitch};
  }
};

// Starts from the attributes that the platform gives to annotation text and changes nothing but
// the thickness.
QelGraphicAttributeSet Pen(int thickness = kQelThinLine) {
  QelGraphicAttributeSet pen = QelDftVisuToolbox::AttributesOf(QelDftVisuObjectType::Text);
  pen.SetThickness(thickness);
  return pen;
}

// Draws the whole sheet into two reps: lettering, lines and leader ends go into `ink_`, while each
// frame arrives as a rep of its own and goes straight into `bag_`. Draw makes a new object each
// time, so nothing carries over from one sheet to the next.
class LetteringSheet {
 public:
  static SampleSheet Draw() {
    LetteringSheet sheet;
    sheet.ink_->Add<Qel2DRectangleGP>(
        Pen(kQelBoldLine), Qel2DBoundingBox(0, kPaperA3.width, 0, kPaperA3.height).Grown(-kBorder));
    // The first two blocks share a top because they stand side by side: the alphabet starts at the
    // left margin and the styles at the middle of the sheet.
    sheet.DrawAlphabet(278);
    sheet.DrawStyles(278);
    sheet.DrawSymbols(211);
    sheet.DrawFrames(142);
    sheet.DrawLeaderEnds(59);
    // Fitted after the last primitive, so that the bounds take in everything that `ink_` holds.
    sheet.ink_->FitBoundingElement();
    SAMPLE_STEP(sheet.bag_->AddChild(sheet.ink_));
    return {kPaperA3, sheet.bag_};
  }

 private:
  /// The lettering is designed for a pen of a fourteenth of its height.
  const Qel2DGeometricTextGP& Write(QelMathPoint2D start, const QelUnicodeString& text,
                                    const QelTextStyle& style) {
    // A fourteenth of 7 is 0.5 and of 3.5 is 0.25, hence the bold pen from kLarge upwards and the
    // thin one below. Captions, 2 high, take the thin pen as well.
    const int thickness = style.height >= kLarge.height ? kQelBoldLine : kQelThinLine;
    return ink_->Add<Qel2DGeometricTextGP>(Pen(thickness), start, text, style);
  }

  // Measures the text first, then starts it half its width to the left of the centre and half its
  // height below. The glyphs are returned so that DrawFrame can read their box.
  const Qel2DGeometricTextGP& WriteAround(QelMathPoint2D center, const QelUnicodeString& text,
                                          const QelTextStyle& style) {
    const QelMathVector2D size{Qel2DGeometricTextGP::MeasureWidth(text.View(), style),
                               style.height};
    return Write(center - size / 2, text, style);
  }

  // `drop` runs from the centre of the cell to the centre of the caption, not to its top.
  void Caption(QelMathPoint2D cell, double drop, const QelUnicodeString& text) {
    WriteAround({cell.x, cell.y - drop}, text, kCaption);
  }

  void Heading(double baseline, const QelUnicodeString& title) {
    Write({kLeft, baseline}, title, kNormal);
    const QelMathPoint2D start{kLeft, baseline - 2};
    ink_->Add<Qel2DLineGP>(Pen(), start, start + QelMathVector2D{kWidth, 0});
  }

  void DrawAlphabet(double top) {
    Heading(top, "LETTERING");
    QelMathPoint2D start{kLeft, top - 1};
    for (const char16_t* line : {u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", u"abcdefghijklmnopqrstuvwxyz",
                                 u"0123456789 °±×µ +-*/=<>%&@", u"!\"#$'(),.:;?[\\]^_`{|}~"}) {
      // The step comes before the writing, so with a top of 278 the baselines are 264, 251, 238
      // and 225, above the next heading at 211.
      start.y -= 13;
      Write(start, line, kLarge);
    }
  }

  void DrawStyles(double top) {
    QelMathPoint2D start{kLeft + kWidth / 2, top - 2};
    const auto show = [&](const QelUnicodeString& name, const QelTextStyle& style) {
      // Each style takes 6.5 of height. From a top of 278 the ninth line stands at 217.5, and a
      // tenth would reach 211, the baseline of the next heading, so the number of TrueType fonts
      // is limited by the layout.
      start.y -= 6.5;
      Write(start, name, kCaption);
      Write(start + QelMathVector2D{26, 0}, u"4× \u230012.5 ±0.1, break sharp edges R0.5", style);
    };
    // Copies kNormal and changes the one field that the member pointer selects, so each line
    // differs from the first in a single property.
    const auto varied = [](auto QelTextStyle::*field, auto value) {
      QelTextStyle style = kNormal;
      style.*field = value;
      return style;
    };
    show(kQelDefaultFontName, kNormal);
    show("Slant 15°", varied(&QelTextStyle::slant, 15.0f));
    show("Ratio 1.3", varied(&QelTextStyle::scale, 1.3f));
    show("Fixed pitch", varied(&QelTextStyle::glyphMode, QelTextStyle::kFixedPitch));
    for (const QelFont& font : QelDrwFontList::sGetDrwFontList()->GetFonts()) {
      if (font.GetFontType() != QelFontType::TrueType) continue;
      // Only the font and the height are given here. The other fields keep the defaults of
      // QelTextStyle, so kStrokeSpacing does not apply.
      show(font.GetName(), {.font = &font, .height = kNormal.height});
    }
  }

  void DrawSymbols(double top) {
    Heading(top, "SYMBOLS");
    // With a top of 211 the rows are centred at 200, 181.5 and 163. A fourth, at 144.5, would run
    // into the heading at 142, so there is room for 36 symbols.
    Grid grid{.firstRow = top - 11, .rowPitch = 18.5, .columns = 12};
    const QelTextStyle style{.font = QelFont::sGetFont(kQelSymbolFont2), .height = kLarge.height};
    for (const QelDrwCstTxt& symbol : SymbolList) {
      const QelMathPoint2D cell = grid.Next();
      WriteAround(cell, QelUnicodeString(symbol.character), style);
      Caption(cell, 8, symbol.name);
    }
  }

  void DrawFrames(double top) {
    Heading(top, "FRAMES");
    Grid grid{.firstRow = top - 21, .rowPitch = 33, .columns = 11};
    // The first entry of the table is left out, and FixedCircle gets the cell after the last
    // entry. Two rows of eleven fit above the next heading.
    for (const QelDrwFrameRow& row : kQelFrameRows.subspan(1)) DrawFrame(grid.Next(), row.shape);
    DrawFrame(grid.Next(), QelDrwFrameType::FixedCircle);
  }

  void DrawFrame(QelMathPoint2D cell, QelDrwFrameType type) {
    // The text is drawn before its frame because the frame is built around the text's box.
    Qel2DBoundingBox box;
    if (type == QelDrwFrameType::ScoredCircle || type == QelDrwFrameType::ScoredRectangle) {
      // Scored frames hold two lines, and the box grows to span both. Centred 3 above and below
      // the cell and 3.5 high, they leave 2.5 free between them.
      const QelMathVector2D halfLine{0, 3};
      box.Add(WriteAround(cell + halfLine, "12", kNormal).GetBox());
      box.Add(WriteAround(cell - halfLine, "A3", kNormal).GetBox());
    } else {
      box = WriteAround(cell, "A12", kNormal).GetBox();
    }
    const QelDrwFrameData frame{.size = {12, 12}, .margins = {1.5, 0.5}, .type = type};
    SAMPLE_STEP(bag_->AddChild(QelDrwAnnFrameRep::CreateFrameRep(box, frame, Pen())));
    // A type drawn here needs a name, since the result of the lookup is dereferenced.
    Caption(cell, 13, *QelFrameNameOf(type));
  }

  // Each symbol ends a line as it ends a leader.
  void DrawLeaderEnds(double top) {
    Heading(top, "ARROWHEADS AND POINT SYMBOLS");
    Grid grid{.firstRow = top - 12, .rowPitch = 19, .columns = 10};
    const auto drawLeader = [&](std::string_view name, QelSymbolType type, double size) {
      const QelMathPoint2D cell = grid.Next();
      const QelMathVector2D half{10, 0};
      const QelMathPoint2D end = cell - half, start = cell + half;
      const double halfAngle = 15 * QelDegreeToRadian;
      const double pullBack = QelEndSymbol::GetPullBack(type, size, halfAngle, start - end, true);
      ink_->Add<Qel2DLineGP>(Pen(), end + QelMathDirection2D(start - end) * pullBack, start);
      Caption(cell, 7.5, name);
      QelEndSymbol(type, end, start, size, halfAngle).AddTo(*ink_, Pen());
    };
    for (const auto& [name, type] : kArrowheads) {
      drawLeader(name, type, type == QelSymbolType::WaveArrow ? 3 : 5);
    }
    for (const auto& [name, type] : kPointSymbols) drawLeader(name, type, 4);
  }

  QelRef<Qel2DBagRep> bag_ = QelMake<Qel2DBagRep>();
  QelRef<Qel2DCustomRep> ink_ = QelMake<Qel2DCustomRep>();
};

const Sample kSample("lettering", LetteringSheet::Draw);

}  // namespace
