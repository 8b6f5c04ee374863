/*
 * Checks what the platform's services do with a callout: alias, isolation, copy and paste, colour
 * substitution and display properties. Most link tests follow one path: make a callout, isolate or
 * paste it, then move the section's cut from x = 0 to 10 and rename it from A to B, and force a
 * rebuild. A linked callout then shows the new cut and name, while an isolated one keeps its old
 * line, texts and colour. The rebuild has to come after the change, or an unchanged callout would
 * prove nothing.
 */
#include "QelAnnBuildStatusToolbox.h"
#include "QelDrwTextSpan.h"

#include "platform/annotation/QelAnnSubstituteColorAdapter.h"
#include "platform/annotation/QelClipboard.h"
#include "platform/drafting/QelIAnnIsolate.h"
#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/knowledge/QelIInstance.h"
#include "platform/knowledge/QelIUjoParm.h"
#include "platform/visu/QelIVisProperties.h"
#include "tests/callout/CalloutLinkFixture.h"

namespace {

// Holds the three components so that one comparison covers them all; the defaulted operator
// compares member by member.
struct Colour {
  unsigned red;
  unsigned green;
  unsigned blue;
  bool operator==(const Colour&) const = default;
};

class CalloutServicesTest : public CalloutLinkFixture {
 protected:
  using Strings = std::pair<std::string, std::string>;

  static bool IsIsolated(const QelBaseUnknown_var& callout) {
    return QelIInstance_var(callout)->GetValue("Isolated")->AsBoolean();
  }

  /// The strings of the callout's two texts, "" for a missing one.
  static Strings TextsOf(const QelBaseUnknown_var& callout) {
    QelIDrwText_var first;
    QelIDrwText_var second;
    QelAnnCalloutBuildToolbox::GetExtremititiesTexts(callout.Get(), first, second);
    const auto stringOf = [](const QelIDrwText_var& text) {
      QelUnicodeString string;
      // A missing text is skipped, so its string stays empty and a comparison with the expected
      // pair fails instead of the test crashing.
      if (text) text->GetString(string, kWholeText.start, kWholeText.end);
      return string.ToUtf8();
    };
    return {stringOf(first), stringOf(second)};
  }

  /// Moves the cut and renames the section; a callout that still follows them is rebuilt.
  void MoveAndRenameTheSection() {
    // The name is changed through its parameter and not through the editor, as a user's formula or
    // edit of the parameter would. The ASSERT below leaves only this helper, so the calling test
    // goes on even when it fails.
    QelIDrwCalloutSpecEditor_var(section)->SetCuttingPlane(CuttingPlaneAt(10));
    QelBaseUnknown_var name;
    QelIDrwCalloutSpec_var(section)->GetCalloutParameter(name);
    ASSERT_EQ(QelIUjoParm_var(name)->Valuate(QelUnicodeString(u"B")), kQelOk);
    document.Update();
  }

  static void Rebuild(const QelBaseUnknown_var& callout) {
    // The callout is marked out of date first, so that Update has a reason to rebuild it.
    QelISpecObject_var(callout)->SetUpToDate(false);
    QelISpecObject_var(callout)->Update();
  }

  static constexpr Colour kOrange{255, 128, 0};

  static bool HasDefinition(const QelIAnnCallout_var& callout) {
    QelBaseUnknown_var definition;
    // Both are asked for: once isolated, the callout answers kQelFalse and gives a null
    // definition.
    return callout->GetDefinition(definition) == kQelOk && definition;
  }

  static Colour ColourOf(const QelBaseUnknown_var& callout) {
    Colour colour{};
    QelIAnnCalloutModel_var(callout)->GetGlobalColor(colour.red, colour.green, colour.blue);
    return colour;
  }

