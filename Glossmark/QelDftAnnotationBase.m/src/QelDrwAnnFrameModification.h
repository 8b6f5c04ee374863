#pragma once

#include "Glossmark.h"

#include "platform/feature/QelSpecTransaction.h"

/// Tells a transaction which annotation a change of a frame concerns, as the frame is an object of
/// its own. The transaction restores the frame, and then has the annotation refreshed.
class GLOSSMARK_API QelDrwAnnFrameModification : public QelSpecModification,
                                                 public virtual QelISpecModification {
  GLOSSMARK_CLASS(QelDrwAnnFrameModification, QelSpecModification);

 public:
  /// Keeps the annotation alive, unless it is deleted already.
  explicit QelDrwAnnFrameModification(const QelBaseUnknown_var& annotation);

  void OnCommit() override {}
  void OnUndo() override {}
  void OnRedo() override {}

  QelResult GetModifiedObject(QelISpecObject** object) override;
  QelResult NeedsRefresh(int& flag) override;
  QelResult GetModifiedAttribute(QelAttrKey&) override { return kQelFail; }

 private:
  QelBaseUnknown_var annotation_;
};
