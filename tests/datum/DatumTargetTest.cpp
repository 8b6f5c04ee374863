/*
 * Drives a datum target through its own setters, the text interface, its line ranges and the
 * view's factory, and checks that they agree on one stored string. That string is an optional
 * specifier symbol, the size, a line feed and the reference. Positions in it count from 1 and
 * include the symbol, so a symbol in front moves both lines by one. The line feed is what
 * separates size from reference, so writes that would remove it or add a second one have to fail
 * and leave the text as it was.
 */
#include <limits>

#include "QelDftDatumTargetTextRange.h"
#include "QelIAnnFactory.h"

#include "platform/annotation/QelIDftDatumTarget.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwSubString.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDrwFrameType.h"
#include "platform/system/QelBuffer.h"
#include "tests/support/FailedChecks.h"
#include "tests/support/TextFixture.h"

namespace {

/// A datum target in a view, with the startup's text: an empty size over an empty reference.
class DatumTargetTest : public TextFixture {
 protected:
  // With the defaults the text is "10\nA1": size at 1 to 2, line feed at 3, reference at 4 to 5.
  // Position numbers in the tests below rest on this, so other defaults would shift them.
  QelIDftDatumTarget_var NewTarget(const QelUnicodeString& size = "10",
                                   const QelUnicodeString& reference = "A1") const {
    QelIDftDatumTarget_var target = NewAnnotation("DftDatumTarget");
    EXPECT_EQ(target->SetTargetSize(size), kQelOk);
    EXPECT_EQ(target->SetTargetReference(reference), kQelOk);
    return target;
  }

  static std::string SizeOf(const QelIDftDatumTarget_var& target) {
    QelUnicodeString size;
    EXPECT_EQ(target->GetTargetSize(size), kQelOk);
    return size.ToUtf8();
  }

  static std::string ReferenceOf(const QelIDftDatumTarget_var& target) {
    QelUnicodeString reference;
    EXPECT_EQ(target->GetTargetReference(reference), kQelOk);
    return reference.ToUtf8();
  }

  static int SpecifierOf(const QelIDftDatumTarget_var& target) {
    // SetSizeSpecifier refuses -1, so a result that was not written cannot pass for a specifier.
    int specifier = -1;
    EXPECT_EQ(target->GetSizeSpecifier(&specifier), kQelOk);
    return specifier;
  }

  static QelIDftTextRange_var RangeOf(const QelIDftDatumTarget_var& target, int line) {
    QelIDftTextRange_var range;
    // A line other than 1 gives the range of the reference, so callers pass 1 or 2.
    EXPECT_EQ(line == 1 ? target->GetSizeTextRange(range.Out())
                        : target->GetReferenceTextRange(range.Out()),
              kQelOk);
    return range;
  }

  /// Start and length of a range.
  static std::pair<int, int> ExtentOf(const QelIDftTextRange_var& range) {
    // The results of the two calls are not checked; a getter that writes nothing leaves its -1
    // visible in the pair.
    int start = -1, length = -1;
    range->GetStart(&start);
    range->GetLength(&length);
    return {start, length};
  }

