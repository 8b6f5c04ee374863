/*
 * Checks the table as a feature in a document: how it is built and updated, how it is removed
 * together with the tables chained after it, and how it turns, scales and is drawn. NewTable makes
 * a table of known size and place, from which the expected numbers follow, and the tests then
 * convert its handle to whichever interface they need. The removal tests connect Listen before
 * they delete, and count one code for each piece removed.
 */
#include "QelDrwTableNotification.h"
#include "QelIAnnFactory.h"
#include "QelIDrwTableModel.h"
#include "QelIDrwTableModelEventsManager.h"

#include "host/DraftingDocument.h"
#include "platform/annotation/QelIDftTable.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIMove2D.h"
#include "platform/drafting/QelIView.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelLateType.h"
#include "platform/feature/QelOsmSUHandler.h"
#include "platform/visu/QelIModelEvents.h"
#include "tests/support/FailedChecks.h"
#include "tests/support/Geometry.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;

class TableFeature : public testing::Test {
 protected:
  /// Two rows of 10 and three columns of 30, top-left corner at (100, 50).
  QelIDftTable_var NewTable(const QelIView_var& in = {}) const {
    const double position[] = {100, 50};
    QelIDftTable_var table;
    // An empty handle, which is the default argument, stands for the fixture's own view.
    QelIAnnFactory_var(in ? in : view)->CreateTable(position, 2, 3, 10, 30, table.Out(), nullptr);
    return table;
  }

  /// Counts what the table tells the listeners of its model events.
  static QelCallback Listen(const QelIDftTable_var& table, QelBaseUnknown& subscriber,
                            std::vector<int>& codes) {
    // Model events come from a dispatcher that the table provides, not from the table itself as
    // modify events do.
    QelBaseUnknown* dispatcher = QelIModelEvents_var(table)->GetDispatcher();
    return AddCallback(&subscriber, dispatcher, QelDrwTableNotification::ClassName(),
                       [&codes](QelBaseUnknown&, const QelNotification& notification) {
                         // A notification of another class is recorded as 0 rather than skipped,
                         // so a list of ones also proves the class. The vector is captured by
                         // reference and must outlive the connection.
                         const auto* told = QelCast<QelDrwTableNotification>(&notification);
                         codes.push_back(told ? told->GetNotifOrigin() : 0);
                       });
  }

  DraftingDocument document;
  // Initialised from document, so it must stay declared after it.
  QelIView_var view = document.AddView();
};

// The standard's styles go as far as it has them: without a text style, then without a table
// style either, tables are still made.
TEST_F(TableFeature, AStandardWithoutATextOrTableStyleStillMakesTables) {
  for (const char* style : {"Text", "Table"}) {
    document.Standard().SetStyle(style, nullptr);
    const QelIDftTable_var table = NewTable();
    ASSERT_TRUE(table) << style;
    int rows = 0, columns = 0;
    EXPECT_EQ(table->GetNbRows(&rows), kQelOk) << style;
    EXPECT_EQ(table->GetNbColumns(&columns), kQelOk) << style;
    EXPECT_EQ(rows, 2) << style;
    EXPECT_EQ(columns, 3) << style;
  }
}

TEST_F(TableFeature, ABuildSendsOneModifyEvent) {
  const QelIDftTable_var table = NewTable();
  std::vector<std::string> heard;
  QelBaseUnknown listener;
  // Connected once the table exists, so the single event heard belongs to the build and not to the
  // creation.
  AddCallback(&listener, table.Get(), QelNotificationDispatcher::GetConnexion(),
              [&](QelBaseUnknown&, const QelNotification& news) { heard.push_back(news.IsA()); });
  EXPECT_EQ(QelISpecObject_var(table)->Build(), 0);
  EXPECT_THAT(heard, ElementsAre("QelModify"));
}

TEST_F(TableFeature, RemovingTheFirstPieceRemovesTheChainAndEachTellsItsListeners) {
  const QelIDftTable_var first = NewTable(), second = NewTable(), third = NewTable();
  ASSERT_EQ(first->SetNextTable(second.Get()), kQelOk);
  ASSERT_EQ(second->SetNextTable(third.Get()), kQelOk);
  std::vector<int> codes;
  const QelIView_var listener = view;
  // The returned callback is not kept, and the connection still holds when the pieces are removed.
  for (const QelIDftTable_var& piece : {first, second, third}) Listen(piece, *listener, codes);
  QelDeleteFeature(first);
  EXPECT_THAT(codes, ElementsAre(1, 1, 1));
  // The handles can still be asked after the removal, and IsNull tells that the feature behind
  // them is gone.
  for (const QelIDftTable_var& piece : {first, second, third}) EXPECT_TRUE(piece->IsNull());
}

