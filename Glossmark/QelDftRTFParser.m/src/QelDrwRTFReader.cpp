#include "QelDrwRTFReader.h"

#include <algorithm>
#include <limits>

#include "GlossmarkLimits.h"
#include "QelDrwEngineeringSymbolToolbox.h"
#include "QelDrwPackedColor.h"
#include "QelDrwRTFKeyword.h"

namespace {

using Action = QelDrwRTFKeyword::Action;
using Property = QelDrwTextProperty;

constexpr int kHexDigitsPerByte = 2;
// Shorter strings hold no text.
constexpr std::size_t kShortestText = 3;

bool IsLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsIgnored(char16_t c) { return c == u'\r' || c == u'\n' || c == u'\t'; }
bool IsOrdinary(char16_t c) {
  return c != u'{' && c != u'}' && c != u'\\' && c != u';' && !IsIgnored(c);
}

template <class Predicate>
std::size_t CountLeading(std::u16string_view text, Predicate predicate) {
  return static_cast<std::size_t>(std::ranges::find_if_not(text, predicate) - text.begin());
}

int SaturatedNumber(std::u16string_view digits, bool negative) {
  constexpr std::int64_t kLimit = std::numeric_limits<int>::max();
  std::int64_t magnitude = 0;
  for (const char16_t digit : digits) {
    magnitude = std::min(magnitude * 10 + (digit - u'0'), kLimit + 1);
  }
  return static_cast<int>(negative ? -magnitude : std::min(magnitude, kLimit));
}

// Each brace closes one that opened before it; an escaped brace is a character.
bool BalancesBraces(std::u16string_view text) {
  int depth = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == u'\\') {
      ++at;
    } else if (text[at] == u'{') {
      ++depth;
    } else if (text[at] == u'}' && --depth < 0) {
      return false;
    }
  }
  return depth == 0;
}

// A stored string whose opening was damaged has its first two characters in place of the braces:
// the mend stands only where it makes the braces balance. None for any other string.
std::optional<std::u16string> WithOpeningMended(std::u16string_view text) {
  if (text.size() < kShortestText) return std::nullopt;
  std::u16string mended(text);
  mended[0] = u'{';
  if (mended[1] != u'\\') mended[1] = u'{';
  if (!BalancesBraces(mended)) return std::nullopt;
  return mended;
}

// A word such as "\par0" adds no break, and leaves the break before it as it was: a symbol's run
// could not keep one that it no longer ends with, as it takes no character after it.
bool AddsBreak(const QelDrwTextGroup& run, Property property, int value) {
  if (property == Property::LineFeed) return value != 0;
  // A tab adds its character to a run of text, and to a symbol's run only its count.
  return !run.IsSymbol() || static_cast<std::uint8_t>(value) != 0;
}

bool HoldsGlyphCodes(const QelDrwTextGroup& run) {
  return run.RawFieldIndex() < 0 && !run.Text().IsEmpty();
}

// A code that is no symbol stays a character of its font.
void AppendGlyphs(const QelDrwTextGroup& codes, QelListPtrQelDrwTextGroup& runs) {
  QelUnicodeString font;
  int bold, italic;
  codes.GetRealFont(font, bold, italic);
  for (const char16_t code : codes.Text()) {
    const QelUnicodeString character(code);
    QelUnicodeString name;
    // A character that names no symbol of its font stays a plain character.
    QelGoOn(QelDrwEngineeringSymbolToolbox::GetSymbolNameFromFontAndUC(font, character, name),
            "a character that names no symbol stays plain");
    QelDrwTextGroup glyph(codes.Format());
    if (name.IsEmpty()) {
      glyph.Insert(0, character.View());
      glyph.SetParam(Property::FieldIndex, codes.RawFieldIndex());
    } else {
      glyph.SetParam(Property::Symbol, name);
    }
    runs.Append(std::move(glyph));
  }
}

