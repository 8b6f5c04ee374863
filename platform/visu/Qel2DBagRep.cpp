/*
 * Draws, measures and restyles a group of reps as one, under the bag's optional matrix. Both ways
 * of drawing hold a `SubRender` with that transformation as a local, so it lasts until the
 * children have drawn.
 */
#include "platform/visu/Qel2DBagRep.h"

#include "platform/visu/QelPaths.h"
#include "platform/visu/QelRender.h"

Qel2DBoundingBox Qel2DBagRep::GetBoundingElement() const {
  Qel2DBoundingBox box = Qel2DRep::GetBoundingElement();
  for (const QelRef<Qel2DRep>& child : GetChildren()) box.Add(child->GetBoundingElement());
  // The children's boxes are united in the bag's own coordinates, so the matrix comes last and
  // covers the bag's own boxes too.
  return matrix_ ? box.Transformed(GetTransformation()) : box;
}

void Qel2DBagRep::DrawShading(QelRender& render) const {
  const QelRender::SubRender placed(render, GetTransformation());
  for (const QelRef<Qel2DRep>& child : GetChildren()) child->Draw(render);
}

void Qel2DBagRep::DrawPath(QelRender& render, QelRepPath& path) const {
  // A path with no further step ends at this bag.
  if (!path.PeekNext()) return Qel2DRep::DrawPath(render, path);
  const QelRender::SubRender placed(render, GetTransformation());
  path.Next()->DrawPath(render, path);
}

void Qel2DBagRep::ApplyLineProperties(QelVisPropertyType type,
                                      const QelVisPropertiesValues& values) {
  for (const QelRef<Qel2DRep>& child : GetChildren()) {
    // A child with a model identificator is skipped along with whatever lies beneath it.
    if (!child->GetModelIdentificator()) child->ApplyLineProperties(type, values);
  }
}

void Qel2DBagRep::ApplyFillProperties(QelVisPropertyType type,
                                      const QelVisPropertiesValues& values) {
  for (const QelRef<Qel2DRep>& child : GetChildren()) {
    if (!child->GetModelIdentificator()) child->ApplyFillProperties(type, values);
  }
}