TEST_F(TableFeature, ATableThatNamesItselfAsNextIsRemovedOnce) {
  const QelIDftTable_var table = NewTable();
  // Writes the attribute directly instead of calling SetNextTable, to store a link from the table
  // to itself. A removal that merely followed links would come back to the same table without end.
  QelISpecAttrAccess_var(table)->SetSpecObject(QelKeySetDraftCatalog::GetKeyDrwTableNextTable(),
                                               table);
  std::vector<int> codes;
  const QelIView_var listener = view;
  Listen(table, *listener, codes);
  QelDeleteFeature(table);
  EXPECT_THAT(codes, ElementsAre(1));
  EXPECT_TRUE(table->IsNull());
}

TEST_F(TableFeature, AStoredRingOfPiecesIsRemovedOnceEach) {
  const QelIDftTable_var first = NewTable(), second = NewTable();
  const QelAttrKey next = QelKeySetDraftCatalog::GetKeyDrwTableNextTable();
  // The two links close a ring, first to second and back to first, so the removal must stop at a
  // piece that it has already met.
  QelISpecAttrAccess_var(first)->SetSpecObject(next, second);
  QelISpecAttrAccess_var(second)->SetSpecObject(next, first);
  std::vector<int> codes;
  const QelIView_var listener = view;
  for (const QelIDftTable_var& piece : {first, second}) Listen(piece, *listener, codes);
  QelDeleteFeature(first);
  EXPECT_THAT(codes, ElementsAre(1, 1));
  EXPECT_TRUE(first->IsNull() && second->IsNull());
}

// A removal that called itself once for each piece would use up the stack at this length, so the
// chain has to be walked in a loop.
TEST_F(TableFeature, AChainFarLongerThanAnyStackIsRemovedPieceByPiece) {
  // Pieces as a stored document holds them: tables of the view, each naming the next.
  constexpr int kPieces = 100000;
  const QelAttrKey next = QelKeySetDraftCatalog::GetKeyDrwTableNextTable();
  std::vector<QelISpecObject_var> pieces;
  pieces.reserve(kPieces);
  // Pieces are instantiated straight from the type and added to the view by hand, without the
  // factory.
  const QelOsmSUHandler startup(*QelLateType::Find(DfDrwTable));
  for (int i = 0; i < kPieces; ++i) {
    const QelISpecObject_var piece = startup.Instanciate(document.Container());
    view->GetDressUp()->AddAnnotation(piece);
    // Links the previous piece to the new one, so that deleting the front reaches all the others.
    if (!pieces.empty()) QelISpecAttrAccess_var(pieces.back())->SetSpecObject(next, piece);
    pieces.push_back(piece);
  }
  QelDeleteFeature(pieces.front());
  // The second piece and the last stand for the whole chain: the removal went past the first link
  // and reached the end.
  EXPECT_TRUE(pieces[1]->IsNull());
  EXPECT_TRUE(pieces.back()->IsNull());
}

TEST_F(TableFeature, AnOrientedTableTurnsToReadAlongItsElementAsItMoves) {
  const double position[] = {0, 20};
  QelIDftTable_var table;
  QelIAnnFactory_var(view)->CreateTable(position, 1, 1, 10, 30, table.Out(), nullptr);
  const QelIDrwAnnotation_var annotation = table;
  // The table starts at (0, 20), straight above the centre of a circle of radius 10.
  ASSERT_EQ(annotation->SetAssociativeOrientation(AddCircle(view, {0, 0}, 10).Get()), kQelOk);
  // The move leads to (20, 20), at 45 degrees from the centre. The circle's tangent in that
  // direction falls at -45 degrees, which is the expected orientation.
  annotation->Move(20, 0);
  EXPECT_NEAR(annotation->GetOrientation(), -45, 1e-6);
}

TEST_F(TableFeature, ModelEventsAreOffOnlyWhileTheTableUpdates) {
  const QelIDftTable_var table = NewTable();
  const QelIDrwTableModelEventsManager_var events = table;
  bool active = false;
  ASSERT_EQ(events->GetActivation(active), kQelOk);
  EXPECT_TRUE(active);
  ASSERT_EQ(events->SetActivation(false), kQelOk);
  events->GetActivation(active);
  EXPECT_FALSE(active);
  // The changed attribute gives the update something to work on.
  QelISpecAttrAccess_var(table)->SetInteger(QelKeySetDraftCatalog::GetKeyDrwTableAnchorPoint(), 5);
  // The events were turned off by hand above, and still they are on after the update.
  QelISpecObject_var(table)->Update();
  events->GetActivation(active);
  EXPECT_TRUE(active);
}

