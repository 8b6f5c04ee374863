#include <gtest/gtest.h>

#include "QelDrwGridAnchor.h"

namespace {

using Anchor = QelDrwGridAnchor;

// The codes count down the columns from the top left.
struct Place {
  int code, column, fromTop, fromBottom;
};
constexpr Place kPlaces[] = {{1, 0, 0, 2}, {2, 0, 1, 1}, {3, 0, 2, 0}, {4, 1, 0, 2}, {5, 1, 1, 1},
                             {6, 1, 2, 0}, {7, 2, 0, 2}, {8, 2, 1, 1}, {9, 2, 2, 0}};

TEST(GridAnchorTest, EachCodeReadFromTheTopAndFromTheBottom) {
  for (const auto& [code, column, fromTop, fromBottom] : kPlaces) {
    const Anchor anchor(code);
    EXPECT_EQ(anchor.ColumnFromLeft(), column) << code;
    EXPECT_EQ(anchor.RowFromTop(), fromTop) << code;
    EXPECT_EQ(anchor.RowFromBottom(), fromBottom) << code;
    EXPECT_EQ(Anchor::OrTopLeft(code).Code(), code);
    EXPECT_EQ(Anchor(static_cast<Anchor::Column>(column), static_cast<Anchor::Row>(fromTop)).Code(),
              code);
  }
}

TEST(GridAnchorTest, ACodeOutsideTheGrid) {
  // Read as it stands, a code beyond the grid keeps the row that its arithmetic gives; read as a
  // code of the grid, it is the top left.
  EXPECT_EQ(Anchor(11).GetRow(), Anchor::Row::Middle);
  for (const int code : {-4, 0, 10, 11, 12}) {
    const Anchor anchor = Anchor::OrTopLeft(code);
    EXPECT_EQ(anchor.ColumnFromLeft(), 0) << code;
    EXPECT_EQ(anchor.RowFromTop(), 0) << code;
    EXPECT_EQ(anchor.RowFromBottom(), 2) << code;
  }
}

}  // namespace
