#pragma once

#include <optional>

#include "QelListPtrQelDrwTextGroup.h"

/// Where the character positions of a text stand once another edit has made a new text of it,
/// told from the two texts alone: the positions before the first character that differs keep
/// their place, those after the last one that differs move by the change of length, and those in
/// between are gone. A symbol is one character, told by its name; formats do not count.
class GLOSSMARK_API QelDrwPositionMap {
 public:
  QelDrwPositionMap(const QelListPtrQelDrwTextGroup& before,
                    const QelListPtrQelDrwTextGroup& after);

  /// The place of `position` in the new text; none for a character that the edit replaced or
  /// removed. A bound of 0 or below is no position and stays as it is.
  std::optional<int> Map(int position) const;

 private:
  int lengthBefore_ = 0;
  int lengthAfter_ = 0;
  /// The characters alike at the start and at the end of both texts, which do not overlap.
  int alikeAtStart_ = 0;
  int alikeAtEnd_ = 0;
};
