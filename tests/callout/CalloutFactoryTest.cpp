/*
 * Makes section, projection and steps callouts through the factory of the view and through that of
 * the application, then reads them back through the toolbox, the model and the properties. The
 * fixture supplies the view, the section that serves as definition and the two usual end points. A
 * refused or failed creation must leave the handle empty, and counts of features or linked
 * callouts taken around such calls show that nothing stays behind. Calls that raise failed checks
 * are followed by TakeChecks, which collects them and, where the number matters, is compared with
 * it. The last suite repeats one test for several drafting standards.
 */
#include "QelAnnBuildStatusToolbox.h"
#include "QelAnnCalloutTextProxy.h"
#include "QelDrwTextSpan.h"
#include "QelIAnnCalloutModel.h"

#include "platform/annotation/QelIAnnCalloutProperties.h"
#include "platform/annotation/QelIDftAnnotationFactory.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/feature/QelIProperty.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/knowledge/QelIUjoParm.h"
#include "platform/system/QelEnvironment.h"
#include "platform/system/QelScopedValue.h"
#include "tests/callout/CalloutLinkFixture.h"

namespace {

// Adds to the link fixture what these tests share: reading a text, counting features, and turning
// a definition from a flat cut into one with steps.
class CalloutFactoryTest : public CalloutLinkFixture {
 protected:
  static std::string StringOf(const QelIDrwText_var& text) {
    QelUnicodeString string;
    text->GetString(string, kWholeText.start, kWholeText.end);
    return string.ToUtf8();
  }

  // Counts the features of the whole document, so it also shows leftovers that are not linked to
  // the section.
  int FeatureCount() const { return document.Document().ListFeatures().Size(); }

