#include "platform/annotation/QelIDrwGDT.h"
#include "platform/fonts/QelSymbolList.h"
#include "tests/gdt/GDTModelFixture.h"

namespace {

std::wstring Glyph(int entry) { return std::wstring(1, SymbolList[entry].character); }

class LegacyTest : public GDTModelFixture {
 protected:
  QelIDftGDT_var frame = NewFrame({{10, {}}});
  QelIDrwGDT_var earlier = frame;
};

TEST_F(LegacyTest, AValueCarriesItsPrefixAndModifierAsGlyphs) {
  earlier->SetValue(1, QelDrwGDTValueType::Diameter, "0.05", QelDrwGDTModifier::MaximumMaterial);
  EXPECT_EQ(TextOf(frame, 1, 0), Glyph(0) + L"0.05" + Glyph(26));
  QelDrwGDTValueType type{};
  QelUnicodeString value;
  QelDrwGDTModifier modifier{};
  earlier->GetValue(1, type, value, modifier);
  EXPECT_EQ(type, QelDrwGDTValueType::Diameter);
  EXPECT_EQ(value, QelUnicodeString("0.05"));
  EXPECT_EQ(modifier, QelDrwGDTModifier::MaximumMaterial);
  // A box is no value: its leading glyph stays part of it.
  earlier->SetString(1, 0, QelUnicodeString(SymbolList[0].character) + "A",
                     QelDrwGDTModifier::None);
  earlier->GetString(1, 0, value, modifier);
  EXPECT_EQ(value.GetLengthInChar(), 2);
}

TEST_F(LegacyTest, AppendingStopsAtTheFourthBox) {
  earlier->SetValue(1, QelDrwGDTValueType::None, "0.1", QelDrwGDTModifier::None);
  for (const char* reference : {"A", "B", "C"}) {
    earlier->AppendBox(1, reference, QelDrwGDTModifier::LeastMaterial);
  }
  EXPECT_EQ(earlier->GetNbBox(1), 3);
  earlier->AppendBox(1, "D", QelDrwGDTModifier::None);
  EXPECT_EQ(earlier->GetNbBox(1), 3);
  EXPECT_EQ(TextOf(frame, 1, 3), L"D");
  EXPECT_EQ(TextOf(frame, 1, 2), L"B" + Glyph(25));
  QelUnicodeString value;
  QelDrwGDTModifier modifier{};
  earlier->GetString(1, 1, value, modifier);
  EXPECT_EQ(value, QelUnicodeString("A"));
  EXPECT_EQ(modifier, QelDrwGDTModifier::LeastMaterial);
}

TEST_F(LegacyTest, AnEmptyValueRemovesARowWithoutCharacteristic) {
  earlier->SetValue(1, QelDrwGDTValueType::None, "0.1", QelDrwGDTModifier::None);
  earlier->SetValue(2, QelDrwGDTValueType::None, "0.2", QelDrwGDTModifier::None);
  EXPECT_EQ(earlier->GetNbRow(), 2);
  EXPECT_EQ(earlier->GetType(2), 0);
  earlier->SetValue(2, QelDrwGDTValueType::None, "", QelDrwGDTModifier::None);
  EXPECT_EQ(earlier->GetNbRow(), 1);
  earlier->SetValue(1, QelDrwGDTValueType::None, "", QelDrwGDTModifier::None);
  EXPECT_EQ(earlier->GetNbRow(), 1);
  EXPECT_EQ(TextOf(frame, 1, 0), L"");
}

TEST_F(LegacyTest, TheAnchorAsAPair) {
  int h = -1, v = -1;
  earlier->GetAnchor(h, v);
  EXPECT_EQ(h, 0);
  EXPECT_EQ(v, 2);
  earlier->SetAnchor(1, 1);
  int position = 0;
  frame->GetAnchorPosition(&position);
  EXPECT_EQ(position, 5);
  earlier->SetAnchor(0, 3);
  frame->GetAnchorPosition(&position);
  EXPECT_EQ(position, 5);
  frame->SetAnchorPosition(9);
  earlier->GetAnchor(h, v);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(v, 0);
}

TEST_F(LegacyTest, ABoxWhoseOnlyCharacterIsAModifier) {
  earlier->SetValue(1, QelDrwGDTValueType::None, "", QelDrwGDTModifier::TangentPlane);
  QelDrwGDTValueType type{};
  QelUnicodeString value;
  QelDrwGDTModifier modifier{};
  earlier->GetValue(1, type, value, modifier);
  EXPECT_TRUE(value.IsEmpty());
  EXPECT_EQ(modifier, QelDrwGDTModifier::TangentPlane);
}

}  // namespace
