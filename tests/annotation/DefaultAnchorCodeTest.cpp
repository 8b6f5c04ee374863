#include "QelDftDressUpObjectElementWithStyle.h"
#include "QelIAnnFactory.h"

#include "platform/annotation/QelIAnnIndicatorEdge.h"
#include "platform/annotation/QelIDftBalloon.h"
#include "platform/annotation/QelIDftDatumFeature.h"
#include "platform/annotation/QelIDftDatumTarget.h"
#include "platform/annotation/QelIDftRough.h"
#include "platform/annotation/QelIDftText.h"
#include "tests/support/ViewTest.h"

namespace {

// The default anchor code is asked for by the platform only; this opens it to the test, on the
// style extension that each kind really has.
class OpenStyle : public QelDftDressUpObjectElementWithStyle {
 public:
  using QelDftDressUpObjectElementWithStyle::GetDefaultAnchorCode;
};

class DefaultAnchorCodeTest : public ViewTest {
 protected:
  static std::pair<QelResult, int> DefaultAnchorCodeOf(const QelBaseUnknown_var& annotation) {
    auto* style =
        QelCast<QelDftDressUpObjectElementWithStyle>(QelIDftElementWithStyle_var(annotation).Get());
    if (!style) return {kQelFail, -1};
    int code = -1;
    const QelResult result = (style->*&OpenStyle::GetDefaultAnchorCode)(code);
    return {result, code};
  }

  QelIAnnFactory_var factory = view;
  const double anchor[2] = {10, 20};
  const double position[2] = {30, 40};
};

TEST_F(DefaultAnchorCodeTest, EachKindAnswersItsOwnCode) {
  QelIDftDatumFeature_var feature;
  ASSERT_EQ(factory->CreateDftDatumFeature(anchor, position, feature.Out()), kQelOk);
  QelIDftDatumTarget_var target;
  ASSERT_EQ(factory->CreateDftDatumTarget(anchor, position, target.Out()), kQelOk);
  QelIDftRough_var rough;
  ASSERT_EQ(factory->CreateDftRough(position, rough.Out()), kQelOk);
  QelIAnnIndicatorEdge_var edge;
  ASSERT_EQ(
      QelIAnnIndicatorEdgeFactory_var(view)->CreateIndicatorEdge(position, edge, nullptr, nullptr),
      kQelOk);
  QelIDftBalloon_var balloon;
  ASSERT_EQ(factory->CreateDftBalloon(anchor, position, "1", balloon.Out()), kQelOk);
  QelIDftText_var text;
  ASSERT_EQ(factory->CreateDftText(position, text.Out()), kQelOk);

  // On the frame for datums and balloons, on the symbol for the symbols, the text's own otherwise.
  const std::pair<QelBaseUnknown_var, int> cases[] = {{feature, 20}, {target, 20},  {rough, 30},
                                                      {edge, 30},    {balloon, 20}, {text, 0}};
  for (const auto& [annotation, code] : cases) {
    EXPECT_EQ(DefaultAnchorCodeOf(annotation), std::make_pair(kQelOk, code)) << code;
  }
}

}  // namespace
