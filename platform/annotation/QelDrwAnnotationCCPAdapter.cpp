/*
 * Serves cut, copy and paste for an annotation or leader: it offers itself for extraction, repairs
 * its links once copied, and deletes its feature on removal. After a copy, links to elements that
 * were not copied along are cut, one by one or all together through IsolateElement, which a
 * derived class supplies. Two hooks let derived classes add a last step.
 */
#include "platform/annotation/QelDrwAnnotationCCPAdapter.h"

#include "platform/drafting/QelIAnnIsolate.h"
#include "platform/drafting/QelIDrwElement.h"

QelResult QelDrwAnnotationCCPAdapter::BoundaryExtract(QelListValQelBaseUnknown_var& extracted,
                                                      const QelListValQelBaseUnknown_var& selected,
                                                      const QelFormat* format) {
  if (IsNull()) return kQelFail;
  extracted.Append(this);
  return DoPostProcessBoundaryExtract(extracted, selected, format);
}

QelResult QelDrwAnnotationCCPAdapter::Update(const QelBaseUnknown_Associations& associations,
                                             const QelFormat* format,
                                             const QelListValQelBaseUnknown_var& copies) {
  QelListValQelBaseUnknown_var elements, links;
  const QelIDrwElement_var element = this;
  const QelResult pointed = element ? element->GetPointedElements(elements, links) : kQelOk;
  // An element that tells nothing of what it points at keeps its links as they are.
  if (pointed == kQelNotImplemented) return DoPostProcessUpdate(associations, format, copies);
  QEL_TRY(pointed);

  const auto isCopy = [&](const QelBaseUnknown_var& object) { return associations.IsCopy(object); };
  // This also holds for an empty list, so a copy that points at nothing is isolated as a whole
  // too.
  if (std::ranges::none_of(elements, isCopy)) {
    QEL_TRY(IsolateElement());
  } else {
    // Both lists run in parallel from 1. If only the second of two elements was copied, link 1
    // alone is isolated, and a failure there does not stop the loop.
    for (int i = 1; i <= links.Size(); ++i) {
      const QelIAnnIsolate_var link = links[i];
      if (link && !isCopy(elements[i])) {
        QelIgnoreResult(link->Isolate(QelIAnnIsolate::ModeToIsolate::All));
      }
    }
  }
  return DoPostProcessUpdate(associations, format, copies);
}

QelResult QelDrwAnnotationCCPAdapter::Remove() {
  QEL_TRY(QelLiving(this));
  QelDeleteFeature(this);
  return kQelOk;
}

QelResult QelDrwAnnotationCCPAdapter::DoPostProcessUpdate(const QelBaseUnknown_Associations&,
                                                          const QelFormat*,
                                                          const QelListValQelBaseUnknown_var&) {
  return kQelOk;
}

QelResult QelDrwAnnotationCCPAdapter::DoPostProcessBoundaryExtract(
    QelListValQelBaseUnknown_var&, const QelListValQelBaseUnknown_var&, const QelFormat*) {
  return kQelOk;
}