void TurnGlyphCodesIntoSymbols(QelListPtrQelDrwTextGroup& runs) {
  if (std::ranges::none_of(runs, HoldsGlyphCodes)) return;
  for (QelDrwTextGroup& run : std::exchange(runs, {})) {
    if (HoldsGlyphCodes(run)) {
      AppendGlyphs(run, runs);
    } else {
      runs.Append(std::move(run));
    }
  }
}

}  // namespace

void QelDrwRTFReader::Read(std::u16string_view text) {
  runs_.RemoveAll();
  if (text.starts_with(u'{')) {
    ReadRichText(text);
  } else if (const std::optional<std::u16string> mended = WithOpeningMended(text)) {
    ReadRichText(*mended);
  } else {
    ReadPlainText(text);
  }
  if (runs_.IsEmpty()) runs_.Append({});
}

void QelDrwRTFReader::ReadRichText(std::u16string_view text) {
  if (text.size() >= kShortestText && ReadGroups(text)) {
    Finish();
  } else {
    runs_.RemoveAll();
  }
}

// Text that is no rich text, as a caller may give, keeps every character in one run.
void QelDrwRTFReader::ReadPlainText(std::u16string_view text) {
  if (text.empty()) return;
  QelDrwTextGroup run;
  run.AppendText(text);
  runs_.Append(std::move(run));
}

// Texts from outside may have a brace too few or too many: they keep what was read up to the end
// of the string, or up to the brace that closes nothing.
bool QelDrwRTFReader::ReadGroups(std::u16string_view text) {
  // The first group has no run before it to close, and no format to come back to.
  rest_ = text.substr(1);
  depth_ = 1;
  while (stop_ == Stop::None && !rest_.empty()) ReadUnit();
  while (stop_ == Stop::None && depth_ > 0) CloseGroup();
  return stop_ == Stop::None || stop_ == Stop::SurplusBrace;
}

void QelDrwRTFReader::Finish() {
  if (runs_.TextLength() == 0 && !fieldResultSeen_) {
    // An empty text keeps the format of its last group, which closes just before the outermost.
    runs_.RemoveAll();
    runs_.Append(
        QelDrwTextGroup(formatBeforeLast_.value_or(lastFormat_.value_or(QelDrwRunFormat()))));
  }
  TurnGlyphCodesIntoSymbols(runs_);
}

std::u16string_view QelDrwRTFReader::Take(std::size_t count) {
  const std::u16string_view taken = rest_.substr(0, count);
  rest_.remove_prefix(taken.size());
  return taken;
}

void QelDrwRTFReader::ReadUnit() {
  const char16_t character = rest_.front();
  if (IsOrdinary(character)) return ReadCharacters();
  rest_.remove_prefix(1);
  if (character == u'\\') return ReadControlWord();
  if (character == u'{') return OpenGroup();
  if (character == u'}') return CloseGroup();
  if (character == u';') return ReadSemicolon();
}

void QelDrwRTFReader::ReadCharacters() {
  if (hexDigitsLeft_ == 0) return AddCharacters(Take(CountLeading(rest_, IsOrdinary)));
  --hexDigitsLeft_;
  rest_.remove_prefix(1);
}

void QelDrwRTFReader::ReadSemicolon() {
  if (destination_ == Destination::FontTable) return AddFont();
  if (destination_ == Destination::ColorTable) return AddColor();
  if (destination_ != Destination::Symbol) AddCharacters(u";");
}

void QelDrwRTFReader::ReadControlWord() {
  if (rest_.empty()) {
    stop_ = Stop::Damaged;
    return;
  }
  const std::size_t letters = CountLeading(rest_, IsLetter);
  if (letters == 0) return Apply(QelDrwRTFKeyword::Find(Take(1)), std::nullopt);

  const QelDrwRTFKeyword* keyword = QelDrwRTFKeyword::Find(Take(letters));
  const std::optional<int> number = ReadNumber();
  if (rest_.starts_with(u' ')) rest_.remove_prefix(1);
  Apply(keyword, number);
}

