/*
 * Stores, reads and copies the attribute values of a feature. A getter looks the key up through
 * `Find`, which takes a slot of the type or an added attribute, and falls back to an empty result
 * when nothing fits. A setter first checks key, kind and position, then calls `NoteChange`, and
 * stores into a value that `FindWritable` has made the feature's own, so that startup values and
 * shared copies stay as they are. `written_` and `values_` describe each other and must change
 * together. Links take a path of their own, because they belong to one feature and because
 * removing an aggregated child deletes it.
 */
#include <algorithm>
#include <bit>
#include <type_traits>
#include <utility>

#include "platform/feature/QelFeature.h"
#include "platform/feature/QelLateType.h"
#include "platform/feature/QelLinkList.h"

namespace {

// `Read` and `ReadList` return references, so the fallback needs static lifetime; a local default
// would dangle.
template <class T>
const T kNothing{};

// A `T` other than `int` or `double` counts as a string here. Booleans are stored as `int`, which
// is why that type takes two kinds.
template <class T>
bool Takes(const QelISpecAttrKey& key) {
  const QelAttrKind kind = key.GetValueKind();
  if (std::is_same_v<T, int>) return kind == QelAttrKind::Integer || kind == QelAttrKind::Boolean;
  return kind == (std::is_same_v<T, double> ? QelAttrKind::Real : QelAttrKind::String);
}

// A single value answers to 0, the default argument, as well as to 1, its position if it were a
// list.
bool AddressesScalar(int position) { return position == 0 || position == 1; }

/// The `T` that a value holds, directly or shared.
template <class T>
const T* Held(const QelAttrValue* value) {
  // Numbers lie in the variant itself, anything else behind a `QelShared`. A null `value` gives
  // null, since `std::get_if` accepts it, so the result of `Find` can be passed unchecked.
  if constexpr (std::is_arithmetic_v<T>) {
    return std::get_if<T>(value);
  } else {
    const auto* shared = std::get_if<QelShared<T>>(value);
    return shared ? shared->get() : nullptr;
  }
}

// Overwrites shared content in place only when this value is its sole holder. With a second
// holder, such as a copy of the feature, it makes new content and the other goes on reading the
// old.
template <class T>
void Store(QelAttrValue& value, T content) {
  if constexpr (std::is_arithmetic_v<T>) {
    value = content;
  } else if (auto* held = std::get_if<QelShared<T>>(&value); held && held->UseCount() == 1) {
    **held = std::move(content);
  } else {
    value = QelShared<T>::Make(std::move(content));
  }
}

/// The list that a value holds, no longer shared.
template <class T>
QelList<T>& OwnList(QelAttrValue& value) {
  using Shared = QelShared<QelList<T>>;
  // A value of another alternative, an unset one included, is replaced by a null share first; the
  // code relies on `Own` giving a usable list for that too.
  if (!std::holds_alternative<Shared>(value)) value = Shared();
  return std::get<Shared>(value).Own();
}

// Runs `edit` on a list of integers, reals or strings. Unset values, single values and links pass
// through untouched, so callers can handle links separately without a branch around this call.
template <class Edit>
void EditPlainList(QelAttrValue& value, Edit edit) {
  if (Held<QelRawCollint>(&value)) edit(OwnList<int>(value));
  if (Held<QelRawColldouble>(&value)) edit(OwnList<double>(value));
  if (Held<QelListValQelUnicodeString>(&value)) edit(OwnList<QelUnicodeString>(value));
}

// The size that position checks rely on: a single value counts as a list of one. The overload for
// strings keeps a string at 1 whatever its length; the template would otherwise ask the string for
// its own size.
struct SizeOf {
  int operator()(std::monostate) const { return 0; }
  int operator()(int) const { return 1; }
  int operator()(double) const { return 1; }
  int operator()(const QelShared<QelUnicodeString>&) const { return 1; }
  template <class List>
  int operator()(const QelShared<List>& list) const {
    return list->Size();
  }
};

// Dereferences the key, so callers look the attribute up first.
bool Aggregates(QelAttrKey key) { return key->GetType().link == QelLinkKind::Aggregation; }

}  // namespace

