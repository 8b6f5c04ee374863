// A table feature turned into an in-memory table, and written back.

#include <unordered_map>
#include <vector>

#include "QelDrwStoredTable.h"
#include "QelDrwTableAnchor.h"
#include "QelDrwTableLines.h"
#include "QelDrwTableWords.h"
#include "QelEDrwTableModel.h"
#include "QelIAnnBOMRepresentation.h"

#include "platform/annotation/QelIDftTable.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelOsmCloningService.h"
#include "platform/math/QelMathConstants.h"
#include "platform/visu/QelIModelEvents.h"

namespace {

using Keys = QelKeySetDraftCatalog;
using Word = QelDrwTableCellWord;

constexpr char kNullHandler[] = "NULL handler";

/// What every cell of a feature being read shares, read once.
struct StoredCells {
  QelDrwStoredTable shape;
  QelListValQelISpecObject_var texts;
  /// In place; unset when the list has no value.
  const QelRawCollint* words = nullptr;
};

QelResult FillAnnTableCell(const StoredCells& stored, int row, int column, QelAnnTableCell& cell) {
  const int k = stored.shape.StoredIndex(row, column);
  if (!QEL_CHECK(k >= 1 && k <= stored.texts.Size())) return kQelUnexpected;
  if (stored.words && !QEL_CHECK(k <= stored.words->Size())) return kQelUnexpected;
  const QelISpecObject_var& text = stored.texts[k];
  if (!QEL_CHECK_POINTER_MSG(text, kNullHandler)) return kQelUnexpected;
  QEL_TRY(cell.SetContent(text.Get()));
  const int word = stored.words ? (*stored.words)[k] : Word::kNewCell;
  // Links and sides turn with the display; the mark of a block's shown text stays on its cell.
  const int transform = stored.shape.transform;
  const int links = QelDrwTableTurnSides(Word::kMergeLinks.Read(word), transform, true);
  QEL_TRY(cell.SetMergeInfo(links));
  QEL_TRY(cell.SetVisible(links == 0 || Word::kContentMark.Read(word)));
  QEL_TRY(cell.SetBorderType(QelDrwTableTurnSides(Word::kBorders.Read(word), transform, true)));
  const int alignment = Word::kAlignment.Read(word);
  if (QelDrwTableAnchor::IsCode(alignment)) QEL_TRY(cell.SetAlignment(alignment));
  return kQelOk;
}

template <class Part>
QelRef<Part> Take(Part* part) {
  QelRef<Part> held;
  *held.Out() = part;
  return held;
}

/// A stored size as it is drawn: one that a damaged document holds beyond any drawable size
/// draws as 0, so that the in-memory table takes it as the rep does.
double Drawn(float size) { return QelIsAdmissible(size) ? size : 0.0; }

bool ReadSizes(QelIDftTable& table, int rows, int columns, std::vector<double>& heights,
               std::vector<double>& widths) {
  for (int r = 1; r <= rows; ++r) {
    float height = 0;
    if (QelSucceeded(table.GetRowHeight(r, &height))) heights.push_back(Drawn(height));
  }
  for (int c = 1; c <= columns; ++c) {
    float width = 0;
    if (QelSucceeded(table.GetColumnWidth(c, &width))) widths.push_back(Drawn(width));
  }
  return QEL_CHECK(static_cast<int>(heights.size()) == rows &&
                   static_cast<int>(widths.size()) == columns);
}

}  // namespace

QelRef<QelAnnTable> QelEDrwTableModel::BuildAnnTable(QelBaseUnknown* feature) {
  if (!QEL_CHECK_POINTER(feature)) return nullptr;
  const QelIDftTable_var table = feature;
  const QelIDrwTableModel_var model = feature;
  const QelIAnnBOMRepresentation_var bom = feature;
  const QelISpecAttrAccess_var attributes = feature;
  if (!QEL_CHECK_HANDLE(table && model && bom && attributes)) return nullptr;
  int rows = 0;
  int columns = 0;
  if (QelFailed(GetDisplayedCount(*model, QelDrwTableLines::Rows, rows)) ||
      QelFailed(GetDisplayedCount(*model, QelDrwTableLines::Columns, columns)) ||
      !QEL_CHECK(rows > 0 && columns > 0)) {
    return nullptr;
  }
  std::vector<double> heights;
  std::vector<double> widths;
  if (!ReadSizes(*table, rows, columns, heights, widths)) return nullptr;

  // The ids of the bill of material, read once for all rows and columns.
  QelRawCollint items;
  QelListValQelUnicodeString properties;
  // A table that shows no bill answers kQelFalse and no ids.
  if (QelFailed(bom->GetRowIDs(items)) || QelFailed(bom->GetColumnIDs(properties))) return nullptr;

  auto built = QelMake<QelAnnTable>();
  if (QelFailed(built->AddColumn(columns))) return nullptr;
  for (int c = 1; c <= columns; ++c) {
    const QelRef<QelAnnTableColumn> column = Take(built->GetColumn(c));
    if (!QEL_CHECK_POINTER(column) ||
        QelFailed(column->SetWidth(widths[static_cast<std::size_t>(c) - 1])) ||
        (properties.HasPosition(c) && QelFailed(column->SetAssociatedProperty(properties[c])))) {
      return nullptr;
    }
  }
  const QelAttrKey words = Keys::GetKeyDrwTableCellAttributeList();
  const StoredCells stored{
      .shape = QelDrwStoredTable::Read(*attributes),
      .texts = attributes->GetSpecObjects(Keys::GetKeyDrwTableCellList()),
      .words = attributes->HasValue(words) ? &attributes->GetIntegers(words) : nullptr};
  if (QelFailed(built->AddRow(rows))) return nullptr;
  for (int r = 1; r <= rows; ++r) {
    const QelRef<QelAnnTableRow> row = Take(built->GetRow(r));
    if (!QEL_CHECK_POINTER(row) ||
        QelFailed(row->SetAssociatedItemID(items.HasPosition(r) ? items[r] : 0)) ||
        QelFailed(row->SetHeight(heights[static_cast<std::size_t>(r) - 1]))) {
      return nullptr;
    }
    for (int c = 1; c <= columns; ++c) {
      const QelRef<QelAnnTableCell> cell = Take(built->GetCell(r, c));
      // A cell whose text is lost stays empty here: its write-back is what refuses it.
      if (QEL_CHECK_POINTER(cell)) QelIgnoreResult(FillAnnTableCell(stored, r, c, *cell));
    }
  }
  return built;
}

