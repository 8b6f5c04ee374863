// A table feature read as it shows, and the stored lists written from an arrangement of shown
// rows: the one path by which the edits that move whole rows and columns change them.

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "GlossmarkLimits.h"
#include "QelDrwGridAnchor.h"
#include "QelDrwShownTable.h"
#include "QelDrwStoredTable.h"
#include "QelDrwTableBlocks.h"
#include "QelDrwTableLineMoves.h"
#include "QelDrwTableLines.h"
#include "QelDrwTableWords.h"
#include "QelEDftTable.h"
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
using Linked = QelDrwTableBlocks::Linked;

constexpr char kNullHandler[] = "NULL handler";
constexpr int kNoItemAbove = 32767;

/// What every cell of a feature being read shares, read once.
struct StoredCells {
  QelDrwStoredTable shape;
  QelListValQelISpecObject_var texts;
  /// In place; unset when the list has no value.
  const QelRawCollint* words = nullptr;
};

/// The word of an in-memory cell, or of a shown one, as it is stored once the transform is 0.
int WordOf(int links, bool visible, int borders, int alignment) {
  const int word = QelDrwTableBlocks::WithLinked(Word::kBorders.With(0, borders), {links, visible});
  return Word::kAlignment.With(word, alignment);
}

int WordOf(const QelAnnTableCell& cell) {
  return WordOf(cell.GetMergeInfo(), cell.IsVisible(), cell.GetBorderType(),
                cell.GetAlignment().Code());
}

/// Displayed cell (row, column) as it shows; a cell whose text is lost shows as a new cell.
QelDrwShownTable::Cell ReadCell(const StoredCells& stored, int row, int column) {
  const QelDrwShownTable::Cell lost{nullptr, Word::kNewCell};
  const int k = stored.shape.StoredIndex(row, column);
  if (!QEL_CHECK(k >= 1 && k <= stored.texts.Size())) return lost;
  if (stored.words && !QEL_CHECK(k <= stored.words->Size())) return lost;
  const QelISpecObject_var& text = stored.texts[k];
  if (!QEL_CHECK_POINTER_MSG(text, kNullHandler)) return lost;
  const int word = stored.words ? (*stored.words)[k] : Word::kNewCell;
  // Links and sides turn with the display; the mark of a block's shown text stays on its cell.
  const int transform = stored.shape.transform;
  const Linked cell = QelDrwTableBlocks::OfWord(word);
  const int alignment = Word::kAlignment.Read(word);
  return {text, WordOf(QelDrwTableTurnSides(cell.links, transform, true), cell.visible,
                       QelDrwTableTurnSides(Word::kBorders.Read(word), transform, true),
                       QelDrwGridAnchor::IsCode(alignment) ? alignment : 1)};
}

template <class Part>
QelRef<Part> Take(Part* part) {
  QelRef<Part> held;
  *held.Out() = part;
  return held;
}

bool ReadSizes(QelIDftTable& table, QelDrwShownTable& shown) {
  const int rows = shown.Rows();
  const int columns = shown.Columns();
  int heights = 0;
  int widths = 0;
  for (int r = 1; r <= rows; ++r) {
    float height = 0;
    // Each size as the table holds it, one that cannot be drawn as well: an edit writes it back.
    if (QelSucceeded(table.GetRowHeight(r, &height))) {
      shown.rows[static_cast<std::size_t>(heights++)].height = height;
    }
  }
  for (int c = 1; c <= columns; ++c) {
    float width = 0;
    if (QelSucceeded(table.GetColumnWidth(c, &width))) {
      shown.columns[static_cast<std::size_t>(widths++)].width = width;
    }
  }
  return QEL_CHECK(heights == rows && widths == columns);
}

}  // namespace

