#include "Glossmark.h"
#include "QelIDftGDTModel.h"

#include "platform/annotation/QelEDftAnnEltWithLeaderExt.h"
#include "platform/annotation/QelIDftGDT.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwLeader.h"

namespace {

// Where a leader starts when the frame keeps to the standard's attach points, and when it does not:
// the first and the middle anchor of the first cell.
constexpr int kStandardAnchor = 1;
constexpr int kFreeAnchor = 5;

/// The leaders of a frame, whose standard behaviour lies in its packed parameters.
class QelDftGdtEltWithLead : public QelEDftAnnEltWithLeaderExt {
  GLOSSMARK_CLASS(QelDftGdtEltWithLead, QelEDftAnnEltWithLeaderExt);

 public:
  /// Also moves every leader to the anchor that suits the new behaviour.
  QelResult SetStandardBehavior(bool standard) override {
    const QelIDftGDTModel_var model = this;
    // A deleted frame takes no write, not even one that changes nothing.
    if (!model || IsNull()) return kQelFail;
    int stored = 0;
    QEL_TRY(model->GetParameter(QelDftGDTParameter::StandardBehavior, stored));
    if ((stored != 0) == standard) return kQelOk;
    const QelResult written = model->SetParameter(QelDftGDTParameter::StandardBehavior, standard);
    if (QelFailed(written)) return written;
    if (const QelIDrwEltWithLeader_var element = this) {
      for (int index = 1; index <= element->GetNbLeader(); ++index) {
        if (const QelIDrwLeader_var leader = element->GetLeader(index)) {
          leader->SetAnchorPoint(standard ? kStandardAnchor : kFreeAnchor);
        }
      }
    }
    return written;
  }

  QelResult GetStandardBehavior(bool* standard) override {
    const QelIDftGDTModel_var model = this;
    if (!model) return kQelFail;
    QEL_REQUIRE_POINTER(standard);
    int stored = 0;
    const QelResult read = model->GetParameter(QelDftGDTParameter::StandardBehavior, stored);
    *standard = stored != 0;
    return read;
  }
};

}  // namespace

QEL_BIND_TIE(DfDftGDT, QelIDftElementWithLeader, QelDftGdtEltWithLead);
