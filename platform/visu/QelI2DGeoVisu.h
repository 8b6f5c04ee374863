#pragma once

#include "platform/object/QelNotification.h"
#include "platform/visu/Qel2DRep.h"
#include "platform/visu/QelPaths.h"

class QelIVisProperties;

/// What `ModifyRep` made of a notification.
enum class QelRepChange : int { NotHandled = 0, HandledInPlace = 1 };

/// How an object shows on a sheet.
class QelI2DGeoVisu : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelI2DGeoVisu, QelBaseUnknown);

 public:
  /// A fresh rep, or none, without graphic properties. The current rep is left alone.
  virtual QelRef<Qel2DRep> BuildRep() = 0;
  /// The current rep, built first when it is absent or stale. None for a deleted object.
  virtual QelRef<Qel2DRep> GiveRep() = 0;
  /// Offered the news of the object. Unless it is handled in place, the rep becomes stale.
  virtual QelRepChange ModifyRep(const QelNotification& notification) = 0;
  /// Lets go of the current rep.
  virtual void UnreferenceRep() = 0;
  /// Appends the reps of the objects of `path`, from its cursor, which stands on this one.
  virtual QelResult BuildRepPath(QelPathElement& path, QelRepPath& reps) = 0;
  /// Appends the reps that light up when the objects of `path` are highlighted, from its cursor,
  /// which stands on this one.
  virtual QelResult BuildHighlightLook(QelPathElement& path, QelRepPath& reps) = 0;
  /// Appends the objects that the reps of `picked` show, from its cursor, which stands on the rep
  /// of this one.
  virtual QelResult DecodeGraphic(QelPickPath& picked, QelPathElement& path) = 0;
  /// The current rep as it is; null when there is none.
  virtual Qel2DRep* GetRep() = 0;
  /// Makes a rep, or none, the current one.
  virtual void SetVisuRep(QelRef<Qel2DRep> rep) = 0;
  /// Also of the reps that hold this one.
  virtual void SetRepNotUpToDate() = 0;
  virtual bool IsRepUpToDate() = 0;
};
using QelI2DGeoVisu_var = QelHandle<QelI2DGeoVisu>;

/// The base of visualisation extensions, which add `BuildRep`.
class QEL_API QelExtIVisu : public virtual QelI2DGeoVisu {
  QEL_CLASS(QelExtIVisu, QelBaseUnknown);

 public:
  ~QelExtIVisu() override;

  QelRef<Qel2DRep> GiveRep() override;
  QelRepChange ModifyRep(const QelNotification&) override { return QelRepChange::NotHandled; }
  void UnreferenceRep() override;
  QelResult BuildRepPath(QelPathElement& path, QelRepPath& reps) override;
  /// The reps of `BuildRepPath`: the whole rep of each object lights up.
  QelResult BuildHighlightLook(QelPathElement& path, QelRepPath& reps) override;
  QelResult DecodeGraphic(QelPickPath& picked, QelPathElement& path) override;
  Qel2DRep* GetRep() override { return rep_.Get(); }
  void SetVisuRep(QelRef<Qel2DRep> rep) override;
  void SetRepNotUpToDate() override;
  bool IsRepUpToDate() override { return upToDate_ && !(rep_ && rep_->IsStale()); }

 protected:
  /// Applies the object's graphic properties to a rep, as `GiveRep` does to each that it builds.
  void SetGraphicAttribut(Qel2DRep& rep);

  /// Whether `SetLineGraphicAttribute` reaches a part of `rep`; the values are read only then. The
  /// base answers yes.
  virtual bool HasLineParts(Qel2DRep& rep);
  /// Reads the values for `SetLineGraphicAttribute`. The base reads only those that were written,
  /// so that a rep keeps the attributes it was built with.
  virtual void GetLineGraphicAttribute(QelIVisProperties& properties,
                                       QelVisPropertiesValues& values);
  virtual void SetLineGraphicAttribute(Qel2DRep& rep, QelVisPropertyType type,
                                       const QelVisPropertiesValues& values);
  /// Called only for an object that was given fill properties.
  virtual void SetMeshGraphicAttribute(Qel2DRep& rep, QelVisPropertyType type,
                                       const QelVisPropertiesValues& values);

 private:
  void Rebuild();
  void WatchDeletion();
  /// The current rep, then what the next object of `path` that has a visualisation adds by `step`.
  QelResult AppendReps(QelPathElement& path, QelRepPath& reps,
                       QelResult (QelI2DGeoVisu::*step)(QelPathElement&, QelRepPath&));

  QelRef<Qel2DRep> rep_;
  bool upToDate_ = false;
  bool building_ = false;
  bool watchesDeletion_ = false;
};
