// The text properties of a table as if it were one text: those of the characters and of the
// paragraphs go to the selected cells, or to every cell, through the sub-table; flip, blanking and
// scale go to the table's model; the justification lies in the cells' anchors.

#include "GlossmarkLimits.h"
#include "QelDrwGridAnchor.h"
#include "QelDrwLineSpacingCode.h"
#include "QelDrwPackedColor.h"
#include "QelIDftSubTable.h"
#include "QelIDftTableEditor.h"
#include "QelIDrwTableModel.h"

#include "platform/annotation/QelDrwExtITextProperties.h"
#include "platform/annotation/QelIDftTable.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/fonts/QelFont.h"
#include "platform/visu/QelIModelEvents.h"

namespace {

using Property = QelDrwTextProperty;
using Parameter = QelDrwTextParameter;

// An anchor code carries a row and a column; the justification comes from the column alone.
QelDrwJustification JustificationOf(int anchor) { return QelDrwGridAnchor(anchor).Justification(); }

}  // namespace

// A style of the cells' characters, a real setting of the cell texts, and a real property of
// their characters.
#define QEL_TABLE_FLAG(Name, Key)                                                      \
  QelResult Get##Name(QelBoolean& on) override { return ReadFlag(Property::Key, on); } \
  QelResult Set##Name(QelBoolean on) override { return WriteFlag(Property::Key, on ? 1 : 0); }
// The first argument names the pair of methods, the second the key under which the sub-table knows
// the value. Text parameters and character properties go through different calls of the sub-table,
// so a key must be used with the macro of its own enumeration.
#define QEL_TABLE_PARAMETER(Name, Key)                                                         \
  QelResult Get##Name(double& value) override { return ReadParameter(Parameter::Key, value); } \
  QelResult Set##Name(double value) override { return WriteParameter(Parameter::Key, value); }
#define QEL_TABLE_PROPERTY(Name, Key)                                                    \
  QelResult Get##Name(double& value) override { return ReadReal(Property::Key, value); } \
  QelResult Set##Name(double value) override { return WriteReal(Property::Key, value); }

// Keeps no state of its own: each call asks the object for the interface that holds the value, the
// sub-table for characters and paragraphs, the model for flip, blanking and scale, and the table
// with its editor for anchors. A missing interface ends the call there. What the selection covers
// is therefore decided anew at each call, and nothing here has to be brought up to date when it
// changes.
class QelDrwTableTextProp : public QelDrwAnnCompTextProperties {
  GLOSSMARK_CLASS(QelDrwTableTextProp, QelDrwAnnCompTextProperties);

 public:
  /// Tells the table's display and answers that the change is not the table's to make.
  QelResult Refresh(int) override {
    QelDfsVisuEventsToolbox::DispatchModify(this);
    return kQelFail;
  }

  QelResult GetFontName(QelUnicodeString& name) override {
    // Needed by the sub-table's signature only. The caller learns of mixed cells through the
    // result, not through this number.
    int uniform = 1;
    return WithCells(
        [&](QelIDftSubTable& cells) { return cells.GetProperty(Property::Font, name, uniform); });
  }
  QelResult SetFontName(const QelUnicodeString& name) override {
    return WithCells(
        [&](QelIDftSubTable& cells) { return cells.SetProperty(Property::Font, name); });
  }
  QelResult GetFontSize(double& size) override { return ReadReal(Property::Size, size); }
  QelResult SetFontSize(double size) override {
    // The bound itself is accepted. The test comes before the cells are reached, so a size that is
    // too small changes none of them.
    if (size < DftMinFontSize) return kQelInvalidArg;
    return WithCells(
        [&](QelIDftSubTable& cells) { return cells.SetProperty(Property::Size, size); });
  }

