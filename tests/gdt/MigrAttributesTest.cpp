#include <array>
#include <bit>

#include "QelDrwMigrAttributes.h"

#include "tests/gdt/GDTModelFixture.h"

namespace {

using Keys = QelKeySetDraftCatalog;

double Packed(float first, float second) {
  return std::bit_cast<double>(std::array<float, 2>{first, second});
}

class MigrAttributesTest : public GDTModelFixture {};

TEST_F(MigrAttributesTest, PackedDeltasBecomeAnIndexAndADelta) {
  const QelISpecAttrAccess_var attributes = Attributes(NewFrame());
  const QelAttrKey packed = Keys::GetKeyDrwAnnotationComponentAnchorLeaderDelta();
  const QelAttrKey indexes = Keys::GetKeyDftGDTLeaderDeltaPos();
  const QelAttrKey deltas = Keys::GetKeyDftGDTLeaderDelta();
  EXPECT_EQ(QelDrwMigrAttributes::MigrDouble(attributes, packed, indexes, deltas), kQelFalse);
  attributes->SetDoubles(packed, {Packed(5, 2.5f), Packed(13, -1)});
  EXPECT_EQ(QelDrwMigrAttributes::MigrDouble(attributes, packed, indexes, deltas), kQelOk);
  EXPECT_EQ(attributes->GetIntegers(indexes), (QelRawCollint{5, 13}));
  EXPECT_EQ(attributes->GetDoubles(deltas), (QelRawColldouble{2.5, -1}));
  EXPECT_FALSE(attributes->HasValue(packed));
  EXPECT_EQ(QelDrwMigrAttributes::MigrDouble(attributes, indexes, packed, deltas), kQelFail);
  EXPECT_EQ(QelDrwMigrAttributes::MigrDouble(nullptr, packed, indexes, deltas), kQelFail);
}

}  // namespace
