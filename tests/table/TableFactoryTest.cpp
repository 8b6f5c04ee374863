/*
 * Checks the ways in which a view makes a table or refills one: from counts and sizes, from
 * strings, from separate head and body lists, and from parameters that cells link to. The tests
 * get a factory interface from the view, call it, and read the result back through the fixture's
 * helpers. Lists of cells run row by row, so expected texts can be written in reading order. Calls
 * that must fail are followed by a check that the view or the table is unchanged.
 */
#include "platform/annotation/QelIDftAnnotationFactory.h"
#include "platform/annotation/QelIDftStringList.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/knowledge/QelIUjoParmFactory.h"
#include "platform/object/QelIUnknownList.h"
#include "tests/table/PublicTableFixture.h"

namespace {

using testing::Each;
using testing::ElementsAre;

using TableFactoryTest = PublicTableTest;

// Used as Strings(...).Get() inside a call, the list lives until the end of that full expression,
// so the raw pointer must not be kept for a later statement.
QelIDftStringList_var Strings(std::vector<QelUnicodeString> strings) {
  return QelMake<QelDftStringListImpl>(QelListValQelUnicodeString(std::move(strings)));
}

TEST_F(TableFactoryTest, ATableHasOneTextACellRowByRowAndCellsOfNewWords) {
  const QelIDftTable_var table = NewTable(2, 3);
  ASSERT_TRUE(table);
  const QelListValQelISpecObject_var texts =
      Access(table)->GetSpecObjects(Keys::GetKeyDrwTableCellList());
  ASSERT_EQ(texts.Size(), 6);
  for (int r = 1; r <= 2; ++r) {
    for (int c = 1; c <= 3; ++c) {
      // The list counts from 1: with three columns, cell (2, 1) is text (2 - 1) * 3 + 1 = 4.
      EXPECT_EQ(QelISpecObject_var(Cell(table, r, c)), texts[(r - 1) * 3 + c]);
      EXPECT_EQ(texts[(r - 1) * 3 + c]->GetFather(), QelISpecObject_var(table));
    }
  }
  EXPECT_THAT(Words(table), ElementsAre(0x10F00, 0x10F00, 0x10F00, 0x10F00, 0x10F00, 0x10F00));
  QelRawColldouble heights;
  QelRawColldouble widths;
  ASSERT_EQ(table->GetSizes(heights, widths), kQelOk);
  EXPECT_THAT(heights.Items(), ElementsAre(10, 10));
  EXPECT_THAT(widths.Items(), ElementsAre(30, 30, 30));
  double x = 0;
  double y = 0;
  QelIDrwAnnotation_var(table)->GetPosition(x, y);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 50);
  // The six cell texts belong to the table, so the view counts one annotation and not seven.
  EXPECT_EQ(view->GetDressUp()->ListAnnotations().Size(), 1);
}

TEST_F(TableFactoryTest, BadCountsOrAnOutputInUseMakeNothing) {
  const auto factory = QelIAnnFactory_var(view);
  const double position[2] = {100, 50};
  const QelIDftTable_var made = NewTable(1, 1);
  // Borrowed from made without a reference of its own. It makes the last case an output that is
  // not null.
  QelIDftTable* held = made.Get();
  const struct {
    int rows;
    int columns;
    QelIDftTable** out;
  } cases[] = {{0, 3, nullptr}, {2, 0, nullptr}, {70000, 1, nullptr}, {2, 3, &held}};
  for (const auto& bad : cases) {
    // A fresh null output for the first three cases, so that their counts alone cause the failure.
    // In the last case the counts are good and the output is what is refused.
    QelIDftTable* out = nullptr;
    EXPECT_EQ(factory->CreateTable(position, bad.rows, bad.columns, 10, 30,
                                   bad.out ? bad.out : &out, nullptr),
              kQelFail);
  }
  // The one annotation is the table made at the start.
  EXPECT_EQ(view->GetDressUp()->ListAnnotations().Size(), 1);
}