  QelResult GetTextColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) override {
    int packed = 0;
    int uniform = 1;
    const QelResult result = WithCells([&](QelIDftSubTable& cells) {
      return cells.GetProperty(Property::Color, packed, uniform);
    });
    // Decoded whatever the result was, so the four outputs are always written. If the cells gave
    // nothing, `packed` is still 0 and the outputs are the parts of 0; the result tells the two
    // cases apart.
    int r = 0, g = 0, b = 0, a = 0;
    DecodeRGB(packed, r, g, b, a);
    red = static_cast<unsigned>(r);
    green = static_cast<unsigned>(g);
    blue = static_cast<unsigned>(b);
    alpha = static_cast<unsigned>(a);
    return result;
  }
  /// The same colour: the table has no other.
  QelResult GetColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) override {
    return GetTextColor(red, green, blue, alpha);
  }
  QelResult SetTextColor(unsigned red, unsigned green, unsigned blue, unsigned) override {
    // Tested while still unsigned, before the casts to `int` below.
    if (!IsAdmissibleColor(red, green, blue)) return kQelInvalidArg;
    int packed = 0;
    // The caller's alpha is not used: the colour is packed with 0 in its place, whatever was
    // passed.
    EncodeRGB(static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue), 0, packed);
    return WithCells(
        [&](QelIDftSubTable& cells) { return cells.SetProperty(Property::Color, packed); });
  }

  // The second argument may differ from the method's name, as with `StrikeThru` and `Strike`.
  // These flags are written as 1 or 0; subscript stands apart below because its "on" is another
  // number.
  QEL_TABLE_FLAG(Bold, Bold)
  QEL_TABLE_FLAG(Italic, Italic)
  QEL_TABLE_FLAG(Underline, Underline)
  QEL_TABLE_FLAG(Overline, Overline)
  QEL_TABLE_FLAG(StrikeThru, Strike)
  QEL_TABLE_FLAG(Superscript, Superscript)
  QelResult GetSubscript(QelBoolean& on) override { return ReadFlag(Property::Subscript, on); }
  /// The variant form, 2.
  QelResult SetSubscript(QelBoolean on) override {
    // `GetSubscript` still reads this back as 1, since `ReadFlag` takes any number but 0 as on.
    return WriteFlag(Property::Subscript, on ? 2 : 0);
  }

  QelResult GetJustification(QelDrwJustification& justification) override;
  QelResult SetJustification(QelDrwJustification justification) override;

  QelResult GetAnchorPoint(int& code) override {
    const QelIDftTableEditor_var editor = this;
    QEL_REQUIRE_HANDLE(editor);
    // With a selection the code is that of the selected cells; without one it is the anchor of the
    // table as a whole. `SetAnchorPoint` makes the same choice, so a value read and written back
    // under the same selection reaches the same target.
    if (editor->HasSelection()) {
      // Gives the caller a defined code even when the sub-table writes none.
      code = 1;
      return WithCells([&](QelIDftSubTable& cells) { return cells.GetCellAnchor(code); });
    }
    const QelIDftTable_var table = this;
    QEL_REQUIRE_HANDLE(table);
    return table->GetAnchorPoint(&code);
  }
  QelResult SetAnchorPoint(int code) override {
    const QelIDftTableEditor_var editor = this;
    QEL_REQUIRE_HANDLE(editor);
    if (editor->HasSelection()) {
      return WithCells([&](QelIDftSubTable& cells) { return cells.SetCellAnchor(code); });
    }
    const QelIDftTable_var table = this;
    QEL_REQUIRE_HANDLE(table);
    return table->SetAnchorPoint(code);
  }

  QelResult GetFrameType(QelDrwFrameType&) override { return kQelNotImplemented; }
  QelResult SetFrameType(QelDrwFrameType) override { return kQelNotImplemented; }
  QelResult GetFrameName(QelUnicodeString&) override { return kQelNotImplemented; }
  QelResult SetFrameName(const QelUnicodeString&) override { return kQelNotImplemented; }

  QelResult GetAutoFlip(QelBoolean& on) override {
    // Set before the model is asked for, so the caller reads "off" when there is no model.
    on = 0;
    return WithModel([&](QelIDrwTableModel& model) { return model.GetAutoFlip(on); });
  }
  QelResult SetAutoFlip(QelBoolean on) override {
    return WithModel([&](QelIDrwTableModel& model) { return model.SetAutoFlip(on); });
  }

  QelResult GetLineSpacingMode(QelDrwLineSpacingDefinition& mode) override {
    int stored = 0;
    const QelResult result = ReadParameter(Parameter::LineSpacingMode, stored);
    // The stored number and the enumerator are converted by a pair of functions, here and in the
    // setter. Both must change together, or a mode would not read back as it was set.
    mode = QelLineSpacingModeOf(stored);
    return result;
  }
  QelResult SetLineSpacingMode(QelDrwLineSpacingDefinition mode) override {
    return WriteParameter(Parameter::LineSpacingMode, QelStoredLineSpacingMode(mode));
  }
  QEL_TABLE_PARAMETER(LineSpacing, LineSpacing)
  QEL_TABLE_PROPERTY(FontRatio, CharacterScale)
  QEL_TABLE_PARAMETER(FontSlant, CharacterSlant)
  QelResult GetFontPitch(QelDrwPitchDefinition& pitch) override {
    int stored = 0;
    const QelResult result = ReadParameter(Parameter::FontPitch, stored);
    // Unlike the line spacing mode, the pitch is stored as the enumerator's own number, so
    // renumbering the enumeration would change what stored tables mean.
    pitch = static_cast<QelDrwPitchDefinition>(stored);
    return result;
  }
  QelResult SetFontPitch(QelDrwPitchDefinition pitch) override {
    return WriteParameter(Parameter::FontPitch, static_cast<int>(pitch));
  }
  QEL_TABLE_PROPERTY(CharacterSpacing, Expansion)
  QelResult GetUnitDisplayMode(QelDrwUnitDisplayMode& mode) override {
    return WithCells([&](QelIDftSubTable& cells) { return cells.GetUnitDisplayMode(mode); });
  }
  QelResult SetUnitDisplayMode(QelDrwUnitDisplayMode mode) override {
    return WithCells([&](QelIDftSubTable& cells) { return cells.SetUnitDisplayMode(mode); });
  }

  /// 1 when the table follows the scale, 0 when it keeps its size on the sheet.
  QelResult GetScaleMode(int& mode) override {
    int stored = 0;
    QelResult read = kQelOk;
    // The block answers `kQelOk` whatever the model said, so that `QEL_TRY` leaves only for a
    // missing model. The model's own result is kept in `read`, and a failure there becomes
    // `kQelUnexpected`.
    QEL_TRY(WithModel([&](QelIDrwTableModel& model) {
      read = model.GetScaleMode(stored);
      return kQelOk;
    }));
    if (!QEL_CHECK(QelSucceeded(read))) return kQelUnexpected;
    if (!QEL_CHECK_MSG(stored == 0 || stored == 1, "Invalid scale mode!")) return kQelFail;
    // Reached only with 0 or 1; on each earlier return the caller's `mode` is untouched. `read` is
    // returned rather than `kQelOk`, to pass on a success code of another kind.
    mode = stored;
    return read;
  }
  QelResult SetScaleMode(int mode) override {
    if (!QEL_CHECK_MSG(mode == 0 || mode == 1, "Invalid scale mode!")) return kQelInvalidArg;
    return WithModel([&](QelIDrwTableModel& model) { return model.SetScaleMode(mode); });
  }

  QelResult GetTextBoxDisplay(QelDftTextBoxDisplay&) override { return kQelNotImplemented; }
  QelResult SetTextBoxDisplay(QelDftTextBoxDisplay) override { return kQelNotImplemented; }
  QelResult GetTextBackField(int& backField) override {
    int stored = 0;
    const QelResult result = ReadParameter(Parameter::BackField, stored);
    // A stored 5 would be answered as 1. The setter stores its argument as it comes.
    backField = stored != 0 ? 1 : 0;
    return result;
  }
  QelResult SetTextBackField(int backField) override {
    return WriteParameter(Parameter::BackField, backField);
  }
  QEL_TABLE_PARAMETER(SuperscriptOffsetFactor, SuperscriptOffset)
  QEL_TABLE_PARAMETER(SubscriptOffsetFactor, SubscriptOffset)
  QEL_TABLE_PARAMETER(SuperscriptSizeFactor, SuperscriptSize)
  QEL_TABLE_PARAMETER(SubscriptSizeFactor, SubscriptSize)

  QelResult GetBlanking(int& blanking) override {
    return WithModel([&](QelIDrwTableModel& model) { return model.GetBlanking(blanking); });
  }
  QelResult SetBlanking(int blanking) override {
    return WithModel([&](QelIDrwTableModel& model) { return model.SetBlanking(blanking); });
  }

  /// One type, 0: the caller frees the array, which must arrive null.
  QelResult GetSupportedAnchorTypes(int& count, QelDrwAnchorType** types) override {
    // A pointer that is not null is refused rather than overwritten, as the array it names would
    // be lost to its owner.
    if (!types || *types) return kQelFail;
    // Asked before the allocation, so that leaving here has no memory to give back.
    QEL_TRY(QelLiving(this));
    *types = static_cast<QelDrwAnchorType*>(std::malloc(sizeof(QelDrwAnchorType)));
    if (!*types) return kQelFail;
    count = 1;
    (*types)[0] = QelDrwAnchorType::Text;
    return kQelClassValue;
  }

 private:
  template <class Call>
  QelResult WithCells(Call call) {
    // Held for the length of the call, so a block passed in must not keep the reference after it
    // returns. The block's result is handed on unchanged.
    const QelIDftSubTable_var cells = this;
    QEL_REQUIRE_HANDLE(cells);
    return call(*cells);
  }
  template <class Call>
  QelResult WithModel(Call call) {
    const QelIDrwTableModel_var model = this;
    QEL_REQUIRE_HANDLE(model);
    return call(*model);
  }

  QelResult ReadFlag(Property property, QelBoolean& on) {
    int value = 0;
    int uniform = 1;
    const QelResult result = WithCells(
        [&](QelIDftSubTable& cells) { return cells.GetProperty(property, value, uniform); });
    // Written on failure too: `value` starts at 0, so the flag is off unless the cells gave
    // something else.
    on = value != 0 ? 1 : 0;
    return result;
  }
  QelResult WriteFlag(Property property, int value) {
    return WithCells([&](QelIDftSubTable& cells) { return cells.SetProperty(property, value); });
  }
  QelResult ReadReal(Property property, double& value) {
    int uniform = 1;
    return WithCells(
        [&](QelIDftSubTable& cells) { return cells.GetProperty(property, value, uniform); });
  }
  QelResult WriteReal(Property property, double value) {
    return WithCells([&](QelIDftSubTable& cells) { return cells.SetProperty(property, value); });
  }
  template <class Value>
  QelResult ReadParameter(Parameter parameter, Value& value) {
    // `Value` selects the sub-table's overload: `int` for modes, pitch and back field, `double`
    // for spacing, slant and factors. Enumerations are converted by the callers first.
    return WithCells(
        [&](QelIDftSubTable& cells) { return cells.GetTextParameter(parameter, value); });
  }
  template <class Value>
  QelResult WriteParameter(Parameter parameter, Value value) {
    return WithCells(
        [&](QelIDftSubTable& cells) { return cells.SetTextParameter(parameter, value); });
  }

  /// The editor's block, or every cell without one; `kQelFail` when a bound is still 0.
  QelResult JustifiedBlock(QelIDftTable& table, int (&block)[4]);
};

