/*
 * Checks the services a coordinate dimension offers to the rest of the application: rule
 * instances, leader behaviour, isolation, moves out of a ditto and migration from the earlier
 * type. The migration tests create an earlier dimension in the view, migrate the view and look the
 * new one up in the document's feature list. That lookup takes the first entry, so a test that
 * migrates repeatedly must delete each result before the next round.
 */
#include "QelDftAnnotationIsolateAdapt.h"

#include "platform/annotation/QelIAnnLeadersAnchor.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDrwMigrate.h"
#include "platform/annotation/QelIMove2D.h"
#include "platform/drafting/QelIAnnIsolate.h"
#include "platform/knowledge/QelIInstance.h"
#include "platform/math/QelMathTransformation2D.h"
#include "tests/coord_dimension/CoordDimensionFixture.h"

namespace {

using testing::ElementsAre;

class ServicesTest : public CoordDimensionFixture {
 protected:
  QelIDrwCoordDimension_var NewEarlier(std::initializer_list<double> point, bool inSpace) const {
    const std::vector<double> coordinates(point);
    const double position[] = {70, 30};
    QelIDrwCoordDimension_var earlier;
    EXPECT_EQ(factory->CreateDrwCoordDimension(coordinates.data(), view.Get(), position, earlier,
                                               inSpace),
              kQelOk);
    return earlier;
  }

