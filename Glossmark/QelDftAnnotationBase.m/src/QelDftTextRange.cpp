/*
 * Gives a range over a string attribute, or over one element of a list of strings, and edits it as
 * runs decoded from the stored encoding. Reads use the runs in `runCache_`; an edit first follows
 * changes made to the stored string by others, then alters the runs and encodes them back. Between
 * OpenEdition and CloseEdition, SetString, InsertAfter and InsertSymbol by name only change the
 * cached runs and answer `kQelFalse`, while the other edits store at once. Positions count from 1,
 * and a range made with 0, 0 asks for the whole text.
 */
#include "QelDftTextRange.h"

#include <limits>
#include <optional>

#include "GlossmarkLimits.h"
#include "QelDrwParserGroup.h"
#include "QelDrwPositionMap.h"
#include "QelDrwRunRange.h"
#include "QelDrwTextCommon.h"
#include "QelDrwTextSpan.h"

#include "platform/annotation/QelIDftTextProperties.h"
#include "platform/annotation/QelTextBasicServices.h"
#include "platform/drafting/QelDftModelToolbox.h"

namespace {

/// Nothing checks the ends of a range, so they may be any numbers.
int Saturated(std::int64_t position) {
  using Limits = std::numeric_limits<int>;
  // Callers form the sum in 64 bits first: 2147483647 + 1 arrives as 2147483648 and leaves as
  // 2147483647 instead of overflowing.
  return static_cast<int>(std::clamp<std::int64_t>(position, Limits::min(), Limits::max()));
}

// `index` counts from 1. Up to one past the end, the element is written alone; further out, the
// list is padded with empty strings and written whole. With 2 elements, index 5 resizes to 4 and
// appends the fifth. The limit applies only where padding is needed.
QelResult WriteElement(QelISpecAttrAccess& owner, QelAttrKey key, int index,
                       const QelUnicodeString& value) {
  if (index < 1) return kQelFail;
  if (index <= owner.GetListSize(key) + 1) return owner.SetString(key, value, index);
  if (index > kMaxPaddedTextListSize) return kQelFail;
  QelListValQelUnicodeString elements = owner.GetStrings(key);
  elements.Items().resize(static_cast<std::size_t>(index) - 1);
  elements.Append(value);
  return owner.SetStrings(key, std::move(elements));
}

struct SymbolCharacter {
  QelUnicodeChar character;
  // Points at the entry of the name list it was found in, so it is valid only as long as that
  // list.
  const QelUnicodeString* name;
};

// Symbols with more than one glyph are left out, since AppendWithSymbols compares single
// characters.
std::vector<SymbolCharacter> SymbolCharactersOf(const QelIDftAnnDataFromStd& standard) {
  std::vector<SymbolCharacter> symbols;
  QelUnicodeString font, glyphs;
  for (const QelUnicodeString& name : standard.GetSymbolNames()) {
    if (QelSucceeded(standard.GetSymbol(name, font, glyphs)) && glyphs.GetLengthInChar() == 1) {
      symbols.push_back({glyphs[0], &name});
    }
  }
  return symbols;
}

// Plain characters are gathered and flushed before each symbol, which keeps the order. If S is a
// symbol's character, "abSc" becomes "ab", the symbol, then "c". A character that two symbols
// share becomes the one listed first.
void AppendWithSymbols(QelListPtrQelDrwTextGroup& runs, const QelUnicodeString& text,
                       QelIDftAnnDataFromStd& standard) {
  const std::vector<SymbolCharacter> symbols = SymbolCharactersOf(standard);
  QelUnicodeString plain;
  for (const QelUnicodeChar character : text) {
    const auto symbol = std::ranges::find(symbols, character, &SymbolCharacter::character);
    if (symbol == symbols.end()) {
      plain += character;
      continue;
    }
    // The exchange empties `plain` as it is handed over; otherwise the text before this symbol
    // would be added again after it.
    QelDrwParserGroup::SetString(&runs, kTextEnd.start, kTextEnd.end, std::exchange(plain, {}));
    QelGoOn(
        QelDrwParserGroup::SetSymbol(&runs, *symbol->name, &standard, kTextEnd.start, kTextEnd.end),
        "a name that the standard lists is one that it knows");
  }
  QelDrwParserGroup::SetString(&runs, kTextEnd.start, kTextEnd.end, plain);
}

/// Documents hold these names as they are, without the ".font" of the font list.
QelUnicodeString DefaultSymbolFont(const QelBaseUnknown_var& annotation) {
  const std::string_view standard = QelAnnViewContAccessTool::GetDrwStandardName(annotation);
  return standard == DftStandardName_ISO || standard == DftStandardName_JIS ? u"SYM2" : u"SYM1";
}

}  // namespace