std::optional<int> QelDrwRTFReader::ReadNumber() {
  const bool negative = rest_.starts_with(u'-');
  if (negative) {
    rest_.remove_prefix(1);
    if (rest_.size() <= 1) stop_ = Stop::Damaged;
  }
  const std::u16string_view digits = Take(CountLeading(rest_, IsDigit));
  if (digits.empty()) return std::nullopt;
  return SaturatedNumber(digits, negative);
}

void QelDrwRTFReader::Apply(const QelDrwRTFKeyword* keyword, std::optional<int> number) {
  const bool skipIfUnknown = std::exchange(skipIfUnknown_, false);
  if (!keyword) {
    if (skipIfUnknown) Enter(Destination::Skipped);
    return;
  }
  if (destination_ == Destination::Skipped && keyword->action != Action::Binary) return;

  switch (keyword->action) {
    case Action::Character:
      return AddCharacters(keyword->word);
    case Action::Binary:
      hexDigitsLeft_ = 0;
      return AddCharacters(Take(std::max(number.value_or(1), 1)));
    case Action::Hexadecimal:
      hexDigitsLeft_ = kHexDigitsPerByte;
      return;
    case Action::SkipIfUnknown:
      skipIfUnknown_ = true;
      return;
    case Action::ColorComponent:
      colorComponents_[keyword->value] = static_cast<std::uint8_t>(number.value_or(0));
      return;
    case Action::Skip:
      return Enter(Destination::Skipped);
    case Action::ColorTable:
      return Enter(Destination::ColorTable);
    case Action::FontTable:
      return Enter(Destination::FontTable);
    case Action::Field:
      return Enter(Destination::Field);
    case Action::Symbol:
      return Enter(Destination::Symbol);
    default:
      return ApplyToRun(*keyword, number);
  }
}

void QelDrwRTFReader::ApplyToRun(const QelDrwRTFKeyword& keyword, std::optional<int> number) {
  const int value =
      keyword.action == Action::FixProperty ? keyword.value : number.value_or(keyword.value);
  switch (keyword.action) {
    case Action::Break:
      // A break written after a symbol's name belongs to the symbol's run, as the writer puts it.
      if (destination_ == Destination::Symbol) EndSymbol();
      if (AddsBreak(run_, keyword.property, value)) {
        // Inside a field, where a break ends no run, one that more text follows stays inside.
        run_.KeepBreakInside();
        run_.SetParam(keyword.property, value);
      }
      if (IsInBody()) CloseRun();
      return;
    case Action::Plain:
      if (!IsInBody()) return;
      CloseRun();
      run_ = {};
      return;
    case Action::FieldResult:
      if (IsInBody()) CloseRunWithText();
      fieldResultSeen_ = true;
      run_.Erase(run_.IsSymbol(), run_.Text().GetLengthInChar());
      return;
    default:
      if (IsInBody()) CloseRunWithText();
      run_.SetParam(keyword.property, value);
  }
}

void QelDrwRTFReader::AddCharacters(std::u16string_view characters) {
  if (destination_ == Destination::Text || destination_ == Destination::Field) {
    // A symbol's run takes no characters, and what it does not take leaves its break as it was.
    if (characters.empty() || run_.IsSymbol()) return;
    run_.KeepBreakInside();
    run_.AppendText(characters);
  } else if (destination_ == Destination::FontTable || destination_ == Destination::Symbol) {
    name_.Append(characters);
  }
}

// Font 0 is the default drafting font, whatever name a text gives it. Its entry keeps that font,
// which every text's stored tables name when they hold no other, so one text's name for it never
// comes into another text's string.
void QelDrwRTFReader::AddFont() {
  if (int index = run_.Format().font; index != 0 && index <= kMaxFontNumber) {
    header_.AddFontToHeader(index, name_);
  }
  name_.Clear();
}

