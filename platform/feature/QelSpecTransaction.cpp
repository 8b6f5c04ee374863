/*
 * Undoes and redoes changes by swapping whole feature states instead of replaying single writes.
 * While the transaction is open, the journal takes the state of each feature once, and application
 * records are collected beside it. Committing detaches the transaction from its document; after
 * that, undo and redo run the same exchange, then call the records, then tell the listeners.
 */
#include "platform/feature/QelSpecTransaction.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "platform/feature/QelFeature.h"
#include "platform/feature/QelFeatureContainer.h"

/// For each changed feature, the state that it does not have at present.
struct QelSpecTransaction::Journal {
  struct Entry {
    QelRef<QelFeature> feature;
    QelFeature::State state;
  };

  std::vector<Entry> entries;
  std::unordered_set<const QelFeature*> known;
};

namespace {

// Gives an empty handle for a record that does not answer QelISpecModification, fails to tell, or
// sets the flag to 0.
QelISpecObject_var ObjectToRefresh(const QelISpecModification_var& record) {
  QelISpecObject_var object;
  int needed = 0;
  if (record && QelSucceeded(record->NeedsRefresh(needed)) && needed != 0) {
    QelIgnoreResult(record->GetModifiedObject(object.Out()));
  }
  return object;
}

}  // namespace

QelSpecTransaction::QelSpecTransaction(QelDocument& document)
    : document_(document.GetId()), journal_(std::make_unique<Journal>()) {
  // The earlier transaction has to be committed before this one is attached, because its commit
  // sets the document's pointer to null.
  if (document.transaction_) document.transaction_->Commit();
  if (!document.closed_) document.transaction_ = this;
}

QelSpecTransaction::~QelSpecTransaction() { Commit(); }

void QelSpecTransaction::Register(QelRef<QelSpecModification> record) {
  if (record && open_) records_.push_back(std::move(record));
}

void QelSpecTransaction::Remember(QelFeature& feature) {
  // This must run before the feature is written to. Only the first call saves: if a value goes
  // from 1 to 2 to 3, the journal keeps 1, and undo leads back to 1.
  if (journal_->known.insert(&feature).second) {
    journal_->entries.push_back({&feature, feature.SaveState()});
  }
}

void QelSpecTransaction::Commit() {
  // The flag falls before the records are called, so a second commit does nothing and a record
  // registered from `OnCommit` is dropped instead of growing the list during the loop.
  if (!std::exchange(open_, false)) return;
  // The document is looked up by its id, as it may have been closed in the meantime.
  if (QelDocument* document = QelDocument::Find(document_)) document->transaction_ = nullptr;
  for (const auto& record : records_) record->OnCommit();
}

void QelSpecTransaction::Undo() {
  Commit();
  if (std::exchange(undone_, true)) return;
  Exchange();
  // Records are undone last to first, and they find the features already restored.
  std::for_each(records_.rbegin(), records_.rend(), [](const auto& record) { record->OnUndo(); });
  TellListeners();
}

void QelSpecTransaction::Redo() {
  if (!std::exchange(undone_, false)) return;
  Exchange();
  for (const auto& record : records_) record->OnRedo();
  TellListeners();
}

void QelSpecTransaction::Exchange() {
  // All states are saved first, since restoring one feature may take a child from another.
  std::vector<QelFeature::State> restored;
  for (Journal::Entry& entry : journal_->entries) {
    // The journal takes the present state and hands out the other one: with 1 stored and 3 in the
    // feature, undo leaves 3 stored for redo.
    restored.push_back(std::exchange(entry.state, entry.feature->SaveState()));
  }
  for (std::size_t i = 0; i < restored.size(); ++i) {
    journal_->entries[i].feature->RestoreState(std::move(restored[i]));
  }
}

void QelSpecTransaction::TellListeners() const {
  // Listeners are told apart by their implementation object, so one that is reached through
  // several records or children is called once.
  std::unordered_set<const QelBaseUnknown*> told;
  const auto tell = [&told](const QelISpecUndoListener_var& listener) {
    if (!listener.IsNull() && told.insert(listener->GetImpl()).second) listener->AfterUndoRedo();
  };
  for (const auto& record : records_) tell(ObjectToRefresh(record));
  for (const Journal::Entry& entry : journal_->entries) {
    // The walk includes the fathers, so a change in a child is also told to the features above it.
    for (QelRef<QelFeature> feature = entry.feature; feature; feature = feature->Father()) {
      tell(feature);
    }
  }
}

QelSpecTransaction* QelSpecObjServices::GetCurrentTransaction(const QelBaseUnknown_var& feature) {
  const QelFeature* found = QelFeature::Of(feature.Get());
  const QelFeatureContainer* container = found ? found->Container() : nullptr;
  const QelDocument* document = container ? container->GetDocument() : nullptr;
  return document ? document->GetTransaction() : nullptr;
}
