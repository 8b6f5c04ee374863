// The startups of the datum feature and the datum target. A target's text is its size over its
// reference: its startup holds the line feed between them, so that a size can always be written.

#include "platform/annotation/QelIDftDatumTarget.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelLateType.h"

namespace {

[[maybe_unused]] const QelLateType& kTargetStartup = QelLateType::Extend(
    DfDftDatumTarget,
    {{QelISpecAttrKey::Intern("RTFString", kQelStringAttr), QelUnicodeString(u"{\\par }")}});

}  // namespace
