// The public interface of a welding symbol, over its stored lists and its packed parameter.

#include "QelDftTextRange.h"
#include "QelDftWeldingData.h"
#include "QelIDrwWeldingModel.h"

#include "platform/annotation/QelDftAnnotationAdapter.h"
#include "platform/annotation/QelIDftTextProperties.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDftWelding.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/system/QelBuffer.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

constexpr int kByteMax = 255;

// The list of integers that holds symbols, contours and finishes. Its elements count from 1, and
// an element is either one whole value or several packed bytes.
QelAttrKey Symbols() { return QelKeySetDraftCatalog::GetKeyDrwWeldingWeldingSymbols(); }
// One integer shared by the side swap, the identification side and the forced tail, each in its
// own bits; it is changed through WriteByte, which keeps the others.
QelAttrKey IdentificationWord() {
  return QelKeySetDraftCatalog::GetKeyDrwWeldingIdentificationLine();
}
QelAttrKey Staggered() { return QelKeySetDraftCatalog::GetKeyDrwWeldingIsStaggered(); }
QelAttrKey Texts() { return QelKeySetDraftCatalog::GetKeyDrwWeldingEncodedStrings(); }

bool IsByte(int value) { return value >= 0 && value <= kByteMax; }

/// Writes `value` at `index` from 1, first filling the list with zeros up to it; an index of 0 or
/// below appends.
QelResult SetListElement(QelISpecAttrAccess& attributes, int value, int index) {
  // With two elements and index 5, zeros go to 3 and 4 before the value goes to 5. For index 3, or
  // for an append, the loop has nothing to fill.
  const int size = attributes.GetListSize(Symbols());
  if (index >= 1 && index <= size) return attributes.SetInteger(Symbols(), value, index);
  for (int element = size + 1; element < index; ++element) {
    QEL_TRY(attributes.SetInteger(Symbols(), 0, element));
  }
  return attributes.SetInteger(Symbols(), value, index >= 1 ? index : size + 1);
}

QelResult WriteSlot(QelISpecAttrAccess& attributes, QelDftWeldSlot slot, int value) {
  if (!slot.wholeElement) {
    // A packed element also holds other fields, so it is read first and only the eight bits at
    // `shift` are replaced: 3 put at shift 8 into 0x0102 gives 0x0302.
    const int element = attributes.GetInteger(Symbols(), slot.element);
    value = BitField{.shift = slot.shift, .width = 8}.With(element, value);
  }
  return SetListElement(attributes, value, slot.element);
}

bool StandsOnBothSides(int symbol) {
  return QelDftWeldingData::GetKind(QelDftWeldField::Symbol, symbol).place ==
         QelDftWeldPlace::OnBothSides;
}

}  // namespace

/// The public interface of a welding symbol. Each operation reads the model version afresh; a
/// symbol of the earlier layout has its list rewritten before a write at position 2 or 3 or a read
/// of text 6 and above.
class QelEDftWelding : public QelDftAnnotationAdapter, public virtual QelIDftWelding {
  GLOSSMARK_CLASS(QelEDftWelding, QelDftAnnotationAdapter);

 public:
  QelResult SetSymbol(int symbol, int side, int position) override;
  QelResult SetSymbolName(QelUnicodeString name, int side, int position) override;
  QelResult GetSymbol(int* symbol, int side, int position) override;
  QelResult GetSymbolName(QelUnicodeString& name, int side, int position) override;
  QelResult SetContour(int contour, int side, int position) override;
  QelResult SetContourName(QelUnicodeString name, int side, int position) override;
  QelResult GetContour(int* contour, int side, int position) override;
  QelResult GetContourName(QelUnicodeString& name, int side, int position) override;
  QelResult SetFinish(int finish, int side) override;
  QelResult SetFinishName(QelUnicodeString name, int side) override;
  QelResult GetFinish(int* finish, int side) override;
  QelResult GetFinishName(QelUnicodeString& name, int side) override;
  QelResult SetSideSwap(int swap) override;
  QelResult GetSideSwap(int* swap) override;
  QelResult SetIdentificationLine(int side) override;
  QelResult GetIdentificationLine(int* side) override;
  QelResult MakeSymmetric(int mode) override;
  QelResult GetSymmetry(int* state) override;
  QelResult GetTextRange(int index, QelIDftTextRange** range) override;
  QelResult GetTextProperties(QelIDftTextProperties** properties) override;
  QelResult ReservedOperation(int first, int second) override;
  QelResult SetForcedTail(int forced) override;
  QelResult GetForcedTail(int* forced) override;
  QelResult SetStaggered(bool staggered) override;
  bool IsStaggered() override;

