/*
 * Answers the checks of a datum text from the table row of its kind, so that both kinds share one
 * body of code. Writes of a real or a string drop the caller's range before they reach the base
 * adapter, and the anchor checks correct the code they are given in place. The string checks of
 * the derived texts start from PlainText.
 */
#include "QelDrwDatumExt.h"

#include "QelDrwTextSpan.h"

namespace {

using Property = QelDrwTextProperty;
using Parameter = QelDrwTextParameter;

constexpr int kCodesPerType = 10;
constexpr int kFrameCodes = 20;
constexpr int kLastAccepted = 29;

}  // namespace

QelResult QelDrwDatumExt::SetTextProperty(Property property, int, int,
                                          const QelUnicodeString& value) {
  return QelDrwTextAdapter::SetTextProperty(property, kWholeText.start, kWholeText.end, value);
}

QelResult QelDrwDatumExt::SetTextProperty(Property property, int, int, double value) {
  return QelDrwTextAdapter::SetTextProperty(property, kWholeText.start, kWholeText.end, value);
}

// The kind is told by the address of its row, so a copy of the feature row would give the target's
// name. The strings are static, so the returned reference outlives the object.
const QelUnicodeString& QelDrwDatumExt::GetTypeName() const {
  static const QelUnicodeString kFeature(kDatumFeatureFacts.typeName);
  static const QelUnicodeString kTarget(kDatumTargetFacts.typeName);
  return &kind_ == &kDatumFeatureFacts ? kFeature : kTarget;
}

QelResult QelDrwDatumExt::CheckTextProperty(Property property, int, int) {
  const int index = static_cast<int>(property);
  if (index < 0 || index >= kQelDatumPropertyCount) return kQelInvalidArg;
  return QelResultOf(kind_.properties[static_cast<std::size_t>(index)]);
}

QelResult QelDrwDatumExt::CheckTextParameter(Parameter parameter) {
  const int index = static_cast<int>(parameter);
  if (index < 0 || index >= kQelDatumParameterCount) return kQelInvalidArg;
  return QelResultOf(kind_.parameters[static_cast<std::size_t>(index)]);
}

// Folds by the last digit: 3, 13 and 23 all become 23. Codes such as 0, 10, 20 and 30 are refused
// and left as they were.
QelResult QelDrwDatumExt::CheckAnchorPointToSet(int& code) {
  if (code < 1 || code > kLastAccepted || code % kCodesPerType == 0) return kQelFail;
  code = kFrameCodes + code % kCodesPerType;
  return kQelOk;
}

// Zero becomes 21. A stored code is not folded as one to set is: 25 stays, but 3 fails with the
// kind's own message.
QelResult QelDrwDatumExt::CheckStoredAnchorPoint(int& code) {
  if (code == 0) {
    code = kFrameCodes + 1;
    return kQelOk;
  }
  const bool kept = code > kFrameCodes && code <= kLastAccepted;
  if (!QEL_CHECK_MSG(kept, std::string(kind_.badStoredAnchor).c_str())) return kQelFail;
  return kQelOk;
}

std::optional<QelUnicodeString> QelDrwDatumExt::PlainText() {
  QelUnicodeString text;
  if (QelFailed(GetString(text, kWholeText.start, kWholeText.end))) return std::nullopt;
  return text;
}
