#include "platform/system/QelSysPreferenceRepository.h"

#include <string>

namespace {

/// Preferences keep their values beside the settings, under names that no setting takes.
std::string StoredName(std::string_view name) { return "preferences/" + std::string(name); }

}  // namespace

std::optional<QelSysPreferenceRepository> QelSysPreferenceRepository::GetPreferenceRepository(
    std::string_view name, bool create) {
  QelSettingRepository* stored = QelSettingRepository::GetRepository(StoredName(name), create);
  if (!stored) return std::nullopt;
  return QelSysPreferenceRepository(*stored);
}

void QelSysPreferenceRepository::RemovePreferenceRepository(std::string_view name) {
  QelSettingRepository::RemoveRepository(StoredName(name));
}
