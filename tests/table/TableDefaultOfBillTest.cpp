// A bill's table stored as the default of its document: the tables made afterwards take its look
// and settings, but none of them takes its tie to the bill.

#include <filesystem>
#include <fstream>
#include <functional>

#include "QelDrwCSVTableGenerator.h"
#include "QelIDrwTableModel.h"

#include "platform/annotation/QelIDftStringList.h"
#include "platform/annotation/QelIDrwDefault.h"
#include "platform/drafting/QelDrwError.h"
#include "platform/drafting/QelIDrwDefaultContainer.h"
#include "platform/feature/QelIProperty.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "tests/support/TableAgreement.h"
#include "tests/table/BomFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

QelIDftStringList_var Strings(std::vector<QelUnicodeString> strings) {
  return QelMake<QelDftStringListImpl>(QelListValQelUnicodeString(std::move(strings)));
}

/// The last table made in a view.
QelIDftTable_var LastTable(const QelIView_var& view) {
  QelIDftTable_var last;
  for (const QelISpecObject_var& annotation : view->GetDressUp()->ListAnnotations()) {
    if (const QelIDftTable_var table = annotation) last = table;
  }
  return last;
}

class TableDefaultOfBill : public BomTest {
 protected:
  /// A bill of two items, its title row and two item rows of three columns, stored as the default.
  void SetUp() override {
    MakeAssembly(2);
    bill = NewBOMTable();
    ASSERT_TRUE(bill);
    const QelIAnnBOMRepresentation_var items = bill;
    for (int item = 1; item <= 2; ++item) ASSERT_EQ(items->InsertItem(item), kQelOk);
    ASSERT_THAT(RowIDs(items), ElementsAre(-1, 1, 2));
    QelIDrwDefault_var(bill.Get())->StoreAsDefault("DrwDressUp");
  }
  void TearDown() override { QelDrwError::TakeShownErrors(); }

  /// How many tables the bill lists as showing it.
  int Representations() const {
    QelIAnnBOMReportRepresentation_var report;
    Bill()->GetReportRepresentation(report);
    const QelISpecAttrAccess_var attributes = report;
    return attributes->GetListSize(attributes->GetAttrKey("ListBOMRep"));
  }

  /// A table that shows no bill and keeps no range of items, that takes the next edit, and that
  /// holds `rowIDs` ids of rows: none, or one a row once the model wrote its rows back.
  static void ExpectPlain(const QelIDftTable_var& table, int rowIDs) {
    ASSERT_TRUE(table);
    const QelIAnnBOMRepresentation_var items = table;
    EXPECT_FALSE(items->HasAssociatedBOM());
    EXPECT_EQ(items->GetNbRowIDs(), rowIDs);
    const QelIProperty_var properties = table;
    EXPECT_EQ(properties->GetProperty("ColumnIDs") != nullptr, rowIDs != 0);
    for (const char* name : {"FirstBOMItem", "LastBOMItem", "RepType"}) {
      EXPECT_FALSE(properties->GetProperty(name)) << name;
    }
    EXPECT_THAT(TableDisagreements(table), IsEmpty());
  }

  QelIDftTable_var bill;
};

struct Creation {
  const char* name;
  std::function<QelIDftTable_var(const QelIAnnFactory_var&)> make;
  int rowIDs = 0;
};

void PrintTo(const Creation& creation, std::ostream* os) { *os << creation.name; }

class EveryCreation : public TableDefaultOfBill, public testing::WithParamInterface<Creation> {};

constexpr double kPosition[] = {120, 40};

