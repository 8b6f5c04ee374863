#include "QelDrwCoordDimensionExt.h"

#include "QelDftCoordDimensionKind.h"
#include "QelDftTextRange.h"
#include "QelDrwTextSpan.h"

#include "platform/feature/QelKeySetDraftCatalog.h"

namespace {

using Property = QelDrwTextProperty;
using Parameter = QelDrwTextParameter;

constexpr const auto& kKind = kCoordDimensionFacts;
constexpr int kSubTextCount = 3;
constexpr char16_t kLineFeed = u'\n';

// Anchor codes: a code of a text's own box, of its cap and base lines, or of its frame.
constexpr int kCodesPerType = 10;
constexpr int kFirstKept = 11;
constexpr int kLastKept = 19;
constexpr int kLastAccepted = 29;

bool IsPointCode(int code) { return code % kCodesPerType != 0; }

/// Positions from 1, both ends included.
struct LineRange {
  int start;
  int end;
};

// The lines of a text of `length` characters whose line feeds stand at `breaks`, from 0, or at
// `length` when there are fewer. A missing line, and an empty first line (whose 0 to 0 would be
// the whole text), lie beyond the end with no length; an empty line between two others ends just
// before it starts.
LineRange RangeOfLine(int line, const int (&breaks)[kSubTextCount], int length) {
  const LineRange beyondEnd{length + 2, 0};
  if (line == 1) return breaks[0] == 0 ? beyondEnd : LineRange{0, breaks[0]};
  const int previous = breaks[line - 2];
  if (previous == length) return beyondEnd;
  return {previous + 2, breaks[line - 1]};
}

}  // namespace

void QelDrwCoordDimensionExt::GetLeaderAnchorPoints(QelList<QelMathPoint2D>& points,
                                                    QelRawCollint& codes) {
  points.RemoveAll();
  codes.RemoveAll();
  QelMathPoint2D lowerLeft, lowerRight, upperLeft, upperRight;
  GetTextBox(lowerLeft, lowerRight, upperLeft, upperRight);
  points.Append(lowerLeft + (upperRight - lowerLeft) * 0.5);
  codes.Append(kSelectableAnchor);
}

QelIDrwSubText_var QelDrwCoordDimensionExt::GetSubText(int index) {
  if (!QEL_CHECK_MSG(index >= 1 && index <= kSubTextCount, "CoordDimension has 3 subtexts")) {
    return nullptr;
  }
  const QelISpecAttrAccess_var attributes = this;
  const QelIDrwText_var text = this;
  if (!QEL_CHECK_HANDLE(attributes && text)) return nullptr;

  QelUnicodeString string;
  if (QelFailed(text->GetString(string, kWholeText.start, kWholeText.end))) return nullptr;
  const int length = string.GetLengthInChar();
  int breaks[kSubTextCount];
  for (int line = 0, from = 0; line < kSubTextCount; ++line) {
    const int found =
        string.SearchSubString(QelUnicodeString(std::u16string_view(&kLineFeed, 1)), from);
    breaks[line] = found < 0 ? length : found;
    from = breaks[line] + 1;
  }
  const LineRange range = RangeOfLine(index, breaks, length);
  const auto subText = QelMake<QelDftTextRange>(
      attributes, QelKeySetDraftCatalog::GetKeyDrwTextRTFString(), 0, range.start, range.end);
  QelIDrwSubText_var handle = subText.Get();
  QEL_CHECK_HANDLE(handle);
  return handle;
}

QelResult QelDrwCoordDimensionExt::GetAnnotationTypeName(QelUnicodeString& name) {
  static const QelUnicodeString kName(kKind.annotationTypeName);
  name = kName;
  return kQelOk;
}

QelResult QelDrwCoordDimensionExt::CheckTextProperty(Property property, int, int) {
  switch (property) {
    case Property::Bold:
    case Property::Italic:
    case Property::Underline:
    case Property::Overline:
    case Property::Strike:
    case Property::Size:
    case Property::Color:
    case Property::Font:
      return kQelOk;
    case Property::Expansion:
      return kQelClassValue;
    case Property::Subscript:
    case Property::Superscript:
    case Property::LineFeed:
    case Property::Plain:
    case Property::Frame:
    case Property::Justification:
    case Property::FieldIndex:
    case Property::CharacterScale:
    case Property::Tab:
    case Property::Kerning:
      return kQelFail;
    default:
      return kQelInvalidArg;
  }
}

QelResult QelDrwCoordDimensionExt::CheckTextParameter(Parameter parameter) {
  switch (parameter) {
    case Parameter::LineSpacing:
    case Parameter::CharacterExpansion:
    case Parameter::LineSpacingMode:
      return kQelClassValue;
    case Parameter::UnitDisplay:
    case Parameter::FixedScale:
    case Parameter::Blanking:
    case Parameter::TextBoxDisplay:
    case Parameter::Version:
      return kQelOk;
    case Parameter::SubTextFrame:
    case Parameter::AutoFlip:
    case Parameter::CharacterSlant:
    case Parameter::Mirroring:
    case Parameter::FontPitch:
    case Parameter::BackField:
    case Parameter::SuperscriptOffset:
    case Parameter::SuperscriptSize:
    case Parameter::SubscriptOffset:
    case Parameter::SubscriptSize:
      return kQelFail;
    default:
      return kQelInvalidArg;
  }
}

QelResult QelDrwCoordDimensionExt::CheckString(const QelUnicodeString&, int, int) { return kQelOk; }

QelResult QelDrwCoordDimensionExt::CheckAnchorPointToSet(int& code) {
  if (code < 1 || code > kLastAccepted || !IsPointCode(code)) return kQelFail;
  // Whatever box the code names, the dimension anchors on its cap and base lines.
  code = kCodesPerType + code % kCodesPerType;
  return kQelOk;
}

QelResult QelDrwCoordDimensionExt::CheckStoredAnchorPoint(int& code) {
  if (code == 0) {
    code = kFirstKept;
    return kQelOk;
  }
  // Codes 1 to 9 are folded when they are set, but older documents may store them.
  const bool kept =
      (code >= 1 && code < kCodesPerType) || (code >= kFirstKept && code <= kLastKept);
  if (!QEL_CHECK_MSG(kept, "Invalid Anchor Point found")) return kQelFail;
  return kQelOk;
}
