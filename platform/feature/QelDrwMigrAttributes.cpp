/*
 * Unpacks reals that each carry two floats into two attributes, then removes the source.
 */
#include "platform/feature/QelDrwMigrAttributes.h"

#include <array>
#include <bit>

namespace {

bool TakesReals(QelAttrKey key) { return key->GetValueKind() == QelAttrKind::Real; }

bool TakesNumbers(QelAttrKey key) {
  return TakesReals(key) || key->GetValueKind() == QelAttrKind::Integer;
}

void Write(QelISpecAttrAccess& attributes, QelAttrKey key, float value) {
  if (key->GetValueKind() == QelAttrKind::Integer) {
    attributes.SetInteger(key, static_cast<int>(value));
  } else {
    attributes.SetDouble(key, value);
  }
}

}  // namespace

QelResult QelDrwMigrAttributes::MigrDouble(const QelISpecAttrAccess_var& attributes,
                                           QelAttrKey from, QelAttrKey first, QelAttrKey second) {
  if (!attributes || !from || !first || !second) return kQelFail;
  if (!attributes->HasValue(from)) return kQelFalse;
  // All checks come before the first write, so a refused call leaves the attributes unchanged.
  if (!TakesReals(from) || !TakesNumbers(first) || !TakesReals(second)) return kQelFail;
  if (from->IsList() && (!first->IsList() || !second->IsList())) return kQelFail;

  const int count = from->IsList() ? attributes->GetListSize(from) : 1;
  // List indices start at 1: three reals run i from 1 to 3. A single real runs once, with i = 0.
  for (int i = from->IsList() ? 1 : 0; i <= (from->IsList() ? count : 0); ++i) {
    const auto floats = std::bit_cast<std::array<float, 2>>(attributes->GetDouble(from, i));
    Write(*attributes, first, floats[0]);
    Write(*attributes, second, floats[1]);
  }
  // Unset comes last because the loop still reads from the source.
  attributes->Unset(from);
  return kQelOk;
}
