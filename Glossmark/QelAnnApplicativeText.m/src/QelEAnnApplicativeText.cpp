/*
 * Lists, inserts and dissolves the fields of a text, which are runs marked with either a value
 * index or the position of a key in the text's key list. Both insertions read the selection first
 * and end in InsertField, which writes one marked run in the surrounding format and then notifies.
 * The listings walk the runs and solve values or keys afresh, unless the strings on show are asked
 * for. The class has no fields of its own: the runs, the keys and the selection are reached
 * through interfaces queried from this.
 */
#include "QelAnnAppTextToolbox.h"
#include "QelDrwParserGroup.h"
#include "QelDrwTextRTFParserServices.h"
#include "QelIAnnApplicativeTextModel.h"

#include "platform/annotation/QelIAnnApplicativeText.h"
#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwSubString.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/annotation/QelIDrwTextModelObservable.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/feature/QelKeySetDraftCatalog.h"

namespace {

using Property = QelDrwTextProperty;
using Runs = QelListPtrQelDrwTextGroup;
using Toolbox = QelAnnAppTextToolbox;

constexpr std::string_view kLateTypes[] = {"AnnAppText", "DrwText"};

// An end of 0 is a caret before the start.
struct Selection {
  int start = 0;
  int end = 0;
};

QelAttrKey KeyList() { return QelKeySetDraftCatalog::GetKeyDrwTextListAppKey(); }

// An empty run in the format that a character typed at the start of the selection would take.
QelDrwTextGroup RunAt(const Runs& runs, const Selection& selection) {
  if (runs.IsEmpty()) return {};
  int start = selection.start, end = 0, first = 0, last = 0;
  QelDrwParserGroup::LocateGroup(&runs, start, end, first, last, false, true);
  // The last run lends its format for a caret at 0 and 0, and whenever LocateGroup gives a
  // position that the list does not have. So runs[first] is read only when it exists.
  const bool appends = (selection.start == 0 && selection.end == 0) || !runs.HasPosition(first);
  return {appends ? runs.Last() : runs[first], QelDrwTextGroup::CopyMode::Format};
}

}  // namespace

/// Lets an editor list, insert and dissolve the applicative fields of a text.
class QelEAnnApplicativeText : public virtual QelIAnnApplicativeText {
  GLOSSMARK_CLASS(QelEAnnApplicativeText, QelBaseUnknown);

 public:
  QelResult ListValueIndexes(QelRawCollint& indexes) override;
  QelResult InsertValue(int index, const QelUnicodeString& text) override;
  QelResult ListValues(QelListValQelUnicodeString& values) override;
  /// A key that cannot be solved inserts nothing, and stays in the list until the next build.
  QelResult InsertKey(const QelUnicodeString& key) override;
  QelResult ListKeys(QelListValQelUnicodeString& keys) override;
  QelResult ListKeyValues(QelListValQelUnicodeString& values, KeyValues mode) override;
  QelResult MakePlainText() override;

 private:
  QelResult GetRuns(Runs*& runs);
  QelResult GetSelection(Selection& selection);
  /// Gives the position of the key in the list; a failure leaves it.
  QelResult AddKey(const QelUnicodeString& key, int& position);
  QelResult InsertField(const Selection& selection, Property mark, int index,
                        const QelUnicodeString& text);
};

// Appends in run order, with repeats, and does not clear the list first. Index 0 is the login name
// and counts as a value, so a run without one has to read below 0 to be passed over.
QelResult QelEAnnApplicativeText::ListValueIndexes(QelRawCollint& indexes) {
  Runs* runs = nullptr;
  QEL_TRY(GetRuns(runs));
  for (const QelDrwTextGroup& run : *runs) {
    const int index = run.Integer(Property::ApplicativeValue);
    if (index >= 0) indexes.Append(index);
  }
  return kQelOk;
}

// The caller supplies the string as well as the index, and nothing is solved here. The index only
// marks the run, so that ListValues can solve it later.
QelResult QelEAnnApplicativeText::InsertValue(int index, const QelUnicodeString& text) {
  QEL_REQUIRE(Toolbox::IsValueIndex(index) && !text.IsEmpty());
  Selection selection;
  QEL_TRY(GetSelection(selection));
  return InsertField(selection, Property::ApplicativeValue, index, text);
}

// An index that cannot be solved is left out, so the result can be shorter than that of
// ListValueIndexes and the two must not be matched by position.
QelResult QelEAnnApplicativeText::ListValues(QelListValQelUnicodeString& values) {
  values.RemoveAll();
  QelRawCollint indexes;
  QEL_TRY(ListValueIndexes(indexes));
  for (const int index : indexes) {
    QelUnicodeString value;
    if (QelSucceeded(Toolbox::SolveValue(index, value))) values.Append(value);
  }
  return kQelOk;
}

QelResult QelEAnnApplicativeText::InsertKey(const QelUnicodeString& key) {
  QEL_REQUIRE(!key.IsEmpty());
  const QelIDrwText_var text = this;
  QEL_REQUIRE_HANDLE(text);
  Selection selection;
  QEL_TRY(GetSelection(selection));
  // Stays kNone when AddKey fails; InsertField then marks the run with kNone, and the string goes
  // in without a key.
  int position = QelDrwTextGroup::kNone;
  QelGoOn(AddKey(key, position), "without a key list the field is plain text");
  QelGoOn(QelAnnModelToolbox::ConnectToSheet(text),
          "a text that no drawing holds yet is connected when it joins one");
  QelUnicodeString value;
  // Solving comes before the insertion, so a failure here leaves the runs as they were, although
  // the key may already be in the list.
  QEL_TRY_OR_FAIL(Toolbox::SolveKey(text, key, value, nullptr));
  return InsertField(selection, Property::ApplicativeKey, position, value);
}

