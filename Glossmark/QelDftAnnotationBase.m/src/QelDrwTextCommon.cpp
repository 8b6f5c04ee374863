#include "QelDrwTextCommon.h"

#include "GlossmarkLimits.h"
#include "QelDrwTextServices.h"
#include "QelDrwTextSpan.h"
#include "QelIAnnFrameContent.h"
#include "QelIAnnFrameContentManager.h"

#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/drafting/QelDrwFrameType.h"
#include "platform/drafting/QelIDrwAnnFrame.h"
#include "platform/math/QelMathConstants.h"

bool IsInTable(QelIDrwPrivateText& text) {
  auto owner = QelDrwTextOwnerType::Unknown;
  QelGoOn(text.GetOwnerType(owner, nullptr), "an owner that is not read is no table");
  return owner == QelDrwTextOwnerType::Table;
}

bool IsCharacterProperty(QelDrwTextProperty property) {
  const int code = static_cast<int>(property);
  return code >= 0 && code <= static_cast<int>(QelDrwTextProperty::ApplicativeKey);
}

bool IsAdmissibleCharacterValue(QelDrwTextProperty property, const QelUnicodeString&) {
  return IsCharacterProperty(property);
}

bool IsAdmissibleCharacterValue(QelDrwTextProperty property, double value) {
  if (!IsCharacterProperty(property)) return false;
  switch (property) {
    case QelDrwTextProperty::Size:
    case QelDrwTextProperty::CharacterScale:
      return IsAdmissibleTextSize(value);
    case QelDrwTextProperty::Expansion:
      return IsAdmissibleTextSpacing(value);
    default:
      return true;
  }
}

bool IsAdmissibleTextParameter(QelDrwTextParameter parameter, double value) {
  switch (parameter) {
    case QelDrwTextParameter::LineSpacing:
      return IsAdmissibleLineSpacing(value);
    case QelDrwTextParameter::CharacterExpansion:
      return IsAdmissibleTextSpacing(value);
    default:
      return QelIsAdmissible(value);
  }
}

bool IsAdmissibleCharacterValue(QelDrwTextProperty property, int value) {
  constexpr double kThousandths = 1e3, kHundredThousandths = 1e5;
  if (!IsCharacterProperty(property)) return false;
  switch (property) {
    case QelDrwTextProperty::Font:
      return value >= 0 && value <= kMaxFontNumber;
    case QelDrwTextProperty::Size:
    case QelDrwTextProperty::CharacterScale:
      return IsAdmissibleTextSize(value / kThousandths);
    case QelDrwTextProperty::Expansion:
      return IsAdmissibleTextSpacing(value / kHundredThousandths);
    default:
      return true;
  }
}

QelDrwFrameType FrameTypeOf(QelIDrwAnnotationComponent& annotation) {
  const QelIDrwAnnFrame_var frame = annotation.GetGlobalFrame();
  return frame ? frame->GetFrameType() : QelDrwFrameType::None;
}

double TextLeaderGap(QelBaseUnknown* text, QelDrwStandardCode standard, QelDrwFrameType frame) {
  constexpr double kAnsiGap = 2;
  double gap = standard == QelDrwStandardCode::Ansi ? kAnsiGap : 0;
  if (frame != QelDrwFrameType::None) return gap;
  const bool below = standard == QelDrwStandardCode::Iso || standard == QelDrwStandardCode::Jis;
  QelGoOn(GetStandardValueFromKey(
              text, below ? "Annotation.Text.LeaderVertSpace" : "Annotation.Text.LeaderGap", &gap),
          "a standard without the value keeps the gap above");
  return gap;
}

void RemoveTextContent(QelIDrwText& text) {
  const auto removed = [](QelResult part) {
    QelGoOn(part, "each part goes on its own: a text may have no links or no frame content");
  };
  removed(text.RemoveLink(nullptr));
  if (const QelIAnnFrameContentManager_var contents = &text) {
    removed(contents->StoreFrameContent(nullptr, QelIAnnFrameContentManager::Storage::ObjectList));
  }
  removed(text.SetString({}, kReplacedText.start, kReplacedText.end));
}