QelDftTextRange::QelDftTextRange(QelISpecAttrAccess_var owner, QelAttrKey key, int index, int start,
                                 int end)
    : owner_(std::move(owner)), key_(key), index_(index), start_(start), end_(end) {
  Init();
}

// A part shares the owner, key, index and place of its parent, but not its cache or edition. It
// decodes the stored string itself, so it does not see edits that the parent holds back.
QelDftTextRange::QelDftTextRange(int start, int end, const QelDftTextRange* parent) {
  if (parent) {
    owner_ = parent->owner_;
    key_ = parent->key_;
    index_ = parent->index_;
    place_ = parent->place_;
  }
  start_ = start;
  end_ = end;
  Init();
}

QelIDftTextRange_var QelDftTextRange::Over(QelISpecAttrAccess_var owner, QelAttrKey key, int index,
                                           int start, int end) {
  if (QelFailed(QelLiving(owner))) return nullptr;
  return QelIDftTextRange_var(QelMake<QelDftTextRange>(std::move(owner), key, index, start, end));
}

// A range without an owner passes here, and the handle checks of the methods that need one stop
// it. Only an owner that was given and is now gone fails.
QelResult QelDftTextRange::CheckOwner() const {
  return owner_ && owner_->IsNull() ? kQelFail : kQelOk;
}

// Turns 0, 0 into the whole text: three positions give 1 to 3, and an empty text stays 0, 0. Other
// ends stay as given. The GetString call also loads the runs, so later edits can follow what has
// changed since the range was made.
void QelDftTextRange::Init() {
  if (!owner_ || !key_) return;
  QelUnicodeString text;
  // A range over an owner that is gone, or without a standard, stays empty.
  if (QelFailed(GetString(text)) || start_ != 0 || end_ != 0) return;
  // Every symbol holds its position, also one that the standard does not know and that the string
  // therefore leaves out.
  const int positions = GetRuns().TextLength();
  if (positions == 0) return;
  start_ = 1;
  end_ = positions;
}

// An index outside the list reads as an empty string and succeeds, so a range may stand over an
// element that its first write creates.
QelResult QelDftTextRange::GetEncodedString(QelUnicodeString& encoded) {
  QEL_TRY(CheckOwner());
  QEL_REQUIRE_HANDLE(owner_ && key_);
  if (key_->GetValueKind() != QelAttrKind::String) return kQelFail;
  if (!key_->IsList()) {
    encoded = owner_->GetString(key_);
  } else if (index_ >= 1 && index_ <= owner_->GetListSize(key_)) {
    encoded = owner_->GetString(key_, index_);
  } else {
    encoded.Clear();
  }
  return kQelOk;
}

// This overload checks the place itself; UpdateEncodedString has done so before it calls the one
// with a mode.
QelResult QelDftTextRange::SetEncodedString(const QelUnicodeString& encoded) {
  QEL_TRY(CheckPlace());
  return SetEncodedString(encoded, encodingMode::Edit);
}

QelResult QelDftTextRange::SetEncodedString(const QelUnicodeString& encoded, encodingMode) {
  QEL_TRY(CheckOwner());
  QEL_REQUIRE_HANDLE(owner_ && key_);
  if (key_->GetValueKind() != QelAttrKind::String) return kQelFail;
  const QelResult written = key_->IsList() ? WriteElement(*owner_, key_, index_, encoded)
                                           : owner_->SetString(key_, encoded);
  return QelOkIf(QelSucceeded(written));
}

