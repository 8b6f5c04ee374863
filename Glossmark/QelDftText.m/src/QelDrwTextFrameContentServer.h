#pragma once

#include "QelIAnnFrameContentManager.h"

#include "platform/object/QelHandle.h"

/// What a text shows inside its frame: a content held for this session, or one stored in the text's
/// attributes. The stand-alone text serves it from its main extension; a kind built on the text
/// serves it from `QelDrwTextFrameContentManager`, a light extension, rather than carrying a second
/// text adapter.
class GLOSSMARK_API QelDrwTextFrameContentServer : public virtual QelIAnnFrameContentManager {
 public:
  QelResult SetFrameContent(const QelHandle<QelIAnnFrameContent>& content) override;
  QelResult StoreFrameContent(const QelHandle<QelIAnnFrameContent>& content,
                              Storage storage) override;
  Presence HasFrameContent() override;
  QelResult GetFrameContent(QelHandle<QelIAnnFrameContent>& content) override;

 private:
  QelBaseUnknown_WR transientFrameContent_;
};

class GLOSSMARK_API QelDrwTextFrameContentManager : public QelDrwTextFrameContentServer {
  GLOSSMARK_CLASS(QelDrwTextFrameContentManager, QelBaseUnknown);
};
