/*
 * Answers the property calls of a free text by asking its own object for the interface that does
 * the work; most calls fail when the object has none. Reads that depend on a selection take it
 * from the sub-string interface. Setting a symbol first brings the display up to date and then
 * announces the symbol to the observable. After a frame change, leader deltas and anchor points
 * are brought back to values that fit the new frame.
 */
#include "QelAnnTextPropertiesAdapter.h"

#include "QelDrwLineSpacingCode.h"
#include "QelDrwTextNotifUR.h"

#include "platform/annotation/QelIAnn3DLeader.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwSubString.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/annotation/QelIDrwTextModelObservable.h"
#include "platform/drafting/QelDrwFrameType.h"
#include "platform/drafting/QelIDftAnnDataFromStd.h"
#include "platform/fonts/QelSymbolList.h"
#include "platform/visu/QelIModelEvents.h"

namespace {

using Adapter = QelAnnTextPropertiesAdapter;
using Spacing = QelDrwLineSpacingDefinition;

// Serves the leaders of the drawing and those in space alike. Anchor points 1 and 2 stay; a higher
// one, such as 7, becomes 1, as the new frame may not have it.
template <class Leader>
void MoveToCommonAnchor(const Leader& leader) {
  constexpr int kAnchorsOfEveryFrame = 2;
  if (QEL_CHECK_HANDLE(leader) && leader->GetAnchorPoint() > kAnchorsOfEveryFrame)
    leader->SetAnchorPoint(1);
}

// A start without an end is a caret: 4 and 0 is one, 4 and 6 is a selection, and 0 and 0 is
// neither.
bool IsCaret(QelIDrwSubString& subString) {
  int start = 0, end = 0;
  QelGoOn(subString.GetSubString(start, end, QelDrwSubStringMode::Positions),
          "without a selection there is no caret");
  return start > 0 && end == 0;
}

/// A property of the run at the first position of the selection, or of the text without one.
QelResult ReadAtFirstPosition(QelIDrwText& text, QelIDrwSubString& subString,
                              QelDrwTextProperty property, int& value) {
  int start = 0, end = 0;
  QelGoOn(subString.GetSubString(start, end, QelDrwSubStringMode::Positions),
          "without a selection the text is read from its first position");
  // Without a selection the start is still 0, while positions count from 1. The range read is this
  // single position, so whether it is uniform does not matter.
  const int first = std::max(start, 1);
  int uniform = 0;
  return text.GetTextProperty(property, first, first, value, uniform);
}

}  // namespace

QelResult Adapter::GetJustification(QelDrwJustification& justification) {
  const QelIDrwSubString_var subString = this;
  if (!subString) return kQelFail;
  int value = 0, uniform = 1;
  // `uniform` starts as 1, so lines count as alike unless the call says otherwise.
  const QelResult result = subString->GetParameter(Property::Justification, value, uniform);
  QEL_TRY(result);
  // The runs name no justification for lines that differ: the first line's stands for them.
  if (!uniform) {
    const QelIDrwText_var text = this;
    if (!text) return kQelFail;
    QEL_TRY(ReadAtFirstPosition(*text, *subString, Property::Justification, value));
  }
  justification = QelDrwJustification{value};
  // `kQelNotUniform` comes with a justification filled in, so a caller can show the first line's.
  return uniform ? result : kQelNotUniform;
}

QelResult Adapter::SetJustification(QelDrwJustification justification) {
  using enum QelDrwJustification;
  if (justification == Justified) return kQelNotImplemented;
  // Relies on the enumerators' order: what lies from `Left` to `Right` is written.
  if (justification < Left || justification > Right) return kQelFail;
  return Write(Property::Justification, static_cast<int>(justification));
}

QelResult Adapter::IsWrapped(QelDrwWrappingMode& mode) {
  const QelIDrwText_var text = this;
  return text ? text->GetWrappingMode(mode) : kQelFail;
}

QelResult Adapter::SetWrappingWidth(QelDrwWrappingMode mode, double width) {
  const QelIDrwText_var text = this;
  return text ? text->SetWrapping(mode, width) : kQelFail;
}

QelResult Adapter::GetWrappingWidth(double& width) {
  const QelIDrwText_var text = this;
  return text ? text->GetWrappingWidth(width) : kQelFail;
}

QelResult Adapter::GetSupportedSymbols(int& count, QelDrwSymbol** symbols) {
  // The caller must pass a pointer that holds null. It stays null, as no array is handed out, and
  // the count is set to -1.
  if (!symbols || *symbols) return kQelFail;
  QEL_TRY(QelLiving(this));
  count = -1;
  return kQelClassValue;
}

QelResult Adapter::GetSupportedSymbols(QelListValQelUnicodeString& names) {
  const QelIDftElementWithStandard_var element = this;
  if (!element) return kQelFail;
  const QelIDftAnnDataFromStd_var standard = element->GetStandard();
  QEL_REQUIRE_POINTER(standard);
  const std::span<const QelUnicodeString> all = standard->GetSymbolNames();
  // Replaces whatever the caller's list held.
  names.Items().assign(all.begin(), all.end());
  return kQelClassValue;
}