namespace {

/// Whether a value is the very one of the startup, shared or equal.
bool IsSame(const QelAttrValue& value, const QelAttrValue& startup) {
  // The alternatives are compared first because `std::get` throws when the startup holds another
  // one.
  return value.index() == startup.index() && std::visit(
                                                 [&startup](const auto& held) {
                                                   using Held = std::decay_t<decltype(held)>;
                                                   return held == std::get<Held>(startup);
                                                 },
                                                 value);
}

}  // namespace

// Gives the feature its own value for a slot, starting from the startup's. With slots 1 and 4
// written, a call for slot 3 finds one written slot below it, inserts at index 1 and moves the
// value of slot 4 to index 2. References and pointers into `values_` obtained earlier are
// therefore invalid afterwards.
QelAttrValue& QelFeature::OwnSlot(std::size_t slot) {
  // Both cases refer to an entry of this feature's own `values_`, so casting the const away never
  // opens a startup value to writing.
  if (slot >= kSparseSlots || written_ >> slot & 1)
    return const_cast<QelAttrValue&>(SlotValue(slot));
  // Features of a type write much the same slots: room for as many as one took saves the steps.
  if (values_.size() == values_.capacity()) {
    // The type's figure is only a hint; `size() + 1` guarantees room when the hint is too small.
    values_.reserve(std::max(values_.size() + 1, type_.HeldValues()));
  }
  QelAttrValue& own =
      *values_.insert(values_.begin() + WrittenBelow(slot), type_.StartupValues()[slot]);
  written_ |= std::uint64_t{1} << slot;
  type_.NoteHeldValues(values_.size());
  return own;
}

// Here the index is the slot number: unwritten slots are filled in with the startup's values,
// unlike in `values_`.
std::vector<QelAttrValue> QelFeature::AllSlotValues() const {
  std::vector<QelAttrValue> values;
  values.reserve(slots_);
  for (std::size_t slot = 0; slot < slots_; ++slot) values.push_back(SlotValue(slot));
  return values;
}

// Moving is sound because `TakeSlots` asks for each place once.
void QelFeature::TakeSlotValues(std::vector<QelAttrValue> values, std::uint64_t held,
                                std::size_t slots) {
  TakeSlots(values.size(), held, slots,
            [&](std::size_t place) -> QelAttrValue&& { return std::move(values[place]); });
}

