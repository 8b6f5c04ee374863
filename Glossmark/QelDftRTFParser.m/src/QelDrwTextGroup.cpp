#include "QelDrwTextGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "QelDrwRTFWriter.h"
#include "QelDrwTextRTFParserServices.h"

#include "platform/drafting/QelDrwFrameTable.h"
#include "platform/fonts/QelDrwFontList.h"

namespace {

using Property = QelDrwTextProperty;
using StyleBit = QelDrwRunFormat::Style;

constexpr double kThousandths = 1000;
constexpr double kHundredThousandths = 100'000;
constexpr double kStrokeFontSpacing = 0.14286;
constexpr int kVariantScriptValue = 2;

QelDrwHeaderGroup& Header() { return *QelDrwTextRTFParserServices::GetHeaderGroup(); }

int Truncated(double value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// A negative value is never rounded away from zero.
int Rounded(double value) {
  const double whole = std::trunc(value);
  return Truncated(value - whole >= 0.5 ? whole + 1 : whole);
}

// Either sign; a code of stored size stands around no runs.
bool IsRunFrame(int value) {
  const int shape = static_cast<int>(QelShapeOf(QelDrwFrameType{value}));
  return (value == shape || value == -shape) && QelFrameRowOf(QelDrwFrameType{shape}).run.allowed;
}

int ScriptValue(const QelDrwRunFormat& format, StyleBit script) {
  if (!format.Has(script)) return 0;
  return format.Has(StyleBit::kVariantScript) ? kVariantScriptValue : 1;
}

double DefaultSpacing(int font) {
  const QelFontType type = QelDrwFontList::sGetDrwFontList()->Type(Header().FontName(font));
  return type == QelFontType::Stroke ? kStrokeFontSpacing : 0;
}

int FontIndexFor(const QelUnicodeString& name) {
  int index = -1;
  if (Header().GetFontFromHeader(name, index) != kQelOk) Header().AddFontToHeader(index, name);
  return index;
}

}  // namespace

QelDrwTextGroup::QelDrwTextGroup(const QelDrwTextGroup& other, CopyMode mode)
    : format_(other.format_), endPosition_(other.endPosition_) {
  if (mode == CopyMode::Full) {
    *this = other;
  } else if (mode == CopyMode::Symbol) {
    fieldIndex_ = std::min(other.fieldIndex_, 0);
    symbol_ = other.symbol_;
  }
}

int QelDrwTextGroup::Integer(Property property) const {
  // clang-format off
  switch (property) {
    case Property::Bold:             return format_.Has(StyleBit::kBold);
    case Property::Italic:           return format_.Has(StyleBit::kItalic);
    case Property::Underline:        return format_.Has(StyleBit::kUnderline);
    case Property::Overline:         return format_.Has(StyleBit::kOverline);
    case Property::Strike:           return format_.Has(StyleBit::kStrike);
    case Property::Subscript:        return ScriptValue(format_, StyleBit::kSubscript);
    case Property::Superscript:      return ScriptValue(format_, StyleBit::kSuperscript);
    case Property::Size:             return format_.size;
    case Property::LineFeed:         return lineFeed_;
    case Property::Color:            return format_.color;
    case Property::Font:             return format_.font;
    case Property::Frame:            return format_.frame;
    case Property::Justification:    return format_.justification;
    case Property::FieldIndex:       return std::max(fieldIndex_, 0);
    case Property::CharacterScale:   return format_.characterScale;
    case Property::Tab:              return tabCount_;
    case Property::Expansion:        return format_.expansion;
    case Property::Kerning:          return format_.kerning;
    case Property::ApplicativeValue: return applicativeValue_;
    case Property::ApplicativeKey:   return applicativeKey_;
    default:                         return 0;
  }
  // clang-format on
}

double QelDrwTextGroup::Real(Property property) const {
  if (property == Property::Size) return format_.size / kThousandths;
  if (property == Property::CharacterScale) return format_.characterScale / kThousandths;
  if (property != Property::Expansion) return 0;
  if (format_.expansion == QelDrwRunFormat::kNoExpansion) return DefaultSpacing(format_.font);
  return format_.expansion / kHundredThousandths;
}

void QelDrwTextGroup::GetParam(Property property, QelUnicodeString& value) const {
  if (property == Property::Font) value = Header().FontName(format_.font);
  if (property == Property::Symbol) value = symbol_;
}

void QelDrwTextGroup::SetParam(Property property, int value) {
  // clang-format off
  switch (property) {
    case Property::Bold:             SetStyle(StyleBit::kBold, value); break;
    case Property::Italic:           SetStyle(StyleBit::kItalic, value); break;
    case Property::Underline:        SetStyle(StyleBit::kUnderline, value, StyleBit::kOverline); break;
    case Property::Overline:         SetStyle(StyleBit::kOverline, value, StyleBit::kUnderline); break;
    case Property::Strike:           SetStyle(StyleBit::kStrike, value); break;
    case Property::Subscript:        SetScript(StyleBit::kSubscript, value); break;
    case Property::Superscript:      SetScript(StyleBit::kSuperscript, value); break;
    case Property::Size:             format_.size = value; break;
    case Property::LineFeed:         SetLineFeed(value); break;
    case Property::Color:            format_.color = value; break;
    case Property::Font:             format_.font = value; break;
    case Property::Frame:            SetFrame(value); break;
    case Property::Justification:    format_.justification = static_cast<std::uint8_t>(value); break;
    case Property::FieldIndex:       fieldIndex_ = value; break;
    case Property::CharacterScale:   format_.characterScale = value; break;
    case Property::Tab:              AddTab(value); break;
    case Property::Expansion:        format_.expansion = value; break;
    case Property::Kerning:          format_.kerning = value; break;
    case Property::ApplicativeValue: applicativeValue_ = value; break;
    case Property::ApplicativeKey:   applicativeKey_ = value; break;
    default:                         break;
  }
  // clang-format on
}

void QelDrwTextGroup::SetParam(Property property, double value) {
  if (property == Property::Size) format_.size = Truncated(value * kThousandths);
  if (property == Property::CharacterScale) format_.characterScale = Rounded(value * kThousandths);
  if (property == Property::Expansion) format_.expansion = Rounded(value * kHundredThousandths);
}

void QelDrwTextGroup::SetParam(Property property, const QelUnicodeString& value) {
  if (property == Property::Font) SetRealFont(value);
  if (property == Property::Symbol && text_.IsEmpty()) {
    symbol_ = value;
    ++endPosition_;
  }
}

void QelDrwTextGroup::SetStyle(StyleBit bit, bool on, int excluded) {
  const int style = on ? (format_.style | bit) & ~excluded : format_.style & ~bit;
  format_.style = static_cast<std::uint8_t>(style);
}

void QelDrwTextGroup::SetScript(StyleBit script, int value) {
  format_.style &= static_cast<std::uint8_t>(~(StyleBit::kSubscript | StyleBit::kSuperscript));
  SetStyle(script, value >= 1);
  SetStyle(StyleBit::kVariantScript, value == kVariantScriptValue);
}

void QelDrwTextGroup::SetLineFeed(int value) {
  const int positions = fieldIndex_ > 0 ? 0 : 1;
  if (value != 0 && !HasLineFeed()) {
    text_ += u'\n';
    endPosition_ += positions;
  } else if (value == 0 && HasLineFeed()) {
    text_.Replace(text_.GetLengthInChar() - 1, 1, {});
    endPosition_ -= positions;
  }
  lineFeed_ = static_cast<std::uint8_t>(value);
}

void QelDrwTextGroup::AddTab(int count) {
  tabCount_ += static_cast<std::uint8_t>(count);
  AppendText(u"\t");
}

void QelDrwTextGroup::SetFrame(int value) {
  if (value == 0 || IsRunFrame(value)) {
    format_.frame = static_cast<std::int8_t>(value);
  } else {
    EndFrame();
  }
}

void QelDrwTextGroup::ContinueFrame() {
  format_.frame = static_cast<std::int8_t>(std::abs(Frame()));
}

void QelDrwTextGroup::EndFrame() { format_.frame = static_cast<std::int8_t>(-std::abs(Frame())); }

void QelDrwTextGroup::GetEncodedColor(int& color) const {
  Header().GetColorFromHeader(format_.color, color);
}

void QelDrwTextGroup::SetEncodedColor(int color) {
  int index = 0;
  Header().GetIndexFromHeader(color, index);
  format_.color = index;
}

int QelDrwTextGroup::FontIndex() const {
  if (fieldIndex_ >= 0) return format_.font;
  return -std::max(fieldIndex_, -std::numeric_limits<int>::max());
}

void QelDrwTextGroup::GetRealFont(QelUnicodeString& name, int& bold, int& italic) const {
  bold = format_.Has(StyleBit::kBold);
  italic = format_.Has(StyleBit::kItalic);
  Header().GetRealFontFromHeader(FontIndex(), bold, italic, name);
}

void QelDrwTextGroup::SetRealFont(const QelUnicodeString& name) {
  format_.font = FontIndexFor(name);
}

QelUnicodeString QelDrwTextGroup::GetString(StringMode mode) const {
  if (mode != StringMode::Whole) return TextWithoutBreak();
  return IsSymbol() ? QelUnicodeString() : text_;
}

std::u16string_view QelDrwTextGroup::TextWithoutBreak() const {
  std::u16string_view text = text_.View();
  if ((HasLineFeed() && text.ends_with(u'\n')) || (HasTab() && text.ends_with(u'\t'))) {
    text.remove_suffix(1);
  }
  return text;
}

void QelDrwTextGroup::AppendText(std::u16string_view text) {
  if (IsSymbol()) return;
  text_.Append(text);
  endPosition_ += static_cast<int>(text.size());
}

void QelDrwTextGroup::ResetString(ResetMode mode) {
  if (mode == ResetMode::Everything) lineFeed_ = 0;
  ClearFieldMarks();
  SetFieldText({});
  endPosition_ = Length();
}

void QelDrwTextGroup::ClearFieldMarks() {
  fieldIndex_ = 0;
  applicativeValue_ = kNone;
  applicativeKey_ = kNone;
}

void QelDrwTextGroup::SetFieldText(std::u16string_view text) {
  endPosition_ -= Length();
  text_ = text;
  if (HasLineFeed()) text_ += u'\n';
  symbol_.Clear();
  tabCount_ = 0;
  endPosition_ += Length();
}

bool QelDrwTextGroup::MergeGroups(const QelDrwTextGroup& next) {
  if (HasLineFeed() || HasTab() || IsField() || next.IsField()) return false;
  if (IsSymbol() || next.IsSymbol() || fieldIndex_ != next.fieldIndex_) return false;
  QelDrwRunFormat continued = next.format_;
  continued.frame = static_cast<std::int8_t>(std::abs(next.Frame()));
  if (format_ != continued) return false;

  AppendText(next.text_.View());
  lineFeed_ = next.lineFeed_;
  tabCount_ = next.tabCount_;
  format_.frame = next.format_.frame;
  return true;
}

void QelDrwTextGroup::EncodeGroup(QelUnicodeString& out) const {
  QelDrwRTFWriter(out).WriteRun(*this);
}

void QelDrwTextGroup::Erase(int offset, int count) {
  if (count <= 0) return;
  const int length = Length();
  if (offset + count >= length) lineFeed_ = tabCount_ = 0;
  if (IsSymbol() && offset == 0) {
    symbol_.Clear();
    --count;
  }
  text_.Replace(offset - IsSymbol(), count, {});
  endPosition_ += Length() - length;
}

void QelDrwTextGroup::Insert(int offset, std::u16string_view piece) {
  text_.Replace(offset - IsSymbol(), 0, piece);
  endPosition_ += static_cast<int>(piece.size());
  if (piece.ends_with(u'\n')) lineFeed_ = 1;
  if (piece.ends_with(u'\t')) tabCount_ = 1;
}

QelDrwTextGroup QelDrwTextGroup::SplitOffTail(int count) {
  QelDrwTextGroup tail = *this;
  if (tail.IsField()) tail.ClearFieldMarks();
  tail.Erase(0, count);
  tail.endPosition_ = endPosition_;
  Erase(count, Length() - count);
  ContinueFrame();
  return tail;
}

QelDrwTextGroup QelDrwTextGroup::SplitOffHead(int count) {
  QelDrwTextGroup head = *this;
  if (head.IsField()) head.ClearFieldMarks();
  head.Erase(count, Length() - count);
  head.ContinueFrame();
  const int end = endPosition_;
  Erase(0, count);
  endPosition_ = end;
  return head;
}
