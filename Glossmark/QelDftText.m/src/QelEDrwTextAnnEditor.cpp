#include "Glossmark.h"

#include "platform/annotation/QelEDrwAnnotationEditor.h"

/// An editor may fill the frame of a text and set its margins.
class QelEDrwTextAnnEditor : public QelEDrwAnnotationEditor {
  GLOSSMARK_CLASS(QelEDrwTextAnnEditor, QelEDrwAnnotationEditor);

 public:
  bool IsFrameFillAuthorized() override { return true; }
  bool IsFrameMarginAuthorized() override { return true; }
};

QEL_BIND_BOA("DrwText", QelIDrwAnnotationEditor, QelEDrwTextAnnEditor);
