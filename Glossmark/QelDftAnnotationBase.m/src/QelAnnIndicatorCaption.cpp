/*
 * Reaches a caption through the editor of the model's text range; a null model gives a null
 * editor, which the reader's pointer check turns into a failure.
 */
#include "QelAnnIndicatorCaption.h"

QelIDftTextRangeEditor_var QelAnnIndicatorCaption::EditorOf(
    const QelIAnnInlineIndicationModel_var& model) {
  if (!model) return nullptr;
  return QelIDftTextRangeEditor_var(model->GetCaptionTextRange());
}

QelResult QelAnnIndicatorCaption::Get(const QelIAnnInlineIndicationModel_var& model,
                                      QelUnicodeString& caption) {
  const QelIDftTextRangeEditor_var editor = EditorOf(model);
  QEL_REQUIRE_POINTER(editor);
  return editor->GetString(caption);
}
