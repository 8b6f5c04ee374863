// Edit sequences on tables with hostile calls between their steps: merges, moves, copies, imports,
// splits and the insertion of bill items, on tables as they are made and on tables that hold a size
// that no caller could give them, as a stored document may. A call that is refused changes no
// table, and after every call, refused or not, each table agrees with itself.

#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "QelIAnnBOMRepresentation.h"
#include "QelIAnnFactory.h"
#include "QelIDrwTableModel.h"

#include "platform/annotation/QelIAnnBOM.h"
#include "platform/annotation/QelIDftAnnotationFactory.h"
#include "platform/annotation/QelIDftTable.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/annotation/QelIProduct.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelISpecObject.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/system/QelLog.h"
#include "tests/endurance/StoredData.h"
#include "tests/support/TableAgreement.h"
#include "tests/support/ViewTest.h"
#include "tests/sweep/Sweep.h"

namespace {

using testing::IsEmpty;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

/// A size that every table of a sequence holds from the start, at its second row or column; a size
/// of 0 leaves the tables as they are made.
struct Held {
  const char* name;
  bool row;
  double size;
};

constexpr Held kHeld[] = {
    {"AsMade", true, 0},
    {"RowHeightBelowZero", true, -5},
    {"RowHeightNoNumber", true, kNaN},
    {"RowHeightBeyondTheBound", true, 1e10},
    {"ColumnWidthBelowZero", false, -5},
    {"ColumnWidthNoNumber", false, kNaN},
    {"ColumnWidthBeyondTheBound", false, 1e300},
    {"ColumnWidthInfinite", false, kInf},
};

void PrintTo(const Held& held, std::ostream* out) { *out << held.name; }

class TableEditSequenceTest : public ViewTest, public testing::WithParamInterface<Held> {
 protected:
  /// A table whose cell (r, c) shows "rc", among the tables that every step checks.
  QelIDftTable_var NewTable(int rows, int columns, double x) {
    QelListValQelUnicodeString strings;
    for (int r = 1; r <= rows; ++r) {
      for (int c = 1; c <= columns; ++c) {
        strings.Append(QelUnicodeString(std::to_string(r) + std::to_string(c)));
      }
    }
    const double position[2] = {x, 50};
    QelIDftTable_var table;
    EXPECT_EQ(QelIDftAnnotationFactory_var(view)->CreateDftTable(position, rows, columns, strings,
                                                                 table.Out()),
              kQelOk);
    Keep(table);
    return table;
  }

  /// The title table of the bill of an assembly of six parts, numbered 1 to 6.
  QelIDftTable_var NewBill() {
    const QelIProduct_var root = QelProductServices::CreateRoot(document.Container(), u"ASM");
    QelIAsmBom_var(root)->SetProperties({u"Number", u"Part Number"}, {3, 6});
    for (int k = 1; k <= 6; ++k) {
      const QelUnicodeString number = QelUnicodeString::FromNumber(k);
      QelIgnoreResult(QelProductServices::SetProperty(
          QelProductServices::AddComponent(root, u"P" + number), u"Number", number));
    }
    const double position[2] = {20, 200};
    QelIDftTable_var table;
    EXPECT_EQ(QelIAnnFactory_var(view)->CreateBOMTable(position, root.Get(), table), kQelOk);
    Keep(table);
    return table;
  }

  void Keep(const QelBaseUnknown_var& table) {
    if (QelIDftTable_var(table)) tables_.push_back(table);
  }

  /// Gives each table so far the held size, in its stored list as a document brings it.
  void PlantHeld() {
    const Held& held = GetParam();
    if (held.size == 0) return;
    const QelAttrKey key = held.row ? QelKeySetDraftCatalog::GetKeyDrwTableRowSize()
                                    : QelKeySetDraftCatalog::GetKeyDrwTableColSize();
    for (const QelIDftTable_var& table : tables_) {
      const QelISpecAttrAccess_var attributes = table;
      ASSERT_TRUE(attributes);
      QelRawColldouble sizes = attributes->GetDoubles(key);
      ASSERT_TRUE(sizes.HasPosition(2));
      sizes[2] = held.size;
      ASSERT_EQ(attributes->SetDoubles(key, sizes), kQelOk);
    }
  }

  std::string Described() const {
    std::string described;
    for (const QelIDftTable_var& table : tables_) described += DescribeStoredData(table) + "\n";
    return described;
  }

  void CheckAgreement(const std::string& label) const {
    for (std::size_t k = 0; k < tables_.size(); ++k) {
      EXPECT_THAT(TableDisagreements(tables_[k]), IsEmpty()) << "table " << k << " after " << label;
    }
  }

  /// A step of the sequence, which succeeds.
  void Edit(const std::string& label, const std::function<QelResult()>& call) {
    EXPECT_EQ(call(), kQelOk) << label;
    CheckAgreement(label);
  }

