/*
 * Checks the object model on a small family of types: a square that derives from a figure, with
 * extension classes bound by type name that answer interfaces on their behalf. The query tests
 * cover which binding answers, for how long, and how extensions share the life of their object.
 * The callback tests then dispatch a notification from a publisher to its subscribers while the
 * callbacks themselves add, remove or release the parties involved. The string calls records which
 * of them ran, and in what order.
 */
#include "platform/object/QelEvents.h"
#include "platform/object/QelObject.h"
#include "tests/support/Test.h"

namespace {

class QelIShape : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIShape, QelBaseUnknown);

 public:
  virtual int Corners() = 0;
};
using QelIShape_var = QelHandle<QelIShape>;

class QelIPolygon : public virtual QelIShape {
  QEL_INTERFACE(QelIPolygon, QelIShape);
};
using QelIPolygon_var = QelHandle<QelIPolygon>;

class QelILabel : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelILabel, QelBaseUnknown);

 public:
  virtual int CornersAtBirth() = 0;
};
using QelILabel_var = QelHandle<QelILabel>;

class Figure : public QelBaseUnknown {
  QEL_CLASS(Figure, QelBaseUnknown);

 public:
  using QelBaseUnknown::BecomeNull;
};

class Square : public Figure {
  QEL_CLASS(Square, Figure);
};

class FigureShape : public virtual QelIShape {
  QEL_CLASS(FigureShape, QelBaseUnknown);

 public:
  int Corners() override { return 0; }
};

// Overrides the corners, so 4 or 0 in the tests tells which extension has answered.
class SquareShape : public FigureShape, public virtual QelIPolygon {
  QEL_CLASS(SquareShape, FigureShape);

 public:
  int Corners() override { return 4; }
};

// Inherits QelIPolygon, but is not bound to it.
class FigureLabel : public FigureShape, public virtual QelIPolygon, public virtual QelILabel {
  QEL_CLASS(FigureLabel, FigureShape);

 public:
  int CornersAtBirth() override { return corners_; }

 private:
  // Asks the whole object and not this extension, whose own inherited Corners gives 0. On a square
  // the query finds SquareShape and yields 4. It runs during construction, so an extension must be
  // able to query its object while it is being made.
  int corners_ = QelIShape_var(this)->Corners();
};

QEL_BIND("Figure", QelIShape, FigureShape);
QEL_BIND("Figure", QelILabel, FigureLabel);
// Binds the derived interface alone. A square asked for QelIShape is still served from here, ahead
// of the figure's direct binding, because QelIPolygon derives from it.
QEL_BIND("Square", QelIPolygon, SquareShape);

// The label is bound to the figure and reaches the square by inheritance.
TEST(Query, ASubtypeOverridesOneInterfaceAndInheritsAnother) {
  const auto square = QelMake<Square>();
  EXPECT_EQ(QelIShape_var(square)->Corners(), 4);
  EXPECT_EQ(QelILabel_var(square)->CornersAtBirth(), 4);
  EXPECT_EQ(QelILabel_var(QelMake<Figure>())->CornersAtBirth(), 0);
}

TEST(Query, AnInheritedButUnboundInterfaceIsNotAnswered) {
  const QelILabel_var label = QelMake<Figure>();
  // The class does have the interface as a C++ base, so a plain cast would find it. Queries must
  // go by the bindings.
  EXPECT_FALSE(QelIPolygon_var(QelCast<FigureLabel>(label.Get())));
}

TEST(Query, ExtensionsAreMadeOnceAndKeepTheWholeAlive) {
  QelIShape_var shape = QelMake<Square>();
  const QelBaseUnknown_WR weak = shape;
  QelILabel_var label = shape;
  // Going back through another extension must give the same shape, not a new one.
  EXPECT_EQ(QelIShape_var(label).Get(), shape.Get());
  EXPECT_TRUE(label == shape);
  shape.Reset();
  // The label is the last handle left, and it must keep the object alive although it points to an
  // extension.
  EXPECT_TRUE(weak);
  label.Reset();
  EXPECT_FALSE(weak);
}

