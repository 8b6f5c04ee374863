// Roughness symbols of earlier releases and what they become, and the text and graphic properties
// of current ones.

#include <limits>

#include "QelIAnnFactory.h"
#include "QelIDftRoughModel.h"

#include "platform/annotation/QelIDftRough.h"
#include "platform/annotation/QelIDftTextProperties.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDrwMigrate.h"
#include "platform/annotation/QelIDrwRough.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/drafting/QelIDrwDefaultContainer.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelSpecCopy.h"
#include "platform/fonts/QelFont.h"
#include "platform/system/QelBuffer.h"
#include "platform/system/QelScopedValue.h"
#include "platform/visu/QelIVisProperties.h"
#include "tests/support/ViewTest.h"

namespace {

// Number 0 stands for the lay and 1 to 8 for the texts. A missing range gives the same empty
// string as an empty text, so a test for "" does not tell the two apart.
std::string TextOf(const QelIDftRough_var& rough, int number) {
  QelIDftTextRange_var range;
  if (number == 0) {
    rough->GetLayRange(range.Out());
  } else {
    rough->GetText(number, range.Out());
  }
  QelBuffer<wchar_t> string;
  if (range) range->GetString(string.Out());
  return string ? QelUnicodeString(string.Get()).ToUtf8() : "";
}

class RoughMigration : public ViewTest {
 protected:
  // Makes a symbol through the earlier interface, at a fixed position that one of the tests looks
  // for again after migration. The angle is in degrees.
  QelIDrwRough_var NewEarlier(double angle, int reversed) const {
    const QelIDrwRough_var earlier = NewAnnotation(DfDrwRough);
    earlier->SetPosition(40, 60);
    earlier->SetOrientation(angle);
    earlier->SetReversed(reversed);
    return earlier;
  }
  QelIDftRough_var Migrated(const QelIDrwRough_var& earlier) const {
    QelIDftRough_var current;
    // The identifier must name the interface of the handle, because the result is written through
    // an untyped pointer. A failure is only recorded here, so tests that go on to use the symbol
    // may check the handle first.
    EXPECT_EQ(QelIDrwMigrate_var(earlier)->Migrate(QelIDftRough::kIID,
                                                   reinterpret_cast<void**>(current.Out())),
              kQelOk);
    return current;
  }
};

TEST_F(RoughMigration, AnEarlierLayCodeOutsideTheTableTakesNoLay) {
  // The codes 1 and 9 and both ends of the int range must be turned away before they can serve as
  // an index. The lay starts at -1, so a 0 has to come from the getter.
  for (const int code : {std::numeric_limits<int>::min(), 1, 9, std::numeric_limits<int>::max()}) {
    const QelIDrwRough_var earlier = NewEarlier(30, 0);
    earlier->SetLayMode(code);
    const QelIDftRough_var current = Migrated(earlier);
    ASSERT_TRUE(current);
    int lay = -1;
    current->GetLayMode(&lay);
    EXPECT_EQ(lay, 0) << code;
  }
}

TEST_F(RoughMigration, TheValuesOfAnEarlierSymbolMapOntoTheCurrentOnes) {
  const QelIDrwRough_var earlier = NewEarlier(30, 0);
  earlier->SetType(4);
  earlier->SetLineMode(4);
  earlier->SetLayMode(6);
  const QelIDftRough_var current = Migrated(earlier);
  ASSERT_TRUE(current);
  int type = -1, lay = -1;
  // Both flags start as the opposite of what is expected, so an untouched flag cannot pass.
  bool allAround = false, line = true;
  current->GetType(&type);
  current->GetLayMode(&lay);
  current->GetAllAround(&allAround);
  current->GetSpecificationLine(&line);
  // Type 4 becomes 3, one less. The public SetType refuses 3, but a migrated symbol may hold it
  // and GetType reports it.
  EXPECT_EQ(type, 3);
  EXPECT_EQ(lay, 3);
  // The single line mode of the earlier symbol splits into two flags: mode 4 turns the all-around
  // mark on and the specification line off.
  EXPECT_TRUE(allAround);
  EXPECT_FALSE(line);
  double x = 0, y = 0;
  QelIDrwAnnotation_var(current)->GetPosition(x, y);
  EXPECT_EQ(QelMathPoint2D(x, y), QelMathPoint2D(40, 60));
}

// The earlier flag is not simply copied. An angle of 180 loses its half turn and comes out as 0,
// reversed; 90 with the flag set becomes 90 - 180 = -90, reversed. At angle 0 the earlier flag is
// dropped, and -180 is kept as it is.
TEST_F(RoughMigration, AHalfTurnBecomesTheReversedFlag) {
  struct Case {
    double angle;
    int reversed;
    double migratedAngle;
    bool migratedReversed;
  };
  for (const Case c : {Case{180, 0, 0, true}, Case{-180, 0, -180, false}, Case{0, 1, 0, false},
                       Case{90, 1, -90, true}, Case{45, 0, 45, false}}) {
    const QelIDftRough_var current = Migrated(NewEarlier(c.angle, c.reversed));
    // Starts as the opposite of the expected flag, so the getter has to write it.
    bool reversed = !c.migratedReversed;
    current->GetInverted(&reversed);
    EXPECT_EQ(reversed, c.migratedReversed) << c.angle;
    EXPECT_DOUBLE_EQ(QelIDrwAnnotation_var(current)->GetOrientation(), c.migratedAngle) << c.angle;
  }
}

// The numbering changes in the move: 1 goes to 7, 3 to 5, 5 to 1 and 7 to 6.
TEST_F(RoughMigration, TextsMoveToTheirNewPlacesAndAnEmptyAllowanceStaysBlank) {
  const QelIDrwRough_var earlier = NewEarlier(0, 0);
  earlier->SetText(1, "max");
  earlier->SetText(3, "");
  earlier->SetText(5, "Ra 3.2");
  earlier->SetText(7, "0.8");
  const QelIDftRough_var current = Migrated(earlier);
  EXPECT_EQ(TextOf(current, 7), "max");
  // Text 3 was set, but to nothing, and arrives as a single blank. A text that was not set at all
  // stays truly empty, as the last check shows.
  EXPECT_EQ(TextOf(current, 5), " ");
  EXPECT_EQ(TextOf(current, 1), "Ra 3.2");
  EXPECT_EQ(TextOf(current, 6), "0.8");
  // An absent production method stays empty.
  EXPECT_EQ(TextOf(current, 4), "");
}

TEST_F(RoughMigration, TheAnchorTakesTheSymbolTypeAndBlankingAndSpacingAreSet) {
  const QelIDrwRough_var earlier = NewEarlier(0, 0);
  QelIDrwTextProperties_var(earlier)->SetAnchorPoint(31);
  const QelIDrwTextProperties_var set = Migrated(earlier);
  // This symbol never had an anchor code set, and migrates to 26. A newly made current symbol
  // reads 36 instead, so the two defaults must not be merged.
  const QelIDrwTextProperties_var unset = Migrated(NewEarlier(0, 0));
  int code = 0, blanking = -1;
  double spacing = 0;
  set->GetAnchorPoint(code);
  // Code 31 keeps its last digit and moves from the thirties to the twenties.
  EXPECT_EQ(code, 21);
  unset->GetAnchorPoint(code);
  EXPECT_EQ(code, 26);
  unset->GetBlanking(blanking);
  unset->GetCharacterSpacing(spacing);
  EXPECT_EQ(blanking, 1);
  EXPECT_DOUBLE_EQ(spacing, 0.2);
}

// Among the defaults the symbol keeps the texts of its startup, and the earlier context, which is
// empty when the earlier one had none.
TEST_F(RoughMigration, AStoredDefaultKeepsItsContextAndTheTextsOfTheStartup) {
  const QelAttrKey context = QelKeySetDraftCatalog::GetKeyDrwAnnotationContext();
  const auto defaults = QelIDrwAccessContainer_var(document.Container())->GetDefaultContainer();
  for (const bool withContext : {true, false}) {
    const QelIDrwRough_var earlier = NewEarlier(0, 0);
    earlier->SetType(2);
    earlier->SetText(5, QelUnicodeString("Ra 3.2"));
    // The migration is run on a copy that lives in the default container, since being there is
    // what makes the symbol count as a default.
    const QelISpecObject_var stored = InstanciateForCopy(earlier, defaults);
    if (withContext) {
      // The copy gets the context attribute only in this pass, so the second pass migrates a
      // symbol without one.
      QelISpecAttrAccess_var(stored)->SetString(stored->AddAttribute(context), kQelDetailContext);
    }
    QelIDftRough_var current;
    ASSERT_EQ(QelIDrwMigrate_var(stored)->Migrate(QelIDftRough::kIID,
                                                  reinterpret_cast<void**>(current.Out())),
              kQelOk);
    const QelISpecAttrAccess_var attributes = current;
    // Holds in both passes: without an earlier context an empty string is stored, and the
    // attribute is not left unset.
    ASSERT_TRUE(attributes->HasValue(context)) << withContext;
    EXPECT_EQ(attributes->GetString(context),
              QelUnicodeString(withContext ? kQelDetailContext : u""))
        << withContext;
    int type = -1;
    current->GetType(&type);
    // The type is still carried over, 2 to 1. Text 5 would otherwise have become text 1, as in the
    // test of the texts above, but here the startup's empty text wins.
    EXPECT_EQ(type, 1);
    EXPECT_EQ(TextOf(current, 1), "");
  }
}

TEST_F(RoughMigration, AnEarlierSymbolRefusesTheCurrentInterface) {
  // An earlier symbol does hand out the current interface, so a filled handle does not prove that
  // the symbol is a current one. Callers have to look at the result of the call.
  const QelIDftRough_var earlier = NewEarlier(0, 0);
  ASSERT_TRUE(earlier);
  int value = 0;
  bool flag = false;
  QelIDftTextRange_var range;
  // All twelve calls are made, from left to right, before the first result is checked.
  for (const QelResult result :
       {earlier->SetType(1), earlier->GetType(&value), earlier->SetLayMode(1),
        earlier->GetLayMode(&value), earlier->SetAllAround(true), earlier->GetAllAround(&flag),
        earlier->SetSpecificationLine(true), earlier->GetSpecificationLine(&flag),
        earlier->SetInverted(true), earlier->GetInverted(&flag), earlier->GetText(1, range.Out()),
        earlier->GetLayRange(range.Out())}) {
    EXPECT_EQ(result, kQelNotImplemented);
  }
}

class RoughProperties : public ViewTest {
 protected:
  // Gives each of the eight texts a character and the lay its letter, so all nine ranges have
  // content for the properties to act on.
  QelIDftRough_var NewRough() const {
    QelIDftRough_var rough;
    constexpr double kPosition[] = {0, 0};
    QelIAnnFactory_var(view)->CreateDftRough(kPosition, rough.Out());
    for (int number = 1; number <= 8; ++number) {
      QelIDftTextRange_var range;
      rough->GetText(number, range.Out());
      range->SetString(L"t");
    }
    rough->SetLayMode(3);
    return rough;
  }
  // As in TextOf, 0 means the lay. The range must exist, because it is used unchecked.
  static QelIDftTextProperties_var PropertiesOf(const QelIDftRough_var& rough, int number) {
    QelIDftTextRange_var range;
    if (number == 0) {
      rough->GetLayRange(range.Out());
    } else {
      rough->GetText(number, range.Out());
    }
    QelIDftTextProperties_var properties;
    range->GetTextProperties(properties.Out());
    return properties;
  }

