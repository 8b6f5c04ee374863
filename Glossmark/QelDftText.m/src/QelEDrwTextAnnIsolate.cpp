#include "QelEDrwTextAnnIsolate.h"

#include "QelDrwTextLinks.h"

#include "platform/annotation/QelIDrwPrivateText.h"

void QelEDrwTextAnnIsolate::IsolateOwnData() {
  const QelIDrwPrivateText_var text = this;
  const QelDrwTextLinks links(this);
  if (!QEL_CHECK_HANDLE(text && links)) return;
  for (int variable = links.VariableCount(); variable >= 1; --variable) {
    if (links.IsExternal(variable))
      QelGoOn(text->Isolate(variable), "each variable is isolated on its own");
  }
}

QEL_BIND_BOA("DrwText", QelIAnnIsolate, QelEDrwTextAnnIsolate);
