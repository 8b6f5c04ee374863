/*
 * Carries an earlier annotation over to the new one that replaces it. MigrateAnnotationData runs
 * the steps in a fixed order: graphics, leaders and text properties, then the place, then the
 * links, and last alias and owner. Links go two ways: those that the old annotation holds are
 * copied to the new one, while those that others hold on the old one are moved by Redirection.
 * Most steps hand their failures to WhatItGives, so that one loss does not stop the rest.
 */
#include "QelDrwMigrateExt.h"

#include "QelAnnPartProperties.h"
#include "QelDrwAssociativeLinks.h"
#include "QelDrwLeaderTree.h"

#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelIDrwDefaultContainer.h"
#include "platform/drafting/QelIDrwEltInView.h"
#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelSpecCopy.h"
#include "platform/system/QelEnvironment.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

// The spacing that the earlier annotations were drawn with.
constexpr double kEarlierCharacterSpacing = 0.2;

/// An earlier annotation gives what it can: a step that fails leaves the new one's own value.
void WhatItGives(QelResult result) {
  QelGoOn(result, "an earlier annotation gives what it can, and the migration goes on");
}

// A missing link and one already connected are both passed over, so callers need not test the
// copies they made.
void Connect(const QelIDrwSubscriber_var& link) {
  if (link && !link->IsConnected()) WhatItGives(link->DoConnection());
}

void MigrateGraphicProperties(const QelIVisProperties_var& from, const QelIVisProperties_var& to) {
  const QelIDrwTextProperties_var text = from;
  // The colour comes from the text properties, so an old annotation without them passes on none of
  // its graphic properties.
  if (!from || !to || !QEL_CHECK_HANDLE(text)) return;
  unsigned red = 0, green = 0, blue = 0, alpha = 0;
  WhatItGives(text->GetColor(red, green, blue, alpha));
  QelVisPropertiesValues values{.color = QelAnnPartProperties::ColorOf(red, green, blue),
                                .lineType = kQelSolidLine,
                                .width = kQelThinLine};

  using enum QelVisPropertyType;
  for (const auto type : {Show, Layer, Pick}) {
    WhatItGives(from->GetPropertiesAtt(values, type, QelVisGeometry::General));
  }
  // The lines take the full set, with the colour of the text and a thin solid line; the general
  // geometry below takes just visibility, layer and pick. A refusal ends the transfer quietly,
  // keeping what was already set.
  if (QelFailed(to->SetPropertiesAtt(values, All, QelVisGeometry::Lines))) return;
  for (const auto type : {Show, Layer, Pick}) {
    if (QelFailed(to->SetPropertiesAtt(values, type, QelVisGeometry::General))) return;
  }
}

void MigratePosition(QelIDrwAnnotation& from, QelIDrwAnnotation& to) {
  double x = 0, y = 0;
  from.GetPosition(x, y);
  to.SetPosition(x, y);
}

void MigrateAssociativeLinks(QelIDrwAnnotation& from, QelIDrwAnnotation& to) {
  const QelIContainer_var container = QelAnnViewContAccessTool::GetDrwCont(&to);
  const QelDrwAssociativeLinks links(from);
  // The copy is made in the container of the new annotation, and is set on it before being
  // connected.
  const QelIDrwAssociativePosition_var position = InstanciateForCopy(links.position, container);
  if (position) WhatItGives(to.SetAssociativePosition(position));
  Connect(position);

  const QelIDrwAssociativeOrientation_var orientation =
      InstanciateForCopy(links.orientation, container);
  if (orientation) WhatItGives(to.SetAssociativeOrientation(orientation));
  Connect(orientation);

  // Without a copied link the place set earlier by MigrateAnnotationData stands, and no build is
  // needed.
  if (!position && !orientation) return;
  WhatItGives(QelISpecObject_var(&to)->Build());
  // The old coordinates are written again after the build, so that they prevail over a place the
  // build may have worked out from the links.
  MigratePosition(from, to);
}

/// Moves the links that it is shown from one annotation to another, until one refuses.
class Redirection {
 public:
  Redirection(QelBaseUnknown* from, QelBaseUnknown* to) : from_(from), to_(to) {}

  /// That of the last attachment.
  QelResult GetResult() const { return result_; }

  void ApplyToAnnotation(QelIDrwAnnotation& annotation) {
    const QelDrwAssociativeLinks links(annotation);
    ApplyToLinks(links.position, links.orientation);
    ApplyToLeadersOf(&annotation);
  }

  void ApplyToLeadersOf(const QelIDrwEltWithLeader_var& carrier) {
    // The visitor returns true even after a refusal; Apply itself then turns the remaining links
    // away.
    VisitLeaderTree(carrier, [this](QelIDrwEltWithLeader&, QelIDrwLeader& leader) {
      ApplyToLinks(leader.GetPointAssoc(), leader.GetOrientAssoc());
      return true;
    });
  }

