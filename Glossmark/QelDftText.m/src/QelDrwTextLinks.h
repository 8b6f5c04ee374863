#pragma once

#include <optional>

#include "Glossmark.h"

#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"

/// The three stored lists behind the link fields of a text, kept in step with one another:
///
///   field --index--> entry of the definitions --index--> variable (the linked object), its stamp
///
/// Several fields may share an entry and several entries a variable; an entry may name none. Two
/// variables hold one object only after a link was pointed into another document. All positions
/// count from 1. This is a view of the feature's attributes; it knows nothing of the runs or of
/// subscriptions.
class QelDrwTextLinks {
 public:
  /// The definition of a plain parameter, without its index.
  static constexpr char16_t kParameterPrefix[] = u";;";
  /// What `Isolate` takes in place of a variable to cut all links.
  static constexpr int kEveryVariable = 0;

  static QelAttrKey VariablesKey() { return QelKeySetDraftCatalog::GetKeyDrwTextVariableList(); }
  static QelAttrKey DefinitionsKey() {
    return QelKeySetDraftCatalog::GetKeyDrwTextDefinitionList();
  }

  explicit QelDrwTextLinks(QelBaseUnknown* text) : access_(text) {}

  /// False for a text without attributes, or one that was deleted, on which nothing else may be
  /// called.
  explicit operator bool() const { return access_ && !access_->IsNull(); }
  QelISpecAttrAccess* Access() const { return access_.Get(); }

  int VariableCount() const { return access_->GetListSize(VariablesKey()); }
  /// Empty for a link that could not be bound; a null object for one that was deleted.
  QelBaseUnknown_var Variable(int variable) const;
  /// 0 when the object is not linked.
  int Locate(const QelBaseUnknown_var& object) const;
  bool IsExternal(int variable) const;
  /// Links an object, unless it is linked already, and stamps it. Gives its variable, or 0 when
  /// that failed and nothing was added.
  int AddVariable(const QelBaseUnknown_var& object);
  /// The same with a given stamp. An empty object always takes a new variable.
  int AddVariable(const QelBaseUnknown_var& object, int stamp);
  /// Puts another object in the place of a variable, and stamps it.
  QelResult ReplaceVariable(int variable, const QelBaseUnknown_var& object);
  QelResult Stamp(int variable);
  std::optional<int> StoredStamp(int variable) const;
  /// The entries that named it name none, and the others keep their objects.
  QelResult RemoveVariable(int variable);

  /// Lasts until the definitions are next changed.
  const QelListValQelUnicodeString& Definitions() const;
  /// The definitions, or those that older data implies by having none.
  QelListValQelUnicodeString ImpliedDefinitions() const;
  QelRawCollint EntriesOf(int variable) const;
  /// The indexes that the fields of a variable carry: its entries or, in older data, its own.
  QelRawCollint FieldIndexesOf(int variable) const;
  /// The variables that no other entries than these name, from the last to the first.
  QelRawCollint VariablesOwnedBy(const QelRawCollint& entries) const;
  /// Gives the entry that reads `prefix` and names `variable` (0 for none), made if need be.
  int AddEntry(const QelUnicodeString& prefix, int variable);
  /// Has an entry name another variable, or with 0 none.
  QelResult Bind(int entry, int variable);
  QelResult RemoveEntry(int entry) { return access_->RemoveElement(DefinitionsKey(), entry); }

  /// Leaves no variable and no stamp, and these definitions without their indexes.
  QelResult Reset(const QelListValQelUnicodeString& definitions = {});
  /// Takes over the single list of linked features that older documents have, and stores the
  /// definitions that they imply.
  QelResult MigrateOlderData();

 private:
  int AppendVariable(const QelBaseUnknown_var& object);

  QelISpecAttrAccess_var access_;
};
