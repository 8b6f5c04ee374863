/*
 * Creates tolerance frames through the view's factory and reads back their type, rows, texts,
 * position and leaders. The symbol passed to Create decides whether a leader is made: -1 gives
 * one, a lower number none. Several tests first store a model frame as the default and then check
 * what a new frame takes from it and what it does not.
 */
#include <limits>

#include "QelIAnnFactory.h"

#include "platform/annotation/QelDrwTextTypes.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftLeader.h"
#include "platform/annotation/QelIDrwDefault.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/visu/QelSymbolType.h"
#include "tests/gdt/GDTModelFixture.h"

namespace {

class CreationTest : public GDTModelFixture {
 protected:
  static constexpr double kTip[] = {10, 20};
  static constexpr double kPosition[] = {40, 60};

  QelIDftGDT_var Create(int symbol, QelIDftLeader_var* leader = nullptr) const {
    QelIDftLeader_var made;
    QelIDftGDT_var frame;
    EXPECT_EQ(factory->CreateDftGDT(symbol, kTip, kPosition, made.Out(), frame.Out()), kQelOk);
    // Assigned even when no leader was made, so a handle that is reused in a loop shows the result
    // of the latest call and not an older leader.
    if (leader) *leader = made;
    return frame;
  }

  int FrameCount() const { return document.Document().ListFeatures(DfDftGDT).Size(); }

