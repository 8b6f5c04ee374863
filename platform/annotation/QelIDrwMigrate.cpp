/*
 * Works on one annotation at a time: makes its equivalent, deletes the earlier one only once that
 * has succeeded, and connects the new one last.
 */
#include "platform/annotation/QelIDrwMigrate.h"

#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/drafting/QelIView.h"

int QelMigrateAnnotations(QelIView& view) {
  const QelIDrwDressUp_var dressUp = view.GetDressUp();
  if (!dressUp) return 0;
  int count = 0;
  for (const QelIDrwMigrate_var earlier : dressUp->ListAnnotations()) {
    void* result = nullptr;
    if (earlier.IsNull() || QelFailed(earlier->Migrate(QelISpecObject::kIID, &result))) continue;
    // Takes over the one reference that `Migrate` gave, without adding another.
    QelISpecObject_var current;
    *current.Out() = static_cast<QelISpecObject*>(result);
    QelDeleteFeature(earlier);
    // A migration leaves the new annotation unconnected.
    if (const QelIDrwSubscriber_var subscriber = current) {
      QelIgnoreResult(subscriber->DoConnection());
    }
    // Counts even when the connection failed.
    ++count;
  }
  return count;
}
