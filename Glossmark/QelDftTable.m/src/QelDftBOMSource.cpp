/*
 * Turns an assembly bill or a separated-values file into records of parameter cells, all within
 * the constructor; the getters then hand out what was gathered. For a bill, ReadProductBOM sizes
 * the record list first, then one LineWalk moves forward through the lines, filling a record per
 * section and, last, the recapitulation. For a file, ReadTextFile makes a single record whose data
 * cells form a full grid. Records count from 1 inside the lists, while callers of GetLine count
 * from 0.
 */
#include "QelDftBOMSource.h"

#include <cstdlib>

#include "QelDftSeparatedValues.h"

#include "platform/annotation/QelIDftTable.h"
#include "platform/annotation/QelIProduct.h"
#include "platform/knowledge/QelIUjoParmFactory.h"

namespace {

QelIUnknownList_var NewList() { return QelMake<QelIUnknownListImpl>(); }

// A cell that does not answer as a parameter is dropped without a placeholder, so a list can be
// shorter than the line it came from.
void Append(const QelIUnknownList_var& list, const QelBaseUnknown_var& cell) {
  if (QelIUjoParm_var(cell))
    QelGoOn(list->Add(list->Count(), cell), "a cell the list refuses is left out");
}

/// Walks the lines of an assembly bill, from 1, without running past the last.
class LineWalk {
 public:
  explicit LineWalk(const QelList<QelAsmBomLine>& lines) : lines_(lines) {}

  bool AtEnd() const { return current_ > lines_.Size(); }
  // False past the last line, so loops built on Is and IsAny stop at the end by themselves.
  // Current makes no such test and must follow a successful one.
  bool Is(QelAsmBomLineKind kind) const { return !AtEnd() && lines_[current_].kind == kind; }
  bool IsAny(std::initializer_list<QelAsmBomLineKind> kinds) const {
    for (const QelAsmBomLineKind kind : kinds) {
      if (Is(kind)) return true;
    }
    return false;
  }
  const QelAsmBomLine& Current() const { return lines_[current_]; }
  void Pass() { ++current_; }
  void Start(int line) { current_ = line; }
  int Position() const { return current_; }
  /// Line `k`, when it is of that kind.
  const QelAsmBomLine* Line(int k, QelAsmBomLineKind kind) const {
    return lines_.HasPosition(k) && lines_[k].kind == kind ? &lines_[k] : nullptr;
  }

 private:
  const QelList<QelAsmBomLine>& lines_;
  int current_ = 1;
};

/// Appends the parameter cells of a line, the first `count` only when it is not 0.
void AppendCells(const QelIUnknownList_var& list, const QelAsmBomLine& line, int count = 0) {
  int taken = 0;
  for (const QelBaseUnknown_var& cell : line.cells) {
    // With a count of 2 and three cells, the third makes taken 3 and ends the loop.
    if (count != 0 && ++taken > count) break;
    Append(list, cell);
  }
}

void ReadSection(LineWalk& walk, int properties, QelDftBOMLineRecord& record) {
  record.columns = properties;
  record.recap = 0;
  while (walk.IsAny({BomHeaderTag, BomTitleTag, BomRecapTitleTag})) walk.Pass();
  if (walk.Is(BomFrameHeaderTag)) {
    AppendCells(record.headerCells, walk.Current());
    walk.Pass();
  }
  if (const QelAsmBomLine* titles = walk.Line(2, BomTitleTag))
    AppendCells(record.titleCells, *titles, properties);
  while (walk.IsAny({BomFrameLineTag, BomFrameLineWithHrefTag})) {
    AppendCells(record.dataCells, walk.Current());
    walk.Pass();
  }
}

void ReadRecapitulation(LineWalk& walk, int properties, QelDftBOMLineRecord& record) {
  while (!walk.AtEnd() && !walk.IsAny({BomRecapHeaderTag, BomEndTag})) walk.Pass();
  // Without a recapitulation header the record keeps 0 columns and a recap of 0, so
  // HasRecapitulation answers false.
  if (!walk.Is(BomRecapHeaderTag)) return;
  record.columns = properties;
  record.recap = 1;
  while (walk.Is(BomRecapHeaderTag)) {
    AppendCells(record.headerCells, walk.Current());
    walk.Pass();
  }
  if (const QelAsmBomLine* titles = walk.Line(3, BomRecapTitleTag))
    AppendCells(record.titleCells, *titles, properties);
  while (!walk.AtEnd() && !walk.IsAny({BomRecapLineTag, BomFrameLineWithHrefTag, BomEndTag}))
    walk.Pass();
  while (walk.IsAny({BomRecapLineTag, BomFrameLineWithHrefTag})) {
    AppendCells(record.dataCells, walk.Current());
    walk.Pass();
  }
}

}  // namespace

