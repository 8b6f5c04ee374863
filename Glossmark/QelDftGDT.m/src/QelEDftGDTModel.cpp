// The packed parameters of a tolerance frame, the removal of a row and the clearing of its upper
// and lower texts.

#include "QelDftGDTAttributes.h"
#include "QelDftStoredBlanking.h"
#include "QelIDftGDTModel.h"

#include "platform/annotation/QelIAnnLeadersAnchor.h"
#include "platform/annotation/QelIDftGDT.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/system/QelBitField.h"

namespace {

// The first word holds all but the high bit of the blanking code, which the second word holds.
constexpr BitField kBlankingLow{.shift = 28, .width = 1};
constexpr BitField kBlankingHigh{.shift = 0, .width = 1};
constexpr BitField kFontPitch{.shift = 29, .width = 3};
// Bits 25 to 27, right below the blanking bit at 28.
constexpr BitField kMirroring{.shift = 25, .width = 3};
constexpr BitField kVersion{.shift = 0, .width = 8};
constexpr BitField kLinkedScale{.shift = 8, .width = 2};
constexpr BitField kStandardBehavior{.shift = 10, .width = 1};
constexpr BitField kTextBoxDisplay{.shift = 11, .width = 2};

// Mirroring 1 to 5 is stored as 0 to 4, which fits the three bits of its field.
constexpr int kFirstMirroring = 1;
constexpr int kLastMirroring = 5;

// Compares with each display in turn, because the codes leave a gap that a range test would let
// through.
bool IsDisplayStored(int value) {
  const auto display = QelDftTextBoxDisplay{value};
  return display == QelDftTextBoxDisplay::Value || display == QelDftTextBoxDisplay::Box ||
         display == QelDftTextBoxDisplay::Hidden;
}

QelAttrKey FirstWord() { return QelKeySetDraftCatalog::GetKeyDftGDTTextGlobalParameter(); }
QelAttrKey SecondWord() { return QelKeySetDraftCatalog::GetKeyDftGDTTextGlobalParameter2(); }

}  // namespace

/// Reads and writes the packed parameters of a frame over its attributes; keeps nothing itself.
class QelEDftGDTModel : public virtual QelIDftGDTModel {
  GLOSSMARK_CLASS(QelEDftGDTModel, QelIDftGDTModel);

 public:
  // Each case checks its value before it writes, so a refused value leaves the words as they were.
  // A write changes one field and carries over the other parameters that share the word.
  QelResult SetParameter(QelDftGDTParameter parameter, int value) override {
    const QelISpecAttrAccess_var attributes = this;
    if (!attributes || !FirstWord()) return kQelFail;
    const int word = attributes->GetInteger(FirstWord());
    // A negative value turns into a very large unsigned one, so the single tests against 1 below
    // refuse it too: -1 becomes 4294967295 with a 32-bit int.
    const auto unsignedValue = static_cast<unsigned>(value);
    switch (parameter) {
      case QelDftGDTParameter::Blanking: {
        if (!QEL_CHECK(QelIsStoredBlanking(value))) return kQelUnexpected;
        const int code = QelStoredBlankingCode(value);
        // The low bit of the code goes to bit 28 of the first word and the next bit to bit 0 of
        // the second. Code 2 thus stores 0 here and 1 there.
        QEL_TRY(attributes->SetInteger(FirstWord(), kBlankingLow.With(word, code & 1)));
        const int second = attributes->GetInteger(SecondWord());
        return attributes->SetInteger(SecondWord(), kBlankingHigh.With(second, code >> 1 & 1));
      }
      case QelDftGDTParameter::FontPitch:
        if (unsignedValue > 1) return kQelInvalidArg;
        return Write(*attributes, kFontPitch, value);
      case QelDftGDTParameter::Mirroring:
        if (value < kFirstMirroring || value > kLastMirroring) return kQelInvalidArg;
        // Stored less one, so mirroring 5 is written as 4; GetParameter adds the one again.
        return Write(*attributes, kMirroring, value - 1);
      case QelDftGDTParameter::Version:
        // Only the current version can be written, so a caller can bring a frame up to date but
        // cannot mark it with another version.
        if (!QEL_CHECK_MSG(value == QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion(),
                           "Invalid version number")) {
          return kQelInvalidArg;
        }
        return Write(*attributes, kVersion, value);
      case QelDftGDTParameter::LinkedScale:
        if (!QEL_CHECK_MSG(unsignedValue <= 1, "Bad linked scale parameter")) return kQelInvalidArg;
        return Write(*attributes, kLinkedScale, value);
      case QelDftGDTParameter::StandardBehavior:
        if (!QEL_CHECK_MSG(unsignedValue <= 1, "Bad standard behavior parameter")) {
          return kQelInvalidArg;
        }
        return Write(*attributes, kStandardBehavior, value);
      case QelDftGDTParameter::TextBoxDisplay:
        if (!QEL_CHECK_MSG(IsDisplayStored(value), "Bad display box value")) return kQelInvalidArg;
        // Stored less one as well, which lets the codes fit the two bits of the field.
        return Write(*attributes, kTextBoxDisplay, value - 1);
    }
    return kQelInvalidArg;
  }

