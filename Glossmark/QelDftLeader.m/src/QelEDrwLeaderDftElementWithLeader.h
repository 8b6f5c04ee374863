#pragma once

#include "Glossmark.h"

#include "platform/annotation/QelEDftAnnEltWithLeaderExt.h"

/// Leaders are added to a leader as they are to an annotation.
class QelEDrwLeaderDftElementWithLeader : public QelEDftAnnEltWithLeaderExt {
  GLOSSMARK_CLASS(QelEDrwLeaderDftElementWithLeader, QelEDftAnnEltWithLeaderExt);
};