QelDftBOMSource::QelDftBOMSource(const QelBaseUnknown_var& document, const QelBaseUnknown_var&,
                                 QelIDftTable* table, const QelUnicodeString& fileName) {
  // A file name wins over the document: the table and product stay unset, and a failure shows only
  // through GetReadResult.
  if (!fileName.IsEmpty()) {
    read_ = ReadTextFile(fileName);
    return;
  }
  // Must be set before ReadProductBOM runs, which takes its selection from this table's links.
  table_ = table;
  if (const QelIDocRoots_var roots = document) {
    const QelListValQelBaseUnknown_var all = roots->GiveDocRoots();
    if (!all.IsEmpty()) product_ = QelIProduct_var(all[1]);
  }
  if (product_) ReadProductBOM();
}

QelDftBOMSource::~QelDftBOMSource() = default;

QelResult QelDftBOMSource::SetOrder(int order) {
  // Any other value is refused and leaves the current order in force.
  if (order != 1 && order != -1) return kQelFail;
  order_ = order;
  return kQelOk;
}

QelResult QelDftBOMSource::GetNbLines(int* count) const {
  if (!count) return kQelFail;
  *count = lines_.Size();
  return kQelOk;
}

// The widths stay empty after reading a file, or when the bill gave fewer than five lines.
QelResult QelDftBOMSource::GetColumnWidths(QelRawCollint& widths) const {
  widths = columnWidths_;
  return kQelOk;
}

QelResult QelDftBOMSource::GetRecapColumnWidths(QelRawCollint& widths) const {
  widths = recapColumnWidths_;
  return kQelOk;
}

QelResult QelDftBOMSource::GetLine(int index, int* columns, QelIUnknownList_var* header,
                                   QelIUnknownList_var* titles, QelIUnknownList_var* data,
                                   unsigned char* recap, bool dataOnly) const {
  if (index < 0 || index >= lines_.Size()) return kQelFail;
  // Data-only mode serves the file's grid: it gives the widest row's field count and ignores the
  // order, the header, the titles and the recap flag.
  if (dataOnly) {
    if (!columns || !data || *data) return kQelFail;
    *columns = largestColumnCount_;
    *data = lines_[index + 1].dataCells;
    return QelOkIf(bool(*data));
  }
  if (!columns) return kQelFail;
  // With three records and order -1, index 0 gives position 3 and index 2 gives position 1.
  const QelDftBOMLineRecord& record = lines_[(order_ == 1 ? index : lines_.Size() - 1 - index) + 1];
  *columns = record.columns;
  if (titles) *titles = record.titleCells;
  if (header) *header = record.headerCells;
  if (data) *data = record.dataCells;
  if (recap) *recap = record.recap;
  return kQelOk;
}

