// An assembly drawing: a belt idler in section and from the end, with balloons tied to its parts,
// notes, a parts list and a title block.

#include "QelIAnnFactory.h"

#include "host/samples/SampleDrawing.h"
#include "platform/annotation/QelIAnnApplicativeText.h"
#include "platform/annotation/QelIDftAnnotationFactory.h"
#include "platform/annotation/QelIDftArrow.h"
#include "platform/annotation/QelIDftBalloon.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwSubString.h"
#include "platform/annotation/QelIDrwTextProperties.h"

namespace {

using Point = QelMathPoint2D;
using Outline = std::vector<Point>;

// Text sizes by use: cell labels of the title block, notes and the parts list, captions, and
// titles with balloon numbers.
constexpr double kLabelSize = 1.6;
constexpr double kNoteSize = 2.5;
constexpr double kUsualSize = 3.5;
constexpr double kTitleSize = 5;

// These say which point of the text lies at the given position, so that cells can centre or align
// their contents without measuring them.
constexpr int kTopLeft = 1;
constexpr int kMiddleLeft = 2;
constexpr int kMiddleCenter = 5;

QelIDrwText_var Write(const QelIView_var& view, Point position, const QelUnicodeString& string,
                      double size, int anchor) {
  // Returns the text so that callers can underline it, link parameters to it or append to it.
  QelIDrwText_var text = AddText(view, position, string);
  SAMPLE_STEP(text->SetTextProperty(QelDrwTextProperty::Size, 0, 0, size));
  SAMPLE_STEP(text->SetAnchorPoint(anchor));
  return text;
}

Outline Rectangle(double left, double right, double bottom, double top) {
  // Counterclockwise from the lower left corner. The arguments are two ranges, x and then y, not
  // two corner points.
  return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

/// Lines at 45 degrees, `pitch` apart along x; a negative pitch makes them fall to the right.
void Hatch(const QelIView_var& view, const Outline& outline, double pitch) {
  std::vector<double> levels;
  for (const Point corner : outline) {
    constexpr double kOffCorners = 0.13;
    // Hatch lines are where this level is a whole number. With a pitch of 3.5, a step of 3.5 along
    // x changes it by one, while equal steps in x and y leave it alone, which makes 45 degrees.
    // The offset keeps corners at round coordinates off the lines, where a line would just touch a
    // corner.
    levels.push_back(corner.x / pitch - corner.y / std::abs(pitch) + kOffCorners);
  }
  const auto [lowest, highest] = std::ranges::minmax(levels);
  // For the spacer, x 0 to 5, y 6 to 14 and pitch -2, the levels run from -9.37 to -2.87, so lines
  // -9 to -3 are drawn, seven in all.
  for (double level = std::ceil(lowest); level < highest; ++level) {
    Outline crossings;
    // `j` trails `i` and starts at the last corner, which includes the closing edge.
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
      // Only edges with ends on different sides are crossed. The same strict comparison at both
      // ends keeps the number of crossings even and the divisor below away from zero.
      if ((levels[i] < level) == (levels[j] < level)) continue;
      // On the spacer's lower edge, from (5, 6) at -5.37 to (0, 6) at -2.87, line -4 gives 1.37 /
      // 2.5 = 0.548 and thus x = 2.26.
      const double fraction = (level - levels[i]) / (levels[j] - levels[i]);
      crossings.push_back(outline[i].Towards(outline[j], fraction));
    }
    // No hatch line is vertical, so x orders the crossings along it. Taken in pairs they enter and
    // leave the material; a concave outline gives several pairs, with the gaps left blank.
    std::ranges::sort(crossings, {}, &Point::x);
    for (std::size_t i = 1; i < crossings.size(); i += 2) {
      AddSegment(view, crossings[i - 1], crossings[i]);
    }
  }
}

/// The edges of one part in one view, to which leaders are tied.
class Part {
 public:
  explicit Part(QelIView_var view) : view_(std::move(view)) {}

