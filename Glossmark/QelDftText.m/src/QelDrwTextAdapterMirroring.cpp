// Which way round a text is shown, so that it can be read.

#include "QelDrwTextAdapter.h"

#include "platform/annotation/QelDftAnnotationToolBox.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelIDrwEltInView.h"

namespace {

using Code = QelDrwMirrorCode;

// Undecided and unknown values have no case here and give no code. Each caller reports that and
// chooses its own fallback.
std::optional<Code> CodeOf(QelDftMirror mirror) {
  switch (mirror) {
    case QelDftMirror::None:
      return Code::None;
    case QelDftMirror::LeftToRight:
      return Code::LeftToRight;
    case QelDftMirror::UpsideDown:
      return Code::UpsideDown;
    case QelDftMirror::Both:
      return Code::Both;
    default:
      return std::nullopt;
  }
}

/// The mirroring with a half turn added, which flips both ways.
Code TurnedOver(Code mirroring) {
  if (mirroring < Code::None || mirroring > Code::Both) {
    QEL_REPORT("Invalid values for mirror!");
    return Code::Both;
  }
  // The exclusive or inverts the bits that Both has set, so a second turn gives back the first
  // code. It depends on the numeric values of the codes, and renumbering them would change what a
  // half turn means.
  return Code{static_cast<int>(mirroring) ^ static_cast<int>(Code::Both)};
}

/// A view in space knows from which side it is seen.
QelResult MirroringInSpace(QelIDft3DViewContext& context, Code& shown) {
  bool mirrored = false;
  QEL_TRY_OR_FAIL(context.IsMirrored(mirrored));
  QelDftMirror mirror = QelDftMirror::None;
  const QelResult result = context.GetMirror(mirror);
  QEL_TRY(result);
  const std::optional<Code> code = CodeOf(mirror);
  if (!code) QEL_REPORT("Invalid values for QelDft3DContext!");
  // An unknown mirror is shown as None after the report, and the answer is still that of
  // GetMirror.
  shown = code.value_or(Code::None);
  return result;
}

}  // namespace

// Three sources are asked in turn, and the first that applies decides: the mirror set on the text
// itself, the context of a view in space, then the automatic flip.
QelResult QelDrwTextAdapter::ComputeMirrorMode(bool autoFlip, Code mirroring, float angle,
                                               DftOrientationReference reference,
                                               float referenceAngle, Code& shownMirroring,
                                               float& shownAngle) {
  const QelIDrwEltInView_var element = this;
  QEL_REQUIRE_HANDLE(element);
  const QelIView_var view = element->GetView();
  if (!view) return kQelFail;

  const QelIAnnMirrorable_var mirrorable = this;
  const QelDftMirror own = mirrorable ? mirrorable->GetMirror() : QelDftMirror::Undecided;
  if (own != QelDftMirror::Undecided) {
    const std::optional<Code> code = CodeOf(own);
    if (!code) QEL_REPORT("Invalid mirror mode!");
    // A code that cannot be read leaves the caller's mirroring as it was. On this path the shown
    // angle is not written either.
    shownMirroring = code.value_or(shownMirroring);
    return kQelOk;
  }

  // Only a view that is neither a 2D detail nor has a makeup is taken as a view in space. There
  // the angle passes through unchanged and automatic flipping plays no part.
  if (!QelAnswers<QelI2DDetail>(view) && !QelDftModelToolbox::FindMakeup(view)) {
    const QelIDft3DViewContext_var context = view;
    if (!context) return kQelFail;
    shownAngle = angle;
    return MirroringInSpace(*context, shownMirroring);
  }

  // With an angle of 30 and a reference angle of 20, a sheet oriented text is shown at 10 and
  // tested for flipping at 20 + 10 = 30. Any other text is shown at 30 and tested at 50.
  shownAngle = IsSheetOriented(reference) ? angle - referenceAngle : angle;
  const bool flips =
      autoFlip && QelDftAnnotationToolBox::AngleIsOutsideMirrorLimit(referenceAngle + shownAngle);
  shownMirroring = flips ? TurnedOver(mirroring) : mirroring;
  return kQelOk;
}
