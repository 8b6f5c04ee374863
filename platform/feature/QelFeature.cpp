/*
 * Implements features: typed attribute slots, added attributes, properties and the links that join
 * features into a tree and let them point at each other. Changes call NoteChange before they
 * write, so that an open transaction can remember the old state and dependents become stale.
 * Update rebuilds a stale feature, and Delete takes one apart together with its children.
 * SaveState and RestoreState carry values and links separately, because a link belongs to its
 * holder.
 */
#include "platform/feature/QelFeature.h"

#include <algorithm>
#include <utility>

#include "platform/feature/QelFeatureContainer.h"
#include "platform/feature/QelLateType.h"
#include "platform/feature/QelLinkList.h"
#include "platform/feature/QelSpecTransaction.h"
#include "platform/system/QelScopedValue.h"

namespace {

using SharedLinks = QelShared<QelLinkList>;

// Takes its meta object from the late type, so features of different late types can share this one
// C++ class.
class TypedFeature final : public QelFeature {
 public:
  explicit TypedFeature(const QelLateType& type) : QelFeature(type) {}

  const QelMetaClass& MetaObject() const override { return Type().Meta(); }
};

void ClearIfLinks(QelAttrValue& value) {
  if (std::holds_alternative<SharedLinks>(value)) value = {};
}

}  // namespace

QelRef<QelFeature> QelFeature::Create(const QelLateType& type, QelFeatureContainer* container) {
  const QelRef<QelFeature> feature = QelMake<TypedFeature>(type);
  if (container) container->Add(*feature);
  return feature;
}

// A startup lives in no container and bears the name of its type.
QelRef<QelFeature> QelFeature::CreateStartup(const QelLateType& type) {
  const QelRef<QelFeature> startup = Create(type, nullptr);
  startup->startup_ = true;
  startup->Rare().name = type.Name();
  return startup;
}

QelFeature::QelFeature(const QelLateType& type)
    : type_(type), slots_(static_cast<std::uint32_t>(type.StartupValues().size())) {
  const auto& startup = type.StartupValues();
  // Only the slots from kSparseSlots on are copied here; a type with no more slots than that
  // starts with no stored values.
  if (slots_ > kSparseSlots) values_.assign(startup.begin() + kSparseSlots, startup.end());
}

QelFeature::~QelFeature() = default;

QelFeatureContainer* QelFeature::Container() const { return container_.Get(); }

QelFeature* QelFeature::Father() const {
  return aggregation_ ? &aggregation_->List().Holder() : nullptr;
}

// Without a given name the type and serial number are joined: type DrwDressUp with serial 3 gives
// "DrwDressUp.3".
QelUnicodeString QelFeature::Name() const {
  if (HasGivenName()) return rare_->name;
  return type_.Name() + u"." + QelUnicodeString::FromNumber(serial_);
}

// Climbs the fathers from this feature itself, so a feature counts as its own descendant.
bool QelFeature::IsOrDescendsFrom(const QelFeature& other) const {
  const QelFeature* feature = this;
  while (feature && feature != &other) feature = feature->Father();
  return feature != nullptr;
}

template <class Visitor>
void QelFeature::ForEachLinkList(Visitor visit) const {
  const auto visitIfLinks = [&](const QelAttrValue& value) {
    if (const auto* links = std::get_if<SharedLinks>(&value)) visit(**links);
  };
  for (const QelAttrValue& value : values_) visitIfLinks(value);
  for (const AddedAttribute& attribute : Added()) visitIfLinks(attribute.value);
}

// Returns handles and not a view of the lists, so Delete can walk the result while the lists
// change.
std::vector<QelRef<QelFeature>> QelFeature::Children() const {
  std::vector<QelRef<QelFeature>> children;
  ForEachLinkList([&](const QelLinkList& links) {
    if (links.Kind() != QelLinkKind::Aggregation) return;
    for (auto& child : links.Targets()) {
      if (child) children.push_back(std::move(child));
    }
  });
  return children;
}

bool QelFeature::HasChildren() const {
  bool found = false;
  ForEachLinkList([&](const QelLinkList& links) {
    found = found || (links.Kind() == QelLinkKind::Aggregation && links.HasTarget());
  });
  return found;
}

// The chain is walked from its head and the result then reversed. A holder with two links here
// appears twice.
std::vector<QelRef<QelFeature>> QelFeature::Pointing() const {
  std::vector<QelRef<QelFeature>> holders;
  for (QelLink* link = pointing_; link; link = link->Next()) {
    holders.emplace_back(&link->List().Holder());
  }
  std::ranges::reverse(holders);
  return holders;
}