  // Reads a field back and undoes the shift by one where SetParameter applied it. A first word of
  // 0 therefore reads as mirroring 1 and display 1, but as 0 for the version, font pitch, linked
  // scale and standard behavior.
  QelResult GetParameter(QelDftGDTParameter parameter, int& value) override {
    QEL_TRY(QelLiving(this));
    const QelISpecAttrAccess_var attributes = this;
    if (!attributes) return kQelFail;
    value = 0;
    const int word = attributes->GetInteger(FirstWord());
    switch (parameter) {
      case QelDftGDTParameter::Blanking: {
        // Joins the two halves again: a high bit of 1 and a low bit of 0 give 2. One of the codes
        // that two bits can form stands for no blanking; it answers kQelUnexpected and still sets
        // the value to 1.
        const int code =
            kBlankingHigh.Read(attributes->GetInteger(SecondWord())) << 1 | kBlankingLow.Read(word);
        if (!QEL_CHECK_MSG(code != kQelInvalidStoredBlankingCode, "Invalid blanking value")) {
          value = 1;
          return kQelUnexpected;
        }
        value = QelBlankingOfStoredCode(code);
        return kQelOk;
      }
      case QelDftGDTParameter::FontPitch:
        value = kFontPitch.Read(word);
        return kQelOk;
      case QelDftGDTParameter::Mirroring:
        value = kMirroring.Read(word) + 1;
        return kQelOk;
      case QelDftGDTParameter::Version:
        value = kVersion.Read(word);
        return kQelOk;
      case QelDftGDTParameter::LinkedScale:
        value = kLinkedScale.Read(word);
        return kQelOk;
      case QelDftGDTParameter::StandardBehavior:
        value = kStandardBehavior.Read(word);
        return kQelOk;
      case QelDftGDTParameter::TextBoxDisplay:
        value = kTextBoxDisplay.Read(word) + 1;
        return kQelOk;
    }
    return kQelInvalidArg;
  }

