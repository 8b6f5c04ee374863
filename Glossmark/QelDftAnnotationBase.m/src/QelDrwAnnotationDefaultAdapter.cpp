/*
 * Stores an annotation as the default of its kind and makes new annotations from that default.
 * Both directions copy a feature, copy its look separately, and strip its leaders and links
 * through `ResetLeaderAssociativity`. `GetDefault` is the lookup behind both, and it can change
 * the container, because it migrates a default of the earlier late type on the way. Storing makes
 * the new copy before it deletes the old defaults, so a failed copy costs nothing.
 */
#include "QelDrwAnnotationDefaultAdapter.h"

#include "QelDftCreationGuard.h"
#include "QelDrwAssociativeLinks.h"
#include "QelDrwLeaderTree.h"

#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwMigrate.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelSpecCopy.h"
#include "platform/visu/QelGraphicAttributeSet.h"

namespace {

using Keys = QelKeySetDraftCatalog;
using Properties = QelIDrwTextProperties;

// The dress-up context wins when both contexts hold a default of this type; the detail one is only
// the fallback.
QelISpecObject_var FindInEitherContext(QelIDrwDefaultContainer& defaults,
                                       const QelUnicodeString& lateType) {
  const QelString name = lateType.ToUtf8();
  QelISpecObject_var found = defaults.FindDefault(name, kQelDressUpContext);
  return found.IsNull() ? defaults.FindDefault(name, kQelDetailContext) : found;
}

/// Gives the default of the current type that takes the place of `earlier`.
QelResult MigrateDefault(const QelIDrwMigrate_var& earlier, QelBaseUnknown** found) {
  if (earlier.IsNull()) return kQelFail;
  void* migrated = nullptr;
  const QelResult result = earlier->Migrate(QelISpecObject::kIID, &migrated);
  // The handle takes the migrated object before the result is tested, so the early return on
  // failure releases whatever was handed out. `found` is written only after that test and stays
  // null when the migration fails.
  QelISpecObject_var current;
  *current.Out() = static_cast<QelISpecObject*>(migrated);
  QEL_TRY(result);
  *found = QelBaseUnknown_var(current).Detach();
  // The earlier feature goes only once its replacement exists; after a failed migration it is
  // still there to be found.
  QelDftModelToolbox::DeleteSpec(earlier);
  return result;
}

/// Text colour, and colour, thickness and line type of the frame and of the shapes.
void CopyLook(const QelIDrwTextProperties_var& source, const QelIDrwTextProperties_var& target) {
  if (!source || !target) return;
  unsigned red = 0, green = 0, blue = 0, alpha = QelColor::kMaxComponent;
  unsigned thickness = kQelThinLine, lineType = kQelSolidLine;
  // Pairs one getter with its setter. The variables are shared between the calls below, but a
  // setter runs only when its own getter has just succeeded, so a colour left over from the text
  // does not reach the frame.
  const auto copy = [&](auto get, auto set, auto&... values) {
    if (QelSucceeded(((*source).*get)(values...))) {
      QelGoOn(((*target).*set)(values...), "what the target refuses keeps its own value");
    }
  };
  copy(&Properties::GetColor, &Properties::SetColor, red, green, blue, alpha);
  copy(&Properties::GetFrameColor, &Properties::SetFrameColor, red, green, blue, alpha);
  copy(&Properties::GetFrameThickness, &Properties::SetFrameThickness, thickness);
  copy(&Properties::GetFrameLineType, &Properties::SetFrameLineType, lineType);
  copy(&Properties::GetShapesColor, &Properties::SetShapesColor, red, green, blue, alpha);
  copy(&Properties::GetShapesThickness, &Properties::SetShapesThickness, thickness);
  copy(&Properties::GetShapesLineType, &Properties::SetShapesLineType, lineType);
}

// Only the first leader has its links cleared, since the others are removed whole. An owner that
// carries no leaders, or has none at the moment, is left alone.
void KeepOneFreeLeader(const QelIDrwEltWithLeader_var& owner) {
  const QelIDrwLeader_var first = owner ? owner->GetLeader(1) : nullptr;
  if (!first) return;
  if (first->GetPointAssoc()) first->SetPointAssoc(nullptr);
  if (first->GetOrientAssoc()) first->SetOrientAssoc(nullptr);
  RemoveLeadersAfter(owner, 1);
}

void RemoveAssociativeLinks(QelISpecObject& feature) {
  const QelIDrwAnnotation_var annotation = &feature;
  if (!annotation) return;
  // Both links are read before either is removed, so that the first removal cannot affect the
  // reading of the second.
  const QelDrwAssociativeLinks links(*annotation);
  if (links.position) feature.Remove(links.position);
  if (links.orientation) feature.Remove(links.orientation);
}

}  // namespace

