#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/feature/QelAttrValue.h"
#include "platform/feature/QelIProperty.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelLateType.h"

class QelFeatureContainer;
class QelLink;

/// The object behind every feature; its `MetaObject` is its late type. Applications know it only
/// through its interfaces, and bind to "QelFeature" what every feature answers.
class QEL_API QelFeature : public virtual QelISpecAttrAccess,
                           public virtual QelIProperty,
                           public virtual QelISpecEvents {
  QEL_CLASS(QelFeature, QelBaseUnknown);

 public:
  /// The attributes and properties at one moment: what is copied, and what an undo brings back.
  struct State;

  /// Without a container the feature is volatile: it lasts only while it is held.
  static QelRef<QelFeature> Create(const QelLateType& type, QelFeatureContainer* container);
  static QelRef<QelFeature> CreateStartup(const QelLateType& type);
  /// The feature that `object` is part of, or null.
  static QelFeature* Of(const QelBaseUnknown* object) {
    return object ? QelCast<QelFeature>(object->GetImpl()) : nullptr;
  }

  ~QelFeature() override;

  const QelLateType& Type() const { return type_; }
  bool IsStartup() const { return startup_; }
  /// A deleted feature still knows its container.
  QelFeatureContainer* Container() const;
  QelFeature* Father() const;
  QelUnicodeString Name() const;
  bool HasGivenName() const { return rare_ && !rare_->name.IsEmpty(); }
  void SetName(const QelUnicodeString& name) {
    if (rare_ || !name.IsEmpty()) Rare().name = name;
  }

  std::vector<QelRef<QelFeature>> Children() const;
  /// What `GetSpecObject` gives, as the feature itself, without asking it for an interface.
  QelFeature* LinkedFeature(QelAttrKey key, int position = 0) const;
  /// A feature as the attributes that hold it give it. A deleted one answers no query; a holder
  /// that keeps it gets the face that it had before its deletion, which is still safe to call.
  static QelISpecObject_var AsHeld(QelFeature* feature);
  bool HasChildren() const;
  std::vector<QelRef<QelFeature>> Pointing() const;

  QelAttrKey AddAttribute(QelAttrKey key);
  void RemoveAttribute(QelAttrKey key);

  bool IsUpToDate() const { return upToDate_; }
  void SetUpToDate(bool upToDate);
  QelResult Update();
  /// The common part of a deletion; `QelDeleteFeature` also runs that of the late type.
  void Delete();
  /// Whether its deletion has begun.
  bool IsDeleting() const { return deleting_; }

  State SaveState() const;
  /// Deletes no feature, and is not recorded for undo.
  void RestoreState(State state);
  /// What restoring the written state of `source` does, without the state: each link goes to what
  /// `retarget` gives for its target.
  void TakeCopyOf(const QelFeature& source,
                  const std::function<QelFeature*(QelFeature*)>& retarget);

  /// How often an attribute was written since the first call on this feature. For tests.
  int WriteCount(QelAttrKey key);

  QelAttrKey GetAttrKey(std::string_view name) const override;
  bool HasAttribute(QelAttrKey key) const override;
  bool HasValue(QelAttrKey key) const override;
  int GetListSize(QelAttrKey key) const override;
  int GetInteger(QelAttrKey key, int position = 0) const override;
  double GetDouble(QelAttrKey key, int position = 0) const override;
  const QelUnicodeString& GetString(QelAttrKey key, int position = 0) const override;
  QelISpecObject_var GetSpecObject(QelAttrKey key, int position = 0) const override;
  QelResult SetInteger(QelAttrKey key, int value, int position = 0) override;
  QelResult SetDouble(QelAttrKey key, double value, int position = 0) override;
  QelResult SetString(QelAttrKey key, QelUnicodeString value, int position = 0) override;
  QelShared<const QelUnicodeString> ShareString(QelAttrKey key) const override;
  QelResult SetSharedString(QelAttrKey key, QelShared<const QelUnicodeString> value) override;
  QelResult SetSpecObject(QelAttrKey key, const QelBaseUnknown_var& feature,
                          int position = 0) override;
  const QelRawCollint& GetIntegers(QelAttrKey key) const override;
  const QelRawColldouble& GetDoubles(QelAttrKey key) const override;
  const QelListValQelUnicodeString& GetStrings(QelAttrKey key) const override;
  QelListValQelISpecObject_var GetSpecObjects(QelAttrKey key) const override;
  QelResult SetIntegers(QelAttrKey key, QelRawCollint values) override;
  QelResult SetDoubles(QelAttrKey key, QelRawColldouble values) override;
  QelResult SetStrings(QelAttrKey key, QelListValQelUnicodeString values) override;
  int Locate(QelAttrKey key, const QelBaseUnknown_var& feature) const override;
  QelResult MoveElement(QelAttrKey key, int from, int to) override;
  QelResult ReorderElements(QelAttrKey key, const QelRawCollint& order) override;
  QelResult RemoveElement(QelAttrKey key, int position) override;
  QelResult Unset(QelAttrKey key) override;

  const CORBAAny* GetProperty(std::string_view name) const override;
  QelResult SetProperty(std::string_view name, CORBAAny value) override;
  QelResult RemoveProperty(std::string_view name) override;

 protected:
  explicit QelFeature(const QelLateType& type);

  /// A deleted feature still answers its attributes, which hand out nothing and take no write: a
  /// holder that reads or writes them fails as it would on any attribute of a deleted feature.
  void* AnswerWhenNull(const QelIID& iid) const override;

 private:
  friend class QelFeatureContainer;
  friend class QelLink;

  struct AddedAttribute {
    QelAttrKey key;
    QelAttrValue value;
  };
  struct Property {
    std::string name;
    CORBAAny value;
  };

  const QelAttrValue* Find(QelAttrKey key) const;
  /// Makes the slot of `key` the feature's own; the address holds until the next such call.
  QelAttrValue* FindWritable(QelAttrKey key);
  /// Whether a write of `key` may go on, without making its slot the feature's own.
  bool IsWritable(QelAttrKey key) const { return !IsNull() && Find(key); }
  /// Read on every attribute access, so inline.
  const QelAttrValue& SlotValue(std::size_t slot) const {
    if (slot >= kSparseSlots) return values_[BitCount(written_) + slot - kSparseSlots];
    if (written_ >> slot & 1) return values_[WrittenBelow(slot)];
    return type_.StartupValues()[slot];
  }
  /// Counted in place: without a processor option, `std::popcount` is a call to the runtime.
  static constexpr int BitCount(std::uint64_t bits) {
    bits -= bits >> 1 & 0x5555555555555555;
    bits = (bits & 0x3333333333333333) + (bits >> 2 & 0x3333333333333333);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return static_cast<int>(bits * 0x0101010101010101 >> 56);
  }
  int WrittenBelow(std::size_t slot) const {
    return BitCount(written_ & ((std::uint64_t{1} << slot) - 1));
  }
  QelAttrValue& OwnSlot(std::size_t slot);
  std::vector<QelAttrValue> AllSlotValues() const;
  State SaveState(std::vector<QelAttrValue> values, std::optional<std::uint64_t> written) const;
  /// `values` holds the first slots that `held` tells, in slot order, then every later one.
  void TakeSlotValues(std::vector<QelAttrValue> values, std::uint64_t held, std::size_t slots);
  /// The same from `count` values, the one at a place given by `take`(place).
  template <class Take>
  void TakeSlots(std::size_t count, std::uint64_t held, std::size_t slots, Take take);
  /// Appends the targets to the links of `key`, as a restored state holds them.
  void RestoreLinks(QelAttrKey key, std::span<const QelRef<QelFeature>> targets);
  QelLinkList* FindLinks(QelAttrKey key) const;
  QelLinkList& LinksIn(QelAttrValue& value, QelAttrKey key);
  template <class Visitor>
  void ForEachLinkList(Visitor visit) const;

  template <class T>
  const T& Read(QelAttrKey key, int position) const;
  template <class T>
  const QelList<T>& ReadList(QelAttrKey key) const;
  template <class T>
  QelResult Write(QelAttrKey key, T value, int position);
  template <class T>
  QelResult WriteList(QelAttrKey key, QelList<T> values);

  /// Comes before every change; the key is null for one that is not of an attribute's value.
  void NoteChange(QelAttrKey key);
  void MarkStaleWithFathers();
  bool IsOrDescendsFrom(const QelFeature& other) const;
  static void DropLink(QelLink& link);
  /// Empties the entry that aggregates this feature, if any, and gives it.
  QelLink* ReleaseAggregation();
  void LeaveHolders();
  void DropOwnLinks();

  const QelLateType& type_;
  // A feature holds only the values that it wrote; any other slot of its type reads as the
  // startup's. Bit n of `written_` tells whether slot n was written, and `values_` holds the
  // written slots in slot order, so that the place of one is the number of written slots before it.
  // Slots from the 64th on are all held, after those.
  static constexpr std::size_t kSparseSlots = 64;
  std::vector<QelAttrValue> values_;
  std::uint64_t written_ = 0;
  std::uint32_t slots_ = 0;  // Of the type when the feature was made.
  // Shared with the copies of the feature until one of them writes its own; a list that holds
  // links is never shared.
  QelShared<std::vector<AddedAttribute>> added_;
  std::span<const AddedAttribute> Added() const {
    return added_ ? std::span<const AddedAttribute>(*added_) : std::span<const AddedAttribute>();
  }
  std::vector<AddedAttribute>& OwnAdded();

  QelRef<QelFeatureContainer> container_;
  std::size_t place_ = 0;  // Among the members of the container.
  QelLink* aggregation_ = nullptr;
  QelLink* pointing_ = nullptr;  // The first of a chain.
  // What few features have, out of the way of the many.
  struct RareData {
    QelUnicodeString name;
    std::unique_ptr<std::map<QelAttrKey, int>> writeCounts;
    // Taken as its deletion begins, for the holders that keep a deleted feature.
    QelISpecObject* heldFace = nullptr;
  };
  RareData& Rare() {
    if (!rare_) rare_ = std::make_unique<RareData>();
    return *rare_;
  }
  std::unique_ptr<RareData> rare_;
  // Shared with the copies of the feature until one of them writes its own.
  QelShared<std::vector<Property>> properties_;
  std::vector<Property>& OwnProperties();

  int serial_ = 0;
  bool startup_ = false;
  bool upToDate_ = false;
  bool updating_ = false;
  bool deleting_ = false;
};

struct QelFeature::State {
  struct Links {
    QelAttrKey key;
    std::vector<QelRef<QelFeature>> targets;
  };

  /// These two leave out what `links` holds.
  std::vector<QelAttrValue> values;
  /// Set when `values` holds only the written slots of a feature with `slots` slots.
  std::optional<std::uint64_t> written;
  std::size_t slots = 0;
  std::vector<AddedAttribute> added;
  std::vector<Links> links;
  std::vector<Property> properties;
};