const Creation kCreations[] = {
    {"from strings",
     [](const QelIAnnFactory_var& factory) {
       QelListValQelUnicodeString strings;
       for (int cell = 1; cell <= 12; ++cell) strings.Append(QelUnicodeString::FromNumber(cell));
       QelIDftTable_var table;
       EXPECT_EQ(factory->DuplicateTable(kPosition, 3, 4, strings, table), kQelOk);
       return table;
     }},
    {"by size",
     [](const QelIAnnFactory_var& factory) {
       QelIDftTable_var table;
       EXPECT_EQ(factory->CreateTable(kPosition, 1, 4, 8, 20, table.Out(), nullptr), kQelOk);
       return table;
     }},
    {"from lists",
     [](const QelIAnnFactory_var& factory) {
       QelIDftTable_var table;
       EXPECT_EQ(
           factory->CreateTableFromLists(kPosition, Strings({u"a", u"b"}).Get(),
                                         Strings({u"1", u"2", u"3"}).Get(), 2, table.Out(), 0),
           kQelOk);
       return table;
     }},
    {"by import",
     [](const QelIAnnFactory_var& factory) {
       const auto path = std::filesystem::temp_directory_path() / "glossmark-default-of-bill.csv";
       std::ofstream(path, std::ios::binary) << "a,b,c,d\n1,2,3,4\n";
       QelIView_var target = factory;
       EXPECT_EQ(QelDrwCSVTableGenerator::CreateTableFromCSVFile(target, {120, 40}, 0.0,
                                                                 path.string(), nullptr),
                 kQelOk);
       std::filesystem::remove(path);
       return LastTable(target);
     }},
    {"as the lower piece of a split",
     [](const QelIAnnFactory_var& factory) {
       QelIDftTable_var upper;
       EXPECT_EQ(factory->CreateTable(kPosition, 3, 2, 8, 20, upper.Out(), nullptr), kQelOk);
       QelBaseUnknown_var lower;
       EXPECT_EQ(QelIDrwTableModel_var(upper)->SplitTable(2, lower), kQelOk);
       EXPECT_THAT(TableDisagreements(upper), IsEmpty());
       return QelIDftTable_var(lower);
     },
     2},
};

INSTANTIATE_TEST_SUITE_P(TableDefaultOfBill, EveryCreation, testing::ValuesIn(kCreations));

TEST_P(EveryCreation, ANewTableTakesNoneOfTheBillsTie) {
  const QelIDftTable_var table = GetParam().make(view);
  ExpectPlain(table, GetParam().rowIDs);
  // The bill goes on as it was, listed by itself alone.
  EXPECT_EQ(Representations(), 1);
  EXPECT_THAT(TableDisagreements(bill), IsEmpty());
}

TEST_F(TableDefaultOfBill, ATableMadeFromTheDefaultItselfShowsNoBill) {
  const QelISpecObject_var made =
      QelIDrwDefault_var(bill.Get())->CreateFromDefault({}, document.Container());
  ASSERT_TRUE(made);
  const QelIAnnBOMRepresentation_var items = made;
  EXPECT_FALSE(items->HasAssociatedBOM());
  EXPECT_EQ(items->GetNbRowIDs(), 0);
  EXPECT_FALSE(QelIProperty_var(made)->GetProperty("ColumnIDs"));
}

TEST_F(TableDefaultOfBill, AnotherBillTableAndASplitBillAreTiedToTheirBillAlone) {
  const QelIDftTable_var other = NewBOMTable();
  ASSERT_TRUE(other);
  const QelIAnnBOMRepresentation_var items = other;
  EXPECT_TRUE(items->HasAssociatedBOM());
  EXPECT_THAT(RowIDs(items), ElementsAre(-1));
  EXPECT_THAT(ColumnIDs(items), ElementsAre("Number", "Part Number", "Quantity"));
  EXPECT_THAT(TableDisagreements(other), IsEmpty());
  EXPECT_EQ(Representations(), 2);

  // The lower piece of the first bill is made from the default, and takes the bill from its table.
  QelBaseUnknown_var lower;
  ASSERT_EQ(QelIDrwTableModel_var(bill)->SplitTable(3, lower), kQelOk);
  const QelIAnnBOMRepresentation_var piece = lower;
  ASSERT_TRUE(piece);
  EXPECT_TRUE(piece->HasAssociatedBOM());
  EXPECT_THAT(RowIDs(piece), ElementsAre(2));
  EXPECT_THAT(RowIDs(bill), ElementsAre(-1, 1));
  EXPECT_THAT(TableDisagreements(QelIDftTable_var(lower)), IsEmpty());
  EXPECT_THAT(TableDisagreements(bill), IsEmpty());
}

}  // namespace