// Loaded runs are handed out without a comparison with the stored string. That comparison belongs
// to FollowStoredText, which edits call first.
QelDftTextRange::Runs& QelDftTextRange::GetRuns() {
  return runCache_.IsLoaded() ? runCache_.Resume() : InitListOfGroup(RunsMode::AsStored);
}

// Decodes the stored string anew and forgets edits held back. When emptied, one run with the
// format of the first remains, so new text takes on the look of the old beginning.
QelDftTextRange::Runs& QelDftTextRange::InitListOfGroup(RunsMode mode) {
  QelUnicodeString stored;
  QelGoOn(GetEncodedString(stored), "without a stored string the runs are those of an empty text");
  Runs& runs = runCache_.Reload(stored);
  heldBack_ = false;
  if (mode == RunsMode::Emptied) {
    // Copied before RemoveAll destroys the run it comes from. This relies on decoding to give at
    // least one run, also for an empty text.
    const QelDrwRunFormat format = runs[1].Format();
    runs.RemoveAll();
    runs.Append(QelDrwTextGroup(format));
  }
  return runs;
}

// Without a `place_` each place passes; with one, a missing owner fails.
QelResult QelDftTextRange::CheckPlace() const {
  return !place_ || (owner_ && place_(*owner_, index_)) ? kQelOk : kQelFail;
}

// The ends are remembered only while nothing is held back, so `heldStart_` and `heldEnd_` stay
// those from before the first held edit, where DropHeldBack returns to.
QelResult QelDftTextRange::FollowStoredText() {
  QEL_TRY(TakeInStoredText());
  if (!heldBack_) {
    heldStart_ = start_;
    heldEnd_ = end_;
  }
  return kQelOk;
}

// When the stored string is no longer the one the runs came from, both ends are carried over to
// the new text. If the map takes 2 to 3 and 3 to 4, a range of 2 to 3 becomes 3 to 4.
QelResult QelDftTextRange::TakeInStoredText() {
  // Runs read at the first write need no following, and a write-back refuses a text that has
  // left its element, which is asked only of a text that has changed.
  QelUnicodeString stored;
  if (!runCache_.IsLoaded() || QelFailed(GetEncodedString(stored)) ||
      stored == *runCache_.Mirrored() || QelFailed(CheckPlace())) {
    return kQelOk;
  }
  // Held edits are not merged with a text that changed underneath: they are dropped and the
  // current edit is refused.
  if (heldBack_) return DropHeldBack();
  // Decoded aside and moved in only once both ends have a position, so a refused edit leaves the
  // old runs and ends in agreement.
  QelDrwTextRunCache fresh;
  const QelDrwPositionMap map(runCache_.Resume(), fresh.Reload(stored));
  const std::optional<int> start = map.Map(start_), end = map.Map(end_);
  if (!start || !end) return kQelInvalidArg;
  runCache_ = std::move(fresh);
  start_ = *start;
  end_ = *end;
  return kQelOk;
}

// Refuses a bad position before following, so the cache and the ends stay as they were.
QelResult QelDftTextRange::FollowStoredTextAt(int start, int end) {
  if (QelDrwRunRange::StartsBeforeText(start, end)) return kQelInvalidArg;
  return FollowStoredText();
}

// Answers an error on purpose, which ends the edit that met the conflict. The edit after it maps
// from the restored runs to the new text.
QelResult QelDftTextRange::DropHeldBack() {
  // What was stored when the edition began to hold edits back, from which the next write follows.
  const QelDrwTextRunCache::Shared base = runCache_.Mirrored();
  runCache_.Reload(base);
  heldBack_ = false;
  start_ = heldStart_;
  end_ = heldEnd_;
  return kQelInvalidArg;
}

