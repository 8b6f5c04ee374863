/*
 * Serves the earlier interface of a tolerance frame by passing its calls on to QelIDftGDT and to
 * the packed parameters. Box texts go through WriteBox and ReadBox, while QelDftGDTGlyphs joins
 * value type, value and modifier into one string and splits it again. Move writes the position
 * attributes itself, brings links and leaders along and ends with a notification, which
 * QelDftGDTVisuExt answers by moving the drawn frame in place. The setters that return nothing
 * refuse silently, so a caller learns the outcome only by reading back.
 */
#include "QelDrwGDTExt.h"

#include <cstdint>

#include "QelDftGDTGlyphs.h"
#include "QelDrwGridAnchor.h"
#include "QelDrwLeaderPlacement.h"
#include "QelDrwTextModify.h"
#include "QelIDftGDTModel.h"

#include "platform/annotation/QelDrwAnnotDeltaValueModesToolbox.h"
#include "platform/annotation/QelIAnnLeadersAnchor.h"
#include "platform/annotation/QelIDftGDT.h"
#include "platform/annotation/QelIDftTextProperties.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/math/QelMathConstants.h"
#include "platform/visu/QelIModelEvents.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

// An index from 0, so AppendBox fills a row up to four boxes.
constexpr int kLastBoxOfEarlierFrames = 3;
// The anchor positions form a grid of 3 by 3, numbered from 1.
constexpr int kPositions = 9;

/// The colour of the frame's lines, which new boxes and leaders take.
constexpr QelVisPropertyType kFrameProperties = QelVisPropertyType::All;
constexpr QelVisGeometry kFrameGeometry = QelVisGeometry::Lines;

/// A packed colour whose low byte is 0, as earlier frames gave new boxes.
int PackedColor(const QelColor& color) {
  // Red 255, green 128 and blue 0 give 0xFF800000. The shifts are done unsigned because a red of
  // 128 or more reaches the sign bit of an int.
  return static_cast<int>(static_cast<unsigned>(color.red) << 24 |
                          static_cast<unsigned>(color.green) << 16 |
                          static_cast<unsigned>(color.blue) << 8);
}

}  // namespace

QelResult QelDrwGDTExt::Build() { return BuildAndRedraw(); }

// The new position is stored before the leaders are updated, and the display is told last, when it
// can read the final state. A shift of zero returns early, without a write or a notification.
void QelDrwGDTExt::Move(double dx, double dy) {
  if (!AreLeadersMovable()) return;
  const QelISpecAttrAccess_var attributes = this;
  if (!QEL_CHECK_HANDLE(attributes) || (dx == 0.0 && dy == 0.0)) return;
  const QelAttrKey xKey = QelKeySetDraftCatalog::GetKeyDrwAnnotationAnnPositionX();
  const QelAttrKey yKey = QelKeySetDraftCatalog::GetKeyDrwAnnotationAnnPositionY();
  QelMathPoint2D position{attributes->GetDouble(xKey) + dx, attributes->GetDouble(yKey) + dy};
  // A move that would leave the frame at no drawable place is no move.
  if (!QelAreAdmissible(dx, dy, position.x, position.y)) return;

  QelIDrwAssociativePosition_var link;
  if (QelSucceeded(GetAssociativePosition(link)) && link) {
    // A point that the link cannot take leaves it where it was, and the frame goes there.
    QelGoOn(link->SetPoint(position, true), "a point the link cannot take leaves it where it was");
    QEL_CHECK_MSG(QelSucceeded(QelISpecObject_var(link)->Update()), "UpdateProcess failed");
    // The link has the last word: the point it holds after its update is stored, even where it
    // differs from the one asked for.
    position = link->GetPoint();
  }
  if (QelFailed(attributes->SetDouble(xKey, position.x)) ||
      QelFailed(attributes->SetDouble(yKey, position.y))) {
    return;
  }

  for (int i = 1; i <= GetNbLeader(); ++i) {
    const QelIDrwLeader_var leader = GetLeader(i);
    const QelIDrwAssociativeOrientation_var orientation =
        leader ? leader->GetOrientAssoc() : nullptr;
    // Leaders without an orientation link need no update of their own here; the display rebuilds
    // them with the others.
    if (!orientation) continue;
    RenewOffset(*leader, *orientation);
    // A leader that cannot follow is drawn where it was; the frame moves all the same.
    QelGoOn(QelISpecObject_var(leader)->Update(),
            "a leader that cannot follow is drawn where it was");
  }
  // Carries the resulting position rather than dx and dy. ModifyRep depends on this, as it drops
  // the old translation before applying the new one.
  QelDfsVisuEventsToolbox::DispatchNotification(this, QelDrwTextModify(this, position));
}

