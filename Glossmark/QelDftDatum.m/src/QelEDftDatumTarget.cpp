/*
 * Reads and writes the size and the reference of a datum target, which share one text and are told
 * apart by its first line feed. Each getter reads the whole text and cuts its line out; each
 * setter reads it too, works out the range of its line and replaces just that. The size specifier
 * is a symbol at the head of the text, found through the text's runs and counted as one character
 * in the size's positions. Whether the target is movable is kept apart from the text, in an
 * attribute, and changing it resets the leaders.
 */
#include <cstdlib>

#include "Glossmark.h"
#include "QelDftDatumTargetTextRange.h"
#include "QelDrwTextSpan.h"

#include "platform/annotation/QelIAnnLeadersAnchor.h"
#include "platform/annotation/QelIDftDatumTarget.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwSubString.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"

namespace {

using Keys = QelKeySetDraftCatalog;

constexpr char16_t kLineFeed = u'\n';

/// The size specifiers, by their number, and the symbols that stand for them.
enum Specifier : int { kNoSpecifier = 0, kDiameter = 1, kSquare = 2 };
// Indexed by Specifier, so the order here must follow its numbers.
constexpr std::u16string_view kSpecifierSymbols[] = {u"", u"<DIAMETER>", u"<SQUARE>"};

constexpr int kTextRangeIds[] = {0, 1, 2};

/// Kept in an attribute that the first write adds.
const QelAttrKey& MovableKey() {
  static const QelAttrKey key = QelISpecAttrKey::Intern("Movable", kQelIntegerAttr);
  return key;
}
constexpr int kFixed = 0;
constexpr int kMovable = 1;
/// The anchor delta of each of a movable target's two anchors, or of a fixed target's one.
constexpr int kMovableAnchors = 2;
constexpr int kFixedAnchors = 1;

/// From 0; negative when there is none.
int LineFeedIn(const QelUnicodeString& text) {
  const std::size_t found = text.View().find(kLineFeed);
  return found == std::u16string_view::npos ? -1 : static_cast<int>(found);
}

bool HoldsLineFeed(const QelUnicodeString& text) { return LineFeedIn(text) >= 0; }

// A symbol counts when its string contains one of the names, not only when it equals it; with
// neither name there is no specifier.
Specifier SpecifierOfSymbol(const QelUnicodeString& symbol) {
  const std::u16string_view name = symbol.View();
  if (name.find(kSpecifierSymbols[kDiameter]) != std::u16string_view::npos) return kDiameter;
  if (name.find(kSpecifierSymbols[kSquare]) != std::u16string_view::npos) return kSquare;
  return kNoSpecifier;
}

/// Hands a string over as a buffer that the caller frees; an empty one as null.
QelResult ToWideOutput(const QelUnicodeString& text, wchar_t** output) {
  // The output is not written here: GetAsWide has already set it to null.
  if (text.IsEmpty()) return kQelOk;
  *output = text.ToWideBuffer();
  QEL_REQUIRE_POINTER(*output);
  return kQelOk;
}

}  // namespace

/// The public interface of a datum target. Its text is one rich text of two lines: the size,
/// which may begin with one specifier symbol (a diameter or a square), over the reference.
class QelEDftDatumTarget : public virtual QelIDftDatumTarget {
  GLOSSMARK_CLASS(QelEDftDatumTarget, QelBaseUnknown);

 public:
  QelResult GetTargetSize(wchar_t** size) override {
    return GetAsWide(size, [this](QelUnicodeString& text) { return GetTargetSize(text); });
  }

  // The size runs from after the specifier to the line feed. With a specifier, "10", a line feed
  // and "A1", the line feed is at 3 from 0, so 2 characters are taken from place 1: "10". Without
  // a line feed the whole text is returned as it stands.
  QelResult GetTargetSize(QelUnicodeString& size) override {
    size.Clear();
    QelUnicodeString text;
    QEL_TRY(ReadText(text));
    const int lineFeed = LineFeedIn(text);
    if (lineFeed < 0) {
      size = text;
      return kQelOk;
    }
    const int specifier = HasSpecifier() ? 1 : 0;
    size = text.SubString(specifier, std::max(lineFeed - specifier, 0));
    return kQelOk;
  }

  QelResult GetTargetReference(wchar_t** reference) override {
    return GetAsWide(reference,
                     [this](QelUnicodeString& text) { return GetTargetReference(text); });
  }

