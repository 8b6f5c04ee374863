#pragma once

#include <array>
#include <optional>
#include <unordered_set>
#include <vector>

#include "QelDrwHeaderGroup.h"
#include "QelListPtrQelDrwTextGroup.h"

struct QelDrwRTFKeyword;

/// Reads one stored string, in a single pass, into a run list and the tables of a header group.
class QelDrwRTFReader {
 public:
  QelDrwRTFReader(QelListPtrQelDrwTextGroup& runs, QelDrwHeaderGroup& header, bool headerOnly)
      : runs_(runs), header_(header), headerOnly_(headerOnly) {}

  /// Leaves at least one run in the list, whatever the string.
  void Read(std::u16string_view text);

 private:
  /// Where characters go.
  enum class Destination { Text, Skipped, ColorTable, FontTable, Field, Symbol };
  /// Why the reading ended before the end of the string.
  enum class Stop {
    None,
    /// The string ends inside a control word: what was read is not trusted.
    Damaged,
    /// A "}" closes more groups than were opened: what stands before it is the text.
    SurplusBrace,
    /// Both tables were read, and the caller asked for no more.
    HeaderRead,
  };

  /// The format that comes back when the group of that depth closes.
  struct SavedFormat {
    int depth;
    QelDrwRunFormat format;
  };

  void ReadRichText(std::u16string_view text);
  void ReadPlainText(std::u16string_view text);
  bool ReadGroups(std::u16string_view text);
  void ReadUnit();
  void ReadCharacters();
  void ReadSemicolon();
  void ReadControlWord();
  std::optional<int> ReadNumber();
  std::u16string_view Take(std::size_t count);

  void Apply(const QelDrwRTFKeyword* keyword, std::optional<int> number);
  void ApplyToRun(const QelDrwRTFKeyword& keyword, std::optional<int> number);
  void AddCharacters(std::u16string_view characters);
  void AddFont();
  void AddColor();
  void Enter(Destination destination);

  void OpenGroup();
  void CloseGroup();
  void LeaveDestination();
  /// Gives the run the symbol whose name was read, and goes back to what the symbol began in.
  void EndSymbol();
  void RestoreFormat();

  bool IsInBody() const;
  void CloseRun();
  void CloseRunWithText();
  void Finish();

  QelListPtrQelDrwTextGroup& runs_;
  QelDrwHeaderGroup& header_;
  const bool headerOnly_;

  std::u16string_view rest_;
  Stop stop_ = Stop::None;
  int hexDigitsLeft_ = 0;
  bool skipIfUnknown_ = false;

  int depth_ = 0;
  std::vector<SavedFormat> saved_;
  Destination destination_ = Destination::Text;
  Destination previous_ = Destination::Text;
  // The depths of the groups in which those destinations began; 0 outside them.
  int skipDepth_ = 0;
  int tableDepth_ = 0;
  int fieldDepth_ = 0;

  QelDrwTextGroup run_;
  QelUnicodeString name_;
  std::array<int, 3> colorComponents_{};
  std::unordered_set<int> knownColors_;
  bool fontTableSeen_ = false;
  bool colorTableSeen_ = false;
  bool fieldResultSeen_ = false;
  // Of the last two runs closed, empty ones included.
  std::optional<QelDrwRunFormat> lastFormat_;
  std::optional<QelDrwRunFormat> formatBeforeLast_;
};
