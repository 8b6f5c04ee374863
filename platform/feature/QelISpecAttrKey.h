#pragma once

#include <string>
#include <string_view>

#include "platform/object/QelObject.h"

enum class QelAttrKind : int {
  None = 0,
  Real = 7,
  Boolean = 8,
  String = 18,
  Feature = 23,
  List = 25,
  Integer = 28,
};

/// How an attribute holds features.
enum class QelLinkKind {
  /// A plain link. A deleted target leaves the attribute.
  Reference,
  /// The holder is the father. A target that leaves the attribute is deleted, and the reverse.
  Aggregation,
  /// A link whose position is recorded elsewhere: a deleted target stays, as a null object.
  Pinned,
};

struct QelAttrType {
  QelAttrKind kind;
  QelAttrKind elementKind = QelAttrKind::None;
  QelLinkKind link = QelLinkKind::Reference;

  friend bool operator==(const QelAttrType&, const QelAttrType&) = default;
};

constexpr QelAttrType kQelIntegerAttr{QelAttrKind::Integer};
constexpr QelAttrType kQelBooleanAttr{QelAttrKind::Boolean};
constexpr QelAttrType kQelRealAttr{QelAttrKind::Real};
constexpr QelAttrType kQelStringAttr{QelAttrKind::String};
constexpr QelAttrType kQelReferenceAttr{QelAttrKind::Feature};
constexpr QelAttrType kQelChildAttr{.kind = QelAttrKind::Feature, .link = QelLinkKind::Aggregation};
constexpr QelAttrType kQelIntegerListAttr{QelAttrKind::List, QelAttrKind::Integer};
constexpr QelAttrType kQelRealListAttr{QelAttrKind::List, QelAttrKind::Real};
constexpr QelAttrType kQelStringListAttr{QelAttrKind::List, QelAttrKind::String};
constexpr QelAttrType kQelReferenceListAttr{QelAttrKind::List, QelAttrKind::Feature};
constexpr QelAttrType kQelChildListAttr{QelAttrKind::List, QelAttrKind::Feature,
                                        QelLinkKind::Aggregation};
constexpr QelAttrType kQelPinnedListAttr{QelAttrKind::List, QelAttrKind::Feature,
                                         QelLinkKind::Pinned};

class QelISpecAttrKey;
/// Keys live as long as the process, so they are held and compared by address. Null is no key.
using QelAttrKey = const QelISpecAttrKey*;

/// Names an attribute and gives its type.
class QEL_API QelISpecAttrKey final {
 public:
  /// The one key of that name and type. This searches; keep the answer.
  static QelAttrKey Intern(std::string_view name, const QelAttrType& type);

  QelISpecAttrKey(const QelISpecAttrKey&) = delete;
  QelISpecAttrKey& operator=(const QelISpecAttrKey&) = delete;

  const std::string& GetName() const { return name_; }
  const QelAttrType& GetType() const { return type_; }
  QelAttrKind GetKind() const { return type_.kind; }
  bool IsList() const { return type_.kind == QelAttrKind::List; }
  /// The kind of the value, or of each element.
  QelAttrKind GetValueKind() const { return IsList() ? type_.elementKind : type_.kind; }
  /// Keys are numbered from 0 without gaps.
  std::size_t Number() const { return number_; }

 private:
  QelISpecAttrKey(std::string_view name, const QelAttrType& type, std::size_t number)
      : name_(name), type_(type), number_(number) {}

  std::string name_;
  QelAttrType type_;
  std::size_t number_;
};
