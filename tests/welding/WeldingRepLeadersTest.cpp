// How the leaders of a built welding rep meet its reference line, and how the rep follows a move.

#include "QelDrwTextModify.h"
#include "QelDrwWelding2DBagRep.h"
#include "QelIAnnFactory.h"

#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftLeader.h"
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

TEST_F(WeldingRepLeaders, ARepWithoutMatrixTakesThatOfTheMove) {
  const QelIDftWelding_var welding = NewWelding();
  const QelRef<Qel2DRep> built = QelI2DGeoVisu_var(welding)->GiveRep();
  QelDrwWelding2DBagRep& bag = RepOf(welding);
  bag.SetMatrix(std::nullopt);
  EXPECT_EQ(Move(welding, {2, 3}), QelRepChange::HandledInPlace);
  const std::optional<Qel3x3Matrix>& matrix = bag.GetMatrix();
  ASSERT_TRUE(matrix);
  EXPECT_THAT(matrix->GetTranslation(), IsAt(12, 23));
  EXPECT_THAT(matrix->Apply(QelMathPoint2D{1, 0}), IsAt(13, 23));
}

TEST_F(WeldingRepLeaders, ALeaderOnALeaderRunsAcrossTheSymbolUninterrupted) {
  const QelIDftWelding_var welding = NewWelding();
  ASSERT_GT(RepOf(welding).GetReferenceLineLength(), 20);
  // From above the line's middle down to the tip of the first leader, through the symbol's box.
  const double tip[] = {30, 25};
  QelIDftLeader_var carried;
  ASSERT_EQ(QelIDftElementWithLeader_var(Leader(welding))
                ->AddLeader(1, tip, carried.Out(), QelSymbolType::Automatic),
            kQelOk);
  QelISpecObject_var(welding)->Update();
  EXPECT_TRUE(Recorder(welding.Get()).HasSegment({30, 25}, {0, 10}));
  // Its own anchor symbol stands where it hangs, on the first leader's tip.
  const auto circlesAtTip = [&] {
    return std::ranges::count_if(Recorder(welding.Get()).arcs, [](const Recorder::Arc& arc) {
      return arc.center.DistanceTo({0, 10}) < 1e-6;
    });
  };
  const auto before = circlesAtTip();
  ASSERT_EQ(carried->SetAnchorSymbol(QelLeaderAnchorSymbol::Circle), kQelOk);
  QelISpecObject_var(welding)->Update();
  EXPECT_EQ(circlesAtTip(), before + 1);

  // One on the bend, which the symbol's own anchor points place: measuring the symbol for them
  // draws no leader, and so does not come back here.
  const QelDrwWelding2DBagRep& measured = RepOf(welding);
  const double box[] = {measured.GetBox().left, measured.GetBox().right};
  const double bendTip[] = {-10, 40};
  QelIDftLeader_var onBend;
  ASSERT_EQ(QelIDftElementWithLeader_var(Leader(welding))
                ->AddLeader(0, bendTip, onBend.Out(), QelSymbolType::Automatic),
            kQelOk);
  QelISpecObject_var(welding)->Update();
  const QelDrwWelding2DBagRep& after = RepOf(welding);
  EXPECT_EQ(after.GetBox().left, box[0]);
  EXPECT_EQ(after.GetBox().right, box[1]);
  EXPECT_TRUE(Recorder(welding.Get()).HasSegment({-10, 40}, {10, 20}));
}

}  // namespace
