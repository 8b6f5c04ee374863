#include "BomFixture.h"
#include "QelDrwTableServices.h"
#include "QelIDrwTableModel.h"

#include "platform/annotation/QelIDftAnnotation.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwTableAssociation.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "tests/support/FailedChecks.h"
#include "tests/support/Printers.h"

namespace {

using testing::ElementsAre;

class BomUpdate : public BomTest {
 protected:
  QelIDftTable_var OneCell() const {
    const double position[2] = {20, 250};
    QelIDftTable_var table;
    QelIAnnFactory_var(view)->CreateTable(position, 1, 1, 10, 10, table.Out(), nullptr);
    return table;
  }

  int Tables() const {
    int count = 0;
    for (const QelISpecObject_var& feature : view->GetDressUp()->ListAnnotations())
      count += QelIDftTable_var(feature) ? 1 : 0;
    return count;
  }

  int Texts() const { return view->GetDressUp()->ListAnnotations().Size() - Tables(); }

  static QelIDftTable_var Next(const QelIDftTable_var& table) {
    QelIDftTable_var next;
    table->GetNextTable(next.Out());
    return next;
  }
};

TEST_F(BomUpdate, ATableWithoutLinksIsLeftAsItIs) {
  const QelIDftTable_var table = OneCell();
  EXPECT_EQ(QelDrwTableServices::CalledFromUpdate(table.Get()), kQelFail);
  EXPECT_EQ(QelDrwTableServices::CalledFromUpdate(nullptr), kQelFail);
  EXPECT_EQ(Tables(), 1);
}

TEST_F(BomUpdate, ATableOfAProductShowsItsSectionAndRecapitulationAtEachBuild) {
  MakeAssembly(3);
  const QelIDftTable_var table = OneCell();
  ASSERT_EQ(table->AddPSLink(root.Get()), kQelOk);
  QelISpecObject_var(table)->Update();
  EXPECT_THAT(Column(table, 1), ElementsAre("Bill of Material: ASM", "Number", "1", "2", "3"));
  EXPECT_THAT(Column(table, 2), ElementsAre("", "Part Number", "P1", "P2", "P3"));
  const QelIDftTable_var recap = Next(table);
  ASSERT_TRUE(recap);
  EXPECT_THAT(Column(recap, 1), ElementsAre("Recapitulation of: ASM", "Different parts: 3",
                                            "Total parts: 3", "Part Number", "P1", "P2", "P3"));
  EXPECT_THAT(Column(recap, 2), ElementsAre("", "", "", "Quantity", "1", "1", "1"));
  EXPECT_EQ(Tables(), 2);

  // The pieces of the previous build give way to the new ones.
  QelProductServices::AddComponent(root, u"P4");
  QelISpecObject_var(table)->Update();
  EXPECT_EQ(Tables(), 2);
  EXPECT_EQ(Column(table, 2).back(), "P4");
}

TEST_F(BomUpdate, AnUpdatedTableTurnedPastAQuarterGivesItsPiecesTheAngleWithinAQuarter) {
  // More rows than the sheet holds below the table: a second piece follows.
  MakeAssembly(40);
  const QelIDftTable_var table = OneCell();
  ASSERT_EQ(table->AddPSLink(root.Get()), kQelOk);
  QelIDrwTableModel_var(table)->SetGlobalFlag(1);
  QelIDrwAnnotation_var(table)->SetOrientation(170);
  QelISpecObject_var(table)->Update();
  const QelIDftTable_var next = Next(table);
  ASSERT_TRUE(next);
  EXPECT_NEAR(QelIDrwAnnotation_var(table)->GetOrientation(), -10, 1e-9);
  EXPECT_NEAR(QelIDrwAnnotation_var(next)->GetOrientation(), -10, 1e-9);
}

TEST_F(BomUpdate, AnAssociativeTableShowsItsAssociationUnderOneTitle) {
  const QelIDrwTableAssociation_var association = QelNewTableAssociation(document.Container());
  ASSERT_TRUE(association);
  association->SetContents(u"Holes", {u"Tag", u"X"}, {u"A", u"1", u"B", u"2"});
  const double position[2] = {20, 250};
  const QelIDftTable_var model = OneCell();
  QelIDftTable_var table;
  ASSERT_EQ(
      QelDrwTableServices::QelCreateSplitTable(0, position, QelIDrwTextProperties_var(model).Get(),
                                               view, table, association.Get(), {}),
      kQelOk);
  ASSERT_TRUE(table);
  EXPECT_THAT(Column(table, 1), ElementsAre("Tag", "A", "B"));
  EXPECT_THAT(Column(table, 2), ElementsAre("X", "1", "2"));
  EXPECT_EQ(Texts(), 1);
  QelISpecObject_var(table)->Update();
  EXPECT_EQ(Texts(), 1);
  EXPECT_EQ(Tables(), 2);
}

TEST_F(BomUpdate, AnAssociationSplitByColumnsPutsItsPiecesSideBySide) {
  const QelIDrwTableAssociation_var association = QelNewTableAssociation(document.Container());
  ASSERT_TRUE(association);
  QelListValQelUnicodeString values;
  for (int k = 1; k <= 40; ++k) {
    values.Append(QelUnicodeString::FromNumber(k));
    values.Append(u"x");
  }
  association->SetContents(u"Points", {u"Tag", u"X"}, values);
  // About 12 rows fit below y = 100; the first field is bit 0, a split by columns of pieces.
  const double position[2] = {20, 100};
  QelDrwTableSplitParam split;
  split.fields[9] = 1;
  const QelIDftTable_var model = OneCell();
  QelIDftTable_var table;
  ASSERT_EQ(
      QelDrwTableServices::QelCreateSplitTable(0, position, QelIDrwTextProperties_var(model).Get(),
                                               view, table, association.Get(), split),
      kQelOk);
  ASSERT_TRUE(table);
  std::vector<std::string> tags;
  double top = 0, right = 0;
  int pieces = 0;
  for (QelIDftTable_var piece = table; piece && pieces < 100; piece = Next(piece), ++pieces) {
    double at[2] = {0, 0};
    QelIDftAnnotation_var(piece)->GetPosition(at);
    if (pieces == 0) top = at[1];
    // Each piece starts at the top, right of the one before.
    EXPECT_NEAR(at[1], top, 1e-6) << pieces;
    EXPECT_GT(at[0], right - 1e-6) << pieces;
    double width = 0;
    QelDrwTableServices::GetWidthOfTable(piece.Get(), width);
    right = at[0] + width;
    for (const std::string& tag : Column(piece, 1))
      if (tag != "Tag") tags.push_back(tag);
  }
  EXPECT_GE(pieces, 3);
  std::vector<std::string> expected;
  for (int k = 1; k <= 40; ++k) expected.push_back(std::to_string(k));
  EXPECT_EQ(tags, expected);
}

}  // namespace
