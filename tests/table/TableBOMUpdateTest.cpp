/*
 * Checks that a table linked to a product fills itself with that product's bill when it updates,
 * and that a table made from a table association shows the association's contents. A bill or a
 * long table takes several tables, chained by GetNextTable from the first, so the tests read the
 * pieces along the chain. They also count the annotations of the view, because a piece or title
 * left over from an earlier build would not show in the cells.
 */
#include "BomFixture.h"
#include "QelDrwTableServices.h"
#include "QelIDrwTableModel.h"

#include "platform/annotation/QelIDftAnnotation.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwTableAssociation.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelIDftGenView.h"
#include "tests/support/FailedChecks.h"
#include "tests/support/Printers.h"

namespace {

using testing::ElementsAre;

class BomUpdate : public BomTest {
 protected:
  // The smallest table, without links. The product tests link it and let the update fill it; the
  // association tests only borrow its text properties, yet it still counts in Tables().
  QelIDftTable_var OneCell() const {
    const double position[2] = {20, 250};
    QelIDftTable_var table;
    QelIAnnFactory_var(view)->CreateTable(position, 1, 1, 10, 10, table.Out(), nullptr);
    return table;
  }

  // Counts the annotations that convert to a table, the others giving a null handle. Following
  // pieces are counted like the table they continue.
  int Tables() const {
    int count = 0;
    for (const QelISpecObject_var& feature : view->GetDressUp()->ListAnnotations())
      count += QelIDftTable_var(feature) ? 1 : 0;
    return count;
  }

  // Whatever is not a table is taken for a text, which holds as long as a test adds no other kind
  // of annotation to the view.
  int Texts() const { return view->GetDressUp()->ListAnnotations().Size() - Tables(); }

  // Null after the last piece, which is what ends a walk along the chain.
  static QelIDftTable_var Next(const QelIDftTable_var& table) {
    QelIDftTable_var next;
    table->GetNextTable(next.Out());
    return next;
  }

