#pragma once

// Private to the feature modeler.

#include <memory>
#include <optional>
#include <vector>

#include "platform/feature/QelISpecAttrKey.h"
#include "platform/system/QelList.h"

class QelFeature;
class QelLinkList;

/// One entry of an attribute that holds features. Its target knows it, so that a deleted feature
/// leaves all its holders without a search.
class QelLink {
 public:
  QelLink(QelLinkList& list, QelFeature* target);
  ~QelLink();
  QelLink(const QelLink&) = delete;
  QelLink& operator=(const QelLink&) = delete;

  QelLinkList& List() const { return list_; }
  QelFeature* Target() const { return target_.Get(); }
  /// The next link that points at the same target without aggregating it.
  QelLink* Next() const { return next_; }
  /// Leaves a null entry.
  void Release();

 private:
  friend class QelLinkList;

  QelLinkList& list_;
  QelRef<QelFeature> target_;
  QelLink* previous_ = nullptr;
  QelLink* next_ = nullptr;
  bool dropped_ = false;
};

/// The entries of one attribute of one feature. It deletes no feature and checks no position.
///
/// An attribute that is no list holds its one entry in place; append to it only while it is empty.
/// In a list, a dropped entry leaves a hole. Holes are closed when they outnumber the entries or
/// when a position behind one is asked for, so dropping takes constant time on average.
class QelLinkList {
 public:
  QelLinkList(QelFeature& holder, QelAttrKey key) : holder_(holder), key_(key) {}
  /// Exported: whoever drops the last hold on an attribute's value may delete the list.
  QEL_API ~QelLinkList();

  QelFeature& Holder() const { return holder_; }
  QelAttrKey Key() const { return key_; }
  QelLinkKind Kind() const { return key_->GetType().link; }

  int Size() const {
    return HoldsOne() ? static_cast<int>(single_.has_value())
                      : static_cast<int>(links_.size() - holes_);
  }
  QelLink& At(int position) { return HoldsOne() ? *single_ : *links_[IndexOf(position)]; }
  std::vector<QelRef<QelFeature>> Targets() const;
  /// Calls `visit`(target) for each entry in order; a target may be null.
  template <class Visit>
  void ForEachTarget(Visit visit) const {
    if (HoldsOne()) {
      if (single_) visit(single_->Target());
      return;
    }
    for (const auto& link : links_) {
      if (!link->dropped_) visit(link->Target());
    }
  }
  /// Whether an entry holds a feature.
  bool HasTarget() const;

  /// A target to be aggregated must have no father.
  void Append(QelFeature* target);
  void Replace(int position, QelFeature* target);
  void Move(int from, int to);
  /// `order`(i) is the position of the entry that goes to position i; each position once.
  void Reorder(const QelRawCollint& order);
  void Drop(QelLink& link);

 private:
  bool HoldsOne() const { return !key_->IsList(); }
  std::size_t IndexOf(int position);
  void CloseHoles();

  QelFeature& holder_;
  QelAttrKey key_;
  std::optional<QelLink> single_;  // The entry of an attribute that is no list.
  std::vector<std::unique_ptr<QelLink>> links_;
  std::size_t holes_ = 0;
  std::size_t leadingHoles_ = 0;
};
