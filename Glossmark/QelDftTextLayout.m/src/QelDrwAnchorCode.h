#pragma once

// An anchor code is a `QelDrwAnchorType` plus one of the nine points of that box.

#include "platform/annotation/QelDrwTextTypes.h"

constexpr int kAnchorCodesPerType = 10;

/// Whether a text can be anchored there: on any box but that of a symbol.
constexpr bool IsTextAnchorCode(int code) {
  return code > 0 && code % kAnchorCodesPerType != 0 &&
         code < static_cast<int>(QelDrwAnchorType::Symbol);
}