  /// A hostile call: refused, it changes no table; let through, it leaves them whole.
  void Hostile(const std::string& label, const std::function<QelResult()>& call) {
    const std::string before = Described();
    if (QelFailed(call())) {
      ++refused_;
      EXPECT_EQ(Described(), before) << "refused, yet changed: " << label;
    }
    CheckAgreement(label);
  }

  /// A call that must be refused: it changes no table.
  void Refused(const std::string& label, const std::function<QelResult()>& call) {
    bool refused = false;
    Hostile(label, [&] {
      const QelResult result = call();
      refused = QelFailed(result);
      return result;
    });
    EXPECT_TRUE(refused) << "let through: " << label;
  }

  /// The items of a piece of a bill, as it shows them.
  static std::vector<int> ItemsShown(const QelIAnnBOMRepresentation_var& piece) {
    QelRawCollint ids;
    EXPECT_EQ(piece->GetRowIDs(ids), kQelOk);
    std::vector<int> items;
    for (const int id : ids) {
      if (id > 0) items.push_back(id);
    }
    return items;
  }

  /// Whether items run upward, each numbered above the next one; none for fewer than two or for
  /// items that run no one way.
  static std::optional<bool> Way(const std::vector<int>& items) {
    if (items.size() < 2) return std::nullopt;
    const bool upward = items[0] > items[1];
    for (std::size_t k = 1; k < items.size(); ++k) {
      if (items[k - 1] == items[k] || (items[k - 1] > items[k]) != upward) return std::nullopt;
    }
    return upward;
  }

  /// A step of a bill's piece, which succeeds: afterwards each item is in one row, and the items
  /// run the way they ran.
  void EditPiece(const std::string& label, const QelIAnnBOMRepresentation_var& piece,
                 const std::function<QelResult()>& call) {
    const std::vector<int> before = ItemsShown(piece);
    Edit(label, call);
    const std::vector<int> after = ItemsShown(piece);
    const std::optional<bool> way = Way(after);
    EXPECT_TRUE(after.size() < 2 || way) << label << ": " << testing::PrintToString(after);
    if (const std::optional<bool> was = Way(before); was && after.size() >= 2) {
      EXPECT_EQ(way, was) << label;
    }
  }

  /// Each hostile integer given to a call in place of one of its arguments.
  void EachHostile(const std::string& label, const std::function<QelResult(int)>& call) {
    for (const long long value : sweep::kHostileIntegers) {
      Hostile(label + " with " + std::to_string(value),
              [&] { return call(static_cast<int>(value)); });
    }
  }