void QelDftBOMSource::ReadProductBOM() {
  const QelIAsmBom_var bom = product_;
  if (!bom) return;
  QelListValQelBaseUnknown_var selection;
  if (const QelIDftTable_var table = table_) {
    QelListValQelBaseUnknown_var links;
    QelGoOn(table->GetPSLinks(links), "a table without links takes no selection");
    for (const QelBaseUnknown_var& link : links) {
      if (link) selection.Append(link);
    }
  }
  QelList<QelAsmBomLine> lines;
  // This also guarantees that the last line, read below for the section count, exists.
  if (QelFailed(bom->GetBomLines(selection, lines)) || lines.Size() < 5) return;
  columnWidths_ = QelAsmBom::GetPropertiesLength(bom);
  recapColumnWidths_ = QelAsmBom::GetPropertiesRecapLength(bom);
  const int properties = QelAsmBom::GetProperties(bom).Size();
  const int recapProperties = QelAsmBom::GetPropertiesRecap(bom).Size();
  int sections = 0;
  // The first cell of the last line shows one more than the number of sections: "4" gives 3. A
  // missing cell leaves 0, and text that is no number gives -1, which is raised to 0 below.
  if (const QelIUjoParm_var count = lines[lines.Size()].cells.IsEmpty()
                                        ? QelIUjoParm_var()
                                        : QelIUjoParm_var(lines[lines.Size()].cells[1])) {
    sections = std::atoi(count->Show().ToUtf8().c_str()) - 1;
  }
  // Three sections and a recapitulation with properties make 4 records, all created up front so
  // that the readers only fill them.
  const int records = (properties > 0 ? std::max(sections, 0) : 0) + (recapProperties > 0 ? 1 : 0);
  for (int k = 0; k < records; ++k) lines_.Append({0, NewList(), NewList(), NewList(), 0});
  LineWalk walk(lines);
  // The walk begins after the title lines, 2 and 3, which are fetched by position.
  walk.Start(4);
  int record = 1;
  if (properties >= 1) {
    // The last record is held back for the recapitulation when it has properties, and its header
    // line ends the sections early.
    for (; record <= records - (recapProperties > 0 ? 1 : 0) && !walk.AtEnd() &&
           !walk.IsAny({BomRecapHeaderTag, BomEndTag});
         ++record) {
      const int before = walk.Position();
      ReadSection(walk, properties, lines_[record]);
      // A line that no step takes is passed.
      if (walk.Position() == before) walk.Pass();
    }
  }
  if (recapProperties >= 1 && lines_.HasPosition(record))
    ReadRecapitulation(walk, recapProperties, lines_[record]);
}

QelResult QelDftBOMSource::ReadTextFile(const QelUnicodeString& fileName) {
  std::string bytes;
  if (QelFailed(QelDftSeparatedValues::ReadFile(fileName, "r", bytes))) return kQelFail;
  QelDftSeparatedRecords records;
  QelDftSeparatedValues::Parse(bytes, QelDftSeparatedValues::GetLocaleSeparator(), records);
  largestColumnCount_ = records.largestFieldCount;
  const QelIUjoParmFactory_var factory = QelParmDictionary::GetVolatileFactory();
  if (!factory) return kQelFail;
  QelDftBOMLineRecord record{0, NewList(), NewList(), NewList(), 0};
  QelListValQelBaseUnknown_var cells;
  // The cast comes before the product, so that it is not computed in int.
  cells.Items().reserve(static_cast<std::size_t>(records.rows.Size()) * largestColumnCount_);
  int k = 0;
  for (const QelListValQelUnicodeString& row : records.rows) {
    for (int field = 1; field <= largestColumnCount_; ++field) {
      // Short rows are padded with empty text, so a cell's place follows from its row and field:
      // rows of 3 and 2 fields give 6 cells, and Cell.6 is empty.
      const QelUnicodeString text = field <= row.Size() ? row[field] : QelUnicodeString();
      cells.Append(factory->CreateString(u"Cell." + QelUnicodeString::FromNumber(++k), text));
    }
  }
  // A file without records counts as a failed read and adds no line.
  if (cells.IsEmpty()) return kQelFail;
  record.dataCells = QelMake<QelIUnknownListImpl>(std::move(cells));
  lines_.Append(std::move(record));
  return kQelOk;
}