  // Without a line feed the reference is empty and the call still succeeds. In "10", line feed,
  // "A1" the line feed is at 2 and the length is 5, so 2 characters are taken from place 3.
  QelResult GetTargetReference(QelUnicodeString& reference) override {
    reference.Clear();
    QelUnicodeString text;
    QEL_TRY(ReadText(text));
    const int lineFeed = LineFeedIn(text);
    if (lineFeed >= 0) {
      reference = text.SubString(lineFeed + 1, text.GetLengthInChar() - lineFeed - 1);
    }
    return kQelOk;
  }

  QelResult SetTargetSize(const wchar_t* size) override {
    if (!size) return kQelFail;
    return SetTargetSize(QelUnicodeString(size));
  }

  // The line feed's place from 0 is also the position from 1 of the last size character. With a
  // specifier before "10" the range is 2 to 3; without one it is 1 to 2. An empty size line
  // without specifier gives 1 to 0, and an end of 0 inserts.
  QelResult SetTargetSize(const QelUnicodeString& size) override {
    if (HoldsLineFeed(size)) return kQelFail;
    const QelIDrwText_var text = this;
    QEL_REQUIRE_HANDLE(text);
    QelUnicodeString current;
    QEL_TRY(ReadText(current));
    // An empty text accepts only a string that brings a line feed, so the size is written together
    // with the one that will end its line.
    if (current.IsEmpty()) {
      QelUnicodeString withLineFeed = size;
      withLineFeed += kLineFeed;
      return text->SetString(withLineFeed, kReplacedText.start, kReplacedText.end);
    }
    const int specifier = HasSpecifier() ? 1 : 0;
    int lineFeed = LineFeedIn(current);
    // An empty size after the specifier: insert before the line feed.
    if (specifier == 1 && lineFeed == 1) lineFeed = 0;
    return text->SetString(size, specifier + 1, lineFeed);
  }

  QelResult SetTargetReference(const wchar_t* reference) override {
    if (!reference) return kQelFail;
    return SetTargetReference(QelUnicodeString(reference));
  }

  // Positions count from 1 here. For "10", line feed, "A1" the line feed is at 3 and the length is
  // 5, so 4 to 5 is replaced and the line feed itself stays.
  QelResult SetTargetReference(const QelUnicodeString& reference) override {
    if (HoldsLineFeed(reference)) return kQelFail;
    const QelIDrwText_var text = this;
    QEL_REQUIRE_HANDLE(text);
    QelUnicodeString current;
    QEL_TRY(ReadText(current));
    const int length = current.GetLengthInChar();
    const int lineFeed = LineFeedIn(current) + 1;  // From 1; 0 when there is none.
    if (length == 0) {
      QelUnicodeString whole(kLineFeed);
      whole += reference;
      return text->SetString(whole, kReplacedText.start, kReplacedText.end);
    }
    // A text without line feed is all size, which the text refuses to split: its reference line
    // rebuilds the two lines and keeps the size, specifier and all.
    if (lineFeed == 0) return WriteLine(QelDftDatumTargetTextRange::kReferenceLine, reference);
    // The line feed is the last character: there is no reference to replace, so the new one is
    // added at the end of the text.
    if (lineFeed == length) return text->SetString(reference, kTextEnd.start, kTextEnd.end);
    return text->SetString(reference, lineFeed + 1, length);
  }

  // The output is 0 for a square as well as for no specifier, and also when the specifier cannot
  // be read.
  QelResult GetDiameter(int* diameter) override {
    if (!diameter) return kQelInvalidArg;
    int specifier = kNoSpecifier;
    const QelResult result = GetSizeSpecifier(&specifier);
    *diameter = specifier == kDiameter ? 1 : 0;
    return result;
  }

  bool IsDiameter() override {
    int specifier = kNoSpecifier;
    return QelSucceeded(GetSizeSpecifier(&specifier)) && specifier == kDiameter;
  }

  // Zero takes away whichever symbol is there, a square included.
  QelResult SetDiameter(int diameter) override {
    if (diameter != 0 && diameter != 1) return kQelInvalidArg;
    return SetSizeSpecifier(diameter == 1 ? kDiameter : kNoSpecifier);
  }

  QelResult SetDiameter(bool diameter) override {
    return SetSizeSpecifier(diameter ? kDiameter : kNoSpecifier);
  }