// Copies in two passes: first the plain values, with link lists left empty, then the links,
// rebuilt for this feature from the lists of `source`. String and list contents are shared, not
// duplicated, until a write.
void QelFeature::TakeCopyOf(const QelFeature& source,
                            const std::function<QelFeature*(QelFeature*)>& retarget) {
  if (IsNull()) return;
  // The links are not the copy's: it takes them below, retargeted.
  static const QelAttrValue kNoLinks;
  const auto copied = [](const QelAttrValue& value) -> const QelAttrValue& {
    return std::holds_alternative<QelShared<QelLinkList>>(value) ? kNoLinks : value;
  };
  // Slots that start as links rule the short way out: unwritten in the source, they would read as
  // the startup's links in the copy. `TakeSlots` empties them instead.
  if (&source.type_ == &type_ && type_.LinkSlots() == 0) {
    // A copy of the same type holds the same slots, without a look at each.
    std::vector<QelAttrValue> own;
    own.reserve(std::max(source.values_.size(), type_.HeldValues()));
    // A link list becomes an empty value rather than being skipped, so that the number of values
    // still matches the bits taken from `source.written_`.
    for (const QelAttrValue& value : source.values_) own.push_back(copied(value));
    values_ = std::move(own);
    written_ = source.written_;
    if (written_ != 0) type_.NoteHeldValues(values_.size());
  } else {
    TakeSlots(
        source.values_.size(), source.written_, source.slots_,
        [&](std::size_t place) -> const QelAttrValue& { return copied(source.values_[place]); });
  }
  const auto holdsLinks = [](const AddedAttribute& attribute) {
    return std::holds_alternative<QelShared<QelLinkList>>(attribute.value);
  };
  // The whole vector can be shared only if no attribute in it holds links, since a link list
  // belongs to one feature. Otherwise a new vector is built with those values empty.
  if (std::ranges::any_of(source.Added(), holdsLinks)) {
    added_ = QelShared<std::vector<AddedAttribute>>::Make();
    for (const AddedAttribute& attribute : source.Added()) {
      added_->push_back({attribute.key, copied(attribute.value)});
    }
  } else {
    added_ = source.added_;
  }
  properties_ = source.properties_;
  // In the order in which a saved state holds them.
  const auto takeLinks = [&](const QelAttrValue& value) {
    const auto* links = std::get_if<QelShared<QelLinkList>>(&value);
    if (!links) return;
    std::vector<QelRef<QelFeature>> targets = (*links)->Targets();
    // Null targets stay in place, so later ones keep their positions: A, null, B reaches
    // `RestoreLinks` as A', null, B'.
    for (QelRef<QelFeature>& target : targets) {
      if (target) target = retarget(target.Get());
    }
    RestoreLinks((*links)->Key(), targets);
  };
  // Reads from `source`, because the copy's own lists were emptied above.
  for (const QelAttrValue& value : source.values_) takeLinks(value);
  for (const AddedAttribute& attribute : source.Added()) takeLinks(attribute.value);
  SetUpToDate(false);
}

template <class Take>
void QelFeature::TakeSlots(std::size_t count, std::uint64_t held, std::size_t slots, Take take) {
  // Built in slot order in one go: a slot that reads as the startup's is not held, but one whose
  // startup value is a list of links is, emptied, since the links are not the copy's.
  const auto& startup = type_.StartupValues();
  std::vector<QelAttrValue> own;
  own.reserve(std::max(count, type_.HeldValues()));
  std::uint64_t written = 0;
  // Counts places in the incoming values, not in `own`. It advances even when a value is dropped
  // as equal to the startup's; otherwise later slots would get their neighbour's value.
  std::size_t next = 0;
  // Only the held slots and those that start as links need a look, in slot order.
  const std::size_t sparse = std::min(slots, kSparseSlots);
  // Three slots give binary 111. The full 64 are a case apart, since shifting a 64-bit number by
  // 64 is undefined.
  const std::uint64_t inRange =
      sparse >= kSparseSlots ? ~std::uint64_t{0} : (std::uint64_t{1} << sparse) - 1;
  // Each round takes the lowest bit left and clears it. With slots 0 and 2 held and slot 3
  // starting as links, slot 0 takes place 0, slot 2 takes place 1 and slot 3 becomes an own empty
  // value. If the value for slot 2 equals the startup's, only slots 0 and 3 end up written.
  for (std::uint64_t looked = (held | type_.LinkSlots()) & inRange; looked != 0;
       looked &= looked - 1) {
    const auto slot = static_cast<std::size_t>(std::countr_zero(looked));
    const std::uint64_t bit = std::uint64_t{1} << slot;
    if (held & bit) {
      auto&& value = take(next++);
      if (!IsSame(value, startup[slot])) {
        own.push_back(std::forward<decltype(value)>(value));
        written |= bit;
      }
    } else {
      own.emplace_back();
      written |= bit;
    }
  }
  // What remains belongs to the slots from the 64th on, which are held without a bit and so are
  // not compared with the startup.
  for (; next < count; ++next) own.push_back(take(next));
  values_ = std::move(own);
  written_ = written;
  if (written_ != 0) type_.NoteHeldValues(values_.size());
}

