#pragma once

#include "Glossmark.h"

#include "platform/object/QelIUnknownList.h"
#include "platform/system/QelList.h"
#include "platform/system/QelUnicodeString.h"

class QelIDftTable;

/// One table to make: a section of the bill, its recapitulation, or a whole file.
struct QelDftBOMLineRecord {
  int columns = 0;
  QelIUnknownList_var headerCells;
  QelIUnknownList_var titleCells;
  QelIUnknownList_var dataCells;
  unsigned char recap = 0;
};

/// The content of a bill of material, read at once from the assembly bill of the document's
/// first root product or from a separated-values file, as knowledge parameters.
class GLOSSMARK_API QelDftBOMSource {
 public:
  /// With an empty file name, the bill of the document's first root, selected by the table's
  /// links when there is a table; otherwise the file.
  QelDftBOMSource(const QelBaseUnknown_var& document, const QelBaseUnknown_var& ignored,
                  QelIDftTable* table, const QelUnicodeString& fileName);
  virtual ~QelDftBOMSource();
  QelDftBOMSource(const QelDftBOMSource&) = delete;
  QelDftBOMSource& operator=(const QelDftBOMSource&) = delete;

  /// 1 reads the lines in their order, -1 from the last.
  QelResult SetOrder(int order);
  QelResult GetNbLines(int* count) const;
  QelResult GetColumnWidths(QelRawCollint& widths) const;
  QelResult GetRecapColumnWidths(QelRawCollint& widths) const;
  /// Outputs may be null, except in data-only mode the column count and the data, which must
  /// arrive empty.
  QelResult GetLine(int index, int* columns, QelIUnknownList_var* header,
                    QelIUnknownList_var* titles, QelIUnknownList_var* data, unsigned char* recap,
                    bool dataOnly) const;
  /// Whether the last line is the recapitulation of the bill.
  bool HasRecapitulation() const { return !lines_.IsEmpty() && lines_[lines_.Size()].recap; }
  /// What reading the file gave: 0, or the failure.
  QelResult GetReadResult() const { return read_; }

 private:
  void ReadProductBOM();
  QelResult ReadTextFile(const QelUnicodeString& fileName);

  int order_ = 1;
  QelBaseUnknown_var product_;
  QelRawCollint columnWidths_;
  QelRawCollint recapColumnWidths_;
  QelBaseUnknown_var table_;
  QelList<QelDftBOMLineRecord> lines_;
  int largestColumnCount_ = 0;
  QelResult read_ = kQelOk;
};
