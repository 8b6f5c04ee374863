// The stored string, its runs and their properties.

#include "QelDrwEngineeringSymbolToolbox.h"
#include "QelDrwParserGroup.h"
#include "QelDrwRunRange.h"
#include "QelDrwTextAdapter.h"
#include "QelDrwTextCommon.h"
#include "QelDrwTextSpan.h"
#include "QelDrwTextWriteBatch.h"

#include "platform/annotation/QelTextBasicServices.h"
#include "platform/drafting/QelIDftAnnDataFromStd.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/fonts/QelDrwFontList.h"

namespace {

using Keys = QelKeySetDraftCatalog;
using Property = QelDrwTextProperty;

/// The default expansion depends on the font.
bool NeedsHeader(Property property) {
  // ReadProperty takes the runs for these from GetTextGroups, and for the others from
  // PeekTextGroups, which loads the runs alone.
  return property == Property::Color || property == Property::Font ||
         property == Property::Expansion;
}

/// With an end of 0, only the start is looked at.
bool CutsField(const QelListPtrQelDrwTextGroup& runs, int start, int end) {
  const auto range = QelDrwRunRange::Locate(runs, start, end != 0 ? end : start);
  const QelDrwTextGroup& first = runs[range.first];
  const QelDrwTextGroup& last = runs[range.last];
  // A field may be covered whole but not in part. For a field from 5 to 9, the range 5 to 9 is
  // fine, while 7 to 9 cuts its start and 5 to 7 its end.
  return (first.IsField() && first.StartPosition() != range.start) ||
         (end != 0 && last.IsField() && last.EndPosition() != end);
}

/// Whether a write does nothing to a run but change its format.
bool IsFormatOnly(Property property) {
  using enum QelDrwTextProperty;
  // These writes do more than change a format, so comparing formats cannot show that they are
  // needless. A new property of that kind must be added here, or HoldsAlready could skip a write
  // that matters.
  constexpr Property kOthers[] = {LineFeed,         Frame,         FieldIndex, Tab, Symbol,
                                  ApplicativeValue, ApplicativeKey};
  return std::ranges::find(kOthers, property) == std::end(kOthers);
}

/// Whether a write would leave the runs as they are.
template <class Value>
bool HoldsAlready(const QelListPtrQelDrwTextGroup& runs, Property property, int start, int end,
                  const Value& value) {
  if (!IsFormatOnly(property)) return false;
  QelDrwRunRange::Order(start, end);
  auto range = QelDrwRunRange::Locate(runs, start, end);
  // Justification is compared over whole lines, so a difference elsewhere on a touched line still
  // counts.
  if (property == Property::Justification) range.GrowToWholeLines(runs);
  for (int place = range.first; place <= range.last; ++place) {
    // The value is set on a scratch run with the same format, and the two formats are compared.
    // The stored runs are not touched, and one difference is enough to make the write necessary.
    QelDrwTextGroup probe(runs[place].Format());
    probe.SetParam(property, value);
    if constexpr (std::is_same_v<Value, int>) {
      if (property == Property::Color) probe.SetEncodedColor(value);
    }
    if (probe.Format() != runs[place].Format()) return false;
  }
  return true;
}

// The second font is used only under ISO or JIS, and there only for characters that do not need
// the first. Any other standard gets the first font.
std::u16string_view SymbolFontFor(const QelUnicodeString& character, std::string_view standard) {
  const bool isoOrJis = standard == DftStandardName_ISO || standard == DftStandardName_JIS;
  return isoOrJis && !QelDrwEngineeringSymbolToolbox::NeedsFirstSymbolFont(character)
             ? kQelSymbolFont2
             : kQelSymbolFont1;
}

}  // namespace

const QelUnicodeString& QelDrwTextAdapter::StoredString() const {
  return Attributes().GetString(Keys::GetKeyDrwTextRTFString());
}

QelDrwTextRunCache::Shared QelDrwTextAdapter::SharedStoredString() const {
  return Attributes().ShareString(Keys::GetKeyDrwTextRTFString());
}

// The cache and the attribute share the stored string, so that a text that is still as the cache
// left it is told without a look at its characters.

QelDrwTextAdapter::Runs& QelDrwTextAdapter::GetTextGroups() {
  // An empty cache, as a new copy has, mirrors nothing.
  if (!runCache_.IsLoaded()) return runCache_.Load(SharedStoredString());
  return GetTextGroups(StoredString());
}

QelDrwTextAdapter::Runs& QelDrwTextAdapter::GetTextGroups(const QelUnicodeString& stored) {
  // Runs that still belong to the stored string are taken up again. Otherwise the attribute was
  // changed from elsewhere, and they are loaded from it.
  if (runCache_.Mirrors(stored)) return runCache_.Resume();
  return runCache_.Load(SharedStoredString());
}