TEST_F(TableFeature, AScaledTableThatFollowsTheScaleScalesItsSizesAndMargins) {
  // With the scale followed, a factor of 10 turns width 10 into 100, height 5 into 50 and the
  // margins 1 and 0.5 into 10 and 5. Without it the four values stay as they were set.
  for (const int follows : {1, 0}) {
    SCOPED_TRACE(follows);
    const double position[] = {0, 0};
    QelIDftTable_var table;
    QelIAnnFactory_var(view)->CreateTable(position, 2, 3, 5, 10, table.Out(), nullptr);
    // Set before the scaling, so that the margins have known values to be multiplied.
    ASSERT_EQ(table->SetMargins(1, 0.5F), kQelOk);
    ASSERT_EQ(QelIDrwTableModel_var(table)->SetScaleMode(follows), kQelOk);
    const QelIDftEquivMatrixForExplode_var explode = table;
    ASSERT_EQ(explode->EquivMove(QelMathTransformation2D::Scaling(10)), kQelOk);
    const float scale = follows ? 10 : 1;
    float width = 0, height = 0, rowMargin = 0, columnMargin = 0;
    table->GetColumnWidth(3, &width);
    table->GetRowHeight(1, &height);
    table->GetMargins(&rowMargin, &columnMargin);
    // A column is not widened by the larger margins before it is scaled.
    EXPECT_EQ(width, 10 * scale);
    EXPECT_EQ(height, 5 * scale);
    EXPECT_EQ(rowMargin, 1 * scale);
    EXPECT_EQ(columnMargin, 0.5F * scale);
  }
}

TEST_F(TableFeature, TheBoxAndTheLeaderAnchorsLieOnTheTableAsDrawn) {
  const QelIView_var scaled = document.AddView({.scale = 2});
  const QelIDftTable_var table = NewTable(scaled);
  const QelIDrwAnnotationComponent_var component = table;
  QelMathPoint2D p1, p2, p3, p4;
  // Columns of 30 are drawn 15 wide, so x runs from 100 to 100 + 3 * 15 = 145. Rows of 10 are
  // drawn 5 high, so y runs down from 50 to 50 - 2 * 5 = 40. The first point is the bottom left
  // corner and the fourth the top right one.
  component->GetTextBox(p1, p2, p3, p4);
  // Half the size in the view of scale 2, from the top-left corner at the position.
  EXPECT_THAT(p1, IsAt(100, 40));
  EXPECT_THAT(p4, IsAt(145, 50));

  QelList<QelMathPoint2D> points;
  QelRawCollint codes;
  QelIDrwEltWithLeader_var(table)->GetLeaderAnchorPoints(points, codes);
  // Besides the four corners, top and bottom have three column middles and two inner borders each,
  // which makes 10, and left and right have two row middles and one inner border each, which makes
  // 6.
  ASSERT_THAT(points.Items(), SizeIs(4 + 16));
  EXPECT_THAT(codes.Items(), Each(1));
  // Along the bottom: the middle of the first column, then its right side.
  EXPECT_THAT(points[5], IsAt(107.5, 40));
  EXPECT_THAT(points[6], IsAt(115, 40));
  for (const QelMathPoint2D point : points) {
    // One coordinate on an edge is enough, within a tolerance for rounding.
    const bool onOutline = std::abs(point.x - 100) < 1e-4 || std::abs(point.x - 145) < 1e-4 ||
                           std::abs(point.y - 40) < 1e-4 || std::abs(point.y - 50) < 1e-4;
    EXPECT_TRUE(onOutline);
  }

  // Each anchor has its direction, and no delta until one is stored.
  QelRawColldouble deltas;
  QelList<QelMathDirection2D> directions;
  ASSERT_EQ(QelIDrwEltWithLeader_var(table)->GetAnchorDeltasAndVectors(deltas, directions), kQelOk);
  EXPECT_THAT(deltas.Items(), testing::AllOf(SizeIs(20), Each(0.0)));
  ASSERT_EQ(directions.Size(), 20);
  // The fifth anchor is the middle of the first column at the bottom, and its direction points
  // down, away from the table.
  EXPECT_EQ(directions[5], QelMathDirection2D(0, -1));
}

}  // namespace
