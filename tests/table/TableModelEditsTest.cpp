/*
 * Runs structural edits on drawing tables (moving, importing, copying and splitting) and compares
 * what the tables show and store before and after. The shared fixture names texts by row and
 * column, so "21" comes from row 2, column 1, and a misplaced cell is easy to spot. Some tests
 * repeat an edit under eight transforms, others provoke a refusal and expect texts, words and
 * sizes to stay. Failed checks pile up until TakeFailedChecks collects them, so tests drain them
 * between steps. A derived fixture ties a table to a bill of material and follows its item range
 * through splits.
 */
#include <climits>
#include <functional>
#include <set>

#include "QelDftTableToolBox.h"
#include "QelDrwTableWords.h"
#include "QelEDrwTableModel.h"
#include "QelIAnnBOMRepresentation.h"

#include "platform/annotation/QelIAnnBOM.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/feature/QelISpecObject.h"
#include "platform/visu/QelIVisProperties.h"
#include "tests/table/TableModelFixture.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class TableModelEditsTest : public TableModelFixture {
 protected:
  /// What a draughtsman sees of each displayed cell: its text, sides, links and alignment.
  struct Look {
    std::vector<std::string> texts;
    QelRawCollint borders;
    QelRawCollint links;
    QelRawCollint alignments;
    // Compares the four lists element by element, so a single moved border or link makes two looks
    // differ.
    bool operator==(const Look&) const = default;
  };

  // Reads through the table's interface and not from its stored words, so the lists come row by
  // row as displayed, with the current transform applied.
  static Look LookOf(const QelIDftTable_var& table) {
    Look look;
    look.texts = DisplayedTexts(table);
    table->GetCellBorders(look.borders);
    table->GetMergeInfos(look.links);
    table->GetCellAlignments(look.alignments);
    return look;
  }

  /// Stored cells of distinct sides and alignments, and a block over stored cells 5 and 6.
  static void Dress(const QelIDftTable_var& table) {
    using Word = QelDrwTableCellWord;
    QelRawCollint words;
    for (int k = 1; k <= 9; ++k) {
      // With replaces one field of the word and keeps the others, so the fields can be laid in one
      // after another. The side value is k itself, except for cell 7, which gets 7 | 16 = 23 so
      // that the next bit is exercised too.
      int word = Word::kBorders.With(0, k % 16 | (k == 7 ? 16 : 0));
      word = Word::kAlignment.With(word, k);
      // In a 3 x 3 table stored row by row, cells 5 and 6 are (2, 2) and (2, 3). Their links have
      // to point at each other to form one block, and only cell 5 carries the content mark.
      if (k == 5) word = Word::kContentMark.With(Word::kMergeLinks.With(word, kQelMergedRight), 1);
      if (k == 6) word = Word::kMergeLinks.With(word, kQelMergedLeft);
      words.Append(word);
    }
    SetWords(table, words);
  }

  // Collects the implementation objects, so a text is recognised as the same object and not merely
  // by equal wording. A set ignores order: equal sets mean that the same texts are there, wherever
  // they now stand.
  static std::set<const QelBaseUnknown*> TextObjects(const QelIDftTable_var& table) {
    std::set<const QelBaseUnknown*> texts;
    for (const auto& cell : Attributes(table)->GetSpecObjects(Keys::GetKeyDrwTableCellList())) {
      texts.insert(cell->GetImpl());
    }
    return texts;
  }
};

TEST_F(TableModelEditsTest, AWriteBackKeepsEveryBorderOnItsSideAndEveryBlockWholeInEachTransform) {
  for (int transform = 0; transform < 8; ++transform) {
    const auto table = MakeTable(3, 3);
    Dress(table);
    SetTransform(table, transform);
    const Look before = LookOf(table);
    const QelIDrwTableModel_var model = table;
    // A row outside the block, wherever the transform shows it, goes to the other end and back:
    // the block stays whole.
    const auto& links = before.links.Items();
    // If the first displayed row has no link, it is free of the block and is the one to move.
    // Otherwise the block touches row 1 and, covering at most two of the three rows, leaves row 3
    // free. The opposite end is then 4 - 1 = 3 or 4 - 3 = 1.
    const int outside = links[0] == 0 && links[1] == 0 && links[2] == 0 ? 1 : 3;
    const int end = 4 - outside;
    ASSERT_EQ(model->MoveRow(outside, end), kQelOk);
    ASSERT_EQ(model->MoveRow(end, outside), kQelOk);
    // The write-back leaves the table without a transform. Equal looks below therefore show that
    // sides, links and alignments were rearranged in storage together with the cells, since no
    // transform turns them on reading any more.
    EXPECT_EQ(model->GetInvertAtt(), 0);
    const Look after = LookOf(table);
    EXPECT_EQ(after.texts, before.texts) << transform;
    EXPECT_EQ(after.borders, before.borders) << transform;
    EXPECT_EQ(after.links, before.links) << transform;
    EXPECT_EQ(after.alignments, before.alignments) << transform;
  }
}