QelResult QelEAnnApplicativeText::ListKeys(QelListValQelUnicodeString& keys) {
  keys.RemoveAll();
  const QelIAnnApplicativeTextModel_var model = this;
  QEL_REQUIRE_HANDLE(model);
  QelGoOn(model->ListKeys(keys), "a text without keys lists none");
  return kQelOk;
}

QelResult QelEAnnApplicativeText::ListKeyValues(QelListValQelUnicodeString& values,
                                                KeyValues mode) {
  values.RemoveAll();
  Runs* runs = nullptr;
  QEL_TRY(GetRuns(runs));
  QelListValQelUnicodeString keys;
  QEL_TRY(ListKeys(keys));
  for (const QelDrwTextGroup& run : *runs) {
    const int position = run.Integer(Property::ApplicativeKey);
    if (position < 0) continue;
    QelUnicodeString value;
    // Shown takes the string the run holds now, even if its position is no longer in the key list.
    // Otherwise the key is solved again, and a run whose key is absent or fails adds nothing:
    // three key fields with one failure give two values.
    if (mode == KeyValues::Shown) {
      values.Append(run.GetString(QelDrwTextGroup::StringMode::Whole));
    } else if (keys.HasPosition(position) &&
               QelSucceeded(Toolbox::SolveKey(this, keys[position], value, nullptr))) {
      values.Append(value);
    }
  }
  return kQelOk;
}

QelResult QelEAnnApplicativeText::MakePlainText() {
  const QelIAnnApplicativeTextModel_var model = this;
  QEL_REQUIRE_HANDLE(model);
  Runs* runs = nullptr;
  QEL_TRY(GetRuns(runs));
  // The result is kept for the end: the marks are cleared and the text is written back even when
  // the keys could not be removed.
  const QelResult result = model->RemoveKeys();
  for (QelDrwTextGroup& run : *runs) {
    // One mark is cleared per run, that of the value if there is one and that of the key if not.
    // The string of the run is not touched, so the text still reads the same.
    const bool showsValue = run.Integer(Property::ApplicativeValue) >= 0;
    run.SetParam(showsValue ? Property::ApplicativeValue : Property::ApplicativeKey,
                 QelDrwTextGroup::kNone);
  }
  QelGoOn(QelAnnModelToolbox::DisconnectToSheet(this), "the answer is that of dropping the keys");
  QelUnicodeString encoded;
  // Encoding has to follow the loop, so that the string written back reflects the cleared marks.
  QelDrwTextRTFParserServices::EncodeString(runs, encoded);
  const QelIDrwPrivateText_var text = this;
  QEL_REQUIRE_HANDLE(text);
  QEL_TRY(text->SetEncodedString(encoded));
  return result;
}

// Success guarantees a pointer that is not null, so callers dereference runs without a test of
// their own.
QelResult QelEAnnApplicativeText::GetRuns(Runs*& runs) {
  const QelIDrwPrivateText_var text = this;
  QEL_REQUIRE_HANDLE(text);
  QEL_TRY(text->GetListOfGroup(runs));
  QEL_REQUIRE_POINTER(runs);
  return kQelOk;
}

QelResult QelEAnnApplicativeText::GetSelection(Selection& selection) {
  const QelIDrwSubString_var current = this;
  QEL_REQUIRE_HANDLE(current);
  const QelResult read =
      current->GetSubString(selection.start, selection.end, QelDrwSubStringMode::Positions);
  // Callers learn only whether the read succeeded, not which code it gave.
  return QelOkIf(QelSucceeded(read));
}

QelResult QelEAnnApplicativeText::AddKey(const QelUnicodeString& key, int& position) {
  const QelISpecAttrAccess_var access = this;
  const QelISpecObject_var feature = this;
  QEL_REQUIRE_HANDLE(access && feature);
  // The list attribute has to be there before a string is set in it. A null answer ends the call
  // with position unchanged.
  QEL_REQUIRE_POINTER(feature->AddAttribute(KeyList()));
  QEL_TRY(access->SetString(KeyList(), key));
  // Positions count from 1 and the new key is taken to be the last, so the size is its position: a
  // third key gets 3.
  position = access->GetListSize(KeyList());
  return kQelOk;
}

QelResult QelEAnnApplicativeText::InsertField(const Selection& selection, Property mark, int index,
                                              const QelUnicodeString& text) {
  Runs* runs = nullptr;
  QEL_TRY(GetRuns(runs));
  // The format is taken before the insertion changes the runs; the string and the mark are then
  // put on that empty run.
  QelDrwTextGroup field = RunAt(*runs, selection);
  field.SetString(text);
  field.SetParam(mark, index);
  const QelIDrwPrivateText_var target = this;
  QEL_TRY_OR_FAIL(target->InsertTextGroup(&field, selection.start, selection.end));
  const QelIDrwTextModelObservable_var observable = this;
  QEL_REQUIRE_HANDLE(observable);
  QelGoOn(observable->NotifyFieldInserted(),
          "the field stays inserted whether or not it is heard of");
  return kQelOk;
}

QEL_BIND_BOA(kLateTypes, QelIAnnApplicativeText, QelEAnnApplicativeText);