// Must run before the write, or the transaction would remember the new state as the old one.
void QelFeature::NoteChange(QelAttrKey key) {
  const QelDocument* document = container_ ? container_->GetDocument() : nullptr;
  if (auto* transaction = document ? document->GetTransaction() : nullptr) {
    transaction->Remember(*this);
  }
  if (rare_ && rare_->writeCounts) ++(*rare_->writeCounts)[key];
  SetUpToDate(false);
}

// Counting starts with the first call, which returns 0; earlier writes are not included.
int QelFeature::WriteCount(QelAttrKey key) {
  auto& counts = Rare().writeCounts;
  if (!counts) counts = std::make_unique<std::map<QelAttrKey, int>>();
  return (*counts)[key];
}

// Setting true touches this feature alone. Setting false also marks its fathers, and the holders
// that point here with their fathers, but does not go on to what points at those holders.
void QelFeature::SetUpToDate(bool upToDate) {
  upToDate_ = upToDate;
  if (upToDate) return;
  MarkStaleWithFathers();
  // Each member that leaves a dying feature would otherwise walk all its links again.
  if (deleting_) return;
  for (QelLink* link = pointing_; link; link = link->Next()) {
    link->List().Holder().MarkStaleWithFathers();
  }
}

void* QelFeature::AnswerWhenNull(const QelIID& iid) const {
  if (iid == QelISpecAttrAccess::kIID) {
    return static_cast<QelISpecAttrAccess*>(const_cast<QelFeature*>(this));
  }
  return QelBaseUnknown::AnswerWhenNull(iid);
}

void QelFeature::MarkStaleWithFathers() {
  for (QelFeature* feature = this; feature; feature = feature->Father()) feature->upToDate_ = false;
}

QelResult QelFeature::Update() {
  // The updating_ test ends cycles: a build that comes back to this feature gets kQelOk at once.
  if (upToDate_ || updating_ || deleting_) return kQelOk;
  const QelRef<QelFeature> keptAlive = this;
  const QelScopedValue updating(updating_, true);
  const QelIBuild_var builder = this;
  const QelResult result = builder ? builder->Build() : QelISpecObject_var(this)->Build();
  // Set after the build, since writes made by the build mark the feature stale again. A failed
  // build leaves it stale.
  upToDate_ = QelSucceeded(result);
  if (upToDate_) DispatchCallbacks(*this, QelSpecUpdateNotification());
  return result;
}

// The steps go from the outside in: observers are told while children and links are still there,
// then children go, then links in both directions, then the place in the container. The handle
// keeps the object alive until the end.
void QelFeature::Delete() {
  if (std::exchange(deleting_, true)) return;
  const QelRef<QelFeature> keptAlive = this;
  Rare().heldFace = static_cast<QelISpecObject*>(FindInterface(QelISpecObject::kIID));
  DispatchCallbacks(*this, QelDeleteNotification());
  for (const auto& child : Children()) {
    // An observer or the deletion of an earlier child may have removed or moved this one, so its
    // father is checked again.
    if (child->Father() == this) QelDeleteFeature(child);
  }
  DropOwnLinks();
  LeaveHolders();
  if (container_) container_->Remove(*this);
  BecomeNull();
}

void QelFeature::DropLink(QelLink& link) {
  QelLinkList& list = link.List();
  list.Holder().NoteChange(list.Key());
  list.Drop(link);
}

// Detaches the link but leaves it in the holder's list and returns it to the caller, unlike
// DropLink.
QelLink* QelFeature::ReleaseAggregation() {
  QelLink* link = aggregation_;
  if (!link) return nullptr;
  link->List().Holder().NoteChange(link->List().Key());
  link->Release();
  return link;
}

void QelFeature::LeaveHolders() {
  if (aggregation_) DropLink(*aggregation_);
  for (QelLink* next = pointing_; next;) {
    // The next link is fetched first, because DropLink takes the current one out of the chain.
    QelLink& link = *std::exchange(next, next->Next());
    // A pinned link stays with its holder, which only becomes stale.
    if (link.List().Kind() == QelLinkKind::Pinned) {
      link.List().Holder().MarkStaleWithFathers();
    } else {
      DropLink(link);
    }
  }
}

void QelFeature::DropOwnLinks() {
  for (QelAttrValue& value : values_) ClearIfLinks(value);
  // A block that is also held elsewhere is not cleared, as that would change it for the other
  // holders too.
  if (added_.UseCount() == 1) {
    for (AddedAttribute& attribute : *added_) ClearIfLinks(attribute.value);
  }
}

