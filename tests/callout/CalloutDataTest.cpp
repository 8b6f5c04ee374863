// What a callout stores, how its validated operations check what they read and write, and how
// its definition and colour reach further than one item.

#include <functional>
#include <limits>

#include "CalloutDataFixture.h"

#include "platform/drafting/QelIDrwCalloutSpec.h"
#include "platform/feature/QelIProperty.h"
#include "platform/visu/QelIVisProperties.h"
#include "tests/support/FailedChecks.h"

namespace {

using Model = QelIAnnCalloutModel;
using Check = std::function<QelResult(Model&)>;

// One step on the model and the result it must give. Steps of a table run in order on the same
// callout, so a later one can read what an earlier one stored.
struct Case {
  const char* what;
  Check call;
  QelResult expected;
};

/// Reads a validated value and compares it with its default.
template <class T>
Check Reads(QelResult (Model::*getter)(T&), T expected) {
  // The arguments are captured by value because the check runs after this function has returned. A
  // wrong value turns the result into kQelFail, which no case expects, so comparing results covers
  // the value too.
  return [=](Model& model) {
    T value{};
    const QelResult result = (model.*getter)(value);
    return value == expected ? result : kQelFail;
  };
}

// T is deduced from both the setter and the value, so a literal must have the exact type of the
// setter's argument, such as 101u for an unsigned one. Otherwise the call does not compile.
template <class T>
Check Writes(QelResult (Model::*setter)(T), T value) {
  return [=](Model& model) { return (model.*setter)(value); };
}

class CalloutData : public CalloutDataTest {};

TEST_F(CalloutData, ANewCalloutReadsEveryDefault) {
  // The tolerance is itself the limit: extremity and corner lengths accept it, while the head and
  // tail lengths of the arrow refuse it.
  const double tolerance = GetDrwTolerance(QelDrwTolerance::Length);
  // The defaults are read first, because the writes further down change the same callout. Limits
  // are tried from both sides: head angles of 5 and 175 are taken, 4.999 and 175.001 refused.
  const Case cases[] = {
      {"ExtThick", Reads(&Model::GetExtThick, 4u), kQelOk},
      {"ExtLineType", Reads(&Model::GetExtLineType, 1u), kQelOk},
      {"ExtLength", Reads(&Model::GetExtLength, 5.0), kQelOk},
      {"ArrowPos", Reads(&Model::GetArrowPos, 50u), kQelOk},
      {"ArrowTailLength", Reads(&Model::GetArrowTailLength, 20.0), kQelOk},
      {"ArrowAttachMode", Reads(&Model::GetArrowAttachMode, false), kQelOk},
      {"ArrowHeadAngle", Reads(&Model::GetArrowHeadAngle, 30.0), kQelOk},
      {"ArrowHeadLength", Reads(&Model::GetArrowHeadLength, 3.0), kQelOk},
      {"ArrowSymbol", Reads(&Model::GetArrowSymbol, 0u), kQelOk},
      {"ArrowThick", Reads(&Model::GetArrowThick, 1u), kQelOk},
      {"CornersLength", Reads(&Model::GetCornersLength, 5.0), kQelOk},
      {"CutLineThick", Reads(&Model::GetCutLineThick, 1u), kQelOk},
      {"CutLineLineType", Reads(&Model::GetCutLineLineType, 4u), kQelOk},
      {"GlobalColor", Reads(&Model::GetStoredGlobalColor, std::uint32_t{255}), kQelOk},
      {"RepType", Reads(&Model::GetRepType, 0u), kQelOk},
      {"TextAttachMode", Reads(&Model::GetTextAttachMode, 0u), kQelOk},
      {"TextFreePos", Reads(&Model::GetTextFreePos, false), kQelOk},
      {"OffsetForPlane", Reads(&Model::GetStoredOffsetForPlane, 0.0), kQelOk},
      {"ViewScaleDependant", Reads(&Model::GetViewScaleDependant, true), kQelClassValue},
      {"ExtThick 0", Writes(&Model::SetExtThick, 0u), kQelInvalidArg},
      {"ExtThick 9", Writes(&Model::SetExtThick, 9u), kQelInvalidArg},
      {"ExtThick 8", Writes(&Model::SetExtThick, 8u), kQelOk},
      {"ExtThick read", Reads(&Model::GetExtThick, 8u), kQelOk},
      {"ArrowHeadAngle 5", Writes(&Model::SetArrowHeadAngle, 5.0), kQelOk},
      {"ArrowHeadAngle 175", Writes(&Model::SetArrowHeadAngle, 175.0), kQelOk},
      {"ArrowHeadAngle 4.999", Writes(&Model::SetArrowHeadAngle, 4.999), kQelInvalidArg},
      {"ArrowHeadAngle 175.001", Writes(&Model::SetArrowHeadAngle, 175.001), kQelInvalidArg},
      {"ExtLength at tolerance", Writes(&Model::SetExtLength, tolerance), kQelOk},
      {"CornersLength at tolerance", Writes(&Model::SetCornersLength, tolerance), kQelOk},
      {"ArrowHeadLength at tolerance", Writes(&Model::SetArrowHeadLength, tolerance),
       kQelInvalidArg},
      {"ArrowTailLength at tolerance", Writes(&Model::SetArrowTailLength, tolerance),
       kQelInvalidArg},
      {"ArrowPos 101", Writes(&Model::SetArrowPos, 101u), kQelInvalidArg},
      {"ArrowAttachMode 2", Writes(&Model::SetArrowAttachMode, 2), kQelInvalidArg},
      {"RepType 4", Writes(&Model::SetRepType, 4u), kQelInvalidArg},
      {"ViewScaleDependant", Writes(&Model::SetViewScaleDependant, QelBoolean{1}),
       kQelNotImplemented},
      {"ViewScaleDependant 2", Writes(&Model::SetViewScaleDependant, QelBoolean{2}),
       kQelInvalidArg},
  };
  // Each refused argument also records a failed check, ten in this table. The write that is not
  // implemented records none, so the count has to follow kQelInvalidArg alone.
  int refusals = 0;
  for (const Case& test : cases) {
    EXPECT_EQ(test.call(*model), test.expected) << test.what;
    refusals += test.expected == kQelInvalidArg;
  }
  EXPECT_EQ(TakeFailedChecks("BOOL IS FALSE"), refusals);
}

TEST_F(CalloutData, AStoredValueOutOfRangeReadsAsTheDefaultAndFails) {
  // The raw writer refuses it as the validated one does; a document may still hold it.
  EXPECT_EQ(model->SetStoredExtThick(12), kQelInvalidArg);
  // The generic property interface stores 12 without the range check, as if read from a document.
  // The validated getter then reports kQelUnexpected but still hands out a usable value, the
  // default of 4.
  EXPECT_EQ(QelIProperty_var(callout)->SetProperty("ExtThick", CORBAAny(std::uint16_t{12})),
            kQelOk);
  unsigned int thickness = 0;
  EXPECT_EQ(model->GetExtThick(thickness), kQelUnexpected);
  EXPECT_EQ(thickness, 4u);
  EXPECT_EQ(TakeFailedChecks(), 1);
  // Another type under the name is no value of the item.
  EXPECT_EQ(QelIProperty_var(callout)->SetProperty("ArrowPos", CORBAAny(7.0)), kQelOk);
  // Unlike a number out of range, a double under the name of an integer item counts as no value at
  // all, so the default of 50 comes back with kQelOk.
  unsigned int position = 0;
  EXPECT_EQ(model->GetArrowPos(position), kQelOk);
  EXPECT_EQ(position, 50u);
}

TEST_F(CalloutData, TheRawWritersStoreNothingThatTheValidatedOnesRefuse) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // NaN fails comparisons with both limits of a range, so it needs a case of its own. 1e300 is
  // finite and shows that the size is checked as well.
  for (const double value : {kNaN, kInf, -kInf, 1e300}) {
    EXPECT_EQ(model->SetStoredExtLength(value), kQelInvalidArg) << value;
    EXPECT_EQ(model->SetStoredArrowHeadAngle(value), kQelInvalidArg) << value;
    EXPECT_EQ(model->SetStoredOffsetForPlane(value), kQelInvalidArg) << value;
    EXPECT_EQ(model->SetStoredTextOffsetU(Model::First, value), kQelInvalidArg) << value;
    EXPECT_EQ(model->SetStoredExtremityOffset(Model::Second, value), kQelInvalidArg) << value;
  }
  EXPECT_EQ(model->SetStoredArrowSymbol(7), kQelInvalidArg);
  EXPECT_EQ(model->SetStoredRepType(4), kQelInvalidArg);
  EXPECT_EQ(model->SetStoredExtThick(0), kQelInvalidArg);
  EXPECT_EQ(model->SetStoredArrowPos(101), kQelInvalidArg);
  // Reading the properties themselves proves that nothing was stored. A getter could not tell,
  // since it gives the default for a missing item.
  for (const char* name : {"ExtLength", "ArrowHeadAngle", "OffsetForPlane", "FirstTextOffsetU",
                           "SecondExtremityOffset", "ArrowSymbol", "RepType", "ArrowPos"}) {
    EXPECT_EQ(QelIProperty_var(callout)->GetProperty(name), nullptr) << name;
  }
  // What the validated operations take still goes through.
  EXPECT_EQ(model->SetStoredExtLength(7), kQelOk);
  EXPECT_EQ(model->SetStoredArrowSymbol(3), kQelOk);
  EXPECT_EQ(model->SetStoredOffsetForPlane(-12.5), kQelOk);
}

