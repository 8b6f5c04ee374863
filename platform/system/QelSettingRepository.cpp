/*
 * Keeps the process's setting groups in one static map from name to heap-allocated group, and
 * reads and writes integers and integer lists within a group. Removal empties a group and clears
 * its flag but leaves the map entry, so a pointer handed out earlier stays valid. Nothing here
 * locks, so callers on several threads must take turns.
 */
#include "platform/system/QelSettingRepository.h"

#include <memory>
#include <utility>

namespace {

std::map<std::string, std::unique_ptr<QelSettingRepository>, std::less<>>& Repositories() {
  static std::map<std::string, std::unique_ptr<QelSettingRepository>, std::less<>> repositories;
  return repositories;
}

}  // namespace

QelSettingRepository* QelSettingRepository::GetRepository(std::string_view name, bool create) {
  auto& repositories = Repositories();
  QelSettingRepository* repository = nullptr;
  if (const auto found = repositories.find(name); found != repositories.end()) {
    repository = found->second.get();
  } else if (create) {
    auto& made = repositories[std::string(name)];
    made = std::make_unique<QelSettingRepository>();
    repository = made.get();
  }
  // A removed group is still found in the map, so the flag decides: without `create` it reads as
  // missing, and with it the same emptied object comes back.
  if (!repository || !(repository->exists_ || create)) return nullptr;
  repository->exists_ = true;
  return repository;
}

void QelSettingRepository::RemoveRepository(std::string_view name) {
  auto& repositories = Repositories();
  if (const auto found = repositories.find(name); found != repositories.end()) {
    QelSettingRepository& removed = *found->second;
    removed.exists_ = false;
    removed.integers_.clear();
    removed.lists_.clear();
  }
}

QelResult QelSettingRepository::ReadSetting(std::string_view name, int& value) const {
  const auto found = integers_.find(name);
  if (found == integers_.end()) return kQelFail;
  value = found->second;
  return kQelOk;
}

void QelSettingRepository::WriteSetting(std::string_view name, int value) {
  // Integers and lists lie in separate maps, so one name can hold both.
  integers_.insert_or_assign(std::string(name), value);
}

QelResult QelSettingRepository::ReadSetting(std::string_view name, std::vector<int>& values) const {
  const auto found = lists_.find(name);
  if (found == lists_.end()) return kQelFail;
  values = found->second;
  return kQelOk;
}

void QelSettingRepository::WriteSetting(std::string_view name, std::vector<int> values) {
  lists_.insert_or_assign(std::string(name), std::move(values));
}
