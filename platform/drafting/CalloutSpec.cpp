// The cut of a generated view, as the callouts of the view it was taken from see it, and the
// observers of views: of a view's plane, of its make-up and of the views of a sheet.

#include "platform/drafting/DrawingModel.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelIDrwCalloutSpec.h"
#include "platform/drafting/QelIViewObservers.h"
#include "platform/feature/QelFeature.h"
#include "platform/feature/QelSpecObjectExt.h"
#include "platform/knowledge/QelIUjoParmFactory.h"
#include "platform/object/QelListenerList.h"

QelResult CalloutDefinition::GetPlane(QelMathPlane& plane) const {
  plane = plane_;
  return kQelOk;
}

QelResult MultiPlaneCalloutDefinition::GetVertices(QelList<QelMathPoint2D>& vertices) const {
  vertices = vertices_;
  return kQelOk;
}

namespace {

// The cutting plane as origin and two axes; the vertices of a stepped cut as x, y pairs, none for
// one plane; the parameter that names the view.
const QelAttrKey kCutPlane = QelISpecAttrKey::Intern("CalloutPlane", kQelRealListAttr);
const QelAttrKey kCutVertices = QelISpecAttrKey::Intern("CalloutVertices", kQelRealListAttr);
const QelAttrKey kCutName = QelISpecAttrKey::Intern("CalloutName", kQelChildAttr);
constexpr int kPlaneValues = 9;

[[maybe_unused]] const QelLateType* const kTypes[] = {
    &QelLateType::Extend(kViewBaseType, {{kCutPlane}, {kCutVertices}, {kCutName}}),
};

QelRawColldouble ToDoubles(const QelMathPlane& plane) {
  QelRawColldouble values;
  const QelMathVector origin = plane.GetOrigin() - QelMathPoint{};
  for (const QelMathVector& v : {origin, plane.GetFirstDirection(), plane.GetSecondDirection()}) {
    values.Append(v.x);
    values.Append(v.y);
    values.Append(v.z);
  }
  return values;
}

QelMathPlane ToPlane(const QelRawColldouble& v) {
  return {{v[1], v[2], v[3]}, {v[4], v[5], v[6]}, {v[7], v[8], v[9]}};
}

class CalloutSpecExt : public FeatureExtension,
                       public virtual QelIDrwCalloutSpec,
                       public virtual QelIDrwCalloutSpecEditor {
  QEL_CLASS(CalloutSpecExt, FeatureExtension);

 public:
  QelResult IsMultiPlane(bool& multiPlane) override {
    if (IsNull()) return kQelFail;
    multiPlane = Attributes().GetListSize(kCutVertices) > 0;
    return kQelOk;
  }

  QelResult CreateProfile(std::unique_ptr<CalloutDefinition>& profile) override {
    if (profile) return kQelInvalidArg;
    if (IsNull() || Attributes().GetListSize(kCutPlane) != kPlaneValues) return kQelFail;
    const QelMathPlane plane = ToPlane(Attributes().GetDoubles(kCutPlane));
    const QelRawColldouble& values = Attributes().GetDoubles(kCutVertices);
    if (values.Size() == 0) {
      profile = std::make_unique<InfinitePlaneCalloutDefinition>(plane);
      return kQelOk;
    }
    QelList<QelMathPoint2D> vertices;
    for (int position = 1; position + 1 <= values.Size(); position += 2) {
      vertices.Append({values[position], values[position + 1]});
    }
    profile = std::make_unique<MultiPlaneCalloutDefinition>(plane, std::move(vertices));
    return kQelOk;
  }

  QelResult GetCalloutParameter(QelBaseUnknown_var& parameter) override {
    parameter = Attributes().GetSpecObject(kCutName);
    return parameter ? kQelOk : kQelFail;
  }

  QelResult AddCallout(const QelBaseUnknown_var& callout) override {
    return callouts_.Add(callout.Get());
  }
  QelResult RemoveCallout(const QelBaseUnknown_var& callout) override {
    return callouts_.Remove(callout.Get());
  }

  void SetCuttingPlane(const QelMathPlane& plane) override {
    QelIgnoreResult(Attributes().SetDoubles(kCutPlane, ToDoubles(plane)));
    QelIgnoreResult(Attributes().Unset(kCutVertices));
  }

  void SetCuttingProfile(const QelMathPlane& plane,
                         const QelList<QelMathPoint2D>& vertices) override {
    QelRawColldouble values;
    for (const QelMathPoint2D& vertex : vertices) {
      values.Append(vertex.x);
      values.Append(vertex.y);
    }
    QelIgnoreResult(Attributes().SetDoubles(kCutPlane, ToDoubles(plane)));
    QelIgnoreResult(Attributes().SetDoubles(kCutVertices, std::move(values)));
  }

  QelResult SetCalloutName(const QelUnicodeString& name) override {
    if (const QelIUjoParm_var parameter = Attributes().GetSpecObject(kCutName)) {
      return parameter->Valuate(name);
    }
    const QelIUjoParmFactory_var factory = ContainerOf(GetImpl());
    const QelIUjoParm_var parameter =
        factory ? factory->CreateString(u"CalloutName", name) : nullptr;
    if (!parameter) return kQelFail;
    return Attributes().SetSpecObject(kCutName, parameter);
  }

  QelListValQelBaseUnknown_var ListCallouts() override {
    QelListValQelBaseUnknown_var callouts;
    callouts_.Tell<QelBaseUnknown>([&](QelBaseUnknown& callout) { callouts.Append(&callout); });
    return callouts;
  }

 private:
  QelListenerList callouts_;
};

/// The observers of one object, told of one change.
template <class Observer>
class ObserverList : public virtual QelBaseUnknown {
 public:
  QelResult AddObserver(Observer* observer) { return observers_.Add(observer); }
  QelResult RemoveObserver(Observer* observer) { return observers_.Remove(observer); }
  template <class Hear>
  void Tell(Hear&& hear) {
    observers_.Tell<Observer>(std::forward<Hear>(hear));
  }

