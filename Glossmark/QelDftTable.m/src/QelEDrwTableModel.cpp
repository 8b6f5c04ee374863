// The attribute-level reads and writes of a table's model: cells, counts, sizes, cell words, the
// display transform, the packed global parameter and the activation properties.

#include "QelEDrwTableModel.h"

#include <algorithm>
#include <vector>

#include "GlossmarkLimits.h"
#include "QelDftStoredBlanking.h"
#include "QelDrwStoredTable.h"
#include "QelDrwTableWords.h"

#include "platform/annotation/QelIDftTable.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/feature/QelIProperty.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/math/QelMathConstants.h"

namespace {

using Keys = QelKeySetDraftCatalog;
using Parameter = QelDrwTableParameter;
using Lines = QelDrwTableLines;

constexpr char kNullHandler[] = "NULL handler";
constexpr char kWrapping[] = "WrappingActivation";
constexpr char kOrientInDitto[] = "OrientInDittoActivation";
// The value Activate stores. GetActivation gives 0 when nothing is stored, so a reader can tell
// the two apart.
constexpr int kActivated = 2;
/// The first version that stores a scale mode.
constexpr int kFirstVersionWithScaleMode = 10;

/// The letter of `GetCellIndex` for both coordinates taken through the display transform.
constexpr char kThroughTransform = 'g';

}  // namespace

// Gives the cells in the order of the stored list. The caller's list is emptied only once the
// attributes are reached, so an earlier failure leaves its old content in place.
QelResult QelEDrwTableModel::GetCells(QelListValQelBaseUnknown_var& cells) {
  QEL_TRY(QelLiving(this));
  const QelISpecAttrAccess_var attributes = this;
  if (!QEL_CHECK_POINTER_MSG(attributes, kNullHandler)) return kQelUnexpected;
  cells.RemoveAll();
  for (const QelISpecObject_var& cell :
       attributes->GetSpecObjects(Keys::GetKeyDrwTableCellList())) {
    cells.Append(cell);
  }
  return kQelOk;
}

// Sets the count of rows or of columns, as the letter says. Both counts share one stored integer,
// so it is read first and only one half is replaced. The cell lists and sizes are not touched
// here; SetCellAttributes and the size setters check against the counts in force when they are
// called.
QelResult QelEDrwTableModel::SetSize(int count, char which) {
  QelDrwTableLines lines{};
  if (!LinesOfLetter(which, lines) || count < 1 || count > kMaxTableLines) return kQelInvalidArg;
  const QelISpecAttrAccess_var attributes = this;
  QEL_REQUIRE_HANDLE(attributes);
  const QelAttrKey key = Keys::GetKeyDrwTableSizeColRowTable();
  const int counts = attributes->GetInteger(key);
  const BitField& half = QelDrwTableCounts::Of(lines);
  const BitField& other = QelDrwTableCounts::Of(Across(lines));
  // Dividing the limit avoids a product that could overflow. If the limit were 1000 cells and the
  // other count 30, then 1000 / 30 = 33 lines would pass and 34 would not. A count of 0 on the
  // other side is taken as 1, which avoids a division by zero.
  if (count > kMaxTableCells / std::max(other.Read(counts), 1)) return kQelInvalidArg;
  return attributes->SetInteger(key, half.With(counts, count));
}

// With `stored` the count is the one kept in the attributes; without it, the one seen through the
// display transform.
QelResult QelEDrwTableModel::GetSize(int& count, char which, bool stored) {
  QelDrwTableLines lines{};
  if (!LinesOfLetter(which, lines)) return kQelInvalidArg;
  const QelISpecAttrAccess_var attributes = this;
  QEL_REQUIRE_HANDLE(attributes);
  const QelDrwStoredTable table = QelDrwStoredTable::Read(*attributes);
  count = stored ? table.Count(lines) : table.DisplayedCount(lines);
  return kQelOk;
}