QelResult Adapter::GetSymbol(QelDrwSymbol& symbol) {
  symbol = kQelNoSymbol;
  const QelIDrwSubString_var subString = this;
  if (!subString) return kQelFail;
  QelUnicodeString text;
  QEL_TRY(subString->GetString(text));
  // Longer and empty sub-strings succeed with `kQelNoSymbol`, set at the top.
  if (text.GetLengthInChar() != 1) return kQelOk;
  const auto* found = std::ranges::find(SymbolList, text[0], &QelDrwCstTxt::character);
  // A symbol's value is its index in `SymbolList`, so the order of the table and of the
  // enumeration must agree. `SetSymbol` uses the same table the other way.
  if (found != std::end(SymbolList)) symbol = static_cast<QelDrwSymbol>(found - SymbolList);
  return kQelOk;
}

QelResult Adapter::GetSymbol(QelUnicodeString& name) {
  const QelIDrwSubString_var subString = this;
  QEL_REQUIRE_HANDLE(subString);
  name.Clear();
  return subString->GetSymbol(name);
}

QelResult Adapter::SetSymbol(QelDrwSymbol symbol) {
  // `kQelNoSymbol` passes this check but inserts nothing, so the call answers `kQelFail` once the
  // display is updated.
  if (symbol < kQelNoSymbol || symbol >= SymbolListSize) return kQelInvalidArg;
  const QelIDrwSubString_var subString = this;
  QelResult inserted = kQelFail;
  if (subString && symbol != kQelNoSymbol) {
    inserted = subString->InsertSymbol(QelUnicodeString(SymbolList[symbol].character), {});
  }
  QelGoOn(UpdateTextDisplay(/*force=*/true), "the announcement requires the observable again");
  QEL_TRY(inserted);
  return AnnounceSymbol();
}

QelResult Adapter::SetSymbol(const QelUnicodeString& name) {
  QelResult written = kQelOk;
  // An empty name and "NoSymbol" write nothing, yet the display is updated and the change
  // announced as for a real symbol.
  if (!name.IsEmpty() && name.View() != u"NoSymbol") {
    const QelIDrwSubString_var subString = this;
    QEL_REQUIRE_HANDLE(subString);
    // A failed write returns here, before the display is touched; the overload for a symbol value
    // updates the display first. The result is kept so that the write's own success code is what
    // the caller gets.
    QEL_TRY(written = subString->SetSymbol(name));
  }
  QelGoOn(UpdateTextDisplay(/*force=*/true), "the announcement requires the observable again");
  QEL_TRY(AnnounceSymbol());
  return written;
}

QelResult Adapter::AnnounceSymbol() {
  const QelIDrwTextModelObservable_var observable = this;
  QEL_REQUIRE_HANDLE(observable);
  return observable->NotifySymbolChanged();
}

QelResult Adapter::GetLineSpacingMode(Spacing& mode) {
  int stored = 0;
  const QelResult result = Read(Parameter::LineSpacingMode, stored);
  if (QelSucceeded(result)) mode = QelLineSpacingModeOf(stored);
  return result;
}

QelResult Adapter::SetLineSpacingMode(Spacing mode) {
  return Write(Parameter::LineSpacingMode, QelStoredLineSpacingMode(mode));
}

bool Adapter::IsFrameTypeAllowed(QelDrwFrameType type, bool forSubString) {
  // Relies on the enumeration listing the types allowed for a sub-string up to
  // `kQelLastFrameShape`; the whole text takes any type.
  return !forSubString || type <= kQelLastFrameShape;
}

QelResult Adapter::AfterFrameChange() {
  if (const QelIDftElementWithLeader_var element = this) {
    // Starts as true, so a flag that cannot be read leaves the deltas alone.
    bool standardBehavior = true;
    QelGoOn(element->GetStandardBehavior(&standardBehavior), "only a flag read as off resets");
    if (!standardBehavior)
      QEL_TRY(element->SetAnchorDelta(QelIDftElementWithLeader::kAllAnchors, 0.0));
  }
  const QelIDrwEltWithLeader_var carrier = this;
  // Leaders in the drawing are required, so without this interface the change fails; leaders in
  // space are optional.
  QEL_REQUIRE_HANDLE(carrier);
  for (int i = 1; i <= carrier->GetNbLeader(); ++i) MoveToCommonAnchor(carrier->GetLeader(i));
  if (const QelIAnnEltWith3DLeader_var inSpace = this) {
    for (int i = 1; i <= inSpace->GetNb3DLeader(); ++i) MoveToCommonAnchor(inSpace->Get3DLeader(i));
  }
  return kQelOk;
}

QelResult Adapter::UpdateTextDisplay(bool force) {
  const auto follow = [](QelResult step) {
    QelGoOn(step, "a display that cannot follow at once follows at the next redraw");
  };
  // The feature comes first, so that the display and the listeners told below find it updated.
  // This happens even when the observable turns out to be absent, which is the one failure
  // returned.
  if (const QelISpecObject_var feature = this) follow(feature->Update());
  const QelIDrwTextModelObservable_var observable = this;
  QEL_REQUIRE_HANDLE(observable);
  const QelIDrwSubString_var subString = this;
  if (subString && (force || !IsCaret(*subString))) {
    if (const QelIDrwPrivateText_var text = this) follow(text->RefreshGunRep());
    QelDfsVisuEventsToolbox::DispatchNotification(this, QelDrwTextNotifUR());
    follow(observable->NotifySelectionChanged());
  }
  // Sent whether or not there is a sub-string, and after the news of the selection.
  follow(observable->NotifyTextChanged());
  return kQelOk;
}
