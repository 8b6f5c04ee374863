/*
 * Makes new texts and copies of a model, largely along one path: test the arguments, have the base
 * class create the feature, put it under a `QelDftCreationGuard`, fill it in, update it, and
 * release the guard. The guard has to exist before the first step that can fail, since it is what
 * removes a half-made text on an early return. `AttachText` does the placing for
 * `CreateAttachedText`, and `CreateTextAt` builds on `CreateDefaultText`.
 */
#include "QelDrwTextAnnFactory.h"

#include "QelDftCreationGuard.h"
#include "QelDrwTextSpan.h"

#include "platform/annotation/QelIDftText.h"
#include "platform/annotation/QelIDrwAttachTarget.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/visu/QelSymbolType.h"

namespace {

/// A new text answers for its making: one that does not update now does at its next build.
void Updated(QelISpecObject& feature) {
  QelGoOn(feature.Update(), "a new text that does not update now does at its next build");
}

constexpr int kTip = 1;

QelIDrwLeader_var FirstLeaderOf(const QelIDrwEltWithLeader_var& owner) {
  return owner ? owner->GetLeader(1) : nullptr;
}

// The target itself is the fallback, both when it is no attach target and when it proposes no
// element.
QelBaseUnknown_var LinkElementOf(QelBaseUnknown* target) {
  const QelIDrwAttachTarget_var proposer = target;
  const QelBaseUnknown_var element = proposer ? proposer->GetLinkElement() : nullptr;
  return element ? element : QelBaseUnknown_var(target);
}

/// Puts the text where the target proposes, or else where the caller wants it, and ties its leader,
/// or without one the text itself, to the target. Fails when nobody knows a place.
QelResult AttachText(const QelIDrwText_var& text, QelBaseUnknown* target,
                     std::optional<QelMathPoint2D> wanted) {
  const QelIDrwLeader_var leader = FirstLeaderOf(text);
  QelIDrwAttachTarget::Proposal proposal;
  if (const QelIDrwAttachTarget_var proposer = target) {
    proposal = proposer->ProposePlacement(wanted, static_cast<bool>(leader));
  }
  const std::optional<QelMathPoint2D> position =
      proposal.textPosition ? proposal.textPosition : wanted;
  // Reached before the text is touched: the target proposed no place and the caller gave none.
  if (!position) return kQelFail;
  text->SetPosition(position->x, position->y);

  // Without a leader, the text is tied to the target if the target proposed the position; one
  // placed by `wanted` alone stays free.
  if (!leader && proposal.textPosition) QEL_TRY(text->SetAssociativePosition(target));
  // A leader with no proposed end keeps its tip and gets no association, and the call still
  // succeeds.
  if (leader && proposal.leaderEnd) {
    leader->SetPoint(kTip, proposal.leaderEnd->x, proposal.leaderEnd->y);
    QEL_TRY(leader->CreatePointAssoc(target, /*behavior=*/1, /*projection=*/0));
  }
  return kQelOk;
}

// `CopyLinks` takes a list of another element type, so the handles are copied over, and empty ones
// are dropped on the way.
QelListValQelBaseUnknown_var WithoutNulls(const QelListValQelISpecObject_var& features) {
  QelListValQelBaseUnknown_var objects;
  for (const QelISpecObject_var& feature : features) {
    if (feature) objects.Append(feature);
  }
  return objects;
}

}  // namespace

std::string_view QelDrwTextAnnFactory::GetStyleType() const { return "Text"; }

std::string_view QelDrwTextAnnFactory::GetStartupName() const { return DfDrwText; }

QelResult QelDrwTextAnnFactory::CreateText(const double position[2], QelIDftText** text) {
  QelISpecObject_var feature;
  // An occupied `*text` is refused, since writing over it would lose the reference it holds. Bad
  // coordinates give `kQelInvalidArg` instead of `kQelFail`.
  if (!position || !text || *text) return kQelFail;
  if (!QelAreAdmissible(position)) return kQelInvalidArg;
  QEL_TRY_OR_FAIL(CreateAnnotation(feature.Out(), /*withLeader=*/false));
  QelDftCreationGuard guard(feature);
  const QelIDrwText_var created = feature;
  created->SetPosition(position[0], position[1]);
  QEL_TRY(created->SetString({}, kTextEnd.start, kTextEnd.end));
  Updated(*feature);
  return guard.KeepAs(text);
}

