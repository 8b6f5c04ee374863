/*
 * Connects a frame to the indicators beside its rows. One function gathers the style of the upper
 * text and has the drawn set built from it, handing back the set with its outline and anchors; the
 * other reads what a single row carries, without drawing.
 */
#include "QelDftGDTIndicatorSet.h"

#include "QelAnnIndicatorSetRep.h"
#include "QelDrwTextRTFParserServices.h"
#include "QelListPtrQelDrwTextGroup.h"

#include "platform/annotation/QelIAnnIndicators.h"
#include "platform/annotation/QelIDftGDT.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwTextProperties.h"

QelDftGDTIndicatorSetResult QelDftGDTBuildIndicatorSet(QelIDftGDT& frame,
                                                       std::span<const QelMathPoint2D> rowsOutline,
                                                       float textHeight,
                                                       const QelIDftAnnDataFromStd& standard,
                                                       const QelDrwComplexTextVisuData& visuData) {
  const QelIDrwTextProperties_var properties = &frame;
  // The runs of the upper text give the captions their look; without them there is no set.
  QelIDftTextRange_var upper;
  if (QelFailed(frame.GetTextRange(0, 0, upper.Out()))) upper = nullptr;
  const QelIDrwPrivateText_var text = upper;
  QelListPtrQelDrwTextGroup* runs = nullptr;
  if (text && QelFailed(text->GetListOfGroup(runs))) runs = nullptr;
  // A frame without text properties or without any run in its upper text gets an empty result: no
  // drawing, outline or anchors.
  if (!QEL_CHECK_HANDLE(properties && runs && !runs->IsEmpty())) return {};
  // The list counts from 1, so this is the first run. The copy is local, and the pointer to it
  // passed below is valid only until this function returns.
  const QelDrwTextGroup style = (*runs)[1];

  const QelRef<QelAnnIndicatorSetRep> rep =
      QelAnnIndicatorSetRep::Create({.owner = properties,
                                     .rowEnds = rowsOutline,
                                     .style = &style,
                                     .header = QelDrwTextRTFParserServices::GetHeaderGroup(),
                                     .textHeight = textHeight,
                                     .standard = &standard,
                                     .visuData = &visuData});
  if (!rep) return {};
  return {rep, rep->GetRowEndPoints(), rep->GetIndicatorPoints()};
}

QelDftGDTRowIndicators QelDftGDTReadRowIndicators(QelIDftGDT& frame, int row) {
  QelDftGDTRowIndicators carried;
  const QelIAnnIndicatorSet_var set = &frame;
  if (!set) return carried;
  int count = 0;
  // A count that could not be read becomes 0, which also keeps the loop below from running.
  if (QelFailed(set->GetNbAdjacentIndicators(row, &count))) count = 0;
  QelBaseUnknown_var indication;
  const QelResult read = set->GetInlineIndication(row, indication);
  QEL_CHECK_MSG(QelSucceeded(read), "failed to retrieve indication!");
  carried.indication = static_cast<bool>(indication);
  carried.adjacent = count;
  for (int index = 1; index <= count; ++index) {
    QelBaseUnknown_var entry;
    // A skipped entry leaves `adjacent` as it was, so `captions` can be shorter: with three
    // indicators and the second unreadable, it holds two values, and the last belongs to indicator
    // 3.
    if (!QEL_CHECK(QelSucceeded(set->GetAdjacentIndicator(row, index, entry)))) continue;
    const QelIAnnAdjacentIndicator_var indicator = entry;
    if (!QEL_CHECK_POINTER(indicator)) continue;
    QelBoolean caption = true;
    if (!QEL_CHECK(QelSucceeded(indicator->GetHasCaption(&caption)))) continue;
    carried.captions.push_back(caption);
  }
  return carried;
}