// Replaces the whole list of cell words. There must be exactly one word for each stored cell, so
// the counts have to be set before the words.
QelResult QelEDrwTableModel::SetCellAttributes(const QelRawCollint& words) {
  const QelISpecAttrAccess_var attributes = this;
  if (!QEL_CHECK_POINTER_MSG(attributes, kNullHandler)) return kQelUnexpected;
  if (!QEL_CHECK(words.Size() == QelDrwStoredTable::Read(*attributes).CellCount())) {
    return kQelInvalidArg;
  }
  return attributes->SetIntegers(Keys::GetKeyDrwTableCellAttributeList(), words);
}

// Takes the sizes in displayed order, so the heights must match the displayed rows and the widths
// the displayed columns, whatever the transform. The work is then left to SetSizeArrays, which
// repeats the checks because it can also be called directly.
QelResult QelEDrwTableModel::SetSizes(const QelRawColldouble& heights,
                                      const QelRawColldouble& widths) {
  const QelISpecAttrAccess_var attributes = this;
  if (!QEL_CHECK_POINTER_MSG(attributes, kNullHandler)) return kQelUnexpected;
  const QelDrwStoredTable table = QelDrwStoredTable::Read(*attributes);
  if (!QEL_CHECK(heights.Size() == table.DisplayedRows() &&
                 widths.Size() == table.DisplayedColumns())) {
    return kQelInvalidArg;
  }
  // A size beyond the admissible is refused before it is narrowed to the stored floats.
  const auto admissible = [](const QelRawColldouble& sizes) {
    return std::ranges::all_of(sizes.Items(), IsAdmissibleTableSize);
  };
  if (!admissible(heights) || !admissible(widths)) return kQelInvalidArg;
  const auto floats = [](const QelRawColldouble& sizes) {
    std::vector<float> values;
    values.reserve(sizes.Items().size());
    for (double size : sizes) values.push_back(static_cast<float>(size));
    return values;
  };
  // Both vectors must outlive the call below, which receives only pointers into them.
  const std::vector<float> rowHeights = floats(heights);
  const std::vector<float> columnWidths = floats(widths);
  return SetSizeArrays(heights.Size(), rowHeights.data(), widths.Size(), columnWidths.data());
}

QelResult QelEDrwTableModel::SetSizeArrays(int rows, const float* heights, int columns,
                                           const float* widths) {
  const QelISpecAttrAccess_var attributes = this;
  if (!QEL_CHECK_POINTER_MSG(attributes, kNullHandler)) return kQelUnexpected;
  const QelDrwStoredTable table = QelDrwStoredTable::Read(*attributes);
  if (!QEL_CHECK(rows == table.DisplayedRows() && columns == table.DisplayedColumns())) {
    return kQelInvalidArg;
  }
  // A null array is accepted only with a count of 0, as an empty vector may give.
  if (!QEL_CHECK((rows == 0 || heights) && (columns == 0 || widths))) return kQelInvalidArg;
  // Without the lower bound of 0, a negative count would become a huge unsigned length.
  const std::span<const float> rowHeights(heights, static_cast<std::size_t>(std::max(rows, 0)));
  const std::span<const float> columnWidths(widths, static_cast<std::size_t>(std::max(columns, 0)));
  const auto admissible = [](std::span<const float> sizes) {
    return std::ranges::all_of(sizes, [](float size) { return IsAdmissibleTableSize(size); });
  };
  // Narrowing a double to float can round it, so the float values are checked in their own right
  // before anything is written.
  if (!admissible(rowHeights) || !admissible(columnWidths)) return kQelInvalidArg;
  return WriteSizeLists(*attributes, rowHeights, columnWidths);
}

// Writes both lists with the same number of entries, the larger of the two counts, and fills the
// shorter one with 0.0. With 3 heights and 5 widths, both lists get 5 entries and the last two
// heights are 0.0. Callers must have checked the sizes, as nothing is refused here.
QelResult QelEDrwTableModel::WriteSizeLists(QelISpecAttrAccess& attributes,
                                            std::span<const float> heights,
                                            std::span<const float> widths) {
  const std::size_t entries = std::max(heights.size(), widths.size());
  const auto padded = [entries](std::span<const float> sizes) {
    QelRawColldouble values;
    values.Items().reserve(entries);
    for (std::size_t i = 0; i < entries; ++i) values.Append(i < sizes.size() ? sizes[i] : 0.0);
    return values;
  };
  // The widths go first; if they cannot be written, the heights keep their former values.
  QEL_TRY(attributes.SetDoubles(Keys::GetKeyDrwTableColSize(), padded(widths)));
  return attributes.SetDoubles(Keys::GetKeyDrwTableRowSize(), padded(heights));
}