  // Takes a row, counted from 1, out of the parallel lists of the frame: its strings, its
  // indicator entry, its box count and its type. The leaders are moved to their new anchors
  // afterwards.
  QelResult RemoveIndicatorRow(int row) override {
    if (!QEL_CHECK(row >= 1)) return kQelInvalidArg;
    if (row > kMaxFrameRows) return kQelInvalidArg;
    // A deleted frame takes no write, not even one that changes nothing, and has no rows to check.
    if (IsNull()) return kQelFail;
    const QelISpecAttrAccess_var attributes = this;
    if (!QEL_CHECK(attributes && row <= attributes->GetListSize(QelDftGDTAttributes::Boxes()))) {
      return kQelInvalidArg;
    }
    const int first = QelDftGDTAttributes::FirstString(*attributes, row);
    const int rowCount = attributes->GetListSize(QelDftGDTAttributes::Types());
    QEL_REQUIRE(rowCount == attributes->GetListSize(QelDftGDTAttributes::Boxes()));
    // The last row of a frame is never removed.
    if (rowCount == 1) return kQelFalse;
    // This is the layout before the removal. RenumberLeaders needs it to work out new anchors from
    // old ones, so it must be read before the lists change.
    const std::vector<QelDftGDTRow> rows = QelDftGDTAttributes::ReadRows(*attributes);
    const QelDftGDTRow& removed = rows[static_cast<std::size_t>(row) - 1];
    // A row without boxes ends here with kQelOk and stays in the lists.
    if (removed.boxes < 1) return kQelOk;

    // The strings behind a removed one move up, so the same position is removed once for each box.
    // With first at 4 and three boxes, the strings once at 4, 5 and 6 go.
    for (int b = 0; b < removed.boxes; ++b) {
      QEL_TRY(attributes->RemoveElement(QelDftGDTAttributes::Strings(), first));
    }
    // The indicator list may be shorter than the list of rows, and then there is no entry to
    // remove. A failure here is reported but does not stop the removal of the row.
    if (attributes->GetListSize(QelDftGDTAttributes::IndicatorRows()) >= row) {
      QEL_CHECK_MSG(
          QelSucceeded(attributes->RemoveElement(QelDftGDTAttributes::IndicatorRows(), row)),
          "cannot remove indicator row!");
    }
    // Box counts and types must lose the same row, since the check above demands lists of equal
    // length on the next call.
    QEL_TRY(attributes->RemoveElement(QelDftGDTAttributes::Boxes(), row));
    QEL_TRY(attributes->RemoveElement(QelDftGDTAttributes::Types(), row));
    RenumberLeaders(rows, row);
    return kQelOk;
  }

  QelResult ClearLowerText() override { return ClearText(kLowerText); }
  QelResult ClearUpperText() override { return ClearText(kUpperText); }

 private:
  static constexpr int kUpperText = 0;
  static constexpr int kLowerText = 1;

  // Reads the word afresh right before storing it, so the other fields are those of the moment. It
  // serves the parameters that lie wholly in the first word.
  static QelResult Write(QelISpecAttrAccess& attributes, BitField field, int value) {
    return attributes.SetInteger(FirstWord(),
                                 field.With(attributes.GetInteger(FirstWord()), value));
  }

  // Empties the text through its range and leaves the box itself in place.
  QelResult ClearText(int box) {
    const QelIDftGDT_var frame = this;
    QEL_REQUIRE(frame);
    QelIDftTextRange_var range;
    if (QelFailed(frame->GetTextRange(0, box, range.Out())) || !range) return kQelFail;
    return range->SetString(L"");
  }

  /// Leaders before the removed row keep their anchors; the others keep their cells where these
  /// remain, with the offsets and directions that they had.
  void RenumberLeaders(const std::vector<QelDftGDTRow>& rows, int row) {
    const QelIDrwEltWithLeader_var leaders = this;
    if (!leaders) return;
    // The last anchor ahead of the removed row. If it is 5, a leader at 5 stays and one at 6 is
    // looked at further.
    const int before = QelDftGDTCells::OfRow(rows, row).before;
    const QelIAnnLeadersAnchor_var anchors = this;
    for (int i = 1; i <= leaders->GetNbLeader(); ++i) {
      const QelIDrwLeader_var leader = leaders->GetLeader(i);
      if (!leader) continue;
      const int anchor = leader->GetAnchorPoint();
      if (anchor <= before) continue;
      const int moved = QelDftGDTCells::AnchorAfterRowRemoval(rows, row, anchor);
      // A result below 1 names no anchor to move to, and an equal one needs no write; the leader
      // is left alone in both cases.
      if (moved < 1 || moved == anchor) continue;
      // The record is fetched under the old anchor number before the leader moves, then stored
      // under the new number.
      QelRef<QelAnnLeaderAnchor> record;
      if (anchors)
        QelGoOn(anchors->GetLeaderAnchor(anchor, record),
                "a leader without a record moves all the same");
      leader->SetAnchorPoint(moved);
      if (anchors && record)
        QelGoOn(anchors->SetLeaderAnchor(moved, record.Get()),
                "a leader without an offset has no record to store");
    }
  }
};

QEL_BIND_BOA(DfDftGDT, QelIDftGDTModel, QelEDftGDTModel);
