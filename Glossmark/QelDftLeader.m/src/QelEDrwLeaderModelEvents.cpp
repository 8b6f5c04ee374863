#include "Glossmark.h"
#include "QelDrwLeaderServices.h"

#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/visu/QelIModelEvents.h"

/// Shows the change of a leader as one of the annotation or the leader that draws it.
class QelEDrwLeaderModelEvents : public QelExtIModelEvents {
  GLOSSMARK_CLASS(QelEDrwLeaderModelEvents, QelExtIModelEvents);

 public:
  void Dispatch(const QelNotification& notification) override {
    const QelISpecObject_var father = QelCast<QelModify>(&notification) ? FatherOf(this) : nullptr;
    if (QelAnswers<QelIDrwAnnotation>(father) || QelAnswers<QelIDrwLeader>(father)) {
      QelDfsVisuEventsToolbox::DispatchModify(father.Get());
    } else {
      QelExtIModelEvents::Dispatch(notification);
    }
  }
};

constexpr std::string_view kLeaderTypes[] = {"DrwLeader", "Ann3DLeader"};
QEL_BIND_TIE(kLeaderTypes, QelIModelEvents, QelEDrwLeaderModelEvents);
