// Settings that the whole process shares: a repository outlives its removal, so that a caller may
// keep it, and holds integers and lists of integers under separate names.

#include "platform/system/QelSettingRepository.h"
#include "tests/support/Test.h"

namespace {

constexpr std::string_view kName = "SettingRepositoryTest";

TEST(SettingRepository, ARemovedRepositoryLosesItsSettingsButStaysUsable) {
  EXPECT_EQ(QelSettingRepository::GetRepository(kName), nullptr);
  QelSettingRepository* kept = QelSettingRepository::GetRepository(kName, true);
  ASSERT_NE(kept, nullptr);
  kept->WriteSetting("Colour", std::vector{22, 222, 18});
  kept->WriteSetting("Shown", 1);
  std::vector<int> colour;
  EXPECT_EQ(kept->ReadSetting("Colour", colour), kQelOk);
  EXPECT_EQ(colour, (std::vector{22, 222, 18}));
  int shown = 0;
  EXPECT_EQ(kept->ReadSetting("Colour", shown), kQelFail);

  QelSettingRepository::RemoveRepository(kName);
  EXPECT_EQ(QelSettingRepository::GetRepository(kName), nullptr);
  colour.clear();
  EXPECT_EQ(kept->ReadSetting("Colour", colour), kQelFail);
  EXPECT_TRUE(colour.empty());
  EXPECT_EQ(kept->ReadSetting("Shown", shown), kQelFail);
  EXPECT_EQ(QelSettingRepository::GetRepository(kName, true), kept);
  QelSettingRepository::RemoveRepository(kName);
}

}  // namespace
