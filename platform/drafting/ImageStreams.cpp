// Images of pixels and of lines.

#include "platform/drafting/DrawingModel.h"
#include "platform/drafting/QelIDrwGeometry.h"
#include "platform/feature/QelOsmSUHandler.h"
#include "platform/visu/Qel2DCustomRep.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "platform/visu/QelIModelEvents.h"
#include "platform/visu/QelPixelImage.h"
#include "platform/visu/QelVisuToolboxes.h"

namespace {

constexpr auto kImageAttributes = QelDftVisuToolbox::AttributesOf(QelDftVisuObjectType::Image);

const QelAttrKey kResizable = QelISpecAttrKey::Intern("Resizable", kQelBooleanAttr);
// The number of rows is not stored; it follows from the pixel count divided by this width.
const QelAttrKey kWidth = QelISpecAttrKey::Intern("PixelsPerRow", kQelIntegerAttr);
// Colour words, row by row from the bottom.
const QelAttrKey kPixels = QelISpecAttrKey::Intern("Pixels", kQelIntegerListAttr);
const QelAttrKey kCoordinates = QelISpecAttrKey::Intern("Coordinates", kQelRealListAttr);

const QelLateType& kRaster = QelLateType::Define(DfAnnRasterImageStream, "", kQelAnnCatalog,
                                                 {{kResizable}, {kWidth}, {kPixels}});
const QelLateType& kVector =
    QelLateType::Define(DfAnnVectorImageStream, "", kQelAnnCatalog, {{kResizable}, {kCoordinates}});

// Serves both kinds of image, since each of their types declares `kResizable`.
class ImageEditor : public FeatureExtension, public virtual QelIAnnImageStreamEditor {
  QEL_CLASS(ImageEditor, FeatureExtension);

 public:
  QelResult IsResizable(bool& resizable) override {
    // On failure `resizable` keeps the value that the caller gave it.
    if (IsNull()) return kQelFail;
    resizable = Attributes().GetBoolean(kResizable);
    return kQelOk;
  }
  void SetResizable(bool resizable) override {
    QelIgnoreResult(Attributes().SetBoolean(kResizable, resizable));
    QelDfsVisuEventsToolbox::DispatchModify(this);
  }
};

class RasterImageVisu : public QelExtIVisu {
  QEL_CLASS(RasterImageVisu, QelExtIVisu);

 public:
  QelRef<Qel2DRep> BuildRep() override {
    const QelISpecAttrAccess_var attributes = this;
    const QelRawCollint& pixels = attributes->GetIntegers(kPixels);
    const int width = attributes->GetInteger(kWidth);
    // Also guards the divisions by `width` below. An image without pixels gets no representation
    // at all.
    if (width <= 0 || pixels.IsEmpty()) return {};

    // Whole rows are counted: 6 pixels at width 3 make 2 rows.
    const auto image = QelMake<QelPixelImage>(width, pixels.Size() / width);
    for (int offset = 0; offset < pixels.Size(); ++offset) {
      // `offset` counts from 0 but the list from 1, hence the added 1. At width 3, offset 4 reads
      // value 5 and lands in column 1 of row 1, the second row from the bottom. The cast recovers
      // colour words whose top bit made them negative as stored integers.
      const auto word = static_cast<std::uint32_t>(pixels[offset + 1]);
      image->SetPixel(offset % width, offset / width, QelColor::FromWord(word));
    }
    const auto rep = QelMake<Qel2DImagePixelRep>(QelMathPoint2D{}, image);
    rep->SetGraphicAttributeSet(kImageAttributes);
    return rep;
  }
};

class VectorImageVisu : public QelExtIVisu {
  QEL_CLASS(VectorImageVisu, QelExtIVisu);

 public:
  QelRef<Qel2DRep> BuildRep() override {
    const QelRawColldouble& values = QelISpecAttrAccess_var(this)->GetDoubles(kCoordinates);
    if (values.IsEmpty()) return {};

    std::vector<QelMathPoint2D> points;
    // Takes x and y as a pair and stops before a lone last value: of 5 values, the loop reads 1 to
    // 4 and makes two points.
    for (int x = 1; x < values.Size(); x += 2) points.push_back({values[x], values[x + 1]});
    const auto rep = QelMake<Qel2DCustomRep>();
    rep->Add<Qel2DLineGP>(kImageAttributes, std::move(points), QelLineMode::Segments);
    // Needs the lines in place, as the bounds are fitted to what the representation holds.
    rep->FitBoundingElement();
    return rep;
  }
};

}  // namespace

QEL_BIND(kQelImageTypes, QelIAnnImageStreamEditor, ImageEditor);
QEL_BIND(DfAnnRasterImageStream, QelI2DGeoVisu, RasterImageVisu);
QEL_BIND(DfAnnVectorImageStream, QelI2DGeoVisu, VectorImageVisu);

QelIAnnImageStreamEditor_var QelAnnImageStreamFactory::CreateRasterImage(
    const QelIContainer_var& container, const QelPixelImage& image) {
  const QelISpecAttrAccess_var stream = QelOsmSUHandler(kRaster).Instanciate(container);
  if (!stream) return nullptr;
  QelRawCollint pixels;
  // Rows outside, columns inside: `RasterImageVisu` recovers column and row from the position
  // alone, so a change to this order must be made there too.
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (int x = 0; x < image.GetWidth(); ++x) {
      pixels.Append(static_cast<int>(image.GetPixel(x, y).ToWord()));
    }
  }
  // Width and pixels belong together. Without a positive width the image would not be drawn,
  // whatever pixels it has.
  QelIgnoreResult(stream->SetInteger(kWidth, image.GetWidth()));
  QelIgnoreResult(stream->SetIntegers(kPixels, std::move(pixels)));
  return stream;
}

QelIAnnImageStreamEditor_var QelAnnImageStreamFactory::CreateVectorImage(
    const QelIContainer_var& container, std::span<const QelMathPoint2D> segments) {
  const QelISpecAttrAccess_var stream = QelOsmSUHandler(kVector).Instanciate(container);
  if (!stream) return nullptr;
  QelRawColldouble values;
  // Flattens each point to x, then y, the layout that `VectorImageVisu` reads back: 4 points
  // become 8 values.
  for (const QelMathPoint2D point : segments) {
    values.Append(point.x);
    values.Append(point.y);
  }
  QelIgnoreResult(stream->SetDoubles(kCoordinates, std::move(values)));
  return stream;
}
