#pragma once

#include <cstdint>
#include <string_view>

#include "Glossmark.h"

#include "platform/annotation/QelDrwTextProperty.h"

/// The character properties of a run: what new text takes over from its neighbour.
struct QelDrwRunFormat {
  enum Style : std::uint8_t {
    kBold = 1,
    kItalic = 2,
    kUnderline = 4,
    kOverline = 8,
    kStrike = 16,
    kSubscript = 32,
    kSuperscript = 64,
    kVariantScript = 128,
  };
  enum Justification : std::uint8_t { kLeft = 1, kCentered = 2, kRight = 3, kJustified = 4 };
  /// The expansion of a run that leaves the spacing to its font.
  static constexpr int kNoExpansion = -1'000'000'000;
  static constexpr int kNaturalScale = 1000;

  bool Has(Style bit) const { return (style & bit) != 0; }
  bool operator==(const QelDrwRunFormat&) const = default;

  std::uint8_t justification = kLeft;
  std::int8_t frame = 0;  ///< A frame type, negated on the run that ends the frame.
  std::uint8_t style = 0;
  int color = 0;  ///< Indexes into the tables of the header group.
  int font = 0;
  int size = 4233;  ///< In thousandths, like the scale.
  int characterScale = kNaturalScale;
  int expansion = kNoExpansion;  ///< In hundred-thousandths.
  int kerning = 0;
};

/// A run: a stretch of text, or one symbol, with uniform properties. A line feed or a tab ends its
/// run. Fonts and colours are indexes, which mean something only while the shared header group
/// holds the tables of the run's text (see `QelDrwTextRunCache`).
class GLOSSMARK_API QelDrwTextGroup {
 public:
  enum class CopyMode : int {
    Symbol = -1,  ///< The format, the symbol and a negative field index.
    Format = 1,
    Full = 11,
  };
  enum class StringMode : int { Whole = 0, WithoutBreak = 1 };
  enum class ResetMode : int { KeepLineFeed = 0, Everything = 1 };

  /// No applicative value, or no applicative key.
  static constexpr int kNone = -1;

  QelDrwTextGroup() = default;
  explicit QelDrwTextGroup(const QelDrwRunFormat& format) : format_(format) {}
  /// Every mode also copies the end position.
  QelDrwTextGroup(const QelDrwTextGroup& other, CopyMode mode);
  QelDrwTextGroup(const QelDrwTextGroup&) = default;
  QelDrwTextGroup(QelDrwTextGroup&&) noexcept = default;
  QelDrwTextGroup& operator=(const QelDrwTextGroup&) = default;
  QelDrwTextGroup& operator=(QelDrwTextGroup&&) noexcept = default;
  virtual ~QelDrwTextGroup() = default;

  bool operator==(const QelDrwTextGroup&) const = default;

  /// A property that has no such form reads 0, or leaves the string, and is not written.
  void GetParam(QelDrwTextProperty property, int& value) const { value = Integer(property); }
  void GetParam(QelDrwTextProperty property, double& value) const { value = Real(property); }
  void GetParam(QelDrwTextProperty property, QelUnicodeString& value) const;
  int Integer(QelDrwTextProperty property) const;
  double Real(QelDrwTextProperty property) const;
  /// Writing a line feed or a tab adds the character. A frame value that is no frame type makes the
  /// run end its frame. A symbol is taken only by a run without text.
  void SetParam(QelDrwTextProperty property, int value);
  void SetParam(QelDrwTextProperty property, double value);
  void SetParam(QelDrwTextProperty property, const QelUnicodeString& value);

  void GetEncodedColor(int& color) const;
  void SetEncodedColor(int color);
  /// The platform font that draws the run.
  void GetRealFont(QelUnicodeString& name, int& bold, int& italic) const;
  void SetRealFont(const QelUnicodeString& name);

  QelUnicodeString GetString(StringMode mode) const;
  /// Appends to the text, unless the run is a symbol.
  void SetString(const QelUnicodeString& text) { AppendText(text.View()); }
  void AppendText(std::u16string_view text);
  /// Takes away the content and the field marks, and keeps the format.
  void ResetString(ResetMode mode);
  /// Gives a field another value: the marks and a final line feed stay. Renumber the list after it.
  void SetFieldText(std::u16string_view text);
  /// Makes a final line feed or tab a character like the others, for text that goes on after it,
  /// as in the value of a field.
  void KeepBreakInside() { lineFeed_ = tabCount_ = 0; }
  /// Absorbs the run that follows, when nothing tells them apart.
  bool MergeGroups(const QelDrwTextGroup& next);
  /// Appends the stored form of the run.
  void EncodeGroup(QelUnicodeString& out) const;

  // Edits by offset, counted from 0. A final line feed or tab takes its mark along.

  void Erase(int offset, int count);
  /// `piece` may end with a line feed or a tab only where it comes to end the run.
  void Insert(int offset, std::u16string_view piece);
  /// Keeps `count` positions and gives the rest, which ends the frame if this run did. The marks
  /// of a field stay here.
  QelDrwTextGroup SplitOffTail(int count);
  /// Gives the first `count` positions and keeps the rest, with the marks of a field.
  QelDrwTextGroup SplitOffHead(int count);

  const QelDrwRunFormat& Format() const { return format_; }
  /// With the final line feed or tab.
  const QelUnicodeString& Text() const { return text_; }
  std::u16string_view TextWithoutBreak() const;
  const QelUnicodeString& Symbol() const { return symbol_; }
  bool IsSymbol() const { return !symbol_.IsEmpty(); }
  bool HasLineFeed() const { return lineFeed_ != 0; }
  bool HasTab() const { return tabCount_ != 0; }
  /// Above 0 for a link; -f when the characters are glyph codes of font f.
  int RawFieldIndex() const { return fieldIndex_; }
  /// The font that draws the characters.
  int FontIndex() const;
  /// Whether the run shows a link, an applicative value or an applicative key.
  bool IsField() const { return fieldIndex_ > 0 || applicativeValue_ >= 0 || applicativeKey_ >= 0; }
  /// Turns a field into plain text.
  void ClearFieldMarks();

  int Frame() const { return format_.frame; }
  /// Makes the frame, if there is one, go on into the next run.
  void ContinueFrame();
  void EndFrame();

  /// The number of positions taken: one per character, and one for a symbol.
  int Length() const { return text_.GetLengthInChar() + IsSymbol(); }
  /// In a list, the position of the last character in the whole text, counted from 1.
  int EndPosition() const { return endPosition_; }
  int StartPosition() const { return endPosition_ - Length() + 1; }
  void SetEndPosition(int position) { endPosition_ = position; }

 private:
  /// Where a run holds the integer of a property, read and written through one row.
  struct IntegerField;

  void SetStyle(QelDrwRunFormat::Style bit, bool on, int excluded = 0);
  void SetScript(QelDrwRunFormat::Style script, int value);
  void SetLineFeed(int value);
  void AddTab(int count);
  void SetFrame(int value);

  QelDrwRunFormat format_;
  std::uint8_t lineFeed_ = 0;
  std::uint8_t tabCount_ = 0;
  int fieldIndex_ = 0;
  int applicativeValue_ = kNone;
  int applicativeKey_ = kNone;
  int endPosition_ = 0;
  QelUnicodeString text_;
  QelUnicodeString symbol_;
};
