#pragma once

// Small services around texts, for this framework and others. Those for colours are in
// QelDrwPackedColor.h.

#include "Glossmark.h"

#include "platform/annotation/QelTextBasicServices.h"

class QelIDrwText;

/// The two floats that lie in the bytes of a double, the first at the lower address.
GLOSSMARK_API QelResult Get2FloatsFromDouble(double packed, float& first, float& second);

/// A parameter of the annotation's drafting standard. A failure leaves the output as it is.
GLOSSMARK_API QelResult GetStandardValueFromKey(QelBaseUnknown* annotation, std::string_view name,
                                                double* value);
GLOSSMARK_API QelResult GetStandardStringFromKey(QelBaseUnknown* annotation, std::string_view name,
                                                 QelUnicodeString& value);

/// The symbol that a standard or a style calls so; `Automatic` for any other name. Always succeeds.
GLOSSMARK_API QelResult GetSymbolTypeFromStandardEnum(const QelUnicodeString& name,
                                                      QelSymbolType& type);
/// The reverse: "Automatic" for a symbol without a name.
GLOSSMARK_API std::string_view GetStandardEnumOfSymbolType(QelSymbolType type);

/// Widens a range to whole words. `end` comes to lie on the blank or the line feed after the last
/// of them, or just beyond the text.
GLOSSMARK_API void GetWord(const QelHandle<QelIDrwText>& text, int& start, int& end);

/// The positions in `objects` of those that a move of the selection must shift. An annotation that
/// is positioned on another of them is left out, as it follows by itself.
GLOSSMARK_API QelRawCollint ExtractAnnotationToMove(const QelListValQelBaseUnknown_var* objects);

enum class QelDrwSplitMode : int {
  /// On a line that holds something already: inside a word only when there is no word end.
  StartedLine = 0,
  /// Inside the first word too.
  EmptyLine = 1,
};

/// Appends the ways to split `text` at the end of a line, the longest head first. `previous` is
/// what stands before it. The layout finds the first that fits without this list: see
/// `QelDrwLineBreaker`.
GLOSSMARK_API void TruncateStg(const QelUnicodeString& text, QelListValQelUnicodeString& heads,
                               QelListValQelUnicodeString& tails, QelDrwSplitMode mode,
                               const QelUnicodeString& previous);
/// The name under which older frameworks call it.
GLOSSMARK_API void TruncateStgForPreHulnText(const QelUnicodeString& text,
                                             QelListValQelUnicodeString& heads,
                                             QelListValQelUnicodeString& tails,
                                             QelDrwSplitMode mode,
                                             const QelUnicodeString& previous);

// These two are those of `QelTextBasicServices`.
GLOSSMARK_API QelDrwNearestAnchor GetNearestAnchorPoint(
    const QelList<QelMathPoint2D>& anchors, int requested, QelMathPoint2D point,
    const QelList<QelMathDirection2D>& directions, const QelRawColldouble& deltas);
GLOSSMARK_API bool IsLinkedWithAssocElt(const QelHandle<QelIDrwAnnotation>& annotation,
                                        const QelHandle<QelIDrwAnnotation>& other,
                                        bool byOrientation);
