/*
 * Creates datums through the view's factory and checks what the standard's style and styles
 * applied later set on them. It also checks how the general text-properties interface of a target
 * maps symbols onto the size specifier and limits the frame to one type. Apply builds a new style
 * for each call, and the results are read back through the target's getters. The specifier codes
 * that occur are 0 for none, 1 for diameter and 2 for square.
 */
#include "QelIAnnFactory.h"

#include "platform/annotation/QelIDftDatumFeature.h"
#include "platform/annotation/QelIDftDatumTarget.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDftStyle.h"
#include "platform/drafting/QelDrwFrameType.h"
#include "platform/system/QelBuffer.h"
#include "tests/support/FailedChecks.h"
#include "tests/support/TextFixture.h"

namespace {

/// Datums made by the view, styled by their standard, and styles applied to them later.
class DatumStyleTest : public TextFixture {
 protected:
  static constexpr double kAnchor[] = {10, 20};
  static constexpr double kPosition[] = {30, 40};

  QelIDftDatumTarget_var NewTarget() const {
    QelIDftDatumTarget_var target;
    EXPECT_EQ(factory->CreateDftDatumTarget(kAnchor, kPosition, target.Out()), kQelOk);
    EXPECT_EQ(target->SetTargetSize("10"), kQelOk);
    EXPECT_EQ(target->SetTargetReference("A1"), kQelOk);
    return target;
  }

  // The style is made anew with just these words, so a word left out is absent from it and does
  // not keep the value of an earlier call.
  static void Apply(const QelIDftElementWithStyle_var& element, int version,
                    std::initializer_list<std::pair<const char*, const char16_t*>> words) {
    const auto style = QelMake<QelDftStyle>(version);
    for (const auto& [name, word] : words) style->SetString(name, word);
    EXPECT_EQ(
        element->ApplyStyle(style.Get(), DftApplyMode::Overwrite, DftApplyContext::Modification),
        kQelOk);
  }

  static int SpecifierOf(const QelIDftDatumTarget_var& target) {
    // -1 is no specifier code, so a getter that writes nothing shows up as a mismatch.
    int specifier = -1;
    EXPECT_EQ(target->GetSizeSpecifier(&specifier), kQelOk);
    return specifier;
  }

  static std::string SymbolOf(const QelIDrwTextProperties_var& properties,
                              QelResult expected = kQelOk) {
    QelUnicodeString name;
    EXPECT_EQ(properties->GetSymbol(name), expected);
    return name.ToUtf8();
  }

