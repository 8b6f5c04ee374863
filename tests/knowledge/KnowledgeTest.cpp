/*
 * Checks how parameters are created, shown, changed, copied and owned, and which formula bodies
 * are accepted. The fixture gives each test its own document, whose container is both the
 * parameter factory and the place where annotations, bodies and instances are created. The formula
 * test needs no document and uses the volatile factory instead.
 */
#include <limits>

#include "platform/feature/QelDocument.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelOsmSUHandler.h"
#include "platform/feature/QelSpecCopy.h"
#include "platform/knowledge/QelIUjoParmFactory.h"
#include "platform/knowledge/QelIUjoRelation.h"
#include "platform/knowledge/QelUjoInstanceAdapter.h"
#include "tests/support/Test.h"

namespace {

using Keys = QelKeySetDraftCatalog;

// The members are initialised in this order: the container comes from the document and the factory
// from the container, so reordering them would read a reference not yet set.
class Knowledge : public testing::Test {
 protected:
  QelRef<QelDocument> document = QelMake<QelDocument>();
  QelIContainer_var container = document->GetContainer();
  QelIUjoParmFactory_var factory = container;
};

// The shown text carries the unit, the content leaves it out. Numbers are rounded and lose
// trailing zeros: 2/3 gives 0.667, and -0.0001 gives 0 without a minus sign. The enumeration index
// counts from 1, so 2 selects High.
TEST_F(Knowledge, ShowsValuesWithAndWithoutUnit) {
  const struct {
    QelIUjoParm_var parameter;
    QelUnicodeString shown, content;
  } cases[] = {
      {factory->CreateLength("p", 12.5), "12.5mm", "12.5"},
      {factory->CreateLength("p", 100), "100mm", "100"},
      {factory->CreateAngle("p", -0.0001), "0deg", "0"},
      {factory->CreateReal("p", 2.0 / 3), "0.667", "0.667"},
      {factory->CreateString("p", "Steel"), "Steel", "Steel"},
      {factory->CreateBoolean("p", false), "false", "false"},
      {factory->CreateEnumere("p", {"Low", "High"}, 2), "High", "High"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(each.parameter->Show(), each.shown);
    EXPECT_EQ(each.parameter->Content(), each.content);
  }
  // The largest double has 309 digits before the point; with the minus sign that makes 310, so no
  // decimals are written.
  EXPECT_EQ(QelUjoFormat::Decimal(-std::numeric_limits<double>::max()).GetLengthInChar(), 310);
}

TEST_F(Knowledge, AScaleIsShownAsARatio) {
  const QelIUjoParm_var scale = factory->CreateReal("Scale", 0.4);
  scale->SetFormat(QelMake<QelUjoRatioFormat>());
  // Below 1 the ratio starts with 1, and the other side is 1 / 0.4 = 2.5.
  EXPECT_EQ(scale->Show(), "1:2.5");
  scale->Valuate(5.0);
  EXPECT_EQ(scale->Content(), "5:1");
}

TEST_F(Knowledge, OnlyANewValueOfTheRightTypeIsAnnounced) {
  const QelIUjoParm_var level = factory->CreateEnumere("Level", {"Low", "High"}, 1);
  int changes = 0;
  AddCallback(document.Get(), level.Get(), QelIParmEvents::GetChangeEvent(),
              [&](auto&, auto&) { ++changes; });
  // Setting the current value again succeeds silently; 3 lies past the two entries, and a string
  // is refused even when it spells one of them.
  EXPECT_EQ(level->Valuate(1.0), kQelOk);
  EXPECT_EQ(level->Valuate(3.0), kQelInvalidArg);
  EXPECT_EQ(level->Valuate("High"), kQelInvalidArg);
  EXPECT_EQ(changes, 0);
  level->Valuate(2.0);
  EXPECT_EQ(changes, 1);
}

TEST_F(Knowledge, AParameterIsVolatileOnlyWithoutADocument) {
  EXPECT_TRUE(QelUjo_IsVolatile(QelParmDictionary::GetVolatileFactory()->CreateReal("p", 1)));
  const QelIUjoParm_var stored = factory->CreateReal("p", 1);
  // A parameter made before the close still counts as stored, while the factory gives null from
  // then on.
  document->Close();
  EXPECT_FALSE(QelUjo_IsVolatile(stored));
  EXPECT_FALSE(factory->CreateReal("p", 1));
}

TEST_F(Knowledge, ACopyOfAnAnnotationHasItsOwnActivity) {
  const QelISpecAttrAccess_var original =
      QelOsmSUHandler("DrwBalloon", kQelDraftCatalog).Instanciate(container);
  EXPECT_TRUE(QelIActivateInternal_var(original)->IsActive());
  const QelAttrKey key = Keys::GetKeyDrwAnnotationComponentInactivationFlag();
  original->SetSpecObject(key, factory->CreateBoolean("Activity", true));
  const QelISpecAttrAccess_var copy = InstanciateForCopy(original, container);

  const QelIUjoParm_var activity = QelUjo_GetAttributeValue(copy, key);
  EXPECT_EQ(activity->Name(), "Activity");
  // 0.0 means false here. If the copy shared its parameter with the original, both would turn
  // inactive.
  activity->Valuate(0.0);
  EXPECT_FALSE(QelIActivateInternal_var(copy)->IsActive());
  EXPECT_TRUE(QelIActivateInternal_var(original)->IsActive());
}

TEST_F(Knowledge, AnInstancePublishesItsParameters) {
  const QelIParmPublisher_var body = QelUjo_CreateBody(container, "Body");
  const QelIInstance_var hole = QelUjo_CreateInstance(container, "Hole", "Hole.1");
  const QelIUjoParm_var depth = factory->CreateLength("Depth", 8);
  body->Append(hole);
  QelIParmPublisher_var(hole)->Append(depth);

  EXPECT_TRUE(hole->GetValue("Depth") == depth);
  EXPECT_FALSE(hole->GetValue("depth"));
  EXPECT_TRUE(hole->GetOwner() == body);
  const QelITypeDictionary_var types = QelGlobalFunctions::GetTypeDictionary();
  EXPECT_TRUE(hole->IsSupporting(types->FindType("Hole")) == hole);
  EXPECT_FALSE(hole->IsSupporting(types->FindType("DrwText")));

  QelListValQelISpecObject_var parameters;
  body->GetDirectChildren(QelIUjoParm::ClassName(), parameters);
  // The depth lies one level below the hole, so only the search through all levels finds it.
  EXPECT_TRUE(parameters.IsEmpty());
  body->GetAllChildren(QelIUjoParm::ClassName(), parameters);
  EXPECT_TRUE(parameters == QelListValQelISpecObject_var{depth});

  QelList<QelIType_var> supported;
  hole->ListSupportedTypes(supported);
  ASSERT_EQ(supported.Size(), 1);
  EXPECT_EQ(supported[1]->Name(), "Hole");
  const QelIParmPublisher_var publisher = hole;
  EXPECT_TRUE(publisher->AllowUserAppend());
  EXPECT_TRUE(publisher->GetContainer() == container);
  EXPECT_EQ(publisher->RemoveChild(hole), kQelFail) << "not one of its children";
  EXPECT_EQ(publisher->RemoveChild(depth), kQelOk);
  EXPECT_FALSE(hole->GetValue("Depth"));
}

TEST(Formula, ABadBodyIsReportedUnlessErrorsAreMuted) {
  const QelIUjoRelationFactory_var factory = QelParmDictionary::GetVolatileFactory();
  const auto wellFormed = [&](const char* body) {
    return QelIUjoRelationExp_var(factory->CreateFormula("f", nullptr, body))->IsWellFormed();
  };
  EXPECT_TRUE(wellFormed("f(x) + \")\""));
  // These brackets balance in number but close before they open. In the body above, the quoted
  // bracket is not counted.
  EXPECT_FALSE(wellFormed(")x("));
  EXPECT_EQ(TakeFailedChecks("Syntax error"), 1);
  // The error manager is one shared instance, so the muting has to be undone for the tests that
  // follow.
  QelLifErrorManager::Instance().Mute();
  EXPECT_FALSE(wellFormed(" "));
  QelLifErrorManager::Instance().Unmute();
}

}  // namespace