void QelDrwAnnotationDefaultAdapter::StoreAsDefault(const char* context) {
  const QelISpecObject_var feature = this;
  const auto defaults = QelDefaultsOf(feature ? feature->GetFeatContainer() : nullptr);
  const QelISpecObject_var copy = InstanciateForCopy(feature, defaults);
  if (!copy) return;
  // Until `Keep`, an early return discards the copy. That covers a failure of `DeleteDefaults`,
  // which would otherwise leave a second candidate in the container.
  QelDftCreationGuard guard(copy);
  // Without a context, no lookup takes the copy for one of the defaults that it replaces.
  const QelAttrKey contextKey = Keys::GetKeyDrwAnnotationContext();
  copy->RemoveAttribute(contextKey);
  CopyLook(feature, copy);
  ResetLeaderAssociativity(copy.Get());
  if (QelFailed(DeleteDefaults(*defaults))) return;
  guard.Keep();
  // The attribute was removed above and has to be added again before it takes a value. The
  // dress-up context is the one that `FindInEitherContext` tries first.
  QelGoOn(
      QelISpecAttrAccess_var(copy)->SetString(copy->AddAttribute(contextKey), kQelDressUpContext),
      "a default is stored quietly, and a copy without its context is still the kind's default");

  // A default of the earlier type can outlive `DeleteDefaults`: when its migration fails,
  // `GetDefault` falls back on the current type and no longer reports it. Left in place, it would
  // be tried again before the new default at the next lookup.
  if (QelUnicodeString previous; QelSucceeded(GetPreviousLateType(previous))) {
    QelDftModelToolbox::DeleteSpec(
        defaults->FindDefault(previous.ToUtf8(), QelUnicodeString(context).View()));
  }
}

QelResult QelDrwAnnotationDefaultAdapter::DeleteDefaults(QelIDrwDefaultContainer& defaults) {
  QelBaseUnknown_var found;
  QEL_TRY(GetDefault(&defaults, found.Out()));
  QelListValQelBaseUnknown_var tried;
  // Each pass deletes one default and looks for the next. With one in each context, the first pass
  // takes the dress-up one, the second the detail one, and the third search ends the loop. `tried`
  // stops it as well when a deleted object comes back, which would otherwise repeat for ever.
  while (found && tried.Locate(found) == 0) {
    tried.Append(found);
    QelDftModelToolbox::DeleteSpec(found);
    QelGoOn(GetDefault(&defaults, found.Out()),
            "the search ends when no further default comes back");
  }
  return kQelOk;
}

// Gives null when the container is unusable, the lookup fails or no copy can be made. The defaults
// are those of the target container, not those of the container that holds this annotation.
QelISpecObject_var QelDrwAnnotationDefaultAdapter::CreateFromDefault(
    const QelUnicodeString&, const QelIContainer_var& container) {
  if (!QEL_CHECK_HANDLE(container)) return nullptr;
  QelBaseUnknown_var model;
  if (QelFailed(GetDefault(QelDefaultsOf(container).Get(), model.Out()))) return nullptr;
  QelISpecObject_var copy = InstanciateForCopy(model, container);
  if (!copy) return nullptr;
  ResetLeaderAssociativity(copy.Get());
  CopyLook(model, copy);
  return copy;
}

QelResult QelDrwAnnotationDefaultAdapter::GetDefault(QelIDrwDefaultContainer* defaults,
                                                     QelBaseUnknown** found) {
  const QelISpecObject_var feature = this;
  if (!defaults || !found || *found || !feature) return kQelFail;

  if (QelUnicodeString previous; QelSucceeded(GetPreviousLateType(previous))) {
    // The earlier type goes first, so that an old default is converted as soon as it is needed.
    // When there is none, or it cannot be migrated, `found` is still null and the search goes on
    // with the current type.
    const QelResult migration = MigrateDefault(FindInEitherContext(*defaults, previous), found);
    if (QelSucceeded(migration)) return migration;
  }
  QelBaseUnknown_var current = FindInEitherContext(*defaults, feature->GetType());
  // No default is an answer of its own, distinct from the `kQelFail` of unusable arguments, and
  // `found` stays null.
  if (current.IsNull()) return kQelFalse;
  *found = current.Detach();
  return kQelOk;
}

// An override that succeeds turns on two things: the migration in `GetDefault` and the removal of
// leftovers in `StoreAsDefault`.
QelResult QelDrwAnnotationDefaultAdapter::GetPreviousLateType(QelUnicodeString&) {
  return kQelNotImplemented;
}

// Runs when a default is stored and again when an annotation is made from one, so an override must
// accept a copy that is already stripped.
void QelDrwAnnotationDefaultAdapter::ResetLeaderAssociativity(QelISpecObject* copy) {
  if (!copy) return;
  KeepOneFreeLeader(copy);
  RemoveAssociativeLinks(*copy);
  QelGoOn(QelISpecAttrAccess_var(copy)->Unset(Keys::GetKeyDrwAnnotationDrwAliasName()),
          "a copy without the name has nothing to clear");
}
