#pragma once

#include <algorithm>
#include <vector>

#include "GlossmarkLimits.h"
#include "QelDftGDTCells.h"

#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"

/// The stored rows of a tolerance frame, for the two extensions that read its attributes.
struct QelDftGDTAttributes {
  static QelAttrKey Types() { return QelKeySetDraftCatalog::GetKeyDftGDTToleranceType(); }
  static QelAttrKey Boxes() { return QelKeySetDraftCatalog::GetKeyDftGDTBoxNumber(); }
  static QelAttrKey Strings() { return QelKeySetDraftCatalog::GetKeyDftGDTStringList(); }
  static QelAttrKey IndicatorRows() { return QelKeySetDraftCatalog::GetKeyDftGDTIndicatorRows(); }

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

  /// The element of the first string of row r (from 1): 1 + the boxes of the rows above.
  static int FirstString(const QelISpecAttrAccess& attributes, int row) {
    const int rows = std::min(attributes.GetListSize(Boxes()), kMaxFrameRows);
    int index = 1;
    for (int k = 1; k < row && k <= rows; ++k) index += BoxNumber(attributes, k);
    return index;
  }
};
