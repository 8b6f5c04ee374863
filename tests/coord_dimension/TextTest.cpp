/*
 * Checks the text side of a coordinate dimension: spacing, anchor codes, frame, leader anchor and
 * the sub-texts that stand for its lines. Each test starts with a fresh dimension at (30, 15),
 * held through its text interface. Some tests go past that interface, writing the anchor attribute
 * directly or calling the extension class, to reach states and results that the setters do not
 * give. Fixed properties answer kQelClassValue when read and refuse to be set.
 */
#include "QelDftTextRange.h"
#include "QelDrwCoordDimensionExt.h"

#include "platform/annotation/QelIDrwSimpleText.h"
#include "platform/annotation/QelIDrwSubString.h"
#include "platform/drafting/QelDrwFrameType.h"
#include "platform/system/QelBuffer.h"
#include "tests/coord_dimension/CoordDimensionFixture.h"

namespace {

using testing::ElementsAre;
using Parameter = QelDrwTextParameter;
using Property = QelDrwTextProperty;

class TextTest : public CoordDimensionFixture {
 protected:
  // Test objects are built anew for each test, so a changed string or anchor does not carry over.
  QelIDrwText_var text = NewDimension({30, 15});

  int StoredAnchor() const {
    return QelISpecAttrAccess_var(text)->GetInteger(
        QelKeySetDraftCatalog::GetKeyDrwTextAnchorPos());
  }
  // Bypasses SetAnchorPoint, which refuses or converts some codes, so that reading can be tested
  // on any stored value.
  void StoreAnchor(int code) const {
    QelISpecAttrAccess_var(text)->SetInteger(QelKeySetDraftCatalog::GetKeyDrwTextAnchorPos(), code);
  }
  QelDrwCoordDimensionExt& Extension() const {
    return *QelCast<QelDrwCoordDimensionExt>(text.Get());
  }
  /// Start and end, from 1, and the string of a line.
  std::tuple<int, int, std::string> Line(int index) const {
    const QelIDrwSubText_var subText = Extension().GetSubText(index);
    // Stays at -1 if the sub-text offers no range, which no expected line has.
    int start = -1, end = -1;
    if (const QelIDftTextRange_var range = subText) {
      QelCast<QelDftTextRange>(range.Get())->GetSelection(start, end);
    }
    // Tells a sub-text that does not exist, "none", from one whose string is empty.
    return {start, end, subText ? subText->GetString().ToUtf8() : "none"};
  }
};

TEST_F(TextTest, LineSpacingAndCharacterSpacingAreTheKinds) {
  ASSERT_EQ(text->SetTextProperty(Property::Size, 0, 0, 2.5), kQelOk);
  double value = 0;
  EXPECT_EQ(text->GetTextDoubleParameter(Parameter::LineSpacing, value), kQelClassValue);
  EXPECT_DOUBLE_EQ(value, 4.5);
  EXPECT_EQ(text->SetTextDoubleParameter(Parameter::LineSpacing, 8), kQelNotImplemented);
  EXPECT_EQ(text->GetTextDoubleParameter(Parameter::CharacterExpansion, value), kQelClassValue);
  EXPECT_DOUBLE_EQ(value, 0.2);
  int code = 0, uniform = 0;
  EXPECT_EQ(text->GetTextProperty(Property::Expansion, 0, 0, value, uniform), kQelClassValue);
  EXPECT_DOUBLE_EQ(value, 0.2);
  EXPECT_EQ(text->GetTextProperty(Property::Expansion, 0, 0, code, uniform), kQelClassValue);
  // The integer overload reports the same expansion of 0.2 multiplied by 10000.
  EXPECT_EQ(code, 2000);
  EXPECT_EQ(text->SetTextProperty(Property::Expansion, 0, 0, 0.5), kQelNotImplemented);
  EXPECT_EQ(text->GetTextProperty(Property::Justification, 0, 0, code, uniform), kQelFail);
  EXPECT_EQ(text->GetTextProperty(Property::Frame, 0, 0, code, uniform), kQelFail);
  EXPECT_EQ(text->GetTextProperty(Property::Symbol, 0, 0, code, uniform), kQelInvalidArg);
  EXPECT_EQ(text->GetTextParameter(Parameter::LineSpacingMode, code), kQelClassValue);
  EXPECT_EQ(code, 1);
}

TEST_F(TextTest, AnchorCodesAreKeptBetween11And19) {
  // The last digit is kept and placed in the range from 11: 5 and 25 both become 15, and 13 stays.
  for (const auto& [code, stored] : {std::pair{5, 15}, std::pair{25, 15}, std::pair{13, 13}}) {
    EXPECT_EQ(text->SetAnchorPoint(code), kQelOk);
    EXPECT_EQ(StoredAnchor(), stored) << code;
  }
  // Codes ending in 0 have no place from 11 to 19, and -1 is refused too; the 13 from the last
  // accepted call remains stored.
  for (const int code : {0, 10, 20, 30, -1}) {
    EXPECT_EQ(text->SetAnchorPoint(code), kQelFail);
    EXPECT_EQ(StoredAnchor(), 13) << code;
  }
  int read = 0;
  // Reading converts less than writing does: a stored 0 shows as 11, but 3 comes back as 3 and not
  // as 13.
  for (const auto& [stored, shown] : {std::pair{0, 11}, std::pair{3, 3}, std::pair{17, 17}}) {
    StoreAnchor(stored);
    EXPECT_EQ(text->GetAnchorPoint(read), kQelOk);
    EXPECT_EQ(read, shown) << stored;
  }
  // Stored codes outside the accepted ranges read as 1, still with kQelOk, and leave a failed
  // check as the only sign.
  for (const int stored : {10, 42}) {
    StoreAnchor(stored);
    EXPECT_EQ(text->GetAnchorPoint(read), kQelOk);
    EXPECT_EQ(read, 1);
    EXPECT_EQ(TakeFailedChecks("Invalid Anchor Point found"), 1);
  }
}

TEST_F(TextTest, NeitherLinksNorWrapping) {
  const QelIUjoParm_var parameter = document.Parameters()->CreateReal("Offset", 2);
  EXPECT_EQ(text->AddLink(1, parameter, {}), kQelNotImplemented);
  EXPECT_EQ(text->SetWrapping(QelDrwWrappingMode::Fixed, 20), kQelNotImplemented);
  QelDrwWrappingMode mode{};
  double width = 0;
  EXPECT_EQ(text->GetWrappingMode(mode), kQelNotImplemented);
  EXPECT_EQ(text->GetWrappingWidth(width), kQelNotImplemented);
}

TEST_F(TextTest, TakesARectangleAroundTheWholeTextAndNoOtherFrame) {
  const QelIDrwTextProperties_var properties = text;
  int count = 0;
  QelBuffer<QelDrwFrameType> types;
  EXPECT_EQ(properties->GetSupportedFrameTypes(count, types.Out()), kQelClassValue);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(types[0], QelDrwFrameType::Rectangle);
  QelDrwFrameType held{};
  // An output slot that already holds a pointer is refused, although the same question was
  // answered above.
  QelDrwFrameType* occupied = &held;
  EXPECT_EQ(properties->GetSupportedFrameTypes(count, &occupied), kQelFail);
  QelBuffer<QelDrwAnchorType> anchors;
  EXPECT_EQ(properties->GetSupportedAnchorTypes(count, anchors.Out()), kQelClassValue);
  EXPECT_THAT(std::span(anchors.Get(), count), ElementsAre(QelDrwAnchorType::CapAndBaseline));

  EXPECT_EQ(properties->SetFrameType(QelDrwFrameType::Rectangle), kQelOk);
  EXPECT_EQ(properties->SetFrameType(QelDrwFrameType::Circle), kQelInvalidArg);
  // Selects part of the text, after which even the rectangle accepted above is refused: a frame
  // goes around the whole text or not at all.
  QelIDrwSubString_var(text)->SetSubString(1, 3, QelDrwSubStringMode::Positions);
  EXPECT_EQ(properties->SetFrameType(QelDrwFrameType::Rectangle), kQelInvalidArg);
}

TEST_F(TextTest, ItsOneLeaderAnchorIsTheCentreOfTheTextBox) {
  QelMathPoint2D lowerLeft, lowerRight, upperLeft, upperRight;
  text->GetTextBox(lowerLeft, lowerRight, upperLeft, upperRight);
  // Both lists start with two entries, so a single entry afterwards shows that they are replaced
  // and not extended.
  QelList<QelMathPoint2D> points{{1, 1}, {2, 2}};
  QelRawCollint codes{7, 8};
  QelIDrwEltWithLeader_var(text)->GetLeaderAnchorPoints(points, codes);
  ASSERT_EQ(points.Size(), 1);
  // The midpoint of two opposite corners is the centre of the box.
  EXPECT_THAT(points[1], IsAt((lowerLeft.x + upperRight.x) / 2, (lowerLeft.y + upperRight.y) / 2));
  EXPECT_THAT(codes, ElementsAre(1));
}

TEST_F(TextTest, ItsLinesAreSubTextsAndAMissingOneIsEmpty) {
  text->SetString("X = 10\nY = 20", 0, 1);
  EXPECT_EQ(Line(1), std::make_tuple(0, 6, std::string("X = 10")));
  // The first line takes positions 1 to 6 and the break position 7, so this one runs from 8 to 13.
  // The first line's start is reported as 0, not 1.
  EXPECT_EQ(Line(2), std::make_tuple(8, 13, std::string("Y = 20")));
  // A missing line still has a sub-text. Its start is 15, the text length of 13 plus 2, where a
  // line after one more break would begin, and its end is 0.
  EXPECT_EQ(Line(3), std::make_tuple(15, 0, std::string()));
  for (const int index : {0, 4}) {
    EXPECT_FALSE(Extension().GetSubText(index));
    EXPECT_EQ(TakeFailedChecks("CoordDimension has 3 subtexts"), 1);
  }
  text->SetString("\nY = 2", 0, 1);
  // An empty first line is reported like a missing one: the length of 6 plus 2 gives 8, with end
  // 0.
  EXPECT_EQ(Line(1), std::make_tuple(8, 0, std::string()));
  EXPECT_EQ(Line(2), std::make_tuple(2, 6, std::string("Y = 2")));
  text->SetString("X = 1\n\nZ = 3", 0, 1);
  // An empty line between two others keeps its own place: it starts at 7, after the first break at
  // 6, and its end lies one before its start.
  EXPECT_EQ(Line(2), std::make_tuple(7, 6, std::string()));
  EXPECT_EQ(Line(3), std::make_tuple(8, 12, std::string("Z = 3")));

  // A sub-text replaces the whole text, until the values are written again.
  Extension().GetSubText(2)->SetString("Y = 7");
  EXPECT_EQ(StringOf(text), "Y = 7");
  // The values themselves were untouched by the sub-text, so Update brings back both lines.
  QelISpecObject_var(text)->Update();
  EXPECT_EQ(StringOf(text), "X = 30.0\nY = 15.0");
}

TEST_F(TextTest, ItsAnnotationTypeNameAndNoSimpleText) {
  // The conversion yields an empty handle, which is how the dimension shows that it is no simple
  // text.
  EXPECT_FALSE(QelIDrwSimpleText_var(text));
  QelUnicodeString name;
  EXPECT_EQ(Extension().GetAnnotationTypeName(name), kQelOk);
  EXPECT_EQ(name.ToUtf8(), "AnnCoordDimension");
}

}  // namespace
