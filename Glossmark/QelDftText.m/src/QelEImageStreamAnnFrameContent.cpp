/*
 * Supplies the rep of an image that stands in the frame of a text. GetRep checks the object and
 * the width, has the visualization manager build the image, wraps it in a bag and gives the bag
 * the image attributes. When it refuses or fails, the caller's rep is left empty.
 */
#include "QelIAnnFrameContent.h"

#include "platform/drafting/QelIAnnImageStreamEditor.h"
#include "platform/visu/QelVisManager.h"
#include "platform/visu/QelVisuToolboxes.h"

namespace {

QelRef<Qel2DRep> BuildContentRep(QelIAnnImageStreamEditor& editor, QelRef<Qel2DRep> image) {
  bool resizable = false;
  if (!QEL_CHECK_POINTER(image) || !QEL_CHECK(QelSucceeded(editor.IsResizable(resizable)))) {
    return {};
  }
  const Qel2DBoundingBox box = image->GetBoundingElement();
  // A resizable image gets a bag without a size, any other one the measured width and height. The
  // box is taken first because AddChild moves the image away.
  const auto bag = resizable ? QelMake<QelAnnFrameContent2DBagRep>()
                             : QelMake<QelAnnFrameContent2DBagRep>(box.Width(), box.Height());
  QEL_CHECK(QelSucceeded(bag->AddChild(std::move(image))));
  return bag;
}

/// An image in the frame of a text, at its own size.
class QelEImageStreamAnnFrameContent : public virtual QelIAnnFrameContent {
  GLOSSMARK_CLASS(QelEImageStreamAnnFrameContent, QelBaseUnknown);

 public:
  QelResult GetRep(QelRef<Qel2DRep>& rep, QelRef<QelAnnFrameContentBehavior>&,
                   const float* width) override {
    rep.Reset();
    QEL_TRY(QelLiving(this));
    // The image keeps its own size; the width is held to the contract all the same.
    if (!IsAdmissibleFrameWidth(width)) return kQelInvalidArg;
    const QelIAnnImageStreamEditor_var editor = this;
    QEL_REQUIRE_HANDLE(editor);
    rep = BuildContentRep(*editor, QelVisManager::GetVisManager().BuildRep(GetImpl()));
    QEL_REQUIRE_POINTER(rep);
    rep->SetGraphicAttributeSet(QelDftVisuToolbox::AttributesOf(QelDftVisuObjectType::Image));
    return kQelOk;
  }

  // GetRep keeps no rep here, so there is nothing to let go.
  QelResult ReleaseRep() override { return QelLiving(this); }
};

}  // namespace

QEL_BIND_BOA(kQelImageTypes, QelIAnnFrameContent, QelEImageStreamAnnFrameContent);
