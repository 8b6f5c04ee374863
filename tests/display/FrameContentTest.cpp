/*
 * Puts a frame content, an image or another view, in the place of a text's characters and checks
 * what is drawn. Show stores the content and rebuilds the text, and a Recorder then collects the
 * strings, segments and images drawn. Other checks ask a content for its rep directly through
 * GetRep, with or without a width.
 */
#include <limits>

#include "QelIAnnFrameContent.h"
#include "QelIAnnFrameContentManager.h"

#include "platform/system/QelScopedValue.h"
#include "platform/visu/QelPixelImage.h"
#include "tests/display/DisplayFixture.h"
#include "tests/support/Test.h"

namespace {

using testing::ElementsAre;

class FrameContent : public DisplayFixture {
 protected:
  static void Show(const QelIDrwText_var& text, const QelIAnnFrameContent_var& content) {
    EXPECT_EQ(QelIAnnFrameContentManager_var(text)->StoreFrameContent(
                  content, QelIAnnFrameContentManager::Storage::FrameContent),
              kQelOk);
    text->Build();
  }

  /// A view that holds a square.
  QelIView_var NewSquare() {
    QelIView_var square = document.AddView();
    AddPolygon(square, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    return square;
  }

  // Outputs for GetRep. Each test runs on a new fixture, so they start out empty.
  QelRef<Qel2DRep> rep;
  QelRef<QelAnnFrameContentBehavior> behavior;
};

TEST_F(FrameContent, AnImageStandsInThePlaceOfTheCharactersAtItsOwnSize) {
  const QelMathPoint2D diagonal[] = {{0, 0}, {30, 20}};
  const auto image = QelAnnImageStreamFactory::CreateVectorImage(document.Container(), diagonal);
  const QelIDrwText_var text = NewText(u"Hidden", {100, 50});
  AddFrame(text, QelDrwFrameType::Rectangle)->SetMargins({2, 1});
  Show(text, image);

  const Recorder drawn(text);
  EXPECT_TRUE(drawn.texts.empty());
  // The 30 by 20 image hangs from the text's point at (100, 50), so it spans 100 to 130 and 30 to
  // 50. The margins of 2 and 1 widen that to 98 to 132 and 29 to 51.
  EXPECT_TRUE(drawn.HasSegment({100, 30}, {130, 50}));
  EXPECT_THAT(drawn.Box(), IsBox(98, 132, 29, 51));

  const auto size = [&] {
    // Fetches the rep again on each call, so a change to the image between two calls can show.
    return QelCast<QelAnnFrameContent2DBagRep>(RepOf(text)->GetTextRep())->GetSize();
  };
  EXPECT_EQ(size().value().width, 30);
  image->SetResizable(true);
  EXPECT_FALSE(size());
}

TEST_F(FrameContent, AContentThatFailsLeavesTheCharacters) {
  const QelIAnnFrameContent_var empty =
      QelAnnImageStreamFactory::CreateVectorImage(document.Container(), {});
  // Without a diagonal the image gives no rep. The text has to fall back on its characters and
  // still report failed checks.
  EXPECT_EQ(empty->GetRep(rep, behavior, nullptr), kQelUnexpected);
  EXPECT_FALSE(rep);

  const QelIDrwText_var text = NewText(u"Shown");
  Show(text, empty);
  EXPECT_THAT(Recorder(text).Strings(), ElementsAre(u"Shown"));
  EXPECT_GT(TakeFailedChecks("ON POINTER"), 0);
}

TEST_F(FrameContent, AViewIsAsWideAsTheTextOrItsCell) {
  const QelIView_var square = NewSquare();
  const QelIDrwText_var text = NewText(u"Hidden", {100, 50});
  text->SetWrapping(QelDrwWrappingMode::Fixed, 40);
  Show(text, square);
  // The 10 by 10 square is scaled to the wrapping width of 40 and keeps its proportions, so it
  // reaches from 50 down to 10.
  EXPECT_THAT(Recorder(text).images, ElementsAre(IsBox(100, 140, 10, 50)));

  // This static is shared between reps; the scoped value restores it afterwards. While set, its 20
  // takes precedence over the wrapping width of 40.
  const QelScopedValue cell(QelDrwCpxText2DBagRep::_FakeWrapping, 20);
  text->Build();
  EXPECT_THAT(Recorder(text).images, ElementsAre(IsBox(100, 120, 30, 50)));
  EXPECT_EQ(QelDrwCpxText2DBagRep::_FakeWrapping, 20);

  EXPECT_EQ(QelIAnnFrameContent_var(square)->GetRep(rep, behavior, nullptr), kQelOk);
  EXPECT_TRUE(QelCast<Qel2DImagePixelRep>(rep.Get()));
}

TEST_F(FrameContent, TwoViewsThatShowEachOtherComeToAnEnd) {
  const QelIView_var other = NewSquare();
  const QelIDrwText_var text = NewText(u"Here");
  Show(text, other);
  // Closes the circle: the fixture's view shows the other one through Here, and that one shows the
  // view through There.
  Show(QelDrwTextAnnFactory(other).CreateTextAt(0, 0, u"There"), view);

  EXPECT_EQ(QelIAnnFrameContent_var(view)->GetRep(rep, behavior, nullptr), kQelOk);
  EXPECT_EQ(Recorder(text).images.size(), 1U);
}

TEST_F(FrameContent, AWidthThatIsNoAdmissibleNumberGivesNoRep) {
  const QelIView_var square = NewSquare();
  const QelMathPoint2D diagonal[] = {{0, 0}, {30, 20}};
  const QelIAnnFrameContent_var image =
      QelAnnImageStreamFactory::CreateVectorImage(document.Container(), diagonal);
  // -1e10 is refused although -5 below is accepted, so the sign alone does not decide.
  for (const float width : {std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(), -1e10f, 1e10f}) {
    for (const QelIAnnFrameContent_var& content : {QelIAnnFrameContent_var(square), image}) {
      EXPECT_EQ(content->GetRep(rep, behavior, &width), kQelInvalidArg) << width;
      EXPECT_FALSE(rep) << width;
    }
  }
  // 0 or less: the view at its own size.
  const float none = -5;
  EXPECT_EQ(QelIAnnFrameContent_var(square)->GetRep(rep, behavior, &none), kQelOk);
  EXPECT_TRUE(rep);
}

}  // namespace