// Encodes all runs, so edits held back go out with this write too. GetRuns is called for its
// effect: it loads the runs when nothing has yet.
QelResult QelDftTextRange::UpdateEncodedString(encodingMode mode) {
  QEL_TRY(CheckPlace());
  GetRuns();
  heldBack_ = false;
  // A copy, as a derived range may read its runs anew while it stores them.
  return SetEncodedString(QelUnicodeString(runCache_.Encode()), mode);
}

// `kQelFalse` tells the caller that the edit is in the runs but not yet stored.
QelResult QelDftTextRange::StoreUnlessInEdition(encodingMode mode) {
  if (!inEdition_) return UpdateEncodedString(mode);
  runCache_.KeepAddedEntries();
  heldBack_ = true;
  return kQelFalse;
}

// Hands out the cached runs themselves and no copy: changes made through the pointer are stored
// only by a later write, and a reload replaces them.
QelResult QelDftTextRange::GetListOfGroup(Runs*& runs) {
  QEL_TRY(CheckOwner());
  QEL_REQUIRE_HANDLE(owner_ && key_);
  runs = &GetRuns();
  return kQelOk;
}

// Edits held back are lost, and the next use decodes the stored string again. The ends stay.
QelResult QelDftTextRange::CleanListOfGroup() {
  runCache_.Clear();
  heldBack_ = false;
  return kQelOk;
}

QelResult QelDftTextRange::GetStart(int* start) {
  QEL_TRY(CheckOwner());
  QEL_REQUIRE_POINTER(start);
  *start = start_;
  return kQelOk;
}

// 3 to 5 gives 5 - 3 + 1 = 3. The test for 0 keeps an empty range of 0, 0 from counting as one
// character.
QelResult QelDftTextRange::GetLength(int* length) {
  QEL_TRY(CheckOwner());
  QEL_REQUIRE_POINTER(length);
  *length = end_ == 0 ? 0 : Saturated(std::int64_t{end_} - start_ + 1);
  return kQelOk;
}

QelResult QelDftTextRange::GetSelection(int& start, int& end) const {
  start = start_;
  end = end_;
  return kQelOk;
}

QelResult QelDftTextRange::SetSelection(int start, int end) {
  start_ = start;
  end_ = end;
  return kQelOk;
}

// Symbols are spelled out through the standard, so without one the read fails even for plain text.
QelResult QelDftTextRange::GetString(QelUnicodeString& text) {
  QEL_TRY(CheckOwner());
  const QelIDftAnnDataFromStd_var standard = QelTextBasicServices::GetAnnStandard(owner_);
  QEL_REQUIRE_HANDLE(standard && key_);
  QelDrwParserGroup::GetString(&GetRuns(), start_, end_, standard.Get(), text);
  return kQelOk;
}

// An empty text gives a null pointer together with success, so the result alone does not promise a
// buffer.
QelResult QelDftTextRange::GetString(wchar_t** text) {
  QEL_REQUIRE_POINTER(text);
  QelUnicodeString string;
  const QelResult result = GetString(string);
  *text = string.IsEmpty() ? nullptr : string.ToWideBuffer();
  return result;
}

// The positions count in the whole text, not from the start of this range: out of 3 to 8, 3 to 5
// is given and 1 to 2 fails.
QelResult QelDftTextRange::GetTextRange(QelIDftTextRange** range, int start, int end) {
  QEL_TRY(CheckOwner());
  QEL_REQUIRE_POINTER(range);
  if (start < start_ || end > end_) return kQelFail;
  *range = QelMake<QelDftTextRange>(start, end, this).Detach();
  return kQelOk;
}

QelResult QelDftTextRange::GetTextProperties(QelIDftTextProperties** properties) {
  QEL_TRY(CheckOwner());
  QEL_REQUIRE_POINTER(properties);
  *properties = QelIDftTextProperties_var(this).Detach();
  return *properties ? kQelOk : kQelNoInterface;
}

// Editions do not nest: a second one fails until the first is closed.
QelResult QelDftTextRange::OpenEdition() {
  QEL_TRY(CheckOwner());
  QEL_REQUIRE(!inEdition_);
  inEdition_ = true;
  return kQelOk;
}