 private:
  /// Where a field stands; with `forWrite`, after rewriting an earlier list that keeps the field
  /// in a later element. Element -1 with the failure in `refusal` for a side or position outside
  /// the symbol, or a symbol without its attributes or model.
  QelDftWeldSlot FindSlot(QelDftWeldField field, int side, int position, bool forWrite = false);
  QelResult WriteField(QelDftWeldField field, int value, int side, int position);
  QelResult ReadField(QelDftWeldField field, int* value, int side, int position);
  QelResult ReadName(QelDftWeldField field, QelUnicodeString& name, int side, int position);
  QelResult WriteByte(BitField field, int value);
  QelResult ReadByte(BitField field, int* value);
  /// The plain text of a text, empty for none.
  QelUnicodeString ReadText(int index);
  /// The stored string, when the list holds one there.
  QelResult CopyText(int from, int to);
};

// Keeps the rule that a symbol standing on both sides is stored on both. Writing one copies it to
// the partner side, and replacing one by a one-sided symbol clears the partner, which would
// otherwise keep half of the old pair.
QelResult QelEDftWelding::SetSymbol(int symbol, int side, int position) {
  // Checked before FindSlot, so an unknown number is refused without the list being rewritten.
  if (!QelDftWeldingData::IsKnown(QelDftWeldField::Symbol, symbol)) return kQelInvalidArg;
  const QelDftWeldSlot slot = FindSlot(QelDftWeldField::Symbol, side, position, true);
  if (slot.element < 0) return slot.refusal;
  const QelISpecAttrAccess_var attributes = this;
  QEL_TRY(SetListElement(*attributes, symbol, slot.element));
  // Needs no `forWrite`: the first FindSlot has already rewritten the list if this position
  // required it, and both slots must come from the same layout.
  const QelDftWeldSlot partner = FindSlot(QelDftWeldField::Symbol, 3 - side, position);
  if (StandsOnBothSides(symbol)) return SetListElement(*attributes, symbol, partner.element);
  // For example, with a two-sided symbol stored on sides 1 and 2, setting a one-sided symbol on
  // side 1 finds the old one still on side 2 and puts 0 there.
  if (StandsOnBothSides(QelDftWeldingData::ReadSlot(*attributes, partner))) {
    return SetListElement(*attributes, 0, partner.element);
  }
  return kQelOk;
}

QelResult QelEDftWelding::SetContour(int contour, int side, int position) {
  return WriteField(QelDftWeldField::Contour, contour, side, position);
}

QelResult QelEDftWelding::SetFinish(int finish, int side) {
  // The finish belongs to the side as a whole; position 1 is passed because FindSlot refuses a
  // position that is not valid.
  return WriteField(QelDftWeldField::Finish, finish, side, 1);
}

QelResult QelEDftWelding::GetSymbol(int* symbol, int side, int position) {
  return ReadField(QelDftWeldField::Symbol, symbol, side, position);
}

QelResult QelEDftWelding::GetContour(int* contour, int side, int position) {
  return ReadField(QelDftWeldField::Contour, contour, side, position);
}

QelResult QelEDftWelding::GetFinish(int* finish, int side) {
  return ReadField(QelDftWeldField::Finish, finish, side, 1);
}

QelResult QelEDftWelding::SetSymbolName(QelUnicodeString name, int side, int position) {
  // Goes through the number, so the checks and the two-sided rule of SetSymbol hold for names too.
  return SetSymbol(QelDftWeldingData::GetNumber(QelDftWeldField::Symbol, name), side, position);
}

QelResult QelEDftWelding::SetContourName(QelUnicodeString name, int side, int position) {
  return SetContour(QelDftWeldingData::GetNumber(QelDftWeldField::Contour, name), side, position);
}

QelResult QelEDftWelding::SetFinishName(QelUnicodeString name, int side) {
  return SetFinish(QelDftWeldingData::GetNumber(QelDftWeldField::Finish, name), side);
}

