// The operations on the characters of a run list: text, symbols and fields.

#include <algorithm>
#include <string_view>
#include <vector>

#include "QelDrwEngineeringSymbolToolbox.h"
#include "QelDrwParserGroup.h"
#include "QelDrwRunRange.h"
#include "QelDrwTextSpan.h"

#include "platform/drafting/QelIDftAnnDataFromStd.h"
#include "platform/fonts/QelDrwFontList.h"

namespace {

using Property = QelDrwTextProperty;
using Runs = QelListPtrQelDrwTextGroup;
using Symbols = QelDrwEngineeringSymbolToolbox;

bool IsBreak(char16_t character) { return character == u'\n' || character == u'\t'; }

/// The pieces of a text as views, from piece 1. Most texts are one piece, which takes no room.
class Pieces {
 public:
  /// Cuts the text as `ParseRC` does; the pieces last as long as its characters.
  explicit Pieces(std::u16string_view text) {
    // The test comes last so that an empty text still gives one piece, an empty one, and piece 1
    // can be read without a check. A break stays at the end of its piece: "ab\ncd" gives "ab\n"
    // and "cd", while "ab\n" gives one piece and no empty second.
    do {
      const std::size_t plain = std::ranges::find_if(text, IsBreak) - text.begin();
      const std::u16string_view piece = text.substr(0, plain + 1);
      Add(piece);
      text.remove_prefix(piece.size());
    } while (!text.empty());
  }
  /// Pieces already cut; the list must outlast them.
  explicit Pieces(const QelListValQelUnicodeString& pieces) {
    for (const QelUnicodeString& piece : pieces) Add(piece.View());
  }

  int Size() const { return count_; }
  bool HasPosition(int piece) const { return piece >= 1 && piece <= count_; }
  // Does not check `piece`, which must be one that `HasPosition` accepts; piece 2 is `others_[0]`.
  std::u16string_view operator[](int piece) const {
    return piece == 1 ? first_ : others_[static_cast<std::size_t>(piece) - 2];
  }

 private:
  void Add(std::u16string_view piece) {
    if (count_++ == 0) {
      first_ = piece;
    } else {
      others_.push_back(piece);
    }
  }

