/*
 * Answers each simple-text operation without touching a text. Setters go straight to one hook,
 * while getters pass through a template that calls the same hook and then gives an empty result. A
 * derived class can thus notice every ignored call by overriding that single hook, which is not
 * told which operation was asked for.
 */
#pragma once

#include "platform/annotation/QelIDrwSimpleText.h"

/// The simple-text operations of a current kind, left over from its earlier type. Its text is a
/// rich one, so they have nothing to give or to change.
class QelDrwInertSimpleText : public virtual QelIDrwSimpleText {
 public:
  void InsertCharacters(const QelUnicodeString&, const int*) override { OnIgnoredCall(); }
  void RemoveCharacters(int, int) override { OnIgnoredCall(); }
  int GetSimpleAnchor() override { return Nothing<int>(); }
  void SetSimpleAnchor(int) override { OnIgnoredCall(); }
  int GetSimpleJustification() override { return Nothing<int>(); }
  void SetSimpleJustification(int) override { OnIgnoredCall(); }
  void SetSubTextStyle(int, int, const QelHandle<QelIDrwTextStyle>&) override { OnIgnoredCall(); }
  void SetSubTextFrame(int, int, const QelHandle<QelIDrwAnnFrame>&) override { OnIgnoredCall(); }
  void RemoveSubTextFrame(int, int) override { OnIgnoredCall(); }
  int GetSimpleLineSpacingMode() override { return Nothing<int>(); }
  void SetSimpleLineSpacingMode(int) override { OnIgnoredCall(); }
  double GetSimpleLineSpacing() override { return Nothing<double>(); }
  void SetSimpleLineSpacing(double) override { OnIgnoredCall(); }
  QelISpecAttribute_var GetSubTextList() override { return Nothing<QelISpecAttribute_var>(); }
  QelIDrwSubText_var GetSubText(int) override { return Nothing<QelIDrwSubText_var>(); }
  int GetSimpleMirroring() override { return Nothing<int>(); }
  void SetSimpleMirroring(int) override { OnIgnoredCall(); }

 private:
  // Does nothing by default, so the calls are silent unless a derived class overrides it.
  virtual void OnIgnoredCall() {}

  template <class Result>
  Result Nothing() {
    OnIgnoredCall();
    // Value-initialised: 0 for the numbers, an empty handle for the others.
    return Result();
  }
};