QelResult QelEDftWelding::GetSymbolName(QelUnicodeString& name, int side, int position) {
  return ReadName(QelDftWeldField::Symbol, name, side, position);
}

QelResult QelEDftWelding::GetContourName(QelUnicodeString& name, int side, int position) {
  return ReadName(QelDftWeldField::Contour, name, side, position);
}

QelResult QelEDftWelding::GetFinishName(QelUnicodeString& name, int side) {
  return ReadName(QelDftWeldField::Finish, name, side, 1);
}

// Accepts any value from 0 to 255. InitVisuData treats each value but 0 as swapped.
QelResult QelEDftWelding::SetSideSwap(int swap) { return WriteByte(kWeldingSideSwapBits, swap); }
QelResult QelEDftWelding::GetSideSwap(int* swap) { return ReadByte(kWeldingSideSwapBits, swap); }
QelResult QelEDftWelding::SetIdentificationLine(int side) {
  return WriteByte(kWeldingIdentificationBits, side);
}
QelResult QelEDftWelding::GetIdentificationLine(int* side) {
  return ReadByte(kWeldingIdentificationBits, side);
}
QelResult QelEDftWelding::SetForcedTail(int forced) {
  return WriteByte(kWeldingForcedTailBits, forced);
}
QelResult QelEDftWelding::GetForcedTail(int* forced) {
  return ReadByte(kWeldingForcedTailBits, forced);
}

// Copies the symbol, contour, size text and length text at position 1 from one side to the other.
// Side 1 is the source if it has a symbol, else side 2; with neither, nothing is written and the
// call succeeds. The finish and further positions are not copied. A step that fails ends the copy
// and earlier steps stay written.
QelResult QelEDftWelding::MakeSymmetric(int mode) {
  if (mode != 0) return kQelFail;
  // Indexed by side, so element 0 is unused.
  int symbols[kWeldingSides + 1] = {};
  QEL_TRY(GetSymbol(&symbols[1], 1, 1));
  QEL_TRY(GetSymbol(&symbols[2], 2, 1));
  const int from = symbols[1] != 0 ? 1 : symbols[2] != 0 ? 2 : 0;
  if (from == 0) return kQelOk;
  const int to = 3 - from;
  int contour = 0;
  QEL_TRY(SetSymbol(symbols[from], to, 1));
  QEL_TRY(GetContour(&contour, from, 1));
  QEL_TRY(SetContour(contour, to, 1));
  using Data = QelDftWeldingData;
  // GetPlace counts rows from 0 and sides count from 1, hence the - 1: with `from` 2 and `to` 1,
  // the size text of row 1 goes to row 0.
  QEL_TRY(CopyText(Data::GetPlace(QelDftWeldingPair::Size, from - 1),
                   Data::GetPlace(QelDftWeldingPair::Size, to - 1)));
  return CopyText(Data::GetPlace(QelDftWeldingPair::Length, from - 1),
                  Data::GetPlace(QelDftWeldingPair::Length, to - 1));
}

// Compares position 1 of both sides. State 0 means the same symbol with sizes that agree, 1 the
// same symbol with different sizes, 2 different symbols, and 3, returned with a failure, a layout
// version 0 symbol that lacks a weld on some side. Sizes 5 and 5 give 0, 5 and 7 give 1, and 5 and
// an empty text give 0, because a size given on one side only is taken to hold for both.
QelResult QelEDftWelding::GetSymmetry(int* state) {
  if (!state) return kQelFail;
  int first = 0;
  int second = 0;
  QEL_TRY(GetSymbol(&first, 1, 1));
  QEL_TRY(GetSymbol(&second, 2, 1));
  // Later versions go on with a missing weld: one missing side compares as different and gives 2,
  // and two missing sides compare as equal and are judged by their size texts.
  if ((first == 0 || second == 0) && QelDftWeldingData::GetLayoutVersion(this) == 0) {
    *state = 3;
    return kQelFail;
  }
  if (first != second) {
    *state = 2;
    return kQelOk;
  }
  const QelUnicodeString size1 = ReadText(QelDftWeldingData::GetPlace(QelDftWeldingPair::Size, 0));
  const QelUnicodeString size2 = ReadText(QelDftWeldingData::GetPlace(QelDftWeldingPair::Size, 1));
  *state = size1 == size2 || size1.IsEmpty() || size2.IsEmpty() ? 0 : 1;
  return kQelOk;
}