// For reading only: the runs come back const, and the cache is asked for the runs alone. An edit
// must go through GetTextGroups.
const QelDrwTextAdapter::Runs& QelDrwTextAdapter::PeekTextGroups() {
  const QelUnicodeString& stored = StoredString();
  return runCache_.Mirrors(stored) ? runCache_.LoadRuns(stored)
                                   : runCache_.LoadRuns(SharedStoredString());
}

// Loads without asking whether the cache still matches the stored string.
QelDrwTextAdapter::Runs& QelDrwTextAdapter::RefreshTextGroups() {
  return runCache_.Reload(SharedStoredString());
}

QelResult QelDrwTextAdapter::WriteBack() {
  // Nothing writes the attribute before the end, so the stored string stays where it is.
  const QelUnicodeString& stored = StoredString();
  // The numbering is brought up to date before encoding, because the string is made from the runs
  // as they stand.
  GetTextGroups(stored).Renumber();
  // Views compare their lengths first, which tells most changes at once.
  if (runCache_.Encode().View() == stored.View()) {
    // Nothing changed, so the attribute is not written. The cache goes back to sharing the
    // attribute's own string in place of the equal one just encoded.
    runCache_.LoadRuns(SharedStoredString());
    return kQelOk;
  }
  // The attribute receives the very string that the cache mirrors, so the next look at the runs
  // finds them current without a new load.
  return Attributes().SetSharedString(Keys::GetKeyDrwTextRTFString(), runCache_.Mirrored());
}

// Without an open batch the text is stored at once. Within one, kQelOk only means that the text is
// queued, as the result of the later store does not reach the caller.
QelResult QelDrwTextAdapter::WriteBackOrDefer() {
  QelDrwTextWriteBatch* batch = QelDrwTextWriteBatch::Current();
  if (!batch) return WriteBack();
  // Done now although the string is stored later, so that whoever reads the runs in the meantime
  // finds them numbered.
  GetTextGroups().Renumber();
  // The fonts and colours that the edit added stay with the runs while other texts are read.
  runCache_.KeepAddedEntries();
  batch->Defer(*this);
  return kQelOk;
}

QelResult QelDrwTextAdapter::StoreWhatIsDeferred() {
  // The text stays listed in the batch after this. Unless it is edited again, the end of the batch
  // encodes the same string and writes nothing.
  return QelDrwTextWriteBatch::Current() ? WriteBack() : kQelOk;
}

namespace {

// One per thread, so a batch does not gather edits made on other threads.
thread_local QelDrwTextWriteBatch* openBatch = nullptr;

}  // namespace

// Batches nest: each remembers the one it hides and puts it back at its end. They must therefore
// end in the reverse order of their opening.
QelDrwTextWriteBatch::QelDrwTextWriteBatch() : outer_(openBatch) { openBatch = this; }

QelDrwTextWriteBatch::~QelDrwTextWriteBatch() {
  // The batch is closed before its texts are stored. An edit set off by the storing then goes to
  // the outer batch or straight to the attribute, and does not add to the list being walked.
  openBatch = outer_;
  for (const Pending& each : pending_) {
    QelGoOn(each.text->WriteBack(),
            "the end of a batch answers nobody: a text that cannot be stored keeps what it had");
  }
}

QelDrwTextWriteBatch* QelDrwTextWriteBatch::Current() { return openBatch; }

void QelDrwTextWriteBatch::Defer(QelDrwTextAdapter& text) {
  // The set turns away a text that is already waiting, while the list keeps the order of first
  // edits. A text edited three times is stored once, in its last state.
  if (deferred_.insert(&text).second) pending_.push_back({QelBaseUnknown_var(&text), &text});
}

QelResult QelDrwTextAdapter::SetRTFString(const QelUnicodeString& encoded) {
  // An equal string is not written, so the attribute is left untouched.
  if (encoded == StoredString()) return kQelOk;
  return Attributes().SetString(Keys::GetKeyDrwTextRTFString(), encoded);
}

QelResult QelDrwTextAdapter::GetListOfGroup(Runs*& runs) {
  QEL_TRY(QelLiving(this));
  // The pointer leads into the cache of this text. The caller does not own it, and should ask
  // again after the cache is cleared or reloaded.
  runs = &GetTextGroups();
  return kQelOk;
}

QelResult QelDrwTextAdapter::CleanListOfGroup() {
  QEL_TRY(QelLiving(this));
  ClearTextGroups();
  return kQelOk;
}

QelResult QelDrwTextAdapter::GetEncodedString(QelUnicodeString& encoded) {
  QEL_TRY(QelLiving(this));
  encoded = StoredString();
  return kQelOk;
}

