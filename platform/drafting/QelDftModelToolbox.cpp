/*
 * Finds the view around an element and manages the callbacks that keep annotations in step with
 * their drawing. Lookups climb from an element through its fathers, and the subscriptions build on
 * them to find their publisher. Both connect operations go through one helper that replaces an
 * earlier callback, so they can be repeated without events arriving twice.
 */
#include "platform/drafting/QelDftModelToolbox.h"

#include "platform/drafting/DrawingModel.h"
#include "platform/drafting/QelDftStandardToolbox.h"
#include "platform/visu/QelIModelEvents.h"

namespace {

// Replaces the callback that the subscriber may already have on that event.
QelResult SubscribeOnce(QelBaseUnknown* subscriber, QelBaseUnknown* publisher,
                        QelCallbackEvent event, QelCallbackFunction function) {
  // Either side may be missing, for instance when an element lies in no view. The callers pass on
  // what they found unchecked and rely on this test.
  if (!subscriber || !publisher) return kQelFail;
  RemoveCallbacksOn(subscriber, publisher, event);
  // `AddCallback` answers 0 when it made no connection.
  return QelOkIf(AddCallback(subscriber, publisher, event, std::move(function)) != 0);
}

}  // namespace

QelIView_var QelDftModelToolbox::FindView(const QelBaseUnknown_var& element) {
  // Begins with the element itself, so a view finds itself. Something that is no feature ends the
  // loop at once and gives null.
  for (QelISpecObject_var feature = element; feature; feature = feature->GetFather()) {
    if (QelIView_var view = feature) return view;
  }
  return nullptr;
}

QelResult QelAnnModelToolbox::ConnectToSheet(const QelBaseUnknown_var& element) {
  QelISheetPageManager* manager = QelISheetPageManager_var(element).Get();
  return SubscribeOnce(manager, QelDftModelToolbox::FindDrawing(element).Get(),
                       SheetNotification::ClassName(),
                       [manager](QelBaseUnknown&, const QelNotification& notification) {
                         QelCast<SheetNotification>(&notification)->Tell(*manager);
                       });
}

QelResult QelAnnModelToolbox::DisconnectToSheet(const QelBaseUnknown_var& element) {
  const QelIDrawing_var drawing = QelDftModelToolbox::FindDrawing(element);
  if (!drawing) return kQelFail;
  RemoveCallbacksOn(element.Get(), drawing.Get(), SheetNotification::ClassName());
  return kQelOk;
}

QelResult QelAnnModelToolbox::ConnectViewPositioning(const QelBaseUnknown_var& element) {
  QelISpecObject* feature = QelISpecObject_var(element).Get();
  // The callback uses `feature` without a test because a null one is refused before any callback
  // is added.
  return SubscribeOnce(
      feature, PositioningPublisherOf(QelDftModelToolbox::FindView(element)),
      ViewPositioningNotification::ClassName(),
      [feature](QelBaseUnknown&, const QelNotification&) { QelIgnoreResult(feature->Build()); });
}

QelIContainer_var QelAnnViewContAccessTool::GetDrwCont(const QelBaseUnknown_var& element) {
  return ContainerOf(QelDftModelToolbox::FindDrawing(element));
}

std::string_view QelAnnViewContAccessTool::GetDrwStandardName(const QelBaseUnknown_var& element) {
  const QelIDftAnnDataFromStd_var standard = QelDftStandardToolbox::GetCurrentStandard(element);
  return standard ? standard->GetName() : std::string_view();
}

void QelAnnModelToolbox::DispatchDelete(const QelBaseUnknown_var& component) {
  QelDfsVisuEventsToolbox::DispatchDelete(component.Get());
}

void QelAnnModelToolbox::DeactivateComponent(const QelBaseUnknown_var& component) {
  const QelISpecObject_var feature = component;
  if (!feature) return;
  // Without a father there is nothing to disconnect from.
  if (const QelIModelEvents_var father = feature->GetFather()) father->DeconnectFrom(feature.Get());
}

void QelAnnModelToolbox::ActivateComponent(const QelBaseUnknown_var& component) {
  const QelISpecObject_var feature = component;
  if (!feature) return;
  // The father is looked up afresh, so a component moved in the meantime is connected to its new
  // one.
  QelDfsVisuEventsToolbox::Connect(feature->GetFather().Get(), feature.Get());
}
