// Earlier datums turn into current ones with the same texts, or stay as they were.

#include "QelIAnnFactory.h"

#include "platform/annotation/QelIDftDatumFeature.h"
#include "platform/annotation/QelIDftDatumTarget.h"
#include "platform/annotation/QelIDrwDatum.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/annotation/QelIDrwMigrate.h"
#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "tests/support/TextFixture.h"

namespace {

// Creates datums of the earlier kinds, stamps a component version on them, migrates the view and
// looks the result up by its current type. The stamp must come before the migration, since the new
// text's version follows from it: 51799 gives 5, while 51800 and 60000 give 6.
class DatumMigration : public TextFixture {
 protected:
  QelIDrwDatumTarget_var EarlierTarget(const QelUnicodeString& size,
                                       const QelUnicodeString& reference, int diameter,
                                       int versionNumber) const {
    QelIDrwDatumTarget_var target =
        factory->CreateDatumTarget(10, 20, 40, 60, size, reference, diameter);
    StampComponent(target, versionNumber);
    return target;
  }

  QelIDrwDatumFeature_var EarlierFeature(const QelUnicodeString& label, int versionNumber) const {
    QelIDrwDatumFeature_var feature = factory->CreateDatumFeature(10, 20, 40, 60, label);
    StampComponent(feature, versionNumber);
    return feature;
  }

  // Returns void because a fatal assertion needs that; it leaves only this helper, and the test
  // goes on. The parameter's type turns either kind of datum into its attribute access.
  static void StampComponent(const QelISpecAttrAccess_var& earlier, int versionNumber) {
    ASSERT_TRUE(earlier);
    earlier->SetInteger(QelKeySetDraftCatalog::GetKeyDrwAnnotationComponentVersion(),
                        versionNumber);
  }

  // Expects exactly one migration, so a test must have a single earlier datum in the view. The
  // handle is null unless the document holds exactly one feature of the given type, and callers
  // assert on it before use.
  template <class Current>
  QelHandle<Current> Migrated(std::string_view lateType) const {
    EXPECT_EQ(QelMigrateAnnotations(*view), 1);
    const QelListValQelISpecObject_var current = document.Document().ListFeatures(lateType);
    return current.Size() == 1 ? QelHandle<Current>(current[1]) : nullptr;
  }

  static int VersionOf(const QelIDrwPrivateText_var& text) {
    // Starts at 0, which is no version the tests expect, so a read that wrote nothing fails the
    // comparison.
    int version = 0;
    text->GetVersion(version);
    return version;
  }

  // Takes the getter as a pointer to member, so the size and the reference share one reader that
  // also checks the result code.
  static std::string Utf8(QelResult (QelIDftDatumTarget::*read)(QelUnicodeString&),
                          QelIDftDatumTarget& target) {
    QelUnicodeString text;
    EXPECT_EQ((target.*read)(text), kQelOk);
    return text.ToUtf8();
  }

