// Views with their dress-up, make-up and context in space.

#include "platform/drafting/DrawingModel.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelIDftGenView.h"
#include "platform/drafting/QelIViewObservers.h"
#include "platform/feature/QelOsmSUHandler.h"
#include "platform/visu/Qel2DBagRep.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "platform/visu/QelIModelEvents.h"

namespace {

// Defines the late types of views and of the dress-up and make-up that belong to them, and
// implements their interfaces on top of feature attributes. NewView creates a view and attaches
// its parts. The make-up and space-context setters store a value first and then send events; apart
// from a mere move, these go through AnnouncePositioning, which also marks the representations of
// the contents as out of date. ViewVisu puts those contents in one bag, under the matrix that
// PlacementOf takes from the make-up or else from the mirroring.
constexpr char kDressUpType[] = "DrwDressUp";
constexpr char kMakeUpType[] = "DrwViewMakeUp";

// The keys must stand before the types below: namespace-scope objects of one source file are
// initialised in the order of their definitions.
const QelAttrKey kViewType = QelISpecAttrKey::Intern("ViewType", kQelIntegerAttr);
const QelAttrKey kLocked = QelISpecAttrKey::Intern("Locked", kQelBooleanAttr);
const QelAttrKey kGeometry = QelISpecAttrKey::Intern("Geometry", kQelChildListAttr);
const QelAttrKey kDressUp = QelISpecAttrKey::Intern("DressUp", kQelChildAttr);
const QelAttrKey kMakeUp = QelISpecAttrKey::Intern("MakeUp", kQelChildAttr);
const QelAttrKey kRatio = QelISpecAttrKey::Intern("Ratio", kQelRealAttr);
const QelAttrKey kMirror = QelISpecAttrKey::Intern("Mirror", kQelIntegerAttr);
// The origin and the two axes.
const QelAttrKey kPlane = QelISpecAttrKey::Intern("Plane", kQelRealListAttr);
const QelAttrKey kAnnotations = QelISpecAttrKey::Intern("Annotations", kQelChildListAttr);
const QelAttrKey kArrows = QelISpecAttrKey::Intern("Arrows", kQelChildListAttr);
const QelAttrKey kX = QelISpecAttrKey::Intern("X", kQelRealAttr);
const QelAttrKey kY = QelISpecAttrKey::Intern("Y", kQelRealAttr);
const QelAttrKey kScale = QelISpecAttrKey::Intern("ViewScale", kQelRealAttr);
const QelAttrKey kAngle = QelISpecAttrKey::Intern("ViewAngle", kQelRealAttr);

// The array exists to run the Define calls during static initialisation. A base stands before the
// types that name it. DfView adds MakeUp, so DfDifViewRoot has it too, while DfDrwDetail and
// DfViewNalt derive straight from the base and do not.
[[maybe_unused]] const QelLateType* const kViewTypes[] = {
    &QelLateType::Define(kViewBaseType, "", kQelDraftCatalog,
                         {{kViewType}, {kLocked}, {kGeometry}, {kDressUp}}),
    &QelLateType::Define(DfView, kViewBaseType, kQelDraftCatalog, {{kMakeUp}}),
    &QelLateType::Define(DfDrwDetail, kViewBaseType, kQelDraftCatalog),
    &QelLateType::Define(DfDifViewRoot, DfView, kQelDraftCatalog),
    &QelLateType::Define(
        DfViewNalt, kViewBaseType, kQelDraftCatalog,
        {{kRatio, 1.0}, {kMirror, static_cast<int>(QelDftMirror::None)}, {kPlane}}),
};
// Kept as a reference because NewView instantiates this startup directly, without a look-up by
// name.
const QelLateType& kDressUpStartup =
    QelLateType::Define(kDressUpType, "", kQelDraftCatalog, {{kAnnotations}, {kArrows}});
// The scale starts at 1.0 because GetTransformation multiplies by it, and a factor of zero would
// collapse the view to a point.
const QelLateType& kMakeUpStartup =
    QelLateType::Define(kMakeUpType, "", kQelDraftCatalog, {{kX}, {kY}, {kScale, 1.0}, {kAngle}});

// What a view shows makes up for its scale, angle and mirroring, and so must be drawn again.
void AnnouncePositioning(const QelIView_var& view) {
  // GetView gives null for a make-up whose father is not a view, so there may be nothing to
  // announce.
  if (!view) return;
  DispatchCallbacks(*PositioningPublisherOf(view), ViewPositioningNotification());
  // The contents are marked before the modify event goes out, so that a redraw it causes does not
  // reuse their old representations.
  for (const QelISpecObject_var& element : ListContents(*view)) {
    if (const QelI2DGeoVisu_var visu = element) visu->SetRepNotUpToDate();
  }
  QelDfsVisuEventsToolbox::DispatchModify(view.Get());
}

// Keeps annotations and arrows in two child lists of the dress-up feature. Both go through Add,
// which sends the modify event only once the element is adopted; a failed adoption returns early
// and sends nothing.
class DressUpExt : public FeatureExtension, public virtual QelIDrwDressUp {
  QEL_CLASS(DressUpExt, FeatureExtension);