// An entry that repeats another is dropped and those after it move down. A table that opens with an
// empty entry and then black reads right only this way.
void QelDrwRTFReader::AddColor() {
  const auto& colors = header_.GetListOfHeaderColor();
  if (knownColors_.empty()) knownColors_.insert(colors.begin() + 1, colors.end());
  const auto [red, green, blue] = colorComponents_;
  int color;
  EncodeRGB(red, green, blue, 0, color);
  if (int index = -1; knownColors_.insert(color).second) header_.AddColorToHeader(index, color);
}

void QelDrwRTFReader::Enter(Destination destination) {
  if (destination_ == Destination::Skipped || destination_ == destination) return;
  previous_ = std::exchange(destination_, destination);
  const auto beginHere = [this](int& depth) { depth = depth == 0 ? depth_ : depth; };
  switch (destination) {
    case Destination::Skipped:
      return beginHere(skipDepth_);
    case Destination::Field:
      return beginHere(fieldDepth_);
    case Destination::FontTable:
      fontTableSeen_ = true;
      return beginHere(tableDepth_);
    case Destination::ColorTable:
      colorTableSeen_ = true;
      return beginHere(tableDepth_);
    default:
      return CloseRunWithText();
  }
}

void QelDrwRTFReader::OpenGroup() {
  ++depth_;
  if (!IsInBody()) return;
  CloseRun();
  if (depth_ > 1) saved_.push_back({depth_, run_.Format()});
}

void QelDrwRTFReader::CloseGroup() {
  if (depth_ == 0) {
    stop_ = Stop::SurplusBrace;
    return;
  }
  LeaveDestination();
  if (IsInBody()) RestoreFormat();
  if (depth_ == fieldDepth_) fieldDepth_ = 0;
  if (depth_ == tableDepth_) tableDepth_ = 0;
  --depth_;
}

void QelDrwRTFReader::EndSymbol() {
  run_.SetParam(Property::Symbol, name_);
  name_.Clear();
  destination_ = previous_;
}

// A skip or a symbol goes back to what it began in, which the same brace may end as well.
void QelDrwRTFReader::LeaveDestination() {
  if (destination_ == Destination::Skipped) {
    if (depth_ != skipDepth_) return;
    skipDepth_ = 0;
    if (tableDepth_ == 0 && fieldDepth_ == 0) {
      destination_ = Destination::Text;
      return;
    }
    destination_ = tableDepth_ != 0 ? previous_ : Destination::Field;
  } else if (destination_ == Destination::Symbol) {
    EndSymbol();
  }

  if (destination_ == Destination::Field) {
    if (depth_ != fieldDepth_) return;
    destination_ = Destination::Text;
  }
  if (IsInBody()) return CloseRun();
  if (depth_ != tableDepth_) return;
  destination_ = Destination::Text;
  if (headerOnly_ && fontTableSeen_ && colorTableSeen_) stop_ = Stop::HeaderRead;
}

void QelDrwRTFReader::RestoreFormat() {
  QelDrwRunFormat format;
  for (; !saved_.empty() && saved_.back().depth >= depth_; saved_.pop_back()) {
    if (saved_.back().depth == depth_) format = saved_.back().format;
  }
  run_ = QelDrwTextGroup(format);
}

bool QelDrwRTFReader::IsInBody() const {
  return destination_ == Destination::Text || destination_ == Destination::Symbol;
}

// A link stays even when it shows nothing.
void QelDrwRTFReader::CloseRun() {
  formatBeforeLast_ = std::exchange(lastFormat_, run_.Format());
  if (run_.Length() > 0 || run_.RawFieldIndex() > 0) runs_.Append(std::move(run_));
  run_ = QelDrwTextGroup(*lastFormat_);
}

void QelDrwRTFReader::CloseRunWithText() {
  if (!run_.Text().IsEmpty()) CloseRun();
}
