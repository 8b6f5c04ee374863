/*
 * Turns the runs of a text into the primitives, lines and metrics of a rep. Run takes the runs in
 * order: each is styled, set off from the one before, given its frame margins and placed at the
 * pen, whole or broken over lines. Finish then aligns the lines, sets the extent and adds the box
 * and the blanking polygon. The steps share the pen, the open frame box and the counters, so their
 * order matters. Limits on the version keep older documents unchanged; moving one alters texts
 * already drawn.
 */
#include "QelDrwComplexTextLayout.h"

#include <algorithm>

namespace {

using StyleBit = QelDrwRunFormat::Style;

// Documents keep the look that they were drawn with.
constexpr int kFirstVersionWithSolidDecorations = 2;
constexpr int kFirstVersionIgnoringEmptyRuns = 5;
constexpr int kFirstVersionWithMarginInOpenFrame = 6;
constexpr int kFirstVersionWithFramedLineEnds = 8;
constexpr int kFirstVersionWithMarginAlways = 8;
constexpr int kFirstVersionWithTightBounds = 16;
constexpr int kFirstVersionWithSharedFrameMargins = 23;
constexpr int kFirstVersionWithSingleLeftMargin = 25;
// In these, a text of one line ignores its line-spacing mode.
constexpr int kFirstVersionWithPlainSingleLine = 4;
constexpr int kLastVersionWithPlainSingleLine = 5;

constexpr double kLengthTolerance = GetDrwTolerance(QelDrwTolerance::Length);
constexpr double kUnderlineDrop = 1;
// Ratios of the text height.
constexpr double kOverlineHeight = 8.0 / 7;
constexpr double kStrikeHeight = 0.5;
constexpr double kFrameBottom = -0.5;
constexpr double kFrameTop = 1.5;
constexpr double kNarrowEnd = 0.1;

QelGraphicAttributeSet LineAttributes(QelGraphicAttributeSet attributes, int thickness, bool solid,
                                      int priority) {
  attributes.SetThickness(thickness);
  if (solid) attributes.SetLineType(kQelSolidLine);
  attributes.SetPriority(priority);
  return attributes;
}

bool IsScript(const QelDrwRunFormat& format) {
  return format.Has(StyleBit::kSuperscript) || format.Has(StyleBit::kSubscript);
}

}  // namespace

QelDrwComplexTextLayout::QelDrwComplexTextLayout(QelDrwComplexTextRep& rep,
                                                 const QelListPtrQelDrwTextGroup& runs,
                                                 QelDrwRunStyler styler,
                                                 QelGraphicAttributeSet attributes,
                                                 const QelDrwComplexTextVisuData& data)
    : rep_(rep),
      runs_(runs),
      data_(data),
      styler_(std::move(styler)),
      stacker_(data),
      decorationAttributes_(LineAttributes(attributes, kQelMediumLine,
                                           data.version >= kFirstVersionWithSolidDecorations,
                                           data.linePriority)),
      frameAttributes_(LineAttributes(attributes, kQelThinLine, true, data.linePriority)),
      runCounter_(runs.Size()) {}

// The rep must already hold a first line, since placing a run works on the last line there is.
// With no runs at all only Finish does anything, which is why it tests run_.
void QelDrwComplexTextLayout::Run() {
  // Room for each run in two pieces, or for a piece and the blanking polygon.
  const int expected = 2 * runs_.Size();
  rep_.Reserve(expected);
  rep_.charEnds_.reserve(expected);
  for (int place = 1; place <= runs_.Size(); ++place) LayOutRun(place);
  Finish();
}

void QelDrwComplexTextLayout::LayOutRun(int place) {
  run_ = &runs_[place];
  // The old look is kept because the gap after a run is measured and decorated in the style of
  // that run, not of the new one.
  const QelDrwStyledRun previousLook =
      std::exchange(look_, styler_.Style(*run_, runs_.Size() == 1));
  if (place > 1) {
    LeaveGapAfter(runs_[place - 1], previousLook);
    if (data_.stackScripts) StackScript(runs_[place - 1].Format());
  }
  EnterFrame(place);
  data_.wrappingActive ? PlaceWrapped() : Place(look_.text);
  RememberScriptEnd();

  const bool isLast = place == runs_.Size();
  if (run_->HasLineFeed()) {
    FeedLine(isLast);
  } else if (isLast) {
    CloseLine(true);
  }
}

