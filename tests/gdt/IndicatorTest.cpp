/*
 * Exercises the indicators and inline indications attached to the rows of a frame, mostly through
 * their interfaces and partly against the stored attributes behind them. The fixture supplies the
 * frame, the view and the set that adds and returns the parts, addressed by row number. Tests
 * write on one side and read on the other, so a getter that merely echoes its setter would not
 * pass. Refused calls are checked twice: for their code and for what they leave in the out
 * argument or the store.
 */
#include "tests/gdt/IndicatorFixture.h"

namespace {

using Keys = QelKeySetAnnCatalog;

class IndicatorTest : public IndicatorFixture {
 protected:
  // Converts on return from the general pointer to the attribute interface of the same object,
  // which lets a test read or corrupt what the part stores.
  static QelISpecAttrAccess_var AttributesOf(const QelBaseUnknown_var& part) { return part; }
};

TEST_F(IndicatorTest, EachLateTypeAnswersItsTypeCode) {
  const struct {
    std::string_view lateType;
    QelAnnAdjacentIndicatorType type;
  } kCases[] = {{DfAnnIntersectionPlaneIndicator, QelAnnAdjacentIndicatorType::IntersectionPlane},
                {DfAnnOrientationPlaneIndicator, QelAnnAdjacentIndicatorType::OrientationPlane},
                {DfAnnCollectionPlaneIndicator, QelAnnAdjacentIndicatorType::CollectionPlane},
                {DfAnnDirectionFeatureIndicator, QelAnnAdjacentIndicatorType::DirectionFeature}};
  for (const auto& [lateType, type] : kCases) {
    // Value-initialised on each pass, so an answer left over from the previous type cannot pass
    // for this one.
    QelAnnAdjacentIndicatorType answered{};
    EXPECT_EQ(AddIndicator(1, lateType)->GetType(&answered), kQelOk);
    EXPECT_EQ(answered, type) << lateType;
  }
  // The loop put all four indicators on row 1, and a row takes several side by side, hence 4.
  int count = 0;
  EXPECT_EQ(Set()->GetNbAdjacentIndicators(1, &count), kQelOk);
  EXPECT_EQ(count, 4);
  QelBaseUnknown_var item;
  // Two separate refusals: the inline indication is no adjacent type even on row 1, and row 4 is
  // refused with a type that row 1 accepted a moment ago.
  EXPECT_EQ(Set()->AddAdjacentIndicator(1, DfAnnInlineIndication, item), kQelInvalidArg);
  EXPECT_EQ(Set()->AddAdjacentIndicator(4, DfAnnOrientationPlaneIndicator, item), kQelInvalidArg);
}

TEST_F(IndicatorTest, SymbolsAreStoredByTheirIndexInTheListOfTags) {
  const QelIAnnAdjacentIndicator_var indicator = AddIndicator(2, DfAnnOrientationPlaneIndicator);
  const QelISpecAttrAccess_var stored = AttributesOf(indicator);
  const QelAttrKey symbol = Keys::GetKeyAnnAdjacentIndicatorSymbol();
  // The filler text proves that GetSymbol writes the empty string itself instead of leaving its
  // argument alone.
  QelUnicodeString tag = u"unread";
  EXPECT_EQ(indicator->GetSymbol(tag), kQelOk);
  EXPECT_EQ(tag, u"") << "index 0 is no symbol";

  EXPECT_EQ(indicator->SetSymbol(u"<PARALLEL>"), kQelOk);
  EXPECT_EQ(stored->GetInteger(symbol), 3);
  EXPECT_EQ(indicator->GetSymbol(tag), kQelOk);
  EXPECT_EQ(tag, u"<PARALLEL>");

  // A tag outside the list fails one check, which is collected here, and the stored index stays at
  // 3.
  EXPECT_EQ(indicator->SetSymbol(u"<FLATNESS>"), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks("BOOL IS FALSE"), 1);
  EXPECT_EQ(stored->GetInteger(symbol), 3);

  // Stored data that no tag stands for.
  for (const int index : {6, -1}) {
    // Written straight to the attribute, since SetSymbol would not store such an index. In the
    // first pass the tag still holds "<PARALLEL>", so the empty result shows that a failed read
    // clears it.
    stored->SetInteger(symbol, index);
    EXPECT_EQ(indicator->GetSymbol(tag), kQelUnexpected) << index;
    EXPECT_EQ(tag, u"");
    EXPECT_EQ(TakeFailedChecks("BOOL IS FALSE"), 1);
  }
}

TEST_F(IndicatorTest, WritingTheCaptionOfAnIndicatorShowsIt) {
  const QelIAnnAdjacentIndicator_var indicator = AddIndicator(1, DfAnnCollectionPlaneIndicator);
  // Starts at 1 so that the 0 expected below has to come from the call.
  QelBoolean shown = 1;
  EXPECT_EQ(indicator->GetHasCaption(&shown), kQelOk);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(indicator->SetCaption(u"CZ"), kQelOk);
  EXPECT_EQ(indicator->GetHasCaption(&shown), kQelOk);
  EXPECT_EQ(shown, 1);
  QelUnicodeString caption;
  EXPECT_EQ(indicator->GetCaption(caption), kQelOk);
  EXPECT_EQ(caption, u"CZ");

  EXPECT_EQ(indicator->RemoveCaption(), kQelOk);
  // Removal only turns the switch off; the text stays stored and GetCaption still returns it.
  EXPECT_FALSE(AttributesOf(indicator)->GetBoolean(Keys::GetKeyAnnAdjacentIndicatorHasCaption()));
  EXPECT_EQ(indicator->GetCaption(caption), kQelOk);
  EXPECT_EQ(caption, u"CZ") << "a hidden caption is kept";
}

TEST_F(IndicatorTest, HandingOutTheCaptionRangeShowsTheCaption) {
  const QelIAnnAdjacentIndicator_var indicator = AddIndicator(1, DfAnnIntersectionPlaneIndicator);
  QelIDftTextRange_var range;
  EXPECT_EQ(indicator->GetCaptionTextRange(range.Out()), kQelOk);
  ASSERT_TRUE(range);
  EXPECT_EQ(range->SetString(L"Z"), kQelOk);
  QelUnicodeString caption;
  EXPECT_EQ(indicator->GetCaption(caption), kQelOk);
  EXPECT_EQ(caption, u"Z");
  QelBoolean shown = 0;
  indicator->GetHasCaption(&shown);
  EXPECT_EQ(shown, 1);

  // Hides the caption first, so that the last check can tell whether the refused call below turned
  // it on again.
  EXPECT_EQ(indicator->RemoveCaption(), kQelOk);
  // An out pointer that is already occupied is refused and left as it is, and the caption stays
  // hidden.
  QelIDftTextRange* occupied = range.Get();
  EXPECT_EQ(indicator->GetCaptionTextRange(&occupied), kQelInvalidArg);
  EXPECT_EQ(occupied, range.Get());
  indicator->GetHasCaption(&shown);
  EXPECT_EQ(shown, 0);
}

TEST_F(IndicatorTest, AnIndicationHasACaptionAndNoSwitch) {
  const QelIAnnInlineIndication_var indication = AddIndication(3, u"ACS");
  QelUnicodeString caption;
  EXPECT_EQ(indication->GetCaption(caption), kQelOk);
  EXPECT_EQ(caption, u"ACS");
  // The switch is absent from an indication altogether, which is different from being stored as
  // false.
  EXPECT_FALSE(
      AttributesOf(indication)->HasAttribute(Keys::GetKeyAnnAdjacentIndicatorHasCaption()));
  QelIDftTextRange_var range;
  EXPECT_EQ(indication->GetCaptionTextRange(range.Out()), kQelOk);
  EXPECT_TRUE(range);

  QelBaseUnknown_var again;
  EXPECT_EQ(Set()->AddInlineIndication(3, again), kQelOk);
  EXPECT_TRUE(again == indication) << "a row has one indication";
  // Row 1 has no indication: the answer is kQelFalse, and the pointer that held row 3's indication
  // is emptied.
  EXPECT_EQ(Set()->GetInlineIndication(1, again), kQelFalse);
  EXPECT_FALSE(again);
}

TEST_F(IndicatorTest, TheCaptionsOfAllIndicatorsAreRetrieved) {
  AddIndicator(1, DfAnnOrientationPlaneIndicator, u"<PARALLEL>", u"A");
  // No caption is given here, yet this indicator counts among the three ranges.
  AddIndicator(3, DfAnnDirectionFeatureIndicator);
  AddIndication(3, u"B");
  QelList<QelIDftTextRange_var> ranges;
  EXPECT_EQ(QelAnnIndicatorServices::RetrieveTextRanges(frame, ranges), kQelOk);
  ASSERT_EQ(ranges.Size(), 3);
  wchar_t* text = nullptr;
  // The list counts from 1, so 3 is its last element, the indication of row 3.
  ranges[3]->GetString(&text);
  EXPECT_STREQ(text, L"B");
  // GetString hands over a buffer that the caller has to free.
  free(text);
  EXPECT_EQ(QelAnnIndicatorServices::RetrieveTextRanges(view, ranges), kQelFail);
}

}  // namespace
