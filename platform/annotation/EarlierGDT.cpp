// The tolerance frame of earlier releases: rows of plain strings, whose value types and modifiers
// are glyphs of `SymbolList` inside the strings. It has no display: it is there to be migrated.

#include <algorithm>

#include "platform/annotation/EarlierTextProperties.h"
#include "platform/annotation/QelDrwAnnotationComponent.h"
#include "platform/annotation/QelDrwExtITextProperties.h"
#include "platform/annotation/QelIDrwGDT.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelLateType.h"
#include "platform/fonts/QelSymbolList.h"
#include "platform/visu/QelColor.h"

namespace {

const QelAttrKey kTypes = QelISpecAttrKey::Intern("GDTRowTypes", kQelIntegerListAttr);
const QelAttrKey kBoxes = QelISpecAttrKey::Intern("GDTRowBoxes", kQelIntegerListAttr);
const QelAttrKey kStrings = QelISpecAttrKey::Intern("GDTStrings", kQelStringListAttr);
const QelAttrKey kColumn = QelISpecAttrKey::Intern("GDTAnchorColumn", kQelIntegerAttr);
const QelAttrKey kLine = QelISpecAttrKey::Intern("GDTAnchorLine", kQelIntegerAttr);
const QelAttrKey kFontSize = QelISpecAttrKey::Intern("GDTFontSize", kQelRealAttr);
const QelAttrKey kColor = QelISpecAttrKey::Intern("GDTColor", kQelIntegerAttr);

constexpr int kTopLine = 2;
constexpr double kUsualFontSize = 3.5;

[[maybe_unused]] const QelLateType& kType =
    QelLateType::Extend(DfDrwGDT, {{kTypes},
                                   {kBoxes},
                                   {kStrings},
                                   {kColumn, 0},
                                   {kLine, kTopLine},
                                   {kFontSize, kUsualFontSize},
                                   {kColor, static_cast<int>(kQelBlack.ToWord())}});

/// The entry of `SymbolList` of each modifier from 1.
constexpr int kModifierEntries[] = {26, 25, 27, 24, 28, 29};

QelUnicodeString Compose(bool prefix, const QelUnicodeString& value, QelDrwGDTModifier modifier) {
  QelUnicodeString text;
  if (prefix) text += SymbolList[0].character;
  text += value;
  const int code = static_cast<int>(modifier);
  if (code >= 1 && code <= static_cast<int>(std::size(kModifierEntries))) {
    text += SymbolList[kModifierEntries[code - 1]].character;
  }
  return text;
}

void Split(const QelUnicodeString& text, bool withPrefix, bool& prefix, QelUnicodeString& value,
           QelDrwGDTModifier& modifier) {
  std::u16string_view rest = text.View();
  prefix = withPrefix && !rest.empty() && rest.front() == SymbolList[0].character;
  if (prefix) rest.remove_prefix(1);
  modifier = QelDrwGDTModifier::None;
  for (std::size_t code = 1; !rest.empty() && code <= std::size(kModifierEntries); ++code) {
    if (rest.back() != SymbolList[kModifierEntries[code - 1]].character) continue;
    modifier = QelDrwGDTModifier{static_cast<int>(code)};
    rest.remove_suffix(1);
    break;
  }
  value = QelUnicodeString(rest);
}

class EarlierGDT : public QelDrwAnnotationComponent, public virtual QelIDrwGDT {
  QEL_CLASS(EarlierGDT, QelDrwAnnotationComponent);