TEST(Query, ABindingServesOnlyWhileItIsRegistered) {
  const auto figure = QelMake<Figure>();
  EXPECT_FALSE(QelAnswers<QelIPolygon>(figure));
  {
    // The binding lasts as long as this object. SquareShape could answer QelIShape too, but the
    // figure has a direct binding for that, which gives 0 corners and not 4.
    const auto binding = QelRegistration::Make<QelIPolygon, SquareShape>("Figure");
    EXPECT_TRUE(QelAnswers<QelIPolygon>(figure));
    EXPECT_EQ(QelIShape_var(figure)->Corners(), 0) << "the direct binding still wins";
  }
  EXPECT_FALSE(QelAnswers<QelIPolygon>(figure));
}

TEST(Query, AWithheldInterfaceIsNotAnsweredFromItsTypeDown) {
  const auto square = QelMake<Square>();
  {
    // Hides from squares what they would inherit from the figure. The figure itself and the
    // square's other interfaces are unaffected, and the end of the block restores the answer.
    const auto withheld = QelRegistration::Withhold<QelILabel>("Square");
    EXPECT_FALSE(QelAnswers<QelILabel>(square));
    EXPECT_TRUE(QelAnswers<QelILabel>(QelMake<Figure>()));
    EXPECT_EQ(QelIShape_var(square)->Corners(), 4);
  }
  EXPECT_TRUE(QelAnswers<QelILabel>(square));
}

TEST(Query, ANullObjectAnswersOnlyAsItselfAndStaysSafeThroughWhatWasHeld) {
  const auto square = QelMake<Square>();
  const QelIShape_var held = square;
  square->BecomeNull();

  EXPECT_FALSE(QelIShape_var(square));
  EXPECT_FALSE(QelIPolygon_var(held)) << "a held interface is no way back in";
  EXPECT_FALSE(QelAnswers<QelILabel>(square)) << "nor is an extension that it never had";
  // Set to something other than null, so that the test below proves that a failed query clears it.
  void* found = &found;
  EXPECT_EQ(held->QueryInterface(QelIPolygon::kIID, &found), kQelNoInterface);
  EXPECT_EQ(found, nullptr);
  ASSERT_EQ(held->QueryInterface(QelBaseUnknown::kIID, &found), kQelOk);
  EXPECT_EQ(found, square.Get());
  // The successful query added a reference through a raw pointer, which no handle will release.
  static_cast<QelBaseUnknown*>(found)->Release();
  EXPECT_TRUE(QelBaseUnknown_var(held) == square);
  // The extension that was held still works after its object has become null.
  EXPECT_EQ(held->Corners(), 4);
}

class Callbacks : public testing::Test {
 protected:
  // The action is wrapped to drop the publisher and the notification, which most tests have no use
  // for. It returns the number that RemoveCallback takes.
  QelCallback Subscribe(const QelRef<Figure>& subscriber, std::function<void()> action) {
    return AddCallback(subscriber.Get(), publisher.Get(), QelDeleteNotification::ClassName(),
                       [action](QelBaseUnknown&, const QelNotification&) { action(); });
  }
  void Dispatch() { DispatchCallbacks(*publisher, QelDeleteNotification()); }

  QelRef<Figure> publisher = QelMake<Figure>();
  QelRef<Figure> first = QelMake<Figure>();
  QelRef<Figure> second = QelMake<Figure>();
  std::string calls;
};

TEST_F(Callbacks, MayBeRemovedAndAddedDuringADispatch) {
  QelCallback own = 0;
  // The number is known only after the call returns, so the callback captures the variable by
  // reference and reads it when it runs.
  own = Subscribe(first, [&] {
    calls += 'a';
    RemoveCallback(first.Get(), own);
    RemoveCallbacksOn(second.Get(), publisher.Get(), QelDeleteNotification::ClassName());
    Subscribe(second, [&] { calls += 'c'; });
  });
  Subscribe(second, [&] { calls += 'b'; });
  Dispatch();
  // The callback b was removed before its turn, and c was added too late for this dispatch, so it
  // first runs in the next.
  EXPECT_EQ(calls, "a");
  Dispatch();
  EXPECT_EQ(calls, "ac");
}

