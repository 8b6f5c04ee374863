#include "QelDrwMigrAttributes.h"

#include <array>
#include <bit>
#include <cmath>

namespace {

/// A migration that ran removes the old value, whatever each new key took.
void Written(QelResult result) {
  QelGoOn(result, "a key that cannot take its half keeps what it had");
}

std::array<float, 2> Unpack(double packed) { return std::bit_cast<std::array<float, 2>>(packed); }

}  // namespace

int QelDrwMigrAttributes::Truncated(float value) {
  // 2^31, the first float beyond the integers.
  constexpr float kBeyond = 2147483648.0F;
  return std::isfinite(value) && value > -kBeyond && value < kBeyond ? static_cast<int>(value) : 0;
}

QelResult QelDrwMigrAttributes::MigrDouble(const QelISpecAttrAccess_var& attributes,
                                           QelAttrKey from, QelAttrKey first, QelAttrKey second) {
  if (!attributes || !from || !first || !second) return kQelFail;
  if (!attributes->HasValue(from)) return kQelFalse;
  if (from->GetValueKind() != QelAttrKind::Real) return kQelFail;
  if (from->IsList()) {
    const QelAttrKind firstKind = first->GetValueKind();
    if (second->GetValueKind() != QelAttrKind::Real ||
        (firstKind != QelAttrKind::Real && firstKind != QelAttrKind::Integer)) {
      return kQelFail;
    }
    for (const double packed : QelRawColldouble(attributes->GetDoubles(from))) {
      const auto [a, b] = Unpack(packed);
      Written(firstKind == QelAttrKind::Integer ? attributes->SetInteger(first, Truncated(a))
                                                : attributes->SetDouble(first, a));
      Written(attributes->SetDouble(second, b));
    }
  } else {
    // A single value is split whatever the new keys hold: a key that cannot take its half, as
    // the table's integer counts cannot, keeps what it had, and the old value still goes.
    const auto [a, b] = Unpack(attributes->GetDouble(from));
    Written(attributes->SetDouble(first, a));
    Written(attributes->SetDouble(second, b));
  }
  Written(attributes->Unset(from));
  return kQelOk;
}
