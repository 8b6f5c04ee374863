/*
 * Maps each end of an arrow to a link attribute, and keeps the scale flag in an attribute that an
 * arrow may lack. The public arrow class and the factories of the ends both come here, so the
 * choice of key is made in one place.
 */
#include "QelDrwLeaderServices.h"
#include "QelIDftArrowModel.h"

#include "platform/feature/QelKeySetDraftCatalog.h"

namespace {

using Keys = QelKeySetDraftCatalog;

QelAttrKey LinkKeyOf(DftArrowExtremity extremity) {
  // This is the key that a leader uses for the link of its tip, so the head is stored as a
  // leader's tip is.
  if (extremity == DftArrowExtremity::Head) return Keys::GetKeyDrwLeaderPointAssoc();
  return extremity == DftArrowExtremity::Tail ? Keys::GetKeyDftArrowPointAssocTail() : nullptr;
}

}  // namespace

/// The links and the scale flag of an arrow.
class QelEDftArrowModel : public virtual QelIDftArrowModel {
  GLOSSMARK_CLASS(QelEDftArrowModel, QelBaseUnknown);

 public:
  QelResult GetExtremityPosition(DftArrowExtremity extremity,
                                 QelIDrwAssociativePosition_var& position) override {
    QEL_TRY(QelLiving(this));
    position = AttributesOf(this).GetSpecObject(LinkKeyOf(extremity));
    // Success means that the arrow is alive, not that the end is tied, so callers must test the
    // handle.
    return kQelOk;
  }

  /// The link that it replaces is deleted.
  QelResult SetExtremityPosition(DftArrowExtremity extremity, QelBaseUnknown* link) override {
    // An empty link is refused, so this call can replace a link but not clear one.
    if (!QEL_CHECK_POINTER(link && !link->IsNull())) return kQelInvalidArg;
    if (!QEL_CHECK_HANDLE(QelAnswers<QelIDrwAssociativePosition>(link))) return kQelInvalidArg;
    const QelAttrKey key = LinkKeyOf(extremity);
    return key ? AttributesOf(this).SetSpecObject(key, link) : kQelOk;
  }

  QelResult GetScaleOnExtremities(bool& scaled) override {
    QEL_TRY(QelLiving(this));
    const QelISpecAttrAccess& attributes = AttributesOf(this);
    const QelAttrKey key = Keys::GetKeyDftArrowScaleOnExtremities();
    scaled = attributes.GetBoolean(key);
    // `kQelFalse` tells a missing attribute apart from a stored false.
    return attributes.HasAttribute(key) ? kQelOk : kQelFalse;
  }

  QelResult SetScaleOnExtremities(bool scaled) override {
    const QelISpecObject_var feature = this;
    QEL_REQUIRE_HANDLE(feature);
    // The attribute must exist before it can be written, and the key that comes back is the one to
    // write through.
    const QelAttrKey key = feature->AddAttribute(Keys::GetKeyDftArrowScaleOnExtremities());
    QEL_REQUIRE_POINTER(key);
    return AttributesOf(this).SetBoolean(key, scaled);
  }
};

QEL_BIND_BOA("DftArrow", QelIDftArrowModel, QelEDftArrowModel);