TEST_F(CalloutData, AnExtremityOtherThanTheTwoIsRefused) {
  const auto bad = static_cast<Model::Extremity>(2);
  double u = 1;
  double v = 1;
  // The outputs start at 1 to show that a refused read clears them. The result differs by
  // operation: kQelInvalidArg from this raw getter, kQelUnexpected from the one that reads both
  // offsets.
  EXPECT_EQ(model->GetStoredTextOffsetU(bad, u), kQelInvalidArg);
  EXPECT_EQ(u, 0.0);
  EXPECT_EQ(model->SetTextOffset(bad, 1, 1), kQelInvalidArg);
  u = v = 1;
  EXPECT_EQ(model->GetTextOffset(bad, u, v), kQelUnexpected);
  EXPECT_EQ(u, 0.0);
  EXPECT_EQ(v, 0.0);
  EXPECT_EQ(model->SetExtremityOffset(bad, 1), kQelInvalidArg);
  // The four refused calls leave five failed checks, so a single bad extremity can be reported
  // more than once within one call.
  EXPECT_EQ(TakeFailedChecks(), 5);

  EXPECT_EQ(model->SetTextOffset(Model::Second, 3, -4), kQelOk);
  EXPECT_EQ(model->SetExtremityOffset(Model::First, 2), kQelOk);
  EXPECT_EQ(model->GetTextOffset(Model::Second, u, v), kQelOk);
  EXPECT_EQ(u, 3.0);
  EXPECT_EQ(v, -4.0);
  // An offset that was not written reads as 0 with kQelOk, which is why the second starts at 1
  // here.
  double first = 0;
  double second = 1;
  EXPECT_EQ(model->GetExtremityOffsets(first, second), kQelOk);
  EXPECT_EQ(first, 2.0);
  EXPECT_EQ(second, 0.0);
}

