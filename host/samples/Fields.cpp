// Texts whose content the system fills in: links, applicative fields and frame contents.

#include "QelIAnnFactory.h"
#include "QelIAnnFrameContent.h"
#include "QelIAnnFrameContentManager.h"

#include "host/samples/SampleDrawing.h"
#include "platform/annotation/QelIAnnApplicativeText.h"
#include "platform/annotation/QelIDrwSubString.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelTextFactory.h"
#include "platform/knowledge/QelUjoInstanceAdapter.h"
#include "platform/math/QelMathConstants.h"
#include "platform/object/QelIUnknownList.h"
#include "platform/system/QelLogin.h"
#include "platform/visu/Qel2DBagRep.h"
#include "platform/visu/QelIDrwPrintable.h"
#include "platform/visu/QelPixelImage.h"

namespace {

using Point = QelMathPoint2D;
using Vector = QelMathVector2D;

// The two margins bound the rows of the sheet. DrawLinks divides the 376 between them into four
// cases of 94 each.
constexpr double kLeft = 22;
constexpr double kRight = 398;
constexpr QelColor kFieldColor{0, 70, 190};

// The numbers are passed on to InsertValue, so their order here is not free. Time comes before
// date, although the stamp shows the date first.
enum ApplicativeValue { kLoginName = 0, kTime = 1, kDate = 2 };

// SetTextProperty is given its value as an integer, so a colour is passed as its packed word.
int Packed(QelColor color) { return static_cast<int>(color.ToWord()); }

/// Types a text from left to right, with its fields in colour.
class Typist {
 public:
  // Starts with an empty text. Each later call adds to its end and returns the typist, so that
  // calls can be chained.
  Typist(const QelIView_var& view, Point at) : text_(AddText(view, at, {})) {}

  // The reference is to a member, so it must be copied if the typist is a temporary.
  const QelIDrwText_var& Text() const { return text_; }

  Typist& Type(const QelUnicodeString& words) {
    return Append(kQelBlack, [&] { SAMPLE_STEP(text_->SetString(words, 0, 0)); });
  }
  Typist& Link(const QelBaseUnknown_var& object, const QelUnicodeString& attribute = {}) {
    return Append(kFieldColor, [&] { SAMPLE_STEP(text_->AddLink(0, object, attribute)); });
  }
  // The string shown is what the field displays from its insertion on, until the text is made
  // ready for print.
  Typist& Value(ApplicativeValue value, const QelUnicodeString& shown) {
    return AppendAtCaret(
        [&](QelIAnnApplicativeText& fields) { SAMPLE_STEP(fields.InsertValue(value, shown)); });
  }
  Typist& Key(const QelUnicodeString& key) {
    return AppendAtCaret(
        [&](QelIAnnApplicativeText& fields) { SAMPLE_STEP(fields.InsertKey(key)); });
  }

 private:
  // The position just after the last character, counted from 1: an empty text gives 1, and "Drill
  // " with its six characters gives 7.
  int End() const {
    QelUnicodeString string;
    SAMPLE_STEP(text_->GetString(string, 0, 0));
    return string.GetLengthInChar() + 1;
  }

  template <class Insertion>
  Typist& Append(QelColor color, Insertion insert) {
    // Taken before the insertion, since afterwards End() would lie behind the new characters. A
    // link added after "Drill " is thus coloured from position 7, and the words before it keep
    // their colour.
    const int start = End();
    insert();
    SAMPLE_STEP(text_->SetTextProperty(QelDrwTextProperty::Color, start, 0, Packed(color)));
    return *this;
  }

  template <class Insertion>
  Typist& AppendAtCaret(Insertion insert) {
    // Another interface of the same text, so a position set through it holds for the insertion
    // made through text_.
    const QelIDrwSubString_var caret = text_;
    return Append(kFieldColor, [&] {
      // InsertValue and InsertKey are given no position, so the caret is put at the end first. It
      // is reset before Append sets the colour, which counts from the start of the whole text.
      SAMPLE_STEP(caret->SetSubString(End(), 0, QelDrwSubStringMode::Positions));
      insert(*QelIAnnApplicativeText_var(text_));
      SAMPLE_STEP(caret->ResetSubString());
    });
  }

