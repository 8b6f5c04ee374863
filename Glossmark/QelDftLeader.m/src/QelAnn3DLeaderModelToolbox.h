#pragma once

#include "Glossmark.h"

#include "platform/annotation/QelIAnn3DLeader.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"

/// The two links of a 3D leader. An empty handle stands for none; a replaced link is deleted.
struct GLOSSMARK_API QelAnn3DLeaderModelToolbox {
  static QelIDrwAssociativePosition_var GetAssociativePosition(const QelIAnn3DLeader_var& leader);
  static QelIDrwAssociativeOrientation_var GetAssociativeOrientation(
      const QelIAnn3DLeader_var& leader);
  static void SetAssociativePosition(const QelIAnn3DLeader_var& leader,
                                     const QelIDrwAssociativePosition_var& position);
  static void SetAssociativeOrientation(const QelIAnn3DLeader_var& leader,
                                        const QelIDrwAssociativeOrientation_var& orientation);
};