 private:
  void ApplyToLinks(const QelIDrwAssociativeReference_var& position,
                    const QelIDrwAssociativeReference_var& orientation) {
    Apply(position, "AssocPos still connected after RemoveConnection()");
    Apply(orientation, "AssocOrient still connected after RemoveConnection()");
  }

  void Apply(const QelIDrwAssociativeReference_var& link, const char* stillConnected) {
    // Links to other elements stay untouched, and one already moved no longer refers to `from_`,
    // so visiting the same follower twice does no harm. Only kQelFail ends the redirection;
    // another code is overwritten by the next attachment.
    if (result_ == kQelFail || !link || link->GetElement() != from_) return;
    const QelIDrwSubscriber_var subscriber = link;
    if (!QEL_CHECK_HANDLE(subscriber)) return;
    // The connection is removed while the link still refers to the old element, before Attach
    // changes that.
    QelGoOn(subscriber->RemoveConnection(), "a connection left in place is reported below");
    static_cast<void>(QEL_CHECK_MSG(!subscriber->IsConnected(), stillConnected));
    result_ = link->Attach(to_);
  }

  QelBaseUnknown_var from_;
  QelBaseUnknown_var to_;
  QelResult result_ = kQelOk;
};

/// The annotation of that dress-up which a feature is a part of, if any.
QelIDrwAnnotation_var HolderIn(const QelIDrwDressUp_var& dressUp, QelISpecObject_var part) {
  while (part && part->GetFather() != dressUp) part = part->GetFather();
  // Null when the climb ran past the top without meeting the dress-up, or when the feature
  // directly below it is no annotation.
  return part;
}

}  // namespace

int QelDrwMigratePreCond() { return QelIsSwitchSet("Qel_DrwMigrate_LA") ? 1 : 0; }

// The old code is taken by value, so a caller may pass the same variable for both, as
// MigrateLeaders does.
QelResult QelDrwMigrateExt::ConvertLeaderAnchorPoint(int oldAnchor, int& newAnchor) {
  newAnchor = oldAnchor;
  return kQelOk;
}

QelResult QelDrwMigrateExt::CheckDressUpElement() { return kQelOk; }

QelResult QelDrwMigrateExt::MigrateTextProperties(QelBaseUnknown* oldProperties,
                                                  QelIDrwTextProperties* newProperties) {
  if (!oldProperties || !newProperties) return kQelInvalidArg;
  QEL_TRY(newProperties->SetValue(oldProperties));
  // Set after the old values are taken over, so that the fixed spacing prevails over theirs.
  QEL_TRY(newProperties->SetCharacterSpacing(kEarlierCharacterSpacing));
  return kQelOk;
}

QelResult QelDrwMigrateExt::HandleDressUp(QelISpecObject* oldElement, Place& where) {
  where = Place::Unknown;
  if (!oldElement) return kQelFail;
  if (QelAnswers<QelIDrwDressUp>(oldElement->GetFather())) {
    where = Place::View;
    // `where` already says View here even if the check refuses the element, so a caller must look
    // at the result as well as the place.
    return QelOkIf(QelSucceeded(CheckDressUpElement()));
  }
  // An element outside a dress-up is accepted just where its container has defaults; otherwise
  // `where` stays Unknown.
  if (!QelDefaultsOf(oldElement->GetFeatContainer())) return kQelFail;
  where = Place::Defaults;
  return kQelOk;
}

QelResult QelDrwMigrateExt::MigrateAnnotationData(QelBaseUnknown* oldAnnotation,
                                                  QelBaseUnknown* newAnnotation) {
  if (!oldAnnotation || !newAnnotation) return kQelInvalidArg;
  MigrateGraphicProperties(oldAnnotation, newAnnotation);
  MigrateLeaders(oldAnnotation, newAnnotation);
  // The temporary handles live until the end of the statement, which keeps the raw pointers valid
  // during the call. A side without text properties gives null, and the resulting kQelInvalidArg
  // is passed over.
  WhatItGives(MigrateTextProperties(QelIDrwTextProperties_var(oldAnnotation).Get(),
                                    QelIDrwTextProperties_var(newAnnotation).Get()));

  const QelIDrwAnnotation_var from = oldAnnotation, to = newAnnotation;
  // The new annotation is placed before anything follows it, or its followers would turn with it.
  if (from && to) {
    MigratePosition(*from, *to);
    to->SetOrientation(from->GetOrientation());
  }
  // Needs no annotation interface, so it runs even when the placement above was skipped. An old
  // annotation without a view or dress-up fails here, and the migration still continues.
  WhatItGives(RedirectAssociativity(oldAnnotation, newAnnotation));
  if (from && to) MigrateAssociativeLinks(*from, *to);

  const QelIAlias_var oldAlias = oldAnnotation, newAlias = newAnnotation;
  if (oldAlias && newAlias) newAlias->SetAlias(oldAlias->GetAlias());
  const QelIOwner_var oldOwner = oldAnnotation, newOwner = newAnnotation;
  if (oldOwner && newOwner) newOwner->SetOwner(oldOwner->GetOwner());
  // Success means that both arguments were there; steps that failed on the way do not show in it.
  return kQelOk;
}

