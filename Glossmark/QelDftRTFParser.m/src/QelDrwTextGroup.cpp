/*
 * Holds one run of text, or one symbol, with its format and the position at which it ends, and
 * moves that position as the content changes. Integer properties go through a table of read and
 * write functions; real and string values are handled case by case. Fonts and colours are numbers
 * that the shared header group resolves. Edits rely on the line feed and tab marks agreeing with
 * the last character, and merging and splitting also on the sign of the frame.
 */
#include "QelDrwTextGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "QelDrwRTFWriter.h"
#include "QelDrwTextRTFParserServices.h"

#include "platform/drafting/QelDrwFrameTable.h"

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
  // Converting NaN or a value outside int is undefined behaviour, hence this test and the clamp.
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

// 0 without the script, 1 with it and 2 for its variant form, the numbers that SetScript takes.
// Both scripts share the variant bit, so it counts only beside the script asked for.
int ScriptValue(const QelDrwRunFormat& format, StyleBit script) {
  if (!format.Has(script)) return 0;
  return format.Has(StyleBit::kVariantScript) ? kVariantScriptValue : 1;
}

double DefaultSpacing(int font) {
  return Header().FontType(font) == QelFontType::Stroke ? kStrokeFontSpacing : 0;
}

// A name the header lacks is added to it, so giving one run a font can change the shared tables.
int FontIndexFor(const QelUnicodeString& name) {
  int index = -1;
  if (Header().GetFontFromHeader(name, index) == kQelFalse) Header().AddFontToHeader(index, name);
  return index;
}

}  // namespace

QelDrwTextGroup::QelDrwTextGroup(const QelDrwTextGroup& other, CopyMode mode)
    : format_(other.format_), endPosition_(other.endPosition_) {
  if (mode == CopyMode::Full) {
    *this = other;
  } else if (mode == CopyMode::Symbol) {
    // A negative index carries a font number, which FontIndex reads, and is kept; a positive one
    // becomes 0, so that the copy does not belong to the field.
    fieldIndex_ = std::min(other.fieldIndex_, 0);
    symbol_ = other.symbol_;
  }
}

// One entry of the property table. The functions are plain pointers, so the lambdas capture
// nothing and get the bit or field as a template argument.
struct QelDrwTextGroup::IntegerField {
  using Run = QelDrwTextGroup;

  Property property;
  int (*read)(const Run&) = nullptr;
  // Has to be set whenever `read` is: Find tests `read` alone, and SetParam then calls this
  // untested.
  void (*write)(Run&, int) = nullptr;

  /// A bit of the style; setting it clears `excluded`.
  template <StyleBit bit, int excluded = 0>
  static constexpr IntegerField Flag(Property property) {
    return {property, [](const Run& run) -> int { return run.format_.Has(bit); },
            [](Run& run, int value) { run.SetStyle(bit, value, excluded); }};
  }

  template <StyleBit script>
  static constexpr IntegerField Script(Property property) {
    return {property, [](const Run& run) { return ScriptValue(run.format_, script); },
            [](Run& run, int value) { run.SetScript(script, value); }};
  }

  /// A field of the format.
  template <auto field>
  static constexpr IntegerField Field(Property property) {
    return {property, [](const Run& run) -> int { return run.format_.*field; },
            [](Run& run, int value) {
              auto& held = run.format_.*field;
              held = static_cast<std::remove_reference_t<decltype(held)>>(value);
            }};
  }

  /// A field of the run itself.
  template <int Run::*field>
  static constexpr IntegerField Own(Property property) {
    return {property, [](const Run& run) { return run.*field; },
            [](Run& run, int value) { run.*field = value; }};
  }

  /// Indexed by property.
  static const IntegerField* Find(Property property);
};

