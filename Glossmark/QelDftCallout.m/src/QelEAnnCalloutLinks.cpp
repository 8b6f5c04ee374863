// How a callout follows its views: its subscriptions to its definition, to the plane and to the
// make-up of its view, and what each change of a view does to it.

#include <functional>
#include <vector>

#include "QelAnnCalloutBuildToolbox.h"
#include "QelIAnnCalloutModel.h"

#include "platform/annotation/QelDrwElementAdapter.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelIDrwCalloutSpec.h"
#include "platform/drafting/QelIDrwEltInView.h"
#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/drafting/QelIViewObservers.h"
#include "platform/feature/QelKeySetDraftCatalog.h"

namespace {

/// The definition that the callout's model gives: `kQelFalse` (1) for none.
QelResult DefinitionOf(const QelIAnnCalloutModel_var& model, QelBaseUnknown_var& definition) {
  return model->GetDefinition(definition);
}

/// Adds the callout to the observers that `observable` keeps, or removes it.
template <class Observer, class Observable>
QelResult Follow(QelBaseUnknown* callout, const QelBaseUnknown_var& object, bool adding,
                 QelResult (Observable::*add)(Observer*),
                 QelResult (Observable::*remove)(Observer*)) {
  const QelHandle<Observable> observable = object;
  QEL_REQUIRE_HANDLE(observable);
  const QelHandle<Observer> observer = callout;
  QEL_REQUIRE_HANDLE(observer);
  QEL_REQUIRE(QelSucceeded((observable.Get()->*(adding ? add : remove))(observer.Get())));
  return kQelOk;
}

QelResult ConnectMakeUp(QelBaseUnknown* callout, const QelIView_var& view, bool adding) {
  QEL_REQUIRE_HANDLE(QelAnswers<QelIDftVMUObserver>(callout));
  const QelIDftViewMakeUp_var makeUp = QelDftModelToolbox::FindMakeup(view);
  QEL_REQUIRE(makeUp);
  return Follow(callout, makeUp, adding, &QelIDftVMUObservable::AddVMUObserver,
                &QelIDftVMUObservable::RemoveVMUObserver);
}

QelResult ConnectViewPlane(QelBaseUnknown* callout, const QelIView_var& view, bool adding) {
  return Follow(callout, view, adding, &QelIViewPlaneObservable::AddViewPlaneObserver,
                &QelIViewPlaneObservable::RemoveViewPlaneObserver);
}

/// Marks the callout stale and updates it, which rebuilds it from its definition.
QelResult Rebuild(QelBaseUnknown* callout) {
  const QelISpecObject_var feature = callout;
  QEL_REQUIRE_HANDLE(feature);
  feature->SetUpToDate(false);
  return feature->Update();
}

/// What this connection has registered, undone in reverse order should a later step fail.
class Registrations {
 public:
  Registrations() = default;
  Registrations(const Registrations&) = delete;
  Registrations& operator=(const Registrations&) = delete;
  ~Registrations() {
    for (auto undo = undos_.rbegin(); undo != undos_.rend(); ++undo) (*undo)();
  }

  void Made(std::function<void()> undo) { undos_.push_back(std::move(undo)); }
  void Keep() { undos_.clear(); }

 private:
  std::vector<std::function<void()>> undos_;
};

/// Follows the callout's definition and the plane and make-up of its view. Whether it does is not
/// stored: a copy or a reopened callout starts unconnected.
class QelEAnnCalloutSubscriber : public virtual QelIDrwSubscriber {
  QEL_CLASS(QelEAnnCalloutSubscriber, QelBaseUnknown);

 public:
  QelResult DoConnection() override;
  QelResult RemoveConnection() override;
  int IsConnected() override { return connected_; }
  void OnEventCalled(QelBaseUnknown&, const QelNotification&) override {
    QEL_REPORT("QelEAnnCalloutSubscriber::OnEventCalled should never been called");
  }

 private:
  QelResult Register(const QelBaseUnknown_var& definition, const QelIView_var& view);
  QelResult UnregisterFromViews(const QelIView_var& view);

