/*
 * Stores the keys of a text as a list of strings and brings the runs that name them up to date. A
 * run names its key by a position that counts from 1, so the list and the runs have to change
 * together. SolveKeys writes the solved strings into the runs and, once all have succeeded, drops
 * the keys that no run names. RemoveKeys clears the list alone and leaves the marks of the runs to
 * its caller.
 */
#include "QelAnnAppTextToolbox.h"
#include "QelIAnnApplicativeTextModel.h"
#include "QelListPtrQelDrwTextGroup.h"

#include "platform/annotation/QelIDrwText.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"

namespace {

constexpr QelDrwTextProperty kKeyPosition = QelDrwTextProperty::ApplicativeKey;

QelAttrKey KeyList() { return QelKeySetDraftCatalog::GetKeyDrwTextListAppKey(); }

// Every field keeps its own key.
QelResult DropUnusedKeys(QelISpecAttrAccess& access, QelListPtrQelDrwTextGroup& runs) {
  // Going down from the end keeps the positions still to be visited valid after a removal. With
  // three keys and runs naming 1 and 3, key 3 stays, key 2 is removed and the run naming 3 is set
  // to 2, then key 1 stays.
  for (int position = access.GetListSize(KeyList()); position >= 1; --position) {
    const auto names = [&](const auto& run) { return run.Integer(kKeyPosition) == position; };
    if (std::ranges::any_of(runs, names)) continue;
    QEL_TRY(access.RemoveElement(KeyList(), position));
    for (QelDrwTextGroup& run : runs) {
      const int named = run.Integer(kKeyPosition);
      if (named > position) run.SetParam(kKeyPosition, named - 1);
    }
  }
  return kQelOk;
}

}  // namespace

/// Keeps the applicative keys of a text, in an attribute that is added with the first of them.
class QelEAnnApplicativeTextModel : public virtual QelIAnnApplicativeTextModel {
  GLOSSMARK_CLASS(QelEAnnApplicativeTextModel, QelBaseUnknown);

 public:
  QelResult ListKeys(QelListValQelUnicodeString& keys) override;
  QelResult SolveKeys(QelListPtrQelDrwTextGroup* runs,
                      const QelBaseUnknown_var& skipSheet) override;
  QelResult RemoveKeys() override;
  QelResult ConnectToSheet() override;
};

// Appends without clearing, so a caller that reuses a list has to empty it first.
QelResult QelEAnnApplicativeTextModel::ListKeys(QelListValQelUnicodeString& keys) {
  QEL_TRY(QelLiving(this));
  const QelISpecAttrAccess_var access = this;
  QEL_REQUIRE_HANDLE(access);
  for (const QelUnicodeString& key : access->GetStrings(KeyList())) keys.Append(key);
  return kQelOk;
}

QelResult QelEAnnApplicativeTextModel::SolveKeys(QelListPtrQelDrwTextGroup* runs,
                                                 const QelBaseUnknown_var& skipSheet) {
  QEL_TRY(QelLiving(this));
  const QelISpecAttrAccess_var access = this;
  QEL_REQUIRE_HANDLE(access && runs);
  QEL_REQUIRE(!runs->IsEmpty());
  const QelListValQelUnicodeString& keys = access->GetStrings(KeyList());
  // Without keys the runs are left as they are, not even renumbered, and the call succeeds.
  if (keys.IsEmpty()) return kQelOk;

  QelResult result = kQelOk;
  for (QelDrwTextGroup& run : *runs) {
    const int position = run.Integer(kKeyPosition);
    if (!keys.HasPosition(position)) continue;
    QelUnicodeString value;
    if (QelSucceeded(QelAnnAppTextToolbox::SolveKey(this, keys[position], value, skipSheet))) {
      run.SetFieldText(value.View());
    } else {
      // This run keeps the string it had and the later ones are still solved; the failure shows
      // only in the result.
      result = kQelFail;
    }
  }
  runs->Renumber();
  // A single unsolved key keeps the whole list for this pass, unused keys included.
  if (QelSucceeded(result)) result = DropUnusedKeys(*access, *runs);
  return result;
}

QelResult QelEAnnApplicativeTextModel::RemoveKeys() {
  QEL_TRY(QelLiving(this));
  const QelISpecAttrAccess_var access = this;
  QEL_REQUIRE_HANDLE(access);
  return access->Unset(KeyList());
}

QelResult QelEAnnApplicativeTextModel::ConnectToSheet() {
  QelListValQelUnicodeString keys;
  QEL_TRY(ListKeys(keys));
  // One key that IsSheetKey accepts is enough to ask for the connection; without one the call
  // succeeds and does nothing.
  if (std::ranges::any_of(keys, QelAnnAppTextToolbox::IsSheetKey)) {
    QelGoOn(QelAnnModelToolbox::ConnectToSheet(this),
            "a text that no drawing holds yet is connected when it joins one");
  }
  return kQelOk;
}

QEL_BIND_BOA("DrwText", QelIAnnApplicativeTextModel, QelEAnnApplicativeTextModel);