  int count_ = 0;
  std::u16string_view first_;
  std::vector<std::u16string_view> others_;
};

// Piece 1 runs up to the first break, so its last character tells for the whole text.
bool HasBreak(const Pieces& pieces) { return !pieces[1].empty() && IsBreak(pieces[1].back()); }

// Whether text after the run may become part of it.
bool IsOpenEnded(const QelDrwTextGroup& run) {
  return !run.HasLineFeed() && !run.HasTab() && !run.IsSymbol() && !run.IsField() &&
         run.RawFieldIndex() == 0;
}

// An empty run in the format of the one at that place, or in the default format for place 0.
QelDrwTextGroup RunLike(const Runs& runs, int place) {
  return place == 0 ? QelDrwTextGroup() : QelDrwTextGroup(runs[place].Format());
}

// Inserts a run for each piece from `firstPiece` on, as `PushNewGroup` does.
void PushPieces(const Pieces& pieces, int firstPiece, int insertAt, Runs& runs) {
  if (!pieces.HasPosition(firstPiece)) return;
  // Places count from 1. An empty list takes the runs at place 1 whatever was asked, and a place
  // more than one beyond the last run adds nothing.
  const int place = runs.IsEmpty() ? 1 : std::max(insertAt, 1);
  if (place > runs.Size() + 1) return;

  // The new runs copy the run before them or, at place 1, the run that they push down.
  QelDrwTextGroup model = RunLike(runs, runs.IsEmpty() ? 0 : std::max(place - 1, 1));
  // A negative frame marks the run that ends its frame. That end moves to the last added run:
  // frames 3, -3 with two pieces put behind them become 3, 3, 3, -3. At place 1 the old first run
  // still stands behind the new ones and keeps its end.
  const bool movesFrameEnd = place > 1 && model.Frame() < 0;
  model.ContinueFrame();
  std::vector<QelDrwTextGroup> added;
  for (int piece = firstPiece; piece <= pieces.Size(); ++piece) {
    added.emplace_back(model).Insert(0, pieces[piece]);
  }
  if (movesFrameEnd) {
    runs[place - 1].ContinueFrame();
    added.back().EndFrame();
  }
  runs.InsertAt(place, std::move(added));
}

// Makes `position`, which lies in the text, begin a run, and gives that run's place.
int SplitBefore(Runs& runs, int position) {
  int end = 0, first, last;
  QelDrwParserGroup::SplitGroup(&runs, position, end, first, last);
  return first;
}

// The new run copies the old format before `RemoveAll` takes it away. An empty text leaves one
// empty run, so the format outlasts the characters.
void ReplaceWholeText(Runs& runs, const Pieces& pieces) {
  QelDrwTextGroup run =
      RunLike(runs, QelDrwRunRange::Locate(runs, kWholeText.start, kWholeText.end).first);
  run.Insert(0, pieces[1]);
  runs.RemoveAll();
  runs.Append(std::move(run));
  PushPieces(pieces, 2, 2, runs);
}

void AppendText(Runs& runs, const Pieces& pieces) {
  QelDrwTextGroup& last = runs.Last();
  // With a last run "ab", the text "c\nd" makes it "abc\n" and adds a run "d". Had the last run
  // ended with a line feed, "c\n" and "d" would both be new runs.
  const bool joins = IsOpenEnded(last);
  if (joins) last.Insert(last.Length(), pieces[1]);
  PushPieces(pieces, joins ? 2 : 1, runs.Size() + 1, runs);
}

void InsertText(Runs& runs, int position, const Pieces& pieces) {
  const int place = SplitBefore(runs, position);
  PushPieces(pieces, 1, place, runs);
  // The bounds are the runs just added: two pieces at place 3 give 3 to 4.
  QelDrwParserGroup::CompressList(&runs, place, place + pieces.Size() - 1);
}

// Takes the characters of the range out of the runs after its first.
void EraseAfterFirstRun(Runs& runs, const QelDrwRunRange& range) {
  if (range.last == range.first) return;
  QelDrwTextGroup& last = runs[range.last];
  const bool lastGoes = range.end == last.EndPosition();
  // The frame would lose its end with the removed run, so the first run of the range takes it
  // over.
  if (lastGoes && last.Frame() < 0) runs[range.first].EndFrame();
  if (!lastGoes) last.Erase(0, range.CountIn(last));
  runs.RemovePositions(range.first + 1, lastGoes ? range.last : range.last - 1);
}

// The first run of the range takes the first piece; it may be the run that ends just before.
void ReplaceText(Runs& runs, const QelDrwRunRange& range, const Pieces& pieces) {
  const int place = range.first;
  const int offset = range.OffsetIn(runs[place]);
  const int count = range.CountIn(runs[place]);
  // What follows a break must begin a new run, so the tail behind the range is cut off first:
  // replacing "b" in "abcd" by "x\n" gives "ax\n" and "cd".
  if (HasBreak(pieces) && range.end < runs[place].EndPosition()) {
    runs.InsertAt(place + 1, runs[place].SplitOffTail(offset + count));
  }
  EraseAfterFirstRun(runs, range);

  QelDrwTextGroup& run = runs[place];
  // Read before `Erase`, which may take the line feed out. With it gone, the runs behind follow on
  // the same line, hence the compression at the end.
  const bool joinsLines = run.HasLineFeed() && range.end >= run.EndPosition();
  run.Erase(offset, count);
  if (!pieces[1].empty()) {
    // A count of 0 means that the range takes nothing from this run. It then gets the first piece
    // only if it is open-ended; otherwise all the pieces become runs behind it.
    const bool takesText = count > 0 || IsOpenEnded(run);
    if (takesText) {
      run.ClearFieldMarks();
      run.Insert(offset, pieces[1]);
    }
    PushPieces(pieces, takesText ? 2 : 1, place + 1, runs);
  } else if (run.Length() == 0) {
    runs.RemovePosition(place);
  }
  runs.Renumber(place);
  if (joinsLines) QelDrwParserGroup::CompressList(&runs, place, 0);
}

// Whether a run that goes in at `start` may end its frame, as the run it was copied from did.
bool KeepsFrameEnd(int start, int end, int place, int splits, bool withinOneRun) {
  // `splits` is the number of runs that cutting at the bounds added. Replacing the middle of one
  // run adds two, and the tail that stays keeps the end. Replacing "b" in a lone run "ab" adds one
  // and puts the new run at place 2, where it takes over the end.
  if (splits == 0) return start != 1;
  if (end == 0) return false;
  return withinOneRun ? splits == 1 && place != 1 : splits == 2;
}

// The run comes by value, so it may be a copy of one in this list. The last run gets its frame
// without the sign: appending a run with -3 leaves 3, -3, one frame that the new run ends.
void AppendRun(Runs& runs, QelDrwTextGroup run) {
  if (!runs.IsEmpty()) runs.Last().SetParam(Property::Frame, std::abs(run.Frame()));
  runs.Append(std::move(run));
  QelDrwParserGroup::CompressList(&runs, runs.Size(), runs.Size());
}

void InsertRun(Runs& runs, QelDrwTextGroup run, int start, int end) {
  // Located before the split, which changes the places; `sizeBefore` is taken here for the same
  // reason.
  const auto joined = QelDrwRunRange::Locate(runs, start, end, true);
  const int sizeBefore = runs.Size();
  int splitEnd = end, first, last;
  if (start < 0 || !QelDrwParserGroup::SplitGroup(&runs, start, splitEnd, first, last)) return;
  const int splits = runs.Size() - sizeBefore;
  // The split has made both bounds fall between runs, so whole runs can go. An `end` of 0 replaces
  // nothing.
  if (end != 0) runs.RemovePositions(first, last);

  // Behind a run that ends a frame, the new run joins that frame and becomes its end: 3, -3 turns
  // into 3, 3, -3.
  if (end == 0 && first > 1 && runs[first - 1].Frame() < 0) {
    run.SetParam(Property::Frame, runs[first - 1].Frame());
    runs[first - 1].ContinueFrame();
  } else if (!KeepsFrameEnd(start, end, first, splits, joined.first == joined.last)) {
    run.ContinueFrame();
  }
  runs.InsertAt(first, std::move(run));
  QelDrwParserGroup::CompressList(&runs, first, first);
}

void InsertSymbol(Runs& runs, const QelUnicodeString& name, int start, int end) {
  QelDrwTextGroup run = RunLike(runs, QelDrwRunRange::Locate(runs, start, end, true).first);
  run.SetParam(Property::Symbol, name);
  QelDrwParserGroup::InsertGroup(&runs, run, start, end);
}

std::u16string_view SymbolFontOf(const QelIDftAnnDataFromStd& standard) {
  const std::string_view name = standard.GetName();
  const bool american = name == DftStandardName_ANSI || name == DftStandardName_ASME;
  return american ? kQelSymbolFont1 : kQelSymbolFont2;
}

// Without a standard, or for a name that it does not resolve, the result is empty, so `GetString`
// can return fewer characters than its range holds.
QelUnicodeString CharacterOf(const QelUnicodeString& symbol, QelIDftAnnDataFromStd* standard) {
  QelUnicodeString character;
  const bool found =
      standard && QelSucceeded(Symbols::GetUCFromSymbolName(standard, symbol, character));
  return found ? character : QelUnicodeString();
}

}  // namespace

