/*
 * Checks how MigrDouble splits stored doubles that each carry two floats into two other
 * attributes, and how a table notification keeps its origin code through copies. The migration
 * tests share one annotation and look at both the new values and whether the packed one is gone.
 * The returned code tells work done (kQelOk) from nothing to migrate (kQelFalse) and a refusal
 * (kQelFail).
 */
#include <array>
#include <bit>

#include "QelDrwMigrAttributes.h"
#include "QelDrwTableNotification.h"

#include "tests/table/TableModelFixture.h"

namespace {

using testing::ElementsAre;

// The first float takes the lower address. bit_cast needs equal sizes on both sides, here two
// 4-byte floats for one 8-byte double.
double Packed(float first, float second) {
  return std::bit_cast<double>(std::array<float, 2>{first, second});
}

class TableMigrationTest : public TableModelFixture {
 protected:
  QelISpecAttrAccess_var table = NewAnnotation(DfDrwTable);
  const QelAttrKey packed = Keys::GetKeyDrwTableSizeColRowList();
  const QelAttrKey widths = Keys::GetKeyDrwTableColSize();
  const QelAttrKey heights = Keys::GetKeyDrwTableRowSize();
};

TEST_F(TableMigrationTest, PackedSizesSplitIntoWidthsAndHeightsInTheirOrder) {
  table->SetDoubles(packed, {Packed(0.1f, 2), Packed(30, 10)});
  ASSERT_EQ(QelDrwMigrAttributes::MigrDouble(table, packed, widths, heights), kQelOk);
  // 0.1f widened to double differs from the double 0.1, so the expected value is widened the same
  // way.
  EXPECT_THAT(table->GetDoubles(widths), ElementsAre(double{0.1f}, 30));
  EXPECT_THAT(table->GetDoubles(heights), ElementsAre(2, 10));
  EXPECT_FALSE(table->HasValue(packed));
  // The first call removed the packed list, so running the migration again finds nothing to do.
  EXPECT_EQ(QelDrwMigrAttributes::MigrDouble(table, packed, widths, heights), kQelFalse);
}

TEST_F(TableMigrationTest, AnIntegerListTakesTheFirstFloatTruncated) {
  const QelAttrKey codes = Keys::GetKeyDrwTableCellAttributeList();
  table->SetDoubles(packed, {Packed(3.7f, 1), Packed(-2.5f, 2)});
  ASSERT_EQ(QelDrwMigrAttributes::MigrDouble(table, packed, codes, heights), kQelOk);
  // Truncation goes toward zero: -2.5 gives -2, where rounding down would give -3.
  EXPECT_THAT(table->GetIntegers(codes), ElementsAre(3, -2));
  table->SetDoubles(packed, {Packed(1, 1)});
  // An integer list is accepted for the first floats but not for the second ones, and the refusal
  // keeps the packed data.
  EXPECT_EQ(QelDrwMigrAttributes::MigrDouble(table, packed, widths, codes), kQelFail);
  EXPECT_TRUE(table->HasValue(packed));
}

TEST_F(TableMigrationTest, AnUnsetListIsNotLookedAtAndKeysMustBeGiven) {
  const QelAttrKey counts = Keys::GetKeyDrwTableSizeColRowTable();
  EXPECT_EQ(QelDrwMigrAttributes::MigrDouble(table, packed, counts, counts), kQelFalse);
  EXPECT_EQ(QelDrwMigrAttributes::MigrDouble(nullptr, packed, widths, heights), kQelFail);
  EXPECT_EQ(QelDrwMigrAttributes::MigrDouble(table, packed, nullptr, heights), kQelFail);
}

TEST_F(TableMigrationTest, ASinglePackedRealGivesTwoRealsWhateverTheKeysHold) {
  const QelAttrKey margin = QelISpecAttrKey::Intern("PackedMargin", kQelRealAttr);
  const QelAttrKey horizontal = QelISpecAttrKey::Intern("HorizontalMargin", kQelRealAttr);
  const QelAttrKey counts = Keys::GetKeyDrwTableSizeColRowTable();
  QelISpecObject_var(table)->AddAttribute(margin);
  QelISpecObject_var(table)->AddAttribute(horizontal);
  table->SetDouble(margin, Packed(1.5f, 0.5f));
  ASSERT_EQ(QelDrwMigrAttributes::MigrDouble(table, margin, horizontal, counts), kQelOk);
  EXPECT_EQ(table->GetDouble(horizontal), 1.5);
  EXPECT_FALSE(table->HasValue(margin));
}

TEST(TableNotificationTest, ARemovalNotificationKeepsItsCodeWhenCopied) {
  const QelDrwTableNotification removed(QelDrwTableNotification::kRemoved);
  QelDrwTableNotification copy = removed;
  EXPECT_EQ(copy.GetNotifOrigin(), 1);
  copy = QelDrwTableNotification(7);
  EXPECT_EQ(copy.GetNotifOrigin(), 7);
  EXPECT_STREQ(removed.Clone()->IsA(), "QelDrwTableNotification");
}

}  // namespace