bool QelEDrwTableModel::IsCellTextOfTable(QelBaseUnknown* text, QelBaseUnknown* feature) {
  const QelISpecObject_var spec = text;
  if (!QEL_CHECK_POINTER(spec)) return false;
  const QelISpecObject_var father = spec->GetFather();
  if (!QEL_CHECK_POINTER(father)) return false;
  return father->IsEqual(feature);
}

namespace {

/// Puts a clone of a cell text into the table that it was cloned for, and connects it.
class QelDrwTableCellCloneVisitor : public QelOsmCloningService::Visitor {
 public:
  QelDrwTableCellCloneVisitor(const QelISpecAttrAccess_var& table, int position)
      : table_(table), position_(position) {}

  QelResult Visit(const QelISpecObject_var& clone) override {
    if (clone->GetFather()) return kQelOk;
    const QelAttrKey cells = Keys::GetKeyDrwTableCellList();
    const int size = table_->GetListSize(cells);
    if (QelFailed(table_->SetSpecObject(cells, clone, 0))) return kQelUnexpected;
    if (position_ <= size && QelFailed(table_->MoveElement(cells, size + 1, position_))) {
      return kQelUnexpected;
    }
    if (const QelIDrwSubscriber_var subscriber = clone) {
      if (QelFailed(subscriber->DoConnection())) return kQelUnexpected;
    }
    const QelISpecObject_var father = clone->GetFather();
    if (!father) return kQelUnexpected;
    if (QelAnswers<QelIModelEvents>(clone) && QelAnswers<QelIModelEvents>(father)) {
      QelDfsVisuEventsToolbox::Connect(father.Get(), clone.Get());
    }
    cloned = clone;
    return kQelOk;
  }

  QelISpecObject_var cloned;

 private:
  QelISpecAttrAccess_var table_;
  int position_;
};

/// A text of another table, cloned into the cell list at `position` (beyond the end: appended).
QelISpecObject_var CloneCellText(const QelISpecObject_var& text,
                                 const QelISpecAttrAccess_var& table, int position) {
  const QelISpecObject_var father = text->GetFather();
  if (!father || father->IsEqual(table.Get())) return nullptr;
  if (position < 1 || position > table->GetListSize(Keys::GetKeyDrwTableCellList()) + 1) {
    return nullptr;
  }
  const QelISpecObject_var holder = table;
  QelOsmCloningService cloning;
  if (QelFailed(cloning.OpenTransaction(father, table)) ||
      QelFailed(cloning.Add(text, holder->GetFeatContainer()))) {
    return nullptr;
  }
  if (const QelResult result = cloning.Clone(); result < 0 || result == kQelFalse) return nullptr;
  QelDrwTableCellCloneVisitor visitor(table, position);
  if (QelFailed(cloning.Visit(visitor))) return nullptr;
  return visitor.cloned;
}

/// A text of another table taken over, with its model events: appended to the cell list.
bool MoveCellText(const QelISpecObject_var& text, const QelISpecAttrAccess_var& table) {
  const QelISpecObject_var father = text->GetFather();
  if (!QEL_CHECK(father && !father->IsEqual(table.Get()))) return false;
  QelAnnModelToolbox::DispatchDelete(text);
  QelAnnModelToolbox::DeactivateComponent(text);
  const bool moved = QelSucceeded(table->SetSpecObject(Keys::GetKeyDrwTableCellList(), text, 0));
  QelAnnModelToolbox::ActivateComponent(text);
  return moved;
}

/// The new order of a cell list: each wanted text at its position from 1 on, then every other
/// element in the order it had. A text wanted twice, or gone, leaves its place to the others.
QelRawCollint NewOrder(const QelListValQelISpecObject_var& list,
                       const std::vector<QelISpecObject_var>& wanted) {
  std::unordered_map<const QelBaseUnknown*, int> positions;
  positions.reserve(list.Items().size());
  for (int p = 1; p <= list.Size(); ++p) {
    if (list[p]) positions.emplace(list[p]->GetImpl(), p);
  }
  std::vector<bool> used(static_cast<std::size_t>(list.Size()) + 1);
  QelRawCollint order;
  order.Items().reserve(used.size());
  for (const QelISpecObject_var& text : wanted) {
    const auto found = text ? positions.find(text->GetImpl()) : positions.end();
    if (found == positions.end() || used[static_cast<std::size_t>(found->second)]) continue;
    used[static_cast<std::size_t>(found->second)] = true;
    order.Append(found->second);
  }
  for (int p = 1; p <= list.Size(); ++p) {
    if (!used[static_cast<std::size_t>(p)]) order.Append(p);
  }
  return order;
}

/// The stored word of an in-memory cell.
int WordOf(const QelAnnTableCell& cell) {
  const int links = cell.GetMergeInfo();
  int word = Word::kBorders.With(0, cell.GetBorderType());
  word = Word::kMergeLinks.With(word, links);
  word = Word::kContentMark.With(word, cell.IsVisible() && links != 0);
  return Word::kAlignment.With(word, cell.GetAlignment());
}

}  // namespace