void QelDrwParserGroup::GetString(const Runs* list, int start, int end,
                                  QelIDftAnnDataFromStd* standard, QelUnicodeString& out) {
  // Without a list `out` keeps what it held; with one it is cleared even when the range holds
  // nothing.
  if (!list) return;
  out.Clear();
  const auto range = QelDrwRunRange::Locate(*list, start, end);
  if (list->TextLength() == 0 || range.start < 1 || range.start > range.end) return;
  for (int place = range.first; place <= range.last; ++place) {
    const QelDrwTextGroup& run = (*list)[place];
    if (run.IsSymbol()) {
      out += CharacterOf(run.Symbol(), standard);
    } else {
      // The range 2 to 5 over "abc" and "def" takes "bc" from offset 1 and "de" from offset 0.
      out += run.Text().SubString(range.OffsetIn(run), range.CountIn(run));
    }
  }
}

void QelDrwParserGroup::SetString(Runs* list, int start, int end, const QelUnicodeString& text) {
  if (!list) return;
  Runs& runs = *list;
  // The pieces are views, and the text of a run changes with the edit: such a text is copied.
  const auto holds = [&text](const QelDrwTextGroup& run) {
    return &run.Text() == &text || &run.Symbol() == &text;
  };
  if (std::ranges::any_of(runs, holds)) return SetString(list, start, end, QelUnicodeString(text));
  const Pieces pieces(text.View());
  // Even an empty text has one piece, so the list gets a run here in any case.
  if (runs.IsEmpty()) return PushPieces(pieces, 1, 1, runs);

  QelDrwRunRange::Order(start, end);
  if (start < 0) return;
  const int length = runs.TextLength();
  // Clearing everything must not go through `ReplaceText`, which removes a run left empty and its
  // format with it. A start of 0 with an end above 0 means the whole text, whatever that end is.
  const bool clears = text.IsEmpty() && start == 1 && end >= length;
  if (clears || (start == 0 && end > 0)) return ReplaceWholeText(runs, pieces);

  // In a text of 5 characters, (3, 3) replaces the third, (3, 0) inserts before it, and (0, 0) or
  // (6, 6) appends.
  const bool appends = start == 0 || start > length;
  if (!appends && end != 0) {
    return ReplaceText(runs, QelDrwRunRange::Locate(runs, start, end, true), pieces);
  }
  // The single empty piece could otherwise become an empty run.
  if (text.IsEmpty()) return;
  appends ? AppendText(runs, pieces) : InsertText(runs, start, pieces);
}

