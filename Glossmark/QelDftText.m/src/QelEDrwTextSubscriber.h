#pragma once

#include "Glossmark.h"

#include "platform/annotation/QelDrwActivitySubscription.h"

/// Keeps the links of a text live: a change of a linked object rewrites its fields, and its
/// deletion leaves them as plain text.
class GLOSSMARK_API QelEDrwTextSubscriber : public QelDrwActivitySubscription {
  GLOSSMARK_CLASS(QelEDrwTextSubscriber, QelDrwActivitySubscription);

 public:
  /// Also brings older link data up to date, and connects the applicative keys to the sheets.
  QelResult DoConnection() override;
  QelResult RemoveConnection() override;
  int IsConnected() override;
  void OnEventCalled(QelBaseUnknown& publisher, const QelNotification& notification) override;
};
