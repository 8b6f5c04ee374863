#pragma once

// How a text keeps its line spacing mode among its own settings, for every kind whose texts are
// texts: a text and the cells of a table alike.

#include <algorithm>
#include <iterator>

#include "platform/annotation/QelDrwTextTypes.h"

struct QelDrwLineSpacingCode {
  QelDrwLineSpacingDefinition mode;
  int stored;
};

/// The first row also stands for what is not listed, both ways.
inline constexpr QelDrwLineSpacingCode kQelLineSpacingCodes[] = {
    {QelDrwLineSpacingDefinition::BottomToTop, 0},
    {QelDrwLineSpacingDefinition::BaseToCap, 1},
    {QelDrwLineSpacingDefinition::BaseToBase, 3}};

/// What a text stores for `mode`: 0 for a mode that the interface does not name.
constexpr int QelStoredLineSpacingMode(QelDrwLineSpacingDefinition mode) {
  const auto* row = std::ranges::find(kQelLineSpacingCodes, mode, &QelDrwLineSpacingCode::mode);
  return (row != std::end(kQelLineSpacingCodes) ? *row : kQelLineSpacingCodes[0]).stored;
}

/// The mode that a stored value reads as: bottom to top for a value that names none.
constexpr QelDrwLineSpacingDefinition QelLineSpacingModeOf(int stored) {
  const auto* row = std::ranges::find(kQelLineSpacingCodes, stored, &QelDrwLineSpacingCode::stored);
  return (row != std::end(kQelLineSpacingCodes) ? *row : kQelLineSpacingCodes[0]).mode;
}
