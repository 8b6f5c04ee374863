#include "QelDrwTableBOMDirection.h"

#include <algorithm>
#include <optional>

#include "QelDrwTableBOMKeys.h"
#include "QelIDrwTableModel.h"

#include "platform/annotation/QelIAnnBOM.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelISpecObject.h"
#include "platform/system/QelCheck.h"

namespace {

/// The way that several pieces run, while they agree on one.
struct OneWay {
  std::optional<bool> way;
  bool split = false;

  void Add(bool upward) {
    split = split || (way && *way != upward);
    way = upward;
  }
  std::optional<bool> Answer() const { return split ? std::nullopt : way; }
};

/// The tables that the bill lists as showing it, `piece` among them.
QelList<QelIAnnBOMRepresentation_var> PiecesOfBill(QelIAnnBOMRepresentation& piece) {
  QelList<QelIAnnBOMRepresentation_var> pieces;
  const QelIAnnBOM_var bom = piece.GetAssociatedBOM();
  if (!bom) return pieces;
  QelIAnnBOMReportRepresentation_var report;
  QelGoOn(bom->GetReportRepresentation(report), "a bill without its report lists no piece");
  const QelISpecAttrAccess_var listed = report;
  const QelAttrKey key = listed ? listed->GetAttrKey(kBOMRepresentations) : QelAttrKey();
  if (!key) return pieces;
  for (const QelISpecObject_var& table : listed->GetSpecObjects(key)) pieces.Append(table);
  return pieces;
}

/// Whether a piece shows its rows upside down. Only a piece whose ids read has a display that
/// keeps its rows in a line.
bool IsUpsideDown(QelIAnnBOMRepresentation& piece) {
  const QelIDrwTableModel_var model = &piece;
  return model && model->GetInvertAtt() == kUpsideDown;
}

/// The one way that the pieces of the bill holding a title run, as `piece` would show them: first
/// those that a further piece continues, as the title piece of a cut does, then any. None where
/// they disagree.
std::optional<bool> DirectionOfTitle(QelIAnnBOMRepresentation& piece) {
  OneWay continued, any;
  const bool turned = IsUpsideDown(piece);
  for (const QelIAnnBOMRepresentation_var& other : PiecesOfBill(piece)) {
    QelRawCollint theirs;
    bool after = false;
    int kind = 0;
    if (!other || !Found(other->GetRowIDs(theirs)) || !HoldsTitleRow(theirs) ||
        QelFailed(other->IsTitleAfterItems(after))) {
      continue;
    }
    // A piece turned the other way round from this one shows the bill the other way round.
    const bool upward = after != (IsUpsideDown(*other) != turned);
    any.Add(upward);
    if (Found(other->GetRepType(kind)) && kind == kContinuedRepType) continued.Add(upward);
  }
  return continued.way ? continued.Answer() : any.Answer();
}

/// Which way the items that a piece shows run, as it shows them: upward when the first of them is
/// numbered above the next one. None for a piece that shows fewer than two.
std::optional<bool> DirectionOfItems(const QelRawCollint& ids) {
  const auto isItem = [](int id) { return id > 0; };
  const auto first = std::find_if(ids.begin(), ids.end(), isItem);
  if (first == ids.end()) return std::nullopt;
  const auto next = std::find_if(std::next(first), ids.end(), isItem);
  if (next == ids.end()) return std::nullopt;
  return *first > *next;
}

}  // namespace

bool HoldsTitleRow(const QelRawCollint& ids) { return ids.Locate(kTitleID) != 0; }

QelResult ReadItemDirection(QelIAnnBOMRepresentation& piece, bool& upward) {
  QEL_TRY(piece.IsTitleAfterItems(upward));
  QelRawCollint ids;
  QEL_REQUIRE(Found(piece.GetRowIDs(ids)));
  if (HoldsTitleRow(ids)) return kQelOk;
  // Each piece is read in its own display: one turned upside down shows its items the other way
  // round from the piece with the title, so its own items tell first.
  if (const std::optional<bool> shown = DirectionOfItems(ids)) {
    upward = *shown;
  } else if (const std::optional<bool> titled = DirectionOfTitle(piece)) {
    upward = *titled;
  }
  return kQelOk;
}
