// The text properties of the cells that a table's editor has selected.

#include <algorithm>

#include "QelDrwGridAnchor.h"
#include "QelDrwPackedColor.h"
#include "QelDrwTableHeldCells.h"
#include "QelIDftSubTable.h"
#include "QelIDftTableEditor.h"

#include "platform/annotation/QelIDftTable.h"
#include "platform/annotation/QelIDrwSubString.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/visu/QelIVisProperties.h"

/// Forwards each text property to the cells of the editor's selection, or to every cell.
class QelDftSubTable : public virtual QelIDftSubTable {
  GLOSSMARK_CLASS(QelDftSubTable, QelBaseUnknown);

 public:
  QelResult SetFrameContent(QelBaseUnknown* content) override;
  QelResult SetTextParameter(const QelDrwTextParameter& parameter, int value) override;
  QelResult SetTextParameter(const QelDrwTextParameter& parameter, double value) override;
  QelResult SetProperty(const QelDrwTextProperty& property, const QelUnicodeString& value) override;
  QelResult SetProperty(const QelDrwTextProperty& property, const double& value) override;
  QelResult SetProperty(const QelDrwTextProperty& property, const int& value) override;
  QelResult SetCellAnchor(const int& anchor) override;
  QelResult GetCellAnchor(int& anchor) override;
  QelResult GetTextParameter(const QelDrwTextParameter& parameter, int& value) override;
  QelResult GetTextParameter(const QelDrwTextParameter& parameter, double& value) override;
  QelResult GetProperty(const QelDrwTextProperty& property, QelUnicodeString& value,
                        int& uniform) override;
  QelResult GetProperty(const QelDrwTextProperty& property, double& value, int& uniform) override;
  QelResult GetProperty(const QelDrwTextProperty& property, int& value, int& uniform) override;
  QelResult GetUnitDisplayMode(QelDrwUnitDisplayMode& mode) override;
  QelResult SetUnitDisplayMode(const QelDrwUnitDisplayMode& mode) override;
};

namespace {

thread_local QelDrwTableHeldCells* innermostHeld = nullptr;
thread_local QelDrwTableAlikeCells* innermostAlike = nullptr;

}  // namespace

QelDrwTableHeldCells::QelDrwTableHeldCells(QelBaseUnknown* table)
    : table_(table), outer_(innermostHeld) {
  int rows = 0;
  int columns = 0;
  if (table_) {
    const auto count = [](QelResult step) {
      QelGoOn(step, "a table that cannot count its cells holds none");
    };
    count(table_->GetNbRows(&rows));
    count(table_->GetNbColumns(&columns));
  }
  if (!table_ || QelFailed(table_->GetCells(texts_)) || texts_.Size() != rows * columns) {
    texts_.RemoveAll();
  }
  innermostHeld = this;
}

QelDrwTableHeldCells::~QelDrwTableHeldCells() { innermostHeld = outer_; }

const QelDrwTableHeldCells* QelDrwTableHeldCells::Of(const QelIDftTable* table) {
  for (const QelDrwTableHeldCells* held = innermostHeld; held; held = held->outer_) {
    if (held->table_.Get() == table) return held->texts_.IsEmpty() ? nullptr : held;
  }
  return nullptr;
}

QelDrwTableAlikeCells::QelDrwTableAlikeCells(QelBaseUnknown* table)
    : table_(table), outer_(innermostAlike) {
  innermostAlike = this;
}

QelDrwTableAlikeCells::~QelDrwTableAlikeCells() { innermostAlike = outer_; }

bool QelDrwTableAlikeCells::Of(const QelIDftTable* table) {
  for (const QelDrwTableAlikeCells* alike = innermostAlike; alike; alike = alike->outer_) {
    if (alike->table_ && alike->table_.Get() == table) return true;
  }
  return false;
}

void QelDrwTableAlikeCells::Forget(const QelIDftTable* table) {
  for (QelDrwTableAlikeCells* alike = innermostAlike; alike; alike = alike->outer_) {
    if (alike->table_.Get() == table) alike->table_.Reset();
  }
}

void* QelDrwTableHeldCells::CellAs(int place, const QelIID& iid) const {
  // Marks a cell not asked yet; the held texts keep every answer alive.
  static char unasked;
  auto asked = std::ranges::find(asked_, iid, &Asked::iid);
  if (asked == asked_.end()) {
    asked = asked_.insert(asked_.end(), {iid, std::vector<void*>(texts_.Items().size(), &unasked)});
  }
  void*& cell = asked->cells[static_cast<std::size_t>(place) - 1];
  if (cell == &unasked) {
    const QelBaseUnknown_var& text = texts_[place];
    cell = text ? text->FindInterface(iid) : nullptr;
  }
  return cell;
}

