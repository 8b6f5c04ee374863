/*
 * Subscribes a text to the objects that its fields are linked to, and reacts when one of them
 * changes or goes. Connecting and disconnecting walk the same numbered link variables with
 * opposite operations. Events then reach OnEventCalled, which compares them with the change and
 * deletion events of their publisher and hands the work to the text.
 */
#include "QelEDrwTextSubscriber.h"

#include "QelDrwLinkSubscriptions.h"
#include "QelDrwModifyAttrLinkUpdate.h"
#include "QelDrwTextLinks.h"
#include "QelIAnnApplicativeTextModel.h"

#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/visu/QelIModelEvents.h"

namespace {

using LinkOperation = QelResult (QelIDrwPrivateText::*)(QelISpecAttrAccess*, QelAttrKey, int);

// A link that fails does not stop the walk, so those after it are still handled. Variables count
// from 1 up to and including VariableCount().
void ForEachLink(const QelDrwTextLinks& links, LinkOperation operation) {
  if (!links || links.VariableCount() == 0) return;
  const QelIDrwPrivateText_var text = links.Access();
  for (int variable = 1; text && variable <= links.VariableCount(); ++variable) {
    QelGoOn(
        ((*text).*operation)(links.Access(), QelDrwTextLinks::VariablesKey(), variable),
        "a link that cannot be followed keeps its field; it is refreshed at the next connection");
  }
}

}  // namespace

QelResult QelEDrwTextSubscriber::DoConnection() {
  QelResult result = QelDrwActivitySubscription::DoConnection();
  QelDrwTextLinks links(this);
  QEL_REQUIRE_HANDLE(links);
  // Migration runs before the subscriptions, which read the link variables that it may rewrite.
  // The first failure is the one answered, but the later steps still run.
  if (const QelResult migrated = links.MigrateOlderData(); QelSucceeded(result)) result = migrated;
  ForEachLink(links, &QelIDrwPrivateText::AddSubscriptionTo);
  if (const QelIAnnApplicativeTextModel_var keys = this) {
    if (const QelResult connected = keys->ConnectToSheet(); QelSucceeded(result))
      result = connected;
  }
  return result;
}

QelResult QelEDrwTextSubscriber::RemoveConnection() {
  const QelResult result = QelDrwActivitySubscription::RemoveConnection();
  ForEachLink(QelDrwTextLinks(this), &QelIDrwPrivateText::RemoveSubscriptionTo);
  return result;
}

int QelEDrwTextSubscriber::IsConnected() {
  // The text itself is asked only when the base answers 0.
  if (const int connected = QelDrwActivitySubscription::IsConnected()) return connected;
  const QelIDrwPrivateText_var text = this;
  return text ? text->IsConnected() : 0;
}

void QelEDrwTextSubscriber::OnEventCalled(QelBaseUnknown& publisher,
                                          const QelNotification& notification) {
  if (IsNull()) return;
  QelDrwActivitySubscription::OnEventCalled(publisher, notification);
  const QelDrwLinkEvents events = QelDrwLinkEvents::Of(publisher);
  const QelCallbackEvent event = notification.IsA();
  if (event == events.change) {
    const QelIDrwPrivateText_var text = this;
    if (!text) return;
    QelGoOn(text->UpdateSemanticLinkFrom(&publisher),
            "a callback answers nothing: a field whose value cannot be read keeps what it shows");
    // Sent even if the update above failed, since QelGoOn does not leave the method.
    QelDfsVisuEventsToolbox::DispatchNotification(
        this, QelDrwModifyAttrLinkUpdate(this, QelDrwModifyAttrLinkUpdate::kKind));
  } else if (event == events.deletion) {
    if (const QelIDrwText_var text = this) {
      QelGoOn(text->RemoveLink(&publisher), "a callback answers nothing");
    }
  }
}

QEL_BIND_TIE("DrwText", QelIDrwSubscriber, QelEDrwTextSubscriber);
