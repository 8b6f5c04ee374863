// The sheet of welding symbols: two plates butted together and a T-joint, each drawn under ISO and
// under ANSI, with the symbols of the welds that join them, and beside them the other kinds of
// weld: staggered, finished, plug and spot welds.

#include "QelIAnnFactory.h"

#include "host/samples/SampleDrawing.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDftWelding.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDrwFrameType.h"
#include "platform/drafting/QelIView.h"
#include "platform/visu/Qel2DBagRep.h"

namespace {

using Point = QelMathPoint2D;
using Vector = QelMathVector2D;

enum Text : int { kSize1 = 1, kLength1 = 2, kReference = 3, kSize2 = 4, kLength2 = 5 };
constexpr int kArrowSide = 1;
constexpr int kOtherSide = 2;
constexpr int kDown = 1;

/// One weld of a symbol: its side, symbol, contour, size and length.
struct Weld {
  int side;
  const char* symbol;
  const char* contour = "NoWelding";
  std::u16string_view size = {};
  std::u16string_view length = {};
};

void SetText(const QelIDftWelding_var& welding, int number, std::u16string_view text) {
  QelIDftTextRange_var range;
  if (text.empty() || QelFailed(welding->GetTextRange(number, range.Out()))) return;
  SAMPLE_STEP(range->SetString(QelUnicodeString(text).ToWide().c_str()));
}

/// A symbol whose reference line starts at `position` and whose leader points at `tip`.
QelIDftWelding_var AddWelding(const QelIView_var& view, Point position, Point tip,
                              std::initializer_list<Weld> welds) {
  QelIDftWelding_var welding;
  SAMPLE_STEP(QelIAnnFactory_var(view)->CreateDftWelding(Coordinates(position), welding.Out(),
                                                         nullptr, nullptr));
  if (!welding) return welding;
  for (const Weld& weld : welds) {
    SAMPLE_STEP(welding->SetSymbolName(QelUnicodeString(weld.symbol), weld.side, 1));
    SAMPLE_STEP(welding->SetContourName(QelUnicodeString(weld.contour), weld.side, 1));
    SetText(welding, weld.side == kArrowSide ? kSize1 : kSize2, weld.size);
    SetText(welding, weld.side == kArrowSide ? kLength1 : kLength2, weld.length);
  }
  const QelIDrwEltWithLeader_var leaders = welding;
  if (leaders && leaders->GetNbLeader() > 0) leaders->GetLeader(1)->SetPoint(1, tip.x, tip.y);
  return welding;
}

/// Two plates butted together with a single-V groove, seen in section, and their top point.
Point AddButtJoint(const QelIView_var& view, Point origin) {
  const double width = 42, thickness = 10, gap = 1.5, bevel = 6;
  const Point left = origin, right = origin + Vector{width + gap, 0};
  AddPolygon(view,
             {left, left + Vector{width, 0}, left + Vector{width, 2},
              left + Vector{width - bevel + gap / 2, thickness}, left + Vector{0, thickness}},
             kOutline);
  AddPolygon(view,
             {right, right + Vector{width, 0}, right + Vector{width, thickness},
              right + Vector{bevel - gap / 2, thickness}, right + Vector{0, 2}},
             kOutline);
  return origin + Vector{width + gap / 2, thickness};
}

/// A web standing on a flange, and the foot of the web on its left and right.
std::pair<Point, Point> AddTeeJoint(const QelIView_var& view, Point origin) {
  const double flange = 70, thickness = 8, web = 8, height = 36;
  AddPolygon(view,
             {origin, origin + Vector{flange, 0}, origin + Vector{flange, thickness},
              origin + Vector{0, thickness}},
             kOutline);
  const Point foot = origin + Vector{(flange - web) / 2, thickness};
  AddPolygon(view,
             {foot, foot + Vector{web, 0}, foot + Vector{web, height}, foot + Vector{0, height}},
             kOutline);
  return {foot, foot + Vector{web, 0}};
}

void DrawIso(QelIView_var view, Point origin) {
  const Point butt = AddButtJoint(view, origin + Vector{8, -60});
  // The arrow side on the continuous line, the other side on the dashed one below it.
  if (const auto weld = AddWelding(view, butt + Vector{18, 24}, butt,
                                   {{kOtherSide, "VGroove", "NoWelding", u"10"}})) {
    SAMPLE_STEP(weld->SetIdentificationLine(kDown));
  }
  const auto [left, right] = AddTeeJoint(view, origin + Vector{8, -150});
  if (const auto weld = AddWelding(view, left + Vector{-40, 30}, left + Vector{-3, 3},
                                   {{kArrowSide, "Fillet", "NoWelding", u"a5", u"100"}})) {
    SAMPLE_STEP(weld->SetIdentificationLine(kDown));
  }
  // The same fillet on both sides is symmetric, and needs no identification line.
  AddWelding(
      view, right + Vector{22, 30}, right + Vector{3, 3},
      {{kArrowSide, "Fillet", "NoWelding", u"a4"}, {kOtherSide, "Fillet", "NoWelding", u"a4"}});
}

void DrawAnsi(QelIView_var view, Point origin) {
  const Point butt = AddButtJoint(view, origin + Vector{8, -60});
  // The arrow side below the line, the other side above; welded all around, in the field.
  if (const auto weld =
          AddWelding(view, butt + Vector{20, 26}, butt,
                     {{kArrowSide, "Fillet", "NoWelding", u"6"}, {kOtherSide, "VGroove"}})) {
    SAMPLE_STEP(weld->SetSideSwap(1));
    SetText(weld, kReference, u"GTAW");
    if (const QelIDrwTextProperties_var properties = weld) {
      SAMPLE_STEP(properties->SetFrameType(QelDrwFrameType::Rectangle));
    }
    if (const QelIDftElementWithLeader_var leaders = weld) {
      SAMPLE_STEP(leaders->SetAnchorSymbol(DftAnchorSymbol::FlagAndCircle));
    }
  }
  const auto [left, right] = AddTeeJoint(view, origin + Vector{8, -150});
  if (const auto weld = AddWelding(view, left + Vector{-40, 30}, left + Vector{-3, 3},
                                   {{kArrowSide, "Fillet", "NoWelding", u"5", u"50"}})) {
    SAMPLE_STEP(weld->SetSideSwap(1));
    SetText(weld, kReference, u"SMAW");
  }
  AddWelding(
      view, right + Vector{22, 30}, right + Vector{3, 3},
      {{kArrowSide, "Fillet", "NoWelding", u"5"}, {kOtherSide, "Fillet", "NoWelding", u"5"}});
}

/// The other kinds of weld, one under the other, each on a short leader.
void DrawKinds(QelIView_var view, Point origin) {
  // The finish of the second stands up to the right of its contour: room enough that it reads as
  // that weld's, not the staggered one's above.
  const Point tips[] = {origin, origin + Vector{0, -40}, origin + Vector{0, -65},
                        origin + Vector{0, -90}};
  // Staggered: the pitch of each side follows the Z.
  if (const auto weld = AddWelding(view, tips[0] + Vector{12, 8}, tips[0],
                                   {{kArrowSide, "Fillet", "NoWelding", u"a5", u"3\u00D750"},
                                    {kOtherSide, "Fillet", "NoWelding", u"a5", u"3\u00D750"}})) {
    SAMPLE_STEP(weld->SetStaggered(true));
    SetText(weld, 12, u"(100)");
    SetText(weld, 13, u"(100)");
  }
  if (const auto weld = AddWelding(view, tips[1] + Vector{12, 8}, tips[1],
                                   {{kArrowSide, "Fillet", "Convex", u"a6"}})) {
    SAMPLE_STEP(weld->SetFinishName(QelUnicodeString("G"), kArrowSide));
  }
  // A plug weld's depth of filling stands inside its symbol.
  if (const auto weld = AddWelding(view, tips[2] + Vector{12, 8}, tips[2],
                                   {{kArrowSide, "Plug", "NoWelding", u"\u00D812"}})) {
    SetText(weld, 14, u"6");
  }
  AddWelding(view, tips[3] + Vector{12, 8}, tips[3],
             {{kArrowSide, "Spot", "NoWelding", u"\u00D86"}, {kOtherSide, "Spot"}});
}

void DrawUnder(std::string_view standard, Point origin, const QelRef<Qel2DBagRep>& sheet) {
  SampleDrawing drawing(kPaperA3, standard);
  const QelIView_var& view = drawing.View();
  drawing.AddHeading(origin, origin.x + kPanelWidth - 10, QelUnicodeString(std::string(standard)));
  if (standard == DftStandardName_ISO) {
    DrawIso(view, origin);
  } else {
    DrawAnsi(view, origin);
  }
  DrawKinds(view, origin + Vector{118, -40});
  SAMPLE_STEP(sheet->AddChild(drawing.Finish().rep));
}

SampleSheet DrawWelding() {
  return DrawIsoAndAsme("WELDING SYMBOLS", DrawUnder, DftStandardName_ANSI);
}

const Sample kSample("welding", DrawWelding);

}  // namespace
