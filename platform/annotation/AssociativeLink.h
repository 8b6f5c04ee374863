#pragma once

// Private to the annotation bases.

#include "platform/drafting/QelDrwShape.h"
#include "platform/drafting/QelIAnnIsolate.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "platform/drafting/QelIDrwElement.h"
#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/feature/QelSpecObjectExt.h"

/// What the extensions of associative positions and orientations share: the element, and the
/// subscription to it. An annotation follows its element at once, a leader at its next build.
class AssociativeLink : public QelSpecObjectExt,
                        public virtual QelIDrwAssociativeReference,
                        public virtual QelIDrwSubscriber,
                        public virtual QelIAnnIsolate,
                        public virtual QelIDrwElement {
  QEL_CLASS(AssociativeLink, QelSpecObjectExt);

 public:
  void Upgrade() override;
  QelBaseUnknown_var GetElement() override;
  bool IsBroken() override;
  QelResult Attach(const QelBaseUnknown_var& element) override;
  void Detach() override;
  QelListValQelBaseUnknown_var GetConnectors() override;
  std::optional<Edge> GetEdge() override;

  QelResult DoConnection() override;
  QelResult RemoveConnection() override;
  int IsConnected() override;
  void OnEventCalled(QelBaseUnknown& publisher, const QelNotification& notification) override;

  QelResult Isolate(ModeToIsolate mode) override;
  bool HaveExternalConnector() override;

  void AdjustForPaste(const QelISpecObject_var& target) override;
  QelResult GetPointedElements(QelListValQelBaseUnknown_var& elements,
                               QelListValQelBaseUnknown_var& links) override;
  QelResult SetPointedElements(const QelListValQelBaseUnknown_var& elements,
                               const QelListValQelBaseUnknown_var& links) override;

 protected:
  /// The element in the coordinates of the link's view; none when the link is broken.
  std::optional<QelDrwShape> ElementShape();
  /// The element's shape, when the link can follow the element (`QelIsFollowable`) and the shape
  /// lies where a sheet can show it in the link's view. With none, what follows the link keeps the
  /// place it has.
  std::optional<QelDrwShape> FollowableShape();
  QelResult SetSecondElement(const QelBaseUnknown_var& element);

 private:
  QelBaseUnknown_WR publisher_;
  std::uint64_t lastWave_ = 0;
};
