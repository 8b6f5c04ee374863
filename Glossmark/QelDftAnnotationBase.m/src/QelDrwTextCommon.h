#pragma once

// Rules that the model of a text, its display and its factories share.

#include "platform/drafting/QelDrwEltWithLeaderToolbox.h"

class QelIDrwAnnotationComponent;
class QelIDrwPrivateText;
class QelIDrwText;

/// The values of the text parameter `Blanking`.
enum class QelDrwBlankingCode : int { None = 0, Background = 1, OverGeometry = 2 };

bool IsInTable(QelIDrwPrivateText& text);

/// `None` without a frame.
QelDrwFrameType FrameTypeOf(QelIDrwAnnotationComponent& annotation);

/// The same frame, offering leaders just its left and its right point.
constexpr QelDrwFrameType AtSidesOnly(QelDrwFrameType type) {
  return type > QelDrwFrameType::None ? QelDrwFrameType{-static_cast<int>(type)} : type;
}

/// Between a text and its leaders: below the text in ISO and JIS, and otherwise beside it.
double TextLeaderGap(QelBaseUnknown* text, QelDrwStandardCode standard, QelDrwFrameType frame);

/// Takes away the links, the frame content and the string, and leaves the look.
void RemoveTextContent(QelIDrwText& text);