TEST_F(TableFactoryTest, TableOfStringsNeedsAStringForEachCell) {
  const auto factory = QelIAnnFactory_var(view);
  const double position[2] = {0, 0};
  QelIDftTable_var table;
  // Two rows of three need six strings. With five the call reports one failed check and leaves
  // both the output and the view empty.
  const QelListValQelUnicodeString five{u"a", u"b", u"c", u"d", u"e"};
  EXPECT_EQ(factory->DuplicateTable(position, 2, 3, five, table), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks(), 1);
  EXPECT_FALSE(table);
  EXPECT_TRUE(view->GetDressUp()->ListAnnotations().IsEmpty());

  const QelListValQelUnicodeString six{u"a", u"b", u"c", u"d", u"e", u"f"};
  ASSERT_EQ(factory->DuplicateTable(position, 2, 3, six, table), kQelOk);
  EXPECT_THAT(Texts(table), ElementsAre(u"a", u"b", u"c", u"d", u"e", u"f"));
}

TEST_F(TableFactoryTest, ATableOfStringsReadsEachCellOnceItIsMade) {
  const double position[2] = {0, 0};
  QelIDftTable_var table;
  // One string has a line break and one is empty, so the read of a common property is tried over
  // such cells too.
  const QelListValQelUnicodeString strings{u"a", u"b\nc", u"", u"d", u"e", u"f"};
  ASSERT_EQ(QelIAnnFactory_var(view)->DuplicateTable(position, 2, 3, strings, table), kQelOk);
  const QelIDrwTextProperties_var properties = table.Get();
  ASSERT_TRUE(properties);
  // Starts at 1 so that the 0 read below proves that the call wrote it.
  QelBoolean bold = 1;
  EXPECT_EQ(properties->GetBold(bold), kQelOk);
  EXPECT_EQ(bold, 0);
  // One bold cell among six is enough for the table to answer that the property is not uniform.
  ASSERT_EQ(Cell(table, 2, 3)->SetTextProperty(QelDrwTextProperty::Bold, 0, 0, 1), kQelOk);
  EXPECT_EQ(properties->GetBold(bold), kQelNotUniform);
}

TEST_F(TableFactoryTest, HeadRowsThenBodyRowsAndCellsBeyondAListAreEmpty) {
  const double position[2] = {0, 0};
  QelIDftTable_var table;
  ASSERT_EQ(QelIAnnFactory_var(view)->CreateTableFromLists(
                position, Strings({u"h1", u"h2", u"h3", u"h4", u"h5"}).Get(),
                Strings({u"b1", u"b2", u"b3", u"b4"}).Get(), 3, table.Out(), 1),
            kQelOk);
  // Head and body each fill whole rows of three: five head strings take two rows and leave the
  // sixth cell empty, so "b1" starts row 3, and four body strings leave the last two cells empty.
  EXPECT_THAT(Texts(table), ElementsAre(u"h1", u"h2", u"h3", u"h4", u"h5", u"", u"b1", u"b2", u"b3",
                                        u"b4", u"", u""));
  QelRawColldouble heights;
  QelRawColldouble widths;
  table->GetSizes(heights, widths);
  // The call takes no sizes, and the stored heights and widths are zero.
  EXPECT_THAT(heights.Items(), Each(0.0));
  EXPECT_THAT(widths.Items(), Each(0.0));
}

TEST_F(TableFactoryTest, ACellLinksToAParameterThatIsNotVolatile) {
  const QelIUjoParmFactory_var parameters = document.Container();
  ASSERT_TRUE(parameters);
  const QelIUjoParm_var length = parameters->CreateLength(u"Length", 25);
  // The body list holds the parameter object itself in place of a string, and the cell must link
  // to that same object.
  const auto list = QelMake<QelIUnknownListImpl>(QelListValQelBaseUnknown_var{length});
  const double position[2] = {0, 0};
  QelIDftTable_var table;
  ASSERT_EQ(QelIAnnFactory_var(view)->CreateTableFromTextLists(position, Strings({u"L"}).Get(),
                                                               list.Get(), 1, table.Out(), 1),
            kQelOk);
  // Stops the test unless the head row is followed by a body row, since the cell read next is in
  // row 2.
  ASSERT_EQ(Rows(table), 2);
  QelListValQelBaseUnknown_var linked;
  Cell(table, 2, 1)->GetLinkedObjects(linked);
  EXPECT_THAT(linked.Items(), ElementsAre(QelBaseUnknown_var(length)));
}