TEST_F(TableModelEditsTest, BothPiecesOfASplitLookAsTheirRowsDidInEachTransform) {
  using Word = QelDrwTableCellWord;
  for (int transform = 0; transform < 8; ++transform) {
    const auto table = MakeTable(4, 4);
    // Distinct sides on every cell, and a block over stored cells 1 and 2: in rows 1 or 4, or in
    // rows 1 and 2 or 3 and 4, whatever the transform.
    QelRawCollint words;
    // k % 16 runs from 1 to 15 and gives 0 for cell 16, so the sixteen cells carry sixteen
    // different side values and two swapped cells cannot go unnoticed.
    for (int k = 1; k <= 16; ++k) words.Append(Word::kBorders.With(Word::kNewCell, k % 16));
    // The collection counts from 1, so words[1] and words[2] are the first two stored cells.
    words[1] = Word::kContentMark.With(Word::kMergeLinks.With(words[1], kQelMergedRight), 1);
    words[2] = Word::kMergeLinks.With(words[2], kQelMergedLeft);
    SetWords(table, words);
    SetTransform(table, transform);
    const Look before = LookOf(table);
    QelBaseUnknown_var created;
    // Row 3 becomes the first row of the new table. The cut between rows 2 and 3 never runs
    // through the block, so its links must turn up unchanged in one of the pieces.
    ASSERT_EQ(Model(table)->SplitTable(3, created), kQelOk);
    const Look upper = LookOf(table);
    const Look lower = LookOf(created);
    // Takes whole rows, counted from 1 with both ends included, from a list with four cells a row:
    // rows 3 to 4 are offsets 8 up to, but not including, 16.
    const auto rows = [](const auto& cells, int first, int last) {
      return std::vector(cells.begin() + (first - 1) * 4, cells.begin() + last * 4);
    };
    EXPECT_EQ(upper.texts, rows(before.texts, 1, 2)) << transform;
    EXPECT_EQ(lower.texts, rows(before.texts, 3, 4)) << transform;
    EXPECT_EQ(upper.borders.Items(), rows(before.borders, 1, 2)) << transform;
    EXPECT_EQ(lower.borders.Items(), rows(before.borders, 3, 4)) << transform;
    EXPECT_EQ(upper.links.Items(), rows(before.links, 1, 2)) << transform;
    EXPECT_EQ(lower.links.Items(), rows(before.links, 3, 4)) << transform;
  }
}

TEST_F(TableModelEditsTest, AnImportedRowLooksInItsNewTableAsItDidInEachTransform) {
  // Rows count from 1 with three cells each, so row 2 is offsets 3 to 5.
  const auto row = [](const auto& cells, int index) {
    return std::vector(cells.begin() + (index - 1) * 3, cells.begin() + index * 3);
  };
  // Takes the list by value: erasing works on a copy, and the look read before the import stays
  // whole for the next comparison.
  const auto without = [](auto cells, int index) {
    cells.erase(cells.begin() + (index - 1) * 3, cells.begin() + index * 3);
    return cells;
  };
  for (int transform = 0; transform < 8; ++transform) {
    const auto source = MakeTable(3, 3);
    Dress(source);
    SetTransform(source, transform);
    const Look before = LookOf(source);
    // A row outside the merged block, wherever the transform shows it.
    int taken = 1;
    while (row(before.links.Items(), taken) != std::vector<int>(3, 0)) ++taken;
    // This table has one row, so place 2 lies just below its last one. It is given no transform,
    // so the imported cells have to be converted from the source's transform to look the same
    // here.
    const auto table = MakeTable(1, 3, 200, 50);
    ASSERT_EQ(Model(table)->ImportRow(source.Get(), taken, 2), kQelOk) << transform;
    const Look after = LookOf(table);
    const Look left = LookOf(source);
    EXPECT_EQ(row(after.texts, 2), row(before.texts, taken)) << transform;
    EXPECT_EQ(row(after.borders.Items(), 2), row(before.borders.Items(), taken)) << transform;
    EXPECT_EQ(row(after.alignments.Items(), 2), row(before.alignments.Items(), taken)) << transform;
    EXPECT_EQ(left.texts, without(before.texts, taken)) << transform;
    EXPECT_EQ(left.borders.Items(), without(before.borders.Items(), taken)) << transform;
    EXPECT_EQ(left.links.Items(), without(before.links.Items(), taken)) << transform;
  }
}

