#pragma once

// Calls an operation of an interface with the worst values that its parameters can take: each
// parameter in turn takes every hostile value of its type while the others take an ordinary one.
// A parameter that the caller receives gets room of its own, and what it receives is let go.

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "GlossmarkLimits.h"
#include "QelDrwTableServices.h"
#include "QelDrwTextGroup.h"

#include "platform/annotation/QelIDftStringList.h"
#include "platform/feature/QelISpecObject.h"
#include "platform/math/QelMath2D.h"
#include "platform/math/QelMathTransformation2D.h"
#include "platform/object/QelObject.h"
#include "platform/system/QelList.h"
#include "platform/system/QelResult.h"
#include "platform/system/QelUnicodeString.h"
#include "tests/support/LyingLists.h"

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

/// The interface of an element that the caller gives as a pointer to it or a handle on it, other
/// than a plain object; void for any other type.
template <class P>
struct ElementInterface {
  using Type = void;
};
template <class I>
requires(!std::is_const_v<I> && !std::is_same_v<I, QelBaseUnknown>) && requires { sizeof(I); }
&&std::is_base_of_v<QelBaseUnknown, I> struct ElementInterface<I*> { using Type = I; };
template <class I>
requires(!std::is_same_v<I, QelBaseUnknown>) struct ElementInterface<QelHandle<I>> {
  using Type = I;
};
template <class P>
using ElementOf = typename ElementInterface<In<P>>::Type;

