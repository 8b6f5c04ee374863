#include "QelDrwAnnotationDefaultAdapter.h"
#include "QelIAnnFrameContent.h"
#include "QelIAnnFrameContentManager.h"

#include "platform/annotation/QelIDrwText.h"

/// The default of texts keeps the look of one, but neither its string, its links nor its content.
class QelDrwDefaultForCpxText : public QelDrwAnnotationDefaultAdapter {
  GLOSSMARK_CLASS(QelDrwDefaultForCpxText, QelDrwAnnotationDefaultAdapter);

 protected:
  void ResetLeaderAssociativity(QelISpecObject* copy) override {
    if (const QelIDrwText_var text = copy) {
      text->RemoveLink(nullptr);
      if (const QelIAnnFrameContentManager_var contents = text) {
        contents->StoreFrameContent({}, QelIAnnFrameContentManager::Storage::ObjectList);
      }
      text->SetString({}, 0, 1);
    }
    QelDrwAnnotationDefaultAdapter::ResetLeaderAssociativity(copy);
  }
};

QEL_BIND_BOA("DrwText", QelIDrwDefault, QelDrwDefaultForCpxText);
