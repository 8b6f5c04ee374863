// How the leaders of a built welding rep meet its reference line, and how the rep follows a move.

#include "QelDrwTextModify.h"
#include "QelDrwWelding2DBagRep.h"
#include "QelIAnnFactory.h"

#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDftWelding.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "tests/support/Recorder.h"
#include "tests/support/ViewTest.h"

namespace {

constexpr double kAt[] = {10, 20};

class WeldingRepLeaders : public ViewTest {
 protected:
  /// A fillet "a5" of length "100" whose leader runs down and left from the start of its line.
  QelIDftWelding_var NewWelding() const {
    QelIDftWelding_var welding;
    EXPECT_EQ(QelIAnnFactory_var(view)->CreateDftWelding(kAt, welding.Out(), nullptr, nullptr),
              kQelOk);
    EXPECT_EQ(welding->SetSymbolName(QelUnicodeString(u"Fillet"), 1, 1), kQelOk);
    for (const auto& [number, text] : {std::pair{1, L"a5"}, std::pair{2, L"100"}}) {
      QelIDftTextRange_var range;
      welding->GetTextRange(number, range.Out());
      range->SetString(text);
    }
    Leader(welding)->SetPoint(1, 0, 10);
    QelISpecObject_var(welding)->Update();
    return welding;
  }
  static QelIDrwLeader_var Leader(const QelIDftWelding_var& welding) {
    return QelIDrwEltWithLeader_var(welding)->GetLeader(1);
  }
  static QelDrwWelding2DBagRep& RepOf(const QelIDftWelding_var& welding) {
    auto* bag = QelCast<QelDrwWelding2DBagRep>(QelI2DGeoVisu_var(welding)->GiveRep().Get());
    EXPECT_NE(bag, nullptr);
    return *bag;
  }
  /// Moves the symbol by `offset` as the editor does, and tells what the display did.
  static QelRepChange Move(const QelIDftWelding_var& welding, QelMathVector2D offset) {
    double position[2] = {};
    welding->GetPosition(position);
    const QelMathPoint2D to{position[0] + offset.x, position[1] + offset.y};
    const double stored[] = {to.x, to.y};
    welding->SetPosition(stored);
    return QelI2DGeoVisu_var(welding)->ModifyRep(QelDrwTextModify(welding.Get(), to));
  }
};

TEST_F(WeldingRepLeaders, TheLeaderEndsAtTheNearerEndOfTheReferenceLine) {
  const QelIDftWelding_var welding = NewWelding();
  const QelDrwWelding2DBagRep& bag = RepOf(welding);
  const double length = bag.GetReferenceLineLength();
  ASSERT_GT(length, 0);
  EXPECT_FALSE(bag.IsTailAtStart());
  // The leader's own point, then the start of the reference line, which stands at the position.
  EXPECT_TRUE(Recorder(welding.Get()).HasSegment({0, 10}, {10, 20}));

  Leader(welding)->SetPoint(1, 10 + length + 5, 10);
  QelISpecObject_var(welding)->Update();
  const QelDrwWelding2DBagRep& rebuilt = RepOf(welding);
  EXPECT_TRUE(rebuilt.IsTailAtStart());
  EXPECT_TRUE(Recorder(welding.Get()).HasSegment({10 + length + 5, 10}, {10 + length, 20}));
}

TEST_F(WeldingRepLeaders, AMoveIsDrawnInPlaceUnlessTheLeaderChangesEnds) {
  const QelIDftWelding_var welding = NewWelding();
  const double length = RepOf(welding).GetReferenceLineLength();

  EXPECT_EQ(Move(welding, {2, 3}), QelRepChange::HandledInPlace);
  const QelDrwWelding2DBagRep& moved = RepOf(welding);
  EXPECT_FALSE(moved.IsTailAtStart());
  // The leaders follow the new start of the line.
  EXPECT_TRUE(Recorder(welding.Get()).HasSegment({0, 10}, {12, 23}));

  // Now the leader's point lies beyond the end of the line.
  EXPECT_EQ(Move(welding, {-12 - length - 5, 0}), QelRepChange::NotHandled);
  QelI2DGeoVisu_var(welding)->SetRepNotUpToDate();
  EXPECT_TRUE(RepOf(welding).IsTailAtStart());
}

}  // namespace