 private:
  QelListenerList observers_;
};

class ViewPlaneObservableExt : public ObserverList<QelIViewPlaneObserver>,
                               public virtual QelIViewPlaneObservable {
  QEL_CLASS(ViewPlaneObservableExt, QelBaseUnknown);

 public:
  QelResult AddViewPlaneObserver(QelIViewPlaneObserver* observer) override {
    return AddObserver(observer);
  }
  QelResult RemoveViewPlaneObserver(QelIViewPlaneObserver* observer) override {
    return RemoveObserver(observer);
  }
};

class VMUObservableExt : public ObserverList<QelIDftVMUObserver>,
                         public virtual QelIDftVMUObservable {
  QEL_CLASS(VMUObservableExt, QelBaseUnknown);

 public:
  QelResult AddVMUObserver(QelIDftVMUObserver* observer) override { return AddObserver(observer); }
  QelResult RemoveVMUObserver(QelIDftVMUObserver* observer) override {
    return RemoveObserver(observer);
  }
};

/// The observers among the annotations of a sheet's views, held weakly, taken before the first is
/// told.
QelListValQelBaseUnknown_WR SheetViewsObservers(const QelISheet_var& sheet) {
  QelListValQelBaseUnknown_WR observers;
  if (!sheet) return observers;
  for (const QelIView_var& view : sheet->GetViews()) {
    const QelIDrwDressUp_var dressUp = view->GetDressUp();
    if (!dressUp) continue;
    for (const QelISpecObject_var& annotation : dressUp->ListAnnotations()) {
      if (QelAnswers<QelISheetViewsObserver>(annotation)) observers.Append(annotation.Get());
    }
  }
  return observers;
}

template <class Hear>
void TellSheetViewsObservers(const QelListValQelBaseUnknown_WR& observers, Hear&& hear) {
  for (const QelBaseUnknown_WR& entry : observers) {
    const QelISheetViewsObserver_var observer = entry.Get();
    if (observer) hear(*observer);
  }
}

// Set while several views are deleted at once, which tells its observers once for each view.
int deletingViewsAtOnce = 0;

class ViewLifeCycle : public QelSpecObjectExt {
  QEL_CLASS(ViewLifeCycle, QelSpecObjectExt);