bool QelDrwShownTable::Read(QelBaseUnknown* feature, QelDrwShownTable& shown) {
  shown = {};
  if (!QEL_CHECK_POINTER(feature)) return false;
  const QelIDftTable_var table = feature;
  const QelIDrwTableModel_var model = feature;
  const QelIAnnBOMRepresentation_var bom = feature;
  const QelISpecAttrAccess_var attributes = feature;
  if (!QEL_CHECK_HANDLE(table && model && bom && attributes)) return false;
  int rows = 0;
  int columns = 0;
  if (QelFailed(GetDisplayedCount(*model, QelDrwTableLines::Rows, rows)) ||
      QelFailed(GetDisplayedCount(*model, QelDrwTableLines::Columns, columns)) ||
      !QEL_CHECK(rows > 0 && columns > 0)) {
    return false;
  }
  shown.rows.resize(static_cast<std::size_t>(rows));
  shown.columns.resize(static_cast<std::size_t>(columns));
  if (!ReadSizes(*table, shown)) return false;

  // The ids of the bill of material, read once for all rows and columns.
  QelRawCollint items;
  QelListValQelUnicodeString properties;
  // A table that shows no bill answers kQelFalse and no ids.
  if (QelFailed(bom->GetRowIDs(items)) || QelFailed(bom->GetColumnIDs(properties))) return false;
  if (!QelFitsTable(rows, columns)) return false;
  for (int c = 1; c <= columns && c <= properties.Size(); ++c) {
    shown.columns[static_cast<std::size_t>(c) - 1].property = properties[c];
  }
  for (int r = 1; r <= rows && r <= items.Size(); ++r) {
    shown.rows[static_cast<std::size_t>(r) - 1].item = items[r];
  }
  const QelAttrKey words = Keys::GetKeyDrwTableCellAttributeList();
  const StoredCells stored{
      .shape = QelDrwStoredTable::Read(*attributes),
      .texts = attributes->GetSpecObjects(Keys::GetKeyDrwTableCellList()),
      .words = attributes->HasValue(words) ? &attributes->GetIntegers(words) : nullptr};
  shown.cells.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= columns; ++c) shown.cells.push_back(ReadCell(stored, r, c));
  }
  return true;
}

QelDrwTableArrangement QelDrwTableArrangement::Whole(const QelDrwShownTable& table) {
  QelDrwTableArrangement whole;
  whole.table = &table;
  whole.lines.reserve(table.rows.size());
  for (int r = 1; r <= table.Rows(); ++r) whole.lines.push_back({&table, r});
  whole.columns.reserve(table.columns.size());
  for (int c = 1; c <= table.Columns(); ++c) whole.columns.push_back(c);
  return whole;
}

void QelDrwTableArrangement::MoveRow(int from, int to) { QelMoveWithin(lines, from, to); }

void QelDrwTableArrangement::MoveColumn(int from, int to) { QelMoveWithin(columns, from, to); }

void QelDrwTableArrangement::TakeRows(QelDrwTableArrangement& source, int from, int at, int count) {
  const auto first = source.lines.begin() + (from - 1);
  lines.insert(lines.begin() + (at - 1), first, first + count);
  source.lines.erase(first, first + count);
}

void QelDrwTableArrangement::SplitOff(QelDrwTableArrangement& source, int row) {
  TakeRows(source, row, 1, source.Rows() - row + 1);
  cutAbove = true;
  source.cutBelow = true;
}

void QelDrwTableArrangement::CopyRows(const QelDrwTableArrangement& source, int from, int at,
                                      int count) {
  const auto first = source.lines.begin() + (from - 1);
  const auto copies = lines.insert(lines.begin() + (at - 1), first, first + count);
  std::for_each(copies, copies + count, [](Line& line) { line.copied = true; });
  joins = at + count <= Rows() ? at + count : 0;
}

const QelDrwShownTable::Row& QelDrwTableArrangement::RowAt(int row) const {
  const Line& line = lines[static_cast<std::size_t>(row) - 1];
  return line.table->rows[static_cast<std::size_t>(line.row) - 1];
}

