/*
 * Keeps two lists that run parallel to the anchors: the deltas in an attribute of the feature and
 * the modes in a property. Either may be shorter than the number of anchors, so reads report an
 * entry that is absent, and writes grow the list to the number that `GetNbLeaderAnchors` gives.
 * Storing an anchor writes the delta, sizes the modes, then writes the mode, in that order,
 * because `SetDeltaValueMode` refuses a position that the list does not reach.
 */
#include "QelAnnSpecificLeadersAnchorAdapt.h"

#include <algorithm>

#include "platform/annotation/QelDrwAnnotDeltaValueModesToolbox.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/feature/QelIProperty.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/math/QelMathConstants.h"

namespace {

using Mode = QelAnnSpecificLeadersAnchorAdapt::Mode;
using Modes = QelDrwAnnotDeltaValueModesToolbox;

QelAttrKey DeltasKey() {
  return QelKeySetDraftCatalog::GetKeyDrwAnnotationComponentAnchorLeaderDelta();
}

// A property that is absent and one that cannot be read both give an empty list; a caller that
// must tell them apart asks `IsDeltaValueModesPropDefine` as well.
QelList<Mode> StoredModes(const QelIProperty& properties) {
  return QelList(Modes::GetDeltaValueModesProp(properties).value_or(std::vector<Mode>()));
}

// Only lengthens: the entries already there keep their modes, and a list that is long enough is
// left alone.
void Grow(QelList<Mode>& modes, int count, Mode fill) {
  while (modes.Size() < count) modes.Append(fill);
}

/// The answer of a delta's write as a leader anchor's: a refused value stays refused, and any other
/// failure is a plain failure.
QelResult AsAnchorAnswer(QelResult written) {
  return QelSucceeded(written) || written == kQelInvalidArg ? written : kQelFail;
}

}  // namespace

QelResult QelAnnSpecificLeadersAnchorAdapt::GetAnchorLeaderDelta(int index, double& delta) {
  QEL_TRY(QelLiving(this));
  const QelISpecAttrAccess_var attributes = this;
  QEL_REQUIRE_HANDLE(attributes);
  const QelRawColldouble& deltas = attributes->GetDoubles(DeltasKey());
  // The indices that stand for several anchors are no positions, so they fail here just as an
  // index beyond the list does.
  if (!deltas.HasPosition(index)) return kQelFail;
  delta = deltas[index];
  return kQelOk;
}

QelResult QelAnnSpecificLeadersAnchorAdapt::SetAnchorLeaderDelta(int index, double delta) {
  return UpdateAnchorLeaderDelta(index, delta, kDefaultDelta);
}

QelResult QelAnnSpecificLeadersAnchorAdapt::UpdateAnchorLeaderDelta(int index, double delta,
                                                                    double fill) {
  // The fill is checked too, as it may end up in the list beside the delta.
  if (!QelAreAdmissible(delta, fill)) return kQelInvalidArg;
  QEL_TRY(QelLiving(this));
  const QelISpecAttrAccess_var attributes = this;
  QEL_REQUIRE_HANDLE(attributes);
  const int stored = attributes->GetListSize(DeltasKey());
  int count = stored;
  // The anchors are counted only when the stored list cannot settle the matter. With 5 deltas
  // stored, index 3 or `kStoredAnchors` goes straight to the write.
  if (stored == 0 || index == kCountedAnchors || index > stored) {
    // Without a count, the stored length is the limit, so no index beyond it is accepted.
    if (QelFailed(GetNbLeaderAnchors(count))) count = stored;
    // An anchor that the kind does not have is refused before the list grows.
    if (index > count) return kQelFail;
    // In one write, as a table has thousands of anchors.
    if (count > stored) {
      // With 2 deltas stored, 5 anchors and index 4, entries 3 to 5 take the fill here, and the
      // single write below then puts the delta in entry 4.
      QelRawColldouble grown = attributes->GetDoubles(DeltasKey());
      grown.Items().resize(static_cast<std::size_t>(count), fill);
      QEL_TRY(attributes->SetDoubles(DeltasKey(), std::move(grown)));
    }
  }

  // `kCountedAnchors` ends here, after any growth above has been stored.
  if (index < kStoredAnchors || index > count) return kQelFail;
  // When the list is empty and there are no anchors, `kStoredAnchors` writes nothing and still
  // succeeds.
  if (index != kStoredAnchors) {
    QEL_TRY(attributes->SetDouble(DeltasKey(), delta, index));
  } else if (count > 0) {
    // The list holds `count` entries now: each takes the delta, in one write.
    QelRawColldouble every;
    every.Items().assign(static_cast<std::size_t>(count), delta);
    QEL_TRY(attributes->SetDoubles(DeltasKey(), std::move(every)));
  }
  return kQelOk;
}

QelResult QelAnnSpecificLeadersAnchorAdapt::GetAnchorLeaderDeltaList(QelRawColldouble& deltas) {
  QEL_TRY(QelLiving(this));
  const QelISpecAttrAccess_var attributes = this;
  QEL_REQUIRE_HANDLE(attributes);
  deltas = attributes->GetDoubles(DeltasKey());
  return kQelOk;
}

