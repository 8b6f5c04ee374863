/*
 * Tells the isolation of a frame which annotation type the frame counts as and how a leader is
 * attached to the drawing. The attachment is judged from the leader's point and orientation links,
 * together with the version held in the frame's packed parameters.
 */
#include "QelEDftGDTAnnIsolate.h"

#include "QelDftGDTKind.h"
#include "QelIDftGDTModel.h"

#include "platform/annotation/QelDrwEarlierKinds.h"
#include "platform/annotation/QelIDftGDT.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/drafting/QelDrwAnnotationType.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"

QelResult QelEDftGDTAnnIsolate::GetIsolateType(QelDrwAnnotationType& type) {
  type = *kGDTKind.isolateType;
  return kQelOk;
}

QelEDftGDTAnnIsolate::AssocType QelEDftGDTAnnIsolate::GetAssocType(
    const QelIDrwLeader_var& leader) {
  AssocType attachment = AssocType::Free;
  if (!QEL_CHECK_HANDLE(leader)) return attachment;
  const QelIDrwAssociativeReference_var links[] = {leader->GetPointAssoc(),
                                                   leader->GetOrientAssoc()};
  for (const QelIDrwAssociativeReference_var& link : links) {
    if (!link) continue;
    attachment = AssocType::Associative;
    const QelIDftGDTModel_var model = this;
    if (!QEL_CHECK_HANDLE(model)) return attachment;
    int version = 0;
    // A frame whose version is 0 or cannot be read keeps Associative, even when the link leads to
    // a dimension.
    if (QelSucceeded(model->GetParameter(QelDftGDTParameter::Version, version)) && version > 0 &&
        QelAnswers<QelIDrwDimDimension>(link->GetElement())) {
      attachment = AssocType::OnDimension;
    }
  }
  return attachment;
}

QEL_BIND_BOA(DfDftGDT, QelIAnnIsolate, QelEDftGDTAnnIsolate);