QelResult QelDrwGDTExt::SetTextBoxDisplay(QelDftTextBoxDisplay display) {
  const QelIDftGDTModel_var model = this;
  if (!model) return kQelFail;
  return model->SetParameter(QelDftGDTParameter::TextBoxDisplay, static_cast<int>(display));
}

QelResult QelDrwGDTExt::GetTextBoxDisplay(QelDftTextBoxDisplay& display) {
  // Set before anything can fail, so a caller that ignores the result still holds a valid mode.
  display = QelDftTextBoxDisplay::Value;
  const QelIDftGDTModel_var model = this;
  if (!model) return kQelFail;
  int stored = static_cast<int>(display);
  const QelResult result = model->GetParameter(QelDftGDTParameter::TextBoxDisplay, stored);
  display = QelDftTextBoxDisplay{stored};
  return result;
}

void QelDrwGDTExt::AddLeader(const QelIDrwLeader_var& leader) {
  const QelIVisProperties_var frame = this;
  const QelIVisProperties_var added = leader;
  const QelISpecAttrAccess_var attributes = this;
  // The attribute access is only tested, not used: a frame that lacks it takes no leader at all.
  if (!frame || !added || !attributes) return;
  // A leader whose look cannot be the frame's is added with its own.
  QelVisPropertiesValues values;
  if (QelSucceeded(frame->GetPropertiesAtt(values, kFrameProperties, kFrameGeometry))) {
    QelGoOn(added->SetPropertiesAtt(values, kFrameProperties, kFrameGeometry),
            "a leader whose look cannot be the frame's keeps its own");
  }
  // The look is copied before the leader is added, so it already has the frame's colour when the
  // base class takes it in.
  QelDrwAnnotationComponentExt::AddLeader(leader);
}

// Anchors count from 1, and a number beyond the last answers the last: 12 of 9 gives the ninth.
// Below 1, or without anchors, the answer is a default point.
QelMathPoint2D QelDrwGDTExt::GetLeaderAnchorPoint(int index) {
  QelList<QelMathPoint2D> points;
  QelRawCollint codes;
  GetLeaderAnchorPoints(points, codes);
  if (index < 1 || points.IsEmpty()) return {};
  return points[std::min(index, points.Size())];
}

// The two lists grow in step, so an entry in one belongs to the entry at the same place in the
// other. What they already hold is kept, because entries are only appended.
QelResult QelDrwGDTExt::GetAnchorDeltasAndVectors(QelRawColldouble& deltas,
                                                  QelList<QelMathDirection2D>& vectors) {
  const QelIAnnLeadersAnchor_var anchors = this;
  const QelIDftGDTModel_var model = this;
  QEL_REQUIRE_HANDLE(anchors && model);
  QelListValQelBaseUnknown_var records;
  QEL_REQUIRE(QelSucceeded(anchors->GetLeaderAnchorList(records)));
  int version = 0;
  QEL_REQUIRE_HANDLE(QelSucceeded(model->GetParameter(QelDftGDTParameter::Version, version)));
  for (const QelBaseUnknown_var& entry : records) {
    const auto* record = QelCast<QelAnnLeaderAnchor>(entry.Get());
    // A record of another kind is left out of both lists, so places in them need not match places
    // in the record list.
    if (!record) continue;
    deltas.Append(QelDrwAnnotDeltaValueModesToolbox::GetDeltaWithoutViewScale(this, *record));
    vectors.Append(record->GetVector());
  }
  return kQelOk;
}

