#pragma once

#include "Glossmark.h"

class QelIAnnFrameContent;

/// What a text shows inside its frame in the place of its characters: a view or an image. A content
/// that would show the text inside itself is refused. No operation sends an event.
class QelIAnnFrameContentManager : public virtual QelBaseUnknown {
  QEL_INTERFACE_WITH_IID(QelIAnnFrameContentManager, QelBaseUnknown,
                         "050BC720-645F-4669-BDCD-90EA46BFAB97");

 public:
  /// The attribute that holds a stored content.
  enum class Storage : int { ObjectList = 0, FrameContent = 1 };
  enum class Presence : int { None = 0, Transient = 1, Stored = 2 };

  /// Holds a content weakly, without storing it; it wins over a stored one. Empty for none.
  virtual QelResult SetFrameContent(const QelHandle<QelIAnnFrameContent>& content) = 0;
  /// Drops the stored content, then stores this one, a feature, in the place of the transient one.
  virtual QelResult StoreFrameContent(const QelHandle<QelIAnnFrameContent>& content,
                                      Storage storage) = 0;
  virtual Presence HasFrameContent() = 0;
  /// `kQelFail` when there is none to show.
  virtual QelResult GetFrameContent(QelHandle<QelIAnnFrameContent>& content) = 0;
};
using QelIAnnFrameContentManager_var = QelHandle<QelIAnnFrameContentManager>;
