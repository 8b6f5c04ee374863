#pragma once

#include "Glossmark.h"

#include "platform/annotation/QelEDftAnnEltWithLeaderExt.h"

/// The leaders of a kind whose leaders keep to no standard behaviour and carry no anchor symbol:
/// those four operations answer `kQelNotImplemented`.
class GLOSSMARK_API QelDftFreeLeadersEltWithLeader : public QelEDftAnnEltWithLeaderExt {
  GLOSSMARK_CLASS(QelDftFreeLeadersEltWithLeader, QelEDftAnnEltWithLeaderExt);

 public:
  QelResult SetStandardBehavior(bool) override { return kQelNotImplemented; }
  QelResult GetStandardBehavior(bool*) override { return kQelNotImplemented; }
  QelResult SetAnchorSymbol(DftAnchorSymbol) override { return kQelNotImplemented; }
  QelResult GetAnchorSymbol(DftAnchorSymbol*) override { return kQelNotImplemented; }
};