// No gap is left at the start of a line nor, from version 5 on, before an empty run. A spacing of
// 0.2 at height 5 gives a gap of 1. The decoration starts at the pen, so it is drawn before the
// pen moves; it bridges the gap only when neither run has a frame.
void QelDrwComplexTextLayout::LeaveGapAfter(const QelDrwTextGroup& previous,
                                            const QelDrwStyledRun& look) {
  const bool ignored = look_.text.empty() && data_.version >= kFirstVersionIgnoringEmptyRuns;
  if (pen_ <= 0 || ignored) return;
  const double gap = look.style.spacing * look.style.height;
  if (previous.Frame() == 0 && run_->Frame() == 0) Decorate(previous, look, gap);
  pen_ += gap;
}

// Sets a superscript and a subscript above each other by giving each its own pen. Gaps aside:
// plain text ends at 10, a superscript runs to 14, the subscript goes back to 10 and runs to 12,
// and the next plain run starts at 14, the furthest of the three.
void QelDrwComplexTextLayout::StackScript(const QelDrwRunFormat& previous) {
  const QelDrwRunFormat& format = run_->Format();
  if (!IsScript(previous)) {
    superscriptPen_ = subscriptPen_ = pen_;
  } else if (format.Has(StyleBit::kSuperscript)) {
    if (!previous.Has(StyleBit::kSuperscript)) pen_ = superscriptPen_;
  } else if (format.Has(StyleBit::kSubscript)) {
    if (!previous.Has(StyleBit::kSubscript)) pen_ = subscriptPen_;
  } else {
    pen_ = std::max({pen_, superscriptPen_, subscriptPen_});
  }
}

void QelDrwComplexTextLayout::RememberScriptEnd() {
  if (run_->Format().Has(StyleBit::kSuperscript)) superscriptPen_ = pen_;
  if (run_->Format().Has(StyleBit::kSubscript)) subscriptPen_ = pen_;
}

// The sign of Frame() tells how a frame goes on: positive stays open for the next run, negative
// ends with this run, and 0 is no frame. The absolute value is the type.
void QelDrwComplexTextLayout::EnterFrame(int place) {
  const QelDrwFrameType type{std::abs(run_->Frame())};
  frame_ = {.type = type};
  if (type == QelDrwFrameType::None) return;

  const int version = data_.version;
  const int previous = place > 1 ? runs_[place - 1].Frame() : 0;
  const bool sameType = std::abs(previous) == static_cast<int>(type);
  const bool afterOpenFrame = previous > 0;
  // Measured only where a frame starts, so that its later runs take their margins from the same
  // size.
  if (!sameType || !afterOpenFrame) frameSize_ = LargestSizeInFrame(place);

  const bool singleLeftMargin = version >= kFirstVersionWithSingleLeftMargin;
  // In versions 23 and 24, a run with the same type as the one before gets no margins of its own.
  if (sameType && version >= kFirstVersionWithSharedFrameMargins && !singleLeftMargin) return;
  if (type == QelDrwFrameType::Rectangle && data_.subTextFrame != 1) return;
  frame_ = QelDrwRunFrame::WithMargins(type, frameSize_, version);

  // Concerns a run that continues an open frame: before version 6 it adds no left margin, and from
  // 25 on it adds none if the type is the same or the run is the last.
  const bool staysPut = version < kFirstVersionWithMarginInOpenFrame ||
                        (singleLeftMargin && (sameType || place == runs_.Size()));
  if (!afterOpenFrame || !staysPut) pen_ += frame_.leftMargin;
}

double QelDrwComplexTextLayout::LargestSizeInFrame(int place) {
  if (largestSizes_.empty()) {
    largestSizes_.resize(runs_.Size());
    // Filled once, from the last run back, so that an entry holds the largest size from its run to
    // the end of the frame. Sizes 3, 5 and 4 in a frame closed by the third run give 5, 5 and 4.
    for (int i = runs_.Size(); i >= 1; --i) {
      const double size = runs_[i].Real(QelDrwTextProperty::Size);
      const bool endsFrame = runs_[i].Frame() < 0 || i == runs_.Size();
      largestSizes_[i - 1] = endsFrame ? size : std::max(size, largestSizes_[i]);
    }
  }
  return largestSizes_[place - 1];
}