int QelDrwGDTExt::GetNbRow() {
  const QelIDftGDT_var frame = this;
  int count = 0;
  // A failed call answers 0 whatever it left in the count, so a loop over the rows does not run.
  if (frame && QelFailed(frame->GetNbRows(&count))) return 0;
  return count;
}

int QelDrwGDTExt::GetNbBox(int row) {
  const QelIDftGDT_var frame = this;
  int count = 0;
  if (frame && QelFailed(frame->GetNbBoxes(row, &count))) return 0;
  return count;
}

void QelDrwGDTExt::SetType(int row, int type) {
  // The earlier interface answers nothing: what is refused is not stored.
  if (const QelIDftGDT_var frame = this)
    QelGoOn(frame->SetToleranceType(row, type), "the earlier interface answers nothing");
}

// Writes box 0 of the row and makes the row if it is missing. An empty value without type or
// modifier removes the row instead, but only when its tolerance type is 0, so a caller clears the
// type first.
void QelDrwGDTExt::SetValue(int row, QelDrwGDTValueType type, const QelUnicodeString& value,
                            QelDrwGDTModifier modifier) {
  const QelIDftGDTModel_var model = this;
  if (!QEL_CHECK_HANDLE(model)) return;
  if (GetType(row) == 0 && type == QelDrwGDTValueType::None && value.IsEmpty() &&
      modifier == QelDrwGDTModifier::None) {
    QelGoOn(model->RemoveIndicatorRow(row), "the earlier interface answers nothing");
    return;
  }
  WriteBox(row, 0, QelDftGDTGlyphs::Compose(type, value, modifier), NewBox::AsRow);
}

// The number read is taken as the index of the last box: 1 makes box 2. At 3 the row is full, and
// box 3 is written over instead of a fifth box being added.
void QelDrwGDTExt::AppendBox(int row, const QelUnicodeString& value, QelDrwGDTModifier modifier) {
  const QelIDftGDT_var frame = this;
  int last = -1;
  if (!frame || QelFailed(frame->GetNbBoxes(row, &last))) return;
  if (last < 0 || last > kLastBoxOfEarlierFrames) return;
  const int box = std::min(last + 1, kLastBoxOfEarlierFrames);
  WriteBox(row, box, QelDftGDTGlyphs::Compose(QelDrwGDTValueType::None, value, modifier),
           NewBox::Appended);
}

// The index is not limited here as it is in AppendBox; for a missing box, InsertBox decides
// whether it can be made.
void QelDrwGDTExt::SetString(int row, int box, const QelUnicodeString& value,
                             QelDrwGDTModifier modifier) {
  WriteBox(row, box, QelDftGDTGlyphs::Compose(QelDrwGDTValueType::None, value, modifier),
           NewBox::Appended);
}

void QelDrwGDTExt::Truncate(int row, int box) {
  if (const QelIDftGDT_var frame = this)
    QelGoOn(frame->TruncateRow(row, box), "the earlier interface answers nothing");
}

int QelDrwGDTExt::GetType(int row) {
  const QelIDftGDT_var frame = this;
  int type = 0;
  if (!frame || QelFailed(frame->GetToleranceType(row, &type))) return 0;
  return type;
}

void QelDrwGDTExt::GetValue(int row, QelDrwGDTValueType& type, QelUnicodeString& value,
                            QelDrwGDTModifier& modifier) {
  // The flag asks for a value type as well. SetValue writes one into box 0, whereas GetString
  // passes false because it has no type to return.
  const QelDftGDTGlyphs::Parts parts = QelDftGDTGlyphs::Split(ReadBox(row, 0), true);
  type = parts.type;
  value = parts.value;
  modifier = parts.modifier;
}

void QelDrwGDTExt::GetString(int row, int box, QelUnicodeString& value,
                             QelDrwGDTModifier& modifier) {
  const QelDftGDTGlyphs::Parts parts = QelDftGDTGlyphs::Split(ReadBox(row, box), false);
  value = parts.value;
  modifier = parts.modifier;
}

