#pragma once

#include "QelDftKindDescription.h"

#include "platform/annotation/QelEDftAnnEltWithLeaderExt.h"

/// The leaders of a kind as the platform serves them, but for the standard behaviour and the
/// anchor symbol where the kind's description refuses them.
class GLOSSMARK_API QelDftKindEltWithLeader : public QelEDftAnnEltWithLeaderExt {
  GLOSSMARK_CLASS(QelDftKindEltWithLeader, QelEDftAnnEltWithLeaderExt);

 public:
  QelResult SetStandardBehavior(bool standard) override {
    if (Kind().leaders.standardBehavior) return kQelNotImplemented;
    return QelEDftAnnEltWithLeaderExt::SetStandardBehavior(standard);
  }
  /// Writes nothing where the kind refuses it; a deleted annotation supplies no value.
  QelResult GetStandardBehavior(bool* standard) override {
    const std::optional<QelResult> refused = Kind().leaders.standardBehavior;
    if (!refused) return QelEDftAnnEltWithLeaderExt::GetStandardBehavior(standard);
    if (*refused != kQelClassValue) return *refused;
    if (!standard) return kQelInvalidArg;
    QEL_TRY(QelLiving(this));
    return kQelClassValue;
  }
  QelResult SetAnchorSymbol(DftAnchorSymbol symbol) override {
    if (!Kind().leaders.anchorSymbol) return kQelNotImplemented;
    return QelEDftAnnEltWithLeaderExt::SetAnchorSymbol(symbol);
  }
  QelResult GetAnchorSymbol(DftAnchorSymbol* symbol) override {
    if (!Kind().leaders.anchorSymbol) return kQelNotImplemented;
    return QelEDftAnnEltWithLeaderExt::GetAnchorSymbol(symbol);
  }

 private:
  const QelDftKindDescription& Kind() const { return QelDftKindDescription::Of(*this); }
};
