#include "QelIDftArrowModel.h"

#include "platform/annotation/QelICutAndPastable.h"

/// A leader is cut or copied only along with its owner; an arrow also by itself.
class QelEDrwLeaderCCPable : public virtual QelICCPable {
  GLOSSMARK_CLASS(QelEDrwLeaderCCPable, QelBaseUnknown);

 public:
  QelResult IsCCPable(const QelFormat*, bool& allowed) override {
    QEL_TRY(QelLiving(this));
    allowed = true;
    return kQelOk;
  }

  QelResult IsCCPableAlone(const QelFormat*, bool& allowed, QelUnicodeString& message) override {
    QEL_TRY(QelLiving(this));
    allowed = QelAnswers<QelIDftArrowModel>(this);
    if (!allowed) message = u"Cut/Copy operation is not authorized for a leader of a ditto";
    return kQelOk;
  }
};

QEL_BIND_BOA("DrwLeader", QelICCPable, QelEDrwLeaderCCPable);