 public:
  QelResult AddAnnotation(const QelBaseUnknown_var& annotation) override {
    return Add(kAnnotations, annotation);
  }
  QelResult AddArrow(const QelBaseUnknown_var& arrow) override { return Add(kArrows, arrow); }
  QelListValQelISpecObject_var ListAnnotations() override {
    return Attributes().GetSpecObjects(kAnnotations);
  }
  QelListValQelISpecObject_var ListArrows() override {
    return Attributes().GetSpecObjects(kArrows);
  }

 private:
  QelResult Add(QelAttrKey list, const QelBaseUnknown_var& element) {
    QEL_TRY(Adopt(list, element));
    QelDfsVisuEventsToolbox::DispatchModify(this);
    return kQelOk;
  }
};

// Answers for the view from the attributes of its feature. The one thing held outside them is the
// object from which positioning events are published.
class ViewExt : public FeatureExtension, public virtual QelIView, public virtual QelIDrwLock {
  QEL_CLASS(ViewExt, FeatureExtension);

 public:
  QelISheet_var GetSheet() override { return Feature()->GetFather(); }
  QelViewType GetViewType() override { return QelViewType{Attributes().GetInteger(kViewType)}; }
  void SetViewType(QelViewType type) override {
    QelIgnoreResult(Attributes().SetInteger(kViewType, static_cast<int>(type)));
  }
  QelIDrwDressUp_var GetDressUp() override { return Attributes().GetSpecObject(kDressUp); }
  QelListValQelISpecObject_var ListGeometry() override {
    return Attributes().GetSpecObjects(kGeometry);
  }

  // The element must belong to the view before the create event names the view as its parent.
  QelResult AddGeometry(const QelBaseUnknown_var& element) override {
    QEL_TRY(Adopt(kGeometry, element));
    QelDfsVisuEventsToolbox::DispatchCreate(element.Get(), this);
    return kQelOk;
  }

  int GetGenerationState() override { return GenerationStateOf(*this); }
  // The view is asked for a second interface on the same object; one that does not answer to it
  // has no source, and the result is null.
  QelBaseUnknown_var GetSourceElement() override {
    const QelIDftAxisSysteme_var generation = this;
    return generation ? generation->GetLinkObject() : nullptr;
  }

  bool IsLocked() override { return Attributes().GetBoolean(kLocked); }
  void SetLocked(bool locked) override {
    QelIgnoreResult(Attributes().SetBoolean(kLocked, locked));
  }

  // The pointer is owned by positioning_ and is good only as long as this extension lives.
  QelBaseUnknown* PositioningPublisher() const { return positioning_.Get(); }

 private:
  // A publisher of its own keeps the subscribers to positioning apart from those that listen to
  // the view itself.
  QelRef<QelBaseUnknown> positioning_ = QelMake<QelBaseUnknown>();
};

// Adds no members: its binding lets a detail be recognised by asking for QelI2DDetail.
class DetailExt : public virtual QelI2DDetail {
  QEL_CLASS(DetailExt, QelBaseUnknown);
};

// Holds the placement of a view. The make-up is a child of its view, which is why GetView returns
// the father. Observers are called after the value is stored, so they can read the new one.
class MakeUpExt : public FeatureExtension, public virtual QelIDftViewMakeUp {
  QEL_CLASS(MakeUpExt, FeatureExtension);

