#include <span>

#include "QelAnnSpecificLeadersAnchorAdapt.h"
#include "QelDrwTextCommon.h"

#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/drafting/QelDrwFrameTable.h"
#include "platform/drafting/QelIDrwAnnFrame.h"

namespace {

using Directions = std::span<const QelMathVector2D>;

constexpr Directions kSides = QelFrameRowOf(QelDrwFrameType::None).directions;

/// The mode of a leader that has none stored.
constexpr auto kFirstMode = QelAnnLeaderAnchor::DeltaValueModeName::WithoutViewScale;

Directions DirectionsAround(QelDrwFrameType type) {
  return QelFrameRowOf(type < QelDrwFrameType::None ? QelDrwFrameType::None : type).directions;
}

/// The leader anchors of a text, whose number and directions follow from its frame.
class QelEDrwTextAnnLeadersAnchor : public QelAnnSpecificLeadersAnchorAdapt {
  GLOSSMARK_CLASS(QelEDrwTextAnnLeadersAnchor, QelAnnSpecificLeadersAnchorAdapt);

 public:
  QelResult GetLeaderAnchor(int index, QelRef<QelAnnLeaderAnchor>& anchor) override;
  QelResult GetLeaderAnchorList(QelListValQelBaseUnknown_var& anchors) override;
  /// That of the frame, even where the list has two.
  QelResult GetNbLeaderAnchors(int& count) override;
  QelResult GetAnnVersion(int& version) override;

 protected:
  QelResult WriteLeaderAnchor(int index, const QelAnnLeaderAnchor& anchor) override;

 private:
  /// A text with exactly two stored deltas has two anchors, whatever its frame.
  QelResult GetDirections(int storedDeltas, Directions& directions);
};

QelResult QelEDrwTextAnnLeadersAnchor::WriteLeaderAnchor(int index,
                                                         const QelAnnLeaderAnchor& anchor) {
  // Every step runs; the answer is the first failure.
  const QelResult delta = SetAnchorLeaderDelta(index, anchor.GetDelta());
  int count = 0;
  QEL_REQUIRE(QelSucceeded(GetNbLeaderAnchors(count)));
  const QelResult modes = SetNbDeltaValueModes(count);
  const QelResult written = SetDeltaValueMode(index, anchor.GetDeltaValueMode());
  QEL_TRY(delta);
  QEL_TRY(modes);
  return QelOkIf(index != kCountedAnchors && QelSucceeded(written));
}

QelResult QelEDrwTextAnnLeadersAnchor::GetLeaderAnchor(int index,
                                                       QelRef<QelAnnLeaderAnchor>& anchor) {
  anchor.Reset();
  QEL_TRY(QelLiving(this));
  QelRawColldouble deltas;
  QelGoOn(GetAnchorLeaderDeltaList(deltas), "an anchor without a stored delta takes the default");
  if (!deltas.HasPosition(index)) {
    anchor = QelMake<QelAnnLeaderAnchor>(kDefaultDelta, Mode::WithoutViewScale, QelMathVector2D());
    return kQelOk;
  }
  Directions directions;
  QEL_TRY(GetDirections(deltas.Size(), directions));
  const auto offset = static_cast<std::size_t>(index) - 1;
  const bool offered = offset < directions.size();
  Mode mode = kFirstMode;
  QelGoOn(GetDeltaValueMode(index, mode), "a leader whose mode is not read keeps the first");
  anchor = QelMake<QelAnnLeaderAnchor>(offered ? deltas[index] : kDefaultDelta, mode,
                                       offered ? directions[offset] : QelMathVector2D());
  return kQelOk;
}

QelResult QelEDrwTextAnnLeadersAnchor::GetLeaderAnchorList(QelListValQelBaseUnknown_var& anchors) {
  anchors.RemoveAll();
  QelRawColldouble deltas;
  QEL_TRY(GetAnchorLeaderDeltaList(deltas));
  Directions directions;
  QEL_TRY(GetDirections(deltas.Size(), directions));
  if (deltas.IsEmpty()) deltas = {kDefaultDelta, kDefaultDelta};

  for (const QelMathVector2D direction : directions) {
    const int index = anchors.Size() + 1;
    const double delta = deltas.HasPosition(index) ? deltas[index] : 0;
    Mode mode = kFirstMode;
    QelGoOn(GetDeltaValueMode(index, mode), "a leader whose mode is not read keeps the first");
    anchors.Append(LeadAnchCastToQelBaseUnknown_var(delta, mode, direction));
  }
  return kQelOk;
}

QelResult QelEDrwTextAnnLeadersAnchor::GetNbLeaderAnchors(int& count) {
  Directions directions;
  QEL_TRY(GetDirections(0, directions));
  count = static_cast<int>(directions.size());
  return kQelOk;
}

QelResult QelEDrwTextAnnLeadersAnchor::GetAnnVersion(int& version) {
  const QelIDrwPrivateText_var text = this;
  QEL_REQUIRE_HANDLE(text);
  return text->GetVersion(version);
}

QelResult QelEDrwTextAnnLeadersAnchor::GetDirections(int storedDeltas, Directions& directions) {
  bool standardBehavior = false;
  QEL_REQUIRE(QelSucceeded(GetElementLeaderFlag(standardBehavior)));
  directions = kSides;
  if (standardBehavior || storedDeltas == std::ssize(kSides)) return kQelOk;
  const QelIDrwText_var text = this;
  QEL_REQUIRE_HANDLE(text);
  directions = DirectionsAround(FrameTypeOf(*text));
  return kQelOk;
}

}  // namespace

QEL_BIND_BOA("DrwText", QelIAnnLeadersAnchor, QelEDrwTextAnnLeadersAnchor);