const QelDrwShownTable::Column& QelDrwTableArrangement::ColumnAt(int column) const {
  return table
      ->columns[static_cast<std::size_t>(columns[static_cast<std::size_t>(column) - 1]) - 1];
}

const QelDrwShownTable::Cell& QelDrwTableArrangement::CellAt(int row, int column) const {
  const Line& line = lines[static_cast<std::size_t>(row) - 1];
  return line.table->At(line.row, columns[static_cast<std::size_t>(column) - 1]);
}

int QelDrwTableArrangement::SplitWordAt(int row, int column) const {
  const int word = CellAt(row, column).word;
  Linked cell = QelDrwTableBlocks::OfWord(word);
  if (cutAbove && row == 1) cell = QelDrwTableBlocks::CutAbove(cell);
  if (cutBelow && row == Rows()) cell = QelDrwTableBlocks::CutBelow(cell);
  return QelDrwTableBlocks::WithLinked(word, cell);
}

std::vector<int> QelDrwTableArrangement::Words() const {
  std::vector<int> words;
  words.reserve(static_cast<std::size_t>(Rows()) * static_cast<std::size_t>(Columns()));
  if (cutAbove || cutBelow) {
    for (int r = 1; r <= Rows(); ++r) {
      for (int c = 1; c <= Columns(); ++c) words.push_back(SplitWordAt(r, c));
    }
    return words;
  }
  // The blocks of each table that the rows come from, as it shows.
  std::unordered_map<const QelDrwShownTable*, QelDrwTableBlocks> blocks;
  for (const Line& line : lines) {
    if (blocks.contains(line.table)) continue;
    QelRawCollint shownWords;
    shownWords.Items().reserve(line.table->cells.size());
    for (const QelDrwShownTable::Cell& cell : line.table->cells) shownWords.Append(cell.word);
    const QelDrwStoredTable shape{.rows = line.table->Rows(), .columns = line.table->Columns()};
    blocks.emplace(line.table, QelDrwTableBlocks(shape, &shownWords));
  }
  std::vector<QelDrwTableBlocks::Arranged> arranged;
  arranged.reserve(words.capacity());
  for (int r = 1; r <= Rows(); ++r) {
    const Line& line = lines[static_cast<std::size_t>(r) - 1];
    for (int c = 1; c <= Columns(); ++c) {
      const int column = columns[static_cast<std::size_t>(c) - 1];
      const int word = line.table->At(line.row, column).word;
      arranged.push_back({blocks.at(line.table).Find(line.row, column), line.row, column,
                          QelDrwTableBlocks::OfWord(word), line.copied});
    }
  }
  const std::vector<Linked> mended = QelDrwTableBlocks::Mend(arranged, Rows(), Columns(), joins);
  for (int r = 1; r <= Rows(); ++r) {
    for (int c = 1; c <= Columns(); ++c) {
      const std::size_t k = words.size();
      words.push_back(QelDrwTableBlocks::WithLinked(CellAt(r, c).word, mended[k]));
    }
  }
  return words;
}

int QelDrwTableArrangement::FirstItem() const {
  int first = kNoItemAbove;
  for (int r = 1; r <= Rows(); ++r) {
    const int item = RowAt(r).item;
    if (item > 0 && item < first) first = item;
  }
  return first == kNoItemAbove ? 0 : first;
}

int QelDrwTableArrangement::LastItem() const {
  int last = 0;
  for (int r = 1; r <= Rows(); ++r) last = std::max(last, RowAt(r).item);
  return last;
}

bool QelDrwTableArrangement::Writable() const {
  for (int r = 1; r <= Rows(); ++r) {
    for (int c = 1; c <= Columns(); ++c) {
      if (!QEL_CHECK_POINTER_MSG(CellAt(r, c).text, kNullHandler)) return false;
    }
  }
  return true;
}

