#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/system/QelExport.h"
#include "platform/system/QelResult.h"

/// A named group of user settings, shared by the whole process. A repository exists once it has
/// been made; a setting that was never written is missing.
class QEL_API QelSettingRepository {
 public:
  /// Null when the repository does not exist and `create` is false.
  static QelSettingRepository* GetRepository(std::string_view name, bool create = false);
  /// Removes a repository with its settings.
  static void RemoveRepository(std::string_view name);

  /// `kQelFail`, with `value` left alone, for a missing setting.
  QelResult ReadSetting(std::string_view name, int& value) const;
  void WriteSetting(std::string_view name, int value);

 private:
  std::map<std::string, int, std::less<>> integers_;
};