  // Members are built in the order of declaration, so the symbol must stand before the handle that
  // is taken from it.
  QelIDftRough_var rough = NewRough();
  QelIDrwTextProperties_var properties = rough;
};

TEST_F(RoughProperties, CharacterPropertiesReachAllNineTextsAndAreReadFromTheFirst) {
  EXPECT_EQ(properties->SetFontSize(5.0), kQelOk);
  EXPECT_EQ(properties->SetBold(1), kQelOk);
  for (int number = 0; number <= 8; ++number) {
    double size = 0;
    PropertiesOf(rough, number)->GetFontSize(&size);
    EXPECT_DOUBLE_EQ(size, 5.0) << number;
  }
  // Only the lay is changed, to 7.0. The symbol as a whole still answers 5.0, so its size is not
  // read from the lay.
  PropertiesOf(rough, 0)->SetFontSize(7.0);
  double size = 0;
  EXPECT_EQ(properties->GetFontSize(size), kQelOk);
  EXPECT_DOUBLE_EQ(size, 5.0);
  // The limit itself is allowed: half the minimum is refused, the minimum is accepted.
  EXPECT_EQ(properties->SetFontSize(DftMinFontSize / 2), kQelInvalidArg);
  EXPECT_EQ(properties->SetFontSize(DftMinFontSize), kQelOk);
}

TEST_F(RoughProperties, AnchorBlankingAndScaleModeAreTheModels) {
  int code = 0;
  EXPECT_EQ(properties->GetAnchorPoint(code), kQelOk);
  EXPECT_EQ(code, 36);
  // A code without a tens digit is put in the thirties, 5 to 35.
  EXPECT_EQ(properties->SetAnchorPoint(5), kQelOk);
  properties->GetAnchorPoint(code);
  EXPECT_EQ(code, 35);
  // Codes that end in 0 have no place within their group and are refused.
  for (const int refused : {0, 10, 20, 30, 40}) {
    EXPECT_EQ(properties->SetAnchorPoint(refused), kQelFail) << refused;
  }
  EXPECT_EQ(properties->SetBlanking(3), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks(), 1);
  // Without a version the symbol has no scale mode. Version 0 is stored but also reported, so the
  // report is taken on the next line.
  QelIDftRoughModel_var(rough)->SetGlobalParameter(QelDftRoughParameter::Version, 0);
  TakeFailedChecks("Invalid version number");
  int mode = 5;
  EXPECT_EQ(properties->GetScaleMode(mode), kQelNotImplemented);
  // The mode is set to 0 even though the call is not implemented, so the 5 does not survive.
  EXPECT_EQ(mode, 0);
  int count = 0;
  QelBuffer<QelDrwAnchorType> types;
  // Success has its own code here, not kQelOk. The two types are the groups that the anchor codes
  // belong to, 20 and 30.
  EXPECT_EQ(properties->GetSupportedAnchorTypes(count, types.Out()), kQelClassValue);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(static_cast<int>(types[0]), 20);
  EXPECT_EQ(static_cast<int>(types[1]), 30);
}

TEST_F(RoughProperties, AWholeColourRecoloursTheRunsAndATextColourStoresNothing) {
  const QelIVisProperties_var graphics = rough;
  const QelVisPropertiesValues red{.color = QelColor{200, 0, 0}};
  // A colour for the whole symbol reaches both the text, seen here in the lay, and the frame
  // lines.
  EXPECT_EQ(graphics->SetPropertiesAtt(red, QelVisPropertyType::Color, QelVisGeometry::Lines,
                                       QelVisSubElement::Whole),
            kQelOk);
  int packed = 0;
  PropertiesOf(rough, 0)->GetTextColor(&packed);
  EXPECT_EQ(QelColor::FromWord(static_cast<std::uint32_t>(packed)).red, 200);
  QelVisPropertiesValues lines;
  graphics->GetPropertiesAtt(lines, QelVisPropertyType::Color, QelVisGeometry::Lines,
                             QelVisSubElement::FrameLines);
  EXPECT_EQ(lines.color, QelColor(200, 0, 0));

  // The text colour goes to the runs alone: text 4 turns blue while the whole symbol still answers
  // red. The alpha of 10 is not kept either, as 255 is read back.
  EXPECT_EQ(properties->SetTextColor(0, 0, 150, 10), kQelOk);
  PropertiesOf(rough, 4)->GetTextColor(&packed);
  EXPECT_EQ(QelColor::FromWord(static_cast<std::uint32_t>(packed)).blue, 150);
  graphics->GetPropertiesAtt(lines, QelVisPropertyType::Color, QelVisGeometry::Lines,
                             QelVisSubElement::Whole);
  EXPECT_EQ(lines.color, QelColor(200, 0, 0));
  unsigned r = 0, g = 0, b = 0, a = 0;
  properties->GetTextColor(r, g, b, a);
  EXPECT_EQ(a, 255U);
}

TEST_F(RoughProperties, AShapesLineTypeAlsoChangesTheLinesOfEarlierVersions) {
  for (const int version : {26, 27}) {
    // The version is switched before the symbol is made, and a symbol takes the version current at
    // its creation. The fixture's own symbol was built earlier, so a new one is needed in each
    // pass.
    QelScopedValue current(QelDrwAnnotVersioningToolbox::Current().annotation, version);
    const QelIDrwTextProperties_var symbol = NewRough();
    EXPECT_EQ(symbol->SetShapesLineType(3), kQelOk);
    unsigned lineType = 0;
    symbol->GetFrameLineType(lineType);
    // Compares two truths: in version 26 the frame lines must take type 3, and in version 27 they
    // must not.
    EXPECT_EQ(lineType == 3, version == 26) << version;
  }
}

}  // namespace