 public:
  void remove(int flag) override {
    const QelIView_var view = this;
    const QelISheet_var sheet = view->GetSheet();
    // A sheet that goes takes its views and all that observes them.
    const QelFeature* sheetFeature = QelFeature::Of(sheet.Get());
    if (deletingViewsAtOnce > 0 || !sheetFeature || sheetFeature->IsDeleting()) {
      QelSpecObjectExt::remove(flag);
      return;
    }
    const QelListValQelBaseUnknown_WR observers = SheetViewsObservers(sheet);
    TellSheetViewsObservers(observers, [&](QelISheetViewsObserver& observer) {
      observer.OnBeforeViewDeleted(sheet.Get(), view.Get(), flag);
    });
    QelSpecObjectExt::remove(flag);
    TellSheetViewsObservers(observers, [&](QelISheetViewsObserver& observer) {
      observer.OnAfterViewDeleted(sheet.Get());
    });
  }
};

}  // namespace

QEL_BIND(kViewBaseType, QelIDrwCalloutSpec, CalloutSpecExt);
QEL_BIND(kViewBaseType, QelIDrwCalloutSpecEditor, CalloutSpecExt);
QEL_BIND(kViewBaseType, QelIViewPlaneObservable, ViewPlaneObservableExt);
QEL_BIND(kViewBaseType, LifeCycleObject, ViewLifeCycle);
QEL_BIND("DrwViewMakeUp", QelIDftVMUObservable, VMUObservableExt);

void AnnounceViewPlane(const QelBaseUnknown_var& view) {
  if (const QelRef<ViewPlaneObservableExt> observable =
          QelCast<ViewPlaneObservableExt>(QelIViewPlaneObservable_var(view).Get())) {
    observable->Tell([](QelIViewPlaneObserver& observer) { observer.OnViewPlaneChanged(); });
  }
}

void AnnounceMakeUp(const QelBaseUnknown_var& makeUp, void (QelIDftVMUObserver::*change)()) {
  if (const QelRef<VMUObservableExt> observable =
          QelCast<VMUObservableExt>(QelIDftVMUObservable_var(makeUp).Get())) {
    observable->Tell([&](QelIDftVMUObserver& observer) { (observer.*change)(); });
  }
}

void QelDftModelToolbox::DeleteSpecs(const QelListValQelBaseUnknown_var& features) {
  QelListValQelISpecObject_var views;
  QelList<QelISheet_var> sheets;
  for (const QelIView_var view : features) {
    if (!view || view->IsNull()) continue;
    views.Append(view);
    if (const QelISheet_var sheet = view->GetSheet(); sheets.Locate(sheet) == 0)
      sheets.Append(sheet);
  }
  QelList<QelListValQelBaseUnknown_WR> observers;
  for (const QelISheet_var& sheet : sheets) observers.Append(SheetViewsObservers(sheet));
  for (const QelIView_var view : views) {
    const QelISheet_var sheet = view->GetSheet();
    if (!sheet) continue;
    TellSheetViewsObservers(observers[sheets.Locate(sheet)], [&](QelISheetViewsObserver& observer) {
      observer.OnBeforeViewsDeleted(sheet.Get(), view.Get(), 0);
    });
  }
  ++deletingViewsAtOnce;
  for (const QelBaseUnknown_var& feature : features) QelDeleteFeature(feature);
  --deletingViewsAtOnce;
  for (int position = 1; position <= sheets.Size(); ++position) {
    TellSheetViewsObservers(observers[position], [&](QelISheetViewsObserver& observer) {
      observer.OnAfterViewDeleted(sheets[position].Get());
    });
  }
}
