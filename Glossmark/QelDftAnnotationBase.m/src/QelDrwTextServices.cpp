/*
 * Answers small questions about texts and annotations: values of the drafting standard, names of
 * symbols, word ranges, split points and the members of a selection that a move must shift. Word
 * widening reads the runs of a text, while splitting works on a plain string. The choice of what
 * to move follows chains of associative positions, and MoveChooser collects the findings for the
 * whole selection before it gives a result. Other functions translate through one name table or
 * pass the call on to QelTextBasicServices.
 */
#include "QelDrwTextServices.h"

#include <bit>
#include <unordered_map>
#include <unordered_set>

#include "QelDrwLineBreaker.h"
#include "QelDrwRunRange.h"

#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/drafting/QelIDftAnnDataFromStd.h"
#include "platform/system/QelWordCode.h"
#include "platform/visu/QelSymbolType.h"

namespace {

// One table serves both directions, so a name and its symbol stay paired. Automatic has no row, as
// it is the result of a failed lookup either way. The spellings are data: changing one, such as
// SymetricArrow, changes which names are recognized.
constexpr WordCode<QelSymbolType> kSymbolNames[] = {
    {"SimpleArrow", QelSymbolType::SimpleArrow},
    {"None", QelSymbolType::None},
    {"FilledArrow", QelSymbolType::FilledArrow},
    {"ClosedArrow", QelSymbolType::ClosedArrow},
    {"SymetricArrow", QelSymbolType::SymetricArrow},
    {"Circle", QelSymbolType::Circle},
    {"FilledCircle", QelSymbolType::FilledCircle},
    {"SymetricCircle", QelSymbolType::SymetricCircle},
    {"CrossCircle", QelSymbolType::CrossCircle},
    {"Slash", QelSymbolType::Slash},
    {"Triangle", QelSymbolType::Triangle},
    {"FilledTriangle", QelSymbolType::FilledTriangle},
    {"WhiteFilledSquare", QelSymbolType::WhiteFilledSquare},
    {"BlackFilledSquare", QelSymbolType::BlackFilledSquare},
    {"Plus", QelSymbolType::Plus},
    {"Cross", QelSymbolType::Cross},
    {"DoubleArrow", QelSymbolType::DoubleArrow},
    {"DoubleFilledArrow", QelSymbolType::DoubleFilledArrow},
    {"WaveArrow", QelSymbolType::WaveArrow},
};

QelIDftAnnDataFromStd_var StandardOf(const QelIDftElementWithStandard_var& annotation) {
  return annotation ? annotation->GetStandard() : nullptr;
}

/// Whether the text has that position, and neither a blank nor a line feed there.
bool IsInWord(const QelListPtrQelDrwTextGroup& runs, int position) {
  // Positions count from 1. Answering false outside the text is what stops the widening in GetWord
  // at the end of the text.
  if (position < 1 || position > runs.TextLength()) return false;
  const QelDrwTextGroup& run = runs[QelDrwRunRange::Locate(runs, position, position).first];
  // A symbol takes the first position of its run but has no character in Text(). In a symbol run
  // that starts at 5, position 5 gives the offset -1 and position 6 gives 0. The negative offset
  // stands for the symbol itself, which counts as part of a word.
  const int offset = position - run.StartPosition() - run.IsSymbol();
  return offset < 0 || (run.Text()[offset] != u' ' && run.Text()[offset] != u'\n');
}

/// The annotations that `annotation` follows by associative positions, nearest first. A cycle ends
/// before the first that it meets again.
std::vector<const QelBaseUnknown*> FollowedAnnotations(QelIDrwAnnotation_var annotation) {
  std::vector<const QelBaseUnknown*> chain;
  // The annotation itself is in the set from the start, so a chain that leads back to it ends
  // there too.
  std::unordered_set<const QelBaseUnknown*> met{annotation->GetImpl()};
  for (;;) {
    QelBaseUnknown_var element;
    QelGoOn(annotation->GetAssociativePosition(element),
            "a link that cannot be read ends the chain");
    // An element that is not an annotation gives a null handle here and ends the chain just as a
    // missing link does.
    annotation = element;
    if (!annotation || !met.insert(annotation->GetImpl()).second) return chain;
    chain.push_back(annotation->GetImpl());
  }
}

/// Sorts the positions of a selection into those to move, in the order found, and the followers.
class MoveChooser {
 public:
  // Positions count from 1, so the roles need one element more than the selection has; index 0
  // stays unused.
  explicit MoveChooser(const QelListValQelBaseUnknown_var& objects)
      : roles_(objects.Items().size() + 1) {
    for (int position = 1; position <= objects.Size(); ++position) {
      // An object listed twice is found under its earlier position, as emplace keeps the entry
      // that is already there.
      if (objects[position]) positions_.emplace(objects[position]->GetImpl(), position);
    }
  }