TEST_F(TableFactoryTest, RefilledCellsTakeTheFirstCellsStyleAndReplaceTheOthers) {
  const QelIDftTable_var table = NamedTable(2, 2);
  // Only the first cell gets this size before the refill, so finding it in another cell afterwards
  // proves that the style was taken from there.
  Cell(table, 1, 1)->SetTextProperty(QelDrwTextProperty::Size, 0, 0, 5.0);
  // Taken before the refill, as the table's list holds the new texts afterwards. The old ones are
  // checked below to have lost their father.
  const QelListValQelISpecObject_var old =
      Access(table)->GetSpecObjects(Keys::GetKeyDrwTableCellList());
  const float size = 0;
  // Four strings in three columns need two rows, hence six cells of which the last two are empty.
  ASSERT_EQ(QelIAnnFactory_var(view)->InsertTableCells(table.Get(), -1, 3,
                                                       Strings({u"x", u"y", u"z", u"w"}).Get(),
                                                       nullptr, nullptr, &size, &size),
            kQelOk);
  EXPECT_THAT(Texts(table), ElementsAre(u"x", u"y", u"z", u"w", u"", u""));
  EXPECT_EQ(Access(table)->GetListSize(Keys::GetKeyDrwTableCellList()), 6);
  for (const QelISpecObject_var& text : old) EXPECT_FALSE(text->GetFather());
  double height = 0;
  int uniform = 0;
  // Reads the last cell, for which there was no string: empty cells take the style as well.
  Cell(table, 2, 3)->GetTextProperty(QelDrwTextProperty::Size, 0, 0, height, uniform);
  EXPECT_EQ(height, 5.0);
}

TEST_F(TableFactoryTest, ARefillThatCannotBeStoredLeavesTheTableAsItWas) {
  const QelIDftTable_var table = NamedTable(2, 2);
  const std::vector<int> words = Words(table);
  const float size = 0;
  // A row count of -1 comes here without any list, and the next call asks for 70000 rows. Both
  // must fail before anything is changed, which the words and texts saved or known from before
  // confirm.
  EXPECT_EQ(QelIAnnFactory_var(view)->InsertTableCells(table.Get(), -1, 2, nullptr, nullptr,
                                                       nullptr, &size, &size),
            kQelFail);
  EXPECT_EQ(QelIAnnFactory_var(view)->InsertTableCells(table.Get(), 70000, 2, nullptr, nullptr,
                                                       nullptr, &size, &size),
            kQelFail);
  EXPECT_EQ(Words(table), words);
  EXPECT_THAT(Texts(table), ElementsAre(u"1.1", u"1.2", u"2.1", u"2.2"));
}

TEST_F(TableFactoryTest, TheViewsOwnFactoryMakesAndRefillsTables) {
  const QelIDftAnnotationFactory_var factory = view;
  ASSERT_TRUE(factory);
  const double position[2] = {0, 0};
  QelIDftTable* made = nullptr;
  ASSERT_EQ(factory->CreateDftTable(position, 1, 2, {u"a", u"b"}, &made), kQelOk);
  const QelIDftTable_var table = made;
  // The call hands its caller a reference. The handle above has taken one of its own, so this one
  // is given back.
  made->Release();
  EXPECT_THAT(Texts(table), ElementsAre(u"a", u"b"));
  // A refill may change the number of cells: the two from before become three.
  ASSERT_EQ(factory->RefillDftTable(table.Get(), 1, Strings({u"c", u"d", u"e"}).Get(), nullptr),
            kQelOk);
  EXPECT_THAT(Texts(table), ElementsAre(u"c", u"d", u"e"));
  QelIDftTable* sized = nullptr;
  ASSERT_EQ(factory->CreateDftTableOfSize(position, 2, 2, 8, 20, nullptr, &sized), kQelOk);
  float width = 0;
  sized->GetColumnWidth(2, &width);
  EXPECT_EQ(width, 20);
  // No handle was made for this table, so the reference from the call is released after the last
  // use of the pointer.
  sized->Release();
}

}  // namespace
