// The public interface of a tolerance frame over its stored rows, boxes and texts.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "QelDftGDTAttributes.h"
#include "QelDftGDTTextRange.h"
#include "QelDrwTextRTFParserServices.h"

#include "platform/annotation/QelDftAnnotationAdapter.h"
#include "platform/annotation/QelIAnnLeadersAnchor.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftGDT.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwLeader.h"

namespace {

using Cells = QelDftGDTAttributes;
constexpr int kAnchorsPerCell = QelDftGDTCells::kAnchorsPerCell;
constexpr int kLastAnchorPosition = 9;

/// How a change of a row's structure moves the cells after it.
enum class CellChange { BoxInserted, SymbolCellRemoved, SymbolCellAdded, SymbolCellMerged, None };

/// Whether a box can be added to row `row`: not to a damaged frame, whose rows count more boxes
/// than it has strings or whose box counts stop before the row above, as the box's string would
/// not stand at its place.
bool CanAddBox(const QelISpecAttrAccess& attributes, int row) {
  const int counted = attributes.GetListSize(Cells::Boxes());
  std::int64_t boxes = 0;
  for (int k = 1; k <= counted; ++k) boxes += std::max(attributes.GetInteger(Cells::Boxes(), k), 0);
  return counted >= row - 1 && boxes <= attributes.GetListSize(Cells::Strings());
}

/// Puts `text` at element `index` of the string list, or at its end.
QelResult InsertString(QelISpecAttrAccess& attributes, int index, const QelUnicodeString& text) {
  if (index > attributes.GetListSize(Cells::Strings())) {
    return attributes.SetString(Cells::Strings(), text);
  }
  QelListValQelUnicodeString strings = attributes.GetStrings(Cells::Strings());
  strings.InsertAt(index, text);
  return attributes.SetStrings(Cells::Strings(), std::move(strings));
}

/// An empty rich text in the character format of the upper text's first run; empty when the
/// upper text has none.
QelUnicodeString BuildEmptyBoxText(const QelISpecAttrAccess& attributes) {
  const QelAttrKey upperKey = QelKeySetDraftCatalog::GetKeyDftGDTUpperText();
  if (!attributes.HasValue(upperKey)) return {};
  const QelUnicodeString& upper = attributes.GetString(upperKey);
  // The tables of the parse must be those of the upper text alone.
  QelDrwTextRTFParserServices::GetHeaderGroup()->Clean();
  QelListPtrQelDrwTextGroup parsed;
  if (QelFailed(QelDrwTextRTFParserServices::Parse(&upper, &parsed)) || parsed.Size() < 1)
    return {};
  QelListPtrQelDrwTextGroup empty;
  empty.Append(QelDrwTextGroup(parsed[1], QelDrwTextGroup::CopyMode::Format));
  QelUnicodeString text;
  QelDrwTextRTFParserServices::EncodeString(&empty, text,
                                            QelDrwTextRTFParserServices::EncodeMode::HeaderAndRuns);
  return text;
}

/// The position in its cell, 0 for the eighth.
int CellPosition(int anchor) { return anchor % kAnchorsPerCell; }

/// The rows as the interface reads them; one that cannot be read counts as type 0 with one box.
struct RowWalk {
  int before = 0;
  int own = 0;
  int last = 0;
  /// The boxes of the run of rows of one characteristic that ends just above the row.
  int runBoxes = 0;
};

}  // namespace

/// `QelIDftGDT` and, through the platform's adapter, `QelIDftAnnotation` of a tolerance frame. It
/// reads the attributes afresh for every call and keeps nothing.
class QelEDftGDT : public QelDftAnnotationAdapter, public virtual QelIDftGDT {
  GLOSSMARK_CLASS(QelEDftGDT, QelDftAnnotationAdapter);

 public:
  QelResult GetNbRows(int* count) override {
    QEL_TRY(QelLiving(this));
    const QelISpecAttrAccess_var attributes = this;
    if (!attributes || !count) return kQelFail;
    *count = 0;
    const int types = attributes->GetListSize(Cells::Types());
    if (types != attributes->GetListSize(Cells::Boxes())) return kQelFail;
    *count = std::min(types, kMaxFrameRows);
    return kQelOk;
  }

  QelResult GetNbBoxes(int row, int* count) override {
    QEL_TRY(ReadRowValue(Cells::Boxes(), row, count, -1));
    *count = std::min(*count, kMaxFrameBoxes - 1);
    return kQelOk;
  }