  QelIAnnFactory_var factory = view;
};

TEST_F(DatumMigration, AnEarlierTargetKeepsItsTextsAndDiameter) {
  EarlierTarget("10", "A1", 1, 51800);
  const QelIDftDatumTarget_var target = Migrated<QelIDftDatumTarget>(DfDftDatumTarget);
  ASSERT_TRUE(target);
  EXPECT_EQ(Utf8(&QelIDftDatumTarget::GetTargetSize, *target), "10");
  EXPECT_EQ(Utf8(&QelIDftDatumTarget::GetTargetReference, *target), "A1");
  int specifier = -1;
  EXPECT_EQ(target->GetSizeSpecifier(&specifier), kQelOk);
  EXPECT_EQ(specifier, 1);
  EXPECT_EQ(VersionOf(target), 6);
  EXPECT_EQ(QelIDrwEltWithLeader_var(target)->GetNbLeader(), 1);
  // The earlier target is gone from the document: migration replaces it and does not leave both.
  EXPECT_TRUE(document.Document().ListFeatures(DfDrwDatumTarget).IsEmpty());
}

TEST_F(DatumMigration, TheDiameterNeedsASizeAndTheVersionFollowsTheComponent) {
  struct Case {
    const char* size;
    int diameter;
    int versionNumber;
    int specifier;
    int version;
  };
  // A diameter without a size is dropped: "" with 1 ends with specifier 0, whereas "10" with 1
  // keeps it. The numbers 51799 and 51800 stand on either side of the step from version 5 to 6.
  for (const Case& c :
       {Case{"", 1, 51799, 0, 5}, Case{"10", 0, 51800, 0, 6}, Case{"10", 1, 60000, 1, 6}}) {
    const QelIDrwDatumTarget_var earlier =
        EarlierTarget(QelUnicodeString(c.size), "A1", c.diameter, c.versionNumber);
    const QelIDftDatumTarget_var target = Migrated<QelIDftDatumTarget>(DfDftDatumTarget);
    ASSERT_TRUE(target) << c.size;
    int specifier = -1;
    target->GetSizeSpecifier(&specifier);
    EXPECT_EQ(specifier, c.specifier) << c.size << c.diameter;
    EXPECT_EQ(VersionOf(target), c.version) << c.versionNumber;
    // Clears the way for the next case; with two current targets in the document, Migrated would
    // return null.
    QelDeleteFeature(target);
  }
}

TEST_F(DatumMigration, ATargetTheCurrentKindRefusesStaysAsItWas) {
  // The line feed in the reference is what the current kind refuses. The migration then counts 0,
  // creates no current target, and the earlier one can still be read with its text unchanged.
  const QelIDrwDatumTarget_var earlier = EarlierTarget("10", "A\n1", 0, 51800);
  EXPECT_EQ(QelMigrateAnnotations(*view), 0);
  EXPECT_TRUE(document.Document().ListFeatures(DfDftDatumTarget).IsEmpty());
  EXPECT_FALSE(earlier.IsNull());
  QelUnicodeString reference;
  earlier->GetReference(reference);
  EXPECT_EQ(reference.ToUtf8(), "A\n1");
}

TEST_F(DatumMigration, ATargetLeavesItsLeaderAnchorsAtZero) {
  const QelIDrwDatumTarget_var earlier = EarlierTarget("10", "A1", 0, 51800);
  // Set to something other than 0 so that carrying it over would show; the current target must
  // still report 0.
  QelIDrwEltWithLeader_var(earlier)->GetLeader(1)->SetAnchorPoint(4);
  const QelIDrwEltWithLeader_var target = Migrated<QelIDrwEltWithLeader>(DfDftDatumTarget);
  ASSERT_TRUE(target);
  EXPECT_EQ(target->GetLeader(1)->GetAnchorPoint(), 0);
}

TEST_F(DatumMigration, AnEarlierFeatureKeepsItsLabelAndTakesTheCurrentAnchors) {
  const QelIDrwDatumFeature_var earlier = EarlierFeature("AB", 51799);
  // Unlike a target's, a feature's anchor is worked out anew: the 2 set here is not kept and the
  // migrated leader has 6.
  QelIDrwEltWithLeader_var(earlier)->GetLeader(1)->SetAnchorPoint(2);
  const QelIDftDatumFeature_var feature = Migrated<QelIDftDatumFeature>(DfDftDatumFeature);
  ASSERT_TRUE(feature);
  QelUnicodeString label;
  EXPECT_EQ(feature->GetLabel(label), kQelOk);
  EXPECT_EQ(label.ToUtf8(), "AB");
  EXPECT_EQ(VersionOf(feature), 5);
  EXPECT_EQ(QelIDrwEltWithLeader_var(feature)->GetLeader(1)->GetAnchorPoint(), 6);
  int anchor = 0;
  EXPECT_EQ(QelIDrwTextProperties_var(feature)->GetAnchorPoint(anchor), kQelOk);
  // The text's own anchor must be among the codes on the frame, 21 to 29, the ones a current datum
  // feature keeps.
  EXPECT_GE(anchor, 21);
  EXPECT_LE(anchor, 29);
}

TEST_F(DatumMigration, ALabelTheCurrentKindRefusesLeavesTheEarlierFeature) {
  // Three characters, one more than a label may have without the switch. As with the target, a
  // refusal counts as no migration and leaves the earlier feature with its label.
  const QelIDrwDatumFeature_var earlier = EarlierFeature("ABC", 51800);
  EXPECT_EQ(QelMigrateAnnotations(*view), 0);
  EXPECT_TRUE(document.Document().ListFeatures(DfDftDatumFeature).IsEmpty());
  ASSERT_FALSE(earlier.IsNull());
  QelUnicodeString label;
  EXPECT_EQ(earlier->GetText(1, label), kQelOk);
  EXPECT_EQ(label.ToUtf8(), "ABC");
}

}  // namespace