void QelDrwParserGroup::InsertGroup(Runs* list, const QelDrwTextGroup& run, int start, int end) {
  if (!list) return;
  // An end below 0 bounds nothing: the run goes in at the start, as with an end of 0.
  end = std::max(end, 0);
  if (end > 0) QelDrwRunRange::Order(start, end);
  // Unlike in `SetString`, a start of 0 does not mean the whole text here: (0, 3) replaces
  // characters 1 to 3.
  if (start == 0 && end > 0) start = 1;
  if ((start == 0 && end == 0) || start > list->TextLength()) return AppendRun(*list, run);
  InsertRun(*list, run, start, end);
}

QelResult QelDrwParserGroup::InsertSymb(Runs* list, const QelUnicodeString& character,
                                        const QelUnicodeString& fontName, int start, int end) {
  if (!list) return kQelFail;
  QelUnicodeString name;
  const QelResult found = Symbols::GetSymbolNameFromFontAndUC(fontName, character, name);
  // The list changes only when the font has a symbol for the character; the caller gets the
  // lookup's result either way.
  if (QelSucceeded(found)) InsertSymbol(*list, name, start, end);
  return found;
}

QelResult QelDrwParserGroup::SetSymbol(Runs* list, const QelUnicodeString& name,
                                       QelIDftAnnDataFromStd* standard, int start, int end) {
  if (!QEL_CHECK_POINTER(list) || !QEL_CHECK(!name.IsEmpty()) || !QEL_CHECK_POINTER(standard)) {
    return kQelInvalidArg;
  }
  QelUnicodeString font, glyphs;
  const QelResult known = standard->GetSymbol(name, font, glyphs);
  QEL_REQUIRE(QelSucceeded(known));
  // Success alone is not enough: `kQelOk` stores the name as given, `kQelClassValue` joins it with
  // the standard's symbol font, and another code is refused before the list is touched.
  if (known != kQelOk && known != kQelClassValue) return kQelInvalidArg;
  const QelUnicodeString stored =
      known == kQelOk ? name : Symbols::JoinName({name.View(), SymbolFontOf(*standard)});

  Runs& runs = *list;
  const auto range = QelDrwRunRange::Locate(runs, start, end, true);
  // An empty run becomes the symbol's run itself, so that no empty run is left beside it. Its
  // length changes, hence the renumbering. Place 0 is no run and must not be indexed.
  if (range.first == range.last && range.first != 0 && runs[range.first].Length() == 0) {
    runs[range.first].SetParam(Property::Symbol, stored);
    runs.Renumber(range.first);
  } else {
    InsertSymbol(runs, stored, start, end);
  }
  return kQelOk;
}

