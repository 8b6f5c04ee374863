/*
 * Creates datum features and datum targets through one shared routine, which builds, places,
 * frames and updates the feature according to the kind's row. The public methods check their
 * pointers, call that routine, then ask the result for the kind's interface. A guard covers each
 * of the two stages, so a failure in either deletes the new feature.
 */
#include "QelDftDatumFactory.h"

#include "QelDftCreationGuard.h"

#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/drafting/QelIDrwAnnFrame.h"
#include "platform/drafting/QelTextFactory.h"
#include "platform/math/QelMathConstants.h"

namespace {

/// Hands the new datum to the output when it answers the kind's interface, and else deletes it.
template <class I>
QelResult Keep(const QelISpecObject_var& feature, I** datum) {
  // CreateDatum has released its own guard by now, so this one must own the feature while its
  // interface is asked for.
  QelDftCreationGuard guard(feature);
  return QelSucceeded(guard.KeepAs(datum)) ? kQelOk : kQelFail;
}

}  // namespace

QelResult QelDftDatumFactoryBase::CreateDatum(const double anchor[2], const double position[2],
                                              QelISpecObject_var& feature) {
  if (!QelAreAdmissible(anchor[0], anchor[1], position[0], position[1])) return kQelFail;
  QEL_TRY_OR_FAIL(CreateAnnotation(feature.Out(), /*withLeader=*/true));
  if (!feature) return kQelFail;
  // A step that fails leaves no half-made datum.
  QelDftCreationGuard guard(feature);

  if (const QelIDrwText_var text = feature) {
    text->SetPosition(position[0], position[1]);
    QEL_TRY(text->SetTextParameter(QelDrwTextParameter::Version,
                                   QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion()));
    // A frame that the startup brings stays as it is; only a missing one is created, as a square
    // for a datum feature or a scored circle for a target.
    if (!text->GetGlobalFrame()) {
      if (const QelIContainer_var container = GetContextContainer()) {
        if (const QelIDrwAnnFrame_var frame = QelTextFactory::CreateFrame(container)) {
          text->SetGlobalFrame(frame);
          QEL_TRY(frame->SetFrameType(kind_.frame));
        }
      }
    }
  }
  const QelIDrwEltWithLeader_var owner = feature;
  // Leaders count from 1; a feature without a leader interface gives null here and skips the step.
  if (const QelIDrwLeader_var leader = owner ? owner->GetLeader(1) : nullptr) {
    leader->SetPoint(1, anchor[0], anchor[1]);
  }
  QEL_TRY(feature->Update());
  // Released only after the update has succeeded, since until then an early return must delete the
  // feature.
  feature = guard.Keep();
  return kQelOk;
}

QelResult QelDftDatumFeatureFactory::CreateDatumFeature(const double anchor[2],
                                                        const double position[2],
                                                        QelIDftDatumFeature** datum) {
  // The pointer is tested before what it points to; an output already in use is refused, not
  // overwritten.
  if (!anchor || !position || !datum || *datum) return kQelFail;
  QelISpecObject_var feature;
  QEL_TRY_OR_FAIL(CreateDatum(anchor, position, feature));
  return Keep(feature, datum);
}

QelResult QelDftDatumTargetFactory::CreateDatumTarget(const double anchor[2],
                                                      const double position[2],
                                                      QelIDftDatumTarget** datum) {
  if (!anchor || !position || !datum || *datum) return kQelFail;
  QelISpecObject_var feature;
  QEL_TRY_OR_FAIL(CreateDatum(anchor, position, feature));
  return Keep(feature, datum);
}