// A slot number at or above `slots_` counts as not found among the slots, and the search goes on
// in the added attributes. The address may point into the startup's values, so it is for reading
// only.
const QelAttrValue* QelFeature::Find(QelAttrKey key) const {
  // A deleted feature hands out nothing: what it held is no longer part of the document.
  if (!key || IsNull()) return nullptr;
  if (const std::size_t slot = type_.SlotOf(*key); slot < slots_) return &SlotValue(slot);
  const auto added = std::ranges::find(Added(), key, &AddedAttribute::key);
  return added == Added().end() ? nullptr : &added->value;
}

// The same search as `Find`, but with an address that may be written. Making the slot own changes
// storage, not what the attribute reads as.
QelAttrValue* QelFeature::FindWritable(QelAttrKey key) {
  if (!key || IsNull()) return nullptr;
  if (const std::size_t slot = type_.SlotOf(*key); slot < slots_) return &OwnSlot(slot);
  const auto added = std::ranges::find(Added(), key, &AddedAttribute::key);
  if (added == Added().end()) return nullptr;
  // `OwnAdded` may replace a shared vector by a copy, so the place is kept as an index; the
  // iterator would still point into the shared one.
  const auto place = static_cast<std::size_t>(added - Added().begin());
  return &OwnAdded()[place].value;
}

std::vector<QelFeature::AddedAttribute>& QelFeature::OwnAdded() { return added_.Own(); }

// Null also for an attribute that could hold links but has none yet, so callers treat null as an
// empty list.
QelLinkList* QelFeature::FindLinks(QelAttrKey key) const {
  const auto* links = std::get_if<QelShared<QelLinkList>>(Find(key));
  return links ? links->get() : nullptr;
}

// `value` must already be this feature's own, since the new list is tied to this feature and key.
QelLinkList& QelFeature::LinksIn(QelAttrValue& value, QelAttrKey key) {
  if (!Held<QelLinkList>(&value)) value = QelShared<QelLinkList>::Make(*this, key);
  return *std::get<QelShared<QelLinkList>>(value);
}

QelAttrKey QelFeature::GetAttrKey(std::string_view name) const {
  for (const QelAttrKey key : type_.Keys()) {
    if (key->GetName() == name) return key;
  }
  for (const AddedAttribute& attribute : Added()) {
    if (attribute.key->GetName() == name) return attribute.key;
  }
  return nullptr;
}

// True for an attribute without a value as well; `HasValue` tells the two apart.
bool QelFeature::HasAttribute(QelAttrKey key) const { return Find(key) != nullptr; }

bool QelFeature::HasValue(QelAttrKey key) const { return GetListSize(key) > 0; }

int QelFeature::GetListSize(QelAttrKey key) const {
  const QelAttrValue* value = Find(key);
  return value ? std::visit(SizeOf(), *value) : 0;
}

// Adding the same key again succeeds and changes nothing. Another key with a name already in use
// is refused, as `GetAttrKey` could then find only one of them.
QelAttrKey QelFeature::AddAttribute(QelAttrKey key) {
  if (!key || IsNull()) return nullptr;
  if (HasAttribute(key)) return key;
  if (GetAttrKey(key->GetName())) return nullptr;
  NoteChange(nullptr);
  OwnAdded().push_back({key, {}});
  return key;
}

// Empties the attribute, then removes it if it was added to this feature. One that comes from the
// type stays, without a value.
void QelFeature::RemoveAttribute(QelAttrKey key) {
  // `Unset` may delete children, and its own reference ends when it returns, while members are
  // still used below.
  const QelRef<QelFeature> keptAlive = this;
  if (QelFailed(Unset(key))) return;
  NoteChange(nullptr);
  // Checked first so that a shared vector is not copied when there is nothing to erase.
  if (std::ranges::find(Added(), key, &AddedAttribute::key) == Added().end()) return;
  std::erase_if(OwnAdded(),
                [key](const AddedAttribute& attribute) { return attribute.key == key; });
}

