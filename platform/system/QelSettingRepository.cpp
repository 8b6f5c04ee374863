#include "platform/system/QelSettingRepository.h"

#include <memory>

namespace {

std::map<std::string, std::unique_ptr<QelSettingRepository>, std::less<>>& Repositories() {
  static std::map<std::string, std::unique_ptr<QelSettingRepository>, std::less<>> repositories;
  return repositories;
}

}  // namespace

QelSettingRepository* QelSettingRepository::GetRepository(std::string_view name, bool create) {
  auto& repositories = Repositories();
  if (const auto found = repositories.find(name); found != repositories.end()) {
    return found->second.get();
  }
  if (!create) return nullptr;
  auto& made = repositories[std::string(name)];
  made = std::make_unique<QelSettingRepository>();
  return made.get();
}

void QelSettingRepository::RemoveRepository(std::string_view name) {
  auto& repositories = Repositories();
  if (const auto found = repositories.find(name); found != repositories.end()) {
    repositories.erase(found);
  }
}

QelResult QelSettingRepository::ReadSetting(std::string_view name, int& value) const {
  const auto found = integers_.find(name);
  if (found == integers_.end()) return kQelFail;
  value = found->second;
  return kQelOk;
}

void QelSettingRepository::WriteSetting(std::string_view name, int value) {
  integers_.insert_or_assign(std::string(name), value);
}
