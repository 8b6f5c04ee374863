/*
 * Creates texts straight from their startup in the draft catalogue. `CreateIsolatedText`
 * instantiates one in the container of its owner and has `SetUp` complete it; `CreateCpxText` then
 * adds it to the dress-up of a view, puts it on the default layer and announces it through
 * `SendEvent`. A failure up to and including the dress-up step discards the text and gives an
 * empty handle.
 */
#include "QelDrwTextFactory.h"

#include "QelDftCreationGuard.h"

#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelOsmSUHandler.h"
#include "platform/knowledge/QelIUjoParmFactory.h"
#include "platform/visu/QelIModelEvents.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

constexpr int kDefaultLayer = 0;

QelResult AddActivity(const QelISpecAttrAccess_var& text, const QelIUjoParmFactory_var& factory) {
  QEL_REQUIRE_HANDLE(text);
  QEL_REQUIRE_HANDLE(factory);
  const QelIUjoParm_var activity = factory->CreateBoolean(u"Activity", true);
  QEL_REQUIRE_HANDLE(activity);
  return text->SetSpecObject(QelKeySetDraftCatalog::GetKeyDrwAnnotationComponentInactivationFlag(),
                             activity);
}

QelResult SetUp(const QelIDrwText_var& text, const QelIContainer_var& container) {
  QEL_REQUIRE_HANDLE(text);
  QEL_TRY(text->SetTextParameter(QelDrwTextParameter::Version,
                                 QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion()));
  // The container doubles as the parameter factory; one that lacks that interface makes
  // `AddActivity` fail, and with it the creation.
  QEL_TRY(AddActivity(text, container));
  const QelIDrwSubscriber_var subscriber = text;
  QEL_REQUIRE_HANDLE(subscriber);
  QEL_TRY(subscriber->DoConnection());
  return kQelOk;
}

}  // namespace

QelIDrwText_var QelDrwTextFactory::CreateIsolatedText(QelBaseUnknown* owner) {
  if (!QEL_CHECK_POINTER(owner)) return nullptr;
  const QelISpecObject_var ownerFeature = owner;
  // The owner serves to find the container; the text is not attached to it here.
  const QelIContainer_var container = ownerFeature ? ownerFeature->GetFeatContainer() : nullptr;
  const QelOsmSUHandler startup(DfDrwText, kQelDraftCatalog);
  if (!QEL_CHECK_HANDLE(container) || !QEL_CHECK(startup.IsValid())) return nullptr;

  const QelISpecObject_var feature = startup.Instanciate(container);
  QelDftCreationGuard guard(feature);
  return QelSucceeded(SetUp(feature, container)) ? guard.Keep() : nullptr;
}

QelIDrwText_var QelDrwTextFactory::CreateCpxText(const QelIView_var& view) {
  QelIDrwText_var text = view ? CreateIsolatedText(view.Get()) : nullptr;
  // A view without a dress-up still gets its text back, but with no layer set and no event sent.
  if (const QelIDrwDressUp_var dressUp = text ? view->GetDressUp() : nullptr) {
    if (QelFailed(dressUp->AddAnnotation(text))) {
      // The guard in `CreateIsolatedText` has already let the text go, so it has to be deleted by
      // hand.
      QelDeleteFeature(text);
      return nullptr;
    }
    QelGoOn(QelDftVisPropertiesToolbox::SetLayer(text.Get(), kDefaultLayer),
            "a text that refuses the default layer keeps its own");
    SendEvent(text, Event::Create);
  }
  return text;
}

QelIDrwText_var QelDrwTextFactory::CreateCpxText(double x, double y, const QelIView_var& view) {
  QelIDrwText_var text = CreateCpxText(view);
  if (text) text->SetPosition(x, y);
  return text;
}

void QelDrwTextFactory::SendEvent(const QelISpecObject_var& feature, Event event) {
  if (!feature) return;
  if (event != Event::Create) return QelDfsVisuEventsToolbox::DispatchModify(feature.Get());
  // A feature without a father sends no creation event. Otherwise the father is connected to it
  // before the event goes out.
  if (const QelIModelEvents_var father = feature->GetFather()) {
    father->ConnectTo(feature.Get());
    QelDfsVisuEventsToolbox::DispatchCreate(feature.Get(), father.Get());
  }
}
