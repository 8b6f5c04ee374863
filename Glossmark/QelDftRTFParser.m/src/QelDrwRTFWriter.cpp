#include "QelDrwRTFWriter.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "QelDrwPackedColor.h"
#include "QelDrwRTFKeyword.h"

namespace {

using Property = QelDrwTextProperty;

// The variant form of a script is not stored.
constexpr std::pair<QelDrwRunFormat::Style, std::u16string_view> kStyleWords[] = {
    {QelDrwRunFormat::kBold, u"b"},
    {QelDrwRunFormat::kItalic, u"i"},
    {QelDrwRunFormat::kUnderline, u"ul"},
    {QelDrwRunFormat::kOverline, u"ol"},
    {QelDrwRunFormat::kStrike, u"strike"},
    {QelDrwRunFormat::kSubscript, u"sub"},
    {QelDrwRunFormat::kSuperscript, u"super"},
};

/// How a character of a name is written when it cannot stand for itself; empty when it can.
std::u16string_view NameEscape(char16_t character) {
  switch (character) {
    case u'{':
      return u"\\{";
    case u'}':
      return u"\\}";
    case u'\\':
      return u"\\\\";
    // The reader skips these where they stand as they are.
    case u'\n':
      return u"\\bin1 \n";
    case u'\t':
      return u"\\bin1 \t";
    case u'\r':
      return u"\\bin1 \r";
    default:
      return {};
  }
}

/// The same in the text of a run. A line feed or a tab inside a run, as a field's value may hold,
/// is the control word that the reader keeps inside a field, and a carriage return, which the
/// reader would skip, one binary character.
std::u16string_view TextEscape(char16_t character) {
  switch (character) {
    case u'\n':
      return u"\\par ";
    case u'\t':
      return u"\\tab ";
    default:
      return NameEscape(character);
  }
}

bool IsBreak(char16_t character) { return character == u'\n' || character == u'\t'; }

/// The characters of a run as they are written: escaped, and one that stands for itself.
struct RunText {
  std::u16string_view escaped;
  std::u16string_view literal;
};

// A break that ends the text but not the run, as one read literally, is written literally too:
// written as a word, it would end the run.
RunText TextOf(const QelDrwTextGroup& run) {
  const std::u16string_view text = run.TextWithoutBreak();
  const bool endsWithLiteralBreak = !run.HasLineFeed() && !run.HasTab() && !run.IsSymbol() &&
                                    !text.empty() && IsBreak(text.back());
  if (!endsWithLiteralBreak) return {.escaped = text, .literal = {}};
  return {.escaped = text.substr(0, text.size() - 1), .literal = text.substr(text.size() - 1)};
}

}  // namespace

void QelDrwRTFWriter::WriteHeader(const QelDrwHeaderGroup& header) {
  // Most texts have one of a few tables: those written last are written again as they stood.
  static QelDrwHeaderGroup::Tables written;
  static QelUnicodeString encoded;
  const QelDrwHeaderGroup::Tables& tables = header.GetTables();
  if (tables.version != written.version) {
    if (encoded.IsEmpty() || tables.fonts.Items() != written.fonts.Items() ||
        tables.colors.Items() != written.colors.Items()) {
      encoded.Clear();
      QelDrwRTFWriter(encoded).WriteTables(header);
      written = tables;
    }
    written.version = tables.version;
  }
  out_.Append(encoded.View());
}

void QelDrwRTFWriter::WriteTables(const QelDrwHeaderGroup& header) {
  const auto& fonts = header.GetListOfHeaderFont();
  out_.Append(u"{\\fonttbl");
  // Stored strings carry a lone default font under the number 1.
  if (fonts.Size() == 1) WriteFont(1, fonts[1]);
  for (int place = 2; place <= fonts.Size(); ++place) WriteFont(place - 1, fonts[place]);

  const auto& colors = header.GetListOfHeaderColor();
  out_.Append(u"}{\\colortbl");
  for (int place = 2; place <= colors.Size(); ++place) WriteColor(colors[place]);
  out_ += u'}';
}

void QelDrwRTFWriter::WriteFont(int number, const QelUnicodeString& name) {
  if (name.View() == QelDrwHeaderGroup::kUndefinedFont) return;
  out_ += u'{';
  WriteWord(u"f", number);
  out_ += u' ';
  WriteName(name.View());
  out_.Append(u";}");
}

void QelDrwRTFWriter::WriteColor(int color) {
  int red, green, blue, alpha;
  DecodeRGB(color, red, green, blue, alpha);
  WriteWord(u"red", red);
  WriteWord(u"green", green);
  WriteWord(u"blue", blue);
  out_ += u';';
}

