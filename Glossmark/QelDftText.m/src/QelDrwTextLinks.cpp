/*
 * Keeps the variables, stamps and definitions of a text in step through one attribute access,
 * without a copy of its own. A new variable is appended and then stamped at the same position;
 * removing one takes out both and renumbers the definitions behind it. A definition is a prefix
 * followed by the index of its variable, so to name another variable its string is rewritten. In
 * the methods that give a position, 0 stands for none or for a failure.
 */
#include "QelDrwTextLinks.h"

#include "QelDftTextToolbox1.h"
#include "QelDrwTextTimeStampServices.h"

namespace {

using Stamps = QelDrwTextTimeStampServices;
using Toolbox = QelDftTextToolbox1;

QelAttrKey StampsKey() { return QelKeySetDraftCatalog::GetKeyDrwTextOSTRELTimeStamp(); }

// With 0 the prefix stays bare, which is how an entry names no variable.
QelUnicodeString WithIndex(QelUnicodeString prefix, int variable) {
  if (variable > 0) Toolbox::AppendIndex(variable, prefix);
  return prefix;
}

}  // namespace

QelBaseUnknown_var QelDrwTextLinks::Variable(int variable) const {
  return access_->GetSpecObject(VariablesKey(), variable);
}

int QelDrwTextLinks::Locate(const QelBaseUnknown_var& object) const {
  return access_->Locate(VariablesKey(), object);
}

// Any result other than `kQelOk`, a failure included, counts as a link inside the document.
bool QelDrwTextLinks::IsExternal(int variable) const {
  return QelSpecLinkServices::IsLinkExternal(access_, VariablesKey(), variable) == kQelOk;
}

// Without a position the object goes to the end of the list, so the new size is its index.
int QelDrwTextLinks::AppendVariable(const QelBaseUnknown_var& object) {
  return QelSucceeded(access_->SetSpecObject(VariablesKey(), object)) ? VariableCount() : 0;
}

int QelDrwTextLinks::AddVariable(const QelBaseUnknown_var& object) {
  const int known = Locate(object);
  const int variable = known != 0 ? known : AppendVariable(object);
  if (variable == 0 || QelSucceeded(Stamp(variable))) return variable;
  // Only a variable that this call appended is taken back. One that was known before stays, though
  // the result is 0.
  if (known == 0) QelCleanUp(RemoveVariable(variable));
  return 0;
}

int QelDrwTextLinks::AddVariable(const QelBaseUnknown_var& object, int stamp) {
  const int known = Locate(object);
  const int variable = known != 0 ? known : AppendVariable(object);
  if (variable == 0 || QelSucceeded(Stamps::SetTimeStamp(access_, variable, stamp)))
    return variable;
  if (known == 0) QelCleanUp(RemoveVariable(variable));
  return 0;
}

QelResult QelDrwTextLinks::Stamp(int variable) {
  return Stamps::UpdateTimeStamp(access_, VariablesKey(), variable, true);
}

// Entries name the variable by its index, so they follow to the new object without being
// rewritten.
QelResult QelDrwTextLinks::ReplaceVariable(int variable, const QelBaseUnknown_var& object) {
  QEL_TRY(access_->SetSpecObject(VariablesKey(), object, variable));
  return Stamp(variable);
}

// An empty result means that no stamp lies at this position, which differs from a stored
// `kNoTimeStamp`.
std::optional<int> QelDrwTextLinks::StoredStamp(int variable) const {
  const QelRawCollint& stamps = access_->GetIntegers(StampsKey());
  return stamps.HasPosition(variable) ? std::optional(stamps[variable]) : std::nullopt;
}

QelResult QelDrwTextLinks::RemoveVariable(int variable) {
  QEL_TRY(access_->RemoveElement(VariablesKey(), variable));
  QEL_TRY(Stamps::RemoveTimeStamp(access_, variable));
  // The variables behind the removed one have moved down by one. After variable 2 of 3 is removed,
  // an entry that named 2 names none, one that named 3 names 2, and one that named 1 is left
  // alone. No entry is removed, so the indexes in the fields stay valid.
  for (int entry = 1; entry <= Definitions().Size(); ++entry) {
    const int named = Toolbox::GetDefinitionIndex(Definitions()[entry]);
    if (named >= variable) QEL_TRY(Bind(entry, named == variable ? 0 : named - 1));
  }
  return kQelOk;
}

