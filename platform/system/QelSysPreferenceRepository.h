#pragma once

#include <optional>
#include <string_view>

#include "platform/system/QelSettingRepository.h"

/// A named file of the user's preferences, apart from the settings of the same name. It exists
/// once it has been made; a preference that was never written is missing.
class QEL_API QelSysPreferenceRepository {
 public:
  /// None when the repository does not exist and `create` is false.
  static std::optional<QelSysPreferenceRepository> GetPreferenceRepository(std::string_view name,
                                                                           bool create = false);
  /// Removes a repository with its preferences.
  static void RemovePreferenceRepository(std::string_view name);

  /// `kQelFail`, with `value` left alone, for a missing preference.
  QelResult ReadPreference(std::string_view name, int& value) const {
    return preferences_->ReadSetting(name, value);
  }
  void WritePreference(std::string_view name, int value) {
    preferences_->WriteSetting(name, value);
  }

 private:
  explicit QelSysPreferenceRepository(QelSettingRepository& preferences)
      : preferences_(&preferences) {}

  QelSettingRepository* preferences_;
};