TEST_F(TableModelEditsTest, MovesTakeTheTextsAndSizesAlongAndCreateNoText) {
  const auto table = MakeTable(3, 2);
  const QelIDrwTableModel_var model = table;
  table->SetRowHeight(12, 1, 1);
  table->SetColumnWidth(40, 2, 1);
  const auto texts = TextObjects(table);
  // Moving a row onto itself succeeds but still records a failed check. The two moves out of range
  // below record one each and fail as well.
  EXPECT_EQ(model->MoveRow(2, 2), kQelOk);
  EXPECT_EQ(TakeFailedChecks(), 1);
  EXPECT_EQ(model->MoveRow(0, 2), kQelUnexpected);
  EXPECT_EQ(model->MoveColumn(1, 3), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks(), 2);
  // Rows 1, 2, 3 become 2, 3, 1 and the two columns swap, so the first stored cell is the old (2,
  // 2). The height 12 travels with row 1 to row 3, and the width 40 with column 2 to column 1.
  ASSERT_EQ(model->MoveRow(1, 3), kQelOk);
  ASSERT_EQ(model->MoveColumn(2, 1), kQelOk);
  EXPECT_THAT(StoredTexts(table), ElementsAre("22", "21", "32", "31", "12", "11"));
  EXPECT_EQ(TextObjects(table), texts);
  float size = 0;
  table->GetRowHeight(3, &size);
  EXPECT_EQ(size, 12);
  table->GetColumnWidth(1, &size);
  EXPECT_EQ(size, 40);
}

TEST_F(TableModelEditsTest, AnImportedRowBringsItsTextsAndTheSourceKeepsARow) {
  const auto source = MakeTable(3, 2);
  const auto table = MakeTable(2, 2, 200, 50);
  const QelIDrwTableModel_var model = table;
  const auto taken = TextObjects(source);
  // Three refusals with one failed check each: a table cannot be its own source, the source has no
  // row 4, and a table of two rows takes a new row at places 1 to 3 only.
  EXPECT_EQ(model->ImportRow(table.Get(), 1, 1), kQelInvalidArg);
  EXPECT_EQ(model->ImportRow(source.Get(), 4, 1), kQelInvalidArg);
  EXPECT_EQ(model->ImportRow(source.Get(), 1, 4), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks(), 3);
  ASSERT_EQ(model->ImportRow(source.Get(), 2, 3), kQelOk);
  EXPECT_THAT(DisplayedTexts(table), ElementsAre("11", "12", "21", "22", "21", "22"));
  EXPECT_THAT(DisplayedTexts(source), ElementsAre("11", "12", "31", "32"));
  // Slot 5 is (3 - 1) * 2 + 1, the first cell of the new row. Its text is one of the source's own
  // objects, so an import moves texts and does not clone them.
  EXPECT_TRUE(taken.contains(
      QelIDrwText_var(Attributes(table)->GetSpecObject(Keys::GetKeyDrwTableCellList(), 5))
          ->GetImpl()));
  const auto single = MakeTable(1, 2, 300, 50);
  // A source has to keep at least one row, so its only row cannot be taken.
  EXPECT_EQ(model->ImportRow(single.Get(), 1, 1), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks(), 1);
  EXPECT_THAT(DisplayedTexts(single), ElementsAre("11", "12"));
}