  QelResult GetToleranceType(int row, int* type) override {
    return ReadRowValue(Cells::Types(), row, type, 0);
  }

  QelResult SetToleranceType(int row, int type) override {
    const QelISpecAttrAccess_var attributes = this;
    if (!attributes || row < 1 || row > kMaxFrameRows) return kQelFail;
    if (!Cells::IsToleranceType(type)) return kQelInvalidArg;
    if (row > 1) QEL_TRY(CheckRowDefined(*attributes, row - 1));
    int rows = attributes->GetListSize(Cells::Types());
    if (row > rows) {
      QEL_TRY(attributes->SetInteger(Cells::Types(), type));
      ++rows;
    } else {
      const int previous = row == 1 ? -1 : attributes->GetInteger(Cells::Types(), row - 1);
      const int current = attributes->GetInteger(Cells::Types(), row);
      QelGoOn(ShiftLeaderAnchors(row, 0, ChangeOfType(previous, current, type)),
              "leaders that cannot be renumbered keep their anchors");
      QEL_TRY(attributes->SetInteger(Cells::Types(), type, row));
    }
    if (attributes->GetListSize(Cells::Boxes()) != rows) {
      return attributes->SetInteger(Cells::Boxes(), 0);
    }
    // A row with neither symbol nor boxes disappears; the first stays, which migration fills.
    if (row > 1 && type == 0 && attributes->GetInteger(Cells::Boxes(), row) == 0) {
      QEL_TRY(attributes->RemoveElement(Cells::Boxes(), row));
      QEL_TRY(attributes->RemoveElement(Cells::Types(), row));
      if (attributes->GetListSize(Cells::IndicatorRows()) >= row) {
        QEL_TRY(attributes->RemoveElement(Cells::IndicatorRows(), row));
      }
    }
    return kQelOk;
  }

  QelResult GetTextRange(int row, int box, QelIDftTextRange** range) override {
    if (!range) return kQelFail;
    *range = nullptr;
    const QelISpecAttrAccess_var attributes = this;
    // A deleted frame hands out no range, which could not write its text.
    if (!attributes || IsNull() || row < 0 || box < 0) return kQelFail;
    QelAttrKey key = nullptr;
    int index = 0;
    if (row >= 1) {
      if (Cells::ComputeStringIndex(*attributes, row, box, index) != kQelOk ||
          attributes->GetListSize(Cells::Strings()) < index) {
        return kQelFail;
      }
      key = Cells::Strings();
    } else if (box == 0) {
      key = QelKeySetDraftCatalog::GetKeyDftGDTUpperText();
    } else if (box == 1) {
      key = QelKeySetDraftCatalog::GetKeyDftGDTLowerText();
    } else {
      return kQelFail;
    }
    const auto created = QelMake<QelDftGDTTextRange>(attributes, key, index, row, box);
    if (!created) return kQelFail;
    *range = QelIDftTextRange_var(created.Get()).Detach();
    return *range ? kQelOk : kQelNoInterface;
  }

  QelResult AddRow(int row, QelIDftTextRange** range) override {
    const QelISpecAttrAccess_var attributes = this;
    if (row < 1 || !range || !attributes) return kQelFail;
    *range = nullptr;
    if (row > 1) QEL_TRY(CheckRowDefined(*attributes, row - 1));
    int index = 0;
    if (Cells::ComputeStringIndex(*attributes, row, 0, index) == kQelFalse) {
      if (!CanAddBox(*attributes, row)) return kQelFail;
      QEL_TRY(InsertString(*attributes, index, BuildEmptyBoxText(*attributes)));
      QelGoOn(ShiftLeaderAnchors(row, 0, CellChange::BoxInserted),
              "leaders that cannot be renumbered keep their anchors");
      const int at = attributes->GetListSize(Cells::Boxes()) >= row ? row : 0;
      QEL_TRY(attributes->SetInteger(Cells::Boxes(), 1, at));
      if (attributes->GetListSize(Cells::Types()) < attributes->GetListSize(Cells::Boxes())) {
        QEL_TRY(attributes->SetInteger(Cells::Types(), 0));
      }
    }
    return GetTextRange(row, 0, range);
  }