namespace {

using Property = QelDrwTextProperty;
using Parameter = QelDrwTextParameter;

/// A value and the flag that tells whether the cell's own runs share it.
template <class Value>
struct Reading {
  Value value{};
  int uniform = 1;
};

/// The colour of a whole cell text is its graphic colour; that of a part goes into its runs.
QelResult SetCellColor(const QelBaseUnknown_var& text, int packed) {
  const QelIDrwSubString_var part = text;
  if (!part) return kQelOk;
  int start = 0;
  int end = 0;
  // Nothing selected in the cell fails and leaves (0, 0): the whole text.
  QelGoOn(part->GetSubString(start, end, QelDrwSubStringMode::Positions),
          "an unread range is the whole text");
  if (start != 0 || end != 0) return part->SetParameter(Property::Color, packed);
  const QelIVisProperties_var graphic = text;
  if (!graphic) return kQelOk;
  int red = 0;
  int green = 0;
  int blue = 0;
  int alpha = 0;
  DecodeRGB(packed, red, green, blue, alpha);
  return graphic->SetPropertiesAtt({.color = QelColor{red, green, blue}}, QelVisPropertyType::Color,
                                   QelVisGeometry::Lines, QelVisSubElement::Whole);
}

/// The selected block of one table, completed so that no selection stands for every cell, for
/// the length of one operation.
class SelectedCells {
 public:
  explicit SelectedCells(QelBaseUnknown* object) : table_(object), editor_(object) {}

  /// The counts, and the block as the editor has it.
  QelResult Read() {
    QEL_REQUIRE_HANDLE(table_);
    QEL_REQUIRE_HANDLE(editor_);
    QEL_TRY(table_->GetNbRows(&rows_));
    QEL_TRY(table_->GetNbColumns(&columns_));
    return editor_->GetSelection(&firstRow_, &firstColumn_, &lastRow_, &lastColumn_);
  }

  /// The block completed: no selection stands for every cell.
  QelResult Open() {
    QEL_TRY(Read());
    const int rows = rows_;
    const int columns = columns_;
    firstRow_ = std::max(firstRow_, 1);
    firstColumn_ = std::max(firstColumn_, 1);
    if (lastRow_ < 1) lastRow_ = rows;
    if (lastColumn_ < 1) lastColumn_ = columns;
    QEL_REQUIRE(firstRow_ <= lastRow_ && lastRow_ <= rows && firstColumn_ <= lastColumn_ &&
                lastColumn_ <= columns);
    // One read of every cell, in place of a look-up for each, unless they are held already.
    if (const QelDrwTableHeldCells* held = QelDrwTableHeldCells::Of(table_.Get())) {
      held_ = held;
      cells_ = &held->Texts();
      return kQelOk;
    }
    if (QelFailed(table_->GetCells(texts_)) || texts_.Size() != rows * columns) texts_.RemoveAll();
    cells_ = &texts_;
    return kQelOk;
  }

  /// The text of a cell of the table, asked for `Interface`; empty when it has none.
  template <class Interface>
  QelHandle<Interface> Cell(int row, int column) const {
    const int place = (row - 1) * columns_ + column;
    if (held_)
      return QelHandle<Interface>(static_cast<Interface*>(held_->CellAs(place, Interface::kIID)));
    if (!cells_->IsEmpty()) return QelHandle<Interface>((*cells_)[place]);
    QelHandle<Interface> cell;
    QelGoOn(table_->GetCell(row, column, Interface::kIID, reinterpret_cast<void**>(cell.Out())),
            "a cell that cannot be had is empty");
    return cell;
  }

  QelIDftTable& Table() const { return *table_; }
  int FirstRow() const { return firstRow_; }
  int FirstColumn() const { return firstColumn_; }
  /// Whether the editor has selected exactly one cell of the table.
  bool IsOneSelectedCell() const {
    return firstRow_ >= 1 && firstRow_ == lastRow_ && lastRow_ <= rows_ && firstColumn_ >= 1 &&
           firstColumn_ == lastColumn_ && lastColumn_ <= columns_;
  }
  bool IsOneCell() const { return firstRow_ == lastRow_ && firstColumn_ == lastColumn_; }
  /// The first cell of the block by `Interface`, when every cell of the table reads as it does.
  template <class Interface>
  QelHandle<Interface> AlikeFirstCell() {
    if (!QelDrwTableAlikeCells::Of(table_.Get()) || QelFailed(Open())) return {};
    return Cell<Interface>(firstRow_, firstColumn_);
  }

  /// Row by row, while `visit` (row, column) answers true.
  template <class Visit>
  QelResult ForEach(Visit visit) {
    QEL_TRY(Open());
    for (int row = firstRow_; row <= lastRow_; ++row) {
      for (int column = firstColumn_; column <= lastColumn_; ++column) {
        if (!visit(row, column)) return kQelOk;
      }
    }
    return kQelOk;
  }