TEST_F(TableModelEditsTest, ARefusedRowImportChangesNeitherTable) {
  // The source has lost the text of its cell (2, 2): taking row 1 leaves a source that cannot be
  // written back, taking row 2 brings a row that this table cannot store.
  for (const int taken : {1, 2}) {
    const auto source = MakeTable(3, 2);
    // With two columns, cell (2, 2) is slot (2 - 1) * 2 + 2 = 4. Setting the slot to null keeps
    // the later texts in their places.
    Attributes(source)->SetSpecObject(Keys::GetKeyDrwTableCellList(), nullptr, 4);
    const auto table = MakeTable(2, 2, 200, 50);
    const Look sourceBefore = LookOf(source);
    const Look tableBefore = LookOf(table);
    const QelRawCollint sourceWords = Words(source);
    const QelRawCollint tableWords = Words(table);
    // Empties the tally after the looks are read, so that the count below belongs to the import
    // alone. The looks are read again afterwards, which is why the loop drains the tally once more
    // at its end.
    TakeFailedChecks();
    EXPECT_EQ(Model(table)->ImportRow(source.Get(), taken, 3), kQelUnexpected) << taken;
    EXPECT_GE(TakeFailedChecks("NULL handler"), 1) << taken;
    TakeFailedChecks();
    EXPECT_EQ(LookOf(source), sourceBefore) << taken;
    EXPECT_EQ(LookOf(table), tableBefore) << taken;
    EXPECT_EQ(Words(source), sourceWords) << taken;
    EXPECT_EQ(Words(table), tableWords) << taken;
    TakeFailedChecks("NULL handler");
  }
}

TEST_F(TableModelEditsTest, CopiedRowsGetClonesOfTheSourceTexts) {
  const auto source = MakeTable(3, 2);
  const auto table = MakeTable(1, 2, 200, 50);
  const QelIDrwTableModel_var model = table;
  // After the source come the first row to copy, the place in this table and the number of rows.
  // Refused are a count of 0, the table as its own source, and rows 2 to 4 of a source with three.
  // For INT_MAX, a range test that adds the count to the first row would overflow an int.
  EXPECT_EQ(model->CopyRows(source.Get(), 1, 1, 0), kQelInvalidArg);
  EXPECT_EQ(model->CopyRows(table.Get(), 1, 1, 1), kQelInvalidArg);
  EXPECT_EQ(model->CopyRows(source.Get(), 2, 1, 3), kQelInvalidArg);
  EXPECT_EQ(model->CopyRows(source.Get(), 2, 1, INT_MAX), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks(), 4);
  SetTransform(source, 1);
  // A source under a transform is refused by CopyRows, whereas ImportRow accepts one.
  EXPECT_EQ(model->CopyRows(source.Get(), 1, 1, 1), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks(), 1);
  SetTransform(source, 0);
  const auto sourceTexts = TextObjects(source);
  // Place 0 puts the copies below the last row, so rows 2 and 3 of the source follow the table's
  // own row.
  ASSERT_EQ(model->CopyRows(source.Get(), 2, 0, 2), kQelOk);
  EXPECT_THAT(DisplayedTexts(table), ElementsAre("11", "12", "21", "22", "31", "32"));
  EXPECT_THAT(DisplayedTexts(source), ElementsAre("11", "12", "21", "22", "31", "32"));
  EXPECT_EQ(TextObjects(source), sourceTexts);
  for (const auto& text : Attributes(table)->GetSpecObjects(Keys::GetKeyDrwTableCellList())) {
    // The source keeps its texts after a copy, so the new cells need other objects, and these must
    // have this table as their father.
    EXPECT_FALSE(sourceTexts.contains(text->GetImpl()));
    EXPECT_TRUE(text->GetFather()->IsEqual(table.Get()));
  }
}

TEST_F(TableModelEditsTest, AWriteBackOfACellWithoutTextFailsAndKeepsTheWordsAndSize) {
  const auto table = MakeTable(2, 2);
  const QelRawCollint words = Words(table);
  const QelRef<QelAnnTable> memory = QelEDrwTableModel::BuildAnnTable(table.Get());
  ASSERT_TRUE(memory);
  QelRef<QelAnnTableCell> cell;
  *cell.Out() = memory->GetCell(2, 1);
  // The missing content is what makes the write-back fail. The border and the added row are
  // changes it would otherwise store, so a write begun before the refusal would show in the words
  // or in the row count.
  cell->SetContent(nullptr);
  cell->SetBorderType(0);
  memory->AddRow(1);
  EXPECT_EQ(QelEDrwTableModel::UpdateTableModel(table.Get(), memory.Get(), true), kQelUnexpected);
  // Refused before anything is written: neither the words nor the size change.
  EXPECT_EQ(TakeFailedChecks("NULL handler"), 1);
  EXPECT_EQ(TakeFailedChecks(), 0);
  EXPECT_EQ(Words(table), words);
  int rows = 0;
  table->GetNbRows(&rows);
  EXPECT_EQ(rows, 2);
}

