#pragma once

#include "QelDrwTextAdapter.h"

#include "platform/knowledge/QelIUjoParm.h"

/// The base of the main extension of a kind whose text shows knowledge parameters as a whole and
/// never wraps, such as the balloon. It takes any string and any anchor of a text's boxes; the kind
/// says which properties and parameters it stores.
class GLOSSMARK_API QelDrwParameterTextAdapter : public QelDrwTextAdapter {
  GLOSSMARK_CLASS(QelDrwParameterTextAdapter, QelDrwTextAdapter);

 protected:
  /// Only a knowledge parameter itself, not one of its attributes.
  QelResult CheckLinkTarget(const QelBaseUnknown_var& object,
                            const QelUnicodeString& attribute) override {
    return QelAnswers<QelIUjoParm>(object) && attribute.IsEmpty() ? kQelOk : kQelInvalidArg;
  }
  QelResult CheckString(const QelUnicodeString&, int, int) override { return kQelOk; }
  QelResult CheckAnchorPointToSet(int& code) override {
    return QelDrwTextAdapter::CheckAnchorPointToSet(code);
  }
  QelResult CheckStoredAnchorPoint(int& code) override {
    return QelDrwTextAdapter::CheckStoredAnchorPoint(code);
  }
  QelResult CanChangeWrapping() override { return kQelNotImplemented; }
  bool SupportsLinks() override { return true; }
};
