/*
 * Prepares a frame with just enough stored rows for indicators to be attached, and adds them in
 * one call each. The constructor writes three rows straight into the attributes, and a test may
 * call SetRows again to change their number, even after adding indicators. The add helpers return
 * the typed interface of the new item, so a test can go on editing it.
 */
#pragma once

#include "platform/annotation/QelIAnnIndicators.h"
#include "platform/annotation/QelIDftGDT.h"
#include "platform/annotation/QelTextBasicServices.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "tests/support/ViewTest.h"

/// A tolerance frame in a view, whose rows are only what its indicator set needs: a list of
/// tolerance types. Indicators are added through the frame's indicator set.
class IndicatorFixture : public ViewTest {
 protected:
  // The frame already exists here: its default initialiser runs before the constructor's body,
  // although it is declared last.
  IndicatorFixture() { SetRows(3); }

  // Replaces both lists with one zero per row, so each row has type 0 and a box count of 0. With
  // no rows, both lists are empty.
  void SetRows(int rows) const {
    QelRawCollint types;
    for (int row = 1; row <= rows; ++row) types.Append(0);
    attributes()->SetIntegers(QelKeySetDraftCatalog::GetKeyDftGDTToleranceType(), types);
    attributes()->SetIntegers(QelKeySetDraftCatalog::GetKeyDftGDTBoxNumber(), types);
  }

  QelISpecAttrAccess_var attributes() const { return frame; }
  QelIAnnIndicatorSet_var Set() const { return frame; }

  // The symbol is dereferenced and must not be null; an empty one is not set. For the caption null
  // means none, while an empty string is still written.
  QelIAnnAdjacentIndicator_var AddIndicator(int row, std::string_view lateType,
                                            const char16_t* symbol = u"",
                                            const char16_t* caption = nullptr) const {
    QelBaseUnknown_var item;
    EXPECT_EQ(Set()->AddAdjacentIndicator(row, lateType, item), kQelOk);
    const QelIAnnAdjacentIndicator_var indicator = item;
    if (*symbol) {
      EXPECT_EQ(indicator->SetSymbol(symbol), kQelOk);
    }
    if (caption) {
      EXPECT_EQ(indicator->SetCaption(caption), kQelOk);
    }
    return indicator;
  }

  QelIAnnInlineIndication_var AddIndication(int row, const char16_t* caption) const {
    QelBaseUnknown_var item;
    EXPECT_EQ(Set()->AddInlineIndication(row, item), kQelOk);
    const QelIAnnInlineIndication_var indication = item;
    EXPECT_EQ(indication->SetCaption(caption), kQelOk);
    return indication;
  }

  QelIDftAnnDataFromStd_var Standard() const { return QelTextBasicServices::GetAnnStandard(frame); }

  QelISpecObject_var frame = NewAnnotation(DfDftGDT);
};