double QelDrwComplexTextLayout::RoomOnLine() const {
  return rep_.wrappingWidth_ - pen_ - frame_.rightMargin;
}

void QelDrwComplexTextLayout::PlaceWrapped() {
  using Text = Qel2DGeometricTextGP;
  const auto countFitting = [this](std::u16string_view text) {
    return Text::CountFitting(text, look_.style, RoomOnLine() + kLengthTolerance);
  };
  if (Text::MeasureWidth(look_.text, look_.style) <= RoomOnLine() + kLengthTolerance) {
    return Place(look_.text);
  }
  // The run now takes more than one primitive. CloseLine compares this counter with the primitives
  // of a line.
  ++runCounter_;

  QelDrwLineBreaker breaker(look_.text);
  std::size_t fitting = countFitting(look_.text);
  auto cut = IsLineEmpty() ? breaker.CutOnEmptyLine(fitting)
                           : breaker.CutOnStartedLine(fitting, afterBreak_);
  // Each turn places the piece that was cut, breaks the line and measures the rest. Without a cut
  // the line is broken all the same, and the same text is tried again on the empty line.
  for (;; cut = breaker.CutOnEmptyLine(fitting)) {
    if (cut) {
      PlaceHead(*cut);
      breaker.Advance(*cut);
      if (breaker.Rest().empty()) return;
    }
    BreakLine();
    // BreakLine puts the pen at 0; the margin is added again because the frame is drawn anew on
    // this line.
    pen_ = frame_.leftMargin;

    // What is carried over to a new line gets no tolerance.
    const std::u16string_view rest = breaker.Rest();
    fitting = countFitting(rest);
    if (fitting == rest.size() && Text::MeasureWidth(rest, look_.style) <= RoomOnLine()) {
      return Place(rest);
    }
  }
}

void QelDrwComplexTextLayout::PlaceHead(const QelDrwLineBreaker::Cut& cut) {
  // When the frame stays open, the right margin is added here; AddText includes it only for a
  // frame that ends with the run.
  const double openMargin = run_->Frame() > 0 ? frame_.rightMargin : 0;
  pen_ += AddText(cut.head, cut.length, openMargin) + openMargin;
}

// Gives the width taken, with the right margin of a frame that ends here.
double QelDrwComplexTextLayout::AddText(std::u16string_view text, std::size_t positions,
                                        double decorationOverrun) {
  const auto& primitive = rep_.Add<Qel2DGeometricTextGP>(
      look_.attributes, QelMathPoint2D{pen_, look_.offset}, text, look_.style);
  charCount_ += static_cast<int>(positions);
  RecordCharEnds();
  afterBreak_ = QelDrwLineBreaker::EndsWithBreak(text);

  WidenFrame(primitive);
  // An open frame keeps its box for the next run. For a run that ends its frame, the box is drawn
  // right after the text.
  if (run_->Frame() <= 0) CloseFrame();
  Decorate(*run_, look_, primitive.GetWidth() + decorationOverrun);
  const double extent = primitive.GetWidth() + (run_->Frame() < 0 ? frame_.rightMargin : 0);
  Justify(pen_ + extent);
  return extent;
}

void QelDrwComplexTextLayout::WidenFrame(const Qel2DGeometricTextGP& text) {
  if (run_->Frame() == 0) return;
  // An ignored piece does not widen the frame. From version 8 on that is only an empty one;
  // before, it was a piece of fewer than two characters in a run with a line feed.
  const bool ignored = data_.version >= kFirstVersionWithFramedLineEnds
                           ? text.GetCharCount() == 0
                           : run_->HasLineFeed() && text.GetCharCount() < 2;
  if (ignored) return;

  const QelTextUpValues up = text.GetUpValues();
  const double height = look_.style.height;
  // The frame height follows either the text height or the measured glyphs. By size, a height of 4
  // at offset 0 spans -2 to 6. Adding the box so far keeps the tallest piece of the frame.
  const bool bySize = data_.subTextFrame == 1;
  Qel2DBoundingBox span(0, 0, look_.offset + (bySize ? kFrameBottom * height : up.bottom),
                        look_.offset + (bySize ? kFrameTop * height : up.top));
  span.Add(frameBox_);
  // The first piece fixes the left edge; later ones only move the right edge.
  const double left = frameBox_.IsEmpty() ? pen_ - frame_.leftMargin : frameBox_.XMin();
  frameBox_ = {left, text.GetRightEdge() + frame_.rightMargin, span.YMin(), span.YMax()};
}

