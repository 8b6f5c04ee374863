/*
 * Creates text annotations in two ways: CreateAnnotation starts from an instance that the base
 * factory supplies, CreateFromModel from a copy of a given object. Both strip what the new feature
 * should not inherit, then pass it to InitializeAnnotation, which puts it into the view, connects
 * it and, for a new annotation, applies the style. Meanwhile a QelDftCreationGuard holds the
 * feature, so that an early return does not leave it behind; KeepAs at the end hands it to the
 * caller.
 */
#include "QelDftTextGenericFactory.h"

#include <algorithm>

#include "QelDftCreationGuard.h"
#include "QelDrwAssociativeLinks.h"
#include "QelDrwLeaderTree.h"
#include "QelDrwTextCommon.h"

#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelDftStandardToolbox.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelSpecCopy.h"
#include "platform/visu/QelIVisProperties.h"
#include "platform/visu/QelSymbolType.h"

namespace {

constexpr double kDefaultAnchorDelta = 3;

/// What a new leader takes over from that of the default object.
struct LeaderLook {
  // The initial values mean that the choice is left open, and they serve for an instance that does
  // not come from a default object.
  QelSymbolType symbol = QelSymbolType::Automatic;
  int anchor = 0;
};

// An object without leaders, or without the interface, gives the open choice.
LeaderLook LookOfFirstLeader(const QelIDrwEltWithLeader_var& owner) {
  const QelIDrwLeader_var leader = owner ? owner->GetLeader(1) : nullptr;
  if (!leader) return {};
  // A stored anchor of 0 or less, and a stored symbol that names none, leave the choice open.
  const QelSymbolType symbol = leader->GetSymbolType();
  // The symbol is checked as a number because the stored value may match no enumerator. A stored
  // anchor of -2 becomes 0, while 5 stays 5.
  return {QelIsSymbolType(static_cast<int>(symbol)) ? symbol : QelSymbolType::Automatic,
          std::max(leader->GetAnchorPoint(), 0)};
}

void ReduceToFreeTip(const QelIDrwLeader_var& leader) {
  if (!leader) return;
  // Removes from the end, so the positions still to be visited do not shift: with four points, 4,
  // 3 and 2 go and point 1 stays.
  for (int i = leader->GetNbPoints(); i > 1; --i) leader->RemovePoint(i);
  // These features tie the leader's point and direction to other elements; if they stayed, the
  // copy would go on following what the model points to.
  QelDftModelToolbox::DeleteSpec(leader->GetPointAssoc());
  QelDftModelToolbox::DeleteSpec(leader->GetOrientAssoc());
}

void DeleteAssociativeLinks(const QelIDrwAnnotation_var& annotation) {
  if (!annotation) return;
  const QelDrwAssociativeLinks links(*annotation);
  QelDftModelToolbox::DeleteSpec(links.position);
  QelDftModelToolbox::DeleteSpec(links.orientation);
}

/// Leaves the look of an instance, and nothing of its content.
void ResetInstance(const QelIDrwText_var& text) {
  RemoveTextContent(*text);
  // The number is how many leaders stay: 0 removes them all, whereas CreateFromModel passes 1 to
  // keep the first.
  RemoveLeadersAfter(text, 0);
  DeleteAssociativeLinks(text);
}

// Fails for an object that cannot have leaders, so asking for a leader on such a kind fails the
// whole creation.
QelResult AddLeader(const QelIDftElementWithLeader_var& owner, LeaderLook look) {
  constexpr double kOrigin[] = {0, 0};
  return owner ? owner->AddLeader(look.anchor, kOrigin, nullptr, look.symbol) : kQelFail;
}

QelResult CopyLineProperties(const QelIVisProperties_var& model,
                             const QelIVisProperties_var& copy) {
  // A model or copy without graphic properties is no failure; there is simply nothing to carry
  // over.
  if (!model || !copy) return kQelOk;
  QelVisPropertiesValues values;
  QEL_TRY(model->GetPropertiesAtt(values, QelVisPropertyType::All, QelVisGeometry::Lines,
                                  QelVisSubElement::Shapes));
  return copy->SetPropertiesAtt(values, QelVisPropertyType::All, QelVisGeometry::Lines,
                                QelVisSubElement::Shapes);
}

}  // namespace

