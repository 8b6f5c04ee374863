#pragma once

#include "QelDrwTextAdapter.h"

#include "platform/annotation/QelIDrwSimpleText.h"

/// The base of the kinds that carry the operations of `QelIDrwSimpleText` without answering that
/// interface. A kind gives its sub-texts; every other operation logs a failed check and does
/// nothing.
class GLOSSMARK_API QelDrwSimpleTextDummyAdapter : public QelDrwTextAdapter,
                                                   public virtual QelIDrwSimpleText {
  GLOSSMARK_CLASS(QelDrwSimpleTextDummyAdapter, QelDrwTextAdapter);

 public:
  void InsertCharacters(const QelUnicodeString&, const int*) override { NotProvided(); }
  void RemoveCharacters(int, int) override { NotProvided(); }
  int GetSimpleAnchor() override { return NotProvided<int>(); }
  void SetSimpleAnchor(int) override { NotProvided(); }
  int GetSimpleJustification() override { return NotProvided<int>(); }
  void SetSimpleJustification(int) override { NotProvided(); }
  void SetSubTextStyle(int, int, const QelHandle<QelIDrwTextStyle>&) override { NotProvided(); }
  void SetSubTextFrame(int, int, const QelHandle<QelIDrwAnnFrame>&) override { NotProvided(); }
  void RemoveSubTextFrame(int, int) override { NotProvided(); }
  int GetSimpleLineSpacingMode() override { return NotProvided<int>(); }
  void SetSimpleLineSpacingMode(int) override { NotProvided(); }
  double GetSimpleLineSpacing() override { return NotProvided<double>(); }
  void SetSimpleLineSpacing(double) override { NotProvided(); }
  QelISpecAttribute_var GetSubTextList() override { return NotProvided<QelISpecAttribute_var>(); }
  QelIDrwSubText_var GetSubText(int index) override = 0;
  int GetSimpleMirroring() override { return NotProvided<int>(); }
  void SetSimpleMirroring(int) override { NotProvided(); }

 private:
  template <class Result = void>
  static Result NotProvided() {
    ReportNotProvided();
    return Result();
  }
  static void ReportNotProvided();
};
