/*
 * Guards what may be written into a datum feature's label, hands the label out as a sub-text and
 * switches its leaders between standard and not. The check reads the current label through
 * PlainText of the base and weighs the new string against it. The leader switch lives in a feature
 * attribute that holds the opposite sense, so the setter and the getter both negate it.
 */
#include "QelDrwDatumFeatureExt.h"

#include "QelDftTextRange.h"
#include "QelDrwTextSpan.h"

#include "platform/annotation/QelIAnnLeadersAnchor.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/feature/QelKeySetDraftCatalog.h"

namespace {

constexpr int kLongestLabel = 2;
constexpr int kAllLeaders = -1;

bool HoldsLineFeed(const QelUnicodeString& text) {
  return text.View().find(u'\n') != std::u16string_view::npos;
}

}  // namespace

QelIDrwSubText_var QelDrwDatumFeatureExt::GetSubText(int index) {
  if (!QEL_CHECK_MSG(index == 1, "Datum Feature has only 1 subtext")) return nullptr;
  const QelISpecAttrAccess_var attributes = this;
  if (!QEL_CHECK_HANDLE(attributes)) return nullptr;
  const auto range =
      QelMake<QelDftTextRange>(attributes, QelKeySetDraftCatalog::GetKeyDrwTextRTFString(), 1,
                               kWholeText.start, kWholeText.end);
  if (!QEL_CHECK(range)) return nullptr;
  QelIDrwSubText_var handle = range.Get();
  QEL_CHECK_HANDLE(handle);
  return handle;
}

// An end of 0 inserts, so both lengths count: "A" with "B" makes 2 and passes, "AB" with "C" makes
// 3 and fails. A start of 0 with another end replaces the whole label, so only the new text
// counts. The line feed is refused before the switch is asked, so a free label still keeps to one
// line.
QelResult QelDrwDatumFeatureExt::CheckString(const QelUnicodeString& text, int start, int end) {
  const std::optional<QelUnicodeString> current = PlainText();
  if (!current || HoldsLineFeed(text)) return kQelFail;
  if (QelDatumLabelIsFree()) return kQelOk;
  const int added = text.GetLengthInChar();
  if (end == 0) return current->GetLengthInChar() + added <= kLongestLabel ? kQelOk : kQelFail;
  if (start != 0) return kQelOk;
  return added <= kLongestLabel ? kQelOk : kQelFail;
}

QelResult QelDrwDatumFeatureExt::SetLeaderNonStandard(bool nonStandard) {
  const QelISpecAttrAccess_var attributes = this;
  QEL_REQUIRE_HANDLE(attributes);
  QEL_TRY(attributes->SetBoolean(QelKeySetDraftCatalog::GetKeyDrwAnnotationComponentLeaderStd(),
                                 !nonStandard));
  // An object without this interface skips the step and still succeeds.
  if (const QelIAnnLeadersAnchor_var anchors = this) {
    const auto anchor = QelMake<QelAnnLeaderAnchor>(
        0.0, QelAnnLeaderAnchor::DeltaValueModeName::WithoutViewScale, QelMathDirection2D(0, 0));
    QEL_TRY(anchors->SetLeaderAnchor(kAllLeaders, anchor.Get()));
  }
  if (!nonStandard) {
    // Leaders are numbered from 1; one that cannot be had is passed over.
    for (int index = 1; index <= GetNbLeader(); ++index) {
      if (const QelIDrwLeader_var leader = GetLeader(index)) leader->SetAnchorPoint(0);
    }
  }
  return kQelOk;
}

QelResult QelDrwDatumFeatureExt::IsLeaderNonStandard(bool& nonStandard) {
  const QelISpecAttrAccess_var attributes = this;
  QEL_REQUIRE_HANDLE(attributes);
  nonStandard =
      !attributes->GetBoolean(QelKeySetDraftCatalog::GetKeyDrwAnnotationComponentLeaderStd());
  return kQelOk;
}

// The moves are a class of their own.
GLOSSMARK_BIND_TEXT_KIND_WITHOUT_MOVES(DfDftDatumFeature, QelDrwDatumFeatureExt);
