#include "platform/feature/QelSpecCopy.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/feature/QelFeature.h"
#include "platform/feature/QelFeatureContainer.h"

namespace {

/// Makes all the copies first and fills them afterwards, so that links can lead to any of them.
class Cloning {
 public:
  explicit Cloning(QelFeatureContainer& container) : container_(container) {}

  /// Gives the copy of `root`, still empty.
  QelFeature* AddTree(QelFeature& root) {
    std::size_t next = copies_.size();
    Add(root);
    for (; next < copies_.size(); ++next) {
      for (const auto& child : copies_[next].first->Children()) {
        // A child's name is its role in its father, as with the parameter "Activity".
        if (QelFeature* copy = Add(*child); copy && child->HasGivenName()) {
          copy->SetName(child->Name());
        }
      }
    }
    return CopyOf(&root)->Get();
  }

  void Fill(QelBaseUnknown_Associations* associations) {
    const auto copyOrSelf = [this](QelFeature* target) {
      const QelRef<QelFeature>* copy = CopyOf(target);
      return copy ? copy->Get() : target;
    };
    for (auto& [source, copy] : copies_) {
      copy->TakeCopyOf(*source, copyOrSelf);
      if (associations) associations->Associate(source, copy);
    }
  }

 private:
  // Most copies take a feature or two, which a list finds quickest; an index serves larger ones.
  static constexpr std::size_t kListed = 16;

  /// Null when the feature has its copy already.
  QelFeature* Add(QelFeature& source) {
    if (CopyOf(&source)) return nullptr;
    copies_.emplace_back(&source, QelFeature::Create(source.Type(), &container_));
    if (copies_.size() > kListed) {
      if (index_.empty()) {
        for (std::size_t place = 0; place < copies_.size(); ++place) {
          index_.emplace(copies_[place].first, place);
        }
      } else {
        index_.emplace(&source, copies_.size() - 1);
      }
    }
    return copies_.back().second.Get();
  }

  QelRef<QelFeature>* CopyOf(const QelFeature* source) {
    if (index_.empty()) {
      const auto found = std::ranges::find(copies_, source, &Copy::first);
      return found == copies_.end() ? nullptr : &found->second;
    }
    const auto found = index_.find(source);
    return found == index_.end() ? nullptr : &copies_[found->second].second;
  }

  using Copy = std::pair<QelFeature*, QelRef<QelFeature>>;
  QelFeatureContainer& container_;
  std::vector<Copy> copies_;  // In the order they were made.
  std::unordered_map<const QelFeature*, std::size_t> index_;
};

/// The copy of a feature without children, which is all the tree there is: only a link to the
/// feature itself leads to the copy.
QelFeature* CopyAlone(QelFeature& source, QelFeatureContainer& container) {
  const QelRef<QelFeature> copy = QelFeature::Create(source.Type(), &container);
  copy->TakeCopyOf(source,
                   [&](QelFeature* target) { return target == &source ? copy.Get() : target; });
  return copy.Get();  // The container holds it.
}

}  // namespace

void QelBaseUnknown_Associations::Associate(const QelBaseUnknown_var& source,
                                            const QelBaseUnknown_var& copy) {
  if (!source || !copy) return;
  Pair& pair = pairs_[source->GetImpl()];
  if (pair.copy) copies_.erase(pair.copy->GetImpl());
  pair = {source, copy};
  copies_[copy->GetImpl()] = source;
}

bool QelBaseUnknown_Associations::IsCopy(const QelBaseUnknown_var& feature) const {
  return feature && copies_.contains(feature->GetImpl());
}

QelBaseUnknown_var QelBaseUnknown_Associations::WasAssociatedTo(
    const QelBaseUnknown_var& copy) const {
  const auto found = copies_.find(copy ? copy->GetImpl() : nullptr);
  return found == copies_.end() ? nullptr : found->second;
}

QelListValQelISpecObject_var QelCopyFeatures(const QelListValQelBaseUnknown_var& sources,
                                             const QelIContainer_var& container,
                                             QelBaseUnknown_Associations* associations) {
  QelListValQelISpecObject_var copies(std::vector<QelISpecObject_var>(sources.Items().size()));
  QelFeatureContainer* open = QelFeatureContainer::Open(container);
  if (!open) return copies;
  Cloning cloning(*open);
  std::vector<QelFeature*> roots;
  for (const QelBaseUnknown_var& source : sources) {
    QelFeature* feature = source.IsNull() ? nullptr : QelFeature::Of(source.Get());
    roots.push_back(feature ? cloning.AddTree(*feature) : nullptr);
  }
  cloning.Fill(associations);
  // Only now are they queried, since the constructor of an extension may read attributes.
  copies.Items().assign(roots.begin(), roots.end());
  return copies;
}

QelISpecObject_var InstanciateForCopy(const QelBaseUnknown_var& source,
                                      const QelIContainer_var& container) {
  QelFeatureContainer* open = QelFeatureContainer::Open(container);
  QelFeature* feature = source.IsNull() ? nullptr : QelFeature::Of(source.Get());
  if (!open || !feature) return nullptr;
  if (!feature->HasChildren()) return CopyAlone(*feature, *open);
  Cloning cloning(*open);
  QelFeature* copy = cloning.AddTree(*feature);
  cloning.Fill(nullptr);
  return copy;
}