  std::vector<QelIDftTable_var> tables_;
  int refused_ = 0;
};

TEST_P(TableEditSequenceTest, RefusedCallsBetweenTheEditsLeaveEveryTableWhole) {
  // Bad arguments fail checks, and rightly so.
  const QelLogRedirection silence([](std::string_view) {});
  const QelIDftTable_var table = NewTable(4, 3, 100);
  const QelIDftTable_var source = NewTable(4, 3, 200);
  const QelIDftTable_var bill = NewBill();
  const QelIDftTable_var lost = NewTable(3, 3, 300);
  const QelIDrwTableModel_var model = table;
  const QelIAnnBOMRepresentation_var items = bill;
  ASSERT_TRUE(model && items);
  PlantHeld();
  CheckAgreement("planting");

  Edit("merge 2 x 2", [&] { return table->MergeCells(1, 1, 2, 2); });
  Edit("merge 3 x 2 in the source", [&] { return source->MergeCells(1, 1, 3, 2); });
  EachHostile("merge at row", [&](int v) { return table->MergeCells(v, 1, 2, 1); });
  EachHostile("merge at column", [&](int v) { return table->MergeCells(3, v, 1, 2); });
  EachHostile("merge of rows", [&](int v) { return table->MergeCells(3, 1, v, 1); });
  EachHostile("merge of columns", [&](int v) { return table->MergeCells(3, 1, 1, v); });
  Hostile("merge over the block", [&] { return table->MergeCells(2, 2, 2, 2); });

  Edit("move a row out of the block", [&] { return model->MoveRow(2, 4); });
  EachHostile("move row from", [&](int v) { return model->MoveRow(v, 2); });
  EachHostile("move row to", [&](int v) { return model->MoveRow(2, v); });
  Edit("merge a row", [&] { return table->MergeCells(2, 1, 1, 3); });
  Edit("move a column across the row", [&] { return model->MoveColumn(2, 3); });
  EachHostile("move column from", [&](int v) { return model->MoveColumn(v, 1); });
  EachHostile("move column to", [&](int v) { return model->MoveColumn(1, v); });

  Edit("copy the middle row of a block", [&] { return model->CopyRows(source.Get(), 2, 2, 1); });
  EachHostile("copy from", [&](int v) { return model->CopyRows(source.Get(), v, 1, 1); });
  EachHostile("copy at", [&](int v) { return model->CopyRows(source.Get(), 1, v, 1); });
  EachHostile("copy count", [&](int v) { return model->CopyRows(source.Get(), 1, 1, v); });
  Hostile("copy from itself", [&] { return model->CopyRows(table.Get(), 1, 1, 1); });

  Edit("take the middle row of a block", [&] { return model->ImportRow(source.Get(), 2, 1); });
  EachHostile("take from", [&](int v) { return model->ImportRow(source.Get(), v, 1); });
  EachHostile("take at", [&](int v) { return model->ImportRow(source.Get(), 1, v); });
  Hostile("take from itself", [&] { return model->ImportRow(table.Get(), 1, 1); });

  QelBaseUnknown_var piece;
  Edit("split", [&] { return model->SplitTable(3, piece); });
  Keep(piece);
  EachHostile("split at", [&](int v) {
    QelBaseUnknown_var made;
    const QelResult result = model->SplitTable(v, made);
    Keep(made);
    return result;
  });

  // A table that has lost a cell's text takes no edit that rewrites it, nor gives rows to one.
  Edit("delete a cell's text", [&] {
    QelIDrwText_var text;
    QEL_TRY(lost->GetCell(2, 2, QelIDrwText::kIID, reinterpret_cast<void**>(text.Out())));
    QelDeleteFeature(text);
    return kQelOk;
  });
  const QelIDrwTableModel_var lostModel = lost;
  Refused("move a row of it", [&] { return lostModel->MoveRow(1, 3); });
  Refused("move a column of it", [&] { return lostModel->MoveColumn(3, 1); });
  Refused("copy a row into it", [&] { return lostModel->CopyRows(source.Get(), 1, 1, 1); });
  Refused("copy a row of it", [&] { return model->CopyRows(lost.Get(), 1, 1, 1); });
  Refused("take a row into it", [&] { return lostModel->ImportRow(source.Get(), 1, 1); });
  Refused("take a row of it", [&] { return model->ImportRow(lost.Get(), 1, 1); });
  Refused("split it", [&] {
    QelBaseUnknown_var made;
    const QelResult result = lostModel->SplitTable(2, made);
    Keep(made);
    return result;
  });

  Edit("insert an item", [&] { return items->InsertItem(1); });
  EachHostile("insert item", [&](int v) { return items->InsertItem(v); });
  Edit("insert the next item", [&] { return items->InsertItem(2); });
  EachHostile("move item", [&](int v) { return items->MoveItem(v, 1); });

  // The bill cut into a title piece and a piece that ends it, each shown upright and upside down.
  Edit("insert a third item", [&] { return items->InsertItem(3); });
  QelBaseUnknown_var lowerPiece;
  Edit("split the bill", [&] { return QelIDrwTableModel_var(bill)->SplitTable(3, lowerPiece); });
  Keep(lowerPiece);
  const QelIDftTable_var pieces[] = {bill, lowerPiece.Get()};
  for (const int titleShown : {0, 2}) {
    for (const int lowerShown : {0, 2}) {
      const std::string shown =
          " of transforms " + std::to_string(titleShown) + " and " + std::to_string(lowerShown);
      for (const auto& [piece, transform] :
           {std::pair{pieces[0], titleShown}, std::pair{pieces[1], lowerShown}}) {
        if (QelIDrwTableModel_var(piece)->GetInvertAtt() != transform) {
          Edit("turn a piece" + shown, [&] { return piece->Invert(2); });
        }
      }
      for (const QelIDftTable_var& table : pieces) {
        const QelIAnnBOMRepresentation_var piece = table;
        int last = 0, kind = -1;
        piece->GetLastBOMItem(last);
        piece->GetRepType(kind);
        const std::string of = " of a piece" + shown;
        EditPiece("insert at the last item" + of, piece, [&] { return piece->InsertItem(last); });
        EditPiece("remove the last item" + of, piece, [&] { return piece->RemoveItem(last + 1); });
        if (kind == 0) {
          EditPiece("append an item" + of, piece, [&] { return piece->InsertItem(last + 1); });
          EditPiece("remove it again" + of, piece, [&] { return piece->RemoveItem(last + 1); });
        }
        EachHostile("insert item" + of, [&](int v) { return piece->InsertItem(v); });
        EachHostile("remove item" + of, [&](int v) { return piece->RemoveItem(v); });
      }
    }
  }

  EXPECT_GT(refused_, 0);
  TakeFailedChecks();
}

INSTANTIATE_TEST_SUITE_P(Sizes, TableEditSequenceTest, testing::ValuesIn(kHeld),
                         [](const testing::TestParamInfo<Held>& info) { return info.param.name; });

}  // namespace
