#include "QelEDrwTextSubStringAdapter.h"

#include <limits>
#include <optional>

#include "QelDrwRunRange.h"
#include "QelDrwTextRTFParserServices.h"

#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/annotation/QelIDrwTextModelObservable.h"

namespace {

using Property = QelDrwTextProperty;
using Runs = QelListPtrQelDrwTextGroup;

/// The format of what will be typed at a caret. It holds no text.
QelDrwTextGroup caretRun;

/// Also makes the shared header group hold the text's fonts and colours.
const Runs* RunsOf(const QelIDrwPrivateText_var& text) {
  Runs* runs = nullptr;
  return text && QelSucceeded(text->GetListOfGroup(runs)) ? runs : nullptr;
}

const QelDrwTextGroup& RunAt(const Runs& runs, int position) {
  return runs[QelDrwRunRange::Locate(runs, position, position).first];
}

/// A caret takes the format of the character before it.
void SeedCaretRun(const Runs* runs, int caret) {
  if (runs && !runs->IsEmpty()) caretRun = QelDrwTextGroup(RunAt(*runs, caret - 1).Format());
}

/// Whether a run holds the value as an index into the tables of its text.
template <class Value>
bool IsTableEntry(Property property) {
  return (std::is_same_v<Value, QelUnicodeString> && property == Property::Font) ||
         (std::is_same_v<Value, int> && property == Property::Color);
}

template <class Value>
void WriteCaretRun(Property property, const Value& value) {
  if constexpr (std::is_same_v<Value, int>) {
    if (property == Property::Color) return caretRun.SetEncodedColor(value);
  }
  caretRun.SetParam(property, value);
  caretRun.ResetString(QelDrwTextGroup::ResetMode::Everything);
}

template <class Value>
void ReadCaretRun(Property property, Value& value) {
  caretRun.GetParam(property, value);
  if constexpr (std::is_same_v<Value, int>) {
    if (property == Property::Color) caretRun.GetEncodedColor(value);
  }
}

/// Stores the text again, so that its tables hold what the caret run has added to them.
QelResult StoreTables(const QelIDrwPrivateText_var& text) {
  const Runs* runs = RunsOf(text);
  if (!runs) return kQelOk;
  QelUnicodeString encoded;
  QelDrwTextRTFParserServices::EncodeString(runs, encoded);
  return text->SetEncodedString(encoded);
}

struct Span {
  int start = 0;
  int end = 0;
  bool operator==(const Span&) const = default;
};

/// Bounds before the text are kept as they are: taken as 0, they would name the whole text.
Span PositionsOf(int start, int end, QelDrwSubStringMode mode) {
  if (mode != QelDrwSubStringMode::Positions) {
    if (start == end) end = 0;
    if (start < std::numeric_limits<int>::max()) ++start;
  }
  return {start, end};
}

std::optional<Span> FieldAt(const Runs& runs, int position) {
  if (position < 1 || position > runs.TextLength()) return std::nullopt;
  const QelDrwTextGroup& run = RunAt(runs, position);
  if (!run.IsField() && run.Integer(Property::FieldIndex) == 0) return std::nullopt;
  return Span{run.StartPosition(), run.EndPosition()};
}

/// Whether a bound moved one position to the left; a bound may lie anywhere before the text.
bool StepsLeft(int from, int to) { return std::int64_t{from} - 1 == to; }

/// A request for a sub-string, and the fields in which its ends lie.
class FieldSnap {
 public:
  FieldSnap(const Runs* runs, Span wanted) : wanted_(wanted) {
    if (!runs || wanted.start == 0) return;
    const std::optional<Span> atStart = FieldAt(*runs, wanted.start);
    if (atStart == wanted) return;
    atStart_ = atStart;
    atEnd_ = FieldAt(*runs, wanted.end);
  }

  /// Not when exactly one field is asked for.
  bool TouchesField() const { return atStart_ || atEnd_; }

  /// What cuts no field. An editor that works `byOffsets` can step backwards out of one.
  Span Result(Span current, bool byOffsets) const {
    if (wanted_.end == 0) return {Caret(current), 0};
    const bool backward = wanted_.start > wanted_.end;
    Span span = wanted_;
    if (atStart_) span.start = backward ? atStart_->end : atStart_->start;
    if (atEnd_) span.end = End(backward, byOffsets && StepsLeft(current.end, wanted_.end), current);
    return span;
  }

 private:
  int Caret(Span current) const {
    if (!atStart_) return wanted_.start;
    const bool steppedLeft = StepsLeft(current.start, wanted_.start);
    return steppedLeft || wanted_.start == atStart_->start ? atStart_->start : atStart_->end + 1;
  }

