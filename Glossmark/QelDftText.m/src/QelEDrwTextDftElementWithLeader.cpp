#include "Glossmark.h"

#include "platform/annotation/QelEDftAnnEltWithLeaderExt.h"

namespace {

/// The public leader interface of a text, which is the platform's as it stands.
class QelEDrwTextDftElementWithLeader : public QelEDftAnnEltWithLeaderExt {
  GLOSSMARK_CLASS(QelEDrwTextDftElementWithLeader, QelEDftAnnEltWithLeaderExt);
};

}  // namespace

QEL_BIND_TIE("DrwText", QelIDftElementWithLeader, QelEDrwTextDftElementWithLeader);
