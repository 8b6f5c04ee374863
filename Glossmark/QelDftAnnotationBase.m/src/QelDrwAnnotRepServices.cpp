/*
 * Reads and writes the line attributes of an annotation's shapes, lists the lines of a text as
 * wrapped, and splits an annotation's rep into leaders and rest. The attribute methods go through
 * one helper, which ties them to the same part and geometry, so that what one sets the other
 * reads. Listing lines needs the text attached to a viewpoint while its rep is read. Splitting
 * checks its bags before it moves the first child.
 */
#include "QelDrwAnnotRepServices.h"

#include "QelAnnPartProperties.h"
#include "QelDrwAnnotBagRep.h"
#include "QelDrwComplexTextRep.h"
#include "QelDrwCpxText2DBagRep.h"
#include "QelDrwLeaderRep.h"

#include "platform/annotation/QelIDrwSubString.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "platform/visu/QelVisManager.h"

namespace {

QelAnnPartProperties ShapesOf(const QelBaseUnknown_var& annotation) {
  const QelAnnPartProperties shapes(annotation, QelVisGeometry::Lines, QelVisSubElement::Shapes,
                                    kQelNotImplemented);
  return shapes.OnlyIf(QelAnswers<QelIDrwSubString>(annotation));
}

// False when the rep is not the expected bag, when the bag holds no complex text, or when that
// text fails to give its lines; the caller reports all three alike.
bool ReadLines(const QelRef<Qel2DRep>& rep, QelListValQelUnicodeString& lines) {
  const auto* bag = QelCast<QelDrwCpxText2DBagRep>(rep.Get());
  const QelDrwComplexTextRep* text = bag ? bag->GetComplexTextRep() : nullptr;
  return text && QelSucceeded(text->GetLinesText(lines));
}

QelResult PrepareTarget(Qel2DBagRep* target, const std::optional<Qel3x3Matrix>& matrix) {
  QEL_REQUIRE_POINTER(target);
  QEL_REQUIRE(target->GetChildCount() == 0);
  // Set in both modes: for Reset the caller passes none, so the target does not keep a matrix of
  // its own.
  target->SetMatrix(matrix);
  return kQelOk;
}

}  // namespace

QelResult QelDrwAnnotRepServices::GetShapesColor(const QelBaseUnknown_var& annotation,
                                                 unsigned& red, unsigned& green, unsigned& blue,
                                                 unsigned& alpha) {
  return ShapesOf(annotation).GetColor(red, green, blue, alpha);
}

QelResult QelDrwAnnotRepServices::GetShapesLineType(const QelBaseUnknown_var& annotation,
                                                    unsigned& lineType) {
  return ShapesOf(annotation).GetLineType(lineType);
}

QelResult QelDrwAnnotRepServices::GetShapesThickness(const QelBaseUnknown_var& annotation,
                                                     unsigned& thickness) {
  return ShapesOf(annotation).GetThickness(thickness);
}

QelResult QelDrwAnnotRepServices::SetShapesColor(const QelBaseUnknown_var& annotation, unsigned red,
                                                 unsigned green, unsigned blue, unsigned) {
  QelColor color = QelAnnPartProperties::ColorOf(red, green, blue);
  color.alpha = 0;
  return ShapesOf(annotation).Set(QelVisPropertyType::Color, {.color = color});
}

QelResult QelDrwAnnotRepServices::SetShapesLineType(const QelBaseUnknown_var& annotation,
                                                    unsigned lineType) {
  return ShapesOf(annotation).SetLineType(lineType);
}

QelResult QelDrwAnnotRepServices::SetShapesThickness(const QelBaseUnknown_var& annotation,
                                                     unsigned thickness) {
  return ShapesOf(annotation).SetThickness(thickness);
}

QelResult QelDrwAnnotRepServices::GetTextSubstringsAccordingToWrapping(
    QelIDrwText* text, QelListValQelUnicodeString& lines) {
  // Cleared before the first check, so that a failed call does not leave the lines of an earlier
  // text in the list.
  lines.RemoveAll();
  if (!QEL_CHECK_POINTER(text)) return kQelInvalidArg;
  const QelI2DGeoVisu_var visu = text;
  QEL_REQUIRE_HANDLE(visu);

  QelVisManager& manager = QelVisManager::GetVisManager();
  Qel2DViewpoint viewpoint;
  QEL_REQUIRE_MSG(QelSucceeded(manager.AttachTo(QelPathElement(text->GetImpl()), viewpoint)),
                  "unable to attach viewpoint.");
  // The outcome is only kept here and judged after the detach; returning on a failed read at this
  // point would leave the text attached to the local viewpoint.
  const bool read = ReadLines(visu->GiveRep(), lines);
  QEL_REQUIRE_MSG(QelSucceeded(manager.DetachFrom(viewpoint)), "Unable to detach the viewpoint.");
  QEL_REQUIRE_MSG(read, "Something is wrong in rep structure");
  return kQelOk;
}

QelResult QelDrwAnnotRepServices::SplitRep(Qel2DBagRep* source, Qel2DBagRep* leaders,
                                           Qel2DBagRep* rest, MatrixMode mode) {
  if (!QEL_CHECK(mode == MatrixMode::Reset || mode == MatrixMode::Copy)) return kQelInvalidArg;
  QEL_REQUIRE_POINTER(source);
  const auto* annotation = QelCast<QelDrwAnnotBagRep>(source);
  if (!annotation || !annotation->AcceptsLeaderSplit()) return kQelInvalidArg;
  const std::optional<Qel3x3Matrix> matrix =
      mode == MatrixMode::Copy ? source->GetMatrix() : std::nullopt;
  QEL_TRY(PrepareTarget(leaders, matrix));
  QEL_TRY(PrepareTarget(rest, matrix));
  QEL_REQUIRE(source->GetChildCount() > 0);

  // Going down from the last position keeps the positions still to visit valid while children are
  // taken out. The local reference keeps each child alive between its removal and its insertion.
  for (int position = source->GetChildCount(); position >= 1; --position) {
    const QelRef<Qel2DRep> child = source->RemoveChildAt(position);
    QEL_TRY((QelCast<QelDrwLeaderRep>(child.Get()) ? leaders : rest)->AddChild(child));
  }
  return kQelOk;
}
