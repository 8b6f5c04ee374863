#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <variant>
#include <vector>

#include "platform/feature/QelAttrValue.h"
#include "platform/feature/QelISpecAttrKey.h"

/// An attribute of a startup and the value that new features have for it, if any.
struct QelAttrDefinition {
  QelAttrKey key;
  std::variant<std::monostate, int, double, QelUnicodeString, QelRawCollint, QelRawColldouble,
               QelListValQelUnicodeString>
      initial = {};
};

/// A type of features: a meta class whose chain ends in `QelFeature`, and the attributes of its
/// startup. Types live as long as the process and may be defined in any order, also statically:
///
///   const QelAttrKey kRadius = QelISpecAttrKey::Intern("Radius", kQelRealAttr);
///   const QelLateType& kCircle = QelLateType::Define("Circle", "Curve", catalog,
///   {{kRadius, 1.0}});
class QEL_API QelLateType {
 public:
  /// Without a parent, give an empty name. Attributes are inherited, with their values unless they
  /// are defined again.
  static const QelLateType& Define(std::string_view name, std::string_view parent,
                                   std::string_view catalog,
                                   std::initializer_list<QelAttrDefinition> attributes = {});
  /// Gives further attributes to a type that is defined elsewhere, before it has any feature.
  static const QelLateType& Extend(std::string_view name,
                                   std::initializer_list<QelAttrDefinition> attributes);
  /// Null when no such type is defined.
  static const QelLateType* Find(std::string_view name);

  explicit QelLateType(std::string_view name);
  QelLateType(const QelLateType&) = delete;
  QelLateType& operator=(const QelLateType&) = delete;

  const QelMetaClass& Meta() const { return meta_; }
  const QelUnicodeString& Name() const { return name_; }
  const std::string& Catalog() const { return catalog_; }

  /// The attributes and their startup values, both by slot.
  const std::vector<QelAttrKey>& Keys() const { return keys_; }
  const std::vector<QelAttrValue>& StartupValues() const { return values_; }
  /// Beyond every slot when the type has no such attribute.
  std::size_t SlotOf(const QelISpecAttrKey& key) const {
    return key.Number() < slots_.size() ? slots_[key.Number()] : kNoSlot;
  }
  /// The most values that a feature of the type held so far, which a new one makes room for.
  std::size_t HeldValues() const { return heldValues_; }
  void NoteHeldValues(std::size_t count) const { heldValues_ = std::max(heldValues_, count); }
  /// Bit n tells that slot n, of the first 64, starts as a list of links.
  std::uint64_t LinkSlots() const { return linkSlots_; }

 private:
  static constexpr std::uint16_t kNoSlot = 0xFFFF;

  static QelLateType& Named(std::string_view name);
  void Inherit(QelAttrKey key, const QelAttrValue& value);
  void Declare(QelAttrKey key, const QelAttrValue& value);

  const QelMetaClass& meta_;
  QelUnicodeString name_;
  std::string catalog_;
  bool defined_ = false;
  std::vector<QelLateType*> derived_;
  std::vector<QelAttrKey> ownKeys_;
  std::vector<QelAttrKey> keys_;
  std::vector<QelAttrValue> values_;
  std::vector<std::uint16_t> slots_;  // By key number.
  mutable std::size_t heldValues_ = 0;
  std::uint64_t linkSlots_ = 0;
};
