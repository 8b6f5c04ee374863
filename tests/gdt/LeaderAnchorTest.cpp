// The deltas that a frame keeps per anchor, and the standard behaviour of its leaders.

#include <cmath>
#include <cstring>

#include "platform/annotation/QelIAnnLeadersAnchor.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftLeader.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "tests/gdt/FrameRepFixture.h"

namespace {

using Keys = QelKeySetDraftCatalog;
using testing::ElementsAre;

/// The generic form of older frames: the anchor in the lower four bytes, the delta in the upper.
double Packed(float anchor, float delta) {
  const float halves[] = {anchor, delta};
  double packed = 0;
  // Copies the bytes of two four-byte floats into one eight-byte double; reading them through a
  // converted pointer would break the aliasing rules. The anchor comes first in memory, which
  // makes it the lower half on a little-endian machine.
  std::memcpy(&packed, halves, sizeof packed);
  return packed;
}

// The three members are interfaces of one and the same frame, so a test can store old data through
// the attributes and read it through the anchors. The frame has to be declared first, since the
// other two are initialised from it.
class LeaderAnchorTest : public FrameRepFixture {
 protected:
  QelIDftGDT_var frame = NewSizedFrame({{10, {L"0.1", L"A"}}});
  QelISpecAttrAccess_var attributes = frame;
  QelIAnnLeadersAnchor_var anchors = frame;

  // Answers -1 when no anchor is handed back, which keeps that case apart from an anchor whose
  // delta is 0.
  double DeltaOf(int anchor) const {
    QelRef<QelAnnLeaderAnchor> read;
    anchors->GetLeaderAnchor(anchor, read);
    return read ? read->GetDelta() : -1;
  }
};

TEST_F(LeaderAnchorTest, PackedDeltasAreReadAndTurnIntoPairsAtTheFirstWrite) {
  attributes->SetDoubles(Keys::GetKeyDrwAnnotationComponentAnchorLeaderDelta(),
                         QelRawColldouble({Packed(5, 2.5F), Packed(9, 4)}));
  EXPECT_EQ(DeltaOf(5), 2.5);
  EXPECT_EQ(DeltaOf(9), 4);

  const QelAnnLeaderAnchor set(6, QelAnnLeaderAnchor::DeltaValueModeName::WithoutViewScale,
                               QelMathDirection2D(-1, 0));
  // The first write converts everything. The packed attribute disappears, and the two lists run in
  // parallel: anchors 5, 9, 13 with deltas 2.5, 4, 6.
  EXPECT_EQ(anchors->SetLeaderAnchor(13, &set), kQelOk);
  EXPECT_FALSE(attributes->HasValue(Keys::GetKeyDrwAnnotationComponentAnchorLeaderDelta()));
  EXPECT_THAT(attributes->GetIntegers(Keys::GetKeyDftGDTLeaderDeltaPos()), ElementsAre(5, 9, 13));
  EXPECT_THAT(attributes->GetDoubles(Keys::GetKeyDftGDTLeaderDelta()), ElementsAre(2.5, 4, 6));

  // A zero delta takes the anchor out of both lists.
  const QelAnnLeaderAnchor none(0, QelAnnLeaderAnchor::DeltaValueModeName::WithoutViewScale,
                                QelMathDirection2D(-1, 0));
  EXPECT_EQ(anchors->SetLeaderAnchor(9, &none), kQelOk);
  EXPECT_THAT(attributes->GetIntegers(Keys::GetKeyDftGDTLeaderDeltaPos()), ElementsAre(5, 13));
  // An anchor without an entry can still be read and has delta 0, not the -1 of a failed read.
  EXPECT_EQ(DeltaOf(9), 0);
}

TEST_F(LeaderAnchorTest, PackedAnchorsBeyondTheIntegersNumberNoAnchor) {
  // Far beyond the range of an int, where a plain conversion from float would be undefined
  // behaviour, as it would be for the NaN below.
  constexpr float kBeyond = 3e24F;
  attributes->SetDoubles(Keys::GetKeyDrwAnnotationComponentAnchorLeaderDelta(),
                         QelRawColldouble({Packed(-kBeyond, 1), Packed(std::nanf(""), 2),
                                           Packed(kBeyond, 3), Packed(5, 4)}));
  // The usable entry comes last, so the search has to get past the three others to find it.
  EXPECT_EQ(DeltaOf(5), 4);
  QelListValQelBaseUnknown_var listed;
  // Listing the anchors has to succeed as well while such entries are stored.
  EXPECT_EQ(anchors->GetLeaderAnchorList(listed), kQelOk);

  const QelAnnLeaderAnchor set(6, QelAnnLeaderAnchor::DeltaValueModeName::WithoutViewScale,
                               QelMathDirection2D(-1, 0));
  EXPECT_EQ(anchors->SetLeaderAnchor(13, &set), kQelOk);
  // The pairs keep every packed entry; those that number no anchor take 0.
  EXPECT_THAT(attributes->GetIntegers(Keys::GetKeyDftGDTLeaderDeltaPos()),
              ElementsAre(0, 0, 0, 5, 13));
}

TEST_F(LeaderAnchorTest, TheFirstDeltaOfAFrameIsStoredWithItsMode) {
  // The frame has no packed data here, so this write starts the storage. Delta, mode and direction
  // all have to come back.
  const QelAnnLeaderAnchor set(3, QelAnnLeaderAnchor::DeltaValueModeName::WithViewScale,
                               QelMathDirection2D(-1, 0));
  EXPECT_EQ(anchors->SetLeaderAnchor(2, &set), kQelOk);
  QelRef<QelAnnLeaderAnchor> read;
  anchors->GetLeaderAnchor(2, read);
  EXPECT_EQ(read->GetDelta(), 3);
  EXPECT_EQ(read->GetDeltaValueMode(), QelAnnLeaderAnchor::DeltaValueModeName::WithViewScale);
  EXPECT_EQ(read->GetVector(), QelMathDirection2D(-1, 0));
}

TEST_F(LeaderAnchorTest, TheStandardBehaviourMovesEveryLeaderToItsAnchor) {
  const QelIDftElementWithLeader_var element = frame;
  // Both leaders start on anchor 3, with tips at the same height on either side of x = 0.
  for (const double x : {-10.0, 10.0}) {
    const double tip[] = {x, -20};
    QelIDftLeader_var leader;
    element->AddLeader(3, tip, leader.Out(), QelSymbolType::Automatic);
  }
  const QelIDrwEltWithLeader_var leaders = frame;
  // Reads the anchors afresh at each call, so that it can be used after every change.
  const auto anchorsOfLeaders = [&] {
    return std::vector{leaders->GetLeader(1)->GetAnchorPoint(),
                       leaders->GetLeader(2)->GetAnchorPoint()};
  };
  // Turning the behaviour on moves both leaders from anchor 3 to 1.
  ASSERT_EQ(element->SetStandardBehavior(true), kQelOk);
  EXPECT_THAT(anchorsOfLeaders(), ElementsAre(1, 1));
  leaders->GetLeader(1)->SetAnchorPoint(2);
  // The behaviour is already on, so setting it again moves nothing and the anchor 2 chosen by hand
  // stays.
  EXPECT_EQ(element->SetStandardBehavior(true), kQelOk);
  EXPECT_THAT(anchorsOfLeaders(), ElementsAre(2, 1));
  // Turning it off is a real change and moves both leaders to 5, including the one placed by hand.
  ASSERT_EQ(element->SetStandardBehavior(false), kQelOk);
  EXPECT_THAT(anchorsOfLeaders(), ElementsAre(5, 5));
}

}  // namespace