  /// Replaces the stored text, past every check.
  static void Store(const QelIDftDatumTarget_var& target, const QelUnicodeString& encoded) {
    // The public setters refuse a text without its line feed, and some tests need exactly that as
    // their starting point.
    QelIDrwPrivateText_var(target)->SetEncodedString(encoded);
  }
};

TEST_F(DatumTargetTest, TakesSizeAndReferenceInEitherOrder) {
  const QelIDftDatumTarget_var sizeFirst = NewTarget("10", "A1");
  // The reference comes while the size is still empty: the text goes from "\n" over "\nA1" to
  // "10\nA1".
  QelIDftDatumTarget_var referenceFirst = NewAnnotation("DftDatumTarget");
  EXPECT_EQ(referenceFirst->SetTargetReference("A1"), kQelOk);
  EXPECT_EQ(referenceFirst->SetTargetSize("10"), kQelOk);

  for (const auto& target : {sizeFirst, referenceFirst}) {
    EXPECT_EQ(StringOf(target), "10\nA1");
    EXPECT_EQ(SizeOf(target), "10");
    EXPECT_EQ(ReferenceOf(target), "A1");
  }
  // And again, over the lines that are there.
  EXPECT_EQ(sizeFirst->SetTargetSize("7.5"), kQelOk);
  EXPECT_EQ(sizeFirst->SetTargetReference("B"), kQelOk);
  EXPECT_EQ(StringOf(sizeFirst), "7.5\nB");
}

TEST_F(DatumTargetTest, WideFormsHandOverBuffersAndRefuseNone) {
  const QelIDftDatumTarget_var target = NewTarget();
  // The wide getters hand over memory that the caller must release; QelBuffer takes it through
  // Out() and keeps it until the end of the test.
  QelBuffer<wchar_t> size, reference;
  EXPECT_EQ(target->GetTargetSize(size.Out()), kQelOk);
  EXPECT_EQ(target->GetTargetReference(reference.Out()), kQelOk);
  EXPECT_EQ(std::wstring(size.Get()), L"10");
  EXPECT_EQ(std::wstring(reference.Get()), L"A1");
  // Null is refused here, unlike in SetString of a line range, which takes it as an empty line.
  EXPECT_EQ(target->SetTargetSize(static_cast<const wchar_t*>(nullptr)), kQelFail);
  EXPECT_EQ(target->SetTargetReference(L"C2"), kQelOk);
  EXPECT_EQ(ReferenceOf(target), "C2");
}

TEST_F(DatumTargetTest, LineFeedsAreRefusedInEveryLineAndNeverReplaced) {
  const QelIDftDatumTarget_var target = NewTarget();
  const QelIDrwText_var text = target;
  EXPECT_EQ(target->SetTargetSize("1\n2"), kQelFail);
  EXPECT_EQ(target->SetTargetReference("A\nB"), kQelFail);
  EXPECT_EQ(RangeOf(target, 1)->SetString(L"1\n2"), kQelFail);
  EXPECT_EQ(RangeOf(target, 2)->SetString(L"A\nB"), kQelFail);
  // "10\nA1": the line feed stands at 3.
  for (const auto& [start, end] : {std::pair{3, 3}, {3, 4}, {2, 4}, {2, 3}, {3, 5}}) {
    EXPECT_EQ(text->SetString("x", start, end), kQelFail) << start << " to " << end;
  }
  // The range leaves the old line feed alone, but the new text brings another: "x\nyA1" is not
  // what would come out, but "x\ny\nA1" with two breaks.
  EXPECT_EQ(text->SetString("x\ny", 1, 2), kQelFail);
  EXPECT_EQ(StringOf(target), "10\nA1");

  // Ranges that stay on one side of the line feed pass. The text goes from "10\nA1" to "12\nA1",
  // then to "12\nB", and an end of 0 inserts instead of replacing, which gives "120\nB".
  EXPECT_EQ(text->SetString("12", 1, 2), kQelOk);
  EXPECT_EQ(text->SetString("B", 4, 5), kQelOk);
  EXPECT_EQ(text->SetString("0", 3, 0), kQelOk);  // An insertion before the line feed.
  EXPECT_EQ(StringOf(target), "120\nB");
}

TEST_F(DatumTargetTest, WholeAndEmptyTextsMustBringTheirLineFeed) {
  const QelIDftDatumTarget_var target = NewTarget();
  const QelIDrwText_var text = target;
  // Start 0 with end 1 stands for the whole text, not for one character. So "ab" would drop the
  // line feed and is refused, while "5\nC" brings its own and leaves nothing of "10\nA1".
  EXPECT_EQ(text->SetString("ab", 0, 1), kQelFail);
  EXPECT_EQ(text->SetString("5\nC", 0, 1), kQelOk);
  EXPECT_EQ(StringOf(target), "5\nC");

  Store(target, "");
  EXPECT_EQ(text->SetString("ab", 0, 0), kQelFail);
  EXPECT_EQ(text->SetString("ab", 1, 0), kQelFail);
  // The line feed is there, but an end of 2 is refused on a text without characters; 0 to 0 is
  // accepted.
  EXPECT_EQ(text->SetString("a\nb", 0, 2), kQelFail);
  EXPECT_EQ(text->SetString("a\nb", 0, 0), kQelOk);
  EXPECT_EQ(StringOf(target), "a\nb");
}

TEST_F(DatumTargetTest, ATextWithoutLineFeedIsAllSizeAndKeepsItForAReference) {
  const QelIDftDatumTarget_var target = NewTarget();
  EXPECT_EQ(target->SetSizeSpecifier(2), kQelOk);
  const QelIDrwText_var text = target;
  // Only a whole replacement that brings a line feed gets past a text without one.
  Store(target, u"{\\symb <SQUARE>}{10}");
  // Checks the starting state before the writes: without a line feed the symbol and 10 both belong
  // to the size line, and the reference reads as empty.
  ASSERT_EQ(SpecifierOf(target), 2);
  ASSERT_EQ(ReferenceOf(target), "");
  EXPECT_EQ(text->SetString("1", 1, 1), kQelFail);
  EXPECT_EQ(text->SetString("1", 2, 0), kQelFail);
  // The old symbol cannot go, so the new one does not come.
  EXPECT_EQ(target->SetSizeSpecifier(1), kQelFail);
  EXPECT_EQ(SpecifierOf(target), 2);
  // Still the symbol, 1 and 0. A length of 4 would mean that the refused change had left a second
  // symbol behind.
  EXPECT_EQ(QelUnicodeString(StringOf(target)).GetLengthInChar(), 3);

  // Setting the reference supplies the missing line feed behind the size, so both lines are there
  // again and the symbol is kept.
  EXPECT_EQ(target->SetTargetReference("A1"), kQelOk);
  EXPECT_EQ(SpecifierOf(target), 2);
  EXPECT_EQ(SizeOf(target), "10");
  EXPECT_EQ(ReferenceOf(target), "A1");
}

TEST_F(DatumTargetTest, SpecifiersComeAndGoAndLeaveBothLines) {
  const QelIDftDatumTarget_var target = NewTarget();
  const QelIDrwSubString_var selection = target;
  // From the initial 0, the sequence adds a symbol, exchanges it for the other one and removes it,
  // then does the same with the two symbols in the opposite order.
  for (const int specifier : {1, 2, 0, 2, 1, 0}) {
    // Whatever the user has selected: here the reference.
    selection->SetSubString(4, 5, QelDrwSubStringMode::Positions);
    EXPECT_EQ(target->SetSizeSpecifier(specifier), kQelOk);
    EXPECT_EQ(SpecifierOf(target), specifier);
    EXPECT_EQ(SizeOf(target), "10") << specifier;
    EXPECT_EQ(ReferenceOf(target), "A1") << specifier;
    // "10\nA1" has 5 characters and a symbol counts as one more, so an exchange that kept the old
    // symbol would give 7.
    EXPECT_EQ(QelUnicodeString(StringOf(target)).GetLengthInChar(), 5 + (specifier != 0));
  }
  // A code that names no specifier is refused and changes nothing.
  for (const int unknown : {5, 3, -1, std::numeric_limits<int>::max()}) {
    EXPECT_EQ(target->SetSizeSpecifier(unknown), kQelInvalidArg) << unknown;
    EXPECT_EQ(StringOf(target), "10\nA1") << unknown;
  }

  // 2 is a code that SetSizeSpecifier takes, but the diameter setter knows just yes and no.
  EXPECT_EQ(target->SetDiameter(2), kQelInvalidArg);
  EXPECT_EQ(target->SetDiameter(1), kQelOk);
  int diameter = 0;
  EXPECT_EQ(target->GetDiameter(&diameter), kQelOk);
  EXPECT_EQ(diameter, 1);
  EXPECT_TRUE(target->IsDiameter());
  EXPECT_EQ(target->SetDiameter(false), kQelOk);
  EXPECT_FALSE(target->IsDiameter());
  EXPECT_EQ(target->GetDiameter(nullptr), kQelInvalidArg);
}

TEST_F(DatumTargetTest, OnlyTheFirstCharacterIsTheSpecifier) {
  const QelIDftDatumTarget_var target = NewTarget();
  // A diameter in the reference, selected.
  QelIDrwPrivateText_var(target)->SetSymbol("<DIAMETER>", 5, 0);
  ASSERT_EQ(QelUnicodeString(StringOf(target)).GetLengthInChar(), 6);
  const QelIDrwSubString_var selection = target;
  selection->SetSubString(4, 6, QelDrwSubStringMode::Positions);
  // The getter has to look at the first character, which is the 1 of the size, although a symbol
  // is selected further on.
  EXPECT_EQ(SpecifierOf(target), 0);
  EXPECT_EQ(SizeOf(target), "10");
  int start = 0, end = 0;
  // Reading the specifier and the size must not disturb what the user has selected.
  EXPECT_EQ(selection->GetSubString(start, end, QelDrwSubStringMode::Positions), kQelOk);
  EXPECT_EQ(std::pair(start, end), std::pair(4, 6));

  EXPECT_EQ(target->SetSizeSpecifier(2), kQelOk);
  EXPECT_EQ(SizeOf(target), "10");
  EXPECT_EQ(SpecifierOf(target), 2);
}

TEST_F(DatumTargetTest, LineRangesRewriteOneLineAndKeepTheSpecifier) {
  const QelIDftDatumTarget_var target = NewTarget();
  ASSERT_EQ(target->SetSizeSpecifier(2), kQelOk);

  const QelIDrwText_var text = target;
  QelUnicodeString fontBefore, fontAfter;
  int uniform = 0;
  // With the symbol at 1 the text has 6 characters, so 2 to 6 is everything behind the symbol. The
  // size written below is again two characters long, so the same range fits for the second
  // reading.
  text->GetTextProperty(QelDrwTextProperty::Font, 2, 6, fontBefore, uniform);

  const QelIDftTextRange_var size = RangeOf(target, 1);
  EXPECT_EQ(ExtentOf(size), std::pair(1, 6));  // The whole text, until its first write.
  EXPECT_EQ(size->SetString(L"25"), kQelOk);
  EXPECT_EQ(SizeOf(target), "25");  // Read at once, through the text.
  EXPECT_EQ(ReferenceOf(target), "A1");
  EXPECT_EQ(SpecifierOf(target), 2);
  // After the write the range covers its own line: it starts at 2, behind the symbol, and is 2
  // long for 25.
  EXPECT_EQ(ExtentOf(size), std::pair(2, 2));
  // The lines keep the format of the text, not that of its symbol.
  EXPECT_EQ(text->GetTextProperty(QelDrwTextProperty::Font, 2, 6, fontAfter, uniform), kQelOk);
  EXPECT_EQ(fontAfter, fontBefore);

  const QelIDftTextRange_var reference = RangeOf(target, 2);
  EXPECT_EQ(reference->SetString(L"B"), kQelOk);
  EXPECT_EQ(SizeOf(target), "25");
  EXPECT_EQ(ReferenceOf(target), "B");
  EXPECT_EQ(SpecifierOf(target), 2);
  // The symbol is at 1, 25 at 2 to 3 and the line feed at 4, so B is one character at 5.
  EXPECT_EQ(ExtentOf(reference), std::pair(5, 1));
  QelBuffer<wchar_t> read;
  reference->GetString(read.Out());
  EXPECT_EQ(std::wstring(read.Get()), L"B");

  EXPECT_EQ(target->SetSizeSpecifier(1), kQelOk);
  // Null empties the line but leaves the symbol and the line feed, so the size written next finds
  // its place in front of the reference.
  EXPECT_EQ(RangeOf(target, 1)->SetString(static_cast<const wchar_t*>(nullptr)), kQelOk);
  EXPECT_EQ(SizeOf(target), "");
  EXPECT_EQ(SpecifierOf(target), 1);
  EXPECT_EQ(target->SetTargetSize("8"), kQelOk);
  EXPECT_EQ(SizeOf(target), "8");
  EXPECT_EQ(ReferenceOf(target), "B");
  EXPECT_EQ(SpecifierOf(target), 1);
}

TEST_F(DatumTargetTest, ARangeOfNoLineWritesNothing) {
  const QelIDftDatumTarget_var target = NewTarget();
  const auto range = QelMake<QelDftDatumTargetTextRange>(
      QelISpecAttrAccess_var(target), QelKeySetDraftCatalog::GetKeyDrwTextRTFString(), 3);
  EXPECT_EQ(range->SetString(QelUnicodeString("B")), kQelUnexpected);
  // The wrong line number shows twice: in the result of the call and as one failed check with this
  // text.
  EXPECT_EQ(TakeFailedChecks("Unexpected value"), 1);
  EXPECT_EQ(StringOf(target), "10\nA1");
}

TEST_F(DatumTargetTest, TextRangeIdsAreHandedOverOnce) {
  const QelIDftDatumTarget_var target = NewTarget();
  int count = 0;
  // The pointer must be null on entry. The second call finds it set, fails and leaves it alone, so
  // the first array is not lost.
  int* ids = nullptr;
  EXPECT_EQ(target->GetTextRangeIds(count, &ids), kQelOk);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(std::vector<int>(ids, ids + 3), (std::vector<int>{0, 1, 2}));
  int* const first = ids;
  EXPECT_EQ(target->GetTextRangeIds(count, &ids), kQelFail);
  EXPECT_EQ(ids, first);
  // The array belongs to the caller and is released with std::free, not with delete.
  std::free(ids);
}

TEST_F(DatumTargetTest, MovableFlagResetsAnchorsOnlyWhenItChanges) {
  const QelIDftDatumTarget_var target = NewTarget();
  const QelISpecAttrAccess_var attributes = target;
  const QelAttrKey deltas = QelKeySetDraftCatalog::GetKeyDrwAnnotationComponentAnchorLeaderDelta();
  bool movable = true;
  EXPECT_EQ(target->GetMovable(movable), kQelOk);
  EXPECT_FALSE(movable);

  EXPECT_EQ(target->SetMovable(true), kQelOk);
  EXPECT_TRUE(target->IsMovable());
  // The deltas are planted while the flag is already true. Setting true again is no change, so 4
  // and 6 must survive; a reset would make them 0 and 0.
  attributes->SetDoubles(deltas, QelRawColldouble{{4.0, 6.0}});
  EXPECT_EQ(target->SetMovable(true), kQelOk);
  EXPECT_EQ(attributes->GetDoubles(deltas).Items(), (std::vector<double>{4.0, 6.0}));

  const double tip[] = {10, 20};
  QelIDftLeader_var added;
  ASSERT_EQ(QelIDftElementWithLeader_var(target)->AddLeader(0, tip, added.Out(),
                                                            QelSymbolType::Automatic),
            kQelOk);
  const QelIDrwEltWithLeader_var leaders = target;
  // The leader was added with anchor 0; moving it to 3 gives the reset below something to undo.
  leaders->GetLeader(1)->SetAnchorPoint(3);
  // A real change from true to false resets both places: the deltas go from 4 and 6 to 0 and 0,
  // and the leader's anchor from 3 to 0.
  EXPECT_EQ(target->SetMovable(false), kQelOk);
  EXPECT_FALSE(target->IsMovable());
  EXPECT_EQ(attributes->GetDoubles(deltas).Items(), (std::vector<double>{0.0, 0.0}));
  EXPECT_EQ(leaders->GetLeader(1)->GetAnchorPoint(), 0);

  // A 3 written straight into the attribute is neither yes nor no. The getter still returns kQelOk
  // with false, but raises one failed check.
  attributes->SetInteger(attributes->GetAttrKey("Movable"), 3);
  EXPECT_EQ(target->GetMovable(movable), kQelOk);
  EXPECT_FALSE(movable);
  EXPECT_EQ(TakeFailedChecks("Model corrompu"), 1);
}

TEST_F(DatumTargetTest, TextRulesOfTheTarget) {
  const QelIDftDatumTarget_var target = NewTarget();
  const QelIDrwText_var text = target;
  int integer = 0, uniform = 0;
  double real = 0;
  // The justification is fixed at 2: it can be read as an integer, but neither set nor read as a
  // real number.
  EXPECT_EQ(text->GetTextProperty(QelDrwTextProperty::Justification, 0, 0, integer, uniform),
            kQelClassValue);
  EXPECT_EQ(integer, 2);
  EXPECT_EQ(text->SetTextProperty(QelDrwTextProperty::Justification, 0, 0, 1), kQelNotImplemented);
  EXPECT_EQ(text->GetTextProperty(QelDrwTextProperty::Justification, 0, 0, real, uniform),
            kQelNotImplemented);
  // Both forms give the same expansion, the integer one in ten-thousandths: 2000 stands for 0.2.
  EXPECT_EQ(text->GetTextProperty(QelDrwTextProperty::Expansion, 0, 0, integer, uniform),
            kQelClassValue);
  EXPECT_EQ(integer, 2000);
  EXPECT_EQ(text->GetTextProperty(QelDrwTextProperty::Expansion, 0, 0, real, uniform),
            kQelClassValue);
  EXPECT_DOUBLE_EQ(real, 0.2);
  // A number that names no property is an invalid argument, which differs from kQelNotImplemented
  // for a known property in a form the target does not offer.
  EXPECT_EQ(text->GetTextProperty(static_cast<QelDrwTextProperty>(19), 0, 0, integer, uniform),
            kQelInvalidArg);

  // A real size goes to the whole text, an integer one to the range asked.
  EXPECT_EQ(text->SetTextProperty(QelDrwTextProperty::Size, 1, 1, 5.0), kQelOk);
  EXPECT_EQ(text->GetTextProperty(QelDrwTextProperty::Size, 0, 0, real, uniform), kQelOk);
  EXPECT_DOUBLE_EQ(real, 5.0);
  // Integer sizes are in thousandths, so 7000 is 7.0. It reaches the first character alone: 2 to 5
  // keep 5.0, and the text as a whole is no longer uniform.
  EXPECT_EQ(text->SetTextProperty(QelDrwTextProperty::Size, 1, 1, 7000), kQelOk);
  EXPECT_EQ(text->GetTextProperty(QelDrwTextProperty::Size, 0, 0, real, uniform), kQelNotUniform);
  EXPECT_EQ(text->GetTextProperty(QelDrwTextProperty::Size, 2, 5, real, uniform), kQelOk);
  EXPECT_DOUBLE_EQ(real, 5.0);

  // The spacing is derived from the text size: 0.6 times 7.0 gives 4.2, where the 5.0 of the other
  // characters would give 3.0.
  EXPECT_EQ(text->GetTextDoubleParameter(QelDrwTextParameter::LineSpacing, real), kQelClassValue);
  EXPECT_DOUBLE_EQ(real, 0.6 * 7.0);  // The first run's size.
  EXPECT_EQ(text->GetTextParameter(QelDrwTextParameter::LineSpacing, integer), kQelNotImplemented);
  EXPECT_EQ(text->SetTextDoubleParameter(QelDrwTextParameter::LineSpacing, 1.0),
            kQelNotImplemented);
  EXPECT_EQ(text->GetTextParameter(static_cast<QelDrwTextParameter>(18), integer), kQelInvalidArg);

  // These three codes are accepted, but the anchor reads 25 after each. The codes in the next loop
  // are refused and leave it at 25.
  for (const int code : {5, 15, 25}) {
    EXPECT_EQ(text->SetAnchorPoint(code), kQelOk);
    EXPECT_EQ(text->GetAnchorPoint(integer), kQelOk);
    EXPECT_EQ(integer, 25) << code;
  }
  for (const int code : {10, 20, 0, 30}) EXPECT_EQ(text->SetAnchorPoint(code), kQelFail) << code;
  EXPECT_EQ(text->GetAnchorPoint(integer), kQelOk);
  EXPECT_EQ(integer, 25);
  QelDrwWrappingMode mode{};
  EXPECT_EQ(text->GetWrappingMode(mode), kQelNotImplemented);
}

}  // namespace