void QelDrwParserGroup::SetVariableGroup(Runs* list, int position, const QelUnicodeString& text,
                                         int index) {
  if (!list || (position < 0 && !list->IsEmpty())) return;
  Runs& runs = *list;
  // In a text of 5 characters, position 3 splits a run, 1 puts the field first, and 0 or 6 puts it
  // last.
  const bool inside = position > 1 && position <= runs.TextLength();
  const int place = inside ? SplitBefore(runs, position) : position == 1 ? 1 : runs.Size() + 1;
  QelDrwTextGroup field = RunLike(runs, runs.IsEmpty() ? 0 : std::max(place - 1, 1));
  // The text goes in whole: a field is one run, not cut at breaks as in `SetString`.
  field.SetString(text);
  field.SetParam(Property::FieldIndex, index);
  runs.InsertAt(place, std::move(field));
  // Only a position inside the text has split a run, so only then are the runs compressed.
  if (inside) CompressList(list);
}

void QelDrwParserGroup::SwapVariableInP(Runs* list, int index, const QelUnicodeString& text,
                                        int newIndex) {
  if (!list) return;
  for (QelDrwTextGroup& run : *list) {
    if (run.Integer(Property::FieldIndex) != index) continue;
    run.ClearFieldMarks();
    run.SetFieldText(text.View());
    // Set last, even when the index stays the same, because the field marks were cleared above. A
    // `newIndex` of 0 keeps the old one.
    run.SetParam(Property::FieldIndex, newIndex != 0 ? newIndex : index);
  }
  list->Renumber();
}

void QelDrwParserGroup::IsolateVariable(Runs* list, int index, IsolateMode mode) {
  if (!list) return;
  for (QelDrwTextGroup& run : *list) {
    const int field = run.Integer(Property::FieldIndex);
    // An `index` of 0 takes in every field; runs that are no field are left alone.
    if (field == 0 || (index != 0 && field != index)) continue;
    // One mode empties the field but leaves its index; the other keeps the text and makes it
    // ordinary by dropping the index.
    if (mode == IsolateMode::RemoveText) {
      run.ResetString(QelDrwTextGroup::ResetMode::KeepLineFeed);
    } else {
      run.SetParam(Property::FieldIndex, 0);
    }
  }
  list->Renumber();
}

// The pieces are taken as they are: a break inside one is not cut again, so they should come from
// `ParseRC`.
void QelDrwParserGroup::PushNewGroup(const QelListValQelUnicodeString& pieces, int firstPiece,
                                     int insertAt, Runs* list) {
  if (list) PushPieces(Pieces(pieces), firstPiece, insertAt, *list);
}

// Adds to `pieces` without clearing it; an empty text adds one empty piece.
void QelDrwParserGroup::ParseRC(const QelUnicodeString& text, QelListValQelUnicodeString& pieces) {
  const Pieces cut(text.View());
  for (int piece = 1; piece <= cut.Size(); ++piece) pieces.Append(QelUnicodeString(cut[piece]));
}

QelUnicodeString QelDrwParserGroup::ManageLineFeedSequence(LineBreak mode) {
  if (mode == LineBreak::CarriageReturn) return u"\r";
  return mode == LineBreak::Both ? u"\r\n" : u"\n";
}