QelResult QelDrwTextAdapter::SetEncodedString(const QelUnicodeString& encoded) {
  // Clearing comes first and happens even if the new string equals the stored one, so runs edited
  // but not yet stored do not outlive this call.
  ClearTextGroups();
  return SetRTFString(encoded);
}

// Decides whether a range may be used in a given way. Reading a property is always allowed, and so
// is 0 to 0. What no special case lets through must not cut a field.
QelResult QelDrwTextAdapter::CheckRange(int start, int end, RangeUse use) {
  if (use == RangeUse::GetProperty || (start == 0 && end == 0)) return kQelOk;
  const Runs& runs = PeekTextGroups();
  const int length = runs.TextLength();
  // An empty text has no end to go past, so a start beyond it does not count as appending.
  const bool appends = length != 0 && start > length;
  if (use == RangeUse::SetString) {
    const bool reversed = end != 0 && start > end;
    const bool prepends = start == 1 && end == 0;
    const bool replacesAll = start == 0 && end > 0;
    // For a text of 10 characters, 11 to 0 appends, 8 to 3 is reversed, 1 to 0 goes in front and 0
    // to 5 replaces everything. None of these can split a field, so they pass without a look at
    // the runs.
    if (appends || reversed || prepends || replacesAll) return kQelOk;
  }
  if (use == RangeUse::AddLink && appends) return kQelOk;
  // An end of 0 reads up to the last character. Without this, CutsField would look at the start
  // alone.
  if (use == RangeUse::GetString && end == 0) end = length;
  // Properties may be set on a reversed range, so the bounds are put in order before the fields
  // are checked.
  if (use == RangeUse::SetProperty) QelDrwRunRange::Order(start, end);
  return QelOkIf(!CutsField(runs, start, end));
}

QelResult QelDrwTextAdapter::GetString(QelUnicodeString& text, int start, int end) {
  const QelIDftAnnDataFromStd_var standard = QelTextBasicServices::GetAnnStandard(this);
  QEL_REQUIRE_HANDLE(standard);
  QEL_TRY_OR_FAIL(CheckRange(start, end, RangeUse::GetString));
  QelDrwParserGroup::GetString(&PeekTextGroups(), start, end, standard.Get(), text);
  return kQelOk;
}

QelResult QelDrwTextAdapter::SetString(const QelUnicodeString& text, int start, int end) {
  // A reversed range appends, whatever its bounds.
  const bool reversed = end != 0 && start > end;
  if (!reversed && QelDrwRunRange::StartsBeforeText(start)) return kQelInvalidArg;
  QEL_TRY_OR_FAIL(CheckRange(start, end, RangeUse::SetString));
  QEL_TRY_OR_FAIL(CheckString(text, start, end));
  // The bounds are dropped only now, because both checks above need them as they were given.
  if (reversed) start = end = 0;
  return EditRuns([&](Runs& runs) { QelDrwParserGroup::SetString(&runs, start, end, text); });
}

template <class Value>
QelResult QelDrwTextAdapter::ReadProperty(Property property, int start, int end, Value& value,
                                          int& uniform) {
  QEL_TRY(QelLiving(this));
  QEL_TRY_OR_FAIL(CheckRange(start, end, RangeUse::GetProperty));
  const QelResult source = CheckTextProperty(property, start, end);
  // The value may belong to the class of the text and not to its runs. Any other answer than
  // kQelOk is an error here, even if it counts as a success.
  if (source == kQelClassValue) return GetClassProperty(property, value);
  if (source != kQelOk) return QelFailed(source) ? source : kQelNotImplemented;

  const Runs& runs = NeedsHeader(property) ? GetTextGroups() : PeekTextGroups();
  QelDrwParserGroup::GetParameter(&runs, property, start, end, value, uniform);
  if constexpr (std::is_same_v<Value, int>) {
    // The sign of a frame value is dropped, so callers get its size only.
    if (property == Property::Frame) value = std::abs(value);
  }
  // Differing values within the range are not a failure of the read, but are told apart by a code
  // of their own.
  return uniform ? kQelOk : kQelNotUniform;
}

QelResult QelDrwTextAdapter::GetTextProperty(Property property, int start, int end,
                                             QelUnicodeString& value, int& uniform) {
  return ReadProperty(property, start, end, value, uniform);
}

QelResult QelDrwTextAdapter::GetTextProperty(Property property, int start, int end, double& value,
                                             int& uniform) {
  return ReadProperty(property, start, end, value, uniform);
}

QelResult QelDrwTextAdapter::GetTextProperty(Property property, int start, int end, int& value,
                                             int& uniform) {
  return ReadProperty(property, start, end, value, uniform);
}

