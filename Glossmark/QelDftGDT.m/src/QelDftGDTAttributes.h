#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "GlossmarkLimits.h"
#include "QelDftGDTCells.h"

#include "platform/annotation/QelIDftGDT.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"

/// The stored rows of a tolerance frame, for the two extensions that read its attributes.
struct QelDftGDTAttributes {
  static QelAttrKey Types() { return QelKeySetDraftCatalog::GetKeyDftGDTToleranceType(); }
  static QelAttrKey Boxes() { return QelKeySetDraftCatalog::GetKeyDftGDTBoxNumber(); }
  static QelAttrKey Strings() { return QelKeySetDraftCatalog::GetKeyDftGDTStringList(); }
  static QelAttrKey IndicatorRows() { return QelKeySetDraftCatalog::GetKeyDftGDTIndicatorRows(); }

  /// The tolerance codes of a row, from none (0) to total runout.
  static constexpr int kLastToleranceType = 14;
  static bool IsToleranceType(int type) { return type >= 0 && type <= kLastToleranceType; }

  /// The boxes of row r (from 1) that can hold a string: as the list holds one string for each box
  /// of every row, a stored number below 0 or beyond its size is damaged, and counts as 0 or its
  /// size. What is drawn or copied of a row stops there.
  static int StoredBoxes(const QelISpecAttrAccess& attributes, int row) {
    return std::clamp(BoxNumber(attributes, row), 0, attributes.GetListSize(Strings()));
  }

  /// `GetNbBoxes` of the frame, within the boxes that can hold a string: the last box that is
  /// drawn, walked or copied.
  static QelResult GetLastBox(QelIDftGDT& frame, int row, int& last) {
    const QelISpecAttrAccess_var attributes = &frame;
    QEL_TRY(frame.GetNbBoxes(row, &last));
    if (attributes) last = std::min(last, StoredBoxes(*attributes, row) - 1);
    return kQelOk;
  }

  /// The rows as stored, `kMaxFrameRows` at most; a row beyond the shorter list counts as type 0
  /// without boxes.
  static std::vector<QelDftGDTRow> ReadRows(const QelISpecAttrAccess& attributes) {
    const int count = std::min(
        std::max(attributes.GetListSize(Types()), attributes.GetListSize(Boxes())), kMaxFrameRows);
    std::vector<QelDftGDTRow> rows(static_cast<std::size_t>(count));
    for (int r = 1; r <= count; ++r) {
      QelDftGDTRow& row = rows[static_cast<std::size_t>(r) - 1];
      if (r <= attributes.GetListSize(Types())) row.type = attributes.GetInteger(Types(), r);
      if (r <= attributes.GetListSize(Boxes())) row.boxes = BoxNumber(attributes, r);
    }
    return rows;
  }

  /// The stored box number of row r (from 1, within the list), `kMaxFrameBoxes` at most.
  static int BoxNumber(const QelISpecAttrAccess& attributes, int row) {
    return std::min(attributes.GetInteger(Boxes(), row), kMaxFrameBoxes);
  }

  /// The box exists (`kQelOk`) or not (`kQelFalse`); either way `index` is where its string lies or
  /// would be appended.
  static QelResult ComputeStringIndex(const QelISpecAttrAccess& attributes, int row, int box,
                                      int& index) {
    if (row < 1 || row > kMaxFrameRows) return kQelFail;
    // A box far beyond its row lies past the end of the list, and no further.
    index = static_cast<int>(std::min<std::int64_t>(
        std::int64_t{FirstString(attributes, row)} + box, std::numeric_limits<int>::max()));
    if (row > attributes.GetListSize(Boxes())) return kQelFalse;
    return box < BoxNumber(attributes, row) ? kQelOk : kQelFalse;
  }

  /// The element of the first string of row r (from 1): 1 + the boxes of the rows above, of which
  /// a damaged number below 0 counts none.
  static int FirstString(const QelISpecAttrAccess& attributes, int row) {
    const int rows = std::min(attributes.GetListSize(Boxes()), kMaxFrameRows);
    int index = 1;
    for (int k = 1; k < row && k <= rows; ++k) index += std::max(BoxNumber(attributes, k), 0);
    return index;
  }
};
