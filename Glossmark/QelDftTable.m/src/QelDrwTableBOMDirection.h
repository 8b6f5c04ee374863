#pragma once

// Which way the items of a table's bill run, for what adds, renumbers or cuts its rows; shared by
// the bill's rows and the split of tables.

#include "QelIAnnBOMRepresentation.h"

#include "platform/system/QelResult.h"

/// The display transforms under which a table's rows stay in a line: as stored, or upside down.
/// The rows of a bill are read in no other.
constexpr int kUpright = 0;
constexpr int kUpsideDown = 2;

/// Whether a read of the bill's ids found them: kQelFalse answers a table that shows no bill, or
/// an id that it lists nowhere.
constexpr bool Found(QelResult result) { return QelSucceeded(result) && result != kQelFalse; }

/// Whether the ids of a table's rows hold the bill's title row.
bool HoldsTitleRow(const QelRawCollint& ids);

/// Whether the items of `piece` run upward, from the title at the bottom, read in the rows as the
/// piece displays them. A piece that holds the title row tells it by its own rows, as
/// `IsTitleAfterItems` does. A piece without one, cut from a bill, runs as its own items do; one
/// that shows one item at most runs the way the piece of its bill that holds the title runs, as
/// the piece itself would show it, and where the bill names no one way, reads its own rows.
/// `kQelUnexpected` when the piece's ids cannot be read.
QelResult ReadItemDirection(QelIAnnBOMRepresentation& piece, bool& upward);