TEST_F(Callbacks, RemovedDuringADispatchLetGoOfWhatTheyHoldWhenItEnds) {
  QelRef<Figure> held = QelMake<Figure>();
  const QelWeakHandle<Figure> watched(held);
  QelCallback own = 0;
  // Captures held by copy. Once the local handle is reset, this callable is the sole owner of the
  // figure.
  own = AddCallback(first.Get(), publisher.Get(), QelDeleteNotification::ClassName(),
                    [&, held](QelBaseUnknown&, const QelNotification&) {
                      RemoveCallback(first.Get(), own);
                      calls += watched ? 'a' : '-';
                    });
  // Runs after the first callback has been removed and must still find the figure alive: what a
  // removed callback holds is released when the dispatch ends, not while its code may be running.
  Subscribe(second, [&] { calls += watched ? 'b' : '-'; });
  held.Reset();
  Dispatch();
  EXPECT_EQ(calls, "ab");
  EXPECT_FALSE(watched);
  // One callback of the second subscriber was left, so the first removal reports 1 and the
  // repeated one 0.
  EXPECT_EQ(RemoveCallbacksOn(second.Get(), publisher.Get(), QelDeleteNotification::ClassName()),
            1);
  EXPECT_EQ(RemoveCallbacksOn(second.Get(), publisher.Get(), QelDeleteNotification::ClassName()),
            0);
}

TEST_F(Callbacks, ThatCaptureAPointerRunWhileTheCallbacksTheyAddMoveTheList) {
  const QelCallbackEvent event = QelDeleteNotification::ClassName();
  AddCallback(first.Get(), publisher.Get(), event,
              [this, event](QelBaseUnknown&, const QelNotification&) {
                // Eight additions are meant to make the list of callbacks grow and move while this
                // callable is running.
                for (int added = 0; added < 8; ++added) {
                  AddCallback(second.Get(), publisher.Get(), event,
                              [this](QelBaseUnknown&, const QelNotification&) { calls += 'b'; });
                }
                // Reads event and this from the callable's own captures after the list has moved,
                // so the callable must have stayed valid.
                EXPECT_EQ(RemoveCallbacksOn(first.Get(), publisher.Get(), event), 1);
                calls += 'a';
              });
  Dispatch();
  EXPECT_EQ(calls, "a");
  Dispatch();
  EXPECT_EQ(calls, "abbbbbbbb");
}

// A callable that keeps a count of its own in a member it may change while called.
struct CountingCall {
  // The calls are const, so the count has to be mutable.
  std::string* calls;
  mutable int count = 0;
  void operator()(QelBaseUnknown&, const QelNotification&) const {
    *calls += static_cast<char>('0' + ++count);
  }
};

TEST_F(Callbacks, KeepWhatTheirCallsChangeInThemFromOneDispatchToTheNext) {
  const QelCallbackEvent event = QelDeleteNotification::ClassName();
  // If a dispatch ran a copy and dropped it, the count would start afresh and give 111 instead of
  // 123.
  AddCallback(first.Get(), publisher.Get(), event, CountingCall{&calls});
  // Callbacks added during a dispatch move the list.
  Subscribe(second, [&] {
    for (int added = 0; added < 8; ++added) Subscribe(second, [] {});
  });
  Dispatch();
  Dispatch();
  Dispatch();
  EXPECT_EQ(calls, "123");
}

// The running callback gives up the fixture's handles to its own subscriber and to the publisher.
// The dispatch must still finish and reach the second subscriber.
TEST_F(Callbacks, MayDropTheirSubscriberAndTheirPublisher) {
  Subscribe(first, [&] {
    first.Reset();
    publisher.Reset();
    calls += 'a';
  });
  Subscribe(second, [&] { calls += 'b'; });
  Dispatch();
  EXPECT_EQ(calls, "ab");
}

// A subscriber ends by being released or by becoming null, and both must silence its callbacks. A
// null object cannot subscribe again: the number 0 means that nothing was added.
TEST_F(Callbacks, EndWithTheirSubscriber) {
  Subscribe(first, [&] { calls += 'a'; });
  Subscribe(second, [&] { calls += 'b'; });
  first.Reset();
  second->BecomeNull();
  EXPECT_EQ(Subscribe(second, [&] { calls += 'c'; }), 0);
  Dispatch();
  EXPECT_EQ(calls, "");
}

}  // namespace