  std::uint8_t connected_ = 0;
};

QelResult QelEAnnCalloutSubscriber::DoConnection() {
  if (connected_) return kQelOk;
  const QelIDrwEltInView_var inView = this;
  const QelIAnnCalloutModel_var model = this;
  QEL_REQUIRE_HANDLE(inView && model);
  QelBaseUnknown_var definition;
  if (const QelResult found = DefinitionOf(model, definition);
      QelFailed(found) || found == kQelFalse) {
    connected_ = 1;
    return kQelOk;
  }
  QEL_REQUIRE_HANDLE(definition);
  QEL_TRY(Register(definition, inView->GetView()));
  connected_ = 1;
  return kQelOk;
}

QelResult QelEAnnCalloutSubscriber::Register(const QelBaseUnknown_var& definition,
                                             const QelIView_var& view) {
  const QelIDrwCalloutSpec_var spec = definition;
  QEL_REQUIRE_HANDLE(spec);
  const QelBaseUnknown_var callout = this;
  QEL_REQUIRE(QelSucceeded(spec->AddCallout(callout)));
  Registrations made;
  made.Made([&] { QelCleanUp(spec->RemoveCallout(callout)); });
  QEL_REQUIRE_HANDLE(view);
  QEL_TRY(ConnectViewPlane(this, view, /*adding=*/true));
  made.Made([&] { QelCleanUp(ConnectViewPlane(this, view, /*adding=*/false)); });
  QEL_TRY(ConnectMakeUp(this, view, /*adding=*/true));
  made.Keep();
  return kQelOk;
}

QelResult QelEAnnCalloutSubscriber::RemoveConnection() {
  if (!connected_) return kQelOk;
  const QelIDrwEltInView_var inView = this;
  const QelIAnnCalloutModel_var model = this;
  QEL_REQUIRE_HANDLE(inView && model);
  if (const QelIView_var view = inView->GetView()) QEL_TRY(UnregisterFromViews(view));
  QelBaseUnknown_var definition;
  if (const QelResult found = DefinitionOf(model, definition);
      QelFailed(found) || found == kQelFalse) {
    connected_ = 0;
    return kQelOk;
  }
  QEL_REQUIRE_HANDLE(definition);
  const QelIDrwCalloutSpec_var spec = definition;
  QEL_REQUIRE_HANDLE(spec);
  QEL_REQUIRE(QelSucceeded(spec->RemoveCallout(this)));
  connected_ = 0;
  return kQelOk;
}

QelResult QelEAnnCalloutSubscriber::UnregisterFromViews(const QelIView_var& view) {
  QEL_TRY(ConnectMakeUp(this, view, /*adding=*/false));
  return ConnectViewPlane(this, view, /*adding=*/false);
}

/// A new plane of the view rebuilds the callout.
class QelEAnnCalloutViewPlaneObserver : public virtual QelIViewPlaneObserver {
  QEL_CLASS(QelEAnnCalloutViewPlaneObserver, QelBaseUnknown);

 public:
  void OnViewPlaneChanged() override {
    QelGoOn(Rebuild(this), "the build keeps its own error status");
  }
};

/// A new scale of the view measures the callout again from the same vertices.
class QelEAnnCalloutVMUObserver : public virtual QelIDftVMUObserver {
  QEL_CLASS(QelEAnnCalloutVMUObserver, QelBaseUnknown);

 public:
  void OnScaleChanged() override {
    QEL_CHECK_MSG(QelSucceeded(QelAnnCalloutBuildToolbox::UpdateDescription(this)),
                  "Scale modification cannot be taken into account");
  }
  void OnPositionChanged() override {}
  void OnAngleChanged() override {}
};

/// A callout goes with the view that it is the callout of.
class QelEAnnCalloutSheetViewsObserver : public QelESheetViewsObserverAdapter {
  QEL_CLASS(QelEAnnCalloutSheetViewsObserver, QelESheetViewsObserverAdapter);

 public:
  void OnBeforeViewDeleted(QelISheet*, QelIView* view, int flag) override {
    OnViewDeleted(view, flag);
  }
  void OnBeforeViewsDeleted(QelISheet*, QelIView* view, int flag) override {
    OnViewDeleted(view, flag);
  }

 private:
  void OnViewDeleted(QelIView* view, int flag) {
    if (flag != 0) return;
    QEL_CHECK(DeleteIfDefinedBy(view) >= 0);
  }

  /// 0 when the callout was deleted, 1 when it stays; negative when it cannot tell.
  QelResult DeleteIfDefinedBy(QelIView* view) {
    const QelBaseUnknown_var callout = this;  // Held across its own deletion.
    if (!QEL_CHECK(!callout->IsNull() && view)) return kQelFail;
    const QelIAnnCalloutModel_var model = callout;
    QEL_REQUIRE_HANDLE(model);
    QelBaseUnknown_var definition;
    // A definition that is absent (`kQelFalse`) leaves `definition` empty.
    if (!QEL_CHECK(QelSucceeded(DefinitionOf(model, definition)) && definition)) return kQelFail;
    if (!definition->IsEqual(view)) return kQelFalse;
    QelDftModelToolbox::DeleteSpec(callout);
    return kQelOk;
  }
};

/// Which views take a callout, and the request to follow the definition again.
class QelEAnnCalloutDrwElement : public QelAnnDrwElementAdapter {
  QEL_CLASS(QelEAnnCalloutDrwElement, QelAnnDrwElementAdapter);

 public:
  QelResult GetPointedElements(QelListValQelBaseUnknown_var&,
                               QelListValQelBaseUnknown_var&) override {
    return kQelNotImplemented;
  }
  QelResult IsViewValid(QelBaseUnknown* view) override {
    return QelAnnCalloutBuildToolbox::IsViewTypeValidForCalloutCreation(view) ? kQelOk : kQelFail;
  }
  QelResult UpdateElement() override { return Rebuild(this); }
};

}  // namespace

QEL_BIND_TIE(DfAnnCallout, QelIDrwSubscriber, QelEAnnCalloutSubscriber);
QEL_BIND_BOA(DfAnnCallout, QelIViewPlaneObserver, QelEAnnCalloutViewPlaneObserver);
QEL_BIND_BOA(DfAnnCallout, QelIDftVMUObserver, QelEAnnCalloutVMUObserver);
QEL_BIND_BOA(DfAnnCallout, QelISheetViewsObserver, QelEAnnCalloutSheetViewsObserver);
QEL_BIND_BOA(DfAnnCallout, QelIDrwElement, QelEAnnCalloutDrwElement);
