/*
 * Creates texts in a view through the factory and checks where they are placed, how they look and
 * what the document holds afterwards. The ways covered are a plain text at a point, a text with a
 * leader, a copy, a text attached to an element, and a bare text whose content is set later. The
 * fixture binds one factory to its view. Results are read from the text, from its leader, or from
 * a recorder that captures what is drawn.
 */
#include "QelDrwTextFactory.h"

#include "platform/annotation/QelIDftText.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "platform/drafting/QelIDrwDefaultContainer.h"
#include "platform/feature/QelSpecCopy.h"
#include "tests/support/Recorder.h"
#include "tests/support/TextFixture.h"

namespace {

using testing::ElementsAre;
using Keys = QelKeySetDraftCatalog;

class TextCreationTest : public TextFixture {
 protected:
  // Leaders count from 1. The handle is null when the text has no leader, and some tests rely on
  // that.
  static QelIDrwLeader_var LeaderOf(const QelIDrwEltWithLeader_var& text) {
    return text->GetLeader(1);
  }
  // The element stays a null handle when the text is not placed relative to anything.
  static QelBaseUnknown_var FollowedBy(const QelIDrwText_var& text) {
    QelBaseUnknown_var element;
    text->GetAssociativePosition(element);
    return element;
  }
  // Counts over the whole document, so a text left outside the view would be found as well.
  int TextCount() const { return document.Document().ListFeatures(DfDrwText).Size(); }

