#include "platform/annotation/QelIAnn3DLeader.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/system/QelScopedValue.h"
#include "tests/coord_dimension/CoordDimensionFixture.h"

namespace {

using testing::ElementsAre;

class BuildTest : public CoordDimensionFixture {
 protected:
  /// With a break that takes out 20 from x = 50 on.
  QelIDrwConnector_var BrokenViewVertex(QelMathPoint vertex) const {
    Generation()->SetBreak(50, 20);
    return Generation()->ShowVertices(std::span(&vertex, 1), {});
  }

  /// In a view whose axes are x and z of the model, of a part moved by 100 along x.
  QelIDrwConnector_var VertexOfPart(std::vector<QelMathPoint> vertices) const {
    Generation()->SetAxis(QelMathAxis::FromTwoAxes({}, {1, 0, 0}, {0, 0, 1}));
    return Generation()->ShowVertices(vertices, QelMathTransformation3D::Translation({100, 0, 0}));
  }
};

TEST_F(BuildTest, APointOfTheDrawingIsTheEndOfTheLeaderAndIsFollowed) {
  const QelIDrwGeometry_var point = AddPoint(view, {25, 40});
  const QelIDftCoordDimension_var dimension = NewDimension({25, 40}, point.Get());
  const QelIDrwLeader_var leader = LeaderOf(dimension);
  leader->AddPoint(1, 50, 30);
  QelISpecObject_var(dimension)->Update();
  EXPECT_EQ(ValuesOf(dimension), (Values{0, 25, 40, 0}));

  point->SetShape(QelDrwShape::Point({35, 52}));
  document.Update();
  EXPECT_EQ(ValuesOf(dimension), (Values{0, 35, 52, 0}));
  EXPECT_EQ(StringOf(dimension), "X = 35.0\nY = 52.0");
  EXPECT_THAT(leader->GetPoint(1), IsAt(35, 52));

  // Without a look at the other annotations of the view.
  point->SetShape(QelDrwShape::Point({36, 50}));
  QelISpecObject_var(dimension)->Update();
  EXPECT_EQ(StringOf(dimension), "X = 36.0\nY = 50.0");
}

TEST_F(BuildTest, OnASegmentItStoresTheEndOfTheLeaderOnIt) {
  const QelIDrwGeometry_var edge = AddSegment(view, {0, 10}, {40, 10});
  const QelIDftCoordDimension_var dimension = NewDimension({12, 14}, edge.Get());
  EXPECT_THAT(LeaderOf(dimension)->GetPoint(1), IsAt(12, 10));
  EXPECT_EQ(ValuesOf(dimension), (Values{0, 12, 10, 0}));
}

TEST_F(BuildTest, InABrokenViewFromVersion14ItStoresWhereThePointLiesInTheWholeView) {
  for (const auto& [version, expected] : {std::pair{14, 80.0}, std::pair{13, 60.0}}) {
    const QelScopedValue old(QelDrwAnnotVersioningToolbox::Current().annotation, version);
    const QelIDrwConnector_var vertex = BrokenViewVertex({80, 10, 0});
    const QelIDftCoordDimension_var dimension = NewDimension({60, 10}, vertex.Get());
    EXPECT_THAT(LeaderOf(dimension)->GetPoint(1), IsAt(60, 10));
    EXPECT_EQ(ValuesOf(dimension), (Values{0, expected, 10, 0})) << "version " << version;
  }
}

TEST_F(BuildTest, AVertexInSpaceIsGivenInTheAxisSystemOfTheView) {
  const QelIDrwConnector_var vertex = VertexOfPart({{10, 0, 5}});
  const QelIDftCoordDimension_var dimension = NewDimension({110, 5, 0}, vertex.Get(), true);
  EXPECT_THAT(StoredValues(dimension), ElementsAre(110, 5, 0));
  EXPECT_EQ(ValuesOf(dimension), (Values{1, 110, 5, 0}));
  EXPECT_EQ(StringOf(dimension), "X = 110.0\nY = 5.0\nZ = 0.0");
  EXPECT_THAT(LeaderOf(dimension)->GetPoint(1), IsAt(110, 5));
}

TEST_F(BuildTest, FromVersion9ThePlacementOfTheViewsLinkIsTakenOut) {
  const QelMathTransformation3D link = QelMathTransformation3D::Translation({0, 0, 30});
  for (const auto& [version, expected] :
       {std::pair{9, Values{1, 110, -25, 0}}, std::pair{8, Values{1, 110, 5, 0}}}) {
    const QelScopedValue old(QelDrwAnnotVersioningToolbox::Current().annotation, version);
    Generation()->SetLinkTransformation(link);
    const QelIDftCoordDimension_var dimension =
        NewDimension({110, -25, 0}, VertexOfPart({{10, 0, 5}}).Get(), true);
    EXPECT_EQ(ValuesOf(dimension), expected) << "version " << version;
    EXPECT_THAT(LeaderOf(dimension)->GetPoint(1), IsAt(110, -25));
  }
}

TEST_F(BuildTest, TwoCellsAreRefusedAndAnEdgeKeepsTheValues) {
  const QelIDftCoordDimension_var onTwo =
      NewDimension({110, 5, 0}, VertexOfPart({{10, 0, 5}, {20, 0, 5}}).Get(), true);
  EXPECT_EQ(TakeFailedChecks("BOOL IS FALSE"), 1);
  QelIDrwText_var(onTwo)->SetString("kept", 0, 1);
  EXPECT_EQ(QelIBuild_var(onTwo)->Build(), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks("BOOL IS FALSE"), 1);
  EXPECT_EQ(ValuesOf(onTwo), (Values{1, 0, 0, 0}));
  EXPECT_EQ(StringOf(onTwo), "kept");

  Generation()->SetAxis(QelMathAxis::FromTwoAxes({}, {1, 0, 0}, {0, 0, 1}));
  const QelIDrwConnector_var edge =
      Generation()->ShowEdge({0, 0, 0}, {0, 0, 40}, QelMathTransformation3D());
  const QelIDftCoordDimension_var onEdge = NewDimension({0, 20, 0}, edge.Get(), true);
  EXPECT_EQ(ValuesOf(onEdge), (Values{1, 0, 0, 0}));
  EXPECT_EQ(StringOf(onEdge), "X = 0.0\nY = 0.0\nZ = 0.0");
}

TEST_F(BuildTest, SketchGeometryInSpaceGivesThePointOfTheModel) {
  Generation()->SetAxis(QelMathAxis::FromTwoAxes({0, 0, 7}, {1, 0, 0}, {0, 1, 0}));
  const QelBaseUnknown_var sketch =
      Generation()->CreateSketchGeometry(QelDrwShape::Segment({0, 0}, {40, 0}));
  const QelIDftCoordDimension_var dimension = NewDimension({15, 3, 0}, sketch.Get(), true);
  EXPECT_EQ(ValuesOf(dimension), (Values{1, 15, 0, 7}));
}

TEST_F(BuildTest, WithoutALeaderTheBuildFailsAndKeepsTheText) {
  const QelIDftCoordDimension_var dimension = NewDimension({3, 4});
  QelIDrwEltWithLeader_var(dimension)->RemoveLeader(1);
  EXPECT_EQ(QelIBuild_var(dimension)->Build(), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks("NULL handler"), 1);
  EXPECT_EQ(StringOf(dimension), "X = 3.0\nY = 4.0");
}

}  // namespace

