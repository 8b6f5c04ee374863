#pragma once

// Rules that the model of a text, its display and its factories share.

#include "platform/annotation/QelDrwTextProperty.h"
#include "platform/annotation/QelDrwTextTypes.h"
#include "platform/drafting/QelDrwEltWithLeaderToolbox.h"
#include "platform/system/QelUnicodeString.h"

class QelIDrwAnnotationComponent;
class QelIDrwPrivateText;
class QelIDrwText;

/// The values of the text parameter `Blanking`.
enum class QelDrwBlankingCode : int { None = 0, Background = 1, OverGeometry = 2 };

bool IsInTable(QelIDrwPrivateText& text);

/// Whether a character property that a caller gives may be stored: one of the properties, and for
/// it a font size or a character scale within the text size bound, a character spacing within its
/// own bound, a font that a rich text can number. Every frame value is taken: a run tells what it
/// makes of it. The integer form holds thousandths of a size or a scale and hundred-thousandths of
/// a spacing.
bool IsAdmissibleCharacterValue(QelDrwTextProperty property, const QelUnicodeString& value);
bool IsAdmissibleCharacterValue(QelDrwTextProperty property, double value);
bool IsAdmissibleCharacterValue(QelDrwTextProperty property, int value);
/// Whether a real text setting that a caller gives may be stored: a line spacing within the text
/// size bound, a character spacing within its own bound, and a slant or a script ratio finite and
/// admissible.
bool IsAdmissibleTextParameter(QelDrwTextParameter parameter, double value);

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
