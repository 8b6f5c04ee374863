/*
 * Checks that the table factory and the table model refuse impossible input without side effects.
 * Lists whose reported count is far above what they hold, and column counts of INT_MAX, must fail
 * without making a table or changing an existing one; sizes below 0 must be refused as invalid.
 * Each test therefore checks the result of the call and then the state left behind: the
 * annotations in the view, or the stored words, texts and sizes.
 */
#include <climits>
#include <functional>

#include "platform/annotation/QelIDftAnnotationFactory.h"
#include "tests/support/LyingLists.h"
#include "tests/table/PublicTableFixture.h"

namespace {

using testing::ElementsAre;

/// Lists and sizes that a caller gives the table factory and the table: counts that claim more
/// than any table holds, and sizes below 0.
class TableCallerListsTest : public PublicTableTest {
 protected:
  // Holds two strings whatever it reports, so Claiming(2) is an honest list and a larger count
  // leads past its end.
  static QelIDftStringList_var Claiming(int count) {
    return QelMake<LyingStringList>(QelListValQelUnicodeString{u"a", u"b"}, count);
  }
  // Holds no object at all, so even a count of 2 is more than it can give.
  static QelIUnknownList_var ObjectsClaiming(int count) {
    return QelMake<LyingObjectList>(QelListValQelBaseUnknown_var{}, count);
  }
  int Annotations() const { return view->GetDressUp()->ListAnnotations().Size(); }

  QelIAnnFactory_var factory = view;
  const double position[2] = {100, 50};
};

// Each count would overflow where the rows that the lists fill are added up.
TEST_F(TableCallerListsTest, ListsThatClaimMoreThanATableMakeNoTable) {
  // Goes with the cases whose fault lies in another argument, so that this list cannot be the
  // reason for the refusal.
  const QelIDftStringList_var two = Claiming(2);
  const struct {
    const char* lists;
    std::function<QelResult(QelIDftTable**)> make;
  } cases[] = {
      {"head of INT_MAX strings",
       [&](QelIDftTable** out) {
         // The temporary handle lives until the call returns, so the list outlasts its use.
         // INT_MAX is the largest int: adding even 1 to it, as for a further row, no longer fits.
         return factory->CreateTableFromLists(position, Claiming(INT_MAX).Get(), nullptr, 2, out,
                                              0);
       }},
      {"body of INT_MAX strings",
       [&](QelIDftTable** out) {
         return factory->CreateTableFromLists(position, two.Get(), Claiming(INT_MAX).Get(), 3, out,
                                              0);
       }},
      {"INT_MAX columns",
       [&](QelIDftTable** out) {
         return factory->CreateTableFromLists(position, two.Get(), nullptr, INT_MAX, out, 0);
       }},
      {"INT_MAX parameters",
       [&](QelIDftTable** out) {
         return factory->CreateTableFromTextLists(position, two.Get(),
                                                  ObjectsClaiming(INT_MAX).Get(), 2, out, 0);
       }},
      {"INT_MAX columns of parameters",
       [&](QelIDftTable** out) {
         return factory->CreateTableFromTextLists(position, nullptr, ObjectsClaiming(2).Get(),
                                                  INT_MAX, out, 0);
       }},
  };
  for (const auto& [lists, make] : cases) {
    QelIDftTable* out = nullptr;
    EXPECT_EQ(make(&out), kQelFail) << lists;
    EXPECT_EQ(out, nullptr) << lists;
  }
  // Counted after the whole loop: a table made first and then given up would still be in the view.
  EXPECT_EQ(Annotations(), 0);
}

TEST_F(TableCallerListsTest, ARefillFromListsThatClaimTooMuchLeavesTheTableAsItWas) {
  const QelIDftTable_var table = NamedTable(2, 2);
  // Taken before the refused calls and compared after them, together with the texts.
  const std::vector<int> words = Words(table);
  const float size = 5;
  EXPECT_EQ(factory->InsertTableCells(table.Get(), -1, 2, Claiming(INT_MAX).Get(), nullptr, nullptr,
                                      &size, &size),
            kQelFail);
  EXPECT_EQ(factory->InsertTableCells(table.Get(), -1, 2, nullptr, nullptr,
                                      ObjectsClaiming(INT_MAX).Get(), &size, &size),
            kQelFail);
  // Here the list is honest and the column count is too large.
  EXPECT_EQ(factory->InsertTableCells(table.Get(), -1, INT_MAX, Claiming(2).Get(), nullptr, nullptr,
                                      &size, &size),
            kQelFail);
  // The same refusal is required of the second way to refill a table, through the other factory
  // interface.
  EXPECT_EQ(QelIDftAnnotationFactory_var(view)->RefillDftTable(table.Get(), 2,
                                                               Claiming(INT_MAX).Get(), nullptr),
            kQelFail);
  EXPECT_EQ(Words(table), words);
  EXPECT_THAT(Texts(table), ElementsAre(u"1.1", u"1.2", u"2.1", u"2.2"));
}

TEST_F(TableCallerListsTest, SizesBelowZeroAreRefusedAndNothingIsStored) {
  const QelIDftTable_var table = NewTable(2, 2, 10, 30);
  const QelIDrwTableModel_var model = table;
  const std::vector<int> words = Words(table);
  const float below = -1;
  const float height = 10;
  // One size is below 0 and the other valid, then the reverse, so each is shown to be checked by
  // itself.
  EXPECT_EQ(
      factory->InsertTableCells(table.Get(), 2, 2, nullptr, nullptr, nullptr, &below, &height),
      kQelInvalidArg);
  EXPECT_EQ(
      factory->InsertTableCells(table.Get(), 2, 2, nullptr, nullptr, nullptr, &height, &below),
      kQelInvalidArg);
  // One bad entry refuses the whole call, wherever it stands: last among the heights here, first
  // among the widths below.
  EXPECT_EQ(model->SetSizes({10, -1}, {30, 30}), kQelInvalidArg);
  EXPECT_EQ(model->SetSizes({10, 10}, {-30, 30}), kQelInvalidArg);
  const float heights[] = {10, 10};
  // A fraction below 0 counts too; cut to a whole number it would become 0, which is a valid size.
  const float widths[] = {30, -0.5F};
  EXPECT_EQ(model->SetSizeArrays(2, heights, 2, widths), kQelInvalidArg);
  // The same arrays exchanged, so that -0.5 is now a height.
  EXPECT_EQ(model->SetSizeArrays(2, widths, 2, heights), kQelInvalidArg);
  QelRawColldouble storedHeights;
  QelRawColldouble storedWidths;
  ASSERT_EQ(table->GetSizes(storedHeights, storedWidths), kQelOk);
  EXPECT_THAT(storedHeights.Items(), ElementsAre(10, 10));
  EXPECT_THAT(storedWidths.Items(), ElementsAre(30, 30));
  EXPECT_EQ(Words(table), words);

  QelIDftTable* out = nullptr;
  EXPECT_EQ(factory->CreateTable(position, 2, 2, -10, 30, &out, nullptr), kQelInvalidArg);
  EXPECT_EQ(factory->CreateTable(position, 2, 2, 10, -30, &out, nullptr), kQelInvalidArg);
  EXPECT_EQ(out, nullptr);
  // Only the table made at the start of the test: the two refused creations added nothing to the
  // view.
  EXPECT_EQ(Annotations(), 1);
  // A size of 0 fits the line to its texts.
  EXPECT_EQ(model->SetSizes({0, 10}, {0, 30}), kQelOk);
  TakeFailedChecks();
}

}  // namespace