QelResult QelAnnSpecificLeadersAnchorAdapt::GetDeltaValueMode(int index, Mode& mode) {
  if (index < 1) return kQelFalse;
  const QelIProperty_var properties = this;
  QEL_REQUIRE_HANDLE(properties);
  // Three cases are kept apart: no property gives the default of the annotation's version, a
  // property that cannot be read is a failure, and a list that is too short is `kQelFalse`.
  if (!Modes::IsDeltaValueModesPropDefine(*properties)) {
    mode = DefaultMode();
    return kQelOk;
  }
  const std::optional<std::vector<Mode>> modes = Modes::GetDeltaValueModesProp(*properties);
  if (!modes) return kQelFail;
  if (index > std::ssize(*modes)) return kQelFalse;
  mode = (*modes)[static_cast<std::size_t>(index) - 1];
  return kQelOk;
}

QelResult QelAnnSpecificLeadersAnchorAdapt::SetNbDeltaValueModes(int count) {
  QEL_TRY(QelLiving(this));
  const QelIProperty_var properties = this;
  QEL_REQUIRE_HANDLE(properties);
  const bool defined = Modes::IsDeltaValueModesPropDefine(*properties);
  QelList<Mode> modes = StoredModes(*properties);
  // An undefined property is written even when no mode is asked for, and from then on counts as
  // defined.
  if (defined && modes.Size() >= count) return kQelOk;
  // The fill depends on what was there: a defined list of 2 that grows to 4 gets
  // `WithoutViewScale` at 3 and 4, while an undefined one takes the default mode throughout.
  Grow(modes, count, defined ? Mode::WithoutViewScale : DefaultMode());
  Modes::SetDeltaValueModesProp(*properties, modes.Items());
  return kQelOk;
}

QelResult QelAnnSpecificLeadersAnchorAdapt::SetDeltaValueMode(int index, Mode mode) {
  QEL_REQUIRE(index >= kCountedAnchors);
  if (!QelAnnLeaderAnchor::IsNamed(mode)) return kQelInvalidArg;
  QEL_TRY(QelLiving(this));
  const QelIProperty_var properties = this;
  QEL_REQUIRE_HANDLE(properties);
  QelList<Mode> modes = StoredModes(*properties);
  // Rebuilds the list at the present number of anchors, so a longer list is cut. `kStoredAnchors`
  // below keeps the length and only overwrites, which leaves an empty list empty.
  if (index == kCountedAnchors) {
    int count = 0;
    QEL_TRY_OR_FAIL(GetNbLeaderAnchors(count));
    modes.RemoveAll();
    Grow(modes, count, mode);
  } else if (index == kStoredAnchors) {
    std::ranges::fill(modes, mode);
  } else if (modes.HasPosition(index)) {
    modes[index] = mode;
  } else {
    return kQelFail;
  }
  Modes::SetDeltaValueModesProp(*properties, modes.Items());
  return kQelOk;
}

QelResult QelAnnSpecificLeadersAnchorAdapt::GetElementLeaderFlag(bool& flag) {
  flag = false;
  const QelIDftElementWithLeader_var element = this;
  if (!element) return kQelFail;
  QelGoOn(element->GetStandardBehavior(&flag),
          "kinds without the behaviour answer that they have none: the flag stays false");
  return kQelOk;
}

Mode QelAnnSpecificLeadersAnchorAdapt::DefaultMode() {
  int version = 0;
  // An annotation whose version cannot be read is treated as having deltas without the view's
  // scale.
  return QelSucceeded(GetAnnVersion(version)) ? Modes::DefaultMode(version)
                                              : Mode::WithoutViewScale;
}

QelResult QelAnnSpecificLeadersAnchorAdapt::StoreCountedLeaderAnchor(
    int index, const QelAnnLeaderAnchor& anchor) {
  QEL_TRY(QelLiving(this));
  int count = 0;
  QEL_REQUIRE(QelSucceeded(GetNbLeaderAnchors(count)));
  // Calls the update directly, whereas `StoreLeaderAnchor` goes through the virtual
  // `SetAnchorLeaderDelta`, where a derived kind can step in.
  QEL_TRY(AsAnchorAnswer(UpdateAnchorLeaderDelta(index, anchor.GetDelta(), kDefaultDelta)));
  // Must come before the mode is set: on a list still too short, `SetDeltaValueMode` would fail
  // after the delta had been stored.
  QEL_TRY(SetNbDeltaValueModes(count));
  return SetDeltaValueMode(index, anchor.GetDeltaValueMode());
}

QelResult QelAnnSpecificLeadersAnchorAdapt::StoreLeaderAnchor(int index,
                                                              const QelAnnLeaderAnchor& anchor) {
  QEL_TRY(QelLiving(this));
  QEL_TRY(AsAnchorAnswer(SetAnchorLeaderDelta(index, anchor.GetDelta())));
  int count = 0;
  QEL_REQUIRE(QelSucceeded(GetNbLeaderAnchors(count)));
  QEL_TRY(SetNbDeltaValueModes(count));
  return SetDeltaValueMode(index, anchor.GetDeltaValueMode());
}
