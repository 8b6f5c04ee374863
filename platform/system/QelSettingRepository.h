#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/QelExport.h"
#include "platform/system/QelResult.h"

/// A named group of user settings, shared by the whole process. A repository exists once it has
/// been made; a setting that was never written is missing. A repository lives as long as the
/// process, so that a caller may keep it: one that is removed loses its settings and reads as
/// missing until it is made again.
class QEL_API QelSettingRepository {
 public:
  /// Null when the repository does not exist and `create` is false.
  static QelSettingRepository* GetRepository(std::string_view name, bool create = false);
  /// Removes a repository with its settings.
  static void RemoveRepository(std::string_view name);

  /// `kQelFail`, with `value` left alone, for a missing setting.
  QelResult ReadSetting(std::string_view name, int& value) const;
  void WriteSetting(std::string_view name, int value);
  /// A setting that holds a list of integers; `kQelFail`, with `values` left alone, when missing.
  QelResult ReadSetting(std::string_view name, std::vector<int>& values) const;
  void WriteSetting(std::string_view name, std::vector<int> values);

 private:
  bool exists_ = true;
  std::map<std::string, int, std::less<>> integers_;
  std::map<std::string, std::vector<int>, std::less<>> lists_;
};
