/*
 * Implements leader anchors as two parallel stores on the annotation: a list of deltas and a
 * property with the modes. `SetLeaderAnchor` checks the values and hands them to the virtual
 * `WriteLeaderAnchor`, while the getters build new anchor objects through `MakeAnchor`. All of
 * them depend on `GetNbLeaderAnchors`, which a subclass has to supply, since it bounds the
 * indexes, counted from 1.
 */
#include "platform/annotation/QelAnnLeadersAnchorAdapt.h"

#include "platform/annotation/QelDrwAnnotDeltaValueModesToolbox.h"
#include "platform/feature/QelIProperty.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/math/QelMathConstants.h"

namespace {

using Modes = QelDrwAnnotDeltaValueModesToolbox;

// Cannot clash with a real anchor, since those start at 1. It is accepted for writing, whereas
// `GetLeaderAnchor` refuses it.
constexpr int kEveryAnchor = -1;

QelAttrKey DeltasKey() {
  return QelKeySetDraftCatalog::GetKeyDrwAnnotationComponentAnchorLeaderDelta();
}

bool Selects(int index, int anchor) { return index == kEveryAnchor || index == anchor; }

}  // namespace

// The values are judged before the index, so a bad delta is reported as `kQelInvalidArg` even when
// the index is out of range too.
QelResult QelAnnLeadersAnchorAdapt::SetLeaderAnchor(int index, const QelAnnLeaderAnchor* anchor) {
  QEL_REQUIRE_POINTER(anchor);
  const bool storable = QelIsAdmissible(anchor->GetDelta()) &&
                        QelAnnLeaderAnchor::IsNamed(anchor->GetDeltaValueMode());
  if (!storable) return kQelInvalidArg;
  return WriteLeaderAnchor(index, *anchor);
}

QelResult QelAnnLeadersAnchorAdapt::WriteLeaderAnchor(int index, const QelAnnLeaderAnchor& anchor) {
  QEL_TRY(QelLiving(this));
  int count = 0;
  QEL_TRY(GetNbLeaderAnchors(count));
  if (index != kEveryAnchor && (index < 1 || index > count)) return kQelFail;

  const QelISpecAttrAccess_var attributes = this;
  const QelIProperty_var properties = this;
  QEL_REQUIRE_HANDLE(attributes && properties);
  std::vector<Modes::Mode> modes;
  bool modeChanged = false;
  // Every anchor is visited even when one is set, because the modes are stored as a whole. With
  // three anchors and index 2, deltas 1 and 3 are written back as read, and `modes` becomes the
  // stored first, the new second and the stored third mode.
  for (int i = 1; i <= count; ++i) {
    const bool selected = Selects(index, i);
    const double delta = selected ? anchor.GetDelta() : attributes->GetDouble(DeltasKey(), i);
    QEL_TRY(attributes->SetDouble(DeltasKey(), delta, i));
    // Must be read while the property still holds the old modes, which is why the property is
    // written after the loop.
    const Modes::Mode stored = ModeOf(i);
    modes.push_back(selected ? anchor.GetDeltaValueMode() : stored);
    modeChanged |= modes.back() != stored;
  }
  // A change of delta alone leaves the mode property untouched.
  if (modeChanged) Modes::SetDeltaValueModesProp(*properties, modes);
  return kQelOk;
}

QelResult QelAnnLeadersAnchorAdapt::GetLeaderAnchor(int index, QelRef<QelAnnLeaderAnchor>& anchor) {
  anchor.Reset();
  QEL_TRY(QelLiving(this));
  int count = 0;
  QEL_TRY(GetNbLeaderAnchors(count));
  if (index < 1 || index > count) return kQelFail;
  anchor = MakeAnchor(index);
  return kQelOk;
}

QelResult QelAnnLeadersAnchorAdapt::GetLeaderAnchorList(QelListValQelBaseUnknown_var& anchors) {
  anchors.RemoveAll();
  QEL_TRY(QelLiving(this));
  int count = 0;
  QEL_TRY(GetNbLeaderAnchors(count));
  for (int index = 1; index <= count; ++index) anchors.Append(MakeAnchor(index));
  return kQelOk;
}

// Leaves the count alone, so the callers here, which start from 0, find no anchor until a subclass
// overrides this.
QelResult QelAnnLeadersAnchorAdapt::GetNbLeaderAnchors(int&) { return kQelNotImplemented; }

QelResult QelAnnLeadersAnchorAdapt::GetAnnVersion(int&) { return kQelNotImplemented; }

QelMathDirection2D QelAnnLeadersAnchorAdapt::GetAnchorDirection(int) {
  return QelMathDirection2D(0, 0);
}

QelBaseUnknown_var QelAnnLeadersAnchorAdapt::LeadAnchCastToQelBaseUnknown_var(
    double delta, Modes::Mode mode, QelMathDirection2D vector) {
  return QelMake<QelAnnLeaderAnchor>(delta, mode, vector);
}

Modes::Mode QelAnnLeadersAnchorAdapt::ModeOf(int index) {
  // The start value stands when `GetAnnVersion` is not overridden, since the base does not touch
  // its argument. That is why the result can be ignored.
  int version = Modes::kFirstVersionWithoutViewScale;
  QelIgnoreResult(GetAnnVersion(version));
  const QelIProperty_var properties = this;
  return properties ? Modes::GetDeltaValueModesProp(*properties, version, index)
                    : Modes::DefaultMode(version);
}

QelRef<QelAnnLeaderAnchor> QelAnnLeadersAnchorAdapt::MakeAnchor(int index) {
  const QelISpecAttrAccess_var attributes = this;
  const double delta = attributes ? attributes->GetDouble(DeltasKey(), index) : 0;
  return QelMake<QelAnnLeaderAnchor>(delta, ModeOf(index), GetAnchorDirection(index));
}
