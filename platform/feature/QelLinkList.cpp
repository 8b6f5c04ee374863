#include "platform/feature/QelLinkList.h"

#include <algorithm>
#include <utility>

#include "platform/feature/QelFeature.h"
#include "platform/system/QelCheck.h"

QelLink::QelLink(QelLinkList& list, QelFeature* target) : list_(list), target_(target) {
  if (!target) return;
  if (list.Kind() == QelLinkKind::Aggregation) {
    target->aggregation_ = this;
    return;
  }
  next_ = std::exchange(target->pointing_, this);
  if (next_) next_->previous_ = this;
}

QelLink::~QelLink() { Release(); }

void QelLink::Release() {
  if (!target_) return;
  if (target_->aggregation_ == this) {
    target_->aggregation_ = nullptr;
  } else {
    (previous_ ? previous_->next_ : target_->pointing_) = next_;
    if (next_) next_->previous_ = previous_;
  }
  target_.Reset();
}

QelLinkList::~QelLinkList() = default;

std::vector<QelRef<QelFeature>> QelLinkList::Targets() const {
  std::vector<QelRef<QelFeature>> targets;
  targets.reserve(static_cast<std::size_t>(Size()));
  ForEachTarget([&targets](QelFeature* target) { targets.emplace_back(target); });
  return targets;
}

bool QelLinkList::HasTarget() const {
  if (HoldsOne()) return single_ && single_->target_;
  return std::ranges::any_of(links_,
                             [](const auto& link) { return !link->dropped_ && link->target_; });
}

void QelLinkList::Append(QelFeature* target) {
  if (!HoldsOne()) {
    links_.push_back(std::make_unique<QelLink>(*this, target));
  } else if (QEL_CHECK_MSG(!single_, "Second entry of a single link")) {
    single_.emplace(*this, target);
  }
}

void QelLinkList::Replace(int position, QelFeature* target) {
  if (HoldsOne()) {
    single_.reset();
    single_.emplace(*this, target);
    return;
  }
  const std::size_t index = IndexOf(position);
  links_[index] = std::make_unique<QelLink>(*this, target);
}

void QelLinkList::Move(int from, int to) {
  if (HoldsOne()) return;
  CloseHoles();
  std::unique_ptr<QelLink> link = std::move(links_[IndexOf(from)]);
  links_.erase(links_.begin() + (from - 1));
  links_.insert(links_.begin() + (to - 1), std::move(link));
}

void QelLinkList::Reorder(const QelRawCollint& order) {
  if (HoldsOne()) return;
  CloseHoles();
  std::vector<std::unique_ptr<QelLink>> reordered;
  reordered.reserve(links_.size());
  for (int from : order) reordered.push_back(std::move(links_[static_cast<std::size_t>(from) - 1]));
  links_ = std::move(reordered);
}

void QelLinkList::Drop(QelLink& link) {
  if (HoldsOne()) {
    single_.reset();
    return;
  }
  link.Release();
  link.dropped_ = true;
  ++holes_;
  // Holes at either end move no position, so a loop that empties the list from an end is linear.
  for (; links_.size() > leadingHoles_ && links_.back()->dropped_; --holes_) links_.pop_back();
  while (leadingHoles_ < links_.size() && links_[leadingHoles_]->dropped_) ++leadingHoles_;
  if (2 * holes_ > links_.size()) CloseHoles();
}

std::size_t QelLinkList::IndexOf(int position) {
  if (holes_ > leadingHoles_) CloseHoles();
  return leadingHoles_ + static_cast<std::size_t>(position) - 1;
}

void QelLinkList::CloseHoles() {
  std::erase_if(links_, [](const auto& link) { return link->dropped_; });
  holes_ = leadingHoles_ = 0;
}