// A property held by the class cannot be written on a single text. That case and a failed check
// give the same answer.
QelResult QelDrwTextAdapter::CheckPropertyWrite(Property property, int start, int end) {
  const QelResult source = CheckTextProperty(property, start, end);
  return QelFailed(source) || source == kQelClassValue ? kQelNotImplemented : kQelOk;
}

template <class Value>
QelResult QelDrwTextAdapter::WriteProperty(Property property, int start, int end,
                                           const Value& value) {
  // The value and the range are checked before the runs are looked at, so a refused write changes
  // nothing.
  if (!IsAdmissibleCharacterValue(property, value)) return kQelInvalidArg;
  if (QelDrwRunRange::StartsBeforeText(start, end)) return kQelInvalidArg;
  QEL_TRY_OR_FAIL(CheckRange(start, end, RangeUse::SetProperty));
  QEL_TRY(CheckPropertyWrite(property, start, end));
  // Styles and editors write whole sets of properties, most of which change nothing.
  if (!StoredString().IsEmpty() && HoldsAlready(GetTextGroups(), property, start, end, value))
    return kQelOk;
  // A text with an empty stored string goes straight to the edit, without the comparison above.
  return EditRuns(
      [&](Runs& runs) { QelDrwParserGroup::SetParameter(&runs, property, start, end, value); });
}

QelResult QelDrwTextAdapter::SetTextProperty(Property property, int start, int end,
                                             const QelUnicodeString& value) {
  return WriteProperty(property, start, end, value);
}

QelResult QelDrwTextAdapter::SetTextProperty(Property property, int start, int end, double value) {
  return WriteProperty(property, start, end, value);
}

QelResult QelDrwTextAdapter::SetTextProperty(Property property, int start, int end, int value) {
  return WriteProperty(property, start, end, value);
}

QelResult QelDrwTextAdapter::ApplyScale(Property property, double factor) {
  // Scaling covers the whole text, so the permission is asked for that range and no field can be
  // cut.
  QEL_TRY(CheckPropertyWrite(property, kWholeText.start, kWholeText.end));
  return EditRuns(
      [&](Runs& runs) { QelDrwParserGroup::ApplyScaleOnGroup(&runs, property, factor); });
}

QelResult QelDrwTextAdapter::InsertTextGroup(const QelDrwTextGroup* run, int start, int end) {
  // An end below 0 bounds nothing: the run goes in at the start.
  if (!run || QelDrwRunRange::StartsBeforeText(start)) return kQelInvalidArg;
  // It may be one of this text's own runs, which the edit moves.
  const QelDrwTextGroup copy = *run;
  return EditRuns([&](Runs& runs) { QelDrwParserGroup::InsertGroup(&runs, copy, start, end); });
}

QelResult QelDrwTextAdapter::SetSymbol(const QelUnicodeString& name, int start, int end) {
  if (!QEL_CHECK(!name.IsEmpty())) return kQelInvalidArg;
  // Put in at the start as a run is, whatever the end.
  if (QelDrwRunRange::StartsBeforeText(start)) return kQelInvalidArg;
  const QelIDftAnnDataFromStd_var standard = QelTextBasicServices::GetAnnStandard(this);
  QEL_REQUIRE_HANDLE(standard);
  // The result of the parser is handed on to EditRuns here, whereas SetString and WriteProperty
  // pass edits that return nothing.
  return EditRuns([&](Runs& runs) {
    return QelDrwParserGroup::SetSymbol(&runs, name, standard.Get(), start, end);
  });
}

QelResult QelDrwTextAdapter::InsertSymbol(const QelUnicodeString& character, int start, int end,
                                          const QelUnicodeString& fontName) {
  // Put in at the start as a run is, whatever the end.
  if (QelDrwRunRange::StartsBeforeText(start)) return kQelInvalidArg;
  const QelIDftAnnDataFromStd_var standard = RequireStandard();
  if (!standard) return kQelUnexpected;
  // A font named by the caller wins. Only an empty name lets the standard and the character choose
  // between the two symbol fonts.
  const QelUnicodeString font =
      fontName.IsEmpty() ? SymbolFontFor(character, standard->GetName()) : fontName.View();
  return EditRuns([&](Runs& runs) {
    return QelDrwParserGroup::InsertSymb(&runs, character, font, start, end);
  });
}

// Null stands both for a text that cannot have a standard and for one that has none set, so a
// caller must test the result before using it.
QelIDftAnnDataFromStd_var QelDrwTextAdapter::RequireStandard() {
  const QelIDftElementWithStandard_var element = this;
  if (!QEL_CHECK_HANDLE(element)) return nullptr;
  QelIDftAnnDataFromStd_var standard = element->GetStandard();
  return QEL_CHECK_MSG(standard, "No Standard found") ? standard : nullptr;
}
