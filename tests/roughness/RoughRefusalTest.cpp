// What a roughness symbol answers once it is deleted, and what it refuses to store.

#include <cmath>

#include "QelIAnnFactory.h"

#include "platform/annotation/QelIDftRough.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "tests/support/ViewTest.h"

namespace {

// Each test runs on a symbol of its own, since GoogleTest builds a new fixture object for each
// one. The member `rough` is created while the fixture is constructed, so `view` must be usable
// once the base class is built.
class RoughRefusal : public ViewTest {
 protected:
  QelIDftRough_var NewRough() const {
    QelIDftRough_var made;
    constexpr double kPosition[] = {50, 80};
    // An ASSERT macro would not compile in a function that returns a value, so a failed creation
    // is only recorded here.
    EXPECT_EQ(QelIAnnFactory_var(view)->CreateDftRough(kPosition, made.Out()), kQelOk);
    return made;
  }

  QelIDftRough_var rough = NewRough();
};

TEST_F(RoughRefusal, EveryCallOnADeletedSymbolFailsAndHandsOutNothing) {
  // Taken while the symbol still exists, so that the second interface can also be called after the
  // deletion.
  const QelIDrwTextProperties_var properties = rough;
  QelDeleteFeature(rough);
  bool flag = false;
  int value = 0;
  QelIDftTextRange_var range;
  // Whichever type the symbol held, 0 or 1 differs from it, so a shortcut for an unchanged value
  // cannot hide a missing refusal.
  EXPECT_TRUE(QelFailed(rough->SetType(0)));
  EXPECT_TRUE(QelFailed(rough->SetType(1)));
  EXPECT_TRUE(QelFailed(rough->GetType(&value)));
  EXPECT_TRUE(QelFailed(rough->SetAllAround(false)));
  EXPECT_TRUE(QelFailed(rough->GetAllAround(&flag)));
  EXPECT_TRUE(QelFailed(rough->SetSpecificationLine(true)));
  EXPECT_TRUE(QelFailed(rough->SetInverted(true)));
  EXPECT_TRUE(QelFailed(rough->GetInverted(&flag)));
  EXPECT_TRUE(QelFailed(rough->SetLayMode(2)));
  EXPECT_TRUE(QelFailed(rough->GetLayMode(&value)));
  EXPECT_TRUE(QelFailed(properties->SetBlanking(0)));
  EXPECT_TRUE(QelFailed(properties->SetBlanking(1)));
  EXPECT_TRUE(QelFailed(properties->GetBlanking(value)));
  EXPECT_TRUE(QelFailed(properties->SetAnchorPoint(36)));
  EXPECT_TRUE(QelFailed(properties->SetFontSize(5)));
  EXPECT_TRUE(QelFailed(rough->GetText(1, range.Out())));
  // `range` starts out empty, so only the failed call could have filled it.
  EXPECT_FALSE(range);
  EXPECT_TRUE(QelFailed(rough->GetLayRange(range.Out())));
  EXPECT_FALSE(range);
}

TEST_F(RoughRefusal, ARatioThatIsNoNumberIsRefusedAndNothingIsStored) {
  const QelIDrwTextProperties_var properties = rough;
  double before = 0;
  ASSERT_TRUE(QelSucceeded(properties->GetFontRatio(before)));
  // 1e300 is finite as a double but far beyond the largest float, about 3.4e38.
  for (const double bad : {double{NAN}, double{INFINITY}, -double{INFINITY}, 1e300}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(properties->SetFontRatio(bad), kQelInvalidArg);
    double after = 0;
    EXPECT_TRUE(QelSucceeded(properties->GetFontRatio(after)));
    // A stored NaN would fail this too, as NaN equals nothing.
    EXPECT_EQ(after, before);
  }
}

}  // namespace
