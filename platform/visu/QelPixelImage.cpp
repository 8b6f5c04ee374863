/*
 * Draws a rep into a grid of pixels, and shows such a grid as a rep. Rasterize sizes an image from
 * the rep's box, maps the box onto it with a SubRender and lets the rep draw into a Rasterizer,
 * where Plot settles by priority which ink a pixel keeps. In the other direction,
 * Qel2DImagePixelRep passes its image to DrawImage.
 */
#include "platform/visu/QelPixelImage.h"

#include "platform/visu/QelRender.h"

namespace {

// At most 4096 * 4096 = 16777216 pixels, so that a pixel index fits an int.
constexpr int kMaxSide = 4096;

/// Draws into an image, in its pixel coordinates. Lines are solid and one pixel wide.
class Rasterizer : public QelRender {
 public:
  explicit Rasterizer(QelPixelImage& image)
      : image_(image),
        priorities_(static_cast<std::size_t>(image.GetWidth() * image.GetHeight())) {}

 private:
  void PaintPolyline(std::span<const QelMathPoint2D> points,
                     QelGraphicAttributeSet attributes) override {
    for (std::size_t i = 1; i < points.size(); ++i) Stroke(points[i - 1], points[i], attributes);
  }

  void PaintPolygon(std::span<const QelMathPoint2D> points, QelFillMode fill,
                    QelGraphicAttributeSet attributes) override {
    if (fill == QelFillMode::Outline) {
      PaintPolyline(points, attributes);
      return Stroke(points.back(), points.front(), attributes);
    }
    if (fill == QelFillMode::Mask) attributes.SetColorRGBA(QelPixelImage::kClear);
    for (int row = 0; row < image_.GetHeight(); ++row) FillRow(points, row + 0.5, attributes);
  }

  void Stroke(QelMathPoint2D from, QelMathPoint2D to, QelGraphicAttributeSet attributes) {
    const double length = from.DistanceTo(to);
    // NaN fails this too. The diagonal of the largest image, about 5793, is within the limit,
    // which bounds the loop.
    if (!(length < 2 * kMaxSide)) return;
    // Samples lie less than a pixel apart: a length of 2.5 takes 3 steps.
    const int steps = static_cast<int>(length) + 1;
    for (int i = 0; i <= steps; ++i) Plot(from.Towards(to, 1.0 * i / steps), attributes);
  }

  void FillRow(std::span<const QelMathPoint2D> points, double y, QelGraphicAttributeSet ink) {
    std::vector<double> crossings;
    QelMathPoint2D from = points.back();
    for (const QelMathPoint2D to : points) {
      // Including one end only counts a corner that the outline passes through once, and skips
      // level edges, whose division would be by zero.
      if ((from.y <= y) != (to.y <= y)) {
        crossings.push_back(from.Towards(to, (y - from.y) / (to.y - from.y)).x);
      }
      from = to;
    }
    if (crossings.empty()) return;
    for (int column = 0; column < image_.GetWidth(); ++column) {
      const double x = column + 0.5;
      // Even-odd rule: with crossings at 2 and 5, the centres of columns 2 to 4 have passed one
      // and are filled.
      const auto passed = std::ranges::count_if(crossings, [x](double edge) { return edge < x; });
      if (passed % 2 == 1) Plot({x, y}, ink);
    }
  }

  void Plot(QelMathPoint2D point, QelGraphicAttributeSet ink) {
    const int width = image_.GetWidth();
    const int height = image_.GetHeight();
    // Lines along the border of the picture fall into its outermost pixels.
    if (!(point.x > -1 && point.x < width + 1 && point.y > -1 && point.y < height + 1)) return;
    // The cast cuts towards zero, so -0.5 lands in pixel 0; at width 10, 10.0 falls back to pixel
    // 9.
    const int x = std::min(static_cast<int>(point.x), width - 1);
    const int y = std::min(static_cast<int>(point.y), height - 1);
    int& priority = priorities_[static_cast<std::size_t>(y * width + x)];
    // On equal priority the later ink wins.
    if (ink.GetPriority() < priority) return;
    priority = ink.GetPriority();
    image_.SetPixel(x, y, ink.GetColorRGBA());
  }

  QelPixelImage& image_;
  std::vector<int> priorities_;
};

}  // namespace

// IndexOf(0, height_) is the pixel count, so pixels_ must stay declared after both sides.
QelPixelImage::QelPixelImage(int width, int height)
    : width_(std::clamp(width, 1, kMaxSide)),
      height_(std::clamp(height, 1, kMaxSide)),
      pixels_(IndexOf(0, height_), kClear.ToWord()) {}

QelColor QelPixelImage::GetPixel(int x, int y) const {
  return Contains(x, y) ? QelColor::FromWord(pixels_[IndexOf(x, y)]) : kClear;
}

void QelPixelImage::SetPixel(int x, int y, const QelColor& color) {
  if (Contains(x, y)) pixels_[IndexOf(x, y)] = color.ToWord();
}

std::size_t QelPixelImage::IndexOf(int x, int y) const {
  return static_cast<std::size_t>(y * width_ + x);
}

Qel2DImagePixelRep::Qel2DImagePixelRep(QelMathPoint2D origin, QelRef<QelPixelImage> image)
    : origin_(origin), image_(std::move(image)) {
  if (!image_) return;
  const QelMathVector2D size{image_->GetWidth() * kPixelSize, image_->GetHeight() * kPixelSize};
  SetBoundingElement({origin, origin + size});
}

void Qel2DImagePixelRep::DrawShading(QelRender& render) const {
  if (!image_) return;
  render.DrawImage(*image_, {{kPixelSize, 0}, {0, kPixelSize}, origin_.AsVector()},
                   GetGraphicAttributeSet());
}

QelRef<QelPixelImage> QelPrint2DRepImage::Rasterize(int pixels) const {
  if (!rep_) return {};
  const Qel2DBoundingBox box = rep_->GetBoundingElement();
  const double extent = std::max(box.Width(), box.Height());
  if (!(extent > 0 && QelIsAdmissible(box.Width()) && QelIsAdmissible(box.Height()))) return {};

  // A box of 50 by 20 at 100 pixels gives scale 2 and an image of 100 by 40. A side rounded to 0
  // becomes 1 in the constructor.
  const double scale = std::clamp(pixels, 1, kMaxSide) / extent;
  const auto toPixels = [scale](double side) { return static_cast<int>(std::round(side * scale)); };
  const auto image = QelMake<QelPixelImage>(toPixels(box.Width()), toPixels(box.Height()));
  Rasterizer rasterizer(*image);
  // Moves the box's corner to the origin, then scales. It must live until Draw returns.
  const QelRender::SubRender fitted(
      rasterizer, QelMathTransformation2D::Translation(-box.Corners()[0].AsVector()) *
                      QelMathTransformation2D::Scaling(scale));
  rep_->Draw(rasterizer);
  return image;
}
