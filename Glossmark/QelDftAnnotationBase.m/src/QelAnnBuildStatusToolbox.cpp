/*
 * Stores two yes/no marks of an annotation as named properties, through one shared reader and one
 * shared writer that are told only which property to use. Setting a mark stores the 16-bit value 1
 * and clearing it removes the property, so a property that is missing, of another type or of
 * another value reads as false.
 */
#include "QelAnnBuildStatusToolbox.h"

#include "platform/feature/QelIProperty.h"

namespace {

constexpr std::string_view kBuildErrorMark = "AnnDisplayStatus";
constexpr std::string_view kDatumMark = "AnnDatumStatus";
constexpr std::uint16_t kSet = 1;

QelResult ReadMark(const QelIProperty_var& properties, std::string_view name, bool& status) {
  // Cleared before the handle check, so the output is false also when that check fails.
  status = false;
  QEL_REQUIRE_HANDLE(properties);
  const CORBAAny* stored = properties->GetProperty(name);
  std::uint16_t value = 0;
  status = stored && stored->Extract(value) && value == kSet;
  return kQelOk;
}

QelResult WriteMark(const QelIProperty_var& properties, std::string_view name, bool status) {
  QEL_REQUIRE_HANDLE(properties);
  // Clearing a mark that was never set is no failure.
  QEL_TRY(status ? properties->SetProperty(name, CORBAAny(kSet))
                 : properties->RemoveProperty(name));
  return kQelOk;
}

}  // namespace

QelResult QelAnnBuildStatusToolbox::GetBuildErrorStatus(QelBaseUnknown* annotation, bool& status) {
  return ReadMark(annotation, kBuildErrorMark, status);
}

QelResult QelAnnBuildStatusToolbox::SetBuildErrorStatus(QelBaseUnknown* annotation, bool status) {
  return WriteMark(annotation, kBuildErrorMark, status);
}

QelResult QelAnnBuildStatusToolbox::IsDatum(QelBaseUnknown* annotation, bool& status) {
  return ReadMark(annotation, kDatumMark, status);
}

QelResult QelAnnBuildStatusToolbox::SetDatum(QelBaseUnknown* annotation, bool status) {
  return WriteMark(annotation, kDatumMark, status);
}
