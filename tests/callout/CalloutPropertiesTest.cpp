// The display values of a callout as the host changes them: what this interface refuses itself,
// and that every change it passes on is followed by one modify event.

#include <limits>

#include "CalloutDataFixture.h"

#include "platform/annotation/QelIAnnCalloutProperties.h"
#include "platform/knowledge/QelIInstance.h"
#include "tests/support/FailedChecks.h"

namespace {

class CalloutProperties : public CalloutDataTest {
 protected:
  // A second interface on the callout of the base fixture, so what is set here can be read back
  // through `model` or QelIInstance.
  QelIAnnCalloutProperties_var properties = callout;
};

TEST_F(CalloutProperties, CodesOutsideTheirRangeAreRefusedWithoutAnEvent) {
  // The casts make codes that the interface refuses before the data sees them. Each of the five
  // calls leaves one failed check, and `modifies` stays 0.
  EXPECT_EQ(properties->SetArrowSymbol(static_cast<QelAnnCalloutArrowSymbol>(-1)), kQelInvalidArg);
  EXPECT_EQ(properties->SetArrowSymbol(static_cast<QelAnnCalloutArrowSymbol>(4)), kQelInvalidArg);
  EXPECT_EQ(properties->SetRepType(static_cast<QelAnnCalloutRepType>(4)), kQelInvalidArg);
  EXPECT_EQ(properties->SetTextAttachMode(static_cast<QelAnnCalloutTextAttachMode>(4)),
            kQelInvalidArg);
  EXPECT_EQ(properties->SetArrowAttachMode(2), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks(), 5);
  EXPECT_EQ(modifies, 0);

  // The data refuses a negative rule of placement.
  EXPECT_EQ(properties->SetTextAttachMode(static_cast<QelAnnCalloutTextAttachMode>(-1)),
            kQelInvalidArg);
  TakeFailedChecks();
  // Unlike -1 for the arrow symbol, this -1 is passed on and refused only by the data, so the
  // event is sent all the same. The count is never reset within a test: it goes from 0 to 1 here
  // and to 2 below.
  EXPECT_EQ(modifies, 1);

  EXPECT_EQ(properties->SetArrowSymbol(QelAnnCalloutArrowSymbol::Closed), kQelOk);
  EXPECT_EQ(modifies, 2);
  QelAnnCalloutArrowSymbol symbol{};
  EXPECT_EQ(properties->GetArrowSymbol(symbol), kQelOk);
  EXPECT_EQ(symbol, QelAnnCalloutArrowSymbol::Closed);
}

TEST_F(CalloutProperties, AValueThatTheDataRefusesStillSendsTheEvent) {
  // A thickness of 9 gets as far as the data, which refuses it: the caller sees the error, one
  // event is sent, and the old thickness of 4 stays.
  EXPECT_EQ(properties->SetExtThick(9), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks(), 1);
  EXPECT_EQ(modifies, 1);
  unsigned int thickness = 0;
  EXPECT_EQ(properties->GetExtThick(thickness), kQelOk);
  EXPECT_EQ(thickness, 4u);

  // A callout without cutting line has no geometry to recompute.
  EXPECT_EQ(properties->SetViewScaleDependant(true), kQelNotImplemented);
  TakeFailedChecks();
  EXPECT_EQ(modifies, 2);
  bool dependant = false;
  // The flag was stored although the setter answered kQelNotImplemented, so that status does not
  // mean that nothing changed. The getter has a status of its own, kQelClassValue, and not kQelOk.
  EXPECT_EQ(properties->GetViewScaleDependant(dependant), kQelClassValue);
  EXPECT_TRUE(dependant);

  // A flag is 0 or 1: the data refuses any other value and stores nothing.
  EXPECT_EQ(properties->SetViewScaleDependant(2), kQelInvalidArg);
  EXPECT_EQ(properties->SetTextFreePos(2), kQelInvalidArg);
  TakeFailedChecks();
  // Each of the two refused flags was passed on and sent its event, which takes the count from 2
  // to 4.
  EXPECT_EQ(modifies, 4);
  // Starting from true shows that the getter wrote the false expected below.
  bool free = true;
  EXPECT_EQ(properties->GetTextFreePos(free), kQelOk);
  EXPECT_FALSE(free);
}

TEST_F(CalloutProperties, AColourIsStoredPackedAndShownToRulesAndFormulas) {
  const QelIInstance_var instance = callout;
  EXPECT_EQ(instance->GetValue("Color")->AsString(), "#000000");
  EXPECT_EQ(properties->SetGlobalColor(255, 128, 0), kQelOk);
  EXPECT_EQ(modifies, 1);
  std::uint32_t packed = 0;
  EXPECT_EQ(model->GetStoredGlobalColor(packed), kQelOk);
  // Red is in the highest byte, then green, then blue, and the lowest byte is FF: 255, 128, 0
  // gives FF, 80, 00, FF. The string for rules leaves out that last byte.
  EXPECT_EQ(packed, 0xFF8000FFu);
  EXPECT_EQ(instance->GetValue("Color")->AsString(), "#FF8000");
  EXPECT_FALSE(instance->GetValue("color"));
}

TEST_F(CalloutProperties, TheArrowPointOfABadExtremityIsZero) {
  // The point starts away from zero, so the test sees that a refused call still writes its output.
  QelMathPoint2D point{7, 7};
  EXPECT_EQ(properties->GetArrowPointOnExtremity(2, point), kQelInvalidArg);
  EXPECT_EQ(point, (QelMathPoint2D{0, 0}));
  EXPECT_EQ(properties->MoveExtremity(-1, {}, 0), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks(), 2);
}

TEST_F(CalloutProperties, TheOffsetForThePlaneIsStoredAndUpdatesTheCallout) {
  EXPECT_EQ(properties->SetOffsetForPlane(-2.5), kQelOk);
  double offset = 0;
  EXPECT_EQ(properties->GetOffsetForPlane(offset), kQelOk);
  EXPECT_EQ(offset, -2.5);
  // No update is asked for in this test, so the setter itself must leave the callout up to date.
  EXPECT_TRUE(callout->IsUpToDate());
  // What is no length would put the cutting line nowhere.
  for (const double refused : {std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(), -1e9, 1e9}) {
    EXPECT_EQ(properties->SetOffsetForPlane(refused), kQelInvalidArg) << refused;
    // One failed check per refusal, and -2.5 must stay. A negative offset is valid, but 1e9 is
    // refused with either sign although it is finite.
    EXPECT_EQ(TakeFailedChecks(), 1);
    EXPECT_EQ(properties->GetOffsetForPlane(offset), kQelOk);
    EXPECT_EQ(offset, -2.5);
  }
}

}  // namespace
