#pragma once

#include "QelListPtrQelDrwTextGroup.h"

class QelIDftAnnDataFromStd;

/// Reads and edits a run list over a range of characters.
///
/// Positions count from 1 and a range includes both its ends. A start of 0 stands for the first
/// character and an end of 0, or one beyond the text, for the last, unless the operation inserts.
/// Places are the positions of runs in the list. A null list, or a range outside the text, changes
/// nothing. The shared header group must hold the tables of the list.
class GLOSSMARK_API QelDrwParserGroup {
 public:
  using Runs = QelListPtrQelDrwTextGroup;

  enum class IsolateMode : int { KeepText = 0, RemoveText = 1 };
  enum class ScanMode : int {
    PositionsOfEqual = 0,
    PlacesOfEqual = 1,
    PlacesOfNonZero = 2,
    PlacesOfOther = 3,
  };
  enum class LineBreak : int { Default = 0, LineFeed = 1, CarriageReturn = 2, Both = 3 };

  // Properties. A reversed range is put in order. Colours are packed colours, not indexes.

  /// Where the runs differ, `uniform` is 0 and the value is 0, the first run's real, or a blank.
  /// The font is the only string; for another property `uniform` is not written.
  static void GetParameter(const Runs* list, QelDrwTextProperty property, int start, int end,
                           int& value, int& uniform);
  static void GetParameter(const Runs* list, QelDrwTextProperty property, int start, int end,
                           double& value, int& uniform);
  static void GetParameter(const Runs* list, QelDrwTextProperty property, int start, int end,
                           QelUnicodeString& value, int& uniform);
  /// The justification applies to whole lines.
  static void SetParameter(Runs* list, QelDrwTextProperty property, int start, int end, int value);
  static void SetParameter(Runs* list, QelDrwTextProperty property, int start, int end,
                           double value);
  static void SetParameter(Runs* list, QelDrwTextProperty property, int start, int end,
                           const QelUnicodeString& value);
  static void ApplyScaleOnGroup(Runs* list, QelDrwTextProperty property, double factor);
  /// Appends to `out` the start positions or the places of the runs that `mode` selects.
  static void ScanParam(const Runs* list, QelDrwTextProperty property, int value,
                        QelRawCollint& out, ScanMode mode);

  // Content. An edit replaces the range. With an end of 0 it inserts before the start; with (0, 0),
  // or a start beyond the text, it appends.

  /// The plain text, each symbol as the character that `standard` gives it.
  static void GetString(const Runs* list, int start, int end, QelIDftAnnDataFromStd* standard,
                        QelUnicodeString& out);
  /// A start of 0 with any end above 0 replaces the whole text.
  static void SetString(Runs* list, int start, int end, const QelUnicodeString& text);
  static void InsertGroup(Runs* list, const QelDrwTextGroup& run, int start, int end);
  /// Puts in the symbol that a character of a symbol font stands for. Success is `kQelFalse`.
  static QelResult InsertSymb(Runs* list, const QelUnicodeString& character,
                              const QelUnicodeString& fontName, int start, int end);
  /// Puts in a symbol that `standard` knows by name.
  static QelResult SetSymbol(Runs* list, const QelUnicodeString& name,
                             QelIDftAnnDataFromStd* standard, int start, int end);

  // Variable fields, which show links and are told apart by their index.

  /// Inserts a field before `position`; 0 appends.
  static void SetVariableGroup(Runs* list, int position, const QelUnicodeString& text, int index);
  /// Gives the fields of an index another text and, unless it is 0, another index.
  static void SwapVariableInP(Runs* list, int index, const QelUnicodeString& text, int newIndex);
  /// Ends the fields of an index; 0 stands for all.
  static void IsolateVariable(Runs* list, int index, IsolateMode mode);

  // Runs.

  /// Normalises the range, gives the places of its first and last run, and answers the length of
  /// the text. With `appendRule`, `first` may be the run that text inserted at `start` would join.
  static int LocateGroup(const Runs* list, int& start, int& end, int& first, int& last,
                         bool wholeLines, bool appendRule);
  /// The same, after splitting runs so that whole ones cover the range. Answers whether they do.
  static bool SplitGroup(Runs* list, int& start, int& end, int& first, int& last);
  /// Merges what can be merged, from the place before `first` to the one after `last` (0 for the
  /// ends of the list), and answers the number of runs removed.
  static int CompressList(Runs* list, int first, int last);
  /// The same over the whole list.
  static int CompressList(Runs* list) { return CompressList(list, 0, 0); }
  /// Inserts a run for each piece from `firstPiece` on, in the format of the run before `insertAt`.
  static void PushNewGroup(const QelListValQelUnicodeString& pieces, int firstPiece, int insertAt,
                           Runs* list);
  /// Cuts a text after each line feed and each tab. An empty text is one empty piece.
  static void ParseRC(const QelUnicodeString& text, QelListValQelUnicodeString& pieces);
  static QelUnicodeString ManageLineFeedSequence(LineBreak mode);
};
