#pragma once

#include "Glossmark.h"

/// Stands for one end of an arrow while its link is made: its class name is the late type that the
/// end's associativity factory extends. It is never stored.
class QelDftArrowExtremityImpl : public QelBaseUnknown {
  GLOSSMARK_CLASS(QelDftArrowExtremityImpl, QelBaseUnknown);

 public:
  explicit QelDftArrowExtremityImpl(QelBaseUnknown* arrow) : arrow_(arrow) {}

  /// Empty once the arrow is gone.
  QelBaseUnknown_var GetArrow() const { return arrow_.Get(); }

 private:
  QelBaseUnknown_WR arrow_;
};

class QelDftArrowHeadImpl : public QelDftArrowExtremityImpl {
  GLOSSMARK_CLASS(QelDftArrowHeadImpl, QelDftArrowExtremityImpl);

 public:
  using QelDftArrowExtremityImpl::QelDftArrowExtremityImpl;
};

class QelDftArrowTailImpl : public QelDftArrowExtremityImpl {
  GLOSSMARK_CLASS(QelDftArrowTailImpl, QelDftArrowExtremityImpl);

 public:
  using QelDftArrowExtremityImpl::QelDftArrowExtremityImpl;
};
