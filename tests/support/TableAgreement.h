#pragma once

// Whether a table agrees with itself after any edit, refused or not: the check that the hostile
// sweep and the random run make of every table they edit.

#include <string>
#include <vector>

#include "platform/annotation/QelIDftTable.h"

/// What a table says of itself that does not agree, one line each; none for a table that agrees:
/// - every merge link of a stored cell has its partner in the neighbour it leads to;
/// - each displayed cell's `GetMergeInfo` gives the block that `GetMergeInfos` shows it in, and
///   every cell of that block gives the same block;
/// - `GetSizes` gives a height per row and a width per column, whatever the sizes are;
/// - the next ordinary edit succeeds: a row put after the last one, and taken away again, leaves
///   the table as it counted (unless the table has lost a cell's text, or shows a bill in a display
///   that takes no rows).
/// The table keeps its shape; the edit of the last test leaves it a row it had before.
std::vector<std::string> TableDisagreements(const QelIDftTable_var& table);