  // The view belongs to the base class, which is constructed before this member.
  QelDrwTextAnnFactory factory{view};
};

TEST_F(TextCreationTest, ANewTextIsInTheViewStyledAndShown) {
  const QelIDrwText_var text = factory.CreateTextAt(10, 20, u"Hello");
  // Comparing whole lists also proves that the view holds nothing but the new text.
  EXPECT_EQ(view->GetDressUp()->ListAnnotations(), QelListValQelISpecObject_var{text});
  int version = 0;
  QelIDrwPrivateText_var(text)->GetVersion(version);
  EXPECT_EQ(version, QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion());

  const Recorder::Text drawn = Recorder(view).FindText(u"Hello");
  EXPECT_NEAR(drawn.Height(), 3.5, 1e-4);
  // The point given is not where the characters start: they are drawn 1.375 * 3.5 = 4.8125 lower,
  // at y = 15.1875.
  EXPECT_THAT(drawn.start, IsAt(10, 20 - 1.375 * 3.5));
}

TEST_F(TextCreationTest, ARefusedCreationLeavesNoFeature) {
  const QelIDrwText_var source = NewText(u"source");
  const double position[] = {1, 2};
  // An output pointer that already holds an object is refused, not overwritten.
  QelIDftText* filled = QelIDftText_var(source).Get();
  QelIDrwText_var attached;
  EXPECT_EQ(factory.CreateText(position, &filled), kQelFail);
  EXPECT_FALSE(factory.CreateTextWithLeader(QelSymbolType::None, nullptr, 0, 0, u""));
  // The object to copy is a real parameter, not a text.
  EXPECT_FALSE(
      factory.CreateTextCopy(document.Parameters()->CreateReal(u"x", 1), nullptr, nullptr));
  // Another text proposes no place, and the caller gives none.
  EXPECT_EQ(factory.CreateAttachedText(attached.Out(), source.Get(), source.Get(), nullptr),
            kQelFail);
  // The one text left is the source. Both counts are needed: the first covers the document, the
  // second the annotations of the view.
  EXPECT_EQ(TextCount(), 1);
  EXPECT_EQ(view->GetDressUp()->ListAnnotations().Size(), 1);
}

TEST_F(TextCreationTest, TheDefaultObjectGivesItsLookButNoContent) {
  const QelIDrwText_var model = NewTextWithLeader(u"model", {5, 5}, {30, 30});
  model->SetTextProperty(QelDrwTextProperty::Size, 0, 0, 7.0);
  LeaderOf(model)->SetSymbolType(QelSymbolType::Triangle);
  // The model gets its size and symbol before it is copied into the default container, so the
  // stored object carries both.
  const QelISpecObject_var stored = InstanciateForCopy(
      model, QelIDrwAccessContainer_var(document.Container())->GetDefaultContainer());
  QelISpecAttrAccess_var(stored)->SetString(
      stored->AddAttribute(Keys::GetKeyDrwAnnotationContext()), kQelDressUpContext);

  const QelIDrwText_var plain = NewText(u"new");
  // The stored default has a leader, yet a plain text does not take it. The size of 7 does come
  // from the default.
  EXPECT_FALSE(LeaderOf(plain));
  EXPECT_NEAR(Recorder(plain).FindText(u"new").Height(), 7, 1e-4);

  QelIDrwLeader_var leader;
  // The symbol passed is -2, and the leader ends up with the Triangle of the default. Its point is
  // the 3, 4 of the call, not the 30, 30 of the model.
  factory.CreateTextWithLeader(QelSymbolType{-2}, leader.Out(), 3, 4, u"new");
  EXPECT_EQ(leader->GetSymbolType(), QelSymbolType::Triangle);
  EXPECT_THAT(leader->GetPoints(), ElementsAre(IsAt(3, 4)));
}

TEST_F(TextCreationTest, ACopyKeepsOneFreeLeaderAndItsColours) {
  const QelIDrwGeometry_var edge = AddSegment(view, {0, 0}, {100, 0});
  const QelIDrwText_var source = NewTextWithLeader(u"ab", {30, 20}, {10, 0});
  // Colours the "a" alone, so the text has two runs and the copy must keep both.
  source->SetTextProperty(QelDrwTextProperty::Color, 1, 1, 0x00FF00FF);
  source->SetAssociativePosition(edge.Get());
  // Gives the source what the copy must drop: a second leader point and a link from the leader to
  // the edge.
  LeaderOf(source)->AddPoint(1, 15, 10);
  LeaderOf(source)->CreatePointAssoc(edge.Get(), 0, 0);

  const double position[] = {60, 40};
  const QelIDrwText_var copy = factory.CreateTextCopy(source, position, nullptr);
  EXPECT_EQ(StoredStringOf(copy), StoredStringOf(source));
  EXPECT_FALSE(FollowedBy(copy));
  EXPECT_FALSE(LeaderOf(copy)->GetPointAssoc());
  // The text moves from x = 30 to x = 60, but the leader still points at 10, 0: its end is not
  // shifted with the text.
  EXPECT_THAT(LeaderOf(copy)->GetPoints(), ElementsAre(IsAt(10, 0)));
  EXPECT_NEAR(Recorder(copy).FindText(u"a").start.x, 60, 1e-4);
  // The source must keep its link and both leader points, so copying may not strip them from the
  // original.
  EXPECT_EQ(FollowedBy(source), edge);
  EXPECT_EQ(LeaderOf(source)->GetNbPoints(), 2);
}

TEST_F(TextCreationTest, AnAttachedTextFollowsItsTargetOrPointsAtIt) {
  const QelIDrwGeometry_var edge = AddSegment(view, {0, 0}, {100, 0});
  const double position[] = {40, 15};
  QelIDrwText_var text;
  ASSERT_EQ(factory.CreateAttachedText(text.Out(), NewText(u"a").Get(), edge.Get(), position),
            kQelOk);
  // A text without a leader is itself tied to the edge.
  EXPECT_EQ(FollowedBy(text), edge);

  const QelIDrwText_var withLeader = NewTextWithLeader(u"b", {}, {5, 5});
  ASSERT_EQ(factory.CreateAttachedText(text.Out(), withLeader.Get(), edge.Get(), position), kQelOk);
  EXPECT_FALSE(FollowedBy(text));
  // With a leader it is the leader that is tied. The edge runs along y = 0, so the position 40, 15
  // gives the point 40, 0 on it.
  EXPECT_THAT(LeaderOf(text)->GetPoint(1), IsAt(40, 0));
  EXPECT_EQ(LeaderOf(text)->GetPointAssoc()->GetElement(), edge);
}

TEST_F(TextCreationTest, ABareTextFollowsItsActivity) {
  // This call is static and takes no string, so the content is set afterwards and the event is
  // sent once it is there.
  const QelIDrwText_var text = QelDrwTextFactory::CreateCpxText(1, 2, view);
  text->SetString(u"bare", 0, 1);
  QelDrwTextFactory::SendEvent(text, QelDrwTextFactory::Event::Modify);
  EXPECT_THAT(Recorder(view).Strings(), ElementsAre(u"bare"));

  const QelIUjoParm_var activity = QelISpecAttrAccess_var(text)->GetSpecObject(
      Keys::GetKeyDrwAnnotationComponentInactivationFlag());
  // False takes the text off the drawing, whatever the name of the key suggests: the parameter
  // holds whether the text is active.
  activity->Valuate(false);
  EXPECT_TRUE(Recorder(view).IsEmpty());
}

}  // namespace