// A missing attribute, a wrong type and a position out of range all read as 0 or an empty string.
// Only `HasValue` or `GetListSize` tells that from a stored zero.
template <class T>
const T& QelFeature::Read(QelAttrKey key, int position) const {
  const QelAttrValue* value = Find(key);
  if (const T* scalar = Held<T>(value); scalar && AddressesScalar(position)) return *scalar;
  const auto* list = Held<QelList<T>>(value);
  return list && list->HasPosition(position) ? (*list)[position] : kNothing<T>;
}

template <class T>
const QelList<T>& QelFeature::ReadList(QelAttrKey key) const {
  const auto* list = Held<QelList<T>>(Find(key));
  return list ? *list : kNothing<QelList<T>>;
}

template <class T>
QelResult QelFeature::Write(QelAttrKey key, T value, int position) {
  // Keeps a value of the wrong type out of an attribute; reads by the right type would then find
  // nothing.
  if (!key || !Takes<T>(*key)) return kQelFail;
  if (!key->IsList()) {
    // Found once: holding the slot before the change is none, as it reads the same.
    QelAttrValue* stored = AddressesScalar(position) ? FindWritable(key) : nullptr;
    if (!stored) return kQelFail;
    NoteChange(key);
    Store(*stored, std::move(value));
    return kQelOk;
  }
  // Refusals come before `NoteChange`, so a failed write is not noted as a change. A list of 3
  // accepts 4 as well, which appends.
  if (!IsWritable(key) || position < 0 || position > GetListSize(key) + 1) return kQelFail;
  NoteChange(key);
  if (QelList<T>& list = OwnList<T>(*FindWritable(key)); list.HasPosition(position)) {
    list[position] = std::move(value);
  } else {
    list.Append(std::move(value));
  }
  return kQelOk;
}

// An empty list is stored as such, and `HasValue` is false afterwards.
template <class T>
QelResult QelFeature::WriteList(QelAttrKey key, QelList<T> values) {
  if (!IsWritable(key) || !key->IsList() || !Takes<T>(*key)) return kQelFail;
  NoteChange(key);
  Store(*FindWritable(key), std::move(values));
  return kQelOk;
}

int QelFeature::GetInteger(QelAttrKey key, int position) const { return Read<int>(key, position); }

double QelFeature::GetDouble(QelAttrKey key, int position) const {
  return Read<double>(key, position);
}

const QelUnicodeString& QelFeature::GetString(QelAttrKey key, int position) const {
  return Read<QelUnicodeString>(key, position);
}

QelResult QelFeature::SetInteger(QelAttrKey key, int value, int position) {
  return Write(key, value, position);
}

QelResult QelFeature::SetDouble(QelAttrKey key, double value, int position) {
  return Write(key, value, position);
}

QelResult QelFeature::SetString(QelAttrKey key, QelUnicodeString value, int position) {
  return Write(key, std::move(value), position);
}

// Hands out the string without copying it, or null if the attribute holds no single string. A
// later write leaves the handed string alone, as `Store` sees a second holder.
QelShared<const QelUnicodeString> QelFeature::ShareString(QelAttrKey key) const {
  const auto* shared = std::get_if<QelShared<QelUnicodeString>>(Find(key));
  return shared ? *shared : nullptr;
}

QelResult QelFeature::SetSharedString(QelAttrKey key, QelShared<const QelUnicodeString> value) {
  if (!value || !key || key->IsList() || !Takes<QelUnicodeString>(*key)) return kQelFail;
  QelAttrValue* stored = FindWritable(key);
  if (!stored) return kQelFail;
  NoteChange(key);
  // The value stays unchanged while it is shared: a write changes a string in place only when the
  // attribute alone holds it.
  *stored = QelShared<QelUnicodeString>::FromConst(std::move(value));
  return kQelOk;
}

const QelRawCollint& QelFeature::GetIntegers(QelAttrKey key) const { return ReadList<int>(key); }

const QelRawColldouble& QelFeature::GetDoubles(QelAttrKey key) const {
  return ReadList<double>(key);
}

