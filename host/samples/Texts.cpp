// What a text can look like, set through the interfaces of an editor.

#include <algorithm>

#include "host/samples/SampleDrawing.h"
#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwSubString.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelIDrwAnnFrame.h"
#include "platform/fonts/QelDrwFontList.h"
#include "platform/fonts/QelSymbolList.h"
#include "platform/math/QelMathConstants.h"

namespace {

using Frame = QelDrwFrameType;
using Properties = QelIDrwTextProperties_var;

// A row across the whole sheet has 384 between these two edges, so the twelve cells of DrawStyles
// are 32 wide.
constexpr double kLeft = 18;
constexpr double kRight = 402;
constexpr int kAnchorCenter = 5;
constexpr int kBlankBackground = 1;
constexpr int kBlankGeometry = 2;

/// A heading and, below it, a row of equal cells that are filled from the left.
class Section {
 public:
  // Filled in the order left, right, top, height, with y growing upwards: {kLeft, 104, 254, 11}
  // runs from x 18 to 104 and sets its captions at y 254 - 11 = 243.
  struct Place {
    double left;
    double right;
    double top;
    /// Down to the captions.
    double height;
  };

  // The count must be above zero, as it divides the width, and must match the cells the caller
  // goes on to fill. NextCell counts on regardless, so one cell too many lands to the right of the
  // place, and one too few leaves a gap there.
  Section(SampleDrawing& drawing, const QelUnicodeString& title, Place place, std::size_t cellCount)
      : drawing_(drawing),
        place_(place),
        cellWidth_((place.right - place.left) / static_cast<double>(cellCount)) {
    drawing.AddHeading({place.left, place.top}, place.right, title);
  }

  /// Captions the next cell and gives its centre.
  QelMathPoint2D NextCell(const QelUnicodeString& caption) {
    // The half leads to the middle of the cell and the increment moves on to the next one: from 18
    // with cells 32 wide, the first three centres are at 34, 66 and 98.
    const double x = place_.left + (filled_++ + 0.5) * cellWidth_;
    drawing_.AddCaption({x, place_.top - place_.height}, caption);
    // Half way between the heading's height and the captions: in DrawStyles a top of 278 and a
    // height of 10 put the texts at 273 and the captions at 268.
    return {x, place_.top - place_.height / 2};
  }

  /// A text in the centre of the next cell.
  Properties Add(const QelUnicodeString& caption, const QelUnicodeString& string) {
    // The text is returned for further styling. Where another anchor is wanted, or geometry has to
    // go in first at the same point, the caller takes NextCell and AddText instead, as DrawAnchors
    // and DrawBlanking do.
    Properties text = AddText(drawing_.View(), NextCell(caption), string);
    SAMPLE_STEP(text->SetAnchorPoint(kAnchorCenter));
    return text;
  }

