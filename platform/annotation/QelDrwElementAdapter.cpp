/*
 * Carries out what the element extensions of annotations and leaders share when links get new
 * targets or a pasted element joins a view. Repointing attaches link by link and stops at the
 * first failure. Reconnecting restores the subscriptions of the feature and its parts, then the
 * view positioning, then the events of the father, and passes over failures on the way.
 */
#include "platform/annotation/QelDrwElementAdapter.h"

#include "platform/annotation/AnnotationParts.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/visu/QelIModelEvents.h"

QelResult QelDrwElementAdapter::SetPointedElements(const QelListValQelBaseUnknown_var& elements,
                                                   const QelListValQelBaseUnknown_var& links) {
  if (elements.Size() != links.Size()) return kQelInvalidArg;
  // The lists count from 1, and position pairs them: `links[2]` is attached to `elements[2]`.
  for (int i = 1; i <= links.Size(); ++i) {
    const QelIDrwAssociativeReference_var link = links[i];
    if (!link) return kQelInvalidArg;
    QEL_TRY(link->Attach(elements[i]));
  }
  return kQelOk;
}

QelIView_var QelDrwElementAdapter::GetViewFromTarget(const QelISpecObject_var& target) {
  return QelDftModelToolbox::FindView(target);
}

void QelDrwElementAdapter::ReconnectForPaste() {
  const QelISpecObject_var feature = this;
  if (!QEL_CHECK_HANDLE(feature)) return;
  for (const QelIDrwSubscriber_var subscriber : FeatureAndParts(feature)) {
    // A subscriber that is already connected is left alone, so a repeated call does not connect it
    // twice.
    if (subscriber && !subscriber->IsConnected()) QelIgnoreResult(subscriber->DoConnection());
  }
  QelIgnoreResult(QelAnnModelToolbox::ConnectViewPositioning(feature));
  const QelISpecObject_var father = feature->GetFather();
  // The father is connected before the creation is dispatched to it.
  QelDfsVisuEventsToolbox::Connect(father.Get(), this);
  QelDfsVisuEventsToolbox::DispatchCreate(this, father.Get());
}

QelResult QelDrwElementAdapter::AddPointedElements(const QelIDrwElement_var& part,
                                                   QelListValQelBaseUnknown_var& elements,
                                                   QelListValQelBaseUnknown_var& links) {
  return part ? part->GetPointedElements(elements, links) : kQelOk;
}