  /// Each cell that answers `Interface` through `set`; `kQelFail` when one of them failed.
  template <class Interface, class Set>
  QelResult WriteEach(Set set) {
    int failures = 0;
    QEL_TRY(ForEach([&](int row, int column) {
      if (const QelHandle<Interface> cell = Cell<Interface>(row, column)) {
        if (QelFailed(set(*cell))) ++failures;
      }
      return true;
    }));
    return failures == 0 ? kQelOk : kQelFail;
  }

  /// The first cell's value, and `kQelNotUniform` at the first cell that differs from it. `get`
  /// (row, column, value) answers whether the cell has a value, and sets `failure` at the first
  /// that fails, which stops the reading.
  template <class Value, class Get>
  QelResult ReadEach(Value& value, Get get) {
    bool first = true;
    bool differs = false;
    QelResult failure = kQelOk;
    QEL_TRY(ForEach([&](int row, int column) {
      Value read = value;
      const bool got = get(row, column, read, failure);
      if (QelFailed(failure)) return false;
      if (!got) return true;
      if (first) {
        value = read;
        first = false;
        return true;
      }
      differs = !(read == value);
      return !differs;
    }));
    QEL_TRY(failure);
    return differs ? kQelNotUniform : kQelOk;
  }

  /// The same through the cells' own `Interface`, whose missing cells are passed over.
  template <class Interface, class Value, class Get>
  QelResult ReadEachCell(Value& value, Get get) {
    return ReadEach(value, [&](int row, int column, Value& read, QelResult& failure) {
      const QelHandle<Interface> cell = Cell<Interface>(row, column);
      if (cell) failure = get(*cell, read);
      return static_cast<bool>(cell);
    });
  }

  /// A character property, which the runs of each cell may not share either.
  template <class Value>
  QelResult ReadProperty(Property property, Value& value, int& uniform) {
    QEL_TRY(Open());
    Reading<Value> answer;
    const auto first = Cell<QelIDrwSubString>(firstRow_, firstColumn_);
    if (first) QEL_TRY(first->GetParameter(property, answer.value, answer.uniform));
    value = answer.value;
    uniform = answer.uniform;
    if (uniform == 0) return kQelNotUniform;
    if (IsOneCell()) return kQelOk;
    if (first && QelDrwTableAlikeCells::Of(table_.Get())) return kQelOk;
    bool differs = false;
    QelResult failure = kQelOk;
    QEL_TRY(ForEach([&](int row, int column) {
      const QelIDrwSubString_var cell = Cell<QelIDrwSubString>(row, column);
      if (!cell) return true;
      Reading<Value> read;
      failure = cell->GetParameter(property, read.value, read.uniform);
      differs = read.uniform == 0 || !(read.value == answer.value);
      return QelSucceeded(failure) && !differs;
    }));
    QEL_TRY(failure);
    return differs ? kQelNotUniform : kQelOk;
  }

 private:
  QelIDftTable_var table_;
  QelIDftTableEditor_var editor_;
  int firstRow_ = 0;
  int firstColumn_ = 0;
  int lastRow_ = 0;
  int lastColumn_ = 0;
  int rows_ = 0;
  int columns_ = 0;
  QelListValQelBaseUnknown_var texts_;
  const QelListValQelBaseUnknown_var* cells_ = &texts_;
  const QelDrwTableHeldCells* held_ = nullptr;
};

}  // namespace

QelResult QelDftSubTable::SetFrameContent(QelBaseUnknown* content) {
  SelectedCells cells(this);
  QEL_TRY(cells.Read());
  QEL_REQUIRE(cells.IsOneSelectedCell());
  return cells.Table().SetCellFrameContent(cells.FirstRow(), cells.FirstColumn(), content);
}

namespace {

QelResult ReadParameter(QelIDrwText& text, const Parameter& parameter, int& value) {
  return text.GetTextParameter(parameter, value);
}
QelResult ReadParameter(QelIDrwText& text, const Parameter& parameter, double& value) {
  return text.GetTextDoubleParameter(parameter, value);
}

/// Whether the cells read alike and their first one reads `value` already, so that writing it
/// would change none of them.
template <class Value>
bool AlikeCellsHold(SelectedCells& cells, const Parameter& parameter, Value value) {
  const QelIDrwText_var first = cells.AlikeFirstCell<QelIDrwText>();
  Value read{};
  // Only a stored value that all the text shares: a value of the kind, or one of differing runs,
  // answers another success and is written over.
  return first && ReadParameter(*first, parameter, read) == kQelOk && read == value;
}

}  // namespace

QelResult QelDftSubTable::SetTextParameter(const Parameter& parameter, int value) {
  SelectedCells cells(this);
  if (AlikeCellsHold(cells, parameter, value)) return kQelOk;
  return cells.WriteEach<QelIDrwText>(
      [&](QelIDrwText& cell) { return cell.SetTextParameter(parameter, value); });
}

