/*
 * Checks how a table model passes its three events on to listeners: in which order, how often, and
 * what happens when listeners leave or change the list during a round. The listeners append their
 * name and the event's digit to one shared list, so a single ordered comparison shows who was told
 * and when. Telling a listener returns a failure, yet the notifications are expected to succeed,
 * so that result must not end the round.
 */
#include "QelIAnnTableModelObservable.h"

#include "tests/table/TableModelFixture.h"

namespace {

using testing::ElementsAre;

/// A listener that notes its name each time it is told, and may then act.
class Listener : public virtual QelIAnnTableModelListener {
  QEL_CLASS(Listener, QelBaseUnknown);

 public:
  Listener(std::string name, std::vector<std::string>& told)
      : name_(std::move(name)), told_(told) {}

  QelResult OnEvent1() override { return Told("1"); }
  QelResult OnEvent2() override { return Told("2"); }
  QelResult OnEvent3() override { return Told("3"); }

  // Runs after the event is noted, so the note stands whatever the action does to the list; left
  // empty, the listener only notes.
  std::function<void()> act;

 private:
  QelResult Told(const char* event) {
    told_.push_back(name_ + event);
    if (act) act();
    return kQelFail;
  }

  std::string name_;
  std::vector<std::string>& told_;
};

QEL_IMPLEMENTS(Listener, QelIAnnTableModelListener);

class TableModelObservableTest : public TableModelFixture {
 protected:
  QelRef<Listener> Make(const char* name) { return QelMake<Listener>(name, told); }

  QelIAnnTableModelObservable_var observable = QelIAnnTableModelObservable_var(MakeTable(1, 1));
  // The listeners hold a reference to this list, so they must not be told after the fixture is
  // gone.
  std::vector<std::string> told;
};

TEST_F(TableModelObservableTest, EachListenerIsToldOnceInTheOrderItCame) {
  const auto a = Make("a");
  const auto b = Make("b");
  // A round without listeners succeeds too.
  EXPECT_EQ(observable->NotifyEvent1(), kQelOk);
  ASSERT_EQ(observable->AddListener(b.Get()), kQelOk);
  ASSERT_EQ(observable->AddListener(a.Get()), kQelOk);
  // Adding b again neither doubles it nor moves it behind a.
  ASSERT_EQ(observable->AddListener(b.Get()), kQelOk);
  EXPECT_EQ(observable->NotifyEvent1(), kQelOk);
  EXPECT_EQ(observable->NotifyEvent2(), kQelOk);
  EXPECT_EQ(observable->NotifyEvent3(), kQelOk);
  EXPECT_THAT(told, ElementsAre("b1", "a1", "b2", "a2", "b3", "a3"));
  EXPECT_EQ(observable->AddListener(nullptr), kQelUnexpected);
  EXPECT_EQ(observable->RemoveListener(nullptr), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks("ON POINTER"), 2);
}

TEST_F(TableModelObservableTest, ListenersThatGoOrDoNotListenAreNotTold) {
  auto gone = Make("gone");
  const auto stays = Make("stays");
  // Has no listener interface: the round must pass over it and still reach the listener added
  // after it.
  QelBaseUnknown deaf;
  observable->AddListener(gone.Get());
  observable->AddListener(&deaf);
  observable->AddListener(stays.Get());
  EXPECT_EQ(observable->RemoveListener(Make("other").Get()), kQelOk);
  // Drops the test's handle without calling RemoveListener. That "gone" stays silent shows that
  // the observable does not keep its listeners alive.
  gone.Reset();
  EXPECT_EQ(observable->NotifyEvent3(), kQelOk);
  EXPECT_THAT(told, ElementsAre("stays3"));
  EXPECT_EQ(observable->RemoveListener(&deaf), kQelOk);
  observable->RemoveListener(stays.Get());
  observable->NotifyEvent3();
  EXPECT_THAT(told, ElementsAre("stays3"));
}

TEST_F(TableModelObservableTest, ChangesWhileTellingWaitForTheNextNotification) {
  const auto a = Make("a");
  const auto b = Make("b");
  const auto c = Make("c");
  // In the first round a removes itself and b and adds c, yet b is still told and c is not: a1,
  // b1. The second round sees the changed list and gives only c1.
  a->act = [&] {
    observable->RemoveListener(a.Get());
    observable->RemoveListener(b.Get());
    observable->AddListener(c.Get());
  };
  observable->AddListener(a.Get());
  observable->AddListener(b.Get());
  observable->NotifyEvent1();
  observable->NotifyEvent1();
  EXPECT_THAT(told, ElementsAre("a1", "b1", "c1"));
}

}  // namespace