// Gives the transform word. A result of 0 also stands for attributes that cannot be reached, as
// there is no error code to tell the two apart.
int QelEDrwTableModel::GetInvertAtt() {
  const QelISpecAttrAccess_var attributes = this;
  if (!QEL_CHECK_POINTER_MSG(attributes, kNullHandler)) return 0;
  return QelDrwStoredTable::Read(*attributes).transform;
}

// Removes the stored value instead of writing a 0 in its place.
QelResult QelEDrwTableModel::ResetInvertAtt() {
  const QelISpecAttrAccess_var attributes = this;
  if (!QEL_CHECK_POINTER_MSG(attributes, kNullHandler)) return kQelUnexpected;
  return attributes->Unset(Keys::GetKeyDrwTableInvertAtt());
}

// Translates a position, where a 0 means that the coordinate is not given. With both, `index` is
// that of a cell; with one, that of a line, and `which` is changed if the table is transposed.
// With neither, only the letter is translated and `index` is left alone. `which` is therefore read
// as well as written, and must be set before the call.
QelResult QelEDrwTableModel::GetCellIndex(int row, int column, int& index, char& which) {
  const QelISpecAttrAccess_var attributes = this;
  if (!QEL_CHECK_POINTER_MSG(attributes, kNullHandler)) return kQelUnexpected;
  const QelDrwStoredTable table = QelDrwStoredTable::Read(*attributes);
  if (!QEL_CHECK_MSG(table.rows > 0 && table.columns > 0, "Invalid args")) return kQelInvalidArg;
  if (!QEL_CHECK_MSG(QelAnswers<QelIDftTable>(this), kNullHandler)) return kQelUnexpected;
  // A line beyond those of the table, either way, names no cell.
  const int lines = std::max(table.rows, table.columns);
  // The bound is the larger count because on a transposed table a displayed row runs among the
  // stored columns: with 2 stored rows and 5 columns, row 5 passes and row 6 is refused.
  if (row < 0 || column < 0 || row > lines || column > lines) return kQelInvalidArg;
  const bool transposed = table.IsTransposed();
  const int t = table.transform;
  if (row && column) {
    // Any other letter counts the cells row by row without the transform: with 4 columns, row 2
    // and column 3 give (2 - 1) * 4 + 3 = 7.
    index = which == kThroughTransform ? table.StoredIndex(row, column)
                                       : (row - 1) * table.columns + column;
  } else if (row) {
    if (transposed) which = LetterOf(Lines::Columns);
    const int count = table.Count(table.Transposed(Lines::Rows));
    // A reversed side is counted from its far end: of 5 lines, row 2 becomes 5 - 2 + 1 = 4, and
    // row 5 becomes 1.
    index = t & QelDrwTableTransform::kRowsReversed ? count - row + 1 : row;
  } else if (column) {
    if (transposed) which = LetterOf(Lines::Rows);
    const int count = table.Count(table.Transposed(Lines::Columns));
    index = t & QelDrwTableTransform::kColumnsReversed ? count - column + 1 : column;
  } else {
    // Without a transposition there is no letter to exchange, which is reported as a failure with
    // `which` unchanged.
    if (!transposed) return kQelFail;
    // Any letter but the columns' turns into it.
    which = LetterOf(which == LetterOf(Lines::Columns) ? Lines::Rows : Lines::Columns);
  }
  return kQelOk;
}

// The packed global parameter.

QelResult QelEDrwTableModel::ReadGlobalParameter(int& word) {
  // Fails without touching `word` when the attribute is absent, so callers that must give a value
  // on failure set it themselves.
  const QelISpecAttrAccess_var attributes = this;
  const QelAttrKey key = Keys::GetKeyDrwTableGlobalParameter();
  if (!attributes || !attributes->HasAttribute(key)) return kQelFail;
  word = attributes->GetInteger(key);
  return kQelOk;
}