 public:
  using QelDrwAnnotationComponent::GetType;
  int GetNbRow() override { return Attributes().GetListSize(kTypes); }
  int GetNbBox(int row) override { return HasRow(row) ? Boxes(row) - 1 : -1; }
  void SetType(int row, int type) override {
    if (HasRow(row)) {
      QelIgnoreResult(Attributes().SetInteger(kTypes, type, row));
    } else if (row == GetNbRow() + 1) {
      QelIgnoreResult(Attributes().SetInteger(kTypes, type));
      QelIgnoreResult(Attributes().SetInteger(kBoxes, 0));
    }
  }
  void SetValue(int row, QelDrwGDTValueType type, const QelUnicodeString& value,
                QelDrwGDTModifier modifier) override {
    if (row == GetNbRow() + 1) SetType(row, 0);
    Write(row, 0, Compose(type == QelDrwGDTValueType::Diameter, value, modifier));
  }
  void AppendBox(int row, const QelUnicodeString& value, QelDrwGDTModifier modifier) override {
    if (HasRow(row)) Write(row, Boxes(row), Compose(false, value, modifier));
  }
  void SetString(int row, int box, const QelUnicodeString& value,
                 QelDrwGDTModifier modifier) override {
    Write(row, box, Compose(false, value, modifier));
  }
  void Truncate(int row, int box) override {
    if (!HasRow(row) || box < 0) return;
    for (int b = Boxes(row) - 1; b >= box; --b) {
      QelIgnoreResult(Attributes().RemoveElement(kStrings, Index(row, b)));
    }
    QelIgnoreResult(Attributes().SetInteger(kBoxes, std::min(box, Boxes(row)), row));
  }
  int GetType(int row) override { return HasRow(row) ? Attributes().GetInteger(kTypes, row) : 0; }
  void GetValue(int row, QelDrwGDTValueType& type, QelUnicodeString& value,
                QelDrwGDTModifier& modifier) override {
    bool prefix = false;
    Split(Read(row, 0), true, prefix, value, modifier);
    type = prefix ? QelDrwGDTValueType::Diameter : QelDrwGDTValueType::None;
  }
  void GetString(int row, int box, QelUnicodeString& value, QelDrwGDTModifier& modifier) override {
    bool prefix = false;
    Split(Read(row, box), false, prefix, value, modifier);
  }
  void GetAnchor(int& h, int& v) override {
    h = Attributes().GetInteger(kColumn);
    v = Attributes().GetInteger(kLine);
  }
  void SetAnchor(int h, int v) override {
    QelIgnoreResult(Attributes().SetInteger(kColumn, h));
    QelIgnoreResult(Attributes().SetInteger(kLine, v));
  }

 private:
  QelISpecAttrAccess& Attributes() { return *QelISpecAttrAccess_var(this); }
  bool HasRow(int row) { return row >= 1 && row <= GetNbRow(); }
  /// As stored, within what the strings can hold: a damaged count reads as 0 or their number.
  int Boxes(int row) {
    return std::clamp(Attributes().GetInteger(kBoxes, row), 0, Attributes().GetListSize(kStrings));
  }
  /// The position of a box among the strings, at most one past the last: the counts of a damaged
  /// document can add up to more than an int holds.
  int Index(int row, int box) {
    const int end = Attributes().GetListSize(kStrings) + 1;
    int index = std::min(1 + box, end);
    for (int r = 1; r < row && index < end; ++r) index += std::min(Boxes(r), end - index);
    return index;
  }
  QelUnicodeString Read(int row, int box) {
    if (!HasRow(row) || box < 0 || box >= Boxes(row)) return {};
    return Attributes().GetString(kStrings, Index(row, box));
  }
  /// Rewrites a box, or appends the one after the last.
  void Write(int row, int box, const QelUnicodeString& text) {
    if (!HasRow(row) || box < 0 || box > Boxes(row)) return;
    if (box < Boxes(row)) {
      QelIgnoreResult(Attributes().SetString(kStrings, text, Index(row, box)));
      return;
    }
    QelListValQelUnicodeString strings = Attributes().GetStrings(kStrings);
    strings.InsertAt(Index(row, box), text);
    QelIgnoreResult(Attributes().SetStrings(kStrings, std::move(strings)));
    QelIgnoreResult(Attributes().SetInteger(kBoxes, box + 1, row));
  }
};

/// One size and one colour for all the texts of the frame.
class EarlierGDTProperties : public EarlierTextProperties<kFontSize, kColor> {
  QEL_CLASS(EarlierGDTProperties, QelDrwExtITextProperties);
};

}  // namespace

QEL_BIND(DfDrwGDT, QelIDrwGDT, EarlierGDT);
QEL_BIND(DfDrwGDT, QelIDrwTextProperties, EarlierGDTProperties);