// A frame that no run ends is not drawn once a run without frame has followed it.
void QelDrwComplexTextLayout::CloseFrame() {
  if (frameBox_.IsEmpty()) return;
  // The exchange empties the box, so the call from CloseLine does not draw the same frame twice.
  frame_.Draw(rep_, std::exchange(frameBox_, {}), frameAttributes_);
  RecordCharEnds();
}

void QelDrwComplexTextLayout::Decorate(const QelDrwTextGroup& run, const QelDrwStyledRun& look,
                                       double width) {
  // The counter is still 1 only for a single run that was neither broken nor decorated.
  const bool isEmptyText = runCounter_ == 1 && run.Length() == 0;
  if (isEmptyText && data_.version >= kFirstVersionIgnoringEmptyRuns) return;
  const auto addLine = [&](double y) {
    rep_.Add<Qel2DLineGP>(decorationAttributes_, QelMathPoint2D{pen_, y},
                          QelMathPoint2D{pen_ + width, y});
    RecordCharEnds();
    // Decorations are primitives too, so they count in the comparison that CloseLine makes.
    ++runCounter_;
  };
  const QelDrwRunFormat& format = run.Format();
  // The underline lies 1 below the baseline, or below a lowered run: offset 3 gives -1, offset -2
  // gives -3. Unlike the other two lines, its distance does not grow with the text height.
  if (format.Has(StyleBit::kUnderline)) addLine(std::min(look.offset, 0.0) - kUnderlineDrop);
  if (format.Has(StyleBit::kOverline)) addLine(look.offset + kOverlineHeight * look.style.height);
  if (format.Has(StyleBit::kStrike)) addLine(look.offset + kStrikeHeight * look.style.height);
}

// Without wrapping the width is 0 here, and `Finish` adds that of the widest line.
void QelDrwComplexTextLayout::Justify(double lineWidth) {
  QelDrwComplexTextLine& line = rep_.lines_.back();
  line.justification = data_.annotationKind == QelDrwTextKind::DatumTarget
                           ? QelDrwJustification::Center
                           : QelDrwJustification{run_->Format().justification};
  // With an alignment of 0.5, a line of 60 in a width of 100 moves by 20. Without wrapping the
  // same line moves by -30 until Finish corrects it. AddText calls this after each piece, and the
  // last call, with the full line width, stands.
  const double offset = line.Alignment() * (rep_.wrappingWidth_ - lineWidth);
  line.matrix.SetTranslation(rep_.position_.AsVector() + QelMathVector2D{offset, 0});
}

void QelDrwComplexTextLayout::RecordCharEnds() {
  // Only the new entries take the current count; older ones keep theirs. So the count must be
  // brought up to date before this call, and the call must follow each primitive added.
  rep_.charEnds_.resize(rep_.GetGPSize(), charCount_);
}

void QelDrwComplexTextLayout::FeedLine(bool afterLastRun) {
  // The line feed counts as one character and goes to the last primitive of the line it ends: an
  // entry of 5 becomes 6.
  rep_.charEnds_.back() = ++charCount_;
  BreakLine();
  if (!afterLastRun) return;

  // A blank gives the empty last line its height.
  rep_.Add<Qel2DGeometricTextGP>(look_.attributes, QelMathPoint2D{}, u" ", look_.style);
  ++charCount_;
  RecordCharEnds();
  Justify(0);
  BreakLine();
}

void QelDrwComplexTextLayout::BreakLine() {
  // The old line is closed first, since a frame drawn while closing still belongs to it and shifts
  // the first primitive of the new one.
  CloseLine(false);
  rep_.lines_.push_back({.firstPrimitive = rep_.GetGPSize()});
  pen_ = superscriptPen_ = subscriptPen_ = 0;
}

