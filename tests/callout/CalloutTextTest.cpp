#include <functional>

#include "platform/annotation/QelAnnotationCodes.h"
#include "platform/annotation/QelIAnn3DLeader.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIMove2D.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "platform/knowledge/QelIUjoParm.h"
#include "platform/math/QelMathTransformation2D.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "tests/callout/CalloutTextFixture.h"

namespace {

using Keys = QelKeySetDraftCatalog;

class CalloutTextTest : public CalloutTextFixture {
 protected:
  QelIDrwText_var text = NewCalloutText(u"A", {10, 20});
  QelISpecAttrAccess_var attributes = text;
};

TEST_F(CalloutTextTest, ItsAnchorIsTheMiddleOfItsBoxWhateverIsStoredOrAsked) {
  attributes->SetInteger(Keys::GetKeyDrwTextAnchorPos(), 1);
  int code = 0;
  EXPECT_EQ(text->GetAnchorPoint(code), kQelClassValue);
  EXPECT_EQ(code, 5);

  EXPECT_EQ(text->SetAnchorPoint(5), kQelOk);
  EXPECT_EQ(text->SetAnchorPoint(4), kQelInvalidArg);
  EXPECT_EQ(attributes->GetInteger(Keys::GetKeyDrwTextAnchorPos()), 1);
}

TEST_F(CalloutTextTest, ItAlwaysShowsItsValue) {
  ASSERT_EQ(text->SetTextParameter(QelDrwTextParameter::TextBoxDisplay, 2), kQelOk);
  QelDftTextBoxDisplay display = QelDftTextBoxDisplay::Hidden;
  EXPECT_EQ(text->GetTextBoxDisplay(display), kQelClassValue);
  EXPECT_EQ(display, QelDftTextBoxDisplay::Value);
  EXPECT_EQ(text->SetTextBoxDisplay(QelDftTextBoxDisplay::Box), kQelNotImplemented);
  int stored = 0;
  EXPECT_EQ(text->GetTextParameter(QelDrwTextParameter::TextBoxDisplay, stored), kQelOk);
  EXPECT_EQ(stored, 2);
}

TEST_F(CalloutTextTest, ItRefusesWrappingWhereAPlainTextAnswers) {
  QelDrwWrappingMode mode = QelDrwWrappingMode::Fixed;
  double width = 7;
  EXPECT_EQ(text->GetWrappingMode(mode), kQelNotImplemented);
  EXPECT_EQ(text->GetWrappingWidth(width), kQelNotImplemented);
  EXPECT_EQ(text->SetWrapping(QelDrwWrappingMode::Fixed, 30), kQelNotImplemented);
  EXPECT_FALSE(attributes->HasValue(Keys::GetKeyDrwTextWrappingWidth()));

  EXPECT_EQ(NewText(u"A")->GetWrappingMode(mode), kQelFalse);
  EXPECT_EQ(mode, QelDrwWrappingMode::None);
}

TEST_F(CalloutTextTest, ItLinksOnlyAKnowledgeParameterItself) {
  const QelIUjoParm_var parameter = document.Parameters()->CreateString("Name", u"A");
  const QelISpecObject_var other = NewAnnotation(DfDrwText);
  EXPECT_EQ(text->AddLink(0, parameter, u"Value"), kQelInvalidArg);
  EXPECT_EQ(text->AddLink(0, other, u""), kQelInvalidArg);
  int links = -1;
  EXPECT_EQ(text->GetLinkCount(links), kQelOk);
  EXPECT_EQ(links, 0);

  EXPECT_EQ(text->AddLink(0, parameter, u""), kQelOk);
  EXPECT_EQ(text->GetLinkCount(links), kQelOk);
  EXPECT_EQ(links, 1);
}

/// An operation that the callout owns, and the line that asking its text for it logs.
struct Refusal {
  const char* line;
  std::function<void()> call;
};

TEST_F(CalloutTextTest, ItRefusesLeadersAndMovesWithOneLineEachAndChangesNothing) {
  const QelMathTransformation2D shift = QelMathTransformation2D::Translation({5, 0});
  const QelIDrwEltWithLeader_var leaders = text;
  const QelIMove2D_var moves = text;
  const QelIDftEquivMatrixForExplode_var explode = text;
  QelBaseUnknown_var element;
  QelRawColldouble deltas;
  QelList<QelMathDirection2D> vectors;
  QelList<QelMathPoint2D> points{{1, 2}};
  QelRawCollint codes;
  const Refusal refusals[] = {
      {"QelIDrwEltWithLeader::GetLeader", [&] { EXPECT_FALSE(leaders->GetLeader(1)); }},
      {"QelIDrwEltWithLeader::GetNbLeader", [&] { EXPECT_EQ(leaders->GetNbLeader(), 0); }},
      {"QelIDrwEltWithLeader::AddLeader", [&] { leaders->AddLeader(nullptr); }},
      {"QelIDrwText::RemoveLeader", [&] { leaders->RemoveLeader(1); }},
      {"QelIDrwEltWithLeader::RemoveLeader", [&] { leaders->RemoveLeader(QelIDrwLeader_var()); }},
      {"QelIDrwEltWithLeader::GetLeaderAnchorPoints",
       [&] {
         leaders->GetLeaderAnchorPoints(points, codes);
         EXPECT_EQ(points.Size(), 1);
       }},
      {"QelIDrwEltWithLeader::GetLeaderAnchorPoint",
       [&] { EXPECT_THAT(leaders->GetLeaderAnchorPoint(1), IsAt(0, 0)); }},
      {"QelIDrwEltWithLeader::GetAnchorDeltas",
       [&] { EXPECT_EQ(leaders->GetAnchorDeltas(deltas), kQelNotImplemented); }},
      {"QelIDrwEltWithLeader::GetAnchorDeltasAndVectors",
       [&] { EXPECT_EQ(leaders->GetAnchorDeltasAndVectors(deltas, vectors), kQelNotImplemented); }},
      {"QelIDrwEltWithLeader::SetLeadersVisualization",
       [&] { leaders->SetLeadersVisualization(1); }},
      {"QelIDrwEltWithLeader::GetLeadersVisualization",
       [&] { EXPECT_EQ(leaders->GetLeadersVisualization(), 0); }},
      {"QelIDrwAnnotation::GetAssociativePosition",
       [&] { EXPECT_EQ(text->GetAssociativePosition(element), kQelNotImplemented); }},
      {"QelIDrwAnnotation::SetAssociativePosition",
       [&] { EXPECT_EQ(text->SetAssociativePosition(text.Get()), kQelNotImplemented); }},
      {"QelIDrwAnnotation::SetAssociativePosition",
       [&] {
         EXPECT_EQ(text->SetAssociativePosition(QelIDrwAssociativePosition_var()),
                   kQelNotImplemented);
       }},
      {"QelIDrwAnnotation::GetAssociativeOrientation",
       [&] { EXPECT_EQ(text->GetAssociativeOrientation(element), kQelNotImplemented); }},
      {"QelIDrwAnnotation::SetAssociativeOrientation",
       [&] { EXPECT_EQ(text->SetAssociativeOrientation(text.Get()), kQelNotImplemented); }},
      {"QelIDrwAnnotation::SetAssociativeOrientation",
       [&] {
         EXPECT_EQ(text->SetAssociativeOrientation(QelIDrwAssociativeOrientation_var()),
                   kQelNotImplemented);
       }},
      {"QelIMove2D::BeforeMove", [&] { EXPECT_EQ(moves->BeforeMove(), kQelNotImplemented); }},
      {"QelIMove2D::Move", [&] { moves->Move(shift); }},
      {"QelIMove2D::AfterMove", [&] { EXPECT_EQ(moves->AfterMove(), kQelNotImplemented); }},
      {"QelIMove2D::GetMovable", [&] { EXPECT_TRUE(moves->GetMovable().IsEmpty()); }},
      {"QelIDftEquivMatrixForExplode::BeforeEquivMove",
       [&] { EXPECT_EQ(explode->BeforeEquivMove(), kQelNotImplemented); }},
      {"QelIDftEquivMatrixForExplode::EquivMove",
       [&] { EXPECT_EQ(explode->EquivMove(shift), kQelNotImplemented); }},
      {"QelIDftEquivMatrixForExplode::AfterEquivMove",
       [&] { EXPECT_EQ(explode->AfterEquivMove(), kQelNotImplemented); }},
  };
  const QelUnicodeString stored = StoredStringOf(text);
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.line);
    refusal.call();
    // The log keeps the first 40 characters of a message.
    const std::string line = std::string("Shouldn't use ") + refusal.line;
    EXPECT_EQ(TakeFailedChecks(line.substr(0, 40)), 1);
  }
  EXPECT_THAT(PositionOf(text), IsAt(10, 20));
  EXPECT_EQ(StoredStringOf(text), stored);
}

TEST_F(CalloutTextTest, TwoAssociativeReadsAreRefusedWithoutALine) {
  QelIDrwAssociativePosition_var position;
  QelIDrwAssociativeOrientation_var orientation;
  EXPECT_EQ(text->GetAssociativePosition(position), kQelNotImplemented);
  EXPECT_EQ(text->GetAssociativeOrientation(orientation), kQelNotImplemented);
}

TEST_F(CalloutTextTest, ItKeepsTheLeadersInSpaceOfAnyAnnotation) {
  EXPECT_EQ(QelIAnnEltWith3DLeader_var(text)->GetNb3DLeader(), 0);
}

// Its leaders are the callout's: nothing of the shared bases asks the text for them.
TEST_F(CalloutTextTest, ItsBuildDisplayAndAMoveOfTheAnnotationAskItForNoLeaders) {
  EXPECT_EQ(QelISpecObject_var(text)->Build(), 0);
  EXPECT_TRUE(QelI2DGeoVisu_var(text)->GiveRep());
  text->Move(5, -2);
  EXPECT_THAT(PositionOf(text), IsAt(15, 18));
  EXPECT_EQ(TakeFailedChecks("Shouldn't use"), 0);
}

}  // namespace
