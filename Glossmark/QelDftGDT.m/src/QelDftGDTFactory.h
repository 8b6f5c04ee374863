#pragma once

#include "Glossmark.h"
#include "QelDftGDTKind.h"
#include "QelDftKindFactory.h"

class QelIDftGDT;
class QelIDftLeader;

/// Creates the tolerance frames of a view, for one request.
class GLOSSMARK_API QelDftGDTFactory : public QelDftKindFactory {
 public:
  /// The leader end symbol that asks for no leader.
  static constexpr int kNoLeader = -2;

  explicit QelDftGDTFactory(QelBaseUnknown_var view)
      : QelDftKindFactory(std::move(view), kGDTKind) {}

  /// A frame at `position` whose leader, with symbol `symbol` (-1 the standard's), ends at `point`;
  /// a symbol below -1 gives no leader. Both outputs must arrive null; the leader stays null
  /// without one. A frame made from the document's default keeps the default's rows and leader
  /// anchor. A failure leaves no feature behind and both outputs null; points out of range are
  /// refused with `kQelInvalidArg`.
  QelResult CreateGDT(int symbol, const double point[2], const double position[2],
                      QelIDftLeader** leader, QelIDftGDT** frame);

 protected:
  Startup GetInitSUH() const override;
};