void QelDrwGDTExt::GetAnchor(int& h, int& v) {
  const QelIDftGDT_var frame = this;
  int position = 0;
  // A frame that gives no position of the grid answers its top left.
  if (!frame || QelFailed(frame->GetAnchorPosition(&position))) position = 0;
  // Gives column and row in the directions that SetAnchor expects, columns from the left and rows
  // from the bottom.
  const QelDrwGridAnchor anchor = QelDrwGridAnchor::OrTopLeft(position);
  h = anchor.ColumnFromLeft();
  v = anchor.RowFromBottom();
}

void QelDrwGDTExt::SetAnchor(int h, int v) {
  // Positions run down each column: h 0 and v 2 give 1, h 1 and v 1 give 5, h 2 and v 0 give 9.
  // The sum is made in 64 bits so that extreme arguments cannot overflow before the range test.
  const std::int64_t position = 3 * (std::int64_t{h} + 1) - v;
  if (position < 1 || position > kPositions) return;
  if (const QelIDftGDT_var frame = this) {
    QelGoOn(frame->SetAnchorPosition(static_cast<int>(position)),
            "the earlier interface answers nothing");
  }
}

// Writes into the box if it exists and otherwise makes it first, as a row or as a single box. Only
// a box made here takes the frame's colour, so rewriting a text leaves its colour alone.
void QelDrwGDTExt::WriteBox(int row, int box, const QelUnicodeString& text, NewBox creation) {
  const QelIDftGDT_var frame = this;
  if (!frame) return;
  // The earlier interface answers nothing: a box that cannot be made or written stays as it was.
  QelIDftTextRange_var range;
  if (QelFailed(frame->GetTextRange(row, box, range.Out())) || !range) {
    const QelResult made = creation == NewBox::AsRow ? frame->AddRow(row, range.Out())
                                                     : frame->InsertBox(row, box, range.Out());
    if (QelFailed(made) || !range) return;
    const QelIVisProperties_var properties = this;
    QelIDftTextProperties_var textProperties;
    QelVisPropertiesValues values;
    // The colour is optional: if one of these steps fails, the text is still written below.
    if (properties && QelSucceeded(range->GetTextProperties(textProperties.Out())) &&
        QelSucceeded(properties->GetPropertiesAtt(values, kFrameProperties, kFrameGeometry)) &&
        values.color) {
      QelGoOn(textProperties->SetColor(PackedColor(*values.color)),
              "the earlier interface answers nothing");
    }
  }
  // The wide string is a temporary that lives until the end of this statement, so its pointer is
  // valid only during the call.
  QelGoOn(range->SetString(text.ToWide().c_str()), "the earlier interface answers nothing");
}

// An empty answer can mean an empty text as well as a missing or unreadable box.
QelUnicodeString QelDrwGDTExt::ReadBox(int row, int box) {
  const QelIDftGDT_var frame = this;
  QelIDftTextRange_var range;
  if (!frame || QelFailed(frame->GetTextRange(row, box, range.Out())) || !range) return {};
  wchar_t* text = nullptr;
  if (QelFailed(range->GetString(&text))) {
    // The buffer belongs to the caller, so it is released on failure too; freeing a null pointer
    // does nothing.
    std::free(text);
    return {};
  }
  // The text is copied before its buffer is freed.
  QelUnicodeString read(text);
  std::free(text);
  return read;
}

QEL_BIND_TIE(DfDftGDT, QelISpecObject, QelDrwGDTExt);
QEL_BIND_TIE(DfDftGDT, LifeCycleObject, QelDrwGDTExt);
QEL_BIND_TIE(DfDftGDT, QelIDrwAnnotation, QelDrwGDTExt);
QEL_BIND_TIE(DfDftGDT, QelIDrwAnnotationComponent, QelDrwGDTExt);
QEL_BIND_TIE(DfDftGDT, QelIDrwEltWithLeader, QelDrwGDTExt);
QEL_BIND_TIE(DfDftGDT, QelIMove2D, QelDrwGDTExt);
QEL_BIND_TIE(DfDftGDT, QelIDftEquivMatrixForExplode, QelDrwGDTExt);
QEL_BIND_TIE(DfDftGDT, QelIAnnEltWith3DLeader, QelDrwGDTExt);
QEL_BIND_TIE(DfDftGDT, QelIDrwGDT, QelDrwGDTExt);