QelResult QelDrwTableTextProp::JustifiedBlock(QelIDftTable& table, int (&block)[4]) {
  const QelIDftTableEditor_var editor = this;
  QEL_REQUIRE_HANDLE(editor);
  QEL_TRY(editor->GetSelection(&block[0], &block[1], &block[2], &block[3]));
  // The bounds are first row, first column, last row, last column, counted from 1. Four zeros mean
  // no selection: a table of 3 rows and 4 columns then gives 1, 1, 3, 4.
  if (block[0] == 0 && block[1] == 0 && block[2] == 0 && block[3] == 0) {
    block[0] = 1;
    block[1] = 1;
    QEL_TRY(table.GetNbRows(&block[2]));
    QEL_TRY(table.GetNbColumns(&block[3]));
  }
  // Also catches a table without rows or columns, whose count has just left a 0 in the block.
  if (block[0] == 0 || block[1] == 0 || block[2] == 0 || block[3] == 0 || block[0] > block[2]) {
    return kQelFail;
  }
  return kQelOk;
}

QelResult QelDrwTableTextProp::GetJustification(QelDrwJustification& justification) {
  const QelIDftTable_var table = this;
  QEL_REQUIRE_HANDLE(table);
  int block[4] = {};
  QEL_TRY(JustifiedBlock(*table, block));
  // 0 stands for "no cell read yet"; the first anchor read replaces it and is what the others are
  // compared with.
  int first = 0;
  int anchor = 1;
  QelResult last = kQelOk;
  for (int row = block[0]; row <= block[2]; ++row) {
    for (int column = block[1]; column <= block[3]; ++column) {
      last = table->GetCellAlignment(row, column, &anchor);
      if (first == 0) first = anchor;
      // Whole anchor codes are compared, the row part included. The first difference ends the
      // search, and the caller gets the first cell's justification together with `kQelNotUniform`.
      if (anchor != first || last == kQelNotUniform) {
        justification = JustificationOf(first);
        return kQelNotUniform;
      }
    }
  }
  if (QelFailed(last)) return last;
  justification = JustificationOf(anchor);
  return kQelOk;
}

QelResult QelDrwTableTextProp::SetJustification(QelDrwJustification justification) {
  const QelIDftTable_var table = this;
  QEL_REQUIRE_HANDLE(table);
  int block[4] = {};
  QEL_TRY(JustifiedBlock(*table, block));
  // What every cell would refuse is refused once, before a cell is touched.
  QelDrwGridAnchor::Column justified{};
  if (!QelDrwGridAnchor::ColumnOf(justification, justified)) return kQelInvalidArg;
  int anchor = 1;
  QelResult last = kQelOk;
  for (int row = block[0]; row <= block[2]; ++row) {
    for (int column = block[1]; column <= block[3]; ++column) {
      // Each cell's anchor is read before it is written, because only its column is replaced:
      // cells at different heights keep them under the new justification. A failed read stops the
      // walk, and the cells before it stay changed.
      QEL_TRY(table->GetCellAlignment(row, column, &anchor));
      last = table->SetCellAlignment(row, column,
                                     QelDrwGridAnchor(anchor).WithColumn(justified).Code());
    }
  }
  return last;
}

// Makes this class the one that answers for `QelIDrwTextProperties` on a `DfDrwTable`.
QEL_BIND(DfDrwTable, QelIDrwTextProperties, QelDrwTableTextProp);