  QelIDftCoordDimension_var Migrate() const {
    // Expects exactly one earlier dimension in the view, so a test calls NewEarlier once before
    // each migration.
    EXPECT_EQ(QelMigrateAnnotations(*view), 1);
    // Lists count from 1. The first entry is the migrated dimension as long as no other one of the
    // new type is in the document.
    return document.Document().ListFeatures(DfDftCoordDimension)[1];
  }
};

TEST_F(ServicesTest, RulesSeeAnEarlierTypeWithoutAttributes) {
  const QelIInstance_var instance = NewDimension({1, 2});
  // The new dimension presents itself to rules under the type name of the earlier one.
  EXPECT_EQ(instance->Type()->Name(), "DrwCoordDimension");
  for (const char* name : {"BalloonPartName", "TextString", "X"}) {
    EXPECT_FALSE(instance->GetValue(name)) << name;
  }
}

TEST_F(ServicesTest, LeadersHaveOneAnchorAndNoStandardBehaviour) {
  const QelIDftCoordDimension_var dimension = NewDimension({1, 2});
  const QelIDftElementWithLeader_var owner = dimension;
  EXPECT_EQ(owner->SetStandardBehavior(true), kQelNotImplemented);
  bool standard = true;
  EXPECT_EQ(owner->GetStandardBehavior(&standard), kQelClassValue);
  EXPECT_TRUE(standard);
  EXPECT_EQ(owner->GetStandardBehavior(nullptr), kQelInvalidArg);

  int count = 0;
  EXPECT_EQ(QelIAnnLeadersAnchor_var(dimension)->GetNbLeaderAnchors(count), kQelOk);
  EXPECT_EQ(count, 1);
}

TEST_F(ServicesTest, AnIsolatedDimensionKeepsItsValuesAndTheArrowOfItsLeader) {
  const QelIDrwGeometry_var point = AddPoint(view, {25, 40});
  const QelIDftCoordDimension_var dimension = NewDimension({25, 40}, point.Get());
  EXPECT_EQ(QelIAnnIsolate_var(dimension)->Isolate(QelIAnnIsolate::ModeToIsolate::All), kQelOk);
  EXPECT_EQ(LeaderOf(dimension)->GetSymbolType(), QelSymbolType::SimpleArrow);
  // Moves the point from (25, 40) to (35, 52) after the isolation. A dimension still tied to it
  // would follow on Update, but the values stay at 25 and 40.
  point->SetShape(QelDrwShape::Point({35, 52}));
  document.Update();
  EXPECT_EQ(ValuesOf(dimension), (Values{0, 25, 40, 0}));
}

TEST_F(ServicesTest, AMoveOutOfADittoKeepsTheSizeOnce) {
  const QelIDftCoordDimension_var dimension = NewDimension({1, 2});
  const QelIDrwTextProperties_var properties = dimension;
  const QelIDrwText_var text = dimension;
  int scale = 0;
  // Writes the attribute directly to reach a state in which no single scale mode can be read, as
  // the kQelNotUniform below confirms.
  QelISpecAttrAccess_var(dimension)->SetInteger(
      QelKeySetDraftCatalog::GetKeyDrwTextTextGlobalParameter(), 0);
  ASSERT_EQ(properties->GetScaleMode(scale), kQelNotUniform);
  const QelIDftEquivMatrixForExplode_var explode = dimension;
  // The move settles an undecided scale mode to 1, whereas the later move finds an explicit 0 and
  // leaves it alone.
  EXPECT_EQ(explode->EquivMove(QelMathTransformation2D::Translation({5, 0})), kQelOk);
  EXPECT_EQ(properties->GetScaleMode(scale), kQelOk);
  EXPECT_EQ(scale, 1);
  properties->SetScaleMode(0);
  EXPECT_EQ(explode->EquivMove(QelMathTransformation2D::Translation({5, 0})), kQelOk);
  EXPECT_EQ(properties->GetScaleMode(scale), kQelOk);
  EXPECT_EQ(scale, 0);
}

TEST_F(ServicesTest, AnEarlierDimensionMigratesWithItsValuesAndNamedFormat) {
  // Three coordinates are given in both passes; outside space the 30 is dropped and z reads 0.
  for (const auto& [inSpace, expected] :
       {std::pair{true, Values{1, 10, 20, 30}}, std::pair{false, Values{0, 10, 20, 0}}}) {
    const QelIDrwCoordDimension_var earlier = NewEarlier({10, 20, 30}, inSpace);
    const QelIDrwDimFormat_var format = earlier;
    format->SetFormatName(u"DecimalInch");
    format->SetFormatPrecision(0.5);
    format->SetFormatDisplayFactor(2);
    // The type 7 and the unit below are set to show that they are not carried over: the migrated
    // dimension has type 1 and mm, while name, precision and factor survive.
    format->SetFormatType(7);
    format->SetFormatUnit(u"in");
    // Adds a second leader to the one the dimension already has, so that migration has to bring
    // over both.
    QelIDftElementWithLeader_var(earlier)->AddLeader(0, std::array{50.0, 50.0}.data(), nullptr,
                                                     QelSymbolType::Automatic);
    // An anchor point other than 0 on both leaders, so that the 0 read after migration is a real
    // change.
    for (int i = 1; i <= 2; ++i) LeaderOf(earlier)->SetAnchorPoint(3);

    const QelIDftCoordDimension_var migrated = Migrate();
    EXPECT_EQ(ValuesOf(migrated), expected);
    EXPECT_EQ(VersionOf(migrated), 5);
    const QelIDrwEltWithLeader_var owner = migrated;
    ASSERT_EQ(owner->GetNbLeader(), 2);
    for (int i = 1; i <= 2; ++i) EXPECT_EQ(owner->GetLeader(i)->GetAnchorPoint(), 0);

    const QelIDrwDimFormat_var current = migrated;
    QelUnicodeString name, unit;
    double precision = 0;
    int factor = 0, type = 0;
    current->GetFormatName(name);
    current->GetFormatPrecision(precision);
    current->GetFormatDisplayFactor(factor);
    current->GetFormatType(type);
    current->GetFormatUnit(unit);
    EXPECT_EQ(name.ToUtf8(), "DecimalInch");
    EXPECT_EQ(precision, 0.5);
    EXPECT_EQ(factor, 2);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(unit.ToUtf8(), "mm");
    // Without this, the next pass would find the old result at index 1 instead of the newly
    // migrated one.
    QelDeleteFeature(migrated);
  }
}

TEST_F(ServicesTest, AnEarlierFormatWithoutNameLeavesTheNewOnesFormat) {
  // The handle is not needed, since the migration finds the dimension through the view.
  NewEarlier({10, 20, 30}, false);
  const QelIDftCoordDimension_var migrated = Migrate();
  QelUnicodeString name;
  EXPECT_EQ(QelIDrwDimFormat_var(migrated)->GetFormatName(name), kQelOk);
  EXPECT_EQ(name.ToUtf8(), "DecimalLength");
  EXPECT_EQ(StringOf(migrated), "X = 10.0\nY = 20.0");
}

}  // namespace