TEST_F(TableModelEditsTest, AnEditWhoseWriteBackFailsGoesOnAndFails) {
  const struct {
    const char* edit;
    std::function<QelResult(QelIDrwTableModel&)> run;
  } cases[] = {
      {"MoveRow", [](QelIDrwTableModel& model) { return model.MoveRow(1, 3); }},
      {"MoveColumn", [](QelIDrwTableModel& model) { return model.MoveColumn(2, 1); }},
  };
  for (const auto& [edit, run] : cases) {
    const auto table = MakeTable(3, 2);
    // A cell without its text, which no write-back can store.
    Attributes(table)->SetSpecObject(Keys::GetKeyDrwTableCellList(), nullptr, 4);
    TakeFailedChecks();
    EXPECT_EQ(run(*Model(table)), kQelUnexpected) << edit;
    // This message shows that the edit got as far as its write-back and was not stopped by its
    // arguments, which are valid for three rows and two columns.
    EXPECT_GE(TakeFailedChecks("Update Table Model failed"), 1) << edit;
    EXPECT_EQ(Model(table)->GetInvertAtt(), 0) << edit;
    TakeFailedChecks();
  }
}

TEST_F(TableModelEditsTest, ASplitMovesTheLowerRowsIntoANewTableWithTheSameSettings) {
  const auto table = MakeTable(10, 2);
  const QelIDrwTableModel_var model = table;
  table->SetAnchorPoint(5);
  model->SetBlanking(2);
  // Red lines round texts of the standard black: the piece takes the lines, its texts keep theirs.
  constexpr QelColor kRed{200, 0, 0};
  constexpr auto kColor = QelVisPropertyType::Color;
  constexpr auto kLines = QelVisGeometry::Lines;
  QelIVisProperties_var(table)->SetPropertiesAtt({.color = kRed}, kColor, kLines,
                                                 QelVisSubElement::Shapes);
  QelBaseUnknown_var created;
  // A cut at row 1 would leave nothing above it, and row 11 does not exist: ten rows can be cut at
  // 2 to 10.
  EXPECT_EQ(model->SplitTable(1, created), kQelFail);
  EXPECT_EQ(model->SplitTable(11, created), kQelFail);
  EXPECT_EQ(TakeFailedChecks(), 2);
  EXPECT_FALSE(created);
  ASSERT_EQ(model->SplitTable(4, created), kQelOk);
  const QelIDftTable_var lower = created;
  ASSERT_TRUE(lower);
  EXPECT_THAT(DisplayedTexts(table), ElementsAre("11", "12", "21", "22", "31", "32"));
  std::vector<std::string> moved;
  // Rows 4 to 10 are seven rows of two cells, hence the 14 stored texts below. Row 10 gives "101"
  // and "102".
  for (int r = 4; r <= 10; ++r) {
    for (int c = 1; c <= 2; ++c) moved.push_back(std::to_string(r) + std::to_string(c));
  }
  EXPECT_THAT(DisplayedTexts(lower), ElementsAreArray(moved));
  EXPECT_EQ(StoredTexts(lower).size(), 14u);
  int anchor = 0;
  lower->GetAnchorPoint(&anchor);
  EXPECT_EQ(anchor, 5);
  int blanking = 0;
  Model(lower)->GetBlanking(blanking);
  EXPECT_EQ(blanking, 2);
  double x = 0;
  double y = 0;
  QelIDrwAnnotation_var(lower)->GetPosition(x, y);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 50);
  QelVisPropertiesValues lines;
  QelIVisProperties_var(lower)->GetPropertiesAtt(lines, kColor, kLines, QelVisSubElement::Shapes);
  EXPECT_EQ(lines.color, kRed);
  QelListValQelBaseUnknown_var cells;
  lower->GetCells(cells);
  for (const QelBaseUnknown_var& cell : cells) {
    QelVisPropertiesValues text;
    QelIVisProperties_var(cell)->GetPropertiesAtt(text, kColor, kLines);
    EXPECT_EQ(text.color, kQelBlack);
  }
}