QelResult QelEDrwTableModel::ReadField(const BitField& field, int& value) {
  int word = 0;
  QEL_TRY(ReadGlobalParameter(word));
  value = field.Read(word);
  return kQelOk;
}

// Changes one field of the packed word and keeps the rest: the word is read, the field replaced,
// and the whole written back once at the end. A refused value returns before that write, so the
// stored word stays as it was.
QelResult QelEDrwTableModel::WriteGlobalParameter(ParameterKind kind, int value) {
  const QelISpecAttrAccess_var attributes = this;
  if (!QEL_CHECK_POINTER_MSG(attributes, kNullHandler)) return kQelUnexpected;
  const QelAttrKey key = Keys::GetKeyDrwTableGlobalParameter();
  int word = attributes->GetInteger(key);
  const auto isFlag = [value] { return QEL_CHECK(value == 0 || value == 1); };
  switch (kind) {
    case ParameterKind::Flag:
      // A value that does not fit its field would be cut, or spill into the fields beside it.
      if (!Parameter::kFlag.Fits(value)) return kQelInvalidArg;
      word = Parameter::kFlag.With(word, value);
      break;
    case ParameterKind::SplitParameters:
      if (!Parameter::kSplitParameters.Fits(value)) return kQelInvalidArg;
      word = Parameter::kSplitParameters.With(word, value);
      break;
    case ParameterKind::Blanking:
      // The upper bound keeps the code that GetBlanking rejects from ever being stored by this
      // path.
      if (!QEL_CHECK(value >= 0 && value < kQelInvalidStoredBlankingCode)) return kQelUnexpected;
      // The code is spread over two fields that GetBlanking joins again, so both must be written
      // together; code 2 gives the high field 2 >> 1 = 1.
      word = Parameter::kBlankingHigh.With(Parameter::kBlankingLow.With(word, value), value >> 1);
      break;
    case ParameterKind::Version:
      // The outcome of this check is not used: another version that fits the field is still
      // written.
      QEL_CHECK_MSG(value == QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion(),
                    "Invalid version number");
      // A version that does not fit its field would spill into the fields beside it.
      if (!Parameter::kVersion.Fits(value)) return kQelInvalidArg;
      word = Parameter::kVersion.With(word, value);
      break;
    case ParameterKind::ScaleMode:
      if (!isFlag()) return kQelUnexpected;
      word = Parameter::kScaleMode.With(word, value);
      break;
    case ParameterKind::AutoFlip:
      if (!isFlag()) return kQelUnexpected;
      word = Parameter::kAutoFlip.With(word, value);
      break;
  }
  QEL_TRY(attributes->SetInteger(key, word));
  return kQelOk;
}

QelResult QelEDrwTableModel::GetVersion(int& version) {
  return ReadField(Parameter::kVersion, version);
}

QelResult QelEDrwTableModel::SetVersion(int version) {
  return WriteGlobalParameter(ParameterKind::Version, version);
}

QelResult QelEDrwTableModel::GetSplitParameters(int& parameters) {
  return ReadField(Parameter::kSplitParameters, parameters);
}

QelResult QelEDrwTableModel::SetSplitParameters(int parameters) {
  return WriteGlobalParameter(ParameterKind::SplitParameters, parameters);
}

QelResult QelEDrwTableModel::GetGlobalFlag(int& flag) { return ReadField(Parameter::kFlag, flag); }

// Values above 1 are refused here with kQelFail; the rest are left to the fit check of
// WriteGlobalParameter.
QelResult QelEDrwTableModel::SetGlobalFlag(int flag) {
  if (flag > 1) return kQelFail;
  return WriteGlobalParameter(ParameterKind::Flag, flag);
}

