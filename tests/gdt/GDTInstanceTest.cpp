/*
 * Checks what a tolerance frame publishes through its instance interface: the name of the first
 * row's characteristic, that row's value as a number, the display of its boxes, and the name of
 * its type. The tests build a frame, ask the instance for an attribute by name and compare the
 * returned value, where null means that nothing is published. A frame filled through QelIDrwGDT
 * has to answer with the same names and numbers.
 */
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwGDT.h"
#include "platform/knowledge/QelIInstance.h"
#include "platform/knowledge/QelIType.h"
#include "tests/gdt/GDTModelFixture.h"

namespace {

class GDTInstanceTest : public GDTModelFixture {
 protected:
  // The assignment asks the frame for its instance interface. If that yields null, a failure is
  // recorded before null is returned, so a test that expects no value cannot pass for want of the
  // interface.
  static QelIValue_var ValueOf(const QelIDftGDT_var& frame, const char* name) {
    const QelIInstance_var instance = frame;
    EXPECT_TRUE(instance);
    return instance ? instance->GetValue(name) : nullptr;
  }
};

TEST_F(GDTInstanceTest, TheCharacteristicOfTheFirstRowIsPublished) {
  const struct {
    int type;
    const char* name;
  } kCases[] = {{0, "DRW_GDT_NOSYMBOL"},
                {3, "DRW_GDT_CIRCULARITY"},
                {10, "DRW_GDT_POSITION"},
                {14, "DRW_GDT_TOTALRUNOUT"}};
  for (const auto& [type, name] : kCases) {
    // The second row has another type and value, so an answer taken from it would not match the
    // expected name.
    const QelIDftGDT_var frame = NewFrame({{type, {L"0.1"}}, {1, {L"0.2"}}});
    const QelIValue_var value = ValueOf(frame, "GDTType");
    ASSERT_TRUE(value) << type;
    EXPECT_EQ(value->AsString(), name);
    EXPECT_EQ(QelIInstance_var(frame)->Type()->Name(), "DrwGDT");
  }

  // A code that no characteristic has.
  const QelIDftGDT_var frame = NewFrame({{10, {L"0.1"}}});
  // Written straight into the attribute, past SetToleranceType; 15 is one above the highest code
  // in the table.
  Attributes(frame)->SetInteger(QelKeySetDraftCatalog::GetKeyDftGDTToleranceType(), 15, 1);
  EXPECT_FALSE(ValueOf(frame, "GDTType"));
}

TEST_F(GDTInstanceTest, TheValueOfTheFirstRowIsPublishedWhenItIsANumber) {
  const QelIValue_var value = ValueOf(NewFrame({{10, {L"0.05", L"A"}}}), "GDTValue");
  ASSERT_TRUE(value);
  // The published number is the text's value divided by 1000: 0.05 becomes 0.00005.
  EXPECT_DOUBLE_EQ(value->AsReal(), 0.00005);
  // The words for NaN and infinity are accepted by the standard number parsers, and 1e400
  // overflows a double, so a successful parse is not enough: the result has to be finite.
  for (const wchar_t* text : {L"A", L"", L"nan", L"inf", L"-inf", L"1e400"}) {
    EXPECT_FALSE(ValueOf(NewFrame({{10, {text}}}), "GDTValue")) << text;
  }
  EXPECT_FALSE(ValueOf(NewFrame({{10, {L"0.05"}}}), "Type"));
}

TEST_F(GDTInstanceTest, AFrameOfTheEarlierTypePublishesTheSame) {
  const QelIDrwGDT_var earlier = NewAnnotation(DfDrwGDT);
  ASSERT_TRUE(earlier);
  earlier->SetType(1, 10);
  earlier->SetValue(1, QelDrwGDTValueType::Diameter, u"0.05", QelDrwGDTModifier::MaximumMaterial);
  const QelIInstance_var instance = earlier;
  ASSERT_TRUE(instance);
  EXPECT_EQ(instance->Type()->Name(), "DrwGDT");
  const QelIValue_var type = instance->GetValue("GDTType");
  ASSERT_TRUE(type);
  EXPECT_EQ(type->AsString(), "DRW_GDT_POSITION");
  const QelIValue_var value = instance->GetValue("GDTValue");
  ASSERT_TRUE(value);
  EXPECT_DOUBLE_EQ(value->AsReal(), 0.00005);
}

TEST_F(GDTInstanceTest, TheDisplayOfTheBoxesIsPublished) {
  const QelIDftGDT_var frame = NewFrame({{2, {L"0.1"}}});
  const QelIDrwAnnotationComponent_var component = frame;
  const struct {
    QelDftTextBoxDisplay display;
    const char* name;
  } kCases[] = {{QelDftTextBoxDisplay::Box, "DftShowGlobalBox"},
                {QelDftTextBoxDisplay::Hidden, "DftNoshowValue"},
                {QelDftTextBoxDisplay::Value, "DftShowValue"}};
  for (const auto& [display, name] : kCases) {
    ASSERT_EQ(component->SetTextBoxDisplay(display), kQelOk);
    const QelIValue_var value = ValueOf(frame, "DisplayBoxAtt");
    ASSERT_TRUE(value) << name;
    EXPECT_EQ(value->AsString(), name);
  }
}

}  // namespace
