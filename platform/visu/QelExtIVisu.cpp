/*
 * Keeps the current rep of an object, builds it when asked and marks it stale when it no longer
 * holds. `GiveRep` is the way in: it hands out the rep as it is or has `Rebuild` make one, tag it
 * with the object and apply the graphic properties. The path methods walk objects and reps in
 * step, each object adding its part and handing the rest to the next one that has a visualisation.
 * `DecodeGraphic` goes the other way and depends on the tags that `Rebuild` set.
 */
#include "platform/object/QelEvents.h"
#include "platform/system/QelScopedValue.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "platform/visu/QelIVisProperties.h"
#include "platform/visu/QelStoredVisProperties.h"

QelExtIVisu::~QelExtIVisu() {
  // Others may hold the rep longer than this object lives; the mark tells them that it no longer
  // counts.
  if (rep_) rep_->MarkStale();
}

QelRef<Qel2DRep> QelExtIVisu::GiveRep() {
  // An object that is asked again while it builds shows itself, which has to end somewhere.
  if (IsNull() || building_) return {};
  if (!IsRepUpToDate()) Rebuild();
  return rep_;
}

void QelExtIVisu::Rebuild() {
  const QelScopedValue building(building_, true);
  // The old rep is marked stale before it is let go, so that whatever still holds it can tell.
  if (rep_) UnreferenceRep();
  QelRef<Qel2DRep> rep = BuildRep();
  if (rep) {
    rep->SetModelIdentificator(GetImpl());
    SetGraphicAttribut(*rep);
    WatchDeletion();
  }
  rep_ = std::move(rep);
  // Set even where nothing was built, or an object that shows nothing would be built again at each
  // call.
  upToDate_ = true;
}

// A deleted object may be held on, and must still leave the reps that show it.
void QelExtIVisu::WatchDeletion() {
  // Registers the callback once, however often the rep is rebuilt.
  if (std::exchange(watchesDeletion_, true)) return;
  AddCallback(this, this, QelDeleteNotification::ClassName(),
              [this](QelBaseUnknown&, const QelNotification&) { SetRepNotUpToDate(); });
}

void QelExtIVisu::UnreferenceRep() {
  SetRepNotUpToDate();
  rep_.Reset();
}

void QelExtIVisu::SetVisuRep(QelRef<Qel2DRep> rep) {
  // Giving the current rep again must not mark it stale, for it stays in use.
  if (rep != rep_) SetRepNotUpToDate();
  rep_ = std::move(rep);
  // Unlike in `Rebuild`, no rep counts as not up to date here, so the next `GiveRep` builds one.
  upToDate_ = static_cast<bool>(rep_);
}

void QelExtIVisu::SetRepNotUpToDate() {
  upToDate_ = false;
  if (rep_) rep_->MarkStale();
}

QelResult QelExtIVisu::BuildRepPath(QelPathElement& path, QelRepPath& reps) {
  return AppendReps(path, reps, &QelI2DGeoVisu::BuildRepPath);
}

QelResult QelExtIVisu::BuildHighlightLook(QelPathElement& path, QelRepPath& reps) {
  return AppendReps(path, reps, &QelI2DGeoVisu::BuildHighlightLook);
}

QelResult QelExtIVisu::AppendReps(QelPathElement& path, QelRepPath& reps,
                                  QelResult (QelI2DGeoVisu::*step)(QelPathElement&, QelRepPath&)) {
  const QelRef<Qel2DRep> rep = GiveRep();
  if (!rep) return kQelFail;
  reps.AddChildElement(rep.Get());
  // Objects without a visualisation are passed over, and the first that has one takes the rest of
  // the path. For A, B, C where B has none, the reps of A and C are appended. The call through
  // `step` is virtual, so the next object's own version runs.
  while (QelBaseUnknown* next = path.Next()) {
    if (const QelI2DGeoVisu_var visu = next) return (visu.Get()->*step)(path, reps);
  }
  return kQelOk;
}

QelResult QelExtIVisu::DecodeGraphic(QelPickPath& picked, QelPathElement& path) {
  path.AddChildElement(GetImpl());
  // A rep whose object has no visualisation adds nothing to the path, so the parts inside an
  // object's rep are skipped until the rep of another object comes.
  while (const Qel2DRep* next = picked.Next()) {
    const QelI2DGeoVisu_var visu = next->GetModelIdentificator().Get();
    if (visu) return visu->DecodeGraphic(picked, path);
  }
  return kQelOk;
}

void QelExtIVisu::SetGraphicAttribut(Qel2DRep& rep) {
  const QelIVisProperties_var properties = this;
  if (!properties) return;

  if (HasLineParts(rep)) {
    QelVisPropertiesValues line;
    GetLineGraphicAttribute(*properties, line);
    SetLineGraphicAttribute(rep, QelVisPropertyType::All, line);
  }

  const QelStoredVisProperties stored(this);
  // Reads stored values only, so the standard white is not painted into an object that was given
  // no fill.
  const QelVisPropertiesValues fill =
      stored.ReadOver(QelVisGeometry::Fill, QelVisSubElement::FrameFill);
  if (fill.color || fill.opacity) SetMeshGraphicAttribute(rep, QelVisPropertyType::All, fill);

  // Only hiding is applied: a rep that was built hidden stays so even where the object is stored
  // as shown.
  if (!stored.Read().shown.value_or(true)) {
    QelGraphicAttributeSet attributes = rep.GetGraphicAttributeSet();
    attributes.SetHidden(true);
    rep.SetGraphicAttributeSet(attributes);
  }
}

bool QelExtIVisu::HasLineParts(Qel2DRep&) { return true; }

void QelExtIVisu::GetLineGraphicAttribute(QelIVisProperties& properties,
                                          QelVisPropertiesValues& values) {
  using enum QelVisPropertyType;
  for (const QelVisPropertyType type : {Color, LineType, Width}) {
    QelVisPropertiesValues read;
    const QelResult result = properties.GetPropertiesAtt(read, type, QelVisGeometry::Lines);
    // A standard value is dropped although reading it succeeded. Otherwise a rep built with dashed
    // lines would turn solid as soon as its object was given just a colour.
    if (QelSucceeded(result) && result != kQelStandardValue) values.Merge(read, type);
  }
}

void QelExtIVisu::SetLineGraphicAttribute(Qel2DRep& rep, QelVisPropertyType type,
                                          const QelVisPropertiesValues& values) {
  rep.ApplyLineProperties(type, values);
}

void QelExtIVisu::SetMeshGraphicAttribute(Qel2DRep& rep, QelVisPropertyType type,
                                          const QelVisPropertiesValues& values) {
  rep.ApplyFillProperties(type, values);
}
