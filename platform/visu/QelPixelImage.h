#pragma once

// Pixel images, their rep, and the drawing of a rep into one.

#include <cstdint>
#include <vector>

#include "platform/visu/Qel2DRep.h"

/// Pixels counted from 0 at the bottom left. They start clear.
class QEL_API QelPixelImage : public QelBaseUnknown {
  QEL_CLASS(QelPixelImage, QelBaseUnknown);

 public:
  static constexpr QelColor kClear = kQelWhite.WithAlpha(0);

  QelPixelImage(int width, int height);

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  /// Clear outside the image.
  QelColor GetPixel(int x, int y) const;
  /// Does nothing outside the image.
  void SetPixel(int x, int y, const QelColor& color);

 private:
  bool Contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
  std::size_t IndexOf(int x, int y) const;

  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
};

/// An image with its bottom left corner on `origin`. Clear pixels show what lies behind.
class QEL_API Qel2DImagePixelRep : public Qel2DRep {
  QEL_CLASS(Qel2DImagePixelRep, Qel2DRep);

 public:
  /// The side of a pixel, in millimetres.
  static constexpr double kPixelSize = 0.25;

  Qel2DImagePixelRep(QelMathPoint2D origin, QelRef<QelPixelImage> image);

  const QelPixelImage* GetImage() const { return image_.Get(); }

 protected:
  void DrawShading(QelRender& render) const override;

 private:
  QelMathPoint2D origin_;
  QelRef<QelPixelImage> image_;
};

class QEL_API QelPrint2DRepImage {
 public:
  explicit QelPrint2DRepImage(QelRef<Qel2DRep> rep) : rep_(std::move(rep)) {}

  /// An image with the proportions of the rep, and that many pixels on its longer side. None for a
  /// rep without extent.
  QelRef<QelPixelImage> Rasterize(int pixels) const;

 private:
  QelRef<Qel2DRep> rep_;
};