// The edition is over even when following fails. Otherwise the text is stored, also when nothing
// was edited.
QelResult QelDftTextRange::CloseEdition() {
  QEL_REQUIRE(inEdition_);
  inEdition_ = false;
  QEL_TRY(FollowStoredText());
  return UpdateEncodedString(encodingMode::WholeText);
}

// Replaces the whole text, whatever part the range covered, and then spans it: "ABC" gives 1 to 3,
// an empty text 1 to 0, whose length is 0.
QelResult QelDftTextRange::SetString(const QelUnicodeString& text) {
  QEL_TRY(CheckOwner());
  const QelIDftAnnDataFromStd_var standard = QelTextBasicServices::GetAnnStandard(owner_);
  QEL_REQUIRE_HANDLE(standard);
  // Must come before the reload below, which clears `heldBack_` and with it the means to notice a
  // conflict.
  QEL_TRY(FollowStoredText());
  AppendWithSymbols(InitListOfGroup(RunsMode::Emptied), text, *standard);
  start_ = 1;
  end_ = text.GetLengthInChar();
  return StoreUnlessInEdition(encodingMode::WholeText);
}

QelResult QelDftTextRange::SetString(const wchar_t* text) {
  return SetString(QelUnicodeString(text));
}

// Apart from an unset start, only the end moves: with 3 characters, 0, 0 becomes 1 to 3, and 2 to
// 4 becomes 2 to 7.
void QelDftTextRange::Grow(int count) {
  if (start_ == 0) start_ = 1;
  end_ = Saturated(std::int64_t{end_} + count);
}

QelResult QelDftTextRange::InsertAfter(const QelUnicodeString& text) {
  QEL_TRY(CheckOwner());
  QEL_TRY(FollowStoredTextAt(Saturated(std::int64_t{end_} + 1)));
  // The position is worked out again, as following the stored text may have moved `end_`.
  QelDrwParserGroup::SetString(&GetRuns(), Saturated(std::int64_t{end_} + 1), 0, text);
  Grow(text.GetLengthInChar());
  return StoreUnlessInEdition(encodingMode::Edit);
}

QelResult QelDftTextRange::InsertAfter(const wchar_t* text) {
  QEL_REQUIRE_POINTER(text);
  return InsertAfter(QelUnicodeString(text));
}

QelResult QelDftTextRange::InsertSymbol(const QelUnicodeString& name, int position) {
  QEL_TRY(CheckOwner());
  if (!QEL_CHECK(!name.IsEmpty())) return kQelInvalidArg;
  // Position 0 is the end of the text.
  if (QelDrwRunRange::StartsBeforeText(position)) return kQelInvalidArg;
  const QelIDftAnnDataFromStd_var standard = QelTextBasicServices::GetAnnStandard(owner_);
  QEL_REQUIRE_HANDLE(standard);
  QEL_TRY(FollowStoredText());
  const QelResult inserted =
      QelDrwParserGroup::SetSymbol(&GetRuns(), name, standard.Get(), position, 0);
  // The range grows only after the symbol is in; a refused one leaves the ends alone.
  QEL_TRY(inserted);
  Grow(1);
  return StoreUnlessInEdition(encodingMode::Edit);
}

QelResult QelDftTextRange::InsertSymbolAfter(const QelUnicodeString& name) {
  return InsertSymbol(name, 0);
}

// The new text becomes part of the range. It is stored at once, also in an edition, together with
// edits held back so far.
QelResult QelDftTextRange::InsertBefore(const wchar_t* text) {
  QEL_TRY(CheckOwner());
  QEL_REQUIRE_POINTER(text);
  QEL_TRY(FollowStoredTextAt(start_));
  const QelUnicodeString inserted(text);
  QelDrwParserGroup::SetString(&GetRuns(), start_, 0, inserted);
  Grow(inserted.GetLengthInChar());
  return UpdateEncodedString(encodingMode::Edit);
}

