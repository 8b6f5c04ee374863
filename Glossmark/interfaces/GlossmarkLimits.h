#pragma once

// The bounds on everything that a stored document or a caller could make large or deep.

/// A font entry of a rich text with a higher number is ignored.
constexpr int kMaxFontNumber = 32767;

/// The longest chain of leaders, each on the one before, that a leader may carry.
constexpr int kMaxLeaderNesting = 100;

/// A text range fills a list of strings up with empty ones to this size at most.
constexpr int kMaxPaddedTextListSize = 65536;