QelResult QelEDftWelding::GetTextRange(int index, QelIDftTextRange** range) {
  if (!range) return kQelFail;
  // A range past the texts would write a stray one.
  if (index < 1 || index > kWeldingTexts) return kQelInvalidArg;
  QEL_TRY(QelLiving(this));
  const QelIDrwWeldingModel_var model = this;
  const QelISpecAttrAccess_var attributes = this;
  QEL_REQUIRE_HANDLE(model);
  QEL_REQUIRE_HANDLE(attributes);
  int stored = 0;
  const QelResult version = model->GetGlobalParameter(QelDrwWeldingParameter::Version, stored);
  // Texts from this number on exist only in the current layout, so asking for one changes what an
  // earlier symbol stores. A caller that must leave the symbol untouched has to test the layout
  // first, as the drawing does.
  if (index >= kEarlierWeldingTexts + 1 &&
      !QelDftWeldingData::HasCurrentLayout(QelDftWeldingData::GetLayoutVersion(*attributes))) {
    QEL_TRY(QelDftWeldingData::UpgradeSymbolLayout(this));
  }
  if (!attributes->HasAttribute(Texts())) return kQelFail;
  // The range works on the stored list through `attributes` and is tied to this index, so it is an
  // access to the text and not a copy of it. Detach passes its reference to the caller, who has to
  // release it.
  const auto text = QelMake<QelDftTextRange>(attributes, Texts(), index, 0, 0);
  *range = QelIDftTextRange_var(text).Detach();
  return version;
}

QelResult QelEDftWelding::GetTextProperties(QelIDftTextProperties** properties) {
  if (!properties) return kQelFail;
  // Without the interface the caller gets a null pointer together with kQelNoInterface.
  QelIDftTextProperties_var found = this;
  *properties = found.Detach();
  return *properties ? kQelOk : kQelNoInterface;
}

QelResult QelEDftWelding::ReservedOperation(int, int) { return kQelNotImplemented; }

QelResult QelEDftWelding::SetStaggered(bool staggered) {
  QEL_TRY(QelLiving(this));
  const QelISpecAttrAccess_var attributes = this;
  QEL_REQUIRE_HANDLE(attributes);
  return attributes->SetInteger(Staggered(), staggered ? 1 : 0);
}

bool QelEDftWelding::IsStaggered() {
  const QelISpecAttrAccess_var attributes = this;
  // The return type leaves no room for an error, so a symbol without attributes reads as not
  // staggered.
  if (!QEL_CHECK_HANDLE(attributes)) return false;
  return attributes->GetInteger(Staggered()) > 0;
}

QelDftWeldSlot QelEDftWelding::FindSlot(QelDftWeldField field, int side, int position,
                                        bool forWrite) {
  const QelDftWeldSlot invalid{.element = -1, .refusal = kQelInvalidArg};
  // The arguments are checked before the object is touched, so a bad side or position gives
  // kQelInvalidArg whatever state the symbol is in.
  if (!QelDftWeldingData::IsValidSide(side) || !QelDftWeldingData::IsValidPosition(position)) {
    return invalid;
  }
  if (const QelResult living = QelLiving(this); QelFailed(living)) {
    return {.element = -1, .refusal = living};
  }
  const QelISpecAttrAccess_var attributes = this;
  const QelIDrwWeldingModel_var model = this;
  if (!QEL_CHECK_HANDLE(attributes) || !QEL_CHECK_HANDLE(model)) {
    return {.element = -1, .refusal = kQelUnexpected};
  }
  bool current =
      QelDftWeldingData::HasCurrentLayout(QelDftWeldingData::GetLayoutVersion(*attributes));
  // Reads, finishes and writes at position 1 leave an earlier list in its own layout. Only a
  // symbol or contour written at a later position makes the rewrite necessary.
  if (!current && forWrite && field != QelDftWeldField::Finish && position > 1) {
    if (const QelResult upgraded = QelDftWeldingData::UpgradeSymbolLayout(this);
        QelFailed(upgraded)) {
      return {.element = -1, .refusal = upgraded};
    }
    // The slot below must be taken from the new layout; one of the earlier layout would point at
    // the wrong element of the rewritten list.
    current = true;
  }
  return QelDftWeldingData::GetSlot(current, field, side, position);
}

