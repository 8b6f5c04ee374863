#include "platform/feature/QelSpecCopy.h"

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
    std::size_t next = sources_.size();
    Add(root);
    for (; next < sources_.size(); ++next) {
      for (const auto& child : sources_[next]->Children()) {
        // A child's name is its role in its father, as with the parameter "Activity".
        if (QelFeature* copy = Add(*child); copy && child->HasGivenName()) {
          copy->SetName(child->Name());
        }
      }
    }
    return copies_.at(&root).Get();
  }

  void Fill(QelBaseUnknown_Associations* associations) {
    for (QelFeature* source : sources_) {
      QelFeature::State state = source->SaveWrittenState();
      for (auto& links : state.links) {
        for (auto& target : links.targets) {
          if (const auto copy = copies_.find(target.Get()); copy != copies_.end()) {
            target = copy->second;
          }
        }
      }
      const QelRef<QelFeature>& copy = copies_.at(source);
      copy->RestoreState(std::move(state));
      if (associations) associations->Associate(source, copy);
    }
  }

 private:
  /// Null when the feature has its copy already.
  QelFeature* Add(QelFeature& source) {
    QelRef<QelFeature>& copy = copies_[&source];
    if (copy) return nullptr;
    copy = QelFeature::Create(source.Type(), &container_);
    sources_.push_back(&source);
    return copy.Get();
  }

  QelFeatureContainer& container_;
  std::vector<QelFeature*> sources_;
  std::unordered_map<const QelFeature*, QelRef<QelFeature>> copies_;
};

}  // namespace

void QelBaseUnknown_Associations::Associate(const QelBaseUnknown_var& source,
                                            const QelBaseUnknown_var& copy) {
  if (!source || !copy) return;
  Pair& pair = pairs_[source->GetImpl()];
  if (pair.copy) copies_.erase(pair.copy->GetImpl());
  pair = {source, copy};
  copies_.insert(copy->GetImpl());
}

bool QelBaseUnknown_Associations::IsCopy(const QelBaseUnknown_var& feature) const {
  return feature && copies_.contains(feature->GetImpl());
}

QelBaseUnknown_var QelBaseUnknown_Associations::WasAssociatedTo(
    const QelBaseUnknown_var& source) const {
  const auto found = pairs_.find(source ? source->GetImpl() : nullptr);
  return found == pairs_.end() ? nullptr : found->second.copy;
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
  return QelCopyFeatures({source}, container)[1];
}