namespace {

using testing::ElementsAre;

class ValueListTest : public CoordDimensionFixture {
 protected:
  void StoreValues(const QelISpecAttrAccess_var& dimension, QelRawColldouble values) const {
    dimension->SetDoubles(QelKeySetDraftCatalog::GetKeyDrwAnnotationComponentValueList(),
                          std::move(values));
  }
};

TEST_F(ValueListTest, AListOfAnotherLengthIsRefusedAndTheTextKept) {
  const QelIDftCoordDimension_var dimension = NewDimension({3, 4});
  for (const auto& [values, kind] :
       {std::pair{QelRawColldouble{1}, -1}, std::pair{QelRawColldouble{1, 2, 3, 4}, 2},
        std::pair{QelRawColldouble{}, -2}}) {
    StoreValues(dimension, values);
    int read = 9;
    double x = 7, y = 7, z = 7;
    EXPECT_EQ(dimension->GetCoordinates(read, x, y, z), kQelFail);
    EXPECT_EQ(read, kind);
    EXPECT_EQ(x, 7);
    EXPECT_GE(TakeFailedChecks("Bad number of value in the coorddim"), 1);
    QelIBuild_var(dimension)->Build();
    TakeFailedChecks();
    EXPECT_EQ(StringOf(dimension), "X = 3.0\nY = 4.0");
    EXPECT_THAT(StoredValues(dimension), testing::Eq(values));
  }
}

TEST_F(ValueListTest, TwoValuesWithOnlyALeaderInSpaceAreKept) {
  const QelIDftCoordDimension_var dimension = NewDimension({3, 4});
  QelIDrwEltWithLeader_var(dimension)->RemoveLeader(1);
  const QelIAnn3DLeader_var leader = NewFeature("Ann3DLeader");
  leader->AddPoint(0, 9, 9, 9);
  QelIAnnEltWith3DLeader_var(dimension)->Add3DLeader(leader);
  EXPECT_EQ(QelIBuild_var(dimension)->Build(), kQelOk);
  EXPECT_EQ(TakeFailedChecks("problem in coordinate dimension"), 1);
  EXPECT_THAT(StoredValues(dimension), ElementsAre(3, 4));
  EXPECT_EQ(StringOf(dimension), "X = 3.0\nY = 4.0");
}

}  // namespace