  QelIDrwText_var text_;
};

/// A hole of a part, with its two parameters.
struct Hole {
  Hole(const SampleDrawing& drawing, const char* name, double width, double length)
      : feature(QelUjo_CreateInstance(drawing.Container(), "Hole", name)),
        diameter(drawing.Parameters()->CreateLength("Diameter", width)),
        depth(drawing.Parameters()->CreateLength("Depth", length)) {
    // The parameters are created on their own and belong to the hole once they are appended.
    // DrawRepetition depends on this, because it passes on features without their parameters.
    SAMPLE_STEP(QelUjo_Append(feature, diameter));
    SAMPLE_STEP(QelUjo_Append(feature, depth));
  }

  QelISpecObject_var feature;
  QelIUjoParm_var diameter;
  QelIUjoParm_var depth;
};

// Both numbers are links and not typed digits, so the note follows its hole. The chain runs on a
// temporary typist, and returning by value copies the handle before that typist is gone.
QelIDrwText_var AddHoleNote(const QelIView_var& view, Point at, const Hole& hole) {
  return Typist(view, at)
      .Type("Drill ")
      .Link(hole.diameter)
      .Type(", ")
      .Link(hole.depth)
      .Type(" deep")
      .Text();
}

void AddCenteredCircle(const QelIView_var& view, Point center, double radius) {
  AddCircle(view, center, radius, kOutline);
  // Each centre line runs 2 beyond the circle at both ends: for a radius of 6 it reaches from -8
  // to 8.
  for (const Vector arm : {Vector{radius + 2, 0}, Vector{0, radius + 2}}) {
    AddSegment(view, center - arm, center + arm, kCenterLine);
  }
}

void DrawLinks(SampleDrawing& drawing, double top) {
  drawing.AddHeading({kLeft, top}, kRight, "PARAMETER LINKS");
  double left = kLeft;
  // Each call draws one case and moves left on by a quarter of the width, so the cases start at
  // 22, 116, 210 and 304. The circle does not follow the parameter, which is why its diameter is
  // passed separately.
  const auto addCase = [&](const char* caption, const Hole& hole, double drawnDiameter) {
    const Point center{left + 13, top - 32};
    const double radius = drawnDiameter / 2;
    AddCenteredCircle(drawing.View(), center, radius);
    QelIDrwText_var note = AddHoleNote(drawing.View(), center + Vector{17, 23}, hole);
    AddLeader(note, center + Vector::FromAngle(QelPIBY4) * radius);
    drawing.AddCaption({left + 45, top - 49}, caption);
    left += (kRight - kLeft) / 4;
    return note;
  };
  // The first hole serves two cases, as hiding the units changes the text and not the hole. The
  // other two have a parameter changed or deleted later, so each needs a hole of its own.
  const Hole kept(drawing, "Hole.1", 12, 30), widened(drawing, "Hole.2", 12, 30),
      loosened(drawing, "Hole.3", 12, 30);
  addCase("Linked to two parameters", kept, 12);
  addCase("After the diameter has changed", widened, 20);
  // Changed after the note was placed, to show that the link follows. The circle was already drawn
  // at 20 to match.
  SAMPLE_STEP(widened.diameter->Valuate(20));
  SAMPLE_STEP(
      addCase("Without units", kept, 12)->SetTextParameter(QelDrwTextParameter::UnitDisplay, 0));
  // The 11 is a fixed position: "Drill " takes six characters, which leaves positions 7 to 10 in
  // the field colour for the diameter. Other words or a longer value would shift the place where
  // black has to begin.
  SAMPLE_STEP(addCase("The depth was deleted, and stays as text", loosened, 12)
                  ->SetTextProperty(QelDrwTextProperty::Color, 11, 0, Packed(kQelBlack)));
  QelDeleteFeature(loosened.depth);
}

void DrawOtherLinks(SampleDrawing& drawing, double top) {
  const QelIView_var& view = drawing.View();
  drawing.AddHeading({kLeft, top}, 200, "ATTRIBUTES AND SCALES");
  const QelIDrwText_var title = AddText(view, {kLeft + 8, top - 10}, "Bearing cap");
  Typist(view, {kLeft + 8, top - 19}).Type("Fit after the ").Link(title, "TextString");
  drawing.AddCaption({kLeft + 35, top - 34}, "The string of another text");

  // The value is typed here and again as the scale of the view below, so the two must be changed
  // together.
  const QelIUjoParm_var scale = drawing.Parameters()->CreateReal("Scale", 0.5);
  SAMPLE_STEP(
      QelUjo_Append(QelDftModelToolbox::FindMakeup(drawing.AddView({.scale = 0.5})), scale));
  Typist(view, {140, top - 12}).Type("Front view\nScale ").Link(scale);
  drawing.AddCaption({153, top - 34}, "The scale of a view");
}

void DrawRepetition(SampleDrawing& drawing, double top) {
  // This row shares its top with DrawOtherLinks, whose heading ends at 200.
  constexpr double kStart = 220;
  drawing.AddHeading({kStart, top}, kRight, "ONE MODEL FOR LIKE FEATURES");
  const Hole first(drawing, "Hole.4", 5, 10);
  const QelIDrwText_var model = AddHoleNote(drawing.View(), {kStart + 8, top - 15}, first);
  drawing.AddCaption({kStart + 35, top - 34}, "The model");

  // The holes are temporaries that end with this statement. The list takes their features, which
  // carry the parameters that the copies link to.
  QelIUnknownListImpl selection({Hole(drawing, "Hole.5", 6.8, 16).feature,
                                 Hole(drawing, "Hole.6", 8.5, 20).feature,
                                 Hole(drawing, "Hole.7", 10.2, 24).feature});
  QelIUnknownList_var copies;
  SAMPLE_STEP(QelIAnnFactory_var(drawing.View())
                  ->InstantiateTextWithParameters(model.Get(), Coordinates({kStart + 100, top - 9}),
                                                  &selection, copies.Out()));
  drawing.AddCaption({kStart + 130, top - 34}, "Its copies for three other holes");
}

// Gives the text as it prints.
QelRef<Qel2DRep> DrawApplicativeFields(SampleDrawing& drawing, double top) {
  drawing.AddHeading({kLeft, top}, kRight, "APPLICATIVE FIELDS");
  // More sheets are added and this one is moved among them, so that the sheet number and the sheet
  // count in the stamp have something to tell.
  for (int added = 0; added < 4; ++added) drawing.AddSheet();
  SAMPLE_STEP(drawing.Drawing()->MoveSheet(drawing.Sheet(), 3));
  const auto addStamp = [&](double left, const char* caption) {
    drawing.AddCaption({left + 30, top - 34}, caption);
    Typist stamp(drawing.View(), {left, top - 9});
    // The name, date and time are fixed strings, so the displayed stamp does not depend on who
    // draws the sample or when.
    stamp.Type("Issued by ").Value(kLoginName, "m.keller").Type("\non ").Value(kDate, "04/03/2030");
    stamp.Type(" at ").Value(kTime, "09:15");
    return stamp.Type("\nSheet ").Key("numSheet").Type(" of ").Key("nbSheet").Text();
  };
  addStamp(kLeft + 60, "Displayed: the values as they were inserted");
  const QelIDrwText_var printed = addStamp(kLeft + 250, "Printed three days later by a colleague");

  // The login and clock are replaced before the printable form is requested and released right
  // after it, so that the rest of the sheet is drawn without them. From 4 March in the stamp to 7
  // March here are the three days of the caption.
  QelSetLoginName("a.okafor");
  QelTime::SetClock(QelTime::Local(2030, 3, 7, 16, 40));
  QelRef<Qel2DRep> rep = QelIDrwPrintable_var(printed)->GetPrintableRep();
  QelSetLoginName(std::nullopt);
  QelTime::SetClock(std::nullopt);
  // The text goes once its printed form has been taken, or both would stand in the same place. The
  // caller must add the returned form to the sheet itself.
  QelDeleteFeature(printed);
  return rep;
}

// The symbol of the first-angle projection.
QelIAnnFrameContent_var MakeVectorImage(const SampleDrawing& drawing) {
  // Every two points make one line, so the corners appear twice: eight points give the four sides
  // of a trapezium.
  std::vector<Point> segments = {{0, 6},   {22, 0}, {22, 0}, {22, 24},
                                 {22, 24}, {0, 18}, {0, 18}, {0, 6}};
  constexpr int kSides = 48;
  for (const double radius : {6.0, 12.0}) {
    // Halving the counter gives the corners 0, 1, 1, 2, 2 and so on up to 47, 48, which are the
    // two ends of each side in turn. Corner 48 lies at a full turn and closes the circle.
    for (int end = 1; end <= 2 * kSides; ++end) {
      const int corner = end / 2;
      segments.push_back(Point{40, 12} +
                         Vector::FromAngle(4 * QelPIBY2 * corner / kSides) * radius);
    }
  }
  return QelAnnImageStreamFactory::CreateVectorImage(drawing.Container(), segments);
}

QelIAnnFrameContent_var MakeRasterImage(const SampleDrawing& drawing) {
  constexpr QelColor kBands[] = {{0, 70, 190}, {40, 160, 90}, {240, 190, 30}, {210, 50, 40}};
  constexpr int kBandWidth = 40;
  constexpr int kStep = 24;
  QelPixelImage image(4 * kBandWidth, 4 * kStep);
  // The image is 160 by 96, so x / 40 runs from 0 to 3 and stays within the four colours. The bars
  // are 24, 48, 72 and 96 high, the last one filling the whole height.
  for (int x = 0; x < image.GetWidth(); ++x) {
    const int band = x / kBandWidth;
    for (int y = 0; y < (band + 1) * kStep; ++y) image.SetPixel(x, y, kBands[band]);
  }
  return QelAnnImageStreamFactory::CreateRasterImage(drawing.Container(), image);
}

// A detail is not shown on the sheet by itself.
QelIAnnFrameContent_var MakeDetail(SampleDrawing& drawing) {
  const QelIView_var detail = drawing.AddDetail();
  AddPolygon(detail, {{0, 0}, {80, 0}, {80, 20}, {60, 40}, {0, 40}}, kOutline);
  AddCenteredCircle(detail, {22, 20}, 10);
  // The view is returned through its frame content interface, which lets addCase treat it like the
  // two images.
  return detail;
}

void DrawFrameContents(SampleDrawing& drawing, double top) {
  drawing.AddHeading({kLeft, top}, kRight, "FRAME CONTENTS");
  // The centres of the three cases are 82, 210 and 338, moved on by 128 at the end of each call.
  double center = kLeft + 60;
  const auto addCase = [&](const char* caption, const QelIAnnFrameContent_var& content,
                           double width) {
    // The text is placed by its left edge, so half the width is taken off to centre it: for 52 it
    // starts at 82 - 26 = 56.
    const QelIDrwText_var text = AddText(drawing.View(), {center - width / 2, top - 14}, {});
    const QelIDrwAnnFrame_var frame = QelTextFactory::CreateFrame(drawing.Container());
    SAMPLE_STEP(frame->SetFrameType(QelDrwFrameType::Rectangle));
    SAMPLE_STEP(frame->SetMargins({3, 3}));
    text->SetGlobalFrame(frame);
    SAMPLE_STEP(text->SetWrapping(QelDrwWrappingMode::Fixed, width));
    SAMPLE_STEP(QelIAnnFrameContentManager_var(text)->StoreFrameContent(
        content, QelIAnnFrameContentManager::Storage::FrameContent));
    drawing.AddCaption({center, top - 58}, caption);
    center += 128;
  };
  addCase("An image of lines", MakeVectorImage(drawing), 52);
  addCase("An image of pixels", MakeRasterImage(drawing), 40);
  addCase("A view, scaled to the width of the text", MakeDetail(drawing), 64);
}

SampleSheet DrawFields() {
  SampleDrawing drawing;
  drawing.AddBorder();
  DrawLinks(drawing, 278);
  DrawOtherLinks(drawing, 206);
  DrawRepetition(drawing, 206);
  // The printed stamp is a finished picture and no longer part of the drawing, so a bag holds it
  // together with what the drawing gives. Finish comes last, after every row has been drawn.
  const auto sheet = QelMake<Qel2DBagRep>();
  SAMPLE_STEP(sheet->AddChild(DrawApplicativeFields(drawing, 149)));
  DrawFrameContents(drawing, 92);
  SAMPLE_STEP(sheet->AddChild(drawing.Finish().rep));
  return {kPaperA3, sheet};
}

const Sample kSample("fields", DrawFields);

}  // namespace
