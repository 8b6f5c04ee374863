#pragma once

#include "platform/annotation/QelIDrwSimpleText.h"

/// The simple-text operations of a current kind that still answers the interface of its earlier
/// type. Its text is a rich one, so they have nothing to give or to change.
class QelDrwInertSimpleText : public virtual QelIDrwSimpleText {
 public:
  void InsertCharacters(const QelUnicodeString&, const int*) override {}
  void RemoveCharacters(int, int) override {}
  int GetSimpleAnchor() override { return 0; }
  void SetSimpleAnchor(int) override {}
  int GetSimpleJustification() override { return 0; }
  void SetSimpleJustification(int) override {}
  void SetSubTextStyle(int, int, const QelHandle<QelIDrwTextStyle>&) override {}
  void SetSubTextFrame(int, int, const QelHandle<QelIDrwAnnFrame>&) override {}
  void RemoveSubTextFrame(int, int) override {}
  int GetSimpleLineSpacingMode() override { return 0; }
  void SetSimpleLineSpacingMode(int) override {}
  double GetSimpleLineSpacing() override { return 0; }
  void SetSimpleLineSpacing(double) override {}
  QelISpecAttribute_var GetSubTextList() override { return nullptr; }
  QelIDrwSubText_var GetSubText(int) override { return nullptr; }
  int GetSimpleMirroring() override { return 0; }
  void SetSimpleMirroring(int) override {}
};
