#include "QelDftDatumKind.h"

#include "platform/system/QelEnvironment.h"

namespace {

// Looked up once, while the library is loaded.
const bool kLabelIsFree = QelIsSwitchSet("Qel_DFWithRect_LA");

}  // namespace

const QelDftDatumKind* QelDatumKindOf(const QelBaseUnknown& object) {
  if (QelAnswers<QelIDftDatumFeature>(&object)) return &kDatumFeatureFacts;
  if (QelAnswers<QelIDftDatumTarget>(&object)) return &kDatumTargetFacts;
  return nullptr;
}

bool QelDatumLabelIsFree() { return kLabelIsFree; }