/// A pointer to something other than an element that the caller gives: none.
template <class P>
struct Param<
    P, std::enable_if_t<std::is_pointer_v<P> && std::is_class_v<std::remove_pointer_t<P>> &&
                        !std::is_same_v<P, QelBaseUnknown*> && std::is_void_v<ElementOf<P>>>> {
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

/// What each feature of `DeletedFeatures` is, in its order.
inline constexpr const char* kDeletedFeatureNames[] = {"a deleted text", "a deleted leader",
                                                       "a deleted table", "a deleted view"};
inline constexpr int kDeletedFeatures = std::size(kDeletedFeatureNames);

/// Makes a feature of each kind that an element is given as where the scene can make one, for the
/// sweep to delete through a handle taken before, as a caller still holds it. The test that sweeps
/// sets them with its scene, and takes them away with it.
inline std::array<std::function<QelBaseUnknown_var()>, kDeletedFeatures>& DeletedFeatures() {
  static std::array<std::function<QelBaseUnknown_var()>, kDeletedFeatures> makers;
  return makers;
}

/// A handle passed as the parameter type `P`: its object, or the handle itself.
template <class P, class Handle>
P PassedAs(Handle& handle) {
  if constexpr (std::is_pointer_v<P>) {
    return handle.Get();
  } else {
    return handle;
  }
}

/// An element that the caller gives as one interface, through a pointer or a handle: each of the
/// hostile elements that answers it, then each deleted feature that did; none is ordinary.
template <class P>
struct Param<P, std::enable_if_t<!std::is_void_v<ElementOf<P>>>> {
  static constexpr int kHostile = kHostileElements + kDeletedFeatures;
  QelHandle<ElementOf<P>> value;
  void Ordinary() { value = nullptr; }
  void Hostile(int index) {
    if (index < kHostileElements) {
      value = HostileElements()[index];
      return;
    }
    const std::function<QelBaseUnknown_var()>& make = DeletedFeatures()[index - kHostileElements];
    const QelBaseUnknown_var feature = make ? make() : nullptr;
    value = feature;
    if (feature) QelDeleteFeature(feature);
  }
  /// The element does not answer the interface, and makes no call.
  bool Absent() const { return !value; }
  std::string Describe(int index) const {
    return index < kHostileElements ? kHostileElementNames[index]
                                    : kDeletedFeatureNames[index - kHostileElements];
  }
  P Get() { return PassedAs<P>(value); }
  void LetGo() { value = nullptr; }
};

/// An element that the caller gives as a plain object, or through a handle; none is ordinary.
template <class P>
struct Param<P, std::enable_if_t<std::is_same_v<P, QelBaseUnknown*> ||
                                 std::is_same_v<In<P>, QelBaseUnknown_var>>> {
  static constexpr int kHostile = kHostileElements;
  QelBaseUnknown_var value;
  void Ordinary() { value = nullptr; }
  void Hostile(int index) { value = HostileElements()[index]; }
  std::string Describe(int index) const { return kHostileElementNames[index]; }
  P Get() { return PassedAs<P>(value); }
  void LetGo() { value = nullptr; }
};

/// A list of elements that the caller gives: one that holds none, then one that holds each hostile
/// element; the empty list is ordinary.
template <>
struct Param<const QelListValQelBaseUnknown_var&> {
  static constexpr int kHostile = 1 + kHostileElements;
  QelListValQelBaseUnknown_var list;
  void Ordinary() { list.RemoveAll(); }
  void Hostile(int index) {
    Ordinary();
    list.Append(index == 0 ? nullptr : HostileElements()[index - 1]);
  }
  std::string Describe(int index) const {
    return std::string("a list of ") + (index == 0 ? "none" : kHostileElementNames[index - 1]);
  }
  const QelListValQelBaseUnknown_var& Get() { return list; }
  void LetGo() { list.RemoveAll(); }
};

/// A list of strings that the caller gives: two of each hostile string; two of one character are
/// ordinary.
template <>
struct Param<const QelListValQelUnicodeString&> {
  static constexpr int kHostile = kHostileStrings;
  QelListValQelUnicodeString list;
  void Ordinary() { list = {u"a", u"b"}; }
  void Hostile(int index) {
    const QelUnicodeString string(HostileString(index).c_str());
    list = {string, string};
  }
  std::string Describe(int index) const { return "two strings of " + DescribeString(index); }
  const QelListValQelUnicodeString& Get() { return list; }
  void LetGo() {}
};

// The bills' and the table services' blocks and lists. Their lists come in types of their own,
// so that the lists of other operations keep their own values.

/// The four corners of a table's box, p1, p2 (across the width), p3 (across the height) and p4.
struct TableCorners {
  QelList<QelMathPoint2D> points{{0, 0}, {30, 0}, {0, -20}, {30, -20}};
};

/// Each coordinate of each corner in turn, then counts that lie: none, three and five corners.
template <class P>
struct Param<P, std::enable_if_t<std::is_same_v<In<P>, TableCorners>>> {
  static constexpr int kReals = 8 * std::size(kHostileReals);
  static constexpr int kCounts[] = {0, 3, 5};
  static constexpr int kHostile = kReals + std::size(kCounts);
  TableCorners value;
  void Ordinary() { value = {}; }
  void Hostile(int index) {
    Ordinary();
    if (index >= kReals) {
      value.points.Items().resize(static_cast<std::size_t>(kCounts[index - kReals]));
      return;
    }
    QelMathPoint2D& corner = value.points[index / 2 % 4 + 1];
    (index % 2 ? corner.y : corner.x) = kHostileReals[index / 8];
  }
  std::string Describe(int index) const {
    if (index >= kReals) return std::to_string(kCounts[index - kReals]) + " corners";
    return "corner " + std::to_string(index / 2 % 4 + 1) + (index % 2 ? " y = " : " x = ") +
           sweep::Describe(kHostileReals[index / 8]);
  }
  P Get() { return value; }
  void LetGo() {}
};

/// The heights of a table's rows, the widths of its columns, or the lengths of its leaders.
struct TableSizes {
  QelRawColldouble sizes{10, 10};
};

/// The second size takes each hostile real; then there is none.
template <class P>
struct Param<P, std::enable_if_t<std::is_same_v<In<P>, TableSizes>>> {
  static constexpr int kHostile = std::size(kHostileReals) + 1;
  TableSizes value;
  void Ordinary() { value = {}; }
  void Hostile(int index) {
    Ordinary();
    if (index == static_cast<int>(std::size(kHostileReals)))
      value.sizes.RemoveAll();
    else
      value.sizes[2] = kHostileReals[index];
  }
  std::string Describe(int index) const {
    if (index == static_cast<int>(std::size(kHostileReals))) return "no sizes";
    return "second size = " + sweep::Describe(kHostileReals[index]);
  }
  P Get() { return value; }
  void LetGo() {}
};

/// The directions of the leaders from the points round a table.
struct TableDirections {
  QelList<QelMathDirection2D> directions{{1, 0}, {0, 1}};
};

template <class P>
struct Param<P, std::enable_if_t<std::is_same_v<In<P>, TableDirections>>> {
  static constexpr int kHostile = 2 * std::size(kHostileReals);
  TableDirections value;
  void Ordinary() { value = {}; }
  void Hostile(int index) {
    Ordinary();
    (index % 2 ? value.directions[1].y : value.directions[1].x) = kHostileReals[index / 2];
  }
  std::string Describe(int index) const {
    return (index % 2 ? "first direction y = " : "first direction x = ") +
           sweep::Describe(kHostileReals[index / 2]);
  }
  P Get() { return value; }
  void LetGo() {}
};

/// The block of an insertion of a bill, placed at (20, 250) of the sheet. Each of its numbers in
/// turn takes each hostile real, the angle in update mode; then each position is missing, and a
/// column is counted wider than any.
template <class P>
struct Param<P, std::enable_if_t<std::is_same_v<Bare<P>, BOMData>>> {
  static constexpr int kReals = 6 * std::size(kHostileReals);
  static constexpr int kHostile = kReals + 4;
  std::unique_ptr<BOMData> block;
  /// A position taken away, given back before the block goes.
  double* held = nullptr;
  double** missing = nullptr;

  ~Param() { LetGo(); }
  void Ordinary() {
    LetGo();
    block = std::make_unique<BOMData>();
    block->initialPosition[0] = block->currentPosition[0] = 20;
    block->initialPosition[1] = block->currentPosition[1] = 250;
  }
  void Hostile(int index) {
    Ordinary();
    if (index < kReals) {
      const double value = kHostileReals[index % std::size(kHostileReals)];
      double* const numbers[] = {&block->initialPosition[1], &block->currentPosition[0],
                                 &block->targetWidth,        &block->angle,
                                 &block->widestPiece,        &block->titleRows};
      *numbers[index / std::size(kHostileReals)] = value;
      block->updateMode = numbers[index / std::size(kHostileReals)] == &block->angle;
      return;
    }
    switch (index - kReals) {
      case 0:
      case 1:
        missing = index == kReals ? &block->initialPosition : &block->currentPosition;
        held = *missing;
        *missing = nullptr;
        return;
      case 2:
        block->columnWidths = {3, std::numeric_limits<int>::max()};
        return;
      default:
        block->recapColumnWidths = {std::numeric_limits<int>::max()};
    }
  }
  std::string Describe(int index) const {
    static const char* const kNames[] = {"first y", "current x",    "target width",
                                         "angle",   "widest piece", "title rows"};
    static const char* const kOthers[] = {"no first position", "no current position",
                                          "a column of INT_MAX characters",
                                          "a summary column of INT_MAX characters"};
    if (index >= kReals) return kOthers[index - kReals];
    return std::string(kNames[index / std::size(kHostileReals)]) + " = " +
           sweep::Describe(kHostileReals[index % std::size(kHostileReals)]);
  }
  P Get() { return *block; }
  void LetGo() {
    if (missing) *missing = held;
    missing = nullptr;
    held = nullptr;
  }
};

// Lists and counts that a caller gives a table and its factory: lists whose count lies, and sizes
// given by address or as a list that are no sizes. Each is a type of its own, ahead of any kind of
// parameter that would also take it.

/// A list of two strings that claims each hostile count.
template <>
struct Param<QelIDftStringList*> {
  static constexpr int kHostile = std::size(kHostileIntegers);
  QelIDftStringList_var value;
  void Ordinary() { value = QelMake<LyingStringList>(QelListValQelUnicodeString{u"a", u"b"}, 2); }
  void Hostile(int index) {
    value = QelMake<LyingStringList>(QelListValQelUnicodeString{u"a", u"b"},
                                     static_cast<int>(kHostileIntegers[index]));
  }
  std::string Describe(int index) const {
    return "2 strings claiming " + std::to_string(kHostileIntegers[index]);
  }
  QelIDftStringList* Get() { return value.Get(); }
  void LetGo() { value = nullptr; }
};

/// A list of no objects that claims each hostile count.
template <>
struct Param<QelIUnknownList*> {
  static constexpr int kHostile = std::size(kHostileIntegers);
  QelIUnknownList_var value;
  void Ordinary() { value = QelMake<LyingObjectList>(QelListValQelBaseUnknown_var{}, 0); }
  void Hostile(int index) {
    value = QelMake<LyingObjectList>(QelListValQelBaseUnknown_var{},
                                     static_cast<int>(kHostileIntegers[index]));
  }
  std::string Describe(int index) const {
    return "no objects claiming " + std::to_string(kHostileIntegers[index]);
  }
  QelIUnknownList* Get() { return value.Get(); }
  void LetGo() { value = nullptr; }
};

/// The sizes that make the hostile ones: each hostile real, and a length below 0.
inline double HostileSize(int index) {
  return index < static_cast<int>(std::size(kHostileReals)) ? kHostileReals[index] : -1.0;
}
inline constexpr int kHostileSizes = std::size(kHostileReals) + 1;

/// Sizes given by address: room for more than the lines of any table that a sweep makes, each
/// entry the same size.
template <>
struct Param<const float*> {
  static constexpr int kHostile = kHostileSizes;
  std::vector<float> values = std::vector<float>(64, 1.0F);
  void Ordinary() { values.assign(values.size(), 1.0F); }
  void Hostile(int index) { values.assign(values.size(), static_cast<float>(HostileSize(index))); }
  std::string Describe(int index) const {
    return "sizes of " + sweep::Describe(HostileSize(index));
  }
  const float* Get() { return values.data(); }
  void LetGo() {}
};

/// Sizes as a list: three ordinary ones, two or three hostile ones, none, or more than any table
/// has lines.
template <>
struct Param<const QelRawColldouble&> {
  static constexpr int kHostile = 2 * kHostileSizes + 2;
  QelRawColldouble values;
  void Ordinary() { values = QelRawColldouble{1, 1, 1}; }
  void Hostile(int index) {
    values.RemoveAll();
    const int length = index < kHostileSizes ? 2 : 3;
    if (index < 2 * kHostileSizes) {
      for (int i = 0; i < length; ++i) values.Append(HostileSize(index % kHostileSizes));
    } else if (index == 2 * kHostileSizes + 1) {
      values.Items().assign(static_cast<std::size_t>(kMaxTableLines) + 1, 1.0);
    }
  }
  std::string Describe(int index) const {
    if (index == 2 * kHostileSizes) return "no sizes";
    if (index == 2 * kHostileSizes + 1) return std::to_string(kMaxTableLines + 1) + " sizes";
    return std::to_string(index < kHostileSizes ? 2 : 3) + " sizes of " +
           sweep::Describe(HostileSize(index % kHostileSizes));
  }
  const QelRawColldouble& Get() { return values; }
  void LetGo() {}
};

/// The numbers of a run's format, by name: each takes each hostile integer in turn, as far as its
/// field holds it.
struct RunFormatNumber {
  const char* name;
  void (*set)(QelDrwRunFormat& format, long long value);
};
inline constexpr RunFormatNumber kRunFormatNumbers[] = {
    {"justification",
     [](QelDrwRunFormat& format, long long value) {
       format.justification = static_cast<std::uint8_t>(value);
     }},
    {"frame", [](QelDrwRunFormat& format,
                 long long value) { format.frame = static_cast<std::int8_t>(value); }},
    {"style", [](QelDrwRunFormat& format,
                 long long value) { format.style = static_cast<std::uint8_t>(value); }},
    {"colour",
     [](QelDrwRunFormat& format, long long value) { format.color = static_cast<int>(value); }},
    {"font",
     [](QelDrwRunFormat& format, long long value) { format.font = static_cast<int>(value); }},
    {"size",
     [](QelDrwRunFormat& format, long long value) { format.size = static_cast<int>(value); }},
    {"character scale", [](QelDrwRunFormat& format,
                           long long value) { format.characterScale = static_cast<int>(value); }},
    {"expansion",
     [](QelDrwRunFormat& format, long long value) { format.expansion = static_cast<int>(value); }},
    {"kerning",
     [](QelDrwRunFormat& format, long long value) { format.kerning = static_cast<int>(value); }}};

/// A run that the caller gives, of one character: none, then each number of its format in turn
/// with each hostile integer.
template <>
struct Param<const QelDrwTextGroup*> {
  static constexpr int kIntegers = std::size(kHostileIntegers);
  static constexpr int kHostile = 1 + std::size(kRunFormatNumbers) * kIntegers;
  std::optional<QelDrwTextGroup> run;
  void Ordinary() { Make({}); }
  void Hostile(int index) {
    if (index == 0) {
      run.reset();
      return;
    }
    QelDrwRunFormat format;
    kRunFormatNumbers[(index - 1) / kIntegers].set(format,
                                                   kHostileIntegers[(index - 1) % kIntegers]);
    Make(format);
  }
  std::string Describe(int index) const {
    if (index == 0) return "no run";
    return std::string("a run of ") + kRunFormatNumbers[(index - 1) / kIntegers].name + " " +
           std::to_string(kHostileIntegers[(index - 1) % kIntegers]);
  }
  const QelDrwTextGroup* Get() { return run ? &*run : nullptr; }
  void LetGo() {}

 private:
  void Make(const QelDrwRunFormat& format) {
    run.emplace(format);
    run->SetString(u"x");
  }
};

/// Whether a parameter's hostile value is none that its type can take, so that nothing is called.
template <class Param>
bool Absent(const Param& param) {
  if constexpr (requires { param.Absent(); }) return param.Absent();
  return false;
}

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
  if (std::apply([](const auto&... param) { return (Absent(param) || ... || false); }, params)) {
    std::apply([](auto&... param) { (param.LetGo(), ...); }, params);
    return true;
  }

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