// The new piece is asked for before the cut, and takes the table's settings before its rows: a
// piece that the factory cannot make, or one that cannot take the settings, leaves the table whole
// and no piece behind.
TEST_F(TableModelEditsTest, ASplitWhoseNewPieceFailsLeavesTheTableWholeAndNoPiece) {
  const struct {
    const char* fault;
    std::function<void(const QelIDftTable_var&)> spoil;
  } cases[] = {
      {"a stored position that no table may take",
       [](const QelIDftTable_var& table) {
         // Written straight to the attribute, so that the bad value is already in the table when
         // the split has to hand it to the new piece.
         Attributes(table)->SetDouble(Keys::GetKeyDrwAnnotationAnnPositionX(), 1e12);
       }},
      {"a stored blanking of no mode",
       [](const QelIDftTable_var& table) {
         // The codes of two modes together give the one code that names none.
         const QelIDrwTableModel_var model = table;
         // The first mode's code must be read into low before the second SetBlanking replaces it.
         // Only then can the two be joined with OR.
         model->SetBlanking(0);
         const int low = GlobalParameter(table);
         model->SetBlanking(2);
         Attributes(table)->SetInteger(Keys::GetKeyDrwTableGlobalParameter(),
                                       low | GlobalParameter(table));
       }},
  };
  for (const auto& [fault, spoil] : cases) {
    SCOPED_TRACE(fault);
    const auto table = MakeTable(4, 2);
    spoil(table);
    const auto texts = DisplayedTexts(table);
    // A piece that was made and then left behind would raise this count, which the table's own
    // texts could not reveal.
    const int annotations = view->GetDressUp()->ListAnnotations().Size();
    QelBaseUnknown_var lower;
    EXPECT_EQ(Model(table)->SplitTable(3, lower), kQelUnexpected);
    EXPECT_FALSE(lower);
    EXPECT_GE(TakeFailedChecks(), 1);
    EXPECT_EQ(DisplayedTexts(table), texts);
    EXPECT_EQ(StoredTexts(table).size(), 8u);
    EXPECT_EQ(view->GetDressUp()->ListAnnotations().Size(), annotations);
  }
}

// A table that lost a cell's text cannot be written back: every edit that rewrites it refuses
// before it changes anything, and the split before it makes its new piece and cuts.
TEST_F(TableModelEditsTest, EveryRewriteOfATableThatLostACellTextRefusesAndChangesNothing) {
  const struct {
    const char* loss;
    std::function<void(const QelIDftTable_var&)> lose;
    /// What the table shows then: a deleted text leaves the list, and the later ones move up.
    std::vector<std::string> shown;
  } losses[] = {
      {"a deleted text",
       [](const QelIDftTable_var& table) {
         QelIDrwText_var text;
         table->GetCell(2, 2, QelIDrwText::kIID, reinterpret_cast<void**>(text.Out()));
         // The list closes up over slot 4: "31" and "32" go from slots 5 and 6 to 4 and 5, and
         // cell (3, 2) is left without a text. Dropping the text from its slot, as in the next
         // case, leaves a gap in the middle instead.
         QelDeleteFeature(text);
       },
       {"11", "12", "21", "31", "32", ""}},
      {"a text dropped from the list",
       [](const QelIDftTable_var& table) {
         Attributes(table)->SetSpecObject(Keys::GetKeyDrwTableCellList(), nullptr, 4);
       },
       {"11", "12", "21", "", "31", "32"}},
  };
  // Declared before the edits because the split's entry captures it by reference. The loop clears
  // it for each case, so a piece from one run cannot be taken for one from the next.
  QelBaseUnknown_var lower;
  const struct {
    const char* edit;
    std::function<QelResult(QelIDrwTableModel&, QelBaseUnknown*)> run;
  } edits[] = {
      {"MoveRow", [](QelIDrwTableModel& model, QelBaseUnknown*) { return model.MoveRow(1, 3); }},
      {"MoveColumn",
       [](QelIDrwTableModel& model, QelBaseUnknown*) { return model.MoveColumn(2, 1); }},
      {"ImportRow", [](QelIDrwTableModel& model,
                       QelBaseUnknown* other) { return model.ImportRow(other, 1, 1); }},
      {"CopyRows", [](QelIDrwTableModel& model,
                      QelBaseUnknown* other) { return model.CopyRows(other, 1, 0, 1); }},
      {"SplitTable",
       [&lower](QelIDrwTableModel& model, QelBaseUnknown*) { return model.SplitTable(2, lower); }},
  };
  for (const auto& [loss, lose, shown] : losses) {
    for (const auto& [edit, run] : edits) {
      SCOPED_TRACE(testing::Message() << loss << ", " << edit);
      lower = nullptr;
      const auto table = MakeTable(3, 2);
      const auto other = MakeTable(2, 2, 200, 50);
      lose(table);
      const auto texts = DisplayedTexts(table);
      const QelRawCollint words = Words(table);
      const int annotations = view->GetDressUp()->ListAnnotations().Size();
      TakeFailedChecks();
      // The arguments of the five edits all fit a table of three rows and two columns and another
      // of two rows, so the refusal comes from the lost text alone.
      EXPECT_EQ(run(*Model(table), other.Get()), kQelUnexpected);
      EXPECT_GE(TakeFailedChecks("NULL handler"), 1);
      TakeFailedChecks();
      EXPECT_FALSE(lower);
      int rows = 0, columns = 0;
      table->GetNbRows(&rows);
      table->GetNbColumns(&columns);
      EXPECT_EQ(std::make_pair(rows, columns), std::make_pair(3, 2));
      EXPECT_EQ(DisplayedTexts(table), texts);
      EXPECT_EQ(texts, shown);
      EXPECT_EQ(Words(table), words);
      EXPECT_THAT(DisplayedTexts(other), ElementsAre("11", "12", "21", "22"));
      EXPECT_EQ(view->GetDressUp()->ListAnnotations().Size(), annotations);
      TakeFailedChecks("NULL handler");
    }
  }
}