  int End(bool backward, bool steppedLeft, Span current) const {
    if (steppedLeft && !atStart_ && current.end == atEnd_->end) return atEnd_->start - 1;
    if (steppedLeft && atStart_ && !backward) return atStart_ == atEnd_ ? 0 : atEnd_->start;
    return backward ? atEnd_->start : atEnd_->end;
  }

  Span wanted_;
  std::optional<Span> atStart_;
  std::optional<Span> atEnd_;
};

QelUnicodeString WithoutTabs(const QelUnicodeString& text) {
  std::u16string units(text.View());
  std::ranges::replace(units, u'\t', u' ');
  return units;
}

QelDrwTextGroup TypedRun(const QelUnicodeString& character) {
  QelDrwTextGroup run = caretRun;
  if (character.View() == u"\n") {
    run.SetParam(Property::LineFeed, 1);
  } else {
    run.SetString(character);
  }
  return run;
}

}  // namespace

QelEDrwTextSubStringAdapter::QelEDrwTextSubStringAdapter() { SeedCaretRun(RunsOf(this), 1); }

QelResult QelEDrwTextSubStringAdapter::SetSubString(int start, int end, QelDrwSubStringMode mode) {
  QEL_TRY(QelLiving(this));
  const bool byOffsets = mode != QelDrwSubStringMode::Positions;
  const Runs* runs = RunsOf(this);
  const FieldSnap snap(runs, PositionsOf(start, end, mode));
  const Span current{start_, end_};
  if (const Span span = snap.Result(current, byOffsets); span != current) {
    start_ = span.start;
    end_ = span.end;
    if (IsCaret()) SeedCaretRun(runs, start_);
    NotifySelectionChanged();
  }
  // The editor that asked must learn that it did not get what it shows.
  if (byOffsets && snap.TouchesField()) NotifySelectionChanged();
  return kQelOk;
}

QelResult QelEDrwTextSubStringAdapter::GetSubString(int& start, int& end,
                                                    QelDrwSubStringMode mode) {
  QEL_TRY(QelLiving(this));
  start = First();
  end = Last();
  if (mode == QelDrwSubStringMode::Offsets) {
    if (start > std::numeric_limits<int>::min()) --start;
    if (IsCaret()) end = start;
  }
  if (start_ == 0) return kQelFail;
  return IsCaret() ? kQelFalse : kQelOk;
}

QelResult QelEDrwTextSubStringAdapter::ResetSubString() {
  QEL_TRY(QelLiving(this));
  start_ = end_ = 0;
  return kQelOk;
}

void QelEDrwTextSubStringAdapter::NotifySelectionChanged() {
  if (const QelIDrwTextModelObservable_var observable = this) {
    QelGoOn(observable->NotifySelectionChanged(), "the selection stands whatever its listeners do");
  }
}

template <class Value>
QelResult QelEDrwTextSubStringAdapter::Write(Property property, const Value& value) {
  const QelIDrwText_var text = this;
  QEL_REQUIRE_HANDLE(text);
  const bool isTableEntry = IsTableEntry<Value>(property);
  if (isTableEntry) RunsOf(this);
  WriteCaretRun(property, value);

  if (!IsCaret()) {
    // A write that succeeds stores the tables along with the runs.
    const QelResult written = text->SetTextProperty(property, First(), Last(), value);
    if (isTableEntry && QelFailed(written)) QelCleanUp(StoreTables(this));
    return written;
  }
  // The tables are stored first, as a listener may read another text.
  const QelResult stored = isTableEntry ? StoreTables(this) : kQelOk;
  if (!std::is_same_v<Value, int>) NotifySelectionChanged();
  return stored;
}

QelResult QelEDrwTextSubStringAdapter::SetParameter(Property property,
                                                    const QelUnicodeString& value) {
  return Write(property, value);
}

QelResult QelEDrwTextSubStringAdapter::SetParameter(Property property, double value) {
  return Write(property, value);
}

QelResult QelEDrwTextSubStringAdapter::SetParameter(Property property, int value) {
  return Write(property, value);
}

template <class Value>
QelResult QelEDrwTextSubStringAdapter::Read(Property property, Value& value, int& uniform) {
  const QelIDrwText_var text = this;
  if (!text) return kQelFail;
  if (!IsCaret()) return text->GetTextProperty(property, First(), Last(), value, uniform);
  RunsOf(this);
  ReadCaretRun(property, value);
  return kQelOk;
}

