/*
 * Creates a balloon in a fixed order: the inputs are checked, the feature is created with a leader
 * and put under a guard, then position, leader point and text are set before the update.
 * ApplyStyle first writes the balloon's own defaults and then lets the drafting standard override
 * them.
 */
#include "QelDftBalloonFactory.h"

#include "QelDftBalloonKind.h"
#include "QelDftCreationGuard.h"
#include "QelDrwScaleMode.h"

#include "platform/annotation/QelIDftBalloon.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDftStandardToolbox.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"

namespace {

QelResult ZeroAnchorDeltas(QelISpecAttrAccess& attributes) {
  const QelAttrKey key = QelKeySetDraftCatalog::GetKeyDrwAnnotationComponentAnchorLeaderDelta();
  // The list counts from 1, so the loop includes the size itself; an empty list succeeds without a
  // write.
  for (int i = 1; i <= attributes.GetListSize(key); ++i) QEL_TRY(attributes.SetDouble(key, 0, i));
  return kQelOk;
}

}  // namespace

QelResult QelDftBalloonFactory::CreateBalloon(const double anchor[2], const double position[2],
                                              const QelUnicodeString& string,
                                              QelIDftBalloon** balloon) {
  // An output that already holds a pointer is refused, so it is not overwritten.
  if (!anchor || !position || !balloon || *balloon) return kQelFail;
  if (!QelAreAdmissible(anchor, position)) return kQelInvalidArg;
  QelISpecObject_var feature;
  QEL_TRY(CreateAnnotation(feature.Out(), /*withLeader=*/true));
  // From here on each early return leaves the new feature to the guard; only KeepAs at the end
  // hands it to the caller.
  QelDftCreationGuard guard(feature);
  const QelIDrwText_var text = feature;
  const QelIDftBalloon_var created = feature;
  if (!text || !created) return kQelFail;

  text->SetPosition(position[0], position[1]);
  const QelIDrwEltWithLeader_var owner = feature;
  // A feature without a first leader is accepted, and the anchor is then not used.
  if (const QelIDrwLeader_var leader = owner ? owner->GetLeader(1) : nullptr) {
    leader->SetPoint(1, anchor[0], anchor[1]);
  }
  QEL_TRY_OR_FAIL(created->SetBalloonString(string.ToWide().c_str()));
  QEL_TRY(feature->Update());
  return guard.KeepAs(balloon);
}

QelResult QelDftBalloonFactory::ApplyStyle(const QelISpecObject_var& feature) {
  if (const QelIDrwTextProperties_var properties = feature) {
    QEL_TRY(properties->SetScaleMode(kQelKeepsSheetSize));
  }
  if (const QelIDftElementWithLeader_var owner = feature) {
    QEL_TRY(owner->SetStandardBehavior(false));
  }
  if (const QelISpecAttrAccess_var attributes = feature) QEL_TRY(ZeroAnchorDeltas(*attributes));
  // The standard comes last so that its values win over those set above.
  QelGoOn(QelDftStandardToolbox::ApplyStyle(feature, GetStyleType()),
          "a balloon the standard cannot style keeps the defaults above");
  return kQelOk;
}

std::string_view QelDftBalloonFactory::GetStyleType() const { return kBalloonKind.style.type; }

std::string_view QelDftBalloonFactory::GetStartupName() const { return DfDftBalloon; }
