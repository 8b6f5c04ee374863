#pragma once

#include <vector>

#include "platform/visu/QelPaths.h"

/// A place from which objects are looked at. It shows the ones that are attached to it.
class QEL_API Qel2DViewpoint {
 public:
  void Draw(QelRender& render) const;

 private:
  friend class QelVisManager;

  std::vector<QelBaseUnknown_WR> roots_;
};

/// Has objects build their reps. It needs no window.
class QEL_API QelVisManager {
 public:
  static QelVisManager& GetVisManager();

  /// Shows the object at the end of `path`, and brings its rep up to date. Fails when it has no
  /// `QelI2DGeoVisu`.
  QelResult AttachTo(const QelPathElement& path, Qel2DViewpoint& viewpoint);
  /// Fails when nothing is attached.
  QelResult DetachFrom(Qel2DViewpoint& viewpoint);
  /// The object's current rep, built when needed; none without `QelI2DGeoVisu`.
  QelRef<Qel2DRep> BuildRep(QelBaseUnknown* object);
};
