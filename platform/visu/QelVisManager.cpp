/*
 * Ties viewpoints to objects, not to reps: each drawing asks the `QelI2DGeoVisu` of every root for
 * its current rep.
 */
#include "platform/visu/QelVisManager.h"

#include "platform/visu/QelI2DGeoVisu.h"

void Qel2DViewpoint::Draw(QelRender& render) const {
  for (const QelBaseUnknown_WR& root : roots_) {
    if (const auto rep = QelVisManager::GetVisManager().BuildRep(root.Get())) rep->Draw(render);
  }
}

QelVisManager& QelVisManager::GetVisManager() {
  static QelVisManager manager;
  return manager;
}

QelResult QelVisManager::AttachTo(const QelPathElement& path, Qel2DViewpoint& viewpoint) {
  const QelI2DGeoVisu_var visu = path.GetLeaf();
  if (!visu) return kQelFail;
  viewpoint.roots_.emplace_back(visu->GetImpl());
  // The rep is not kept here; drawing asks for it again.
  visu->GiveRep();
  return kQelOk;
}

QelResult QelVisManager::DetachFrom(Qel2DViewpoint& viewpoint) {
  // The roots are gone in either case; the answer looks at the list swapped out.
  return QelOkIf(!std::exchange(viewpoint.roots_, {}).empty());
}

QelRef<Qel2DRep> QelVisManager::BuildRep(QelBaseUnknown* object) {
  const QelI2DGeoVisu_var visu = object;
  return visu ? visu->GiveRep() : nullptr;
}