  /// The one callout pasted into `target`.
  static QelIAnnCallout_var Pasted(const QelIAnnCallout_var& callout, const QelIView_var& target) {
    QelClipboard clipboard;
    EXPECT_EQ(clipboard.Copy({callout}), kQelOk);
    const QelListValQelBaseUnknown_var copies = clipboard.Paste(target.Get());
    // EXPECT is used because an ASSERT cannot return from a function with a result; the empty list
    // is therefore handled below. The list counts from 1, so its first element is copies[1].
    EXPECT_EQ(copies.Size(), 1);
    return copies.IsEmpty() ? nullptr : QelIAnnCallout_var(copies[1]);
  }
};

TEST_F(CalloutServicesTest, IsShownUnderItsAlias) {
  const QelIAlias_var alias = NewSectionCallout();
  // A new callout already has a name to show before anyone sets one.
  const QelUnicodeString standard = alias->GetAlias();
  EXPECT_FALSE(standard.IsEmpty());
  alias->SetAlias(u"Section A");
  EXPECT_EQ(alias->GetAlias(), QelUnicodeString(u"Section A"));
}

TEST_F(CalloutServicesTest, KeepsItsCuttingLineColourAndTextsOnceIsolated) {
  const QelIAnnCallout_var callout = NewSectionCallout();
  QelIAnnCalloutModel_var(callout)->SetGlobalColor(kOrange.red, kOrange.green, kOrange.blue);
  const std::vector<QelMathPoint2D> points = PointsOf(callout);
  EXPECT_EQ(QelIAnnIsolate_var(callout)->Isolate(QelIAnnIsolate::ModeToIsolate::All), kQelOk);
  EXPECT_TRUE(IsIsolated(callout));
  // The variable starts with the section in it, so the null expected below shows that
  // GetDefinition cleared it.
  QelBaseUnknown_var definition = section;
  EXPECT_EQ(callout->GetDefinition(definition), kQelFalse);
  EXPECT_FALSE(definition);
  // Isolating also withdraws the registration; otherwise the section would still list a callout
  // that no longer follows it.
  EXPECT_EQ(CalloutsOf(section), 0);
  EXPECT_FALSE(QelIAnnIsolate_var(callout)->HaveExternalConnector());

  MoveAndRenameTheSection();
  // The forced rebuild is what gives the next three checks their meaning: the line, texts and
  // colour must come from what the callout holds itself, not from the changed section.
  Rebuild(callout);
  EXPECT_EQ(PointsOf(callout), points);
  EXPECT_EQ(TextsOf(callout), (Strings{"A", "A"}));
  EXPECT_EQ(ColourOf(callout), kOrange);

  // Linked again, it registers once and stays marked.
  EXPECT_EQ(QelIAnnCalloutModel_var(callout)->SetDefinition(section), kQelOk);
  EXPECT_EQ(CalloutsOf(section), 1);
  // Setting the definition has already connected the callout, so this call must find the
  // registration and add no second one.
  EXPECT_EQ(QelIDrwSubscriber_var(callout)->DoConnection(), kQelOk);
  EXPECT_EQ(CalloutsOf(section), 1);
  EXPECT_TRUE(IsIsolated(callout));
}

TEST_F(CalloutServicesTest, StaysLinkedWhenPastedIntoItsOwnDocument) {
  const QelIAnnCallout_var copy = Pasted(NewSectionCallout(), view);
  ASSERT_TRUE(copy);
  EXPECT_TRUE(HasDefinition(copy));
  EXPECT_FALSE(IsIsolated(copy));
  // The copy registers on its own beside the original, which makes two.
  EXPECT_EQ(CalloutsOf(section), 2);
  MoveAndRenameTheSection();
  Rebuild(copy);
  // The size is asserted before the first vertex is read, since indexing an empty vector is
  // undefined.
  ASSERT_EQ(PointsOf(copy).size(), 2U);
  EXPECT_NEAR(PointsOf(copy)[0].x, 10, 1e-9);
  EXPECT_EQ(TextsOf(copy), (Strings{"B", "B"}));
}

TEST_F(CalloutServicesTest, IsIsolatedWhenPastedIntoAnotherDocument) {
  const QelIAnnCallout_var callout = NewSectionCallout();
  QelIAnnCalloutModel_var(callout)->SetGlobalColor(kOrange.red, kOrange.green, kOrange.blue);
  const std::vector<QelMathPoint2D> points = PointsOf(callout);
  // A second document, which has no section to link to, so the pasted callout has to stand on its
  // own.
  DraftingDocument other;
  const QelIAnnCallout_var copy = Pasted(callout, other.AddView());
  ASSERT_TRUE(copy);
  EXPECT_FALSE(HasDefinition(copy));
  EXPECT_TRUE(IsIsolated(copy));
  EXPECT_FALSE(IsIsolated(callout));
  // Only the original is registered; the copy must not reach back into the first document.
  EXPECT_EQ(CalloutsOf(section), 1);

  MoveAndRenameTheSection();
  Rebuild(copy);
  EXPECT_EQ(PointsOf(copy), points);
  EXPECT_EQ(TextsOf(copy), (Strings{"A", "A"}));
  EXPECT_EQ(ColourOf(copy), kOrange);
  // The original follows still.
  Rebuild(callout);
  EXPECT_NEAR(PointsOf(callout)[0].x, 10, 1e-9);
  EXPECT_EQ(TextsOf(callout), (Strings{"B", "B"}));
}

TEST_F(CalloutServicesTest, SubstitutesItsColourOnlyForTheOldOne) {
  const QelIAnnCallout_var callout = NewSectionCallout();
  const QelIAnnCalloutModel_var model = callout;
  const QelI2DSubstituteColor_var substitute = callout;
  model->SetGlobalColor(0, 0, 0);
  // The first four numbers are the old colour and the last four the new one. Blue is asked for and
  // the callout is black, so nothing changes, yet the answer is still kQelOk.
  EXPECT_EQ(substitute->SubstituteColor(0, 0, 255, 255, 255, 0, 0, 255), kQelOk);
  EXPECT_EQ(ColourOf(callout), (Colour{0, 0, 0}));
  // Black matches now and becomes red. The fourth number of each colour, 0 and 7 here, does not
  // show in the colour read back.
  EXPECT_EQ(substitute->SubstituteColor(0, 0, 0, 0, 255, 0, 0, 7), kQelOk);
  EXPECT_EQ(ColourOf(callout), (Colour{255, 0, 0}));
  EXPECT_EQ(substitute->SubstituteColor(255, 0, 0, 0, 255, 0, 0, 0), kQelOk);
  EXPECT_EQ(ColourOf(callout), (Colour{255, 0, 0}));
}

TEST_F(CalloutServicesTest, HasOneGeometryForLayerVisibilityAndPicking) {
  const QelIVisProperties_var properties = NewSectionCallout();
  for (const QelVisPropertyType type :
       {QelVisPropertyType::Layer, QelVisPropertyType::Show, QelVisPropertyType::Pick}) {
    // Both outputs start with values other than the expected ones, so a call that answered kQelOk
    // without writing them would fail.
    QelVisGeometry geometry = QelVisGeometry::Lines;
    QelVisSubElement sub = QelVisSubElement::Texts;
    EXPECT_EQ(properties->GetKindGeometry(type, geometry, sub), kQelOk);
    EXPECT_EQ(geometry, QelVisGeometry::General);
    EXPECT_EQ(sub, QelVisSubElement::Whole);
  }
  QelVisGeometry geometry = QelVisGeometry::Lines;
  QelVisSubElement sub = QelVisSubElement::Texts;
  EXPECT_EQ(properties->GetKindGeometry(QelVisPropertyType{5}, geometry, sub), kQelFail);
  // For a type of property that it does not know the callout fails and leaves the output as the
  // caller had it.
  EXPECT_EQ(geometry, QelVisGeometry::Lines);
  EXPECT_EQ(properties->IsGeometrySupported(QelVisGeometry::General), kQelOk);
  EXPECT_EQ(properties->IsGeometrySupported(QelVisGeometry::Lines), kQelFail);
}

}  // namespace
