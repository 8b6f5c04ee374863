/*
 * Builds the lines from the dimension's own data, with one set of graphic attributes for them all.
 * An object without such data gets an empty rep, not null, so callers can use the result directly.
 */
#include "QelAnn3DExtensionLinesToolbox.h"

#include "platform/drafting/QelIDrwDimModel.h"
#include "platform/visu/QelVisuToolboxes.h"

QelRef<Qel3DCustomRep> QelAnn3DExtensionLinesToolbox::BuildDim3DExtensionLineRep(
    QelBaseUnknown* dimension) {
  auto rep = QelMake<Qel3DCustomRep>();
  const QelIDrwDimModel_var model = dimension;
  const auto extension = model ? model->Get3DExtensionLines() : std::nullopt;
  if (!extension) return rep;

  auto attributes = QelDftVisuToolbox::AttributesOf(QelDftVisuObjectType::ExtensionLine);
  attributes.SetThickness(QelDrwDimThicknessConverter::ToDisplayThickness(extension->thickness));
  // A colour word of 0 stands for no colour and gives black.
  attributes.SetColorRGBA(extension->color ? QelColor::FromWord(extension->color) : kQelBlack);

  const QelMathPlane& plane = extension->plane;
  for (const QelDrwDim3DExtensionLines::Line& line : extension->lines) {
    if (!line.shown) continue;
    // The end is stored as a point of the dimension's plane, so it is evaluated in space and then
    // lifted along the normal by the offset.
    const QelMathPoint end = plane.EvalPoint(line.end) + plane.GetNormal() * extension->offset;
    rep->AddGP({end, line.anchor + (end - line.anchor).Normalized() * line.overrun}, attributes);
  }
  return rep;
}