  QelResult InsertBox(int row, int box, QelIDftTextRange** range) override {
    const QelISpecAttrAccess_var attributes = this;
    if (row < 1 || !range || !attributes || box < 1) return kQelFail;
    *range = nullptr;
    QEL_TRY(CheckRowDefined(*attributes, row));
    int index = 0;
    if (Cells::ComputeStringIndex(*attributes, row, box, index) == kQelFalse &&
        row <= attributes->GetListSize(Cells::Boxes())) {
      const int boxes = Cells::BoxNumber(*attributes, row);
      // A box is only ever appended: another place would move the strings of the next row.
      if (box > boxes || boxes >= kMaxFrameBoxes || !CanAddBox(*attributes, row)) return kQelFail;
      QEL_TRY(InsertString(*attributes, index, BuildEmptyBoxText(*attributes)));
      QelGoOn(ShiftLeaderAnchors(row, box, CellChange::BoxInserted),
              "leaders that cannot be renumbered keep their anchors");
      QEL_TRY(attributes->SetInteger(Cells::Boxes(), boxes + 1, row));
    }
    return GetTextRange(row, box, range);
  }

  QelResult TruncateRow(int row, int box) override {
    const QelISpecAttrAccess_var attributes = this;
    if (!attributes || row < 1 || box < 0) return kQelFail;
    if (row > attributes->GetListSize(Cells::Boxes())) return kQelFail;
    const int boxes = Cells::BoxNumber(*attributes, row);
    if (box > boxes - 1) return kQelFail;
    int index = 0;
    QEL_TRY(Cells::ComputeStringIndex(*attributes, row, box, index));
    // Strings missing from the list: nothing is removed, and that is no success.
    if (index - box + boxes - 1 > attributes->GetListSize(Cells::Strings())) return kQelFail;
    for (int b = box; b < boxes; ++b) QEL_TRY(attributes->RemoveElement(Cells::Strings(), index));
    return attributes->SetInteger(Cells::Boxes(), box, row);
  }

  QelResult GetAnchorPosition(int* position) override {
    QEL_TRY(QelLiving(this));
    const QelISpecAttrAccess_var attributes = this;
    if (!position || !attributes) return kQelFail;
    *position = 1;
    const QelAttrKey key = QelKeySetDraftCatalog::GetKeyDftGDTAnchorPosition();
    const int stored = attributes->GetInteger(key);
    if (!attributes->HasValue(key) || stored < 1 || stored > kLastAnchorPosition) return kQelFalse;
    *position = stored;
    return kQelOk;
  }

  QelResult SetAnchorPosition(int position) override {
    const QelISpecAttrAccess_var attributes = this;
    if (position < 1 || position > kLastAnchorPosition || !attributes) return kQelFail;
    return QelOkIf(QelSucceeded(
        attributes->SetInteger(QelKeySetDraftCatalog::GetKeyDftGDTAnchorPosition(), position)));
  }

 private:
  QelResult ReadRowValue(QelAttrKey key, int row, int* value, int offset) {
    const QelISpecAttrAccess_var attributes = this;
    if (row < 1 || !value || !attributes) return kQelFail;
    *value = 0;
    if (row > std::min(attributes->GetListSize(key), kMaxFrameRows)) return kQelFail;
    // The least number that a damaged frame can store has no number below it.
    *value = static_cast<int>(std::max<std::int64_t>(
        std::int64_t{attributes->GetInteger(key, row)} + offset, std::numeric_limits<int>::min()));
    return kQelOk;
  }

  static QelResult CheckRowDefined(const QelISpecAttrAccess& attributes, int row) {
    if (row < 1 || row > attributes.GetListSize(Cells::Types())) return kQelFail;
    if (attributes.GetInteger(Cells::Types(), row) != 0) return kQelOk;
    return QelOkIf(row <= attributes.GetListSize(Cells::Boxes()) &&
                   attributes.GetInteger(Cells::Boxes(), row) >= 1);
  }

  /// A row that only shared the cell above, or only comes to share it, moves no cell.
  static CellChange ChangeOfType(int previous, int current, int type) {
    if (type == 0 && current != 0) {
      return current == previous ? CellChange::None : CellChange::SymbolCellRemoved;
    }
    if (type != 0 && current == 0) {
      return type == previous ? CellChange::None : CellChange::SymbolCellAdded;
    }
    if (type != 0 && current != 0 && type != current) {
      if (current == previous) return CellChange::SymbolCellAdded;
      if (type == previous) return CellChange::SymbolCellMerged;
    }
    return CellChange::None;
  }

