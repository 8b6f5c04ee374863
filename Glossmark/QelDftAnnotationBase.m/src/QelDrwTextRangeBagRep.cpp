#include "QelDrwTextRangeBagRep.h"

#include "QelDrwLeaderRep.h"

#include "platform/visu/QelPaths.h"
#include "platform/visu/QelRender.h"
#include "platform/visu/QelVisuToolboxes.h"

QelResult QelDrwTextRangeBagRep::AddLeaderRep(const QelDrwLeaderRepData& data) {
  return AddChild(QelMake<QelDrwLeaderRep>(data));
}

void QelDrwTextRangeBagRep::RemoveLeaderReps() {
  for (int position = GetChildCount(); position >= 1; --position) {
    if (QelCast<QelDrwLeaderRep>(GetChild(position))) RemoveChildAt(position);
  }
}

void QelDrwTextRangeBagRep::DrawWithOutline(QelRender& render, QelRepPath& path,
                                            const Qel2DBoundingBox& box) const {
  Qel2DBagRep::DrawPath(render, path);
  if (path.GetInteractiveContext() == QelInteractiveContext::None || !IsHighlighted()) return;
  const QelMathPoint2D outline[] = {{box.XMin(), box.YMin()},
                                    {box.XMax(), box.YMin()},
                                    {box.XMax(), box.YMax()},
                                    {box.XMin(), box.YMax()},
                                    {box.XMin(), box.YMin()}};
  QelGraphicAttributeSet attributes = QelDftVisuToolbox::AttributesOf(QelDftVisuObjectType::Text);
  attributes.SetColorIndex(QelColorIndex::Highlight);
  attributes.SetLineType(kQelChainLine);
  const QelRender::SubRender placed(render, GetTransformation());
  render.DrawPolyline(outline, attributes);
}

void QelDrwTextRangeBagRep::DrawWithOutline(QelRender& render, QelRepPath& path,
                                            const QelDrwTextExtents& box) const {
  DrawWithOutline(
      render, path,
      Qel2DBoundingBox(QelMathPoint2D{box.left, box.bottom}, QelMathPoint2D{box.right, box.top}));
}

QelDrwTextExtents QelDrwTextRangeBagRep::GetExtents(const QelDrwTextExtents& kept) const {
  const Qel2DBoundingBox box = GetBoundingElement();
  if (box.IsEmpty()) return kept;
  return {.left = static_cast<float>(box.XMin()),
          .right = static_cast<float>(box.XMax()),
          .bottom = static_cast<float>(box.YMin()),
          .top = static_cast<float>(box.YMax())};
}