QelResult QelDrwTextAnnFactory::CreateAttachedText(QelIDrwText** text, QelBaseUnknown* source,
                                                   QelBaseUnknown* target,
                                                   const double position[2]) {
  QelISpecObject_var feature;
  if (!target || !text || *text) return kQelFail;
  if (position && !QelAreAdmissible(position)) return kQelInvalidArg;
  QEL_TRY_OR_FAIL(CreateFromModel(source, feature.Out(), /*removeAllLeaders=*/false));
  QelDftCreationGuard guard(feature);
  const QelIDrwText_var copy = feature;
  // `source` may be a feature of another kind, so the copy is tested for being a text. Any result
  // but `kQelOk` counts as a failure to relink, even a code that is not an error.
  if (!copy || copy->ReplaceLinkedObject(LinkElementOf(target)) != kQelOk) return kQelFail;

  // A null `position` leaves this empty, and `AttachText` then fails unless the target proposes a
  // place.
  std::optional<QelMathPoint2D> wanted;
  if (position) wanted = {position[0], position[1]};
  QEL_TRY(AttachText(copy, target, wanted));
  Updated(*feature);
  return guard.KeepAs(text);
}

QelIDrwText_var QelDrwTextAnnFactory::CreateTextWithLeader(QelSymbolType symbol,
                                                           QelIDrwLeader** leader, double x,
                                                           double y,
                                                           const QelUnicodeString& string) {
  QelISpecObject_var feature;
  if (!leader || *leader || !QelAreAdmissible(x, y)) return nullptr;
  if (QelFailed(CreateAnnotation(feature.Out(), /*withLeader=*/true))) return nullptr;
  QelDftCreationGuard guard(feature);
  const QelIDrwText_var text = feature;
  text->SetPosition(x, y);
  if (QelFailed(text->SetString(string, kTextEnd.start, kTextEnd.end))) return nullptr;

  // `*leader` gets its reference after the last failure return, so a caller never holds the leader
  // of a discarded text.
  QelIDrwLeader_var first = FirstLeaderOf(text);
  if (!first) return nullptr;
  if (symbol >= QelSymbolType::Automatic) first->SetSymbolType(symbol);
  first->SetPoint(kTip, x, y);
  *leader = first.Detach();
  Updated(*feature);
  return guard.Keep();
}

QelIDrwText_var QelDrwTextAnnFactory::CreateTextCopy(const QelBaseUnknown_var& source,
                                                     const double position[2],
                                                     const QelListValQelISpecObject_var* targets) {
  if (position && !QelAreAdmissible(position)) return nullptr;
  QelISpecObject_var feature;
  if (QelFailed(CreateFromModel(source, feature.Out(), /*removeAllLeaders=*/false))) return nullptr;
  QelDftCreationGuard guard(feature);
  const QelIDrwText_var copy = feature;
  if (!copy) return nullptr;

  if (position) copy->SetPosition(position[0], position[1]);
  // An empty list is not the same as a null one: null leaves the links as the model copy made
  // them, while an empty list still runs `CopyLinks`.
  if (targets) {
    const QelListValQelBaseUnknown_var candidates = WithoutNulls(*targets);
    const QelIDrwText_var original = source;
    if (QelFailed(copy->CopyLinks(original.Get(), &candidates, /*copyProperties=*/false))) {
      return nullptr;
    }
  }
  Updated(*feature);
  return guard.Keep();
}

QelIDrwText_var QelDrwTextAnnFactory::CreateTextAt(double x, double y,
                                                   const QelUnicodeString& string) {
  if (!QelAreAdmissible(x, y)) return nullptr;
  const QelIDrwText_var text = CreateDefaultText();
  if (!text) return nullptr;
  // `CreateDefaultText` has released its own guard, so the text needs a new one until its string
  // is set.
  QelDftCreationGuard guard(text);
  text->SetPosition(x, y);
  if (QelFailed(text->SetString(string, kTextEnd.start, kTextEnd.end))) return nullptr;
  return guard.Keep();
}

QelIDrwText_var QelDrwTextAnnFactory::CreateDefaultText() {
  QelISpecObject_var feature;
  if (QelFailed(CreateAnnotation(feature.Out(), /*withLeader=*/false))) return nullptr;
  QelDftCreationGuard guard(feature);
  if (QelFailed(QelIDrwText_var(feature)->SetString({}, kTextEnd.start, kTextEnd.end)))
    return nullptr;
  Updated(*feature);
  return guard.Keep();
}