 public:
  QelIView_var GetView() override { return Feature()->GetFather(); }

  QelMathPoint2D GetPosition() override {
    return {Attributes().GetDouble(kX), Attributes().GetDouble(kY)};
  }
  // A move leaves scale and angle alone, so the contents keep their representations and only the
  // view is reported as modified. Both coordinates are stored before the observers are called, so
  // that they do not see half a move.
  void SetPosition(QelMathPoint2D position) override {
    QelIgnoreResult(Attributes().SetDouble(kX, position.x));
    QelIgnoreResult(Attributes().SetDouble(kY, position.y));
    AnnounceMakeUp(this, &QelIDftVMUObserver::OnPositionChanged);
    QelDfsVisuEventsToolbox::DispatchModify(GetView().Get());
  }

  double GetScale() override { return Attributes().GetDouble(kScale); }
  void SetScale(double scale) override {
    QelIgnoreResult(Attributes().SetDouble(kScale, scale));
    AnnounceMakeUp(this, &QelIDftVMUObserver::OnScaleChanged);
    AnnouncePositioning(GetView());
  }

  double GetAngle() override { return Attributes().GetDouble(kAngle); }
  void SetAngle(double angle) override {
    QelIgnoreResult(Attributes().SetDouble(kAngle, angle));
    AnnounceMakeUp(this, &QelIDftVMUObserver::OnAngleChanged);
    AnnouncePositioning(GetView());
  }

  // The order of the factors matters, since a translation does not commute with scaling or
  // rotation: exchanging them would put the view elsewhere unless the scale is 1 and the angle 0.
  QelMathTransformation2D GetTransformation() override {
    return QelMathTransformation2D::Scaling(GetScale()) *
           QelMathTransformation2D::Rotation(GetAngle()) *
           QelMathTransformation2D::Translation(GetPosition().AsVector());
  }
};

// Holds ratio, mirroring and plane of a view in space. The context sits on the view itself, so the
// setters announce this object and not a father.
class SpaceContextExt : public FeatureExtension, public virtual QelIDft3DViewContext {
  QEL_CLASS(SpaceContextExt, FeatureExtension);

 public:
  double GetRatio() override { return Attributes().GetDouble(kRatio); }
  void SetRatio(double ratio) override {
    QelIgnoreResult(Attributes().SetDouble(kRatio, ratio));
    AnnouncePositioning(this);
  }

  // LeftToRight, UpsideDown and Both all count as mirrored. On failure the caller's value is left
  // as it was.
  QelResult IsMirrored(bool& mirrored) override {
    QelDftMirror mirror = QelDftMirror::None;
    QEL_TRY(GetMirror(mirror));
    mirrored = mirror != QelDftMirror::None;
    return kQelOk;
  }
  // For a null feature the argument stays untouched; PlacementOf ignores the failure and relies on
  // the None it started with.
  QelResult GetMirror(QelDftMirror& mirror) override {
    if (IsNull()) return kQelFail;
    mirror = QelDftMirror{Attributes().GetInteger(kMirror)};
    return kQelOk;
  }
  void SetMirror(QelDftMirror mirror) override {
    QelIgnoreResult(Attributes().SetInteger(kMirror, static_cast<int>(mirror)));
    AnnouncePositioning(this);
  }