  QelIAnnFactory_var factory = view;
};

TEST_F(DatumStyleTest, TheStandardsStyleAnchorsANewDatumOnTheMiddleOfItsFrame) {
  QelIDftDatumFeature_var feature;
  ASSERT_EQ(factory->CreateDftDatumFeature(kAnchor, kPosition, feature.Out()), kQelOk);
  const QelIDftDatumTarget_var target = NewTarget();
  for (const QelIDrwText_var& text : {QelIDrwText_var(feature), QelIDrwText_var(target)}) {
    int code = 0;
    EXPECT_EQ(text->GetAnchorPoint(code), kQelOk);
    EXPECT_EQ(code, 25);
  }
  EXPECT_EQ(SpecifierOf(target), 0);
  EXPECT_FALSE(target->IsMovable());
}

TEST_F(DatumStyleTest, AnOldStyleGivesTheDiameterFlagAndANewOneTheSpecifierAndMovability) {
  const QelIDftDatumTarget_var target = NewTarget();
  ASSERT_EQ(target->SetSizeSpecifier(1), kQelOk);
  // Starting from 1, this ends at 0 and not at 2: at version 129 Diameter decides and the
  // SizeSpecifier word has no effect.
  Apply(target, 129, {{"Diameter", u"No"}, {"SizeSpecifier", u"Square"}});
  EXPECT_EQ(SpecifierOf(target), 0);
  Apply(target, 129, {{"Diameter", u"Yes"}});
  EXPECT_EQ(SpecifierOf(target), 1);

  // At version 135 the SizeSpecifier word wins over Diameter, while Movable still has no effect:
  // Yes leaves the target fixed.
  Apply(target, 135, {{"Diameter", u"No"}, {"SizeSpecifier", u"Square"}, {"Movable", u"Yes"}});
  EXPECT_EQ(SpecifierOf(target), 2);
  EXPECT_FALSE(target->IsMovable());

  // At version 140 Movable counts as well. Other names no known specifier and takes the 2 from
  // before back to 0.
  Apply(target, 140, {{"SizeSpecifier", u"Other"}, {"Movable", u"Yes"}});
  EXPECT_EQ(SpecifierOf(target), 0);
  EXPECT_TRUE(target->IsMovable());
  Apply(target, 140, {{"Movable", u"No"}});
  EXPECT_FALSE(target->IsMovable());

  // Both values already stand at 0 and false, so this shows that a style without words turns
  // nothing on.
  Apply(target, 140, {});
  EXPECT_EQ(SpecifierOf(target), 0);
  EXPECT_FALSE(target->IsMovable());

  // After six styles the size line still reads 10: they changed the specifier and the flag, not
  // the text.
  QelUnicodeString size;
  EXPECT_EQ(target->GetTargetSize(size), kQelOk);
  EXPECT_EQ(size.ToUtf8(), "10");
}

TEST_F(DatumStyleTest, ATargetsSymbolIsItsSizeSpecifier) {
  const QelIDftDatumTarget_var target = NewTarget();
  const QelIDrwTextProperties_var properties = target;
  EXPECT_EQ(SymbolOf(properties), "NoSymbol");
  EXPECT_EQ(properties->SetSymbol(QelUnicodeString("<SQUARE>")), kQelOk);
  EXPECT_EQ(SpecifierOf(target), 2);
  EXPECT_EQ(SymbolOf(properties), "<SQUARE>");
  EXPECT_EQ(properties->SetSymbol(QelUnicodeString("<DIAMETER>")), kQelOk);
  EXPECT_EQ(SymbolOf(properties), "<DIAMETER>");
  // The symbol needs its angle brackets. The bare word is refused, and the specifier stays at the
  // 1 that <DIAMETER> gave it.
  EXPECT_EQ(properties->SetSymbol(QelUnicodeString("Square")), kQelInvalidArg);
  EXPECT_EQ(SpecifierOf(target), 1);
  EXPECT_EQ(properties->SetSymbol(QelUnicodeString("NoSymbol")), kQelOk);
  EXPECT_EQ(SpecifierOf(target), 0);

  QelListValQelUnicodeString names;
  // An entry put in beforehand shows that the symbols are appended: one given and three supported
  // make 4. The list counts from 1.
  names.Append(QelUnicodeString("Given"));
  EXPECT_EQ(properties->GetSupportedSymbols(names), kQelClassValue);
  ASSERT_EQ(names.Size(), 4);
  EXPECT_EQ(names[1].ToUtf8(), "Given");
  EXPECT_EQ(names[2].ToUtf8(), "NoSymbol");
  EXPECT_EQ(names[4].ToUtf8(), "<SQUARE>");
}

TEST_F(DatumStyleTest, ATargetTakesOnlyItsSplitCircle) {
  const QelIDrwTextProperties_var properties = NewTarget();
  int count = 0;
  QelBuffer<QelDrwFrameType> types;
  EXPECT_EQ(properties->GetSupportedFrameTypes(count, types.Out()), kQelClassValue);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(types[0], QelDrwFrameType::ScoredCircle);
  EXPECT_EQ(properties->SetFrameType(QelDrwFrameType::Square), kQelInvalidArg);
  EXPECT_EQ(properties->SetFrameType(QelDrwFrameType::ScoredCircle), kQelOk);

  QelBuffer<QelDrwAnchorType> anchors;
  EXPECT_EQ(properties->GetSupportedAnchorTypes(count, anchors.Out()), kQelClassValue);
  EXPECT_EQ(count, 3);
  // Starts at 1, so the 0 expected below must have been written by the call.
  QelBoolean on = 1;
  EXPECT_EQ(properties->GetOverline(on), kQelClassValue);
  EXPECT_EQ(on, 0);
  EXPECT_EQ(properties->SetUnderline(1), kQelNotImplemented);
}

}  // namespace