TEST_F(CalloutData, TheDefinitionMustBeOfTheCalloutsDocument) {
  // Starting from a non-null pointer shows that reading an absent definition clears the output. It
  // returns kQelFalse, which is distinct from an error.
  QelBaseUnknown_var definition = callout;
  EXPECT_EQ(model->GetStoredDefinition(definition), kQelFalse);
  EXPECT_FALSE(definition);

  const QelISpecObject_var here = NewFeature(DfAnnCalloutText);
  EXPECT_EQ(model->SetStoredDefinition(here), kQelOk);
  // Storing a definition puts the callout out of date, so an update has to follow.
  EXPECT_FALSE(callout->IsUpToDate());
  // A feature of the same type, but made in the container of a second document, is refused with
  // one failed check. The definition stored before it stays in place.
  DraftingDocument other(DftStandardName_ISO);
  const QelISpecObject_var elsewhere =
      QelOsmSUHandler(*QelLateType::Find(DfAnnCalloutText)).Instanciate(other.Container());
  EXPECT_EQ(model->SetStoredDefinition(elsewhere), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks(), 1);
  EXPECT_EQ(model->GetDefinition(definition), kQelOk);
  EXPECT_TRUE(definition == QelBaseUnknown_var(here));

  // The raw writer takes null as the way to unlink, whereas SetDefinition refuses it.
  EXPECT_EQ(model->SetStoredDefinition(nullptr), kQelOk);
  EXPECT_EQ(model->GetDefinition(definition), kQelFalse);
}

TEST_F(CalloutData, AColourIsCheckedThenGivenToBothTexts) {
  EXPECT_EQ(model->SetGlobalColor(256, 0, 0), kQelInvalidArg);
  TakeFailedChecks();
  std::uint32_t packed = 0;
  EXPECT_EQ(model->GetStoredGlobalColor(packed), kQelOk);
  EXPECT_EQ(packed, 255u);

  EXPECT_EQ(model->SetGlobalColor(255, 128, 0), kQelOk);
  EXPECT_EQ(model->GetStoredGlobalColor(packed), kQelOk);
  // Red, green and blue fill the bytes from the top, with 255 in the lowest: 255, 128, 0 gives FF,
  // 80, 00, FF. The default of 255 is therefore black.
  EXPECT_EQ(packed, 0xFF8000FFu);
  unsigned int rgb[3] = {};
  EXPECT_EQ(model->GetGlobalColor(rgb[0], rgb[1], rgb[2]), kQelOk);
  EXPECT_THAT(rgb, testing::ElementsAre(255u, 128u, 0u));
  for (const QelIDrwText_var& text : {FirstText(), SecondText()}) {
    QelVisPropertiesValues values;
    QelIVisProperties_var(text)->GetPropertiesAtt(values, QelVisPropertyType::Color,
                                                  QelVisGeometry::Lines);
    ASSERT_TRUE(values.color);
    EXPECT_EQ(values.color->red, 255);
    EXPECT_EQ(values.color->green, 128);
    EXPECT_EQ(values.color->blue, 0);
  }
}

