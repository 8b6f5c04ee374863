#pragma once

#include "Glossmark.h"

#include "platform/drafting/QelIView.h"
#include "platform/math/QelMath2D.h"
#include "platform/system/QelResult.h"
#include "platform/system/QelUnicodeString.h"

class QelIDrwTextProperties;

/// Builds tables from a file of separated values: a row per record and a cell per field.
class GLOSSMARK_API QelDrwCSVTableGenerator {
 public:
  /// The table at `position` (on the sheet) of `view`. With a `maxHeight` above 0 the table is cut
  /// into pieces no taller, each on a new sheet and the next table of the one before. The file is
  /// read and measured against the cell limit before anything is made: an empty or too large file
  /// is shown to the user and gives `kQelInvalidArg`; a file that cannot be read, `kQelFail`. A
  /// position or a maximum height that is no admissible number gives `kQelInvalidArg` before the
  /// file is read.
  /// `textProperties` is not read.
  static QelResult CreateTableFromCSVFile(QelIView_var& view, const QelMathPoint2D& position,
                                          const double& maxHeight, const QelUnicodeString& path,
                                          QelIDrwTextProperties* textProperties);
};