QelResult QelDftSubTable::SetTextParameter(const Parameter& parameter, double value) {
  SelectedCells cells(this);
  if (AlikeCellsHold(cells, parameter, value)) return kQelOk;
  return cells.WriteEach<QelIDrwText>(
      [&](QelIDrwText& cell) { return cell.SetTextDoubleParameter(parameter, value); });
}

QelResult QelDftSubTable::SetProperty(const Property& property, const QelUnicodeString& value) {
  return SelectedCells(this).WriteEach<QelIDrwSubString>(
      [&](QelIDrwSubString& cell) { return cell.SetParameter(property, value); });
}

QelResult QelDftSubTable::SetProperty(const Property& property, const double& value) {
  return SelectedCells(this).WriteEach<QelIDrwSubString>(
      [&](QelIDrwSubString& cell) { return cell.SetParameter(property, value); });
}

QelResult QelDftSubTable::SetProperty(const Property& property, const int& value) {
  if (property != Property::Color) {
    return SelectedCells(this).WriteEach<QelIDrwSubString>(
        [&](QelIDrwSubString& cell) { return cell.SetParameter(property, value); });
  }
  SelectedCells cells(this);
  int failures = 0;
  QEL_TRY(cells.ForEach([&](int row, int column) {
    if (QelFailed(SetCellColor(cells.Cell<QelBaseUnknown>(row, column), value))) ++failures;
    return true;
  }));
  return failures == 0 ? kQelOk : kQelFail;
}

QelResult QelDftSubTable::SetCellAnchor(const int& anchor) {
  if (!QEL_CHECK(QelDrwGridAnchor::IsCode(anchor))) return kQelInvalidArg;
  SelectedCells cells(this);
  int failures = 0;
  QEL_TRY(cells.ForEach([&](int row, int column) {
    if (QelFailed(cells.Table().SetCellAlignment(row, column, anchor))) ++failures;
    return true;
  }));
  return failures == 0 ? kQelOk : kQelFail;
}

QelResult QelDftSubTable::GetCellAnchor(int& anchor) {
  SelectedCells cells(this);
  return cells.ReadEach(anchor, [&](int row, int column, int& read, QelResult& failure) {
    failure = cells.Table().GetCellAlignment(row, column, &read);
    return true;
  });
}

QelResult QelDftSubTable::GetTextParameter(const Parameter& parameter, int& value) {
  return SelectedCells(this).ReadEachCell<QelIDrwText>(
      value, [&](QelIDrwText& cell, int& read) { return cell.GetTextParameter(parameter, read); });
}

QelResult QelDftSubTable::GetTextParameter(const Parameter& parameter, double& value) {
  return SelectedCells(this).ReadEachCell<QelIDrwText>(value, [&](QelIDrwText& cell, double& read) {
    return cell.GetTextDoubleParameter(parameter, read);
  });
}

QelResult QelDftSubTable::GetProperty(const Property& property, QelUnicodeString& value,
                                      int& uniform) {
  value = QelUnicodeString();
  return SelectedCells(this).ReadProperty(property, value, uniform);
}

QelResult QelDftSubTable::GetProperty(const Property& property, double& value, int& uniform) {
  return SelectedCells(this).ReadProperty(property, value, uniform);
}

QelResult QelDftSubTable::GetProperty(const Property& property, int& value, int& uniform) {
  return SelectedCells(this).ReadProperty(property, value, uniform);
}

QelResult QelDftSubTable::GetUnitDisplayMode(QelDrwUnitDisplayMode& mode) {
  return SelectedCells(this).ReadEachCell<QelIDrwTextProperties>(
      mode, [](QelIDrwTextProperties& cell, QelDrwUnitDisplayMode& read) {
        return cell.GetUnitDisplayMode(read);
      });
}

QelResult QelDftSubTable::SetUnitDisplayMode(const QelDrwUnitDisplayMode& mode) {
  using enum QelDrwUnitDisplayMode;
  SelectedCells cells(this);
  // A cell that already shows or hides the units as asked is left as it is, and so are all when
  // they read alike.
  if (const auto first = cells.AlikeFirstCell<QelIDrwTextProperties>()) {
    QelDrwUnitDisplayMode current = Shown;
    if (QelSucceeded(first->GetUnitDisplayMode(current)) &&
        (current != Hidden) == (mode != Hidden)) {
      return kQelOk;
    }
  }
  return cells.WriteEach<QelIDrwTextProperties>(
      [&](QelIDrwTextProperties& cell) { return cell.SetUnitDisplayMode(mode); });
}

QEL_BIND_BOA(DfDrwTable, QelIDftSubTable, QelDftSubTable);
