#pragma once

#include <cstdint>
#include <string_view>

/// Identifies an interface in every library and every build.
struct QelIID {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  /// The identifier that belongs to an interface's name: two 64-bit FNV-1a hashes, chained.
  static constexpr QelIID FromName(std::string_view name) {
    constexpr std::uint64_t kOffsetBasis = 0xCBF29CE484222325;
    const auto hash = [name](std::uint64_t state) {
      constexpr std::uint64_t kPrime = 0x100000001B3;
      for (const char c : name) state = (state ^ static_cast<unsigned char>(c)) * kPrime;
      return state;
    };
    const std::uint64_t first = hash(kOffsetBasis);
    return {first, hash(first)};
  }

  /// From 32 hexadecimal digits in upper case; the dashes between them are skipped.
  static constexpr QelIID FromText(std::string_view text) {
    QelIID iid;
    for (const char c : text) {
      if (c == '-') continue;
      iid.high = iid.high << 4 | iid.low >> 60;
      iid.low = iid.low << 4 | std::string_view("0123456789ABCDEF").find(c);
    }
    return iid;
  }

  friend constexpr bool operator==(const QelIID&, const QelIID&) = default;
};

/// Opens an interface, whose only base is the virtual `Base`: `QelBaseUnknown` or an interface.
///
///   class QelISample : public virtual QelBaseUnknown {
///     QEL_INTERFACE(QelISample, QelBaseUnknown);
///
///    public:
///     virtual QelResult GetLabel(QelUnicodeString& label) = 0;
///   };
///   using QelISample_var = QelHandle<QelISample>;
#define QEL_INTERFACE(Name, Base) QEL_INTERFACE_AS(Name, Base, QelIID::FromName(#Name))

/// The same for an interface with a published identifier.
#define QEL_INTERFACE_WITH_IID(Name, Base, text) \
  QEL_INTERFACE_AS(Name, Base, QelIID::FromText(text))

#define QEL_INTERFACE_AS(Name, Base, iid) \
 public:                                  \
  using Interface = Name;                 \
  using BaseInterface = Base;             \
  static constexpr QelIID kIID = iid