const QelListValQelUnicodeString& QelFeature::GetStrings(QelAttrKey key) const {
  return ReadList<QelUnicodeString>(key);
}

QelResult QelFeature::SetIntegers(QelAttrKey key, QelRawCollint values) {
  return WriteList(key, std::move(values));
}

QelResult QelFeature::SetDoubles(QelAttrKey key, QelRawColldouble values) {
  return WriteList(key, std::move(values));
}

QelResult QelFeature::SetStrings(QelAttrKey key, QelListValQelUnicodeString values) {
  return WriteList(key, std::move(values));
}

// Position 0 means the only link of a single attribute but is refused on a list. A target that has
// been deleted is still given, unlike in `GetSpecObject`, which passes it through `AsHeld`.
QelFeature* QelFeature::LinkedFeature(QelAttrKey key, int position) const {
  QelLinkList* links = FindLinks(key);
  if (!links) return nullptr;
  if (position == 0 && !key->IsList()) position = 1;
  if (position < 1 || position > links->Size()) return nullptr;
  return links->At(position).Target();
}

QelISpecObject_var QelFeature::AsHeld(QelFeature* feature) {
  if (!feature || !feature->IsNull()) return feature;
  return feature->rare_ ? feature->rare_->heldFace : nullptr;
}

QelISpecObject_var QelFeature::GetSpecObject(QelAttrKey key, int position) const {
  return AsHeld(LinkedFeature(key, position));
}

QelListValQelISpecObject_var QelFeature::GetSpecObjects(QelAttrKey key) const {
  const QelLinkList* links = FindLinks(key);
  if (!links) return {};
  std::vector<QelISpecObject_var> objects;
  objects.reserve(static_cast<std::size_t>(links->Size()));
  links->ForEachTarget([&objects](QelFeature* target) { objects.push_back(AsHeld(target)); });
  return QelListValQelISpecObject_var(std::move(objects));
}

// Compares features, not interfaces, so any object that is part of the feature finds it. Gives the
// first position, counted from 1, or 0 if absent.
int QelFeature::Locate(QelAttrKey key, const QelBaseUnknown_var& feature) const {
  QelLinkList* links = FindLinks(key);
  const QelFeature* wanted = Of(feature.Get());
  if (!links || !wanted) return 0;
  for (int position = 1; position <= links->Size(); ++position) {
    if (links->At(position).Target() == wanted) return position;
  }
  return 0;
}

// Sets, replaces or appends a link. In an aggregation the target also leaves its former father,
// and the child it replaces is deleted.
QelResult QelFeature::SetSpecObject(QelAttrKey key, const QelBaseUnknown_var& feature,
                                    int position) {
  const QelAttrValue* value = IsNull() ? nullptr : Find(key);
  if (!value || key->GetValueKind() != QelAttrKind::Feature) return kQelFail;
  const QelRef<QelFeature> target = Of(feature.Get());
  // A null `feature` is a valid empty link, but an object that belongs to no feature is an error.
  if (feature && (!target || target->deleting_)) return kQelFail;
  // Read now, because `FindWritable` below may move the values and leave `value` dangling.
  const int size = std::visit(SizeOf(), *value);
  if (position < 0 || position > (key->IsList() ? size + 1 : 1)) return kQelFail;
  if (!key->IsList() && !target) return Unset(key);
  const bool adopts = target && Aggregates(key);
  // Adopting itself or one of its ancestors would close a cycle of fathers.
  if (adopts && IsOrDescendsFrom(*target)) return kQelFail;

  NoteChange(key);
  QelLinkList& links = LinksIn(*FindWritable(key), key);
  if (position == 0) position = key->IsList() ? size + 1 : 1;
  const QelRef<QelFeature> replaced = position <= size ? links.At(position).Target() : nullptr;
  if (replaced && replaced == target) return kQelOk;

  // The former link goes last, since it may stand in this very list and count for the position.
  QelLink* formerAggregation = adopts ? target->ReleaseAggregation() : nullptr;
  if (position <= size) {
    links.Replace(position, target.Get());
  } else {
    links.Append(target.Get());
  }
  // In an aggregating list A, B, C, setting position 3 to A first gives an empty entry, B, A, and
  // this drop leaves B, A. Dropping first would have left two entries and no position 3.
  if (formerAggregation) formerAggregation->List().Drop(*formerAggregation);
  // Runs after the last use of `links`, since a deletion can run callbacks that change the list.
  if (Aggregates(key)) QelDeleteFeature(replaced);
  return kQelOk;
}

