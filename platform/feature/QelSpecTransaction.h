#pragma once

#include <memory>
#include <vector>

#include "platform/feature/QelDocument.h"

class QelFeature;

/// A record that an application adds to a transaction, for a change that the feature's own
/// attributes do not show.
class QEL_API QelSpecModification : public virtual QelBaseUnknown {
  QEL_CLASS(QelSpecModification, QelBaseUnknown);

 public:
  virtual void OnCommit() = 0;
  virtual void OnUndo() = 0;
  virtual void OnRedo() = 0;
};

/// What a record tells of its change.
class QelISpecModification : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelISpecModification, QelBaseUnknown);

 public:
  virtual QelResult GetModifiedObject(QelISpecObject** object) = 0;
  /// Not 0 when the object is to hear of an undo or a redo.
  virtual QelResult NeedsRefresh(int& flag) = 0;
  /// Fails when the change is not that of one attribute.
  virtual QelResult GetModifiedAttribute(QelAttrKey& key) = 0;
};
using QelISpecModification_var = QelHandle<QelISpecModification>;

/// Answered by features that have something to do once an undo or a redo has changed them
/// or a feature below them.
class QelISpecUndoListener : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelISpecUndoListener, QelBaseUnknown);

 public:
  virtual void AfterUndoRedo() = 0;
};
using QelISpecUndoListener_var = QelHandle<QelISpecUndoListener>;

/// One step of undo: all that is written to the attributes and properties of a document's features
/// from its construction until `Commit`. A feature made meanwhile leaves the attributes that hold
/// it and comes back with `Redo`; a deleted feature stays deleted.
class QEL_API QelSpecTransaction {
 public:
  /// Commits the transaction that is open on the document, if any.
  explicit QelSpecTransaction(QelDocument& document);
  ~QelSpecTransaction();
  QelSpecTransaction(const QelSpecTransaction&) = delete;
  QelSpecTransaction& operator=(const QelSpecTransaction&) = delete;

  void Register(QelRef<QelSpecModification> record);
  int RecordCount() const { return static_cast<int>(records_.size()); }

  void Commit();
  /// Commits first. Each does nothing when it was the last one called.
  void Undo();
  void Redo();

 private:
  friend class QelFeature;
  struct Journal;

  void Remember(QelFeature& feature);
  void Exchange();
  void TellListeners() const;

  QelDocId document_;
  std::unique_ptr<Journal> journal_;
  std::vector<QelRef<QelSpecModification>> records_;
  bool open_ = true;
  bool undone_ = false;
};

struct QEL_API QelSpecObjServices {
  /// The transaction that is open on the feature's document, or null.
  static QelSpecTransaction* GetCurrentTransaction(const QelBaseUnknown_var& feature);
};