  QelResult SetMovable(bool movable) override {
    const QelISpecObject_var feature = this;
    const QelISpecAttrAccess_var attributes = this;
    const QelIAnnLeadersAnchor_var anchors = this;
    const QelIDrwEltWithLeader_var leaders = this;
    QEL_REQUIRE_HANDLE(feature);
    QEL_REQUIRE_HANDLE(attributes);
    QEL_REQUIRE_HANDLE(anchors);
    QEL_REQUIRE_HANDLE(leaders);
    // The attribute has to be there before its old value is read below.
    if (!attributes->HasAttribute(MovableKey())) feature->AddAttribute(MovableKey());
    QEL_REQUIRE_HANDLE(attributes->HasAttribute(MovableKey()));

    const int wanted = movable ? kMovable : kFixed;
    const int old = attributes->GetInteger(MovableKey());
    // Asking for the present state ends here, so the anchor deltas and the leaders' anchor points
    // are kept.
    if (old == wanted) return kQelOk;
    QEL_TRY_OR_FAIL(attributes->SetInteger(MovableKey(), wanted));

    // The count follows the state being left: going from movable to fixed clears two deltas, from
    // fixed to movable one.
    QEL_TRY(ResetAnchorDeltas(*attributes, old == kMovable ? kMovableAnchors : kFixedAnchors));
    for (int index = 1; index <= leaders->GetNbLeader(); ++index) {
      const QelIDrwLeader_var leader = leaders->GetLeader(index);
      if (leader && leader->GetAnchorPoint() != 0) leader->SetAnchorPoint(0);
    }
    return kQelOk;
  }

  // A target without the attribute, one that SetMovable has not yet changed, is fixed.
  QelResult GetMovable(bool& movable) override {
    movable = false;
    QEL_TRY(QelLiving(this));
    const QelISpecAttrAccess_var attributes = this;
    QEL_REQUIRE_HANDLE(attributes);
    if (!attributes->HasAttribute(MovableKey())) return kQelOk;
    const int value = attributes->GetInteger(MovableKey());
    // Another value is reported, but the call goes on: the target then reads as fixed.
    QEL_CHECK_MSG(value == kFixed || value == kMovable,
                  "Model corrompu : mauvaise valeur pour l'attribut Movable du Datum Target");
    movable = value == kMovable;
    return kQelOk;
  }

  bool IsMovable() override {
    bool movable = false;
    return QelSucceeded(GetMovable(movable)) && movable;
  }

  /// The symbol of the text's first character, whatever the user has selected.
  QelResult GetSizeSpecifier(int* specifier) override {
    if (!specifier) return kQelInvalidArg;
    *specifier = kNoSpecifier;
    const QelIDrwSubString_var subString = this;
    const QelIDrwPrivateText_var text = this;
    QEL_REQUIRE_HANDLE(subString);
    QEL_REQUIRE_HANDLE(text);
    QelListPtrQelDrwTextGroup* runs = nullptr;
    QEL_TRY(text->GetListOfGroup(runs));
    if (runs && !runs->IsEmpty()) *specifier = SpecifierOfSymbol(FirstSymbol(*runs));
    return kQelOk;
  }

  // A change is a removal followed by an insertion. From diameter to square, the first character
  // is replaced by nothing, then the square is inserted at offset 0. Asking for the present
  // specifier writes nothing.
  QelResult SetSizeSpecifier(int specifier) override {
    const QelIDrwSubString_var subString = this;
    const QelIDrwText_var text = this;
    QEL_REQUIRE_HANDLE(subString);
    QEL_REQUIRE_HANDLE(text);
    if (specifier != kNoSpecifier && specifier != kDiameter && specifier != kSquare) {
      return kQelInvalidArg;
    }
    // A deleted target takes no write, not even one that changes nothing.
    if (IsNull()) return kQelFail;
    int current = kNoSpecifier;
    QEL_TRY(GetSizeSpecifier(&current));
    if (specifier == current) return kQelOk;

    if (current != kNoSpecifier) QEL_TRY(text->SetString({}, 1, 1));
    if (specifier == kNoSpecifier) return kQelOk;
    // An empty sub-string at offset 0 places the symbol before the first character, where
    // GetSizeSpecifier looks for it.
    QEL_TRY(subString->SetSubString(0, 0, QelDrwSubStringMode::Offsets));
    const QelResult inserted = subString->SetSymbol(QelUnicodeString(kSpecifierSymbols[specifier]));
    // The sub-string is let go of whatever the insertion gave.
    const QelResult reset = subString->ResetSubString();
    // A failed insertion is reported ahead of a failed reset.
    return QelFailed(inserted) ? inserted : QelFailed(reset) ? reset : kQelOk;
  }

