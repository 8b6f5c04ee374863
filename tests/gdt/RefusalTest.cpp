#include <climits>
#include <functional>

#include "platform/annotation/QelIAnnLeadersAnchor.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftLeader.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwGDT.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/visu/QelSymbolType.h"
#include "tests/gdt/GDTModelFixture.h"

namespace {

using Mode = QelAnnLeaderAnchor::DeltaValueModeName;

class RefusalTest : public GDTModelFixture {
 protected:
  static QelIDrwLeader_var AddLeader(const QelIDftGDT_var& frame, int anchor) {
    const QelIDftElementWithLeader_var owner = frame;
    EXPECT_EQ(owner->SetStandardBehavior(false), kQelOk);
    const double tip[] = {-30, -30};
    QelIDftLeader_var leader;
    EXPECT_EQ(owner->AddLeader(anchor, tip, leader.Out(), QelSymbolType::Automatic), kQelOk);
    return leader;
  }

  static int TypeOf(const QelIDftGDT_var& frame, int row) {
    int type = -99;
    frame->GetToleranceType(row, &type);
    return type;
  }
};

TEST_F(RefusalTest, EveryCallOnADeletedFrameFailsAndHandsOutNothing) {
  const QelIDftGDT_var frame = NewFrame({{10, {L"0.1", L"A"}}, {2, {L"0.2"}}});
  AddLeader(frame, 5);
  const QelIDftGDTModel_var model = frame;
  const QelIDftElementWithLeader_var owner = frame;
  const QelIAnnLeadersAnchor_var anchors = frame;
  QelDeleteFeature(frame);

  QelIDftTextRange_var range;
  const auto record = [](double delta) {
    return QelMake<QelAnnLeaderAnchor>(delta, Mode::WithViewScale, QelMathDirection2D(0, 1));
  };
  const struct {
    const char* call;
    std::function<QelResult()> run;
  } kCalls[] = {
      {"SetToleranceType", [&] { return frame->SetToleranceType(1, 3); }},
      {"TruncateRow", [&] { return frame->TruncateRow(1, 0); }},
      {"AddRow", [&] { return frame->AddRow(1, range.Out()); }},
      {"InsertBox", [&] { return frame->InsertBox(1, 2, range.Out()); }},
      {"GetTextRange", [&] { return frame->GetTextRange(1, 0, range.Out()); }},
      {"GetTextRange above", [&] { return frame->GetTextRange(0, 0, range.Out()); }},
      {"SetAnchorPosition", [&] { return frame->SetAnchorPosition(3); }},
      {"SetParameter", [&] { return model->SetParameter(QelDftGDTParameter::Blanking, 0); }},
      {"RemoveIndicatorRow", [&] { return model->RemoveIndicatorRow(2); }},
      // Neither changes what is stored: they fail all the same.
      {"SetStandardBehavior", [&] { return owner->SetStandardBehavior(false); }},
      {"SetLeaderAnchor to no delta", [&] { return anchors->SetLeaderAnchor(5, record(0).Get()); }},
      {"SetLeaderAnchor", [&] { return anchors->SetLeaderAnchor(5, record(2.5).Get()); }},
  };
  for (const auto& [call, run] : kCalls) {
    EXPECT_TRUE(QelFailed(run())) << call;
    EXPECT_FALSE(range) << call;
  }
}

TEST_F(RefusalTest, ToleranceCodesOutsideTheTableAreRefused) {
  const QelIDftGDT_var frame = NewFrame({{10, {L"0.1"}}});
  for (const int code : {15, -1, INT_MAX, INT_MIN}) {
    EXPECT_EQ(frame->SetToleranceType(1, code), kQelInvalidArg) << code;
    EXPECT_EQ(frame->SetToleranceType(2, code), kQelInvalidArg) << code;
    EXPECT_EQ(TypeOf(frame, 1), 10) << code;
    EXPECT_EQ(RowsOf(frame), 1) << code;
  }
  // The last code of the table appends a row, as any other.
  EXPECT_EQ(frame->SetToleranceType(2, 14), kQelOk);
  EXPECT_EQ(TypeOf(frame, 2), 14);
}

TEST_F(RefusalTest, AnEarlierAnchorPairNearTheIntegerLimitsChangesNothing) {
  const QelIDftGDT_var frame = NewFrame({{10, {L"0.1"}}});
  const QelIDrwGDT_var earlier = frame;
  earlier->SetAnchor(1, 1);
  const int pairs[][2] = {{INT_MAX, 0}, {INT_MIN, 0},       {0, INT_MIN},
                          {0, INT_MAX}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}};
  for (const auto& [h, v] : pairs) {
    earlier->SetAnchor(h, v);
    int position = 0;
    EXPECT_EQ(frame->GetAnchorPosition(&position), kQelOk);
    EXPECT_EQ(position, 5) << h << ", " << v;
  }
}

TEST_F(RefusalTest, ALeaderOnTheLastAnchorNumberStaysThereWhenCellsMove) {
  // Row 1 without a symbol: giving it one adds a cell, and a box adds another.
  const QelIDftGDT_var frame = NewFrame({{0, {L"0.1"}}});
  const QelIDrwLeader_var leader = AddLeader(frame, 5);
  leader->SetAnchorPoint(INT_MAX);
  ASSERT_EQ(leader->GetAnchorPoint(), INT_MAX);
  EXPECT_EQ(frame->SetToleranceType(1, 3), kQelOk);
  EXPECT_EQ(leader->GetAnchorPoint(), INT_MAX);
  QelIDftTextRange_var range;
  EXPECT_EQ(frame->InsertBox(1, 1, range.Out()), kQelOk);
  EXPECT_EQ(leader->GetAnchorPoint(), INT_MAX);
  EXPECT_EQ(BoxesOf(frame, 1), 1);
}

TEST_F(RefusalTest, AnAnchorThatTheFrameLacksTakesNoDelta) {
  const QelIDftGDT_var frame = NewFrame({{10, {L"0.1"}}});
  const QelIDftElementWithLeader_var owner = frame;
  ASSERT_EQ(owner->SetStandardBehavior(false), kQelOk);
  int count = 0;
  ASSERT_EQ(QelIAnnLeadersAnchor_var(frame)->GetNbLeaderAnchors(count), kQelOk);
  ASSERT_EQ(owner->SetAnchorDelta(count, 2.5), kQelOk);
  const QelISpecAttrAccess_var attributes = frame;
  const QelAttrKey positions = QelKeySetDraftCatalog::GetKeyDftGDTLeaderDeltaPos();
  ASSERT_EQ(attributes->GetListSize(positions), 1);
  for (const int anchor : {count + 1, 65536, INT_MAX}) {
    EXPECT_TRUE(QelFailed(owner->SetAnchorDelta(anchor, 1))) << anchor;
    EXPECT_EQ(attributes->GetListSize(positions), 1) << anchor;
  }
  double delta = 0;
  EXPECT_EQ(owner->GetAnchorDelta(count, &delta), kQelOk);
  EXPECT_EQ(delta, 2.5);
}

}  // namespace