  Part& Edge(Point start, Point end) { return Keep(AddSegment(view_, start, end, kOutline)); }
  // Centred on the view's origin, where the axle lies in the end view.
  Part& Circle(double radius, LineLook look = kOutline) {
    return Keep(AddCircle(view_, {}, radius, look));
  }
  Part& Face(const Outline& outline) {
    for (const auto& edge : AddPolygon(view_, outline, kOutline)) Keep(edge);
    return *this;
  }
  Part& Cut(const Outline& outline, double pitch) {
    // Hatch lines go into the view but not into `edges_`, so that no leader gets tied to one.
    Hatch(view_, outline, pitch);
    return Face(outline);
  }
  /// A section and its image across the x axis.
  Part& CutRing(Outline upperHalf, double pitch) {
    // The outline comes by value because it is mirrored in place. Both halves keep the same pitch
    // and direction, which marks them as one part.
    Cut(upperHalf, pitch);
    for (Point& corner : upperHalf) corner.y = -corner.y;
    return Cut(upperHalf, pitch);
  }

  void AddBalloon(int item, Point position, Point tip) const {
    QelIDftBalloon_var balloon;
    SAMPLE_STEP(QelIDftAnnotationFactory_var(view_)->CreateDftBalloon(
        Coordinates(tip), Coordinates(position), std::to_wstring(item).c_str(), balloon.Out()));
    SAMPLE_STEP(QelIDrwTextProperties_var(balloon)->SetFontSize(kTitleSize));
    // The leader is tied to an edge of this part, so at least one edge must have been added
    // before.
    Tie(QelIDrwEltWithLeader_var(balloon)->GetLeader(1));
  }

  QelIDrwText_var AddNote(const QelUnicodeString& string, Point position, Point tip) const {
    QelIDrwLeader_var leader;
    QelIDrwText_var note = QelIAnnFactory_var(view_)->CreateTextWithLeader(
        QelSymbolType::Automatic, leader.Out(), position.x, position.y, string);
    SAMPLE_STEP(note->SetTextProperty(QelDrwTextProperty::Size, 0, 0, kNoteSize));
    // The tip has to be set before Tie, which reads it back to find the edge.
    leader->SetPoint(1, tip.x, tip.y);
    Tie(leader);
    return note;
  }

 private:
  Part& Keep(QelIDrwGeometry_var edge) {
    edges_.push_back(std::move(edge));
    return *this;
  }

  void Tie(const QelIDrwLeader_var& leader) const {
    // Measures from the tip to the nearest point of an edge. Only this part's edges compete, so a
    // leader cannot end up on a neighbour that happens to be closer; at equal distance the edge
    // added first wins.
    const auto distance = [tip = leader->GetPoint(1)](const QelIDrwGeometry_var& edge) {
      return edge->GetShape().NearestPoint(tip).DistanceTo(tip);
    };
    SAMPLE_STEP(leader->CreatePointAssoc(std::ranges::min(edges_, {}, distance).Get(), 0, 0));
  }