// `to` is the position once the element has been taken out: moving 1 to 3 in A, B, C, D gives B,
// C, A, D.
QelResult QelFeature::MoveElement(QelAttrKey key, int from, int to) {
  if (!IsWritable(key) || std::min(from, to) < 1 || std::max(from, to) > GetListSize(key)) {
    return kQelFail;
  }
  NoteChange(key);
  if (QelLinkList* links = FindLinks(key)) links->Move(from, to);
  EditPlainList(*FindWritable(key), [from, to](auto& list) {
    auto element = std::move(list[from]);
    list.RemovePosition(from);
    list.InsertAt(to, std::move(element));
  });
  return kQelOk;
}

// `order` names, for each new position, the former one: 3, 1, 2 turns A, B, C into C, A, B.
QelResult QelFeature::ReorderElements(QelAttrKey key, const QelRawCollint& order) {
  const int size = GetListSize(key);
  if (!IsWritable(key) || order.Size() != size) return kQelFail;
  // One entry more than the size, as positions start at 1. Equal sizes without repeats mean that
  // every element is named once, so none is lost or moved from twice below.
  std::vector<bool> named(static_cast<std::size_t>(size) + 1);
  for (int from : order) {
    if (from < 1 || from > size || named[static_cast<std::size_t>(from)]) return kQelFail;
    named[static_cast<std::size_t>(from)] = true;
  }
  NoteChange(key);
  if (QelLinkList* links = FindLinks(key)) links->Reorder(order);
  EditPlainList(*FindWritable(key), [&order](auto& list) {
    auto reordered = list;
    for (int to = 1; to <= order.Size(); ++to) reordered[to] = std::move(list[order[to]]);
    list = std::move(reordered);
  });
  return kQelOk;
}

// Removing an aggregated child deletes it; a plain link or an entry without target is only
// dropped, and the target lives on.
QelResult QelFeature::RemoveElement(QelAttrKey key, int position) {
  if (!IsWritable(key) || position < 1 || position > GetListSize(key)) return kQelFail;
  if (!key->IsList()) return Unset(key);
  NoteChange(key);
  QelLinkList* links = FindLinks(key);
  if (!links) {
    EditPlainList(*FindWritable(key), [position](auto& list) { list.RemovePosition(position); });
  } else if (QelLink& link = links->At(position); link.Target() && Aggregates(key)) {
    // The child leaves the list by itself, so that it still knows its father while it goes.
    QelDeleteFeature(link.Target());
  } else {
    links->Drop(link);
  }
  return kQelOk;
}

// Leaves an own empty value, so the attribute does not fall back to the startup's. An attribute
// that is already empty succeeds without noting a change.
QelResult QelFeature::Unset(QelAttrKey key) {
  const QelAttrValue* value = IsNull() ? nullptr : Find(key);
  if (!value) return kQelFail;
  if (std::visit(SizeOf(), *value) == 0) return kQelOk;
  const QelRef<QelFeature> keptAlive = this;
  NoteChange(key);
  if (const QelLinkList* links = FindLinks(key); links && Aggregates(key)) {
    for (const auto& child : links->Targets()) QelDeleteFeature(child);
  }
  // The deletions ran callbacks, which may have moved the attribute or deleted this feature.
  if (QelAttrValue* stored = FindWritable(key)) *stored = {};
  return kQelOk;
}