const QelDrwTextGroup::IntegerField* QelDrwTextGroup::IntegerField::Find(Property property) {
  using Format = QelDrwRunFormat;
  // Plain and Symbol have no integer form and so no functions. FieldIndex reads a negative index
  // as 0 but writes it as given.
  static constexpr IntegerField kFields[] = {
      Flag<StyleBit::kBold>(Property::Bold),
      Flag<StyleBit::kItalic>(Property::Italic),
      Flag<StyleBit::kUnderline, StyleBit::kOverline>(Property::Underline),
      Flag<StyleBit::kOverline, StyleBit::kUnderline>(Property::Overline),
      Flag<StyleBit::kStrike>(Property::Strike),
      Script<StyleBit::kSubscript>(Property::Subscript),
      Script<StyleBit::kSuperscript>(Property::Superscript),
      Field<&Format::size>(Property::Size),
      {Property::LineFeed, [](const Run& run) -> int { return run.lineFeed_; },
       [](Run& run, int value) { run.SetLineFeed(value); }},
      {Property::Plain},
      Field<&Format::color>(Property::Color),
      Field<&Format::font>(Property::Font),
      {Property::Frame, [](const Run& run) -> int { return run.format_.frame; },
       [](Run& run, int value) { run.SetFrame(value); }},
      Field<&Format::justification>(Property::Justification),
      {Property::FieldIndex, [](const Run& run) { return std::max(run.fieldIndex_, 0); },
       [](Run& run, int value) { run.fieldIndex_ = value; }},
      Field<&Format::characterScale>(Property::CharacterScale),
      {Property::Tab, [](const Run& run) -> int { return run.tabCount_; },
       [](Run& run, int value) { run.AddTab(value); }},
      Field<&Format::expansion>(Property::Expansion),
      Field<&Format::kerning>(Property::Kerning),
      {Property::Symbol},
      Own<&Run::applicativeValue_>(Property::ApplicativeValue),
      Own<&Run::applicativeKey_>(Property::ApplicativeKey),
  };
  // Find indexes by the property's code, so an entry out of order has to fail the build.
  static_assert([] {
    for (int code = 0; code < static_cast<int>(std::size(kFields)); ++code) {
      if (static_cast<int>(kFields[code].property) != code) return false;
    }
    return true;
  }());
  const auto index = static_cast<std::size_t>(property);
  if (index >= std::size(kFields) || !kFields[index].read) return nullptr;
  return &kFields[index];
}

int QelDrwTextGroup::Integer(Property property) const {
  const IntegerField* field = IntegerField::Find(property);
  return field ? field->read(*this) : 0;
}

double QelDrwTextGroup::Real(Property property) const {
  if (property == Property::Size) return format_.size / kThousandths;
  if (property == Property::CharacterScale) return format_.characterScale / kThousandths;
  if (property != Property::Expansion) return 0;
  // Without a stored expansion the font decides: 0.14286 for a stroke font, else 0. A stored 14286
  // also gives 0.14286.
  if (format_.expansion == QelDrwRunFormat::kNoExpansion) return DefaultSpacing(format_.font);
  return format_.expansion / kHundredThousandths;
}

void QelDrwTextGroup::GetParam(Property property, QelUnicodeString& value) const {
  if (property == Property::Font) value = Header().FontName(format_.font);
  if (property == Property::Symbol) value = symbol_;
}

void QelDrwTextGroup::SetParam(Property property, int value) {
  if (const IntegerField* field = IntegerField::Find(property)) field->write(*this, value);
}

void QelDrwTextGroup::SetParam(Property property, double value) {
  // The size drops its fraction where the other two round: 2.9996 is stored as 2999 for a size,
  // but as 3000 for a scale.
  if (property == Property::Size) format_.size = Truncated(value * kThousandths);
  if (property == Property::CharacterScale) format_.characterScale = Rounded(value * kThousandths);
  if (property == Property::Expansion) format_.expansion = Rounded(value * kHundredThousandths);
}

void QelDrwTextGroup::SetParam(Property property, const QelUnicodeString& value) {
  if (property == Property::Font) SetRealFont(value);
  // A symbol goes only into a run without text, and AppendText refuses text once it is there. It
  // takes one position.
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
  // Clearing both scripts first makes them exclude each other; a value of 0 for either therefore
  // ends both.
  format_.style &= static_cast<std::uint8_t>(~(StyleBit::kSubscript | StyleBit::kSuperscript));
  SetStyle(script, value >= 1);
  SetStyle(StyleBit::kVariantScript, value == kVariantScriptValue);
}

void QelDrwTextGroup::SetLineFeed(int value) {
  // In a field the line feed takes no position, so the field index has to be in place before the
  // line feed is added and stay until it is removed.
  const int positions = fieldIndex_ > 0 ? 0 : 1;
  if (value != 0 && !HasLineFeed()) {
    text_ += u'\n';
    endPosition_ += positions;
  } else if (value == 0 && HasLineFeed()) {
    text_.Replace(text_.GetLengthInChar() - 1, 1, {});
    endPosition_ -= positions;
  }
  // A flag, so that no number loses the mark of the line feed that it appended.
  lineFeed_ = value != 0;
}