void QelDrwRTFWriter::WriteRun(const QelDrwTextGroup& run) {
  const RunText text = TextOf(run);
  // Only inside a field does a break go on in the same run: a run of plain text that holds one, as
  // read from a field without an index, is written in such a field again.
  const bool inField = run.RawFieldIndex() != 0 || std::ranges::any_of(text.escaped, IsBreak);
  if (inField) out_.Append(u"{\\field{");
  if (run.RawFieldIndex() != 0) {
    out_.Append(u"\\*");
    WriteWord(u"zqindex", run.RawFieldIndex());
    out_.Append(u"}{");
  }
  if (inField) out_.Append(u"\\fldrslt ");
  out_ += u'{';
  // Most runs have the format of the run written before: its words are written again as they stood.
  static QelDrwRunFormat written;
  static QelUnicodeString words;
  if (words.IsEmpty() || run.Format() != written) {
    words.Clear();
    QelDrwRTFWriter(words).WriteFormat(run.Format());
    written = run.Format();
  }
  out_.Append(words.View());
  // Only a field carries an applicative value or key.
  if (run.IsField()) WriteApplicativeWords(run);
  out_ += u' ';
  // A symbol's run takes no characters but the line feeds that follow it inside a field.
  if (run.IsSymbol()) {
    out_.Append(u"\\symb ");
    WriteName(run.Symbol().View());
  }
  WriteEscaped<TextEscape>(text.escaped);
  if (!text.literal.empty()) {
    WriteWord(u"bin", 1);
    out_ += u' ';
    out_.Append(text.literal);
  }
  if (run.HasTab()) WriteWord(u"tab");
  if (run.HasLineFeed()) WriteWord(u"par");
  out_.Append(inField ? u"}}}" : u"}");
}

void QelDrwRTFWriter::WriteApplicativeWords(const QelDrwTextGroup& run) {
  if (const int value = run.Integer(Property::ApplicativeValue); value >= 0) {
    WriteWord(u"appText", value);
  }
  if (const int key = run.Integer(Property::ApplicativeKey); key >= 0) WriteWord(u"appKey", key);
}

void QelDrwRTFWriter::WriteFormat(const QelDrwRunFormat& format) {
  const auto justification =
      QelDrwRTFKeyword::WordFor(Property::Justification, format.justification);
  WriteWord(justification.empty() ? u"ql" : justification);
  WriteWord(u"fs", format.size);
  WriteWord(u"f", format.font);
  WriteWord(u"cf", format.color);
  for (const auto& [style, word] : kStyleWords) {
    if (format.Has(style)) WriteWord(word);
  }
  if (format.frame != 0) {
    WriteWord(u"chbrdr");
    WriteWord(QelDrwRTFKeyword::WordFor(Property::Frame, std::abs(format.frame)));
    if (format.frame < 0) WriteWord(u"brdrst");
  }
  if (format.characterScale != QelDrwRunFormat::kNaturalScale) {
    WriteWord(u"charscalex", format.characterScale);
  }
  if (format.expansion != QelDrwRunFormat::kNoExpansion) WriteWord(u"expnd", format.expansion);
  if (format.kerning != 0) WriteWord(u"kerning", format.kerning);
}

void QelDrwRTFWriter::WriteWord(std::u16string_view word) {
  if (word.empty()) return;
  out_ += u'\\';
  out_.Append(word);
}

void QelDrwRTFWriter::WriteWord(std::u16string_view word, int number) {
  WriteWord(word);
  char digits[std::numeric_limits<int>::digits10 + 2];
  char* const end = std::to_chars(digits, std::end(digits), number).ptr;
  for (const char digit : std::string_view(digits, end)) out_ += static_cast<char16_t>(digit);
}

template <auto escape>
void QelDrwRTFWriter::WriteEscaped(std::u16string_view text) {
  for (;;) {
    const auto special = std::ranges::find_if(text, [](char16_t c) { return !escape(c).empty(); });
    out_.Append({text.begin(), special});
    if (special == text.end()) return;
    out_.Append(escape(*special));
    text = {special + 1, text.end()};
  }
}

// A semicolon would end the name, and has no escape of its own.
void QelDrwRTFWriter::WriteName(std::u16string_view name) {
  for (auto semicolon = name.find(u';'); semicolon != name.npos; semicolon = name.find(u';')) {
    WriteEscaped<NameEscape>(name.substr(0, semicolon));
    out_.Append(u"\\bin1 ;");
    name.remove_prefix(semicolon + 1);
  }
  WriteEscaped<NameEscape>(name);
}
