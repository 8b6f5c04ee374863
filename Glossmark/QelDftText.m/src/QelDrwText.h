#pragma once

#include "QelDrwTextAdapter.h"
#include "QelDrwTextFrameContentServer.h"

/// The main extension of the stand-alone text, which also manages its frame content.
class GLOSSMARK_API QelDrwText : public QelDrwTextAdapter, public QelDrwTextFrameContentServer {
  GLOSSMARK_CLASS(QelDrwText, QelDrwTextAdapter);

 public:
  /// Solves the applicative keys first.
  QelResult Build() override;
  /// Of the types that the links name, the most derived; `kQelFail` when they name none.
  QelResult GetAssociatedObjectTypeName(QelUnicodeString& name) override;

 protected:
  void DoGetAngleForOrientableImpact(int kind, double& angle) override;

  // A plain text stores every property and parameter, takes any string and any link, and any
  // anchor point of its boxes.
  QelResult CheckTextProperty(QelDrwTextProperty, int, int) override { return kQelOk; }
  QelResult CheckTextParameter(QelDrwTextParameter) override { return kQelOk; }
  QelResult CheckLinkTarget(const QelBaseUnknown_var&, const QelUnicodeString&) override {
    return kQelOk;
  }
  QelResult CheckString(const QelUnicodeString&, int, int) override { return kQelOk; }
  QelResult CheckAnchorPointToSet(int& code) override {
    return QelDrwTextAdapter::CheckAnchorPointToSet(code);
  }
  QelResult CheckStoredAnchorPoint(int& code) override {
    return QelDrwTextAdapter::CheckStoredAnchorPoint(code);
  }
  /// The width of a table's cell is the table's to choose.
  QelResult CanChangeWrapping() override;
  bool SupportsLinks() override { return true; }
};
