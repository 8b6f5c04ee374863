#pragma once

// The ranges that the text interfaces take as (start, end), in 1-based positions, with 0 for the
// ends that mean more than a position.

/// Two ends of a range of a text, as a text's operations take them.
struct QelDrwTextSpan {
  int start;
  int end;
};

/// For a read, or a property written, the whole text.
inline constexpr QelDrwTextSpan kWholeText{0, 0};
/// For a string written, the end of the text: the string is appended.
inline constexpr QelDrwTextSpan kTextEnd{0, 0};
/// For a string written, the whole text, which the string replaces.
inline constexpr QelDrwTextSpan kReplacedText{0, 1};