/// A callout linked to the cut of a generated view, whose name its texts show.
class CalloutDefinition : public CalloutDataTest {
 protected:
  // The view is a member with an initializer, so it exists by the time this body runs and names
  // its cut through the editor.
  CalloutDefinition() { Editor()->SetCalloutName(QelUnicodeString("A")); }
  QelIDrwCalloutSpecEditor_var Editor() const { return definitionView; }
  static std::u16string Shown(const QelIDrwText_var& text) {
    QelUnicodeString shown;
    text->GetString(shown, 0, 0);
    return std::u16string(shown.View());
  }

  QelIView_var definitionView = document.AddView({.position = {300, 150}});
};

TEST_F(CalloutDefinition, LinkingShowsTheNameInBothTextsAndUnlinkingKeepsIt) {
  EXPECT_EQ(model->SetDefinition(definitionView), kQelOk);
  QelBaseUnknown_var definition;
  EXPECT_EQ(model->GetDefinition(definition), kQelOk);
  EXPECT_TRUE(definition == QelBaseUnknown_var(definitionView));
  EXPECT_EQ(Shown(FirstText()), u"A");
  EXPECT_EQ(Shown(SecondText()), u"A");
  // Renaming the cut reaches both texts through their links, with neither a new SetDefinition nor
  // an update of the callout.
  EXPECT_EQ(Editor()->SetCalloutName(QelUnicodeString("B")), kQelOk);
  EXPECT_EQ(Shown(FirstText()), u"B");
  EXPECT_EQ(Shown(SecondText()), u"B");

  // Removing the definition also takes the link out of the text, which keeps the last name shown
  // as its own characters.
  EXPECT_EQ(model->RemoveDefinition(), kQelOk);
  EXPECT_EQ(model->GetDefinition(definition), kQelFalse);
  QelListValQelBaseUnknown_var links;
  EXPECT_EQ(FirstText()->GetLinkedObjects(links), kQelOk);
  EXPECT_EQ(links.Size(), 0);
  EXPECT_EQ(Shown(FirstText()), u"B");
}

TEST_F(CalloutDefinition, RelinkingReplacesTheLinkOfEachText) {
  EXPECT_EQ(model->SetDefinition(definitionView), kQelOk);
  const QelIView_var another = document.AddView({.position = {300, -150}});
  QelIDrwCalloutSpecEditor_var(another)->SetCalloutName(QelUnicodeString("C"));
  // The old link has to go when the new one comes: with both left in place, a text would show AC.
  EXPECT_EQ(model->SetDefinition(another), kQelOk);
  for (const QelIDrwText_var& text : {FirstText(), SecondText()}) {
    QelListValQelBaseUnknown_var links;
    EXPECT_EQ(text->GetLinkedObjects(links), kQelOk);
    EXPECT_EQ(links.Size(), 1);
    EXPECT_EQ(Shown(text), u"C");
  }
}

TEST_F(CalloutDefinition, ATextOfTwoLinksHasItsFirstReplaced) {
  EXPECT_EQ(model->SetDefinition(definitionView), kQelOk);
  const QelIView_var another = document.AddView({.position = {300, -150}});
  QelIDrwCalloutSpecEditor_var(another)->SetCalloutName(QelUnicodeString("C"));
  QelBaseUnknown_var parameter;
  EXPECT_EQ(QelIDrwCalloutSpec_var(another)->GetCalloutParameter(parameter), kQelOk);
  // The second link adds its name behind the first, which gives AC. Relinking replaces the first
  // link and leaves this one, so the text then shows DC, and the surplus link is reported once.
  EXPECT_EQ(FirstText()->AddLink(0, parameter, {}), kQelOk);
  EXPECT_EQ(Shown(FirstText()), u"AC");

  const QelIView_var third = document.AddView({.position = {300, -300}});
  QelIDrwCalloutSpecEditor_var(third)->SetCalloutName(QelUnicodeString("D"));
  EXPECT_EQ(model->SetDefinition(third), kQelOk);
  EXPECT_EQ(TakeFailedChecks("More than 1 Attr Link found !"), 1);
  EXPECT_EQ(Shown(FirstText()), u"DC");
  EXPECT_EQ(Shown(SecondText()), u"D");
}

TEST_F(CalloutDefinition, OnlyACutCanBeADefinition) {
  // Null and an object that is not a cut are both refused with a failed check, and the callout is
  // left without a definition.
  EXPECT_EQ(model->SetDefinition(nullptr), kQelInvalidArg);
  EXPECT_EQ(model->SetDefinition(FirstText()), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks(), 2);
  QelBaseUnknown_var definition;
  EXPECT_EQ(model->GetDefinition(definition), kQelFalse);
}

}  // namespace
