#include "QelDrwAnnotationDefaultAdapter.h"
#include "QelDrwTextCommon.h"

#include "platform/annotation/QelIDrwText.h"

/// The default of texts keeps the look of one, but neither its string, its links nor its content.
class QelDrwDefaultForCpxText : public QelDrwAnnotationDefaultAdapter {
  GLOSSMARK_CLASS(QelDrwDefaultForCpxText, QelDrwAnnotationDefaultAdapter);

 protected:
  void ResetLeaderAssociativity(QelISpecObject* copy) override {
    if (const QelIDrwText_var text = copy) RemoveTextContent(*text);
    QelDrwAnnotationDefaultAdapter::ResetLeaderAssociativity(copy);
  }
};

QEL_BIND_BOA("DrwText", QelIDrwDefault, QelDrwDefaultForCpxText);