  // Marks the position as a follower when anything on its chain is selected too, and chooses those
  // selected ones first. An object that is no annotation comes in as null, has no chain and is
  // simply chosen.
  void Consider(int position, const QelIDrwAnnotationComponent_var& annotation) {
    if (annotation) {
      for (const QelBaseUnknown* followed : FollowedAnnotations(annotation)) {
        const auto selected = positions_.find(followed);
        if (selected == positions_.end()) continue;
        Choose(selected->second);
        // Set before the Choose below, which then finds the position decided and does not list it.
        // If 1 follows 2, the turn of 1 lists 2 and leaves 1 out.
        roles_[position] = Role::Follows;
      }
    }
    Choose(position);
  }

  QelRawCollint TakeChosen() {
    // A position can be listed before its own turn shows that it follows another, so the list is
    // filtered at the end. If 1 follows 2 and 2 follows 3, the first turn lists 2 and 3, the
    // second marks 2 as a follower, and only 3 is left.
    std::erase_if(chosen_, [this](int position) { return roles_[position] == Role::Follows; });
    return QelRawCollint(std::move(chosen_));
  }

 private:
  enum class Role { Undecided, Moves, Follows };

  void Choose(int position) {
    // A decided position is left alone: none is listed twice, and a follower does not turn back
    // into one that moves.
    if (roles_[position] != Role::Undecided) return;
    roles_[position] = Role::Moves;
    chosen_.push_back(position);
  }

  std::unordered_map<const QelBaseUnknown*, int> positions_;
  std::vector<Role> roles_;
  std::vector<int> chosen_;
};

/// The length of a head, and the offset at which its tail begins.
struct Split {
  int head;
  int tail;
};

/// After each hyphen and before each stretch of blanks, which is dropped; the last first.
std::vector<Split> WordSplits(const QelUnicodeString& text) {
  // The scan runs backwards and counts blanks until it meets the character before them. For "ab
  // cd-e" it finds {6, 6} after the hyphen, then {2, 3}, which leaves "ab" and "cd-e" without the
  // blank between them.
  std::vector<Split> splits;
  int blanks = 0;
  for (int count = text.GetLengthInChar(); count > 0; --count) {
    if (text[count - 1] == u' ') {
      ++blanks;
    } else if (text[count - 1] == u'-' || blanks > 0) {
      splits.push_back({count, count + std::exchange(blanks, 0)});
    }
  }
  // Blanks at the very start have no character before them to split after. If there is no other
  // split, one of them is kept as the head: three blanks alone give {1, 3}, one blank and an empty
  // tail.
  if (splits.empty() && blanks > 0) splits.push_back({1, blanks});
  return splits;
}

// A started line gets the word splits if there are any; failing that, the whole text when a break
// stands before it, and otherwise the places inside the word. An empty line gets the word splits
// followed by those inside the first word.
std::vector<Split> Splits(const QelUnicodeString& text, QelDrwSplitMode mode, bool afterBreak) {
  const int length = text.GetLengthInChar();
  const Split whole{length, length};
  std::vector<Split> splits = WordSplits(text);
  if (mode != QelDrwSplitMode::EmptyLine) {
    if (!splits.empty()) return splits;
    if (afterBreak) return {whole};
  }
  // Starts one below the shortest head so far, so heads go on shrinking and none comes twice. On
  // an empty line "ab cd" has {2, 3} already and gains {1, 1}; on a started line "abc" without a
  // break before it gives {2, 2} and {1, 1}.
  for (int count = (splits.empty() ? length : splits.back().head) - 1; count > 0; --count) {
    splits.push_back({count, count});
  }
  // Only a text of at most one character gets here without a split. A started line then takes
  // nothing and passes the character on as the tail, while an empty line takes it whole.
  if (splits.empty()) splits.push_back(mode == QelDrwSplitMode::StartedLine ? Split{0, 0} : whole);
  return splits;
}

}  // namespace

