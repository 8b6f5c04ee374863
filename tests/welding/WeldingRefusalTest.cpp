// What a welding symbol answers once it is deleted, and which codes and values it refuses.

#include <cmath>

#include "QelIAnnFactory.h"

#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDftWelding.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "tests/support/ViewTest.h"

namespace {

class WeldingRefusal : public ViewTest {
 protected:
  QelIDftWelding_var NewWelding() const {
    constexpr double kPosition[] = {10, 20};
    QelIDftWelding_var made;
    EXPECT_EQ(QelIAnnFactory_var(view)->CreateDftWelding(kPosition, made.Out(), nullptr, nullptr),
              kQelOk);
    return made;
  }

  // GoogleTest constructs the fixture anew for each test, so deleting this symbol in one test does
  // not affect another.
  QelIDftWelding_var welding = NewWelding();
};

TEST_F(WeldingRefusal, EveryCallOnADeletedSymbolFailsAndHandsOutNothing) {
  // This second interface is obtained while the symbol is still alive, so that its calls can be
  // tried after the deletion too.
  const QelIDrwTextProperties_var properties = welding;
  QelDeleteFeature(welding);
  int value = 0;
  QelIDftTextRange_var range;
  // Any failure code will do here; what counts is that no call reports success and that no range
  // is handed out.
  EXPECT_TRUE(QelFailed(welding->SetSymbol(1, 1, 1)));
  EXPECT_TRUE(QelFailed(welding->GetSymbol(&value, 1, 1)));
  EXPECT_TRUE(QelFailed(welding->SetContour(1, 1, 1)));
  EXPECT_TRUE(QelFailed(welding->SetSideSwap(1)));
  EXPECT_TRUE(QelFailed(welding->GetSideSwap(&value)));
  EXPECT_TRUE(QelFailed(welding->SetStaggered(true)));
  EXPECT_TRUE(QelFailed(properties->SetFontSize(5)));
  EXPECT_TRUE(QelFailed(properties->SetLineSpacing(2)));
  EXPECT_TRUE(QelFailed(welding->GetTextRange(1, range.Out())));
  EXPECT_FALSE(range);
}

TEST_F(WeldingRefusal, CodesThatNameNoValueAreRefusedAndNothingIsStored) {
  // Valid values other than 0 are stored first. Had the symbol been left empty, a refused write
  // that cleared the element would go unnoticed.
  ASSERT_EQ(welding->SetSymbol(3, 1, 1), kQelOk);
  ASSERT_EQ(welding->SetContour(1, 1, 1), kQelOk);
  // 35 is refused both as a symbol and as a contour; the extremes of int check that large codes of
  // either sign are refused as well.
  for (const int bad : {-1, 35, INT_MAX, INT_MIN}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(welding->SetSymbol(bad, 1, 1), kQelInvalidArg);
    EXPECT_EQ(welding->SetContour(bad, 1, 1), kQelInvalidArg);
    int symbol = 0;
    int contour = 0;
    EXPECT_EQ(welding->GetSymbol(&symbol, 1, 1), kQelOk);
    EXPECT_EQ(welding->GetContour(&contour, 1, 1), kQelOk);
    EXPECT_EQ(symbol, 3);
    EXPECT_EQ(contour, 1);
  }
}

TEST_F(WeldingRefusal, ALineSpacingThatCannotBeDrawnIsRefused) {
  const QelIDrwTextProperties_var properties = welding;
  // 1e300 is finite, so a check for finite values alone would let it through. NAN and INFINITY are
  // float macros; the braces make them double, as the list needs a single element type.
  for (const double bad : {double{NAN}, double{INFINITY}, -double{INFINITY}, 1e300}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(properties->SetLineSpacing(bad), kQelInvalidArg);
  }
}

}  // namespace
