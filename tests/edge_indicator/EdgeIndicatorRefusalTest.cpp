// What an edge indicator answers once it is deleted, and what it refuses to store.

#include <cmath>

#include "QelIAnnIndicEdgeModel.h"

#include "platform/annotation/QelIAnnIndicatorEdge.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "tests/support/ViewTest.h"

namespace {

// Gives each test a live indicator, held both as itself and through its model interface, so that a
// test can delete it or try bad values on it at once.
class EdgeIndicatorRefusal : public ViewTest {
 protected:
  QelIAnnIndicatorEdge_var NewIndicator() const {
    constexpr double kPosition[] = {30, 40};
    QelIAnnIndicatorEdge_var made;
    EXPECT_EQ(QelIAnnIndicatorEdgeFactory_var(view)->CreateIndicatorEdge(kPosition, made, nullptr,
                                                                         nullptr),
              kQelOk);
    return made;
  }

  // The order of these two members matters: members are initialised as declared, and the model is
  // obtained from the indicator.
  QelIAnnIndicatorEdge_var edge = NewIndicator();
  QelIAnnIndicEdgeModel_var model = edge;
};

TEST_F(EdgeIndicatorRefusal, EveryCallOnADeletedIndicatorFailsAndHandsOutNothing) {
  // Taken before the deletion, as the model was, so that the calls below go through handles
  // obtained while the feature was alive. They test the calls themselves, not the conversion to an
  // interface.
  const QelIDrwTextProperties_var properties = edge;
  QelDeleteFeature(edge);
  int value = 0;
  double spacing = 0;
  QelIDftTextRange_var range;
  // Any failure code will do here. What counts is that getters and setters alike report one, even
  // for values that a live indicator accepts.
  EXPECT_TRUE(QelFailed(model->SetBlanking(1)));
  EXPECT_TRUE(QelFailed(model->GetBlanking(value)));
  EXPECT_TRUE(QelFailed(model->SetScale(1)));
  EXPECT_TRUE(QelFailed(model->SetLineSpacing(2.0)));
  EXPECT_TRUE(QelFailed(model->GetLineSpacing(spacing)));
  EXPECT_TRUE(QelFailed(model->SetVersion(QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion())));
  EXPECT_TRUE(QelFailed(model->SetAnchorPosition(36)));
  EXPECT_TRUE(QelFailed(properties->SetFontSize(5)));
  EXPECT_TRUE(QelFailed(properties->GetFontSize(spacing)));
  EXPECT_TRUE(QelFailed(edge->GetTextRange(1, range)));
  EXPECT_FALSE(range);
}

TEST_F(EdgeIndicatorRefusal, SizesAndSpacingsThatCannotBeDrawnAreRefused) {
  const QelIDrwTextProperties_var properties = edge;
  // A known good spacing to compare with: after every refusal it must read back as exactly 2.0, so
  // a refused value leaves no trace.
  ASSERT_TRUE(QelSucceeded(model->SetLineSpacing(2.0)));
  // 1e300 is finite, so a test for NaN and infinity alone would let it through; a limit on the
  // size is needed as well. The braces turn the float constants into doubles, as the list needs a
  // single type.
  for (const double bad : {double{NAN}, double{INFINITY}, -double{INFINITY}, 1e300}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(model->SetLineSpacing(bad), kQelInvalidArg);
    EXPECT_EQ(properties->SetFontSize(bad), kQelInvalidArg);
    EXPECT_EQ(properties->SetFontRatio(bad), kQelInvalidArg);
    EXPECT_EQ(properties->SetCharacterSpacing(bad), kQelInvalidArg);
    double spacing = 0;
    EXPECT_TRUE(QelSucceeded(model->GetLineSpacing(spacing)));
    EXPECT_EQ(spacing, 2.0);
  }
}

TEST_F(EdgeIndicatorRefusal, APositionThatCannotBeDrawnMakesNoIndicator) {
  // Counted beforehand instead of compared with a fixed number, because the fixture has already
  // made an indicator in this view.
  const int annotations = view->GetDressUp()->ListAnnotations().Size();
  for (const double bad : {double{NAN}, double{INFINITY}, 1e300}) {
    // The first coordinate is good and the second bad, so checking the first alone would not be
    // enough.
    const double position[] = {0, bad};
    QelIAnnIndicatorEdge_var made;
    EXPECT_EQ(QelIAnnIndicatorEdgeFactory_var(view)->CreateIndicatorEdge(position, made, nullptr,
                                                                         nullptr),
              kQelInvalidArg);
    EXPECT_FALSE(made);
  }
  EXPECT_EQ(view->GetDressUp()->ListAnnotations().Size(), annotations);
}

}  // namespace
