#pragma once

#include "Glossmark.h"

#include "platform/visu/Qel2DBagRep.h"

/// The base of the bag reps of annotations that show their leaders among their own children. Each
/// says whether its leaders may be split off from the rest of it (`QelDrwAnnotRepServices`); a
/// class derived from one that may keeps that answer.
class GLOSSMARK_API QelDrwAnnotBagRep : public Qel2DBagRep {
  GLOSSMARK_CLASS(QelDrwAnnotBagRep, Qel2DBagRep);

 public:
  /// False unless the rep's own class says otherwise.
  virtual bool AcceptsLeaderSplit() const { return false; }
};
