/*
 * Shows a view or a detail as a pixel picture in the frame of a text. GetRep checks the width and
 * guards against re-entry, TakePicture attaches the view to a temporary viewpoint, Rasterize turns
 * its rep into pixels, and FitToWidth scales the result. Nothing is cached: a new picture is taken
 * at each successful call.
 */
#include "QelDrwCpxText2DBagRep.h"
#include "QelIAnnFrameContent.h"

#include "platform/drafting/QelIView.h"
#include "platform/math/QelMathConstants.h"
#include "platform/system/QelScopedValue.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "platform/visu/QelPixelImage.h"
#include "platform/visu/QelVisManager.h"
#include "platform/visu/QelVisuToolboxes.h"

namespace {

constexpr std::string_view kViewTypes[] = {DfView, DfDrwDetail};
constexpr int kPixelsOnLongerSide = 320;

// A step that yields nothing ends in an empty reference, which GetRep turns into kQelFail.
QelRef<Qel2DRep> Rasterize(const QelI2DGeoVisu_var& view) {
  if (!QEL_CHECK_HANDLE(view)) return {};
  const QelRef<Qel2DRep> drawing = view->GiveRep();
  if (!QEL_CHECK_POINTER(drawing)) return {};
  const QelRef<QelPixelImage> image = QelPrint2DRepImage(drawing).Rasterize(kPixelsOnLongerSide);
  if (!QEL_CHECK_POINTER(image)) return {};
  const auto picture = QelMake<Qel2DImagePixelRep>(QelMathPoint2D{}, image);
  picture->SetGraphicAttributeSet(QelDftVisuToolbox::AttributesOf(QelDftVisuObjectType::Text));
  return picture;
}

QelRef<Qel2DRep> TakePicture(QelBaseUnknown* view) {
  // The texts of the view keep their own wrapping, also when the picture is for a table cell.
  const QelScopedValue ownWrapping(QelDrwCpxText2DBagRep::_FakeWrapping, 0);
  QelVisManager& manager = QelVisManager::GetVisManager();
  Qel2DViewpoint viewpoint;
  QEL_CHECK_MSG(QelSucceeded(manager.AttachTo(QelPathElement(view), viewpoint)),
                "AttachTo Failed !!!");
  // Rasterize runs while the view is attached. It reports failure through an empty picture, so the
  // viewpoint is detached in that case too.
  QelRef<Qel2DRep> picture = Rasterize(view);
  QEL_CHECK_MSG(QelSucceeded(manager.DetachFrom(viewpoint)), "DetachFrom Failed !!!");
  return picture;
}

QelRef<Qel2DRep> FitToWidth(QelRef<Qel2DRep> picture, float width) {
  // Read before the picture is moved into the bag.
  const float ownWidth = picture->GetBoundingElement().Width();
  const auto bag = QelMake<Qel2DBagRep>();
  bag->AddChildIfAny(std::move(picture));
  // One factor scales the picture: 160 wide in a frame of 80 gives 0.5. A frame width of 0 leaves
  // the picture at its own scale, and so does a picture of almost no width, by which the division
  // would fail.
  if (width > 0 && ownWidth > QelEpsilon) {
    bag->SetMatrix(QelMathTransformation2D::Scaling(width / ownWidth));
  }
  return bag;
}

/// A picture of a view in the frame of a text, as wide as the frame.
class QelEViewAnnFrameContent : public virtual QelIAnnFrameContent {
  GLOSSMARK_CLASS(QelEViewAnnFrameContent, QelBaseUnknown);

 public:
  QelResult GetRep(QelRef<Qel2DRep>& rep, QelRef<QelAnnFrameContentBehavior>&,
                   const float* width) override {
    rep.Reset();
    QEL_TRY(QelLiving(this));
    if (!IsAdmissibleFrameWidth(width)) return kQelInvalidArg;
    // Two views whose texts show each other have to end somewhere.
    if (takingPicture_) return kQelFail;
    // Falls back to false on leaving the method, so a failed picture does not block the next call.
    const QelScopedValue taking(takingPicture_, true);
    const QelRef<Qel2DRep> picture = TakePicture(GetImpl());
    if (!picture) return kQelFail;
    rep = width ? FitToWidth(picture, *width) : picture;
    return kQelOk;
  }

  QelResult ReleaseRep() override { return QelLiving(this); }

 private:
  bool takingPicture_ = false;
};

}  // namespace

QEL_BIND_BOA(kViewTypes, QelIAnnFrameContent, QelEViewAnnFrameContent);
