#include "QelDrwTextCommon.h"

#include "QelDrwTextServices.h"
#include "QelDrwTextSpan.h"
#include "QelIAnnFrameContent.h"
#include "QelIAnnFrameContentManager.h"

#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/drafting/QelIDrwAnnFrame.h"

bool IsInTable(QelIDrwPrivateText& text) {
  auto owner = QelDrwTextOwnerType::Unknown;
  text.GetOwnerType(owner, nullptr);
  return owner == QelDrwTextOwnerType::Table;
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
  GetStandardValueFromKey(
      text, below ? "Annotation.Text.LeaderVertSpace" : "Annotation.Text.LeaderGap", &gap);
  return gap;
}

void RemoveTextContent(QelIDrwText& text) {
  text.RemoveLink(nullptr);
  if (const QelIAnnFrameContentManager_var contents = &text) {
    contents->StoreFrameContent(nullptr, QelIAnnFrameContentManager::Storage::ObjectList);
  }
  text.SetString({}, kReplacedText.start, kReplacedText.end);
}
