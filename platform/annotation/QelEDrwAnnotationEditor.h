#pragma once

#include "platform/object/QelObject.h"

class QelIDrwLeader;

/// What an interactive editor may offer for an annotation. A null leader stands for the annotation
/// itself.
class QelIDrwAnnotationEditor : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwAnnotationEditor, QelBaseUnknown);

 public:
  /// Whether a leader may start at that anchor point of `carrier`; 0 is the nearest.
  virtual bool IsAddLeaderAuthorized(QelIDrwLeader* carrier, int anchor) = 0;
  virtual bool IsRemoveLeaderAuthorized(QelIDrwLeader* leader) = 0;
  /// Appends the numbers of `QelSymbolType`s.
  virtual QelResult GetAuthorizedLeaderSymbols(QelIDrwLeader* leader, QelRawCollint& symbols) = 0;
  /// Appends the zones that the anchor symbol of the leader may state: 0 local, 1 all around.
  virtual QelResult GetAuthorizedApplicationZones(QelIDrwLeader* leader, QelRawCollint& zones) = 0;
  virtual bool IsFrameFillAuthorized() = 0;
  virtual bool IsFrameMarginAuthorized() = 0;
};
using QelIDrwAnnotationEditor_var = QelHandle<QelIDrwAnnotationEditor>;

/// Allows any leader and the local zone, but neither frame fill nor frame margin.
class QEL_API QelEDrwAnnotationEditor : public virtual QelIDrwAnnotationEditor {
  QEL_CLASS(QelEDrwAnnotationEditor, QelBaseUnknown);

 public:
  bool IsAddLeaderAuthorized(QelIDrwLeader* carrier, int anchor) override;
  bool IsRemoveLeaderAuthorized(QelIDrwLeader* leader) override;
  QelResult GetAuthorizedLeaderSymbols(QelIDrwLeader* leader, QelRawCollint& symbols) override;
  QelResult GetAuthorizedApplicationZones(QelIDrwLeader* leader, QelRawCollint& zones) override;
  bool IsFrameFillAuthorized() override { return false; }
  bool IsFrameMarginAuthorized() override { return false; }

 protected:
  /// The hooks are asked once the arguments are known to be sound.
  virtual bool DoIsAddLeaderAuthorized(QelIDrwLeader* /*carrier*/, int /*anchor*/) { return true; }
  virtual bool DoIsRemoveLeaderAuthorized(QelIDrwLeader* /*leader*/) { return true; }
  virtual QelResult DoGetAuthorizedApplicationZones(QelIDrwLeader* leader, QelRawCollint& zones);
};