 private:
  // Held by reference, so the drawing must outlive the section.
  SampleDrawing& drawing_;
  Place place_;
  double cellWidth_;
  // Cells handed out so far, counted by NextCell whether it is called directly or through Add.
  int filled_ = 0;
};

/// Makes one edit of the first occurrence of some characters of a text, which is selected for it
/// alone: `EditCharacters(text, u"2", [](QelIDrwTextProperties& text) { SAMPLE_STEP(…); })`.
template <class Edit>
void EditCharacters(const Properties& text, const QelUnicodeString& characters, Edit edit) {
  // The selection is given as offsets into the whole text, so that is read first. The characters
  // must occur in it, since the position found is used as it comes; "max" in "Rmax 6" gives a
  // selection three characters long.
  QelUnicodeString whole;
  SAMPLE_STEP(QelIDrwText_var(text)->GetString(whole, 0, 0));
  const int start = whole.SearchSubString(characters);
  // Another interface of the same text, which is why a selection made here narrows what the
  // setters do when `edit` calls them through `text`.
  const QelIDrwSubString_var selection = text;
  SAMPLE_STEP(selection->SetSubString(start, start + characters.GetLengthInChar(),
                                      QelDrwSubStringMode::Offsets));
  edit(*text);
  // Without this the selection would still stand for the next setter on the text. DrawStyles and
  // DrawScripts edit one text several times and count on starting afresh.
  SAMPLE_STEP(selection->ResetSubString());
}

struct NamedFrame {
  Frame type;
  std::u16string_view caption;
  /// What it frames within a line, where a shape leaves no margin of its own on an upright side.
  /// Empty for a shape that frames only whole texts.
  std::u16string_view characters = u"8";
};

// Read by two rows: DrawWholeFrames shows all 21 shapes, DrawRunFrames the 18 whose characters are
// not empty. Both take their cell count from this table, so a further shape makes the cells
// narrower and needs no other change.
constexpr NamedFrame kFrames[] = {
    {Frame::Rectangle, u"rectangle", u" 8 "},
    {Frame::Square, u"square"},
    {Frame::Circle, u"circle"},
    {Frame::ScoredCircle, u"scored\ncircle"},
    {Frame::Diamond, u"diamond"},
    {Frame::Triangle, u"triangle"},
    {Frame::RightFlag, u"right flag", u" 8 "},
    {Frame::LeftFlag, u"left flag", u" 8 "},
    {Frame::BothFlag, u"both flags", u" 8 "},
    {Frame::Oblong, u"oblong"},
    {Frame::Ellipse, u"ellipse", u" 8 "},
    {Frame::RightOblong, u"right\noblong", u" 8 "},
    {Frame::LeftOblong, u"left\noblong", u" 8 "},
    {Frame::Sticking, u"sticking", u""},
    {Frame::Set, u"set"},
    {Frame::FixedSupport, u"fixed\nsupport"},
    {Frame::Nota, u"nota", u""},
    {Frame::SymPart, u"symmetric\npart"},
    {Frame::SymSet, u"symmetric\nset"},
    {Frame::ScoredRectangle, u"scored\nrectangle", u""},
    {Frame::Parallelogram, u"parallelo-\ngram"},
};

// Two diagonals through the centre, each reaching one unit to either side in x and y, so that they
// cross exactly on the marked point.
void AddCross(const QelIView_var& view, QelMathPoint2D center) {
  constexpr double kArm = 1;
  for (const QelMathVector2D arm : {QelMathVector2D{kArm, kArm}, QelMathVector2D{kArm, -kArm}}) {
    AddSegment(view, center - arm, center + arm);
  }
}

/// Lines at 45 degrees that fill a rectangle, and its outline.
void AddHatchedPlate(const QelIView_var& view, QelMathPoint2D center, QelMathVector2D halfSize) {
  constexpr double kPitch = 3;
  const Qel2DBoundingBox box(center - halfSize, center + halfSize);
  const auto corners = box.Corners();
  AddPolygon(view, {corners.begin(), corners.end()}, kOutline);
  const double height = box.Height();
  // `foot` is where a line would meet the level of the bottom edge, measured from the left corner;
  // it is negative for lines that enter through the left side. The bounds leave out the two lines
  // that would merely touch the top left and bottom right corners.
  for (double foot = kPitch - height; foot < box.Width(); foot += kPitch) {
    // The point of the current line at height `rise`; at 45 degrees it moves as far to the right
    // as it goes up.
    const auto at = [&](double rise) { return corners[0] + QelMathVector2D{foot + rise, rise}; };
    // Clips the line to the plate. On a plate 40 wide and 34 high the first foot is -31, so the
    // line rises from 31 to 34, from (0, 31) to (3, 34). The last foot is 38 and its line ends at
    // the right side, from (38, 0) to (40, 2).
    AddSegment(view, at(std::max(0.0, -foot)), at(std::min(height, box.Width() - foot)));
  }
}

void DrawStyles(SampleDrawing& drawing) {
  // Twelve cells for the twelve calls of Add below; a further style needs a higher count here.
  Section row(drawing, u"Character styles", {kLeft, kRight, 278, 10}, 12);
  const QelUnicodeString word = u"Flange";
  SAMPLE_STEP(row.Add(u"bold", word)->SetBold(true));
  SAMPLE_STEP(row.Add(u"italic", word)->SetItalic(true));
  SAMPLE_STEP(row.Add(u"underline", word)->SetUnderline(true));
  SAMPLE_STEP(row.Add(u"overline", word)->SetOverline(true));
  SAMPLE_STEP(row.Add(u"struck through", word)->SetStrikeThru(true));
  // Kept in a variable because three setters act on this one text.
  const Properties second = row.Add(u"second font, bold italic", word);
  SAMPLE_STEP(second->SetFontName(kQelTrueTypeFamilyName));
  SAMPLE_STEP(second->SetBold(true));
  SAMPLE_STEP(second->SetItalic(true));
  SAMPLE_STEP(row.Add(u"ratio 0.7", word)->SetFontRatio(0.7));
  SAMPLE_STEP(row.Add(u"spacing 0.5", word)->SetCharacterSpacing(0.5));
  SAMPLE_STEP(row.Add(u"slant -20\u00B0", word)->SetFontSlant(-20));
  SAMPLE_STEP(row.Add(u"fixed pitch", word)->SetFontPitch(QelDrwPitchDefinition::Fixed));
  EditCharacters(row.Add(u"two sizes", word), u"F",
                 [](QelIDrwTextProperties& text) { SAMPLE_STEP(text.SetFontSize(5)); });

  // The three runs together cover "Flange" without overlapping, so no letter keeps the default
  // colour and none is coloured twice.
  const Properties colors = row.Add(u"colours", word);
  EditCharacters(colors, u"Fl",
                 [](QelIDrwTextProperties& text) { SAMPLE_STEP(text.SetColor(200, 0, 0, 255)); });
  EditCharacters(colors, u"an",
                 [](QelIDrwTextProperties& text) { SAMPLE_STEP(text.SetColor(0, 130, 0, 255)); });
  EditCharacters(colors, u"ge",
                 [](QelIDrwTextProperties& text) { SAMPLE_STEP(text.SetColor(0, 0, 220, 255)); });
}

void DrawScripts(SampleDrawing& drawing) {
  Section row(drawing, u"Scripts", {kLeft, 104, 254, 11}, 4);
  EditCharacters(row.Add(u"superscript", u"80 mm2"), u"2",
                 [](QelIDrwTextProperties& text) { SAMPLE_STEP(text.SetSuperscript(true)); });
  EditCharacters(row.Add(u"subscript", u"Rmax 6"), u"max",
                 [](QelIDrwTextProperties& text) { SAMPLE_STEP(text.SetSubscript(true)); });
  // The same string twice, with the back field on and then off, so that the two cells differ in
  // nothing but how the limits are set.
  for (const bool stacked : {true, false}) {
    const Properties limits = row.Add(stacked ? u"stacked" : u"in a row", u"25+0.2-0.1");
    SAMPLE_STEP(limits->SetTextBackField(stacked));
    // The sign belongs to the characters searched for, so it is raised with its number; the lower
    // limit takes its minus along in the same way.
    EditCharacters(limits, u"+0.2",
                   [](QelIDrwTextProperties& text) { SAMPLE_STEP(text.SetSuperscript(true)); });
    EditCharacters(limits, u"-0.1",
                   [](QelIDrwTextProperties& text) { SAMPLE_STEP(text.SetSubscript(true)); });
  }
}

void DrawSymbols(SampleDrawing& drawing) {
  Section row(drawing, u"Symbols", {112, kRight, 254, 11}, 3);
  // Both ends of the range are included. The text starts empty and is built up symbol by symbol.
  const auto addSymbols = [&row](const QelUnicodeString& caption, int first, int last) {
    const QelIDrwText_var text = row.Add(caption, u"");
    for (int symbol = first; symbol <= last; ++symbol) {
      // A blank goes between two symbols, not before the first.
      if (symbol != first) SAMPLE_STEP(text->SetString(u" ", 0, 0));
      SAMPLE_STEP(QelIDrwPrivateText_var(text)->SetSymbol(SymbolList[symbol].name, 0, 0));
    }
  };
  // The three ranges join without gap or overlap, so the whole list is shown once. The inner
  // bounds are fixed positions: an entry inserted among the first 24 would push others under the
  // wrong caption, while one added at the end falls under the modifiers.
  addSymbols(u"diameter and geometric characteristics", 0, 14);
  addSymbols(u"signs of dimensioning", 15, 23);
  addSymbols(u"modifiers", 24, SymbolListSize - 1);
}

void DrawParagraphs(SampleDrawing& drawing) {
  const QelUnicodeString note = u"Break all\nsharp edges\n0.5 max";
  // The three sections share one band of the sheet, with the same top and height, and stand 8
  // apart: 18 to 146, 154 to 266 and 274 to 402.
  Section justified(drawing, u"Justification", {kLeft, 146, 229, 23}, 3);
  SAMPLE_STEP(justified.Add(u"left", note)->SetJustification(QelDrwJustification::Left));
  SAMPLE_STEP(justified.Add(u"centred", note)->SetJustification(QelDrwJustification::Center));
  SAMPLE_STEP(justified.Add(u"right", note)->SetJustification(QelDrwJustification::Right));

  const QelUnicodeString sentence = u"Harden the bore before it is ground to size";
  // Two cells of 56 each, so that even the text wrapped at 48 stays clear of its neighbour.
  Section wrapped(drawing, u"Wrapping", {154, 266, 229, 23}, 2);
  SAMPLE_STEP(wrapped.Add(u"at 48 mm", sentence)->SetWrappingWidth(QelDrwWrappingMode::Fixed, 48));
  const Properties narrow = wrapped.Add(u"at 34 mm, centred", sentence);
  SAMPLE_STEP(narrow->SetWrappingWidth(QelDrwWrappingMode::Fixed, 34));
  SAMPLE_STEP(narrow->SetJustification(QelDrwJustification::Center));

  Section spaced(drawing, u"Line spacing", {274, kRight, 229, 23}, 3);
  // Mode and distance are passed together because the number depends on what it is measured
  // between: 1 from bottom to top, but 6 from base to base.
  const auto addSpaced = [&](const QelUnicodeString& caption, QelDrwLineSpacingDefinition mode,
                             double spacing) {
    const Properties text = spaced.Add(caption, note);
    SAMPLE_STEP(text->SetLineSpacingMode(mode));
    SAMPLE_STEP(text->SetLineSpacing(spacing));
  };
  addSpaced(u"bottom to top, 1 mm", QelDrwLineSpacingDefinition::BottomToTop, 1);
  addSpaced(u"base to cap, 1.5 mm", QelDrwLineSpacingDefinition::BaseToCap, 1.5);
  addSpaced(u"base to base, 6 mm", QelDrwLineSpacingDefinition::BaseToBase, 6);
}

void DrawRunFrames(SampleDrawing& drawing) {
  // Used for the count as well as for the loop, so that the cells and the shapes shown cannot get
  // out of step.
  const auto framesRuns = [](const NamedFrame& frame) { return !frame.characters.empty(); };
  Section row(drawing, u"Frames around characters", {kLeft, kRight, 193, 14},
              static_cast<std::size_t>(std::ranges::count_if(kFrames, framesRuns)));
  for (const NamedFrame& frame : kFrames) {
    if (!framesRuns(frame)) continue;
    // Where the characters bring their own blanks, the line has two on each side of the 8. The
    // search for " 8 " takes the inner ones, which widen the frame, and the outer ones keep it off
    // the neighbouring letters.
    const std::u16string line = u"a " + std::u16string(frame.characters) + u" b";
    EditCharacters(
        row.Add(frame.caption, std::u16string_view(line)), frame.characters,
        [&](QelIDrwTextProperties& text) { SAMPLE_STEP(text.SetFrameType(frame.type)); });
  }
}

void DrawWholeFrames(SampleDrawing& drawing) {
  Section row(drawing, u"Frames around a whole text", {kLeft, kRight, 163, 20}, std::size(kFrames));
  for (const NamedFrame& frame : kFrames) {
    // The two scored shapes get a text of two lines, the others a single line.
    const bool scored = frame.type == Frame::ScoredCircle || frame.type == Frame::ScoredRectangle;
    const Properties text = row.Add(frame.caption, scored ? u"A\n8" : u"A8");
    SAMPLE_STEP(text->SetFrameType(frame.type));
    SAMPLE_STEP(text->SetJustification(QelDrwJustification::Center));
  }
}

void DrawAnchors(SampleDrawing& drawing) {
  struct NamedAnchor {
    int code;
    std::u16string_view caption;
  };
  // The last two codes are 1 and 9 with 20 added, and name the same corners, taken on the frame
  // instead of the text.
  constexpr NamedAnchor kAnchors[] = {{1, u"top left"},
                                      {2, u"middle left"},
                                      {3, u"bottom left"},
                                      {4, u"top centre"},
                                      {5, u"centre"},
                                      {6, u"bottom centre"},
                                      {7, u"top right"},
                                      {8, u"middle right"},
                                      {9, u"bottom right"},
                                      {11, u"cap line, left"},
                                      {13, u"baseline, left"},
                                      {21, u"frame, top left"},
                                      {29, u"frame, bottom right"}};
  Section row(drawing, u"Anchor points", {kLeft, kRight, 127, 18}, std::size(kAnchors));
  for (const auto& [code, caption] : kAnchors) {
    // Add would anchor the text at its centre, so the cell is taken directly and its point given
    // to both the cross and the text. Where the word lies around the cross then shows the effect
    // of the code.
    const QelMathPoint2D position = row.NextCell(caption);
    AddCross(drawing.View(), position);
    const Properties text = AddText(drawing.View(), position, u"Peg");
    SAMPLE_STEP(text->SetColor(0, 0, 220, 255));
    // An anchor on the frame needs a frame to refer to, so these texts get one before the anchor
    // is set.
    if (code > static_cast<int>(QelDrwAnchorType::WithFrame)) {
      SAMPLE_STEP(text->SetFrameType(Frame::Rectangle));
    }
    SAMPLE_STEP(text->SetAnchorPoint(code));
  }
}

void DrawOrientations(SampleDrawing& drawing) {
  Section turned(drawing, u"Rotation", {kLeft, 206, 96, 20}, 5);
  const auto addTurned = [&turned](const QelUnicodeString& caption, double angle) {
    Properties text = turned.Add(caption, u"Rib 12");
    // Degrees here, whereas the angle of a view is in radians, as in DrawTurnedViews.
    QelIDrwText_var(text)->SetOrientation(angle);
    return text;
  };
  addTurned(u"30\u00B0", 30);
  addTurned(u"90\u00B0", 90);
  addTurned(u"150\u00B0, flipped to be read", 150);
  // The same angle as the cell before, which leaves the mirroring at its default; the pair shows
  // what that default does to a text that would otherwise be hard to read.
  SAMPLE_STEP(
      addTurned(u"150\u00B0, not flipped", 150)->SetMirroring(QelDrwMirroringDefinition::None));
  SAMPLE_STEP(addTurned(u"330\u00B0, framed", 330)->SetFrameType(Frame::Oblong));

  using enum QelDrwMirroringDefinition;
  Section mirrored(drawing, u"Mirroring and display", {214, kRight, 96, 20}, 5);
  SAMPLE_STEP(mirrored.Add(u"left to right", u"Rib 12")->SetMirroring(LeftToRight));
  SAMPLE_STEP(mirrored.Add(u"upside down", u"Rib 12")->SetMirroring(UpsideDown));
  SAMPLE_STEP(mirrored.Add(u"both", u"Rib 12")->SetMirroring(Both));
  SAMPLE_STEP(mirrored.Add(u"box only", u"Rib 12")->SetTextBoxDisplay(QelDftTextBoxDisplay::Box));
  // The fill is turned on and coloured by calls of its own, apart from the colour of the frame's
  // line.
  const Properties filled = mirrored.Add(u"filled frame", u"Rib 12");
  SAMPLE_STEP(filled->SetFrameType(Frame::Rectangle));
  SAMPLE_STEP(filled->SetFrameFill(1));
  SAMPLE_STEP(filled->SetFrameFillColor(255, 235, 150, 255));
  SAMPLE_STEP(filled->SetFrameColor(200, 0, 0, 255));
}

void DrawBlanking(SampleDrawing& drawing) {
  Section row(drawing, u"Blanking over geometry", {kLeft, 206, 63, 44}, 4);
  const auto addOnPlate = [&](const QelUnicodeString& caption, int blanking,
                              const QelUnicodeString& string) {
    // The plate goes in before the text that is to blank it, hence NextCell and not Add. It is 40
    // wide in a cell of 47, which leaves 7 between neighbouring plates.
    const QelMathPoint2D center = row.NextCell(caption);
    AddHatchedPlate(drawing.View(), center, {20, 17});
    Properties text = AddText(drawing.View(), center, string);
    SAMPLE_STEP(text->SetAnchorPoint(kAnchorCenter));
    SAMPLE_STEP(text->SetJustification(QelDrwJustification::Center));
    SAMPLE_STEP(text->SetBlanking(blanking));
    return text;
  };
  addOnPlate(u"background only", kBlankBackground, u"Cast\niron");
  addOnPlate(u"geometry too", kBlankGeometry, u"Spheroidal\ncast\niron");
  SAMPLE_STEP(
      addOnPlate(u"out to the frame", kBlankGeometry, u"Cast\niron")->SetFrameType(Frame::Ellipse));
  // This frame does not take its size from the single digit in it: it is set to 16 by 16 on the
  // frame object of the text.
  const Properties round = addOnPlate(u"a frame of fixed size", kBlankGeometry, u"7");
  SAMPLE_STEP(round->SetFrameType(Frame::FixedCircle));
  SAMPLE_STEP(QelIDrwText_var(round)->GetGlobalFrame()->SetSize({16, 16}));
}

void DrawTurnedViews(SampleDrawing& drawing) {
  constexpr double kScale = 2;
  constexpr double kAngle = 20 * QelDegreeToRadian;
  Section row(drawing, u"In a view at 2:1, turned by 20\u00B0", {214, kRight, 63, 44}, 3);
  const auto addInView = [&](const QelUnicodeString& caption, DftOrientationReference reference) {
    // The cell's centre becomes the origin of the view, so the plate and the text, both placed at
    // {}, land in the middle of the cell.
    const QelIView_var view = drawing.AddView({row.NextCell(caption), kScale, kAngle});
    // Given in units of the view: on the sheet the plate is 44 by 24. Turned by 20 degrees it
    // takes up about 50 by 38, within a cell of about 63 by 44.
    AddHatchedPlate(view, {}, {11, 6});
    const QelIDrwText_var text = AddText(view, {}, u"Web");
    text->SetOrientationReference(reference);
    Properties properties = text;
    SAMPLE_STEP(properties->SetAnchorPoint(kAnchorCenter));
    SAMPLE_STEP(properties->SetBlanking(kBlankGeometry));
    return properties;
  };
  addInView(u"level on the sheet", DftOrientationReference::Sheet);
  addInView(u"turned with the view", DftOrientationReference::View);
  // The same reference as the cell before, so that the scale mode is the one difference between
  // the two.
  SAMPLE_STEP(addInView(u"turned and scaled with the view", DftOrientationReference::View)
                  ->SetScaleMode(1));
}

SampleSheet DrawTexts() {
  // The sections stand at fixed places that do not depend on one another, so the order of the
  // calls below does not move them. Making one taller means checking the heading beneath it.
  SampleDrawing drawing;
  drawing.AddBorder();
  DrawStyles(drawing);
  DrawScripts(drawing);
  DrawSymbols(drawing);
  DrawParagraphs(drawing);
  DrawRunFrames(drawing);
  DrawWholeFrames(drawing);
  DrawAnchors(drawing);
  DrawOrientations(drawing);
  DrawBlanking(drawing);
  DrawTurnedViews(drawing);
  return drawing.Finish();
}

// Passes the function itself; nothing is drawn by this line.
const Sample kSample("texts", DrawTexts);

}  // namespace