void QelDrwTextGroup::AddTab(int count) {
  tabCount_ += static_cast<std::uint8_t>(count);
  AppendText(u"\t");
}

void QelDrwTextGroup::SetFrame(int value) {
  if (value == 0 || IsRunFrame(value)) {
    format_.frame = static_cast<std::int8_t>(value);
  } else {
    // A refused value ends the frame that is there: 3 becomes -3, and 0 stays 0.
    EndFrame();
  }
}

// A positive frame goes on into the next run; a negative one ends with this run.
void QelDrwTextGroup::ContinueFrame() {
  format_.frame = static_cast<std::int8_t>(std::abs(Frame()));
}

void QelDrwTextGroup::EndFrame() { format_.frame = static_cast<std::int8_t>(-std::abs(Frame())); }

void QelDrwTextGroup::GetEncodedColor(int& color) const {
  // A colour that the header lacks leaves `color` as it came.
  QelGoOn(Header().GetColorFromHeader(format_.color, color),
          "a colour the header lacks leaves the value as it came");
}

void QelDrwTextGroup::SetEncodedColor(int color) {
  int index = 0;
  QelGoOn(Header().GetIndexFromHeader(color, index),
          "a colour the header lacks takes the first index");
  format_.color = index;
}

int QelDrwTextGroup::FontIndex() const {
  if (fieldIndex_ >= 0) return format_.font;
  // An index of -4 means font 4. The lowest int has no positive counterpart, so it is raised by
  // one before its sign is turned.
  return -std::max(fieldIndex_, -std::numeric_limits<int>::max());
}

void QelDrwTextGroup::GetRealFont(QelUnicodeString& name, int& bold, int& italic) const {
  // Filled before the lookup, so that they hold the run's own style when the header lacks the
  // font.
  bold = format_.Has(StyleBit::kBold);
  italic = format_.Has(StyleBit::kItalic);
  QelGoOn(Header().GetRealFontFromHeader(FontIndex(), bold, italic, name),
          "a font the header lacks leaves the values as they came");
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
  // Mark and character must both be there: a line feed without its mark stays in the text. At most
  // one character goes.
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
  // Cleared before SetFieldText, which would otherwise put the line feed back.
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
  // Taking off the old length and adding the new one keeps the start: a run at 4..8 whose new
  // length is 2 ends at 5.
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
  // Runs merge while the frame of the first goes on: 3 with -3 gives -3, but -3 with 3 stays apart
  // as two frames.
  continued.frame = static_cast<std::int8_t>(std::abs(next.Frame()));
  if (format_ != continued) return false;

  AppendText(next.text_.View());
  // The appended text already holds its line feed or tab, so just the marks are copied;
  // SetLineFeed would add a second character.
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
  // Erasing up to the end takes a closing line feed or tab away, so its mark has to go too.
  if (offset + count >= length) lineFeed_ = tabCount_ = 0;
  // The symbol fills offset 0, so text offsets in its run are one lower. Once it is erased, the
  // rest of the count falls on the text from 0.
  if (IsSymbol() && offset == 0) {
    symbol_.Clear();
    --count;
  }
  text_.Replace(offset - IsSymbol(), count, {});
  endPosition_ += Length() - length;
}

void QelDrwTextGroup::Insert(int offset, std::u16string_view piece) {
  // In a symbol's run the offset has to be 1 or more, since the symbol stands at 0.
  text_.Replace(offset - IsSymbol(), 0, piece);
  endPosition_ += static_cast<int>(piece.size());
  // The marks speak of the last character, so a piece that ends in a break belongs at the end of
  // the run.
  if (piece.ends_with(u'\n')) lineFeed_ = 1;
  if (piece.ends_with(u'\t')) tabCount_ = 1;
}

QelDrwTextGroup QelDrwTextGroup::SplitOffTail(int count) {
  QelDrwTextGroup tail = *this;
  if (tail.IsField()) tail.ClearFieldMarks();
  tail.Erase(0, count);
  // Erase moved the end back, though the tail ends where the whole run did.
  tail.endPosition_ = endPosition_;
  Erase(count, Length() - count);
  ContinueFrame();
  return tail;
}

// Returns the first `count` positions, with their frame going on. This run becomes the rest and
// keeps the field marks, the frame's sign and its end position.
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