namespace {

TEST_F(DatumTargetTest, TheViewCreatesAFramedTargetWithOneLeader) {
  const QelIAnnFactory_var factory = view;
  const double anchor[] = {10, 20};
  const double position[] = {30, 40};
  QelIDftDatumTarget_var target;
  // The first point is where the leader ends and the second where the annotation stands; the
  // different numbers would show a swap.
  ASSERT_EQ(factory->CreateDftDatumTarget(anchor, position, target.Out()), kQelOk);
  ASSERT_TRUE(target);

  double x = 0, y = 0;
  QelIDrwAnnotation_var(target)->GetPosition(x, y);
  EXPECT_EQ(std::pair(x, y), std::pair(30.0, 40.0));
  QelDrwFrameType frame = QelDrwFrameType::None;
  EXPECT_EQ(QelIDrwTextProperties_var(target)->GetFrameType(frame), kQelClassValue);
  EXPECT_EQ(frame, QelDrwFrameType::ScoredCircle);
  const QelIDrwEltWithLeader_var leaders = target;
  ASSERT_EQ(leaders->GetNbLeader(), 1);
  const QelMathPoint2D end = leaders->GetLeader(1)->GetPoint(1);
  EXPECT_EQ(std::pair(end.x, end.y), std::pair(10.0, 20.0));

  // Writing the reference first shows that a target from the factory, too, has its line feed from
  // the start.
  EXPECT_EQ(target->SetTargetReference("A1"), kQelOk);
  EXPECT_EQ(target->SetTargetSize("10"), kQelOk);
  EXPECT_EQ(StringOf(target), "10\nA1");

  // An output that holds a target already makes nothing.
  const int features = document.Document().ListFeatures().Size();
  // A plain copy of the pointer; target goes on owning the object.
  QelIDftDatumTarget* held = target.Get();
  EXPECT_EQ(factory->CreateDftDatumTarget(anchor, position, &held), kQelFail);
  EXPECT_EQ(held, target.Get());
  EXPECT_EQ(document.Document().ListFeatures().Size(), features);
}

}  // namespace
