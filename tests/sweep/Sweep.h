#pragma once

// Calls an operation of an interface with the worst values that its parameters can take: each
// parameter in turn takes every hostile value of its type while the others take an ordinary one.
// A parameter that the caller receives gets room of its own, and what it receives is let go.

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "GlossmarkLimits.h"

#include "platform/math/QelMath2D.h"
#include "platform/math/QelMathTransformation2D.h"
#include "platform/object/QelObject.h"
#include "platform/system/QelResult.h"
#include "platform/system/QelUnicodeString.h"

namespace sweep {

/// What one call gave: its result, when the operation has one.
using Outcome = std::optional<QelResult>;

/// Sees each call of a sweep, and what it gave.
class Observer {
 public:
  virtual ~Observer() = default;
  /// Before the call: `label` names the operation and the value that makes it hostile.
  virtual void Before(const std::string& label) = 0;
  virtual void After(const std::string& label, Outcome outcome) = 0;
  /// After a call that gives a result, when it handed out an object, a buffer, a string or a list:
  /// before `After`.
  virtual void HandedOut(const std::string&) {}
};

/// The reals that no caller should be able to store.
inline constexpr double kHostileReals[] = {std::numeric_limits<double>::quiet_NaN(),
                                           std::numeric_limits<double>::infinity(),
                                           -std::numeric_limits<double>::infinity(),
                                           1e300,
                                           -1e300,
                                           -0.0};

/// The integers at the edges: of the type, of a sign, and one beyond the bounds of the library.
inline constexpr long long kHostileIntegers[] = {std::numeric_limits<int>::min(),
                                                 -2,
                                                 -1,
                                                 0,
                                                 std::numeric_limits<int>::max(),
                                                 kMaxTableLines + 1,
                                                 kMaxTableCells + 1};

inline constexpr int kLongStringLength = 100000;

inline std::string Describe(double value) { return std::to_string(value); }

inline const std::u16string& HostileString(int index) {
  static const std::u16string kStrings[] = {u"", std::u16string(kLongStringLength, u'x')};
  return kStrings[index];
}
inline constexpr int kHostileStrings = 2;
inline std::string DescribeString(int index) {
  return index == 0 ? "\"\"" : std::to_string(kLongStringLength) + " characters";
}

template <class T>
using Bare = std::remove_cvref_t<T>;

/// Whether the caller receives the parameter through a reference.
template <class P>
constexpr bool kIsOut =
    std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>;

/// The type of a value that the caller gives, or void for one that it receives.
template <class P>
using In = std::conditional_t<kIsOut<P>, void, Bare<P>>;

/// A parameter without hostile values, which the caller fills: room of its own, let go after.
template <class P, class = void>
struct Param {
  static constexpr int kHostile = 0;
  Bare<P> room{};
  void Ordinary() { room = {}; }
  void Hostile(int) {}
  std::string Describe(int) const { return {}; }
  P Get() { return room; }
  /// An object or a list that the caller receives came back filled.
  bool HandedOut() const {
    if constexpr (requires { room.Get() != nullptr; }) return room.Get() != nullptr;
    if constexpr (requires { room.IsEmpty(); }) return kIsOut<P> && !room.IsEmpty();
    return false;
  }
  void LetGo() {}
};

/// Reals, by value.
template <class P>
struct Param<P, std::enable_if_t<std::is_floating_point_v<In<P>>>> {
  static constexpr int kHostile = std::size(kHostileReals);
  In<P> value = 1;
  void Ordinary() { value = 1; }
  void Hostile(int index) { value = static_cast<In<P>>(kHostileReals[index]); }
  std::string Describe(int index) const { return sweep::Describe(kHostileReals[index]); }
  P Get() { return value; }
  void LetGo() {}
};

/// Integers, codes and enumerations, by value; not truth values.
template <class P>
struct Param<P, std::enable_if_t<(std::is_integral_v<In<P>> && !std::is_same_v<In<P>, bool> &&
                                  !std::is_same_v<In<P>, unsigned char>) ||
                                 std::is_enum_v<In<P>>>> {
  using Value = In<P>;
  static constexpr int kHostile = std::size(kHostileIntegers);
  Value value = static_cast<Value>(1);
  void Ordinary() { value = static_cast<Value>(1); }
  void Hostile(int index) {
    if constexpr (std::is_enum_v<Value>) {
      value =
          static_cast<Value>(static_cast<std::underlying_type_t<Value>>(kHostileIntegers[index]));
    } else {
      value = static_cast<Value>(kHostileIntegers[index]);
    }
  }
  std::string Describe(int index) const { return std::to_string(kHostileIntegers[index]); }
  P Get() { return value; }
  void LetGo() {}
};

/// Truth values take both, and nothing worse.
template <class P>
struct Param<
    P, std::enable_if_t<std::is_same_v<In<P>, bool> || std::is_same_v<In<P>, unsigned char>>> {
  static constexpr int kHostile = 0;
  In<P> value = 1;
  void Ordinary() { value = 1; }
  void Hostile(int) {}
  std::string Describe(int) const { return {}; }
  P Get() { return value; }
  void LetGo() {}
};

/// A string that the caller gives.
template <class P>
struct Param<P, std::enable_if_t<std::is_same_v<In<P>, QelUnicodeString>>> {
  static constexpr int kHostile = kHostileStrings;
  QelUnicodeString value = u"a";
  void Ordinary() { value = u"a"; }
  void Hostile(int index) { value = QelUnicodeString(HostileString(index).c_str()); }
  std::string Describe(int index) const { return DescribeString(index); }
  P Get() { return value; }
  void LetGo() {}
};

template <class P>
struct Param<P, std::enable_if_t<std::is_same_v<P, const wchar_t*>>> {
  static constexpr int kHostile = kHostileStrings;
  std::wstring value = L"a";
  void Ordinary() { value = L"a"; }
  void Hostile(int index) {
    value = std::wstring(HostileString(index).begin(), HostileString(index).end());
  }
  std::string Describe(int index) const { return DescribeString(index); }
  P Get() { return value.c_str(); }
  void LetGo() {}
};

template <class P>
struct Param<P, std::enable_if_t<std::is_same_v<In<P>, const char*> ||
                                 std::is_same_v<In<P>, std::string_view>>> {
  static constexpr int kHostile = kHostileStrings;
  std::string value = "a";
  void Ordinary() { value = "a"; }
  void Hostile(int index) { value = std::string(HostileString(index).size(), 'x'); }
  std::string Describe(int index) const { return DescribeString(index); }
  P Get() { return value.c_str(); }
  void LetGo() {}
};

/// Points that the caller gives as an array: a point of two coordinates, a point in space, or two
/// points. Any of the first four values may be hostile; an array longer than the count says is
/// the caller's own fault and cannot be told.
inline constexpr int kHostileArrayValues = 4;
inline constexpr const char* kArrayValueNames[] = {"x", "y", "third value", "fourth value"};

template <class P>
struct Param<P, std::enable_if_t<std::is_same_v<P, const double*>>> {
  static constexpr int kHostile = kHostileArrayValues * std::size(kHostileReals);
  double value[kHostileArrayValues] = {1, 1, 0, 1};
  void Ordinary() { value[0] = value[1] = value[3] = 1, value[2] = 0; }
  void Hostile(int index) {
    Ordinary();
    value[index % kHostileArrayValues] = kHostileReals[index / kHostileArrayValues];
  }
  std::string Describe(int index) const {
    return std::string(kArrayValueNames[index % kHostileArrayValues]) + " = " +
           sweep::Describe(kHostileReals[index / kHostileArrayValues]);
  }
  P Get() { return value; }
  void LetGo() {}
};

template <class P>
struct Param<P, std::enable_if_t<std::is_same_v<In<P>, QelMathPoint2D> ||
                                 std::is_same_v<In<P>, QelMathVector2D>>> {
  static constexpr int kHostile = 2 * std::size(kHostileReals);
  In<P> value{1, 1};
  void Ordinary() { value = {1, 1}; }
  void Hostile(int index) {
    Ordinary();
    (index % 2 ? value.y : value.x) = kHostileReals[index / 2];
  }
  std::string Describe(int index) const {
    return (index % 2 ? "y = " : "x = ") + sweep::Describe(kHostileReals[index / 2]);
  }
  P Get() { return value; }
  void LetGo() {}
};

/// An element that the caller gives, other than a plain object: none.
template <class P>
struct Param<P,
             std::enable_if_t<std::is_pointer_v<P> && std::is_class_v<std::remove_pointer_t<P>> &&
                              !std::is_same_v<P, QelBaseUnknown*>>> {
  static constexpr int kHostile = 0;
  void Ordinary() {}
  void Hostile(int) {}
  std::string Describe(int) const { return {}; }
  P Get() { return nullptr; }
  void LetGo() {}
};

/// A value that the caller receives through a pointer.
template <class P>
struct Param<P,
             std::enable_if_t<std::is_pointer_v<P> && !std::is_const_v<std::remove_pointer_t<P>> &&
                              (std::is_arithmetic_v<std::remove_pointer_t<P>> ||
                               std::is_enum_v<std::remove_pointer_t<P>>)>> {
  static constexpr int kHostile = 0;
  // Room for a point in space, where an array is asked for.
  std::remove_pointer_t<P> room[3]{};
  void Ordinary() {}
  void Hostile(int) {}
  std::string Describe(int) const { return {}; }
  P Get() { return room; }
  void LetGo() {}
};

/// An object that the caller receives, with a reference that is let go.
template <class P>
struct Param<P,
             std::enable_if_t<std::is_pointer_v<P> && std::is_pointer_v<std::remove_pointer_t<P>> &&
                              std::is_class_v<std::remove_pointer_t<std::remove_pointer_t<P>>>>> {
  static constexpr int kHostile = 0;
  QelHandle<std::remove_pointer_t<std::remove_pointer_t<P>>> room;
  void Ordinary() {}
  void Hostile(int) {}
  std::string Describe(int) const { return {}; }
  P Get() { return room.Out(); }
  bool HandedOut() const { return static_cast<bool>(room); }
  void LetGo() { room = nullptr; }
};

/// A buffer that the caller receives and frees.
template <class P>
struct Param<P,
             std::enable_if_t<std::is_pointer_v<P> && std::is_pointer_v<std::remove_pointer_t<P>> &&
                              !std::is_class_v<std::remove_pointer_t<std::remove_pointer_t<P>>>>> {
  static constexpr int kHostile = 0;
  std::remove_pointer_t<P> room = nullptr;
  void Ordinary() {}
  void Hostile(int) {}
  std::string Describe(int) const { return {}; }
  P Get() { return &room; }
  bool HandedOut() const { return room != nullptr; }
  void LetGo() {
    std::free(room);
    room = nullptr;
  }
};

// Matrices, elements and the arrays of points.

/// The maps of the plane that no caller should be able to apply: numbers that are not admissible
/// in a translation or an axis, and maps that flatten the plane.
inline const QelMathTransformation2D kHostileTransformations[] = {
    QelMathTransformation2D::Translation({std::numeric_limits<double>::quiet_NaN(), 0}),
    QelMathTransformation2D::Translation({0, std::numeric_limits<double>::infinity()}),
    QelMathTransformation2D::Translation({1e300, 0}),
    QelMathTransformation2D({std::numeric_limits<double>::quiet_NaN(), 0}, {0, 1}),
    QelMathTransformation2D({1, 0}, {0, -std::numeric_limits<double>::infinity()}),
    QelMathTransformation2D({1e300, 0}, {0, 1}),
    QelMathTransformation2D({0, 0}, {0, 1}),
    QelMathTransformation2D({1, 0}, {0, 0}),
    QelMathTransformation2D({1, 2}, {2, 4})};
inline constexpr const char* kHostileTransformationNames[] = {
    "translation x = NaN", "translation y = inf",  "translation x = 1e300",
    "first axis x = NaN",  "second axis y = -inf", "first axis x = 1e300",
    "zero first axis",     "zero second axis",     "parallel axes"};

/// A map of the plane that the caller gives; the identity is ordinary.
template <class P>
struct Param<P, std::enable_if_t<std::is_same_v<In<P>, QelMathTransformation2D>>> {
  static constexpr int kHostile = std::size(kHostileTransformationNames);
  QelMathTransformation2D value;
  void Ordinary() { value = {}; }
  void Hostile(int index) { value = kHostileTransformations[index]; }
  std::string Describe(int index) const { return kHostileTransformationNames[index]; }
  P Get() { return value; }
  void LetGo() {}
};

/// What makes each element of `HostileElements` hostile, in its order.
inline constexpr const char* kHostileElementNames[] = {
    "a deleted element",  "the sheet",
    "a point at x = NaN", "a point with a NaN direction",
    "a segment to 1e300", "a circle of radius 1e300"};
inline constexpr int kHostileElements = std::size(kHostileElementNames);

/// The elements that no caller should be able to point at, besides none. The test that sweeps
/// makes them in its scene, and lets them go with it; until then each is null.
inline std::array<QelBaseUnknown_var, kHostileElements>& HostileElements() {
  static std::array<QelBaseUnknown_var, kHostileElements> elements;
  return elements;
}

/// An element that the caller gives as a plain object, or through a handle; none is ordinary.
template <class P>
struct Param<P, std::enable_if_t<std::is_same_v<P, QelBaseUnknown*> ||
                                 std::is_same_v<In<P>, QelBaseUnknown_var>>> {
  static constexpr int kHostile = kHostileElements;
  QelBaseUnknown_var value;
  void Ordinary() { value = nullptr; }
  void Hostile(int index) { value = HostileElements()[index]; }
  std::string Describe(int index) const { return kHostileElementNames[index]; }
  P Get() {
    if constexpr (std::is_pointer_v<P>) {
      return value.Get();
    } else {
      return value;
    }
  }
  void LetGo() { value = nullptr; }
};

/// Whether a parameter that the caller receives came back with something in it.
template <class Param>
bool HandedOut(const Param& param) {
  if constexpr (requires { param.HandedOut(); }) return param.HandedOut();
  return false;
}

template <class R>
Outcome OutcomeOf(R&& result) {
  if constexpr (std::is_same_v<Bare<R>, QelResult>) return result;
  return std::nullopt;
}

/// What a pointer to an operation says of it.
template <class Op>
struct Operation;
template <class C, class R, class... P>
struct Operation<R (C::*)(P...)> {
  using Result = R;
  using Params = std::tuple<Param<P>...>;
};
template <class C, class R, class... P>
struct Operation<R (C::*)(P...) const> : Operation<R (C::*)(P...)> {};

/// Makes call `number` of operation `op` on `target`: call 0 with ordinary values, then one for
/// each hostile value of each parameter in turn. False, calling nothing, past the last.
template <class I, class Op>
bool Call(std::string_view name, Op op, I& target, Observer& observer, int number) {
  using R = typename Operation<Op>::Result;
  typename Operation<Op>::Params params;
  std::apply([](auto&... param) { (param.Ordinary(), ...); }, params);
  std::string label(name);
  int first = 1;
  [&]<std::size_t... k>(std::index_sequence<k...>) {
    [[maybe_unused]] const auto pick = [&](auto& param, std::size_t position) {
      const int count = std::remove_reference_t<decltype(param)>::kHostile;
      if (number >= first && number < first + count) {
        param.Hostile(number - first);
        label +=
            ", argument " + std::to_string(position + 1) + " = " + param.Describe(number - first);
      }
      first += count;
    };
    (pick(std::get<k>(params), k), ...);
  }
  (std::make_index_sequence<std::tuple_size_v<decltype(params)>>{});
  if (number >= first) return false;

  observer.Before(label);
  Outcome outcome;
  if constexpr (std::is_void_v<R>) {
    std::apply([&](auto&... param) { (target.*op)(param.Get()...); }, params);
  } else {
    outcome =
        OutcomeOf(std::apply([&](auto&... param) { return (target.*op)(param.Get()...); }, params));
  }
  const bool handedOut =
      std::apply([](const auto&... param) { return (HandedOut(param) || ... || false); }, params);
  if (handedOut && outcome) observer.HandedOut(label);
  std::apply([](auto&... param) { (param.LetGo(), ...); }, params);
  observer.After(label, outcome);
  return true;
}

/// An operation of interface `I` that a sweep calls: `call` makes its call `number`, as `Call`
/// does.
template <class I>
struct Row {
  std::string_view name;
  bool (*call)(std::string_view name, I& target, Observer& observer, int number);
};

/// The row of operation `op` of interface `I`, under its name.
template <class I, auto op>
Row<I> RowOf(std::string_view name) {
  return {name, [](std::string_view name, I& target, Observer& observer, int number) {
            return Call(name, op, target, observer, number);
          }};
}

}  // namespace sweep