  QelIAnnFactory_var factory = view;
};

TEST_F(CreationTest, ANewFrameIsACircularityWithOneLeaderOnTheLeftOfItsFirstCell) {
  QelIDftLeader_var leader;
  const QelIDftGDT_var frame = Create(-1, &leader);
  ASSERT_TRUE(frame && leader);
  int type = 0;
  EXPECT_EQ(frame->GetToleranceType(1, &type), kQelOk);
  EXPECT_EQ(type, 3);
  EXPECT_EQ(RowsOf(frame), 1);
  // -1 stands for a row without even a value box; a row with a value alone gives 0, as the test of
  // the default's first row shows.
  EXPECT_EQ(BoxesOf(frame, 1), -1);
  double position[2] = {};
  frame->GetPosition(position);
  EXPECT_EQ(position[0], 40);
  EXPECT_EQ(position[1], 60);
  int anchor = 0;
  leader->GetAnchorPoint(&anchor);
  EXPECT_EQ(anchor, 5);
  double tip[2] = {};
  leader->GetPoint(1, tip);
  EXPECT_EQ(tip[0], 10);
  EXPECT_EQ(tip[1], 20);
  int version = 0;
  QelIDftGDTModel_var(frame)->GetParameter(QelDftGDTParameter::Version, version);
  EXPECT_EQ(version, QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion());
}

TEST_F(CreationTest, ASymbolBelowMinusOneGivesNoLeaderAlsoFromTheDefault) {
  // Includes the smallest int, so that the whole range below -1 is covered and not just a few
  // known numbers.
  constexpr int kNoLeader[] = {-2, -3, -999, std::numeric_limits<int>::min()};
  QelIDftLeader_var leader;
  for (const int symbol : kNoLeader) {
    const QelIDftGDT_var frame = Create(symbol, &leader);
    ASSERT_TRUE(frame) << symbol;
    EXPECT_FALSE(leader) << symbol;
    EXPECT_EQ(QelIDrwEltWithLeader_var(frame)->GetNbLeader(), 0) << symbol;
  }

  // The model has a leader, so the default could bring one along; the symbol must still win.
  const QelIDftGDT_var model = Create(-1);
  model->SetToleranceType(1, 10);
  QelIDrwDefault_var(model)->StoreAsDefault(nullptr);
  for (const int symbol : kNoLeader) {
    const QelIDftGDT_var fromDefault = Create(symbol, &leader);
    EXPECT_FALSE(leader) << symbol;
    EXPECT_EQ(QelIDrwEltWithLeader_var(fromDefault)->GetNbLeader(), 0) << symbol;
    int type = 0;
    fromDefault->GetToleranceType(1, &type);
    // A plain new frame has type 3, so 10 proves that the default was used even though its leader
    // was not.
    EXPECT_EQ(type, 10) << symbol;
  }
}

TEST_F(CreationTest, AFrameFromTheDefaultTakesItsLeaderAnchor) {
  const QelIDftGDT_var model = Create(-1);
  // Differs from the 5 of a plain new frame, so reading 13 below can only come from the default.
  QelIDrwEltWithLeader_var(model)->GetLeader(1)->SetAnchorPoint(13);
  QelIDrwDefault_var(model)->StoreAsDefault(nullptr);
  QelIDftLeader_var leader;
  const QelIDftGDT_var frame = Create(-1, &leader);
  ASSERT_TRUE(leader);
  int anchor = 0;
  leader->GetAnchorPoint(&anchor);
  EXPECT_EQ(anchor, 13);
  // The default's leader must not be added to the one that the call itself makes.
  EXPECT_EQ(QelIDrwEltWithLeader_var(frame)->GetNbLeader(), 1);
}

TEST_F(CreationTest, TheDefaultKeepsOnlyTheValueOfTheFirstRow) {
  const QelIDftGDT_var model = NewFrame({{10, {L"0.1", L"A", L"B"}}, {10, {L"0.05"}}, {2, {}}});
  QelIDrwDefault_var(model)->StoreAsDefault(nullptr);
  QelIDftLeader_var leader;
  const QelIDftGDT_var frame = Create(-1, &leader);
  EXPECT_EQ(RowsOf(frame), 1);
  // Box 0 holds the value, so 0 means that A and B were dropped along with rows 2 and 3.
  EXPECT_EQ(BoxesOf(frame, 1), 0);
  EXPECT_EQ(TextOf(frame, 1, 0), L"0.1");
}

TEST_F(CreationTest, RefusedRequestsCreateNothing) {
  QelIDftLeader_var leader;
  const QelIDftGDT_var existing = NewFrame();
  // The factory wants an empty output handle; one that already points to a frame is refused with
  // kQelFail, while a coordinate that is not a number gives kQelInvalidArg.
  QelIDftGDT* filled = existing.Get();
  // Counted after the existing frame is made, so only frames from the refused calls could change
  // it.
  const int before = FrameCount();
  EXPECT_EQ(factory->CreateDftGDT(-1, kTip, kPosition, leader.Out(), &filled), kQelFail);
  QelIDftGDT_var frame;
  const double wrong[] = {std::nan(""), 0};
  EXPECT_EQ(factory->CreateDftGDT(-1, wrong, kPosition, leader.Out(), frame.Out()), kQelInvalidArg);
  EXPECT_EQ(FrameCount(), before);
  EXPECT_FALSE(frame || leader);
}

TEST_F(CreationTest, StylesWithAValueAndTypeNames) {
  const QelIDftGDT_var frame = Create(-2);
  const QelIDftElementWithStyle_var styled = frame;
  QelIDftStyle_var style;
  ASSERT_EQ(styled->CreateStyle(style.Out()), kQelOk);
  // "Wobble" is not a type name and gives 3. The pass before it set 10, so the 3 is written by the
  // style and not left over.
  for (const auto& [name, type] : {std::pair{u"Position", 10}, std::pair{u"Wobble", 3}}) {
    style->SetString("Type", name);
    style->SetString("Value", u"0.3");
    style->SetString("UpperText", u"2X");
    EXPECT_EQ(styled->ApplyStyle(style.Get(), DftApplyMode::Overwrite, DftApplyContext::Creation),
              kQelOk);
    int read = 0;
    frame->GetToleranceType(1, &read);
    EXPECT_EQ(read, type);
    EXPECT_EQ(TextOf(frame, 1, 0), L"0.3");
    // Row 0 is the text above the frame; the tolerance rows start at 1.
    EXPECT_EQ(TextOf(frame, 0, 0), L"2X");
  }
  style->SetString("Type", u"Flatness");
  styled->ApplyStyle(style.Get(), DftApplyMode::Overwrite, DftApplyContext::Modification);
  int read = 0;
  frame->GetToleranceType(1, &read);
  // Applied as a modification, the style leaves the type alone, so the 3 from the last pass
  // remains.
  EXPECT_EQ(read, 3);
}

TEST_F(CreationTest, AStyleReadBackKeepsTheFramesOwnValuesOut) {
  const QelIDftGDT_var frame = NewFrame({{10, {L"0.1"}}});
  const QelIDrwTextProperties_var properties = frame;
  properties->SetMirroring(QelDrwMirroringDefinition::Both);
  QelIDftStyle_var style;
  ASSERT_EQ(QelIDftElementWithStyle_var(frame)->CreateStyle(style.Out()), kQelOk);
  ASSERT_TRUE(style->GetString("Text.Mirroring"));
  EXPECT_EQ(*style->GetString("Text.Mirroring"), QelUnicodeString("Flip XY"));
  ASSERT_TRUE(style->GetString("Text.ApplyScale"));
  EXPECT_EQ(*style->GetString("Text.ApplyScale"), QelUnicodeString("No"));
  // The frame has both a type and a value, 10 and 0.1, but a style made from it carries neither.
  EXPECT_FALSE(style->GetString("Type"));
  EXPECT_FALSE(style->GetString("Value"));
}

}  // namespace