  RowWalk WalkRows(int row) {
    std::vector<QelDftGDTRow> rows;
    for (int r = 1; r <= row; ++r) {
      int type = 0;
      int lastBox = 0;
      if (QelFailed(GetToleranceType(r, &type)) ||
          QelFailed(Cells::GetLastBox(*this, r, lastBox))) {
        type = 0;
        lastBox = 0;
      }
      rows.push_back({type, lastBox + 1});
    }
    const QelDftGDTCells::RowAnchors anchors = QelDftGDTCells::OfRow(rows, row);
    RowWalk walk{.before = anchors.before, .own = anchors.own, .last = anchors.last};
    for (int r = row - 1; r >= 1; --r) {
      const QelDftGDTRow& above = rows[static_cast<std::size_t>(r) - 1];
      walk.runBoxes += above.boxes;
      if (r == 1 || rows[static_cast<std::size_t>(r) - 2].type != above.type) break;
    }
    return walk;
  }

  static int ShiftedAnchor(CellChange change, const RowWalk& walk, int box, int anchor) {
    // An anchor that no frame has stays as it is rather than run past the largest number.
    if (anchor > std::numeric_limits<int>::max() - kAnchorsPerCell) return anchor;
    const int m = CellPosition(anchor);
    const int b = walk.before;
    switch (change) {
      case CellChange::BoxInserted: {
        const int p = b + walk.own + kAnchorsPerCell * box;
        // The right-hand anchors of the cell before the new box move on to the new box.
        if (anchor <= p) {
          const bool rightHand = m == 3 || m == 4 || m == 7;
          return (p - kAnchorsPerCell <= anchor && rightHand) || anchor > walk.last
                     ? anchor + kAnchorsPerCell
                     : anchor;
        }
        return anchor + kAnchorsPerCell;
      }
      case CellChange::SymbolCellRemoved:
        return anchor > b + kAnchorsPerCell ? anchor - kAnchorsPerCell : anchor;
      case CellChange::SymbolCellAdded:
        // The left-hand anchors of the row stay where the row now begins; the rows below move.
        if (anchor <= b) return anchor;
        if (anchor <= walk.last && (m == 1 || m == 2 || m == 5)) return anchor;
        return anchor + kAnchorsPerCell;
      case CellChange::SymbolCellMerged:
        if (anchor >= b + kAnchorsPerCell) return anchor - kAnchorsPerCell;
        if (anchor > b) return anchor - (kAnchorsPerCell * walk.runBoxes + kAnchorsPerCell);
        return anchor;
      case CellChange::None:
        return anchor;
    }
    return anchor;
  }

  /// Keeps the leaders on the part of the frame that they were on, unless they follow the
  /// standard; a leader takes its offset and direction along.
  QelResult ShiftLeaderAnchors(int row, int box, CellChange change) {
    if (change == CellChange::None) return kQelOk;
    const QelIDftElementWithLeader_var element = this;
    bool standard = false;
    // A flag that cannot be read is clear, as without the interface.
    if (element && QelFailed(element->GetStandardBehavior(&standard))) standard = false;
    if (standard) return kQelOk;
    const QelIDrwEltWithLeader_var leaders = this;
    if (!leaders || leaders->GetNbLeader() == 0) return kQelOk;
    const RowWalk walk = WalkRows(row);
    for (int i = 1; i <= leaders->GetNbLeader(); ++i) {
      const QelIDrwLeader_var leader = leaders->GetLeader(i);
      if (!leader) continue;
      const int anchor = leader->GetAnchorPoint();
      const QelIAnnLeadersAnchor_var anchors = this;
      QEL_REQUIRE_HANDLE(anchors);
      QelRef<QelAnnLeaderAnchor> record;
      QelGoOn(anchors->GetLeaderAnchor(anchor, record), "a missing record is caught just below");
      QEL_REQUIRE(record);
      const int moved = ShiftedAnchor(change, walk, box, anchor);
      if (moved == anchor || moved < 1) continue;
      leader->SetAnchorPoint(moved);
      QelGoOn(anchors->SetLeaderAnchor(moved, record.Get()),
              "a leader without an offset has no record to store");
    }
    return kQelOk;
  }
};

QEL_BIND_TIE(DfDftGDT, QelIDftAnnotation, QelEDftGDT);
QEL_BIND_TIE(DfDftGDT, QelIDftGDT, QelEDftGDT);