  // Gives the definition a profile of three vertices, (-40, 0), (0, 10) and (40, 0). From then on
  // it is accepted for a steps callout and refused for a section or projection callout with two
  // given ends.
  void DefineSteps(const QelIView_var& definition) const {
    QelIDrwCalloutSpecEditor_var(definition)
        ->SetCuttingProfile({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{-40, 0}, {0, 10}, {40, 0}});
  }
};

TEST_F(CalloutFactoryTest, PutsTheEndsOfASectionOnTheTraceOfItsPlaneSmallerFirst) {
  // Both orders of the same two points must give the same callout, from -50 to 50.
  for (const auto& [first, second] : {std::pair{kBelow, kAbove}, std::pair{kAbove, kBelow}}) {
    const QelIAnnCallout_var callout = NewSectionCallout(first, second);
    ASSERT_TRUE(callout);
    double t1 = 0;
    double t2 = 0;
    // The ends are kept as parameters along the trace of the plane, which is the line x = 0 here;
    // -50 and 50 stand for (0, -50) and (0, 50).
    EXPECT_EQ(QelAnnCalloutBuildToolbox::ReadExtremitiesParam(callout.Get(), t1, t2), kQelOk);
    EXPECT_DOUBLE_EQ(t1, -50);
    EXPECT_DOUBLE_EQ(t2, 50);
    const std::vector<QelMathPoint2D> points = PointsOf(callout);
    ASSERT_EQ(points.size(), 2U);
    EXPECT_NEAR(points[0].x, 0, 1e-9);
    EXPECT_NEAR(points[0].y, -50, 1e-9);
    EXPECT_NEAR(points[1].y, 50, 1e-9);

    QelBaseUnknown_var definition;
    EXPECT_EQ(callout->GetDefinition(definition), kQelOk);
    EXPECT_TRUE(definition && definition->IsEqual(section.Get()));
  }
  // One from each pass. The handle goes at the end of a pass, but the callout stays in the
  // document.
  EXPECT_EQ(CalloutsOf(section), 2);
}

TEST_F(CalloutFactoryTest, GivesBothTextsTheNameOfTheSectionAndFollowsIt) {
  const QelIAnnCallout_var callout = NewSectionCallout();
  QelIDrwText_var first;
  QelIDrwText_var second;
  ASSERT_EQ(QelAnnCalloutBuildToolbox::GetExtremititiesTexts(callout.Get(), first, second), kQelOk);
  EXPECT_EQ(StringOf(first), "A");
  EXPECT_EQ(StringOf(second), "A");

  QelBaseUnknown_var name;
  QelIDrwCalloutSpec_var(section)->GetCalloutParameter(name);
  // Changes the parameter that holds the name, not the texts. They follow at the next update of
  // the document.
  ASSERT_EQ(QelIUjoParm_var(name)->Valuate(QelUnicodeString(u"B")), kQelOk);
  document.Update();
  // Read through the handles taken before the change: the texts are updated in place, not
  // replaced.
  EXPECT_EQ(StringOf(first), "B");
  EXPECT_EQ(StringOf(second), "B");
}

TEST_F(CalloutFactoryTest, RefusesViewsAndDefinitionsThatTakeNoSuchCallout) {
  const int before = FeatureCount();
  QelIAnnCallout_var callout;
  // The section is still a valid flat cut here, so the refusal comes from the type of the view and
  // has a code of its own.
  view->SetViewType(QelViewType{12});
  EXPECT_EQ(factory->CreateSectionCallout(section.Get(), kBelow, kAbove, callout),
            kQelNotImplemented);
  view->SetViewType(QelViewType{16});
  // With a profile of several pieces, the two calls that take a pair of ends have no single trace
  // to put them on.
  DefineSteps(section);
  EXPECT_EQ(factory->CreateSectionCallout(section.Get(), kBelow, kAbove, callout), kQelInvalidArg);
  EXPECT_EQ(factory->CreateProjectionCallout(section.Get(), kBelow, kAbove, callout),
            kQelInvalidArg);
  EXPECT_EQ(factory->CreateSectionCallout(nullptr, kBelow, kAbove, callout), kQelInvalidArg);
  EXPECT_EQ(factory->CreateSectionCallout(section.Get(), nullptr, kAbove, callout), kQelInvalidArg);
  EXPECT_EQ(TakeChecks(), 2);
  // Back to a flat plane, for the opposite refusal: a steps callout needs a profile.
  QelIDrwCalloutSpecEditor_var(section)->SetCuttingPlane(CuttingPlaneAt(0));
  EXPECT_EQ(factory->CreateMultiPlaneSectionCallout(section.Get(), callout), kQelInvalidArg);
  // The unplaced projection takes any definition, and fails only when it cannot link to it.
  EXPECT_EQ(factory->CreateUnplacedProjectionCallout(document.Sheet().Get(), callout), kQelFail);
  EXPECT_EQ(TakeChecks("NULL handler"), 1);
  EXPECT_FALSE(callout);
  // None of the refusals above has added a feature.
  EXPECT_EQ(FeatureCount(), before);
}

TEST_F(CalloutFactoryTest, DeletesACalloutWhoseFirstBuildFails) {
  // A cutting plane parallel to the view crosses it nowhere.
  QelIDrwCalloutSpecEditor_var(section)->SetCuttingPlane({{0, 0, 5}, {1, 0, 0}, {0, 1, 0}});
  // Taken after the plane is changed, so that just the two creations below are measured.
  const int before = FeatureCount();
  QelIAnnCallout_var callout;
  EXPECT_EQ(factory->CreateUnplacedProjectionCallout(section.Get(), callout), kQelFail);
  EXPECT_EQ(factory->CreateSectionCallout(section.Get(), kBelow, kAbove, callout), kQelFail);
  EXPECT_FALSE(callout);
  EXPECT_EQ(FeatureCount(), before);
  // Deleting the failed callout also removes its link from the section.
  EXPECT_EQ(CalloutsOf(section), 0);
  TakeChecks();
}

TEST_F(CalloutFactoryTest, BuildsAStepsSectionAlongTheVerticesOfItsProfile) {
  DefineSteps(section);
  QelIAnnCallout_var callout;
  ASSERT_EQ(factory->CreateMultiPlaneSectionCallout(section.Get(), callout), kQelOk);
  // One point for each vertex of the profile.
  EXPECT_EQ(PointsOf(callout).size(), 3U);
  QelIAnnCallout_var projection;
  EXPECT_EQ(factory->CreateUnplacedProjectionCallout(section.Get(), projection), kQelOk);
  EXPECT_EQ(PointsOf(projection).size(), 3U);
  EXPECT_EQ(CalloutsOf(section), 2);
  // Its ends stay those of its startup, which has none.
  const QelIProperty_var startup =
      QelOsmSUHandler(DfAnnProjectionCallout, kQelCalloutCatalog).RetrieveSU();
  // GetProperty gives null for a property that is not there, so this checks that it is absent, not
  // that it holds zeros.
  EXPECT_FALSE(startup->GetProperty("ExtremitiesParam"));
  EXPECT_FALSE(QelIProperty_var(projection)->GetProperty("ExtremitiesParam"));
}

TEST_F(CalloutFactoryTest, IsMadeThroughTheFactoryOfTheApplicationToo) {
  const QelIDftAnnotationFactory_var application = view;
  QelBaseUnknown_var section1;
  QelBaseUnknown_var projection;
  // The ends are given upper one first, which this factory accepts too.
  EXPECT_EQ(application->CreateDftSectionCallout(section.Get(), kAbove, kBelow, section1), kQelOk);
  EXPECT_EQ(application->CreateDftUnplacedProjectionCallout(section.Get(), projection), kQelOk);
  // Without ends of its own, it builds between the presets, and says so.
  EXPECT_EQ(TakeChecks(), 1);
  // This factory hands out plain base handles, so the results are asked whether they are callouts.
  EXPECT_TRUE(QelAnswers<QelIAnnCallout>(section1) && QelAnswers<QelIAnnCallout>(projection));
  DefineSteps(section);
  QelBaseUnknown_var steps;
  EXPECT_EQ(application->CreateDftMultiPlaneSectionCallout(section.Get(), steps), kQelOk);
  QelBaseUnknown_var refused;
  // Refused because the definition now has steps, as with the other factory.
  EXPECT_EQ(application->CreateDftProjectionCallout(section.Get(), kAbove, kBelow, refused),
            kQelInvalidArg);
  EXPECT_FALSE(refused);
  // The section, the projection and the steps callout; the refused one adds no link.
  EXPECT_EQ(CalloutsOf(section), 3);
}

TEST_F(CalloutFactoryTest, APointThatCannotBeDrawnMakesNoCallout) {
  const QelIDftAnnotationFactory_var application = view;
  const int callouts = CalloutsOf(section);
  // 1e300 is finite, so a test for NaN and infinity alone would let it through. NAN and INFINITY
  // are floats; the braces turn them into doubles, since the list needs one type.
  for (const double bad : {double{NAN}, double{INFINITY}, -double{INFINITY}, 1e300}) {
    SCOPED_TRACE(bad);
    const double far[] = {bad, 50};
    QelBaseUnknown_var made;
    // The bad point is tried as the second end and then as the first, so that checking one end
    // alone is not enough.
    EXPECT_EQ(application->CreateDftSectionCallout(section.Get(), kBelow, far, made),
              kQelInvalidArg);
    EXPECT_EQ(application->CreateDftSectionCallout(section.Get(), far, kAbove, made),
              kQelInvalidArg);
    EXPECT_FALSE(made);
  }
  EXPECT_EQ(CalloutsOf(section), callouts);
}

TEST_F(CalloutFactoryTest, EveryCallOnADeletedCalloutFails) {
  const QelIAnnCallout_var callout = NewSectionCallout();
  // The interfaces are taken while the callout still exists. Their handles outlive its deletion,
  // and calls through them must return an error.
  const QelIAnnCalloutProperties_var properties = callout;
  const QelIAnnCalloutModel_var model = callout;
  QelDeleteFeature(callout);
  double length = 0;
  int mode = 0;
  EXPECT_TRUE(QelFailed(properties->MoveExtremity(0, {0, -60}, 1)));
  EXPECT_TRUE(QelFailed(properties->SetExtLength(5)));
  EXPECT_TRUE(QelFailed(properties->GetExtLength(length)));
  EXPECT_TRUE(QelFailed(properties->SetArrowAttachMode(1)));
  EXPECT_TRUE(QelFailed(properties->GetArrowAttachMode(mode)));
  EXPECT_TRUE(QelFailed(model->SetTextOffset(QelIAnnCalloutModel::First, 1, 1)));
}

TEST_F(CalloutFactoryTest, GivesNewProxiesForTheTextsAtEachCall) {
  const QelIAnnCallout_var callout = NewSectionCallout();
  QelBaseUnknown_var first;
  QelBaseUnknown_var second;
  ASSERT_EQ(callout->GetTexts(first, second), kQelOk);
  QelBaseUnknown_var again;
  QelBaseUnknown_var secondAgain;
  ASSERT_EQ(callout->GetTexts(again, secondAgain), kQelOk);
  // The proxies differ from call to call but stand for the same text, as the comparison of GetText
  // below shows. Code that compares texts must therefore compare what the proxies hold.
  EXPECT_NE(first.Get(), again.Get());
  const auto* proxy = QelCast<QelAnnCalloutTextProxy>(first.Get());
  const auto* other = QelCast<QelAnnCalloutTextProxy>(again.Get());
  ASSERT_TRUE(proxy && other);
  EXPECT_EQ(proxy->GetText(), other->GetText());
  EXPECT_NE(proxy->GetText(), QelCast<QelAnnCalloutTextProxy>(second.Get())->GetText());
}

// Run once more, in a program of its own, with both switches set.
TEST_F(CalloutFactoryTest, MarksOlderCalloutsAndBlanksNoTextsUnderTheSwitches) {
  // A callout counts as marked when the property exists, can be read as a 16-bit number and is 1.
  // A missing property counts as unmarked.
  const auto marked = [](const QelIAnnCallout_var& callout) {
    const CORBAAny* mark = QelIProperty_var(callout)->GetProperty("NewAlgoPosition");
    std::uint16_t value = 0;
    return mark && mark->Extract(value) && value == 1;
  };
  QelIAnnCallout_var older;
  {
    // The earlier version applies just while this callout is made; `current` below is made after
    // it has been put back.
    const QelScopedValue earlier(QelDrwAnnotVersioningToolbox::Current().component, 64209);
    older = NewSectionCallout();
  }
  // The mark takes both an older version and the switch. Without the switch the older callout is
  // unmarked as well.
  EXPECT_EQ(marked(older), QelIsSwitchSet("Qel_CPS_LA"));
  const QelIAnnCallout_var current = NewSectionCallout();
  EXPECT_FALSE(marked(current));

  QelIDrwText_var first;
  QelIDrwText_var second;
  ASSERT_EQ(QelAnnCalloutBuildToolbox::GetExtremititiesTexts(current.Get(), first, second), kQelOk);
  for (const QelIDrwText_var& text : {first, second}) {
    // -1 differs from the values expected below, so a parameter that was not written shows up.
    int version = -1;
    int backField = -1;
    int blanking = -1;
    text->GetTextParameter(QelDrwTextParameter::Version, version);
    text->GetTextParameter(QelDrwTextParameter::BackField, backField);
    text->GetTextParameter(QelDrwTextParameter::Blanking, blanking);
    EXPECT_EQ(version, QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion());
    EXPECT_EQ(backField, 1);
    // Without the switch, nothing is asked of the blanking.
    if (QelIsSwitchSet("Qel_CTNB_LA")) {
      EXPECT_EQ(blanking, 0);
    }
  }
}

/// The text attach modes of a section and of a projection callout; none leaves the startup's.
struct StandardCase {
  std::string_view standard;
  std::optional<unsigned> section;
  std::optional<unsigned> projection;
};

// Runs the link fixture under the standard named by the parameter, so the standard is in place
// before a callout is made.
class CalloutStandardTest : public CalloutLinkFixture,
                            public testing::WithParamInterface<StandardCase> {
 protected:
  CalloutStandardTest() : CalloutLinkFixture(GetParam().standard) {}

  static unsigned ModeOf(const QelBaseUnknown_var& callout) {
    // Not a mode in the table below, so a failed read cannot pass for one of those.
    unsigned mode = 99;
    QelIAnnCalloutModel_var(callout)->GetTextAttachMode(mode);
    return mode;
  }
  // The mode of the catalogue's startup, read in the same way as that of a callout. It is the
  // expected value when a standard sets none.
  static unsigned StartupMode(std::string_view startup) {
    return ModeOf(QelOsmSUHandler(startup, kQelCalloutCatalog).RetrieveSU());
  }
};

TEST_P(CalloutStandardTest, PlacesTheTextsAsTheStandardWants) {
  QelIAnnCallout_var projection;
  ASSERT_EQ(factory->CreateProjectionCallout(section.Get(), kBelow, kAbove, projection), kQelOk);
  EXPECT_EQ(ModeOf(NewSectionCallout()),
            GetParam().section.value_or(StartupMode(DfAnnSectionCallout)));
  EXPECT_EQ(ModeOf(projection),
            GetParam().projection.value_or(StartupMode(DfAnnProjectionCallout)));
}

// JIS has different modes for the two kinds, so mixing them up would show there. DIN sets neither,
// which covers the fallback to the startups.
INSTANTIATE_TEST_SUITE_P(Standards, CalloutStandardTest,
                         testing::Values(StandardCase{DftStandardName_ISO, 1, 1},
                                         StandardCase{DftStandardName_ANSI, 1, 1},
                                         StandardCase{DftStandardName_ASME, 1, 1},
                                         StandardCase{DftStandardName_JIS, 2, 3},
                                         StandardCase{"DIN", std::nullopt, std::nullopt}));

}  // namespace