/// A table of a bill of material: a title row, then one row for each of items 1 to 20.
class TableModelBOMSplitTest : public TableModelEditsTest {
 protected:
  // The table already exists here, because the members are initialised during construction, after
  // the base fixture and before SetUp. Each of the 21 rows gets an id: -1 for the title, then 1 to
  // 20 for the items.
  void SetUp() override {
    ASSERT_EQ(QelIAnnBOMs_var(QelDftModelToolbox::FindDrawing(view))->CreateBOM(bom), kQelOk);
    ASSERT_EQ(items->SetAssociatedBOM(bom.Get(), 1, 20), kQelOk);
    QelRawCollint ids{-1};
    for (int item = 1; item <= 20; ++item) ids.Append(item);
    ASSERT_EQ(items->SetRowIDs(ids), kQelOk);
  }

  // Gives {linked, first item, last item, kind}. Starting the kind at -1 keeps a query that sets
  // nothing apart from the real kinds 0 and 1.
  static std::vector<int> LinkOf(const QelIAnnBOMRepresentation_var& piece) {
    int first = 0;
    int last = 0;
    int kind = -1;
    piece->GetFirstBOMItem(first);
    piece->GetLastBOMItem(last);
    piece->GetRepType(kind);
    return {piece->HasAssociatedBOM(), first, last, kind};
  }

  QelIAnnBOM_var bom;
  QelIDftTable_var table = MakeTable(21, 2);
  // The same table seen through another interface. It is initialised from table, so it has to be
  // declared after it.
  QelIAnnBOMRepresentation_var items = table;
};

TEST_F(TableModelBOMSplitTest, ASplitInsideTheItemsLinksTheLowerPieceToTheRestOfThem) {
  QelBaseUnknown_var lower;
  ASSERT_EQ(Model(table)->SplitTable(12, lower), kQelOk);
  // With the title in row 1, row r holds item r - 1: a cut at row 12 leaves items 1 to 10 above
  // and starts the new piece at item 11. The piece with the last item is of kind 0, the one before
  // it of kind 1.
  EXPECT_THAT(LinkOf(items), ElementsAre(1, 1, 10, 1));
  EXPECT_THAT(LinkOf(lower), ElementsAre(1, 11, 20, 0));
}

TEST_F(TableModelBOMSplitTest, ASplitBelowTheTitleLeavesTheUpperPieceWithoutTheBill) {
  QelBaseUnknown_var lower;
  // Only the title stays above row 2, so the upper piece has no item left to stand for and all
  // twenty go to the lower one.
  ASSERT_EQ(Model(table)->SplitTable(2, lower), kQelOk);
  EXPECT_THAT(LinkOf(lower), ElementsAre(1, 1, 20, 0));
  EXPECT_FALSE(items->HasAssociatedBOM());
  QelIAnnBOMReportRepresentation_var report;
  bom->GetReportRepresentation(report);
  // Removing a piece fails when the bill does not list it, so the call serves as a probe of the
  // list. Where it succeeds, it also takes the piece out.
  EXPECT_EQ(report->RemoveRepresentation(table.Get()), kQelFail) << "no longer listed";
  EXPECT_EQ(report->RemoveRepresentation(lower.Get()), kQelOk);
}

