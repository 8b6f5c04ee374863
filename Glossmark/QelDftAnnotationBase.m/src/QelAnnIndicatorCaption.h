#pragma once

#include "Glossmark.h"
#include "QelIDftTextRangeEditor.h"

#include "platform/annotation/QelIAnnIndicators.h"

/// The caption operations that adjacent indicators and inline indications share. Each goes through
/// the caption's text range, which the model gives; without model or range they fail the check
/// "ON POINTER " with `kQelUnexpected`, and nothing is written or shown.
struct QelAnnIndicatorCaption {
  static QelResult Get(const QelIAnnInlineIndicationModel_var& model, QelUnicodeString& caption);

  /// Writes the caption, then shows it with `show`: the bitwise or of both results.
  template <class Show>
  static QelResult Set(const QelIAnnInlineIndicationModel_var& model,
                       const QelUnicodeString& caption, Show show) {
    const QelIDftTextRangeEditor_var editor = EditorOf(model);
    QEL_REQUIRE_POINTER(editor);
    const QelResult written = editor->SetString(caption);
    const QelResult shown = show();
    return QelFailed(written) ? written : shown;
  }

  /// The output must arrive empty (else `kQelInvalidArg`); the range is handed out with one
  /// reference, then shown with `show`, whose result is the answer.
  template <class Show>
  static QelResult GetRange(const QelIAnnInlineIndicationModel_var& model, QelIDftTextRange** range,
                            Show show) {
    if (!range || *range) return kQelInvalidArg;
    QEL_REQUIRE_POINTER(model);
    QelIDftTextRange_var caption = model->GetCaptionTextRange();
    QEL_REQUIRE_POINTER(caption);
    *range = caption.Detach();
    return show();
  }

 private:
  static QelIDftTextRangeEditor_var EditorOf(const QelIAnnInlineIndicationModel_var& model);
};