const QelListValQelUnicodeString& QelDrwTextLinks::Definitions() const {
  return access_->GetStrings(DefinitionsKey());
}

QelListValQelUnicodeString QelDrwTextLinks::ImpliedDefinitions() const {
  if (!Definitions().IsEmpty()) return Definitions();
  QelListValQelUnicodeString definitions;
  // Entry n names variable n, which agrees with `FieldIndexesOf`, where a field without
  // definitions carries the index of the variable itself.
  for (int variable = 1; variable <= VariableCount(); ++variable) {
    definitions.Append(WithIndex(kParameterPrefix, variable));
  }
  return definitions;
}

QelRawCollint QelDrwTextLinks::EntriesOf(int variable) const {
  QelRawCollint entries;
  QelGoOn(Toolbox::GetEntriesOfIndex(access_, DefinitionsKey(), variable, entries),
          "without definitions the list stays empty, which is the answer");
  return entries;
}

QelRawCollint QelDrwTextLinks::FieldIndexesOf(int variable) const {
  return Definitions().IsEmpty() ? QelRawCollint{variable} : EntriesOf(variable);
}

QelRawCollint QelDrwTextLinks::VariablesOwnedBy(const QelRawCollint& entries) const {
  QelRawCollint variables;
  QelGoOn(Toolbox::GetIndexesOfEntries(access_, DefinitionsKey(), entries, variables),
          "without definitions the list stays empty, which is the answer");
  const auto isGiven = [&](int entry) { return entries.Locate(entry) != 0; };
  // If entries 1 and 2 name variable 1 and entry 3 names variable 2, then giving entries 1 and 3
  // leaves just variable 2, because entry 2 still needs variable 1.
  std::erase_if(variables.Items(), [&](int variable) {
    return variable > VariableCount() || !std::ranges::all_of(EntriesOf(variable), isGiven);
  });
  // From the last to the first, a caller can remove them one by one without shifting those still
  // to come.
  std::ranges::sort(variables, std::greater());
  return variables;
}

int QelDrwTextLinks::AddEntry(const QelUnicodeString& prefix, int variable) {
  const QelUnicodeString definition = WithIndex(prefix, variable);
  // The whole definition is compared, index included, so one prefix with two variables makes two
  // entries.
  const int known = Toolbox::LocateDefinition(access_, DefinitionsKey(), definition);
  if (known > 0) return known;
  return QelSucceeded(access_->SetString(DefinitionsKey(), definition)) ? Definitions().Size() : 0;
}

QelResult QelDrwTextLinks::Bind(int entry, int variable) {
  const QelUnicodeString& definition = access_->GetString(DefinitionsKey(), entry);
  return access_->SetString(DefinitionsKey(),
                            WithIndex(Toolbox::GetDefinitionPrefix(definition), variable), entry);
}

// The argument must not be the list that `Definitions()` refers to, since that one is unset before
// the argument is read.
QelResult QelDrwTextLinks::Reset(const QelListValQelUnicodeString& definitions) {
  QEL_TRY(access_->Unset(VariablesKey()));
  QEL_TRY(access_->Unset(StampsKey()));
  QEL_TRY(access_->Unset(DefinitionsKey()));
  for (const QelUnicodeString& definition : definitions) {
    QEL_TRY(access_->SetString(DefinitionsKey(), Toolbox::GetDefinitionPrefix(definition)));
  }
  return kQelOk;
}

QelResult QelDrwTextLinks::MigrateOlderData() {
  const QelAttrKey olderKey = QelKeySetDraftCatalog::GetKeyDrwTextVariable();
  if (access_->HasValue(olderKey)) {
    for (const QelISpecObject_var& feature : access_->GetSpecObjects(olderKey)) {
      // Appending without a search keeps the order of the older list, even where a feature occurs
      // twice.
      if (const int variable = AppendVariable(feature)) QEL_TRY(Stamp(variable));
    }
    // Once the older list is unset, a second call does not add its features again.
    QEL_TRY(access_->Unset(olderKey));
  }
  if (VariableCount() > 0 && Definitions().IsEmpty()) {
    return access_->SetStrings(DefinitionsKey(), ImpliedDefinitions());
  }
  return kQelOk;
}