QelResult QelDftTextGenericFactory::CreateAnnotation(QelISpecObject** annotation, bool withLeader) {
  if (!annotation || *annotation) return kQelFail;
  QelISpecObject_var feature;
  bool fromDefault = false;
  if (QelFailed(GetInstance(feature, fromDefault)) || !feature) return kQelFail;
  // From here on each early return leaves the removal of the feature to the guard.
  QelDftCreationGuard guard(feature);
  const QelIDrwText_var text = feature;
  if (!text) return kQelFail;

  // The look must be read before ResetInstance, which removes the leaders it is read from.
  const LeaderLook look = fromDefault ? LookOfFirstLeader(text) : LeaderLook{};
  ResetInstance(text);
  // Lets a failed parameter pass, where QEL_TRY would end the creation.
  const auto stamped = [](QelResult step) {
    QelGoOn(step, "a kind that lacks one of these parameters goes without it");
  };
  stamped(text->SetTextParameter(QelDrwTextParameter::Version,
                                 QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion()));
  // An instance of a default object keeps the setting that it brought along.
  if (!fromDefault) stamped(text->SetTextParameter(QelDrwTextParameter::BackField, 1));
  if (withLeader) QEL_TRY(AddLeader(text, look));

  QEL_TRY(InitializeAnnotation(feature, /*applyStyle=*/true));
  return guard.KeepAs(annotation);
}

// Sets neither version nor style, so the copy keeps what it took over from the model.
QelResult QelDftTextGenericFactory::CreateFromModel(const QelBaseUnknown_var& model,
                                                    QelISpecObject** annotation,
                                                    bool removeAllLeaders) {
  if (!model || !annotation || *annotation) return kQelFail;
  QelISpecObject_var copy = InstanciateForCopy(model, GetContextContainer());
  if (!copy) return kQelFail;
  QelDftCreationGuard guard(copy);

  QEL_TRY(CopyLineProperties(model, copy));
  if (const QelIDrwEltWithLeader_var owner = copy) {
    RemoveLeadersAfter(owner, removeAllLeaders ? 0 : 1);
    // When no leader is left the handle may be null, which ReduceToFreeTip accepts.
    ReduceToFreeTip(owner->GetLeader(1));
  }
  // Without this the copy's position and orientation would remain tied to the elements that the
  // model follows.
  DeleteAssociativeLinks(copy);

  QEL_TRY(InitializeAnnotation(copy, /*applyStyle=*/false));
  return guard.KeepAs(annotation);
}

QelResult QelDftTextGenericFactory::InitializeAnnotation(const QelISpecObject_var& feature,
                                                         bool applyStyle) {
  // An annotation that no view holds is lost to the user; the connections and the style are
  // defaults that it can do without.
  QEL_TRY(Aggregate(feature));
  const auto optional = [](QelResult step) {
    QelGoOn(step, "the connections and the style are defaults that an annotation can do without");
  };
  optional(ManageModelEvents(feature));
  optional(QelAnnModelToolbox::ConnectViewPositioning(feature));
  if (applyStyle) optional(ApplyStyle(feature));
  return kQelOk;
}

// Fails when the context is no view or the view has no dress-up; InitializeAnnotation passes this
// failure on, and the creation ends.
QelResult QelDftTextGenericFactory::Aggregate(const QelISpecObject_var& feature) {
  const QelIView_var view = GetContext();
  const QelIDrwDressUp_var dressUp = view ? view->GetDressUp() : nullptr;
  return dressUp ? dressUp->AddAnnotation(feature) : kQelFail;
}

QelResult QelDftTextGenericFactory::ApplyStyle(const QelISpecObject_var& feature) {
  const QelISpecAttrAccess_var attributes = feature;
  const QelAttrKey delta = QelKeySetDraftCatalog::GetKeyDrwAnnotationComponentAnchorLeaderDelta();
  // A delta that the feature already has is kept; the default fills in a missing one.
  if (attributes && !attributes->HasValue(delta)) {
    QEL_TRY(attributes->SetDouble(delta, kDefaultAnchorDelta));
  }

  const std::string_view styleType = GetStyleType();
  // InitializeAnnotation lets this failure pass, so a kind with an empty style name is still
  // created, with the delta set but no style applied.
  if (styleType.empty()) return kQelFail;
  QelGoOn(QelDftStandardToolbox::ApplyStyle(feature, styleType),
          "a standard that lacks the style leaves the kind's defaults");
  return kQelOk;
}

QelDrwGenericFactory::Startup QelDftTextGenericFactory::GetInitSUH() const {
  return {GetStartupName(), kQelDraftCatalog};
}
