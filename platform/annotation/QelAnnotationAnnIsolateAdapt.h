#pragma once

#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/drafting/QelIAnnIsolate.h"

enum class QelDrwAnnotationType : int;

/// Cuts the associative links of an annotation and of its leaders, which keep their look.
class QEL_API QelAnnotationAnnIsolateAdapt : public virtual QelIAnnIsolate {
  QEL_CLASS(QelAnnotationAnnIsolateAdapt, QelBaseUnknown);

 public:
  /// Cuts the links, then calls `IsolateOwnData`.
  QelResult Isolate(ModeToIsolate mode) override;
  bool HaveExternalConnector() override;

 protected:
  enum class AssocType : int { Free = 0, Associative = 1, OnDimension = 2 };

  /// The type of an annotation whose automatic leader symbol depends on whether the leader is
  /// attached. Any other fails.
  virtual QelResult GetIsolateType(QelDrwAnnotationType& type) = 0;
  virtual void IsolateOwnData() = 0;
  virtual AssocType GetAssocType(const QelIDrwLeader_var& leader);

  /// Turns the automatic symbol of an attached leader into the symbol that it is drawn with.
  void SetLeaderAssociativeSymbol(const QelIDrwLeader_var& leader);
  /// Appends the two ends of the line that joins a leader to its element, when it stands beyond it
  /// and they are not yet in the list.
  void IsolateAdditionalLine(const QelIDrwLeader_var& leader, QelList<QelMathPoint2D>& lineEnds);
  /// Leaves the lines collected by `IsolateAdditionalLine` in the view as plain segments, and
  /// isolates the leaders of `carrier`.
  void IsolateAssociativeReferences(const QelIDrwEltWithLeader_var& carrier, ModeToIsolate mode,
                                    const QelList<QelMathPoint2D>& lineEnds);
};
