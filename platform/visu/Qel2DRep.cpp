/*
 * Draws a rep in its own attributes, and a highlighted one through the same `Draw` under a
 * highlight color.
 */
#include "platform/visu/Qel2DRep.h"

#include "platform/visu/QelRender.h"

void Qel2DRep::Draw(QelRender& render) const {
  if (!render.Accepts(GetGraphicAttributeSet())) return;
  // Declared outside the `if`, so that the override lasts through `DrawShading`.
  std::optional<QelRender::ColorOverride> imposed;
  if (ImposesColor()) imposed.emplace(render, GetGraphicAttributeSet());
  DrawShading(render);
}

void Qel2DRep::DrawPath(QelRender& render, QelRepPath&) const {
  if (!IsHighlighted()) return;
  QelGraphicAttributeSet highlight;
  highlight.SetColorIndex(QelColorIndex::Highlight);
  const QelRender::ColorOverride imposed(render, highlight);
  Draw(render);
}