  // List indices start at 1. A plane with origin (0, 0, 5) and directions (1, 0, 0) and (0, 1, 0)
  // is stored as 0, 0, 5, 1, 0, 0, 0, 1, 0, so v[3] is 5. SetPlane must write the same order.
  QelMathPlane GetPlane() override {
    if (!Attributes().HasValue(kPlane)) return {};
    const QelRawColldouble& v = Attributes().GetDoubles(kPlane);
    return {{v[1], v[2], v[3]}, {v[4], v[5], v[6]}, {v[7], v[8], v[9]}};
  }
  void SetPlane(const QelMathPlane& plane) override {
    const QelMathPoint& o = plane.GetOrigin();
    const QelMathVector& u = plane.GetFirstDirection();
    const QelMathVector& v = plane.GetSecondDirection();
    QelIgnoreResult(Attributes().SetDoubles(kPlane, {o.x, o.y, o.z, u.x, u.y, u.z, v.x, v.y, v.z}));
    AnnouncePositioning(this);
  }
};

// A view in space is shown as its viewer sees it.
QelMathTransformation2D PlacementOf(const QelIView_var& view) {
  // A make-up decides alone; mirroring is looked at only for a view without one.
  if (const auto makeUp = QelDftModelToolbox::FindMakeup(view)) return makeUp->GetTransformation();
  using enum QelDftMirror;
  QelDftMirror mirror = None;
  if (const QelIDft3DViewContext_var context = view) QelIgnoreResult(context->GetMirror(mirror));
  // LeftToRight gives the factors (-1, 1), UpsideDown (1, -1) and Both (-1, -1). Without a context
  // or mirroring they are (1, 1), which changes nothing.
  return QelMathTransformation2D::AxisScaling(mirror == LeftToRight || mirror == Both ? -1 : 1,
                                              mirror == UpsideDown || mirror == Both ? -1 : 1);
}

class ViewVisu : public QelExtIVisu {
  QEL_CLASS(ViewVisu, QelExtIVisu);

 public:
  QelRef<Qel2DRep> BuildRep() override {
    const QelIView_var view = this;
    const auto bag = QelMake<Qel2DBagRep>();
    // The placement is set once on the bag and so holds for every element added to it.
    bag->SetMatrix(PlacementOf(view));
    for (const QelISpecObject_var& element : ListContents(*view)) AddRepOf(element, *bag);
    return bag;
  }
};

}  // namespace

QEL_BIND(kViewBaseType, QelIView, ViewExt);
QEL_BIND(kViewBaseType, QelIDrwLock, ViewExt);
QEL_BIND(kViewBaseType, QelI2DGeoVisu, ViewVisu);
QEL_BIND(DfDrwDetail, QelI2DDetail, DetailExt);
QEL_BIND(DfViewNalt, QelIDft3DViewContext, SpaceContextExt);
QEL_BIND(kDressUpType, QelIDrwDressUp, DressUpExt);
QEL_BIND(kMakeUpType, QelIDftViewMakeUp, MakeUpExt);

// Null for an empty view or one without a make-up, which PlacementOf takes as the sign to use the
// mirroring.
QelIDftViewMakeUp_var QelDftModelToolbox::FindMakeup(const QelIView_var& view) {
  const QelISpecAttrAccess_var attributes = view;
  return attributes ? attributes->GetSpecObject(kMakeUp) : nullptr;
}

QelBaseUnknown* PositioningPublisherOf(const QelIView_var& view) {
  const ViewExt* extension = QelCast<ViewExt>(view.Get());
  return extension ? extension->PositioningPublisher() : nullptr;
}

QelIView_var NewView(const QelIContainer_var& container, std::string_view lateType,
                     QelViewType type) {
  const QelLateType* startup = QelLateType::Find(lateType);
  // The late type must be the view base or derived from it, because the attributes written below
  // are declared there.
  if (!startup || !startup->Meta().IsAKindOf(kViewBaseType)) return nullptr;
  const QelISpecAttrAccess_var view = QelOsmSUHandler(*startup).Instanciate(container);
  if (!view) return nullptr;

  QelIgnoreResult(view->SetInteger(kViewType, static_cast<int>(type)));
  const QelISpecObject_var dressUp = QelOsmSUHandler(kDressUpStartup).Instanciate(container);
  QelIgnoreResult(view->SetSpecObject(kDressUp, dressUp));
  // DressUpExt sends its modify events from the dress-up, so the dress-up is linked to its view
  // here.
  QelDfsVisuEventsToolbox::Connect(view.Get(), dressUp.Get());
  // Of the types defined above, DfView and DfDifViewRoot pass this test.
  if (view->HasAttribute(kMakeUp)) {
    QelIgnoreResult(
        view->SetSpecObject(kMakeUp, QelOsmSUHandler(kMakeUpStartup).Instanciate(container)));
  }
  return view;
}
