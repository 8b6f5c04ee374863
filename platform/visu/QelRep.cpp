/*
 * Passes staleness up to the parents, stopping at reps already marked.
 */
#include "platform/visu/QelRep.h"

void QelRep::MarkStale() {
  if (std::exchange(stale_, true)) return;
  for (QelRep* parent : parents_.View()) parent->MarkStale();
}