QelResult QelEDrwTextSubStringAdapter::GetParameter(Property property, QelUnicodeString& value,
                                                    int& uniform) {
  return Read(property, value, uniform);
}

QelResult QelEDrwTextSubStringAdapter::GetParameter(Property property, double& value,
                                                    int& uniform) {
  return Read(property, value, uniform);
}

QelResult QelEDrwTextSubStringAdapter::GetParameter(Property property, int& value, int& uniform) {
  const QelResult result = Read(property, value, uniform);
  if (QelSucceeded(result) && property == Property::Frame) value = std::abs(value);
  return result;
}

QelResult QelEDrwTextSubStringAdapter::SetString(const QelUnicodeString& text) {
  const QelUnicodeString typed = WithoutTabs(text);
  if (IsCaret() && typed.GetLengthInChar() <= 1) {
    const QelIDrwPrivateText_var privateText = this;
    const QelDrwTextGroup run = TypedRun(typed);
    return privateText ? privateText->InsertTextGroup(&run, start_, 0) : kQelFail;
  }
  const QelIDrwText_var whole = this;
  return whole ? whole->SetString(typed, First(), Last()) : kQelFail;
}

QelResult QelEDrwTextSubStringAdapter::GetString(QelUnicodeString& text) {
  const QelIDrwText_var whole = this;
  return whole ? whole->GetString(text, First(), Last()) : kQelFail;
}

QelResult QelEDrwTextSubStringAdapter::InsertSymbol(const QelUnicodeString& character,
                                                    const QelUnicodeString& fontName) {
  if (!QEL_CHECK(!character.IsEmpty())) return kQelInvalidArg;
  const QelIDrwText_var text = this;
  QEL_REQUIRE_HANDLE(text);
  return text->InsertSymbol(character, First(), Last(), fontName);
}

QelResult QelEDrwTextSubStringAdapter::SetSymbol(const QelUnicodeString& name) {
  if (!QEL_CHECK(!name.IsEmpty())) return kQelInvalidArg;
  const QelIDrwPrivateText_var text = this;
  QEL_REQUIRE_HANDLE(text);
  return text->SetSymbol(name, First(), Last());
}

QelResult QelEDrwTextSubStringAdapter::GetSymbol(QelUnicodeString& name) {
  name.Clear();
  const Runs* runs = RunsOf(this);
  if (!runs || runs->IsEmpty()) return kQelFail;
  const auto range = QelDrwRunRange::Locate(*runs, First(), Last());
  const QelDrwTextGroup* found = nullptr;
  for (int place = range.first; place <= range.last; ++place) {
    if (!(*runs)[place].IsSymbol()) continue;
    if (found) return kQelNotUniform;
    found = &(*runs)[place];
  }
  if (!found) return kQelFalse;
  name = found->Symbol();
  return kQelOk;
}

QelResult QelEDrwTextSubStringAdapter::AddLink(const QelBaseUnknown_var& object,
                                               const QelUnicodeString& attribute) {
  const QelIDrwText_var text = this;
  if (!text) return kQelFail;
  QEL_TRY(SetString({}));
  return text->AddLink(First(), object, attribute);
}

QelResult QelEDrwTextSubStringAdapter::GetLinks(QelListValQelBaseUnknown_var& objects) {
  const QelIDrwText_var text = this;
  QelListValQelBaseUnknown_var linked;
  if (!text || QelFailed(text->GetLinkedObjects(linked))) return kQelFail;
  const bool wholeText = start_ == 0 && end_ == 0;
  QelResult result = kQelOk;
  for (const QelBaseUnknown_var& object : linked) {
    QelRawCollint positions;
    QEL_TRY(result = text->GetLinkPositions(object, positions));
    for (const int position : positions) {
      if (wholeText || (position >= First() && position <= Last())) objects.Append(object);
    }
  }
  return result;
}

QelResult QelEDrwTextSubStringAdapter::GetLinkedSpecObjects(
    QelListValQelISpecObject_var* features) {
  QelListValQelBaseUnknown_var objects;
  if (!features || QelFailed(GetLinks(objects))) return kQelFail;
  for (const QelBaseUnknown_var& object : objects) {
    if (const QelISpecObject_var feature = object) features->Append(feature);
  }
  return kQelOk;
}

QelResult QelEDrwTextSubStringAdapter::GetLinkPositions(const QelBaseUnknown_var& object,
                                                        QelRawCollint& positions) {
  const QelIDrwText_var text = this;
  return text ? text->GetLinkPositions(object, positions) : kQelFail;
}