QelResult Get2FloatsFromDouble(double packed, float& first, float& second) {
  // The bytes are taken over as they stand, without numeric conversion. As bit_cast demands equal
  // sizes, this builds only where two floats fill a double exactly.
  const auto floats = std::bit_cast<std::array<float, 2>>(packed);
  first = floats[0];
  second = floats[1];
  return kQelOk;
}

QelResult GetStandardValueFromKey(QelBaseUnknown* annotation, std::string_view name,
                                  double* value) {
  const QelIDftAnnDataFromStd_var standard = StandardOf(annotation);
  const std::optional<double> found = standard ? standard->GetNumber(name) : std::nullopt;
  // A null output pointer, an annotation without a standard and an unknown name all end in the
  // same failure.
  if (!found || !value) return kQelFail;
  *value = *found;
  return kQelOk;
}

QelResult GetStandardStringFromKey(QelBaseUnknown* annotation, std::string_view name,
                                   QelUnicodeString& value) {
  const QelIDftAnnDataFromStd_var standard = StandardOf(annotation);
  const std::optional<std::string_view> found = standard ? standard->GetString(name) : std::nullopt;
  if (!found) return kQelFail;
  value = *found;
  return kQelOk;
}

QelResult GetSymbolTypeFromStandardEnum(const QelUnicodeString& name, QelSymbolType& type) {
  type = CodeOfWord(kSymbolNames, name).value_or(QelSymbolType::Automatic);
  return kQelOk;
}

std::string_view GetStandardEnumOfSymbolType(QelSymbolType type) {
  return WordOfCode(kSymbolNames, type).value_or("Automatic");
}

void GetWord(const QelIDrwText_var& text, int& start, int& end) {
  const QelIDrwPrivateText_var privateText = text;
  QelListPtrQelDrwTextGroup* runs = nullptr;
  // Without runs to read, both numbers stay as the caller gave them.
  if (!privateText || QelFailed(privateText->GetListOfGroup(runs)) || !runs) return;
  // The loops start from the range that Locate returns. The start moves left while the position
  // before it is in a word, and the end moves right until it stands on none itself. In "ab cd" a
  // range from 4 to 4 becomes 4 to 6, where 6 lies just beyond the text.
  const auto range = QelDrwRunRange::Locate(*runs, start, end);
  start = range.start;
  end = range.end;
  while (start > 1 && IsInWord(*runs, start - 1)) --start;
  while (IsInWord(*runs, end)) ++end;
}

QelRawCollint ExtractAnnotationToMove(const QelListValQelBaseUnknown_var* objects) {
  if (!objects) return {};
  MoveChooser chooser(*objects);
  for (int position = 1; position <= objects->Size(); ++position) {
    // Null entries are skipped but still count, so the positions returned are those of the
    // caller's list.
    if (const QelBaseUnknown_var& object = (*objects)[position]) chooser.Consider(position, object);
  }
  return chooser.TakeChosen();
}

void TruncateStg(const QelUnicodeString& text, QelListValQelUnicodeString& heads,
                 QelListValQelUnicodeString& tails, QelDrwSplitMode mode,
                 const QelUnicodeString& previous) {
  // The text before matters only by whether it ends with a break. Heads and tails are appended in
  // pairs, so equal indexes belong together when both lists were equally long before. Blanks
  // dropped at a split appear in neither.
  for (const Split split : Splits(text, mode, QelDrwLineBreaker::EndsWithBreak(previous.View()))) {
    heads.Append(text.SubString(0, split.head));
    tails.Append(text.SubString(split.tail, text.GetLengthInChar()));
  }
}

void TruncateStgForPreHulnText(const QelUnicodeString& text, QelListValQelUnicodeString& heads,
                               QelListValQelUnicodeString& tails, QelDrwSplitMode mode,
                               const QelUnicodeString& previous) {
  TruncateStg(text, heads, tails, mode, previous);
}

QelDrwNearestAnchor GetNearestAnchorPoint(const QelList<QelMathPoint2D>& anchors, int requested,
                                          QelMathPoint2D point,
                                          const QelList<QelMathDirection2D>& directions,
                                          const QelRawColldouble& deltas) {
  // The point goes first here, while this function takes the anchors and the requested index
  // before it.
  return QelTextBasicServices::GetNearestAnchorPoint(point, anchors, requested, directions, deltas);
}

bool IsLinkedWithAssocElt(const QelIDrwAnnotation_var& annotation,
                          const QelIDrwAnnotation_var& other, bool byOrientation) {
  return QelTextBasicServices::IsLinkedWithAssocElt(annotation.Get(), other.Get(), byOrientation);
}
