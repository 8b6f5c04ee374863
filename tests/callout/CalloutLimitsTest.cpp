// A cutting line of more vertices than a callout may have: from a profile it fails the build, and
// stored it reads as far as the bound.

#include "GlossmarkLimits.h"

#include "tests/callout/CalloutGeometryFixture.h"

namespace {

class CalloutLimitsTest : public CalloutGeometryTest {
 protected:
  /// A staircase of `count` vertices, one step of 1 across and up after the other.
  static QelList<QelMathPoint2D> Staircase(int count) {
    QelList<QelMathPoint2D> vertices;
    for (int i = 0; i < count; ++i)
      vertices.Append({static_cast<double>((i + 1) / 2), static_cast<double>(i / 2)});
    return vertices;
  }
};

TEST_F(CalloutLimitsTest, AProfileOfMoreVerticesThanTheBoundFailsTheBuildAndKeepsTheLine) {
  const QelIAnnCallout_var callout = MultiPlane(Staircase(kMaxCalloutVertices));
  ASSERT_TRUE(callout);
  EXPECT_FALSE(Failed(callout));
  EXPECT_EQ(Points(callout).size(), std::size_t{kMaxCalloutVertices});

  Editor()->SetCuttingProfile(ProfilePlane(), Staircase(kMaxCalloutVertices + 1));
  Update(callout);
  EXPECT_TRUE(Failed(callout));
  const std::vector<Point> kept = Points(callout);
  ASSERT_EQ(kept.size(), std::size_t{kMaxCalloutVertices});
  EXPECT_THAT(kept.back(), IsAt(5000, 4999));
}

TEST_F(CalloutLimitsTest, AStoredLineOfMoreVerticesThanTheBoundReadsItsFirstOnes) {
  const QelIAnnCallout_var callout = MultiPlane(Staircase(3));
  std::vector<Point> stored;
  for (const Point& vertex : Staircase(kMaxCalloutVertices + 2)) stored.push_back(vertex);
  ASSERT_EQ(QelAnnCalloutBuildToolbox::WriteCuttingLineVertices(callout.Get(), stored), kQelOk);
  const std::vector<Point> read = Points(callout);
  ASSERT_EQ(read.size(), std::size_t{kMaxCalloutVertices});
  EXPECT_THAT(read.back(), IsAt(5000, 4999));
}

}  // namespace
