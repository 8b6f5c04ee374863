#include "QelAnn3DLeaderModelToolbox.h"
#include "QelDrwLeaderLinks.h"

#include "platform/drafting/QelIAnnIsolate.h"

/// Makes a 3D leader independent of the geometry that it follows. Its links stay, detached, until
/// its next build.
class QelEAnn3DLeaderAnnIsolate : public virtual QelIAnnIsolate {
  GLOSSMARK_CLASS(QelEAnn3DLeaderAnnIsolate, QelBaseUnknown);

 public:
  QelResult Isolate(ModeToIsolate mode) override {
    for (const auto& link : Links()) IsolateLink(link, mode);
    return kQelOk;
  }

  bool HaveExternalConnector() override { return std::ranges::any_of(Links(), LeadsOutside); }

 private:
  std::array<QelIDrwAssociativeReference_var, 2> Links() {
    return {QelAnn3DLeaderModelToolbox::GetAssociativePosition(this),
            QelAnn3DLeaderModelToolbox::GetAssociativeOrientation(this)};
  }
};

QEL_BIND_BOA("Ann3DLeader", QelIAnnIsolate, QelEAnn3DLeaderAnnIsolate);
