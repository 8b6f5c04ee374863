/*
 * Moves an iterator over the list a, b, a and checks its position and its reports at the ends, on
 * jumps and in searches.
 */
#include <climits>

#include "QelAnnListIterator.h"

#include "tests/support/Test.h"

namespace {

class ListIteratorTest : public testing::Test {
 protected:
  static int Reports() { return TakeFailedChecks("Iteration already over!"); }

  QelBaseUnknown_var a = QelMake<QelBaseUnknown>(), b = QelMake<QelBaseUnknown>();
  QelAnnListIterator iterator = QelIterateOver({a, b, a});
};

TEST_F(ListIteratorTest, StepsOneBeyondEitherEndAndNoFurther) {
  // The position goes 2, 3, 4; the last step is reported and stays at 4.
  for (int i = 0; i < 4; ++i) ++iterator;
  EXPECT_EQ(iterator.CurrPos(), 4);
  EXPECT_EQ(Reports(), 1);
  EXPECT_FALSE(iterator.CurrentItem());
  EXPECT_EQ(TakeFailedChecks(), 2);

  iterator.Last();
  --iterator;
  const QelAnnListIterator copy = iterator;
  for (int i = 0; i < 3; ++i) --iterator;
  EXPECT_EQ(iterator.CurrPos(), 0);
  EXPECT_EQ(Reports(), 1);
  EXPECT_EQ(copy.CurrentItem(), b);
}

TEST_F(ListIteratorTest, AJumpIsNotClampedToTheListButSaturates) {
  iterator += 5;
  EXPECT_EQ(Reports(), 1);
  // From 6, the jump back reports twice and does not move.
  iterator += -4;
  EXPECT_EQ(Reports(), 2);
  EXPECT_EQ(iterator.CurrPos(), 6);

  iterator.First();
  // 1 + INT_MAX would overflow an int, so the position stops at INT_MAX.
  iterator += INT_MAX;
  EXPECT_EQ(iterator.CurrPos(), INT_MAX);
  EXPECT_EQ(Reports(), 1);
}

TEST_F(ListIteratorTest, SearchesFromItsPositionOrElseFromTheStart) {
  ++iterator;
  iterator.MoveForwardTo(a.Get());
  EXPECT_EQ(iterator.CurrPos(), 3);
  // No b follows position 3, so the search ends at 4; the next one starts over and finds 2.
  iterator.MoveForwardTo(b.Get());
  EXPECT_EQ(iterator.CurrPos(), 4);
  iterator.MoveForwardTo(b.Get());
  iterator.MoveForwardTo(nullptr);
  EXPECT_EQ(iterator.CurrPos(), 2);
  EXPECT_EQ(TakeFailedChecks("ON POINTER "), 1);
}

}  // namespace