void QelDrwComplexTextLayout::CloseLine(bool isLast) {
  // Comes before the count below, so that the frame is among the primitives of the line.
  CloseFrame();
  QelDrwComplexTextLine& line = rep_.lines_.back();
  line.primitiveCount = rep_.GetGPSize() - line.firstPrimitive;
  // Equal numbers mean that this line holds all the pieces counted so far, as when two plain runs
  // give two primitives on one line. In versions 4 and 5 that is how a text of one line is
  // recognized.
  if (data_.version >= kFirstVersionWithPlainSingleLine &&
      data_.version <= kLastVersionWithPlainSingleLine && line.primitiveCount == runCounter_) {
    stacker_.SetMode(QelDrwLineSpacingMode::BottomToTop);
  }
  stacker_.Stack(line, rep_.GetItems().subspan(line.firstPrimitive), isLast);
}

void QelDrwComplexTextLayout::Finish() {
  const QelDrwComplexTextMetrics& metrics = rep_.metrics_ = stacker_.Metrics();
  double width = rep_.wrappingWidth_;
  if (!data_.wrappingActive) {
    width = metrics.textWidth;
    // Only now is the widest line known, so lines without wrapping get their final alignment here.
    for (QelDrwComplexTextLine& line : rep_.lines_) line.Shift({rep_.AlignmentShift(line), 0});
  }
  if (run_ && !run_->HasLineFeed() && styler_.EndsNarrow(look_)) {
    // Takes a tenth of the first cap height off the width: a cap of 5 narrows it by 0.5.
    width -= kNarrowEnd * metrics.firstCap;
  }

  // Relies on the order of the kinds: those after Text are bounded by the cap height and, with the
  // last descent added back, the baseline.
  const bool capToBaseline = data_.annotationKind > QelDrwTextKind::Text;
  const double top = capToBaseline ? metrics.firstCap : metrics.firstTop;
  const double bottom = metrics.textBottom + (capToBaseline ? metrics.lastDescent : 0);
  const bool masked = data_.blankingDisplay > QelDrwBlankingDisplay::PickOnly;
  // The margin counts in the bounds before version 8 only if the text is masked, from 8 to 15 in
  // any case, and from 16 on not at all. The polygon added below grows by the margin whatever the
  // version.
  const bool marginInBounds = data_.version < kFirstVersionWithTightBounds &&
                              (masked || data_.version >= kFirstVersionWithMarginAlways);
  rep_.SetExtent({.width = width,
                  .bottom = bottom,
                  .top = top,
                  .margin = marginInBounds ? data_.blankingMargin : 0,
                  .laidOut = true});
  AddBoxPrimitives(masked ? data_.blankingMargin : 0);
}

void QelDrwComplexTextLayout::AddBoxPrimitives(double blankingMargin) {
  using enum QelDrwBlankingDisplay;
  const double y = rep_.position_.y;
  const Qel2DBoundingBox box(rep_.box_.XMin(), rep_.box_.XMax(), y + rep_.metrics_.scriptBottom,
                             y + rep_.metrics_.scriptTop);
  if (data_.textBoxDisplay == QelDftTextBoxDisplay::Box) {
    // The index is taken before the primitive is added, so it points at the box itself; the
    // blanking index below works likewise.
    rep_.boxIndex_ = rep_.GetGPSize();
    rep_.Add<Qel2DRectangleGP>({}, box);
  }
  const QelDrwBlankingDisplay blanking = data_.blankingDisplay;
  // Also rests on the enumerator order. A pick-only polygon is still added, but it masks nothing
  // and, as Finish passes 0 for it, has no margin.
  if (blanking <= None) return;
  QelGraphicAttributeSet attributes;
  attributes.SetPriority(blanking == OverGeometry ? data_.framePriority : data_.backgroundPriority);
  rep_.blankingIndex_ = rep_.GetGPSize();
  rep_.Add<Qel2DPolygonGP>(attributes, box.Grown(blankingMargin),
                           blanking == PickOnly ? QelFillMode::PickOnly : QelFillMode::Mask);
}