QelFeature::State QelFeature::SaveState() const { return SaveState(AllSlotValues(), {}); }

// An empty `written` means that the values cover every slot; otherwise it is a mask of the slots
// they belong to. Links are cleared from the values and saved as keys with their targets.
QelFeature::State QelFeature::SaveState(std::vector<QelAttrValue> values,
                                        std::optional<std::uint64_t> written) const {
  State state{std::move(values),
              written,
              slots_,
              added_ ? *added_ : std::vector<AddedAttribute>(),
              {},
              properties_ ? *properties_ : std::vector<Property>()};
  for (QelAttrValue& value : state.values) ClearIfLinks(value);
  for (AddedAttribute& attribute : state.added) ClearIfLinks(attribute.value);
  ForEachLinkList([&](const QelLinkList& links) {
    state.links.push_back({links.Key(), links.Targets()});
  });
  return state;
}

void QelFeature::RestoreState(State state) {
  if (IsNull()) return;
  // A state of every slot holds as many as the feature had.
  const std::size_t slots = state.written ? state.slots : state.values.size();
  // One bit per slot: 3 slots give (1 << 3) - 1 = 7. From kSparseSlots on all bits are set without
  // a shift, since shifting by the full width is undefined.
  const std::uint64_t all =
      slots >= kSparseSlots ? ~std::uint64_t{0} : (std::uint64_t{1} << slots) - 1;
  TakeSlotValues(std::move(state.values), state.written.value_or(all), slots);
  added_ = state.added.empty()
               ? nullptr
               : QelShared<std::vector<AddedAttribute>>::Make(std::move(state.added));
  properties_ = state.properties.empty()
                    ? nullptr
                    : QelShared<std::vector<Property>>::Make(std::move(state.properties));
  // Links come after the values, because TakeSlotValues replaces the slots they are written into.
  for (const State::Links& saved : state.links) RestoreLinks(saved.key, saved.targets);
  SetUpToDate(false);
}

// An empty target is appended as it is, so positions in a list are kept. Deleted targets are
// skipped unless the list is pinned. For children, a target that is this feature or one of its
// ancestors is skipped to avoid a cycle, and a former father loses the child first, as a feature
// has one father at most.
void QelFeature::RestoreLinks(QelAttrKey key, std::span<const QelRef<QelFeature>> targets) {
  QelLinkList& links = LinksIn(*FindWritable(key), key);
  for (const QelRef<QelFeature>& target : targets) {
    if (target && target->IsNull() && links.Kind() != QelLinkKind::Pinned) continue;
    if (target && links.Kind() == QelLinkKind::Aggregation) {
      if (IsOrDescendsFrom(*target)) continue;
      if (QelLink* former = target->aggregation_) former->List().Drop(*former);
    }
    links.Append(target.Get());
  }
}

std::vector<QelFeature::Property>& QelFeature::OwnProperties() { return properties_.Own(); }

// The pointer leads into the vector of properties and is good only until these change.
const CORBAAny* QelFeature::GetProperty(std::string_view name) const {
  if (!properties_ || IsNull()) return nullptr;
  const auto found = std::ranges::find(*properties_, name, &Property::name);
  return found == properties_->end() ? nullptr : &found->value;
}

QelResult QelFeature::SetProperty(std::string_view name, CORBAAny value) {
  if (IsNull()) return kQelFail;
  // A property has no attribute key, so the change is noted under a null one.
  NoteChange(nullptr);
  auto& properties = OwnProperties();
  const auto found = std::ranges::find(properties, name, &Property::name);
  if (found == properties.end()) {
    properties.push_back({std::string(name), std::move(value)});
  } else {
    found->value = std::move(value);
  }
  return kQelOk;
}

QelResult QelFeature::RemoveProperty(std::string_view name) {
  if (IsNull()) return kQelFail;
  // Tested before NoteChange, so removing an unknown name makes nothing stale and leaves no undo
  // record.
  if (!GetProperty(name)) return kQelFalse;
  NoteChange(nullptr);
  std::erase_if(OwnProperties(),
                [name](const Property& property) { return property.name == name; });
  return kQelOk;
}

QEL_IMPLEMENTS(QelFeature, QelISpecAttrAccess);
QEL_IMPLEMENTS(QelFeature, QelIProperty);
QEL_IMPLEMENTS(QelFeature, QelISpecEvents);