bool QelEDrwTableModel::CanWriteBack(QelAnnTable& table) {
  for (int r = 1; r <= table.GetNbRows(); ++r) {
    for (int c = 1; c <= table.GetNbColumns(); ++c) {
      const QelRef<QelAnnTableCell> cell = Take(table.GetCell(r, c));
      if (!QEL_CHECK_POINTER(cell) || !QEL_CHECK_POINTER_MSG(cell->GetContent(), kNullHandler))
        return false;
    }
  }
  return true;
}

QelResult QelEDrwTableModel::UpdateTableModel(QelBaseUnknown* feature, QelAnnTable* table,
                                              bool moveForeignTexts) {
  if (!QEL_CHECK_POINTER(feature) || !QEL_CHECK_POINTER(table)) return kQelUnexpected;
  const QelIDrwTableModel_var model = feature;
  const QelIAnnBOMRepresentation_var bom = feature;
  const QelISpecAttrAccess_var attributes = feature;
  if (!QEL_CHECK_HANDLE(model && bom && attributes)) return kQelUnexpected;
  // A cell without a text refuses the write-back before anything is written.
  if (!CanWriteBack(*table)) return kQelUnexpected;
  const int rows = table->GetNbRows();
  const int columns = table->GetNbColumns();
  QEL_TRY(model->ResetInvertAtt());
  QEL_TRY(SetStoredCount(*model, QelDrwTableLines::Columns, columns));
  QEL_TRY(SetStoredCount(*model, QelDrwTableLines::Rows, rows));

  QelRawColldouble heights;
  QelRawColldouble widths;
  QelRawCollint items;
  QelListValQelUnicodeString properties;
  for (int r = 1; r <= rows; ++r) {
    const QelRef<QelAnnTableRow> row = Take(table->GetRow(r));
    if (!QEL_CHECK_POINTER(row)) continue;
    heights.Append(row->GetHeight());
    items.Append(row->GetAssociatedItemID());
  }
  for (int c = 1; c <= columns; ++c) {
    const QelRef<QelAnnTableColumn> column = Take(table->GetColumn(c));
    if (!QEL_CHECK_POINTER(column)) continue;
    widths.Append(column->GetWidth());
    properties.Append(column->GetAssociatedProperty());
  }
  QEL_TRY(model->SetSizes(heights, widths));

  // Texts of this table are put in their places by one reorder of the cell list at the end;
  // those of other tables are first appended, moved or cloned.
  const QelAttrKey cellList = Keys::GetKeyDrwTableCellList();
  std::vector<QelISpecObject_var> wanted;
  wanted.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
  QelRawCollint words;
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= columns; ++c) {
      const QelRef<QelAnnTableCell> cell = Take(table->GetCell(r, c));
      if (!QEL_CHECK_POINTER(cell)) continue;
      QelISpecObject_var text = cell->GetContent();
      if (!QEL_CHECK_POINTER_MSG(text, kNullHandler)) continue;
      if (!IsCellTextOfTable(text.Get(), feature)) {
        if (moveForeignTexts) {
          MoveCellText(text, attributes);
        } else {
          text = CloneCellText(text, attributes, attributes->GetListSize(cellList) + 1);
        }
      }
      wanted.push_back(text);
      words.Append(WordOf(*cell));
    }
  }
  QEL_TRY(attributes->ReorderElements(cellList,
                                      NewOrder(attributes->GetSpecObjects(cellList), wanted)));
  if (!QEL_CHECK(QelSucceeded(model->SetCellAttributes(words)))) return kQelUnexpected;
  QEL_TRY(bom->SetRowIDs(items));
  QEL_TRY(bom->SetColumnIDs(properties));
  return kQelOk;
}