// Sets `mode` even on failure: 1 when the parameter cannot be read, 0 when the stored code is the
// invalid one.
QelResult QelEDrwTableModel::GetBlanking(int& mode) {
  int word = 0;
  if (QelFailed(ReadGlobalParameter(word))) {
    mode = 1;
    return kQelFail;
  }
  // The low field gives bit 0 and the high field the bits above it: low 1 and high 1 make 1 | 1 <<
  // 1 = 3.
  const int code = Parameter::kBlankingLow.Read(word) | Parameter::kBlankingHigh.Read(word) << 1;
  if (!QEL_CHECK_MSG(code != kQelInvalidStoredBlankingCode, "Invalid blanking value")) {
    mode = 0;
    return kQelUnexpected;
  }
  mode = QelBlankingOfStoredCode(code);
  return kQelOk;
}

// Modes and stored codes are numbered apart, so the mode is converted here and converted back in
// GetBlanking.
QelResult QelEDrwTableModel::SetBlanking(int mode) {
  // Anything unknown counts as mode 0.
  const int code = QelStoredBlankingCode(QelIsStoredBlanking(mode) ? mode : 0);
  return WriteGlobalParameter(ParameterKind::Blanking, code);
}

QelResult QelEDrwTableModel::GetScaleMode(int& mode) {
  int version = 0;
  QEL_TRY(GetVersion(version));
  // A table of version 9 gives mode 0 with kQelClassValue, and the field is not read; from version
  // 10 on the stored bit counts.
  if (version < kFirstVersionWithScaleMode) {
    mode = 0;
    return kQelClassValue;
  }
  return ReadField(Parameter::kScaleMode, mode);
}

QelResult QelEDrwTableModel::SetScaleMode(int mode) {
  int version = 0;
  QEL_TRY(GetVersion(version));
  // Before version 10 nothing is written: mode 0 is already what such a table gives, and any other
  // is refused. To store mode 1, the version must be raised first.
  if (version < kFirstVersionWithScaleMode) return mode == 0 ? kQelClassValue : kQelInvalidArg;
  if (!QEL_CHECK_MSG(mode == 0 || mode == 1, "Invalid scale mode for table!")) {
    return kQelInvalidArg;
  }
  return WriteGlobalParameter(ParameterKind::ScaleMode, mode);
}

QelResult QelEDrwTableModel::GetAutoFlip(unsigned char& flip) {
  int word = 0;
  if (QelFailed(ReadGlobalParameter(word))) {
    flip = 0;
    return kQelFail;
  }
  flip = static_cast<unsigned char>(Parameter::kAutoFlip.Read(word));
  return kQelOk;
}

// WriteGlobalParameter accepts only 0 and 1 here, and answers kQelUnexpected for anything else.
QelResult QelEDrwTableModel::SetAutoFlip(unsigned char flip) {
  return WriteGlobalParameter(ParameterKind::AutoFlip, flip);
}

// The activation properties.

void QelEDrwTableModel::GetActivation(const char* name, int& activation) {
  // Set first, so that a missing property, or one whose value cannot be extracted, reads as 0; the
  // caller gets no error.
  activation = 0;
  const QelIProperty_var properties = this;
  if (!properties) return;
  if (const CORBAAny* value = properties->GetProperty(name)) {
    // The type must stay the one Activate stores, because a CORBA Any is extracted by its exact
    // type.
    std::uint16_t stored = 0;
    if (value->Extract(stored)) activation = stored;
  }
}

QelResult QelEDrwTableModel::Activate(const char* name) {
  const QelIProperty_var properties = this;
  if (!QEL_CHECK_POINTER_MSG(properties, kNullHandler)) return kQelUnexpected;
  return properties->SetProperty(name, CORBAAny(static_cast<std::uint16_t>(kActivated)));
}

void QelEDrwTableModel::GetWrappingActivation(int& activation) {
  GetActivation(kWrapping, activation);
}

QelResult QelEDrwTableModel::ActivateWrapping() { return Activate(kWrapping); }

void QelEDrwTableModel::GetOrientInDittoActivation(int& activation) {
  GetActivation(kOrientInDitto, activation);
}

QelResult QelEDrwTableModel::ActivateOrientInDitto() { return Activate(kOrientInDitto); }

// This binding is what lets the isolation, upgrade and leader classes of a table reach this model
// by converting themselves to QelIDrwTableModel.
QEL_BIND_BOA(DfDrwTable, QelIDrwTableModel, QelEDrwTableModel);