  // The caller must pass a null pointer and later release the array with free, since it comes from
  // malloc. The count is written only on success.
  QelResult GetTextRangeIds(int& count, int** ids) override {
    if (!ids || *ids) return kQelFail;
    QEL_TRY(QelLiving(this));
    *ids = static_cast<int*>(std::malloc(sizeof kTextRangeIds));
    if (!*ids) return kQelFail;
    std::ranges::copy(kTextRangeIds, *ids);
    count = static_cast<int>(std::size(kTextRangeIds));
    return kQelOk;
  }

  QelResult GetSizeTextRange(QelIDftTextRange** range) override {
    return GetLineRange(QelDftDatumTargetTextRange::kSizeLine, range);
  }

  QelResult GetReferenceTextRange(QelIDftTextRange** range) override {
    return GetLineRange(QelDftDatumTargetTextRange::kReferenceLine, range);
  }

 private:
  QelResult ReadText(QelUnicodeString& whole) {
    const QelIDrwText_var text = this;
    QEL_REQUIRE_HANDLE(text);
    QEL_REQUIRE(QelSucceeded(text->GetString(whole, kWholeText.start, kWholeText.end)));
    return kQelOk;
  }

  bool HasSpecifier() {
    int specifier = kNoSpecifier;
    return QelSucceeded(GetSizeSpecifier(&specifier)) && specifier != kNoSpecifier;
  }

  // Only the first run that holds something decides: a symbol there is returned, while ordinary
  // characters end the search, so a symbol further on in the size or the reference is not taken
  // for the specifier.
  static QelUnicodeString FirstSymbol(const QelListPtrQelDrwTextGroup& runs) {
    // Runs that hold no character, such as the one that ends a frame, come before the first.
    for (int place = 1; place <= runs.Size(); ++place) {
      if (runs[place].IsSymbol()) return runs[place].Symbol();
      if (runs[place].Length() > 0) break;
    }
    return {};
  }

  // The output is set to null before the read, so a failed read and an empty text both leave null
  // there; only the result tells them apart. A buffer already held in the output is overwritten,
  // not freed.
  template <class Read>
  QelResult GetAsWide(wchar_t** output, Read read) {
    QEL_REQUIRE_POINTER(output);
    *output = nullptr;
    QelUnicodeString text;
    const QelResult result = read(text);
    if (QelFailed(result)) return result;
    QEL_TRY(ToWideOutput(text, output));
    return result;
  }

  // Writes through the line's own range instead of positions in the text, which SetTargetReference
  // needs when there is no line feed to count from.
  QelResult WriteLine(int line, const QelUnicodeString& value) {
    QelHandle<QelIDftTextRange> range;
    QEL_TRY(GetLineRange(line, range.Out()));
    const QelIDftTextRangeEditor_var editor = range;
    QEL_REQUIRE_HANDLE(editor);
    return editor->SetString(value);
  }

  // Detach hands the reference to the caller, who must release it; WriteLine leaves that to its
  // handle.
  QelResult GetLineRange(int line, QelIDftTextRange** output) {
    QEL_REQUIRE_POINTER(output);
    QEL_TRY(QelLiving(this));
    const QelISpecAttrAccess_var attributes = this;
    QEL_REQUIRE_HANDLE(attributes);
    const auto range =
        QelMake<QelDftDatumTargetTextRange>(attributes, Keys::GetKeyDrwTextRTFString(), line);
    if (!range) return kQelFail;
    QelIDftTextRange_var handle = range.Get();
    *output = handle.Detach();
    return *output ? kQelOk : kQelNoInterface;
  }

  /// A target that was movable had two anchors; a fixed one, one.
  static QelResult ResetAnchorDeltas(QelISpecAttrAccess& attributes, int count) {
    const QelAttrKey key = Keys::GetKeyDrwAnnotationComponentAnchorLeaderDelta();
    QelRawColldouble deltas = attributes.GetDoubles(key);
    // The list only grows: an empty one with a count of 2 becomes two zeros, while in one of three
    // the third entry keeps its value.
    if (deltas.Size() < count) deltas.Items().resize(static_cast<std::size_t>(count), 0.0);
    for (int entry = 1; entry <= count; ++entry) deltas[entry] = 0.0;
    return attributes.SetDoubles(key, std::move(deltas));
  }
};

QEL_BIND_BOA(DfDftDatumTarget, QelIDftDatumTarget, QelEDftDatumTarget);