// The shared frame of the inserts that take a start: `insert` edits the cached runs in place, and
// when it fails nothing is stored.
template <class Insert>
QelResult QelDftTextRange::InsertRunAt(int start, Insert insert) {
  QEL_TRY(CheckOwner());
  // An end below 0 bounds nothing: the run goes in at the start.
  if (QelDrwRunRange::StartsBeforeText(start)) return kQelInvalidArg;
  QEL_TRY(FollowStoredText());
  QEL_TRY(insert(GetRuns()));
  return UpdateEncodedString(encodingMode::Edit);
}

QelResult QelDftTextRange::InsertSymbol(const wchar_t* character, int start, int end,
                                        const wchar_t* fontName) {
  QEL_REQUIRE_POINTER(character);
  return InsertRunAt(start, [&](Runs& runs) {
    const QelUnicodeString font =
        fontName && *fontName ? QelUnicodeString(fontName) : DefaultSymbolFont(owner_);
    return QelDrwParserGroup::InsertSymb(&runs, QelUnicodeString(character), font, start, end);
  });
}

QelResult QelDftTextRange::InsertTextGroup(const QelDrwTextGroup* run, int start, int end) {
  return InsertRunAt(start, [&](Runs& runs) {
    if (!run) return kQelOk;
    // It may be one of this range's own runs, which the edit moves.
    const QelDrwTextGroup copy = *run;
    QelDrwParserGroup::InsertGroup(&runs, copy, start, end);
    Grow(copy.GetString(QelDrwTextGroup::StringMode::Whole).GetLengthInChar());
    return kQelOk;
  });
}

// Scales the runs of the whole text: the ends of the range are not passed on.
QelResult QelDftTextRange::ApplyScale(QelDrwTextProperty property, double factor) {
  QEL_TRY(CheckOwner());
  QEL_TRY(FollowStoredText());
  QelDrwParserGroup::ApplyScaleOnGroup(&GetRuns(), property, factor);
  return UpdateEncodedString(encodingMode::Edit);
}

// `kQelFalse` means that the property is not uniform over the range, which is no failure.
template <class Value>
QelResult QelDftTextRange::GetParam(QelDrwTextProperty property, Value& value) {
  QEL_TRY(CheckOwner());
  QEL_REQUIRE_HANDLE(owner_ && key_);
  int uniform = 0;
  QelDrwParserGroup::GetParameter(&GetRuns(), property, start_, end_, value, uniform);
  return uniform ? kQelOk : kQelFalse;
}

// The value is judged before the owner or the cache is touched. Like InsertBefore, this stores at
// once even in an edition.
template <class Value>
QelResult QelDftTextRange::SetParam(QelDrwTextProperty property, const Value& value) {
  if (!IsAdmissibleCharacterValue(property, value)) return kQelInvalidArg;
  QEL_TRY(CheckOwner());
  QEL_TRY(FollowStoredTextAt(start_, end_));
  QelDrwParserGroup::SetParameter(&GetRuns(), property, start_, end_, value);
  return UpdateEncodedString(encodingMode::Edit);
}

// The bodies of both templates are visible only here, so other sources can link just these types.
// A further value type needs its own line in each group.
template QelResult QelDftTextRange::GetParam(QelDrwTextProperty, int&);
template QelResult QelDftTextRange::GetParam(QelDrwTextProperty, double&);
template QelResult QelDftTextRange::GetParam(QelDrwTextProperty, QelUnicodeString&);
template QelResult QelDftTextRange::SetParam(QelDrwTextProperty, const int&);
template QelResult QelDftTextRange::SetParam(QelDrwTextProperty, const double&);
template QelResult QelDftTextRange::SetParam(QelDrwTextProperty, const QelUnicodeString&);

QEL_BIND_TIE("QelDftTextRange", QelIDftTextRange, QelDftTextRange);
QEL_BIND_TIE("QelDftTextRange", QelIDrwPrivateText, QelDftTextRange);
QEL_BIND_TIE("QelDftTextRange", QelIDftTextRangeEditor, QelDftTextRange);