QelResult QelEDftWelding::WriteField(QelDftWeldField field, int value, int side, int position) {
  const QelDftWeldSlot slot = FindSlot(field, side, position, true);
  if (slot.element < 0) return slot.refusal;
  // A packed slot has eight bits, so 256 would not fit and could reach into the neighbouring
  // field.
  if (!slot.wholeElement && !IsByte(value)) return kQelInvalidArg;
  if (!QelDftWeldingData::IsKnown(field, value)) return kQelInvalidArg;
  const QelISpecAttrAccess_var attributes = this;
  return WriteSlot(*attributes, slot, value);
}

QelResult QelEDftWelding::ReadField(QelDftWeldField field, int* value, int side, int position) {
  const QelDftWeldSlot slot = FindSlot(field, side, position);
  if (slot.element < 0) return slot.refusal;
  // Tested after the slot, so a wrong side or position is reported ahead of a null pointer.
  if (!value) return kQelFail;
  const QelISpecAttrAccess_var attributes = this;
  *value = QelDftWeldingData::ReadSlot(*attributes, slot);
  return kQelOk;
}

QelResult QelEDftWelding::ReadName(QelDftWeldField field, QelUnicodeString& name, int side,
                                   int position) {
  // `name` is left as it was when this fails. After it, `name` is always assigned: a failed read
  // gives the name of number 0 along with the failure.
  QEL_TRY(QelLiving(this));
  int number = 0;
  const QelResult result = ReadField(field, &number, side, position);
  name = QelDftWeldingData::GetName(field, QelSucceeded(result) ? number : 0);
  return result;
}

QelResult QelEDftWelding::WriteByte(BitField field, int value) {
  QEL_TRY(QelLiving(this));
  const QelISpecAttrAccess_var attributes = this;
  QEL_REQUIRE_HANDLE(attributes);
  if (!IsByte(value)) return kQelInvalidArg;
  // Reads the whole word and writes it back with one field replaced, so setting the forced tail,
  // say, keeps the side swap and the identification side.
  return attributes->SetInteger(IdentificationWord(),
                                field.With(attributes->GetInteger(IdentificationWord()), value));
}

QelResult QelEDftWelding::ReadByte(BitField field, int* value) {
  QEL_TRY(QelLiving(this));
  const QelISpecAttrAccess_var attributes = this;
  QEL_REQUIRE_HANDLE(attributes);
  if (!value) return kQelFail;
  *value = field.Read(attributes->GetInteger(IdentificationWord()));
  return kQelOk;
}

QelUnicodeString QelEDftWelding::ReadText(int index) {
  const QelISpecAttrAccess_var attributes = this;
  if (!attributes) return {};
  // Makes the range directly and not through GetTextRange, so a comparison in GetSymmetry cannot
  // rewrite the list. A text that fails to read comes back empty, which GetSymmetry counts as
  // agreeing with the other size.
  const auto range = QelMake<QelDftTextRange>(attributes, Texts(), index, 0, 0);
  QelBuffer<wchar_t> string;
  QelGoOn(range->GetString(string.Out()), "a text that cannot be read compares as empty");
  return string ? QelUnicodeString(string.Get()) : QelUnicodeString();
}

QelResult QelEDftWelding::CopyText(int from, int to) {
  const QelISpecAttrAccess_var attributes = this;
  // With no stored string at `from`, the call succeeds and the text at `to` keeps what it had.
  if (!attributes || from > attributes->GetListSize(Texts())) return kQelOk;
  // Copies the string as it is stored, not the plain text that ReadText gives, so what is encoded
  // in it goes along.
  return attributes->SetString(Texts(), attributes->GetString(Texts(), from), to);
}

// The same class answers for both interfaces of the feature, the welding one here and the general
// annotation one below.
QEL_BIND_TIE(DfDrwWelding, QelIDftWelding, QelEDftWelding);
QEL_BIND_TIE(DfDrwWelding, QelIDftAnnotation, QelEDftWelding);