void QelDrwMigrateExt::MigrateLeaders(QelBaseUnknown* oldAnnotation,
                                      QelBaseUnknown* newAnnotation) {
  const QelIDrwEltWithLeader_var from = oldAnnotation, to = newAnnotation;
  if (!from || !to) return;
  const QelIContainer_var container = QelAnnViewContAccessTool::GetDrwCont(from);
  // Leaders are numbered from 1. The count is asked again on each turn, so the two annotations
  // must be different objects, or the added copies would prolong the loop.
  for (int index = 1; index <= from->GetNbLeader(); ++index) {
    const QelIDrwLeader_var leader = from->GetLeader(index);
    const QelIDrwLeader_var copy = CopyLeader(leader, container, to);
    // A leader that cannot be copied is left out, and the others still follow.
    if (!copy) continue;
    int anchor = leader->GetAnchorPoint();
    QelGoOn(ConvertLeaderAnchorPoint(anchor, anchor),
            "a kind that does not convert a code keeps it");
    copy->SetAnchorPoint(anchor);
  }
}

QelIDrwLeader_var QelDrwMigrateExt::CopyLeader(const QelIDrwLeader_var& leader,
                                               const QelIContainer_var& container,
                                               const QelIDrwEltWithLeader_var& owner) {
  const QelIDrwLeader_var copy = InstanciateForCopy(leader, container);
  if (!copy) return nullptr;
  // Cleared before the owner takes the leader, so that the copy does not arrive with the
  // attachment of the original.
  copy->SetAttachElem(nullptr);
  owner->AddLeader(copy);
  // The links are connected once the copy belongs to its new owner.
  Connect(copy->GetPointAssoc());
  Connect(copy->GetOrientAssoc());
  // Set after AddLeader, so that the symbol of the old leader is the one that remains.
  copy->SetSymbolType(leader->GetSymbolType());
  return copy;
}

QelResult QelDrwMigrateExt::RedirectAssociativity(QelBaseUnknown* oldAnnotation,
                                                  QelBaseUnknown* newAnnotation) {
  if (!oldAnnotation || !newAnnotation) return kQelInvalidArg;
  const QelIDrwEltInView_var element = oldAnnotation;
  const QelIView_var view = element ? element->GetView() : nullptr;
  const QelIDrwDressUp_var dressUp = view ? view->GetDressUp() : nullptr;
  // The dress-up bounds the search: followers are looked for in the view of the old annotation,
  // and without one nothing is moved.
  if (!dressUp) return kQelFail;

  // Going by what points at it spares each migration a pass over the whole view.
  Redirection redirection(oldAnnotation, newAnnotation);
  for (const QelISpecObject_var& link : QelISpecObject_var(element)->ListPointing()) {
    if (!QelAnswers<QelIDrwAssociativeReference>(link)) continue;
    // The link serves to find its follower, whose own links and leaders are then all examined. A
    // follower with both a position and an orientation on the old annotation is met twice, and the
    // second time finds nothing left to move.
    if (const auto follower = HolderIn(dressUp, link)) redirection.ApplyToAnnotation(*follower);
  }
  return redirection.GetResult();
}

QelResult QelDrwMigrateExt::RedirectLeaderAssociativity(const QelIDrwLeader_var& leader,
                                                        QelBaseUnknown* oldAnnotation,
                                                        QelBaseUnknown* newAnnotation) {
  if (!leader || !oldAnnotation || !newAnnotation) return kQelInvalidArg;
  // The leader is treated as a carrier of further leaders; one that cannot carry any fails before
  // a link is touched.
  if (!QelAnswers<QelIDrwEltWithLeader>(leader)) return kQelFail;
  Redirection redirection(oldAnnotation, newAnnotation);
  redirection.ApplyToLeadersOf(leader);
  return redirection.GetResult();
}

void QelDrwMigrateExt::CopyStoredContext(QelBaseUnknown* oldAnnotation,
                                         QelBaseUnknown* newAnnotation, bool evenEmpty) {
  const QelAttrKey context = QelKeySetDraftCatalog::GetKeyDrwAnnotationContext();
  const QelISpecAttrAccess_var from = oldAnnotation;
  const QelISpecObject_var to = newAnnotation;
  if (!from || !to) return;
  const bool stored = from->HasValue(context);
  // Without a stored context, `evenEmpty` decides: when true the new annotation gets the attribute
  // with an empty string, when false it is not touched at all.
  if (!stored && !evenEmpty) return;
  // The attribute is added to the new feature first, and the key this returns is the one written
  // through.
  const QelAttrKey key = to->AddAttribute(context);
  WhatItGives(QelISpecAttrAccess_var(to)->SetString(
      key, stored ? from->GetString(context) : QelUnicodeString()));
}