// A table that its bill no longer lists cannot leave it: the split below the title is refused and
// the table keeps its rows and its link as they were.
TEST_F(TableModelBOMSplitTest, ASplitWhoseUpperPieceCannotLeaveTheBillKeepsTheTableAndItsLink) {
  // A split gives kind 0 to the piece with the last item, so starting from kind 1 makes a kind
  // that was rewritten before the refusal visible in LinkOf.
  ASSERT_EQ(items->SetRepType(1), kQelOk);
  QelIAnnBOMReportRepresentation_var report;
  bom->GetReportRepresentation(report);
  const QelISpecAttrAccess_var listed = bom;
  const QelAttrKey pieces = listed->GetAttrKey("ListBOMRep");
  ASSERT_EQ(listed->GetListSize(pieces), 1);
  // This takes the table off the bill's list but leaves the table's own link in place. That
  // mismatch is what the split runs into.
  ASSERT_EQ(report->RemoveRepresentation(table.Get()), kQelOk);
  const auto texts = DisplayedTexts(table);
  const int annotations = view->GetDressUp()->ListAnnotations().Size();
  QelBaseUnknown_var lower;
  EXPECT_EQ(Model(table)->SplitTable(2, lower), kQelUnexpected);
  EXPECT_GE(TakeFailedChecks(), 1);
  EXPECT_FALSE(lower);
  EXPECT_EQ(DisplayedTexts(table), texts);
  EXPECT_THAT(LinkOf(items), ElementsAre(1, 1, 20, 1));
  EXPECT_EQ(view->GetDressUp()->ListAnnotations().Size(), annotations);
  // The bill lists no piece: neither the table nor the piece that went.
  EXPECT_EQ(listed->GetListSize(pieces), 0);
}

TEST_F(TableModelBOMSplitTest, EveryPieceButTheOneWithTheLastItemIsOfTheFirstKind) {
  QelAnnSplitOptions options;
  options.ActivateMaxNumberOfRowsCriteria(6);
  QelListValQelBaseUnknown_var pieces;
  ASSERT_EQ(QelDftTableToolBox::Split(table.Get(), options, pieces), kQelOk);
  ASSERT_EQ(pieces.Size(), 4);
  for (int k = 1; k <= 4; ++k) {
    // Each piece has five items, one row fewer than the limit of six, so the 20 items need four
    // pieces. Piece 2, for example, runs from 5 * 2 - 4 = 6 to 10.
    EXPECT_THAT(LinkOf(pieces[k]), ElementsAre(1, 5 * k - 4, 5 * k, k == 4 ? 0 : 1)) << k;
  }
}

TEST_F(TableModelBOMSplitTest, ARowImportThatTheBillCannotTakeChangesNeitherTable) {
  const auto plain = MakeTable(3, 2, 200, 50);
  const auto texts = DisplayedTexts(table);
  const auto plainTexts = DisplayedTexts(plain);
  // Both row numbers are in range, and place 2 lies between the title and item 1. The refusal
  // comes from the bill, as the plain table's row stands for none of its items.
  EXPECT_EQ(Model(table)->ImportRow(plain.Get(), 2, 2), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks(), 1);
  EXPECT_EQ(DisplayedTexts(table), texts);
  EXPECT_EQ(DisplayedTexts(plain), plainTexts);
}

TEST_F(TableModelEditsTest, TheSizesAsDrawnComeFromTheTableRep) {
  const auto table = MakeTable(2, 3);
  const QelIDrwTableModel_var model = table;
  table->SetRowHeight(15, 2, 1);
  QelRawColldouble heights;
  QelRawColldouble widths;
  ASSERT_EQ(model->GetRowsDimensionsFromVisu(heights), kQelOk);
  ASSERT_EQ(model->GetColumnsDimensionsFromVisu(widths), kQelOk);
  EXPECT_EQ(heights.Size(), 2);
  EXPECT_EQ(heights[2], 15);
  EXPECT_EQ(widths.Size(), 3);
  double size = -1;
  ASSERT_EQ(model->GetColumnDimensionFromVisu(3, size), kQelOk);
  EXPECT_EQ(size, widths[3]);
  for (int outside : {0, 4}) {
    // Columns count from 1 to 3, so 0 and 4 are refused, as is row 3 of two below. Failed calls
    // leave size alone, and it still holds the width read before.
    EXPECT_EQ(model->GetColumnDimensionFromVisu(outside, size), kQelInvalidArg);
  }
  EXPECT_EQ(model->GetRowDimensionFromVisu(3, size), kQelInvalidArg);
  EXPECT_EQ(size, widths[3]);
}

}  // namespace
