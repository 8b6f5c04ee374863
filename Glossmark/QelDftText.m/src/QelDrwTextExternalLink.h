#pragma once

#include "Glossmark.h"

#include "platform/feature/QelIExternalLink.h"

/// One link of a text into another document, as link management shows, breaks and re-points it. It
/// does not keep the text alive. Once the text or the link is gone, what needs it fails.
class GLOSSMARK_API QelDrwTextExternalLink : public virtual QelIExternalLink,
                                             public virtual QelIExternalLinkValuate,
                                             public virtual QelIBreak {
  GLOSSMARK_CLASS(QelDrwTextExternalLink, QelBaseUnknown);

 public:
  /// Binds it to an element of a list attribute; refuses one inside the text's own document.
  QelResult Init(const QelISpecAttrAccess_var& text, QelAttrKey key, int index);

  QelResult GetPointingView(QelBaseUnknown** view) override;
  QelResult GetLinkKind(QelUnicodeString& kind) override;
  QelResult GetPointedObject(QelBaseUnknown** object) override;
  QelResult GetPointingObject(QelBaseUnknown** object) override;
  QelResult GetPointedName(QelUnicodeString&) override { return kQelNotImplemented; }
  QelResult GetPointedSequence(QelSpecSequence& sequence) override;
  QelResult GetLinkFlag(int& flag) override;
  QelResult SetLinkFlag(int) override { return kQelNotImplemented; }

  QelResult SetPointedObject(QelBaseUnknown*) override { return kQelOk; }
  QelResult ReplacePointedObject(QelBaseUnknown*, QelBaseUnknown*) override { return kQelOk; }
  /// The fields follow at the next update of the text.
  QelResult Rebind(const QelDocId* document) override;

  QelResult GetState(State& state) override;
  /// Leaves the fields of the link as plain text.
  QelResult Break() override;

 private:
  /// Corrects the index, which the removal of other links shifts, and gives the text; empty when
  /// the link is gone.
  QelISpecAttrAccess_var Relocate();

  QelBaseUnknown_WR owner_;
  QelAttrKey key_ = nullptr;
  /// 0 when unbound or broken.
  int index_ = 0;
  std::optional<QelSpecSequence> sequence_;
};