  QelIView_var view_;
  std::vector<QelIDrwGeometry_var> edges_;
};

// These numbers appear in the balloons and must agree with the first column in DrawPartsList.
enum Item { kBracket = 1, kNut, kWasher, kSpacer, kBush, kPulley, kAxle };

/// Of the circle on which the belt runs, in the groove between its bottom (28) and the rim (38).
constexpr double kPitchDiameter = 70;

/// The axle lies on the x axis, and the face of the bracket on the y axis.
void DrawSection(const QelIView_var& view) {
  // The bracket is cut in pieces with one pitch throughout. The piece from 24 to 33 is only
  // outlined: it is the bolt hole, 9 wide, whose hidden lines at 4.5 to either side appear in the
  // end view. Other parts differ in pitch or direction so that neighbours can be told apart.
  Part(view)
      .Cut(Rectangle(-10, 0, 6, 18), 3.5)
      .Cut({{-10, -6}, {0, -6}, {0, -42}, {24, -42}, {24, -50}, {-10, -50}}, 3.5)
      .Face(Rectangle(24, 33, -50, -42))
      .Cut(Rectangle(33, 46, -50, -42), 3.5)
      .AddBalloon(kBracket, {-42, -40}, {-10, -32});

  Part nut(view);
  // The inner rectangle adds the edges between the flats of the hexagon, at half the height of the
  // outer one. Nut, washer and axle stay unhatched, as is customary in sections.
  nut.Face(Rectangle(-22.5, -12.5, -10.4, 10.4)).Face(Rectangle(-22.5, -12.5, -5.2, 5.2));
  nut.AddBalloon(kNut, {-43, 46}, {-19, 10.4});
  nut.AddNote("TIGHTEN TO 45 Nm", {-64, -18}, {-17, -10.4});

  Part(view).Face(Rectangle(-12.5, -10, -12, 12)).AddBalloon(kWasher, {-28, 46}, {-11.25, 12});
  Part(view).CutRing(Rectangle(0, 5, 6, 14), -2).AddBalloon(kSpacer, {-13, 46}, {3.5, 14});
  Part(view).CutRing(Rectangle(6, 36, 9, 12), -1.6).AddBalloon(kBush, {2, 46}, {8.5, 12});

  Part pulley(view);
  // The side faces of the rim, seen beyond the cut. They start at 18 because the hub hides the
  // rest, and end at 25, where the cut rim begins.
  for (const double x : {10, 32}) pulley.Edge({x, 18}, {x, 25}).Edge({x, -18}, {x, -25});
  // clang-format off
  pulley.CutRing({{6, 12},  {36, 12}, {36, 18}, {24, 18}, {24, 25}, {32, 25}, {32, 38}, {27.5, 38},
                  {24.5, 28}, {17.5, 28}, {14.5, 38}, {10, 38}, {10, 25}, {18, 25}, {18, 18},
                  {6, 18}}, 2.5);
  // clang-format on
  pulley.AddBalloon(kPulley, {62, 46}, {32, 33});

  // The gap from -22.5 to -10 is where the nut and washer cover the axle. The journal runs from 5
  // to 37 and the bush from 6 to 36, which leaves 1 at each end and so agrees with the end play of
  // 2 in the notes.
  Part(view)
      .Face(Rectangle(-27, -22.5, -6, 6))
      .Face(Rectangle(-10, 5, -6, 6))
      .Face(Rectangle(5, 37, -9, 9))
      .Face(Rectangle(37, 43, -14, 14))
      .AddBalloon(kAxle, {62, -24}, {43, -9});
  // The thread is marked only where it sticks out beyond the nut.
  for (const double threadRoot : {-5, 5}) AddSegment(view, {-27, threadRoot}, {-22.5, threadRoot});

  // Centre lines run past the parts, here by 5 at each end; the next one passes through the middle
  // of the bolt hole, (24 + 33) / 2 = 28.5.
  AddSegment(view, {-32, 0}, {48, 0}, kCenterLine);
  AddSegment(view, {28.5, -53}, {28.5, -39.5}, kCenterLine);
  Write(view, {12, -60}, "SECTION ON AXLE", kUsualSize, kMiddleCenter);
}

void DrawViewingArrow(const QelIView_var& view) {
  QelIDftArrow_var arrow;
  SAMPLE_STEP(QelIAnnFactory_var(view)->CreateArrow(QelSymbolType::FilledArrow,
                                                    Coordinates({72, 0}), Coordinates({54, 0}),
                                                    arrow.Out(), nullptr, nullptr));
  // The letter must match the caption that DrawEndView writes.
  Write(view, {65, 5}, "A", kTitleSize, kMiddleCenter);
}

void DrawEndView(const QelIView_var& view, const QelIUjoParm_var& pitchDiameter) {
  constexpr double kRadius = 38, kHalfWidth = 18;
  Part bracket(view);
  bracket.Face(Rectangle(-30, 30, -50, -42));
  for (const double side : {-1, 1}) {
    // The height at which the bracket's side disappears behind the pulley: the root of 38² - 18² =
    // 1120, so about -33.5. The side is drawn from -42 up to there.
    const double behindPulley = -std::sqrt(kRadius * kRadius - kHalfWidth * kHalfWidth);
    bracket.Edge({side * kHalfWidth, -42}, {side * kHalfWidth, behindPulley});
    AddSegment(view, {side * 4.5, -50}, {side * 4.5, -42}, kHiddenLine);
  }

  Outline socket;
  for (int corner = 0; corner < 6; ++corner) {
    // Corners at a radius of 7 put the flats 2 * 7 * cos 30° = 12.1 apart, in keeping with the
    // note's 12. The note's tip, (5.25, -3.03), is the middle of one flat.
    socket.push_back(Point{} + QelMathVector2D::FromAngle(corner * 60 * QelDegreeToRadian) * 7);
  }
  Part axle(view);
  axle.Circle(14).Face(socket).AddNote("12 A/F SOCKET", {38, -24}, {5.25, -3.03});

  const double pitchRadius = kPitchDiameter / 2;
  // Computed from the diameter, so that the tip stays on the circle when the constant changes: at
  // 60 degrees and radius 35 it is (17.5, 30.3).
  const Point onPitchCircle =
      Point{} + QelMathVector2D::FromAngle(60 * QelDegreeToRadian) * pitchRadius;
  Part pulley(view);
  // The pitch circle is kept as an edge of the pulley, though it is a centre line, because the
  // note below is tied to it.
  pulley.Circle(kRadius).Circle(25).Circle(18).Circle(pitchRadius, kCenterLine);
  AddCircle(view, {}, 28, kHiddenLine);
  const QelIDrwText_var note = pulley.AddNote("V-BELT GROOVE\nPITCH ", {34, 52}, onPitchCircle);
  // The calls follow the reading order: the words, the diameter sign, then the value, which is
  // linked to the parameter instead of typed in.
  SAMPLE_STEP(QelIDrwPrivateText_var(note)->SetSymbol("<DIAMETER>", 0, 0));
  SAMPLE_STEP(note->AddLink(0, pitchDiameter, {}));

  AddSegment(view, {-43, 0}, {43, 0}, kCenterLine);
  AddSegment(view, {0, -53}, {0, 43}, kCenterLine);
  Write(view, {-40, 42}, "VIEW A", kUsualSize, kMiddleCenter);
}

void WriteNotes(const QelIView_var& view, const QelIUjoParm_var& endPlay) {
  // The heading is a text of its own because it has another size and is underlined.
  SAMPLE_STEP(Write(view, {18, 48}, "NOTES", kUsualSize, kTopLeft)
                  ->SetTextProperty(QelDrwTextProperty::Underline, 0, 0, 1));
  const QelIDrwText_var notes = Write(view, {18, 40},
                                      "1. PRESS BUSH INTO PULLEY, FLUSH ON BOTH SIDES.\n"
                                      "2. GREASE THE JOURNAL LIGHTLY BEFORE ASSEMBLY.\n"
                                      "3. PULLEY MUST TURN FREELY BY HAND.\n"
                                      "4. END PLAY AFTER TIGHTENING: ",
                                      kNoteSize, kTopLeft);
  // The linked value has to come between the two strings, so the rest of the sentence is added
  // only afterwards.
  SAMPLE_STEP(notes->AddLink(0, endPlay, {}));
  SAMPLE_STEP(notes->SetString(" MAX.", 0, 0));
  SAMPLE_STEP(notes->SetTextDoubleParameter(QelDrwTextParameter::LineSpacing, 1));
}

// Shared by the parts list and the title block, so that they stay flush. On A4 the right edge
// leaves 297 - 287 = 10 to the edge of the paper, as does the bottom.
constexpr double kBlockLeft = 157, kBlockRight = 287, kBlockBottom = 10, kBlockTop = 36;
constexpr double kCellPadding = 2;

/// Rises from the title block, with its headings at the bottom.
void DrawPartsList(const QelIView_var& view) {
  constexpr double kRowHeight = 5.5;
  // One edge more than there are columns, because each cell also reads the edge to its right.
  constexpr double kColumnEdges[] = {kBlockLeft, 171, 185, 241, kBlockRight};
  constexpr const char* kRows[][4] = {{"ITEM", "QTY", "DESCRIPTION", "MATERIAL"},
                                      {"1", "1", "BRACKET", "STEEL S235"},
                                      {"2", "1", "HEXAGON NUT M12", "STEEL, CLASS 8"},
                                      {"3", "1", "PLAIN WASHER 12", "STEEL, 200 HV"},
                                      {"4", "1", "SPACER", "STEEL C45"},
                                      {"5", "1", "BUSH 18 x 24 x 30", "SINTERED BRONZE"},
                                      {"6", "1", "PULLEY", "CAST IRON"},
                                      {"7", "1", "AXLE", "STEEL C45"}};
  // The first row, the headings, lies directly on the title block from 36 to 41.5, and each
  // further row goes above it. Eight rows end at 80.
  double bottom = kBlockTop;
  for (const auto& row : kRows) {
    const double middle = bottom + kRowHeight / 2;
    for (std::size_t column = 0; column < std::size(row); ++column) {
      const double left = kColumnEdges[column], right = kColumnEdges[column + 1];
      // Item and quantity are centred, so ITEM stands at (157 + 171) / 2 = 164; the wordy columns
      // start a padding after their left edge, DESCRIPTION at 187.
      const bool isNumber = column < 2;
      Write(view, {isNumber ? (left + right) / 2 : left + kCellPadding, middle}, row[column],
            kNoteSize, isNumber ? kMiddleCenter : kMiddleLeft);
    }
    bottom += kRowHeight;
    // Compares addresses, which works only because the loop takes its rows by reference.
    const bool isHeading = &row == kRows;
    AddSegment(view, {kBlockLeft, bottom}, {kBlockRight, bottom},
               isHeading ? kOutline : LineLook{});
  }
  // Must follow the loop, since `bottom` now holds the upper end of the list. The frame comes last
  // and goes over the two outermost lines.
  for (const double x : kColumnEdges) AddSegment(view, {x, kBlockTop}, {x, bottom});
  AddPolygon(view, Rectangle(kBlockLeft, kBlockRight, kBlockTop, bottom), kOutline);
}

void AppendKey(const QelIDrwText_var& text, const QelUnicodeString& key) {
  QelUnicodeString string;
  SAMPLE_STEP(text->GetString(string, 0, 0));
  const QelIDrwSubString_var caret = text;
  // Puts an empty selection behind the last character, counting from 1: a text of three characters
  // gets position 4. The key is inserted there.
  SAMPLE_STEP(caret->SetSubString(string.GetLengthInChar() + 1, 0, QelDrwSubStringMode::Positions));
  SAMPLE_STEP(QelIAnnApplicativeText_var(text)->InsertKey(key));
  // Lifts the selection again, so that later calls on the text are not confined to it.
  SAMPLE_STEP(caret->ResetSubString());
}

void DrawTitleBlock(const QelIView_var& view) {
  const auto field = [&view](const Qel2DBoundingBox& cell, const char* label, const char* value,
                             double size = kUsualSize) {
    AddPolygon(view, Rectangle(cell.XMin(), cell.XMax(), cell.YMin(), cell.YMax()), kOutline);
    Write(view, {cell.XMin() + 1.2, cell.YMax() - 0.6}, label, kLabelSize, kTopLeft);
    // Set a little below the centre to leave room for the label. The text is returned because the
    // sheet number is completed afterwards.
    return Write(view, cell.Center() + QelMathVector2D{0, -1.2}, value, size, kMiddleCenter);
  };
  // Splits the block into an upper row 15 high for the large texts and a lower one 11 high.
  constexpr double kDivide = 21;
  field({kBlockLeft, 241, kDivide, kBlockTop}, "TITLE", "BELT IDLER ASSEMBLY", kTitleSize);
  field({241, kBlockRight, kDivide, kBlockTop}, "DRAWING NO.", "GM-1042", kTitleSize);
  field({kBlockLeft, 197, kBlockBottom, kDivide}, "DRAWN WITH", "GLOSSMARK");
  field({197, 219, kBlockBottom, kDivide}, "SCALE", "1:1");
  field({219, 241, kBlockBottom, kDivide}, "SIZE", "A4");
  field({241, 261, kBlockBottom, kDivide}, "REVISION", "B");

  const QelIDrwText_var sheet = field({261, kBlockRight, kBlockBottom, kDivide}, "SHEET", "");
  // The order of these calls is the order on the sheet: one key, the slash, the other key. Keys
  // are used instead of fixed figures.
  AppendKey(sheet, "numSheet");
  SAMPLE_STEP(sheet->SetString(" / ", 0, 0));
  AppendKey(sheet, "nbSheet");
}

SampleSheet DrawAssembly() {
  SampleDrawing drawing(kPaperA4);
  const QelIUjoParmFactory_var parameters = drawing.Parameters();
  // Both views are placed at the same height, 140, so that the axle's centre lines are level with
  // each other.
  const QelIView_var section = drawing.AddView({.position = {82, 140}});
  DrawSection(section);
  DrawViewingArrow(section);
  DrawEndView(drawing.AddView({.position = {211, 140}}),
              parameters->CreateLength("PitchDiameter", kPitchDiameter));
  WriteNotes(drawing.View(), parameters->CreateLength("EndPlay", 2));

  drawing.AddBorder();
  // The list and the title block go into the drawing's own view, so their coordinates are those of
  // the sheet and not of a part.
  DrawPartsList(drawing.View());
  DrawTitleBlock(drawing.View());
  drawing.AddSheet();
  return drawing.Finish();
}

// Constructing this object at program start is what makes the drawing available under its name;
// nothing else here refers to the function.
const Sample kSample("assembly", DrawAssembly);

}  // namespace