  /// The table shows the section of the assembly, numbered from 1, and the recapitulation of its
  /// parts, one each, follows.
  static void ExpectBill(const QelIDftTable_var& table, const std::string& assembly,
                         const std::vector<std::string>& parts) {
    // For ASM with P1 and P2, column 1 reads "Bill of Material: ASM", "Number", "1", "2" and
    // column 2 reads "", "Part Number", "P1", "P2": the title has a row to itself.
    std::vector<std::string> numbers{"Bill of Material: " + assembly, "Number"};
    std::vector<std::string> names{"", "Part Number"};
    const std::string count = std::to_string(parts.size());
    // Both totals are the number of parts because each part occurs once; a part used twice would
    // make them differ.
    std::vector<std::string> recapitulation{"Recapitulation of: " + assembly,
                                            "Different parts: " + count, "Total parts: " + count,
                                            "Part Number"};
    for (std::size_t k = 0; k < parts.size(); ++k) {
      numbers.push_back(std::to_string(k + 1));
      names.push_back(parts[k]);
      recapitulation.push_back(parts[k]);
    }
    EXPECT_EQ(Column(table, 1), numbers) << assembly;
    EXPECT_EQ(Column(table, 2), names) << assembly;
    const QelIDftTable_var recap = Next(table);
    // A failed ASSERT leaves this helper only, so the calling test goes on with its own checks.
    ASSERT_TRUE(recap) << assembly;
    EXPECT_EQ(Column(recap, 1), recapitulation) << assembly;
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
  ExpectBill(table, "ASM", {"P1", "P2", "P3"});
  // The three blanks stand beside the title and the two totals; the quantities start under the
  // header in row 4.
  EXPECT_THAT(Column(Next(table), 2), ElementsAre("", "", "", "Quantity", "1", "1", "1"));
  EXPECT_EQ(Tables(), 2);

  // The pieces of the previous build give way to the new ones.
  QelProductServices::AddComponent(root, u"P4");
  QelISpecObject_var(table)->Update();
  // The section and its recapitulation again: one kept from the first build would make three.
  EXPECT_EQ(Tables(), 2);
  EXPECT_EQ(Column(table, 2).back(), "P4");
}

TEST_F(BomUpdate, ACallOutsideTheTablesOwnRefreshShowsTheBillOnce) {
  MakeAssembly(3);
  const QelIDftTable_var table = OneCell();
  ASSERT_EQ(table->AddPSLink(root.Get()), kQelOk);
  QelISpecObject_var(table)->Update();
  // The table is already built by the update above, so this direct call must replace the
  // recapitulation and not chain a second one.
  EXPECT_EQ(QelDrwTableServices::CalledFromUpdate(table.Get()), kQelOk);
  ExpectBill(table, "ASM", {"P1", "P2", "P3"});
  EXPECT_EQ(Tables(), 2);
}

TEST_F(BomUpdate, ATableInAViewGeneratedFromAProductShowsThatProductsBill) {
  // The document's first root is the assembly; the view is generated from a second root.
  MakeAssembly(2);
  const QelIProduct_var gear = QelProductServices::CreateRoot(document.Container(), u"GEAR");
  QelIAsmBom_var(gear)->SetProperties({u"Number", u"Part Number"}, {4, 8});
  // Part Number comes first here, which is why ExpectBill finds the part names in column 1 of the
  // recapitulation.
  QelIAsmBom_var(gear)->SetRecapProperties({u"Part Number", u"Quantity"}, {8, 4});
  for (const char16_t* part : {u"G1", u"G2", u"G3"}) {
    const QelIProduct_var component = QelProductServices::AddComponent(gear, part);
    // Skips the letter: "G1" gets the number "1", so the parts are numbered from 1 as ExpectBill
    // requires.
    QelProductServices::SetProperty(component, u"Number", part + 1);
  }
  const QelIDftGenView_var generation = QelIDftView_var(view)->GetGenView();
  ASSERT_TRUE(generation);
  const QelIDftTable_var table = OneCell();
  ASSERT_EQ(table->AddPSLink(gear.Get()), kQelOk);

  const auto build = [&] {
    // The steps below change the view's generation and not the table, so the table is marked out
    // of date before it is asked to update.
    QelISpecObject_var(table)->SetUpToDate(false);
    QelISpecObject_var(table)->Update();
  };
  generation->GenerateFrom(gear);
  build();
  ExpectBill(table, "GEAR", {"G1", "G2", "G3"});

  // A view to be generated again, or generated from what is no product, leaves the bill to the
  // document's first root, which has no section of the gear: only its recapitulation shows.
  const auto showsTheRootsRecapitulation = [&](const char* what) {
    build();
    // With no section to show, the recapitulation fills the linked table itself instead of a
    // following one, hence the count of one table.
    EXPECT_THAT(Column(table, 1), ElementsAre("Recapitulation of: ASM", "Different parts: 2",
                                              "Total parts: 2", "Part Number", "P1", "P2"))
        << what;
    EXPECT_EQ(Tables(), 1) << what;
  };
  generation->SetGenerationState(1);
  showsTheRootsRecapitulation("out of date");
  generation->GenerateFrom(QelNewTableAssociation(document.Container()));
  showsTheRootsRecapitulation("from a table association");

  // Up to date again from the gear, the build shows its bill.
  generation->GenerateFrom(gear);
  // GenerateFrom is enough to bring the gear's bill back after the state 1 set above; the state is
  // not reset by hand.
  build();
  EXPECT_EQ(Column(table, 1).front(), "Bill of Material: GEAR");
  EXPECT_EQ(Tables(), 2);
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
  // 170 less a half turn is -10, which lies within a quarter turn. The following piece must take
  // the same angle as the table.
  EXPECT_NEAR(QelIDrwAnnotation_var(table)->GetOrientation(), -10, 1e-9);
  EXPECT_NEAR(QelIDrwAnnotation_var(next)->GetOrientation(), -10, 1e-9);
}

TEST_F(BomUpdate, AnAssociativeTableShowsItsAssociationUnderOneTitle) {
  const QelIDrwTableAssociation_var association = QelNewTableAssociation(document.Container());
  ASSERT_TRUE(association);
  // Two fields, then the values row by row: "A", "1" make the first row and "B", "2" the second,
  // so column 1 reads Tag, A, B.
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
  // The title is a text of the view and not a row of the table; an update must not add another.
  EXPECT_EQ(Texts(), 1);
  QelISpecObject_var(table)->Update();
  EXPECT_EQ(Texts(), 1);
  // The table of the association and the one-cell model.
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
  // The limit of 100 ends the walk if the chain ever leads back to an earlier piece.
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
    // The header is dropped wherever a piece repeats it, leaving the tags of the rows alone.
    for (const std::string& tag : Column(piece, 1))
      if (tag != "Tag") tags.push_back(tag);
  }
  // At 12 rows a piece, three pieces hold 36 of the 40 rows and a fourth takes the rest; as 12 is
  // approximate, three are enough here.
  EXPECT_GE(pieces, 3);
  std::vector<std::string> expected;
  for (int k = 1; k <= 40; ++k) expected.push_back(std::to_string(k));
  // Comparing the whole sequence shows that no row is lost, repeated or out of order where one
  // piece ends and the next begins.
  EXPECT_EQ(tags, expected);
}

}  // namespace
