#include "platform/drafting/DrawingModel.h"

#include "platform/visu/Qel2DBagRep.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "platform/visu/QelIModelEvents.h"

namespace {

const QelAttrKey kCopyOfDefault = QelISpecAttrKey::Intern("CopyOfDefault", kQelBooleanAttr);

}  // namespace

QelResult FeatureExtension::Adopt(QelAttrKey list, const QelBaseUnknown_var& child) {
  const QelISpecObject_var feature = child;
  if (feature.IsNull()) return kQelInvalidArg;
  const QelISpecObject_var formerFather = feature->GetFather();
  if (IsEqual(formerFather.Get())) return kQelFalse;

  QEL_TRY(Attributes().SetSpecObject(list, feature));
  if (const QelIModelEvents_var events = formerFather) {
    events->Dispatch(QelDelete(child.Get()));
    events->DeconnectFrom(child.Get());
  }
  QelDfsVisuEventsToolbox::Connect(this, child.Get());
  return kQelOk;
}

QelIContainer_var ContainerOf(const QelBaseUnknown_var& element) {
  if (const QelISpecObject_var feature = element) return feature->GetFeatContainer();
  return element;
}

QelListValQelISpecObject_var ListContents(QelIView& view) {
  QelListValQelISpecObject_var contents = view.ListGeometry();
  if (const QelIDrwDressUp_var dressUp = view.GetDressUp()) {
    std::ranges::move(dressUp->ListArrows(), std::back_inserter(contents.Items()));
    std::ranges::move(dressUp->ListAnnotations(), std::back_inserter(contents.Items()));
  }
  return contents;
}

void AddRepOf(const QelBaseUnknown_var& element, Qel2DBagRep& bag) {
  if (const QelI2DGeoVisu_var visu = element) QelIgnoreResult(bag.AddChild(visu->GiveRep()));
}

void MarkAsCopyOfDefault(const QelISpecObject_var& feature) {
  feature->AddAttribute(kCopyOfDefault);
}

bool TakeMarkOfDefault(const QelISpecObject_var& feature) {
  if (!feature || !QelISpecAttrAccess_var(feature)->HasAttribute(kCopyOfDefault)) return false;
  feature->RemoveAttribute(kCopyOfDefault);
  return true;
}