QelRef<QelAnnTable> QelEDrwTableModel::BuildAnnTable(QelBaseUnknown* feature) {
  QelDrwShownTable shown;
  if (!QelDrwShownTable::Read(feature, shown)) return nullptr;
  auto built = QelMake<QelAnnTable>();
  if (QelFailed(built->AddColumn(shown.Columns()))) return nullptr;
  for (int c = 1; c <= shown.Columns(); ++c) {
    const QelRef<QelAnnTableColumn> column = Take(built->GetColumn(c));
    const QelDrwShownTable::Column& shownColumn = shown.columns[static_cast<std::size_t>(c) - 1];
    // The in-memory table takes a size that cannot be drawn as the rep draws it.
    if (!QEL_CHECK_POINTER(column) ||
        QelFailed(column->SetWidth(DrawnTableSize(shownColumn.width))) ||
        QelFailed(column->SetAssociatedProperty(shownColumn.property))) {
      return nullptr;
    }
  }
  if (QelFailed(built->AddRow(shown.Rows()))) return nullptr;
  for (int r = 1; r <= shown.Rows(); ++r) {
    const QelRef<QelAnnTableRow> row = Take(built->GetRow(r));
    const QelDrwShownTable::Row& shownRow = shown.rows[static_cast<std::size_t>(r) - 1];
    if (!QEL_CHECK_POINTER(row) || QelFailed(row->SetAssociatedItemID(shownRow.item)) ||
        QelFailed(row->SetHeight(DrawnTableSize(shownRow.height)))) {
      return nullptr;
    }
    for (int c = 1; c <= shown.Columns(); ++c) {
      const QelRef<QelAnnTableCell> cell = Take(built->GetCell(r, c));
      if (!QEL_CHECK_POINTER(cell)) continue;
      // A cell whose text is lost stays empty here: a write of the table is what refuses it.
      const QelDrwShownTable::Cell& shownCell = shown.At(r, c);
      if (!shownCell.text) continue;
      const Linked linked = QelDrwTableBlocks::OfWord(shownCell.word);
      const auto setCell = [](QelResult step) {
        QelGoOn(step, "a cell that refuses a property keeps its default");
      };
      setCell(cell->SetContent(shownCell.text.Get()));
      setCell(cell->SetMergeInfo(linked.links));
      setCell(cell->SetVisible(linked.visible));
      setCell(cell->SetBorderType(Word::kBorders.Read(shownCell.word)));
      setCell(cell->SetAlignment(QelDrwGridAnchor(Word::kAlignment.Read(shownCell.word))));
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

/// A displayed cell, from 1.
struct CellPlace {
  int row;
  int column;
};

/// Each cell that fell apart from its block wraps its text at the width of its own column, as the
/// cells of an unmerged block do.
QelResult WrapFallenApart(QelBaseUnknown* feature, const std::vector<CellPlace>& cells, int rows,
                          int columns) {
  if (cells.empty()) return kQelOk;
  const QelIDftTable_var table = feature;
  const QelIDrwTableModel_var model = feature;
  QEL_REQUIRE_HANDLE(table && model);
  const float margin = QelEDftTable::RowMargin(*table);
  for (const CellPlace& cell : cells) {
    float width = 0;
    QEL_TRY(QelEDftTable::DrawnColumnWidth(*table, cell.column, width));
    QEL_TRY(model->ApplyColumnWrapping(rows, cell.row, columns, cell.column, width, margin, false));
  }
  return kQelOk;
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
  // A cell without a text refuses the write-back before anything is written.
  if (!CanWriteBack(*table)) return kQelUnexpected;
  // The in-memory table is only read: it is written as any arrangement of shown rows.
  QelDrwShownTable shown;
  for (int c = 1; c <= table->GetNbColumns(); ++c) {
    const QelRef<QelAnnTableColumn> column = Take(table->GetColumn(c));
    if (!QEL_CHECK_POINTER(column)) continue;
    shown.columns.push_back({column->GetWidth(), column->GetAssociatedProperty()});
  }
  for (int r = 1; r <= table->GetNbRows(); ++r) {
    const QelRef<QelAnnTableRow> row = Take(table->GetRow(r));
    if (!QEL_CHECK_POINTER(row)) continue;
    shown.rows.push_back({row->GetHeight(), row->GetAssociatedItemID()});
    for (int c = 1; c <= table->GetNbColumns(); ++c) {
      const QelRef<QelAnnTableCell> cell = Take(table->GetCell(r, c));
      shown.cells.push_back({QelISpecObject_var(cell->GetContent()), WordOf(*cell)});
    }
  }
  return Write(feature, QelDrwTableArrangement::Whole(shown), moveForeignTexts);
}

QelResult QelEDrwTableModel::Write(QelBaseUnknown* feature,
                                   const QelDrwTableArrangement& arrangement,
                                   bool moveForeignTexts) {
  if (!QEL_CHECK_POINTER(feature)) return kQelUnexpected;
  const QelIDrwTableModel_var model = feature;
  const QelIAnnBOMRepresentation_var bom = feature;
  const QelISpecAttrAccess_var attributes = feature;
  if (!QEL_CHECK_HANDLE(model && bom && attributes)) return kQelUnexpected;
  // A cell without a text refuses the write before anything is written.
  if (!arrangement.Writable()) return kQelUnexpected;
  const int rows = arrangement.Rows();
  const int columns = arrangement.Columns();
  QEL_TRY(model->ResetInvertAtt());
  QEL_TRY(SetStoredCount(*model, QelDrwTableLines::Columns, columns));
  QEL_TRY(SetStoredCount(*model, QelDrwTableLines::Rows, rows));

  // The sizes go back as they were read, through the stored floats.
  std::vector<float> heights;
  std::vector<float> widths;
  QelRawCollint items;
  QelListValQelUnicodeString properties;
  for (int r = 1; r <= rows; ++r) {
    heights.push_back(static_cast<float>(arrangement.RowAt(r).height));
    items.Append(arrangement.RowAt(r).item);
  }
  for (int c = 1; c <= columns; ++c) {
    widths.push_back(static_cast<float>(arrangement.ColumnAt(c).width));
    properties.Append(arrangement.ColumnAt(c).property);
  }
  QEL_TRY(WriteSizeLists(*attributes, heights, widths));

  // Texts of this table are put in their places by one reorder of the cell list at the end;
  // those of other tables are first appended, moved or cloned.
  const QelAttrKey cellList = Keys::GetKeyDrwTableCellList();
  std::vector<QelISpecObject_var> wanted;
  wanted.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
  const std::vector<int> mended = arrangement.Words();
  std::vector<CellPlace> fallenApart;
  QelRawCollint words;
  words.Items().reserve(wanted.capacity());
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= columns; ++c) {
      const QelDrwShownTable::Cell& cell = arrangement.CellAt(r, c);
      QelISpecObject_var text = cell.text;
      const int word = mended[words.Items().size()];
      // A cell that stood in a block of its table and stands in none now fell apart from it.
      if (QelDrwTableBlocks::IsLinked(cell.word) && !QelDrwTableBlocks::IsLinked(word)) {
        fallenApart.push_back({r, c});
      }
      if (!IsCellTextOfTable(text.Get(), feature)) {
        if (moveForeignTexts) {
          MoveCellText(text, attributes);
        } else {
          text = CloneCellText(text, attributes, attributes->GetListSize(cellList) + 1);
        }
      }
      wanted.push_back(text);
      words.Append(word);
    }
  }
  QEL_TRY(attributes->ReorderElements(cellList,
                                      NewOrder(attributes->GetSpecObjects(cellList), wanted)));
  if (!QEL_CHECK(QelSucceeded(model->SetCellAttributes(words)))) return kQelUnexpected;
  QEL_TRY(bom->SetRowIDs(items));
  QEL_TRY(bom->SetColumnIDs(properties));
  return WrapFallenApart(feature, fallenApart, rows, columns);
}
