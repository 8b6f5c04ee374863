/*
 * Measures the primitives of one line at a time and keeps a running baseline for the whole text.
 * Stack gathers how far the line reaches above and below its own baseline, Place turns that into
 * the next baseline and updates the metrics, and last the line is shifted there. Lines must come
 * in order from the first, since the baseline, the last descent and the first-line flag carry
 * over.
 */
#include "QelDrwLineStacker.h"

#include <algorithm>

#include "platform/visu/Qel2DGeometricTextGP.h"

namespace {

using Mode = QelDrwLineSpacingMode;

constexpr double kLengthTolerance = GetDrwTolerance(QelDrwTolerance::Length);
constexpr double kScriptTolerance = GetDrwTolerance(QelDrwTolerance::Tiny);
// Base-to-cap spacing once trimmed the outer lines too, and let underlines and frames count.
constexpr int kFirstVersionWithUntrimmedEnds = 6;
constexpr int kFirstVersionWithTrimmedShapes = 10;

// A gain within the tolerance is ignored, so rounding noise does not make a line higher.
void Raise(double& top, double value) {
  if (value > top + kLengthTolerance) top = value;
}

void Lower(double& bottom, double value) {
  if (value < bottom + kLengthTolerance) bottom = value;
}

}  // namespace

void QelDrwLineStacker::Stack(QelDrwComplexTextLine& line,
                              std::span<const Qel2DCustomRep::Item> primitives, bool isLast) {
  Extent extent;
  for (const Qel2DCustomRep::Item& item : primitives) {
    const auto* text = item.primitive->As<Qel2DGeometricTextGP>();
    text ? MeasureText(*text, extent) : MeasureShape(*item.primitive, extent);
    // Runs after each primitive, so where the trim applies, a text also cuts back what shapes
    // before it added. Up to version 9 a shape skips the trim, and one after the last text still
    // counts.
    if (mode_ == Mode::BaseToCap) TrimToCapAndBaseline(extent, text != nullptr, isLast);
  }
  line.top = static_cast<float>(extent.top);
  line.bottom = static_cast<float>(extent.bottom);
  Place(extent);
  line.Shift({0, baseline_});
  isFirst_ = false;
}

void QelDrwLineStacker::MeasureText(const Qel2DGeometricTextGP& text, Extent& extent) {
  const QelTextUpValues up = text.GetUpValues();
  const double offset = text.GetPosition().y;
  const bool raised = offset > kScriptTolerance;
  const bool lowered = offset < -kScriptTolerance;
  // Outside box-to-box mode heights are divided by this ratio: at 0.5, a script reaching 2 above
  // its own baseline counts as 4. A ratio of 0 cannot divide, so such a script adds no height.
  const double ratio = raised ? data_.supSize : lowered ? data_.subSize : 1;
  if (mode_ == Mode::BoxToBox) {
    extent.top = extent.cap = offset + up.top;
    extent.bottom = offset + up.bottom;
  } else if (ratio != 0) {
    // A script counts as if it stood on the baseline in the size of its run.
    Raise(extent.top, up.top / ratio);
    Raise(extent.cap, up.cap / ratio);
    Lower(extent.bottom, up.bottom / ratio);
  }
  // The real reach of a script is kept apart: it widens the script metrics but does not push the
  // lines apart.
  if (raised) extent.scriptTop = std::max(extent.scriptTop, offset + up.top);
  if (lowered) extent.scriptBottom = std::min(extent.scriptBottom, offset + up.bottom);
  metrics_.textWidth = std::max<double>(metrics_.textWidth, text.GetRightEdge());
}

void QelDrwLineStacker::MeasureShape(const Qel2DGraphicPrimitive& shape, Extent& extent) {
  const Qel2DBoundingBox box = shape.GetBox();
  Raise(extent.top, box.YMax());
  Lower(extent.bottom, box.YMin());
  metrics_.textWidth = std::max<double>(metrics_.textWidth, box.XMax());
}

void QelDrwLineStacker::TrimToCapAndBaseline(Extent& extent, bool isText, bool isLast) const {
  if (!isText && data_.version < kFirstVersionWithTrimmedShapes) return;
  const bool trimsEnds = data_.version < kFirstVersionWithUntrimmedEnds;
  if (trimsEnds || !isFirst_) extent.top = extent.cap;
  if (trimsEnds || !isLast) extent.bottom = 0;
}

void QelDrwLineStacker::Place(const Extent& extent) {
  QelDrwComplexTextMetrics& text = metrics_;
  const double highest = std::max(extent.top, extent.scriptTop);
  const double lowest = std::min(extent.bottom, extent.scriptBottom);
  if (isFirst_) {
    text.firstTop = extent.top;
    text.firstCap = extent.cap;
    text.textBottom = extent.bottom;
    text.scriptTop = highest;
    text.scriptBottom = lowest;
  } else if (mode_ == Mode::BaseToBase) {
    // The lines may overlap, or even climb.
    baseline_ -= data_.lineSpacing;
    text.firstTop = std::max(text.firstTop, baseline_ + extent.top);
    text.textBottom = std::min(text.textBottom, baseline_ + extent.bottom);
    text.scriptTop = std::max(text.scriptTop, baseline_ + highest);
    text.scriptBottom = std::min(text.scriptBottom, baseline_ + lowest);
  } else {
    // With a last descent of 1, a spacing of 2 and a top of 4 the baseline drops by 7, which
    // leaves a gap of 2 between the lines.
    baseline_ -= text.lastDescent + data_.lineSpacing + extent.top;
    text.textBottom = baseline_ + extent.bottom;
    text.scriptBottom = baseline_ + lowest;
  }
  // Kept in every mode, since SetMode may turn to a mode that needs it on the next line.
  text.lastDescent = -extent.bottom;
}
