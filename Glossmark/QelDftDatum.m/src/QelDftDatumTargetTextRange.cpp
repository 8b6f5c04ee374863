/*
 * Rewrites one line of a two-line text by reading the stored runs, replacing one half of the split
 * text and building all of it again. The constructor starts the base range on the whole text.
 * SetString checks its input, the standard and the line number before it asks for the runs, and
 * narrows start_ and end_ to the written line only after the rebuild, just before the result is
 * encoded.
 */
#include "QelDftDatumTargetTextRange.h"

#include "QelDrwParserGroup.h"
#include "QelDrwTextSpan.h"

#include "platform/drafting/QelIDftAnnDataFromStd.h"

namespace {

constexpr char16_t kLineFeed = u'\n';

int LineFeedIn(std::u16string_view text) {
  const std::size_t found = text.find(kLineFeed);
  return found == std::u16string_view::npos ? -1 : static_cast<int>(found);
}

/// The two lines of a target's text, the specifier left out.
struct TargetLines {
  QelUnicodeString size;
  QelUnicodeString reference;
};

/// A text without line feed is all size.
TargetLines SplitLines(std::u16string_view body) {
  // Only the first line feed splits: "10\nA\nB" gives the size "10" and the reference "A\nB".
  const int lineFeed = LineFeedIn(body);
  if (lineFeed < 0) return {QelUnicodeString(body), {}};
  return {QelUnicodeString(body.substr(0, static_cast<std::size_t>(lineFeed))),
          QelUnicodeString(body.substr(static_cast<std::size_t>(lineFeed) + 1))};
}

}  // namespace

QelDftDatumTargetTextRange::QelDftDatumTargetTextRange(QelISpecAttrAccess_var owner, QelAttrKey key,
                                                       int line)
    : QelDftTextRange(std::move(owner), key, 1, kWholeText.start, kWholeText.end), line_(line) {}

QelResult QelDftDatumTargetTextRange::SetString(const wchar_t* text) {
  return SetString(text ? QelUnicodeString(text) : QelUnicodeString());
}

QelResult QelDftDatumTargetTextRange::SetString(const QelUnicodeString& text) {
  // A line feed would make a third line, or move the reference into the size.
  if (LineFeedIn(text.View()) >= 0) return kQelFail;
  const QelIDftElementWithStandard_var element = owner_;
  QEL_REQUIRE_HANDLE(element);
  const QelIDftAnnDataFromStd_var standard = element->GetStandard();
  QEL_REQUIRE_MSG(standard, "No Standard found");
  QEL_REQUIRE_MSG(line_ == kSizeLine || line_ == kReferenceLine, "Unexpected value");

  Runs& runs = InitListOfGroup(RunsMode::AsStored);
  QEL_REQUIRE(!runs.IsEmpty());
  const QelUnicodeString specifier = runs[1].Symbol();
  // A specifier fills one character position ahead of the size, so one character is cut off before
  // the split.
  const int specifierLength = specifier.IsEmpty() ? 0 : 1;
  QelUnicodeString old;
  QelDrwParserGroup::GetString(&runs, kWholeText.start, kWholeText.end, standard.Get(), old);

  TargetLines lines = SplitLines(old.View().substr(
      std::min<std::size_t>(static_cast<std::size_t>(specifierLength), old.View().size())));
  (line_ == kSizeLine ? lines.size : lines.reference) = text;
  const int sizeLength = lines.size.GetLengthInChar();
  QelUnicodeString composed = lines.size;
  composed += kLineFeed;
  composed += lines.reference;

  // The specifier and both lines must be in locals by now, because the rebuild starts from an
  // emptied list.
  Runs& rebuilt = InitListOfGroup(RunsMode::Emptied);
  QelDrwParserGroup::SetString(&rebuilt, kTextEnd.start, kTextEnd.end, composed);
  if (specifierLength) {
    QEL_TRY(QelDrwParserGroup::SetSymbol(&rebuilt, specifier, standard.Get(), 1, 0));
  }

  // Positions count from 1, both ends included. With a specifier, size "10" and reference "A1",
  // the size is 2 to 3, the line feed 4 and the reference 5 to 6. An empty line ends one before
  // its start.
  if (line_ == kSizeLine) {
    start_ = 1 + specifierLength;
    end_ = specifierLength + sizeLength;
  } else {
    start_ = specifierLength + sizeLength + 2;
    end_ = specifierLength + composed.GetLengthInChar();
  }
  return UpdateEncodedString(encodingMode::Edit);
}
