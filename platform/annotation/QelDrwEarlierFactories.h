#pragma once

// The factories of dimensions and of the earlier annotations, each bound to a view. Only the
// balloon's, the datums' and the coordinate dimension's make anything: the others fail, and leave
// their outputs and the view as they were.

#include "platform/annotation/QelAnnotationKinds.h"
#include "platform/annotation/QelDrwEarlierKinds.h"
#include "platform/annotation/QelIDrwBalloon.h"
#include "platform/drafting/QelDrwGenericFactory.h"
#include "platform/drafting/QelIView.h"

class QEL_API QelDrwBalloonFactory : public QelDrwGenericFactory {
 public:
  using QelDrwGenericFactory::QelDrwGenericFactory;

  /// A "DrwBalloon" in a circle, with one leader, as a stored document may hold it. It has no
  /// display: it is there to be migrated.
  QelIDrwBalloon_var CreateBalloon(double tipX, double tipY, double x, double y,
                                   const QelUnicodeString& string);

 private:
  QelResult ApplyStyle(const QelISpecObject_var& feature) override;
  QelResult Aggregate(const QelISpecObject_var& feature) override;
  Startup GetInitSUH() const override;
};

struct QelDrwDimFactory {
  explicit QelDrwDimFactory(QelBaseUnknown*) {}

  QelIDrwDimDimension_var CreateDimension(QelDimType, const QelIDimRepresentation_var&,
                                          const QelBaseUnknown_var&, const QelBaseUnknown_var&,
                                          QelIProduct*, int, const double*, int,
                                          const QelMathTransformation*, QelISpecObject*) {
    return nullptr;
  }
  QelResult CreateDimension(const QelDimensionDefinition*, QelIDrwDimDimension**) {
    return kQelNotImplemented;
  }
  QelIDrwDimDimension_var CreateDrwDimension(QelDimType, const QelListPtrQelAnnSelection&,
                                             const double*, QelDimMeasuringMode,
                                             QelDimRepresentationMode, const QelAnnDirection*, int,
                                             int, bool) {
    return nullptr;
  }
};

struct QelDrwDimSystemFactory {
  explicit QelDrwDimSystemFactory(QelBaseUnknown*) {}

  QelBaseUnknown_var CreateDimSystem(QelIDrwDimDimension*, const QelDimSystemDefinition&) {
    return nullptr;
  }
};

class QEL_API QelDrwCoordDimensionFactory : public QelDrwGenericFactory {
 public:
  using QelDrwGenericFactory::QelDrwGenericFactory;

  /// A "DrwCoordDimension" at `position`, with one leader to `point` (x, y, and z when `inSpace`),
  /// as a stored document may hold it. The output must arrive empty. It is there to be migrated.
  QelResult CreateDrwCoordDimension(const double* point, QelBaseUnknown* element,
                                    const double* position, QelIDrwCoordDimension_var& dimension,
                                    bool inSpace);

 private:
  QelResult ApplyStyle(const QelISpecObject_var&) override { return kQelOk; }
  QelResult Aggregate(const QelISpecObject_var& feature) override;
  Startup GetInitSUH() const override;
};

struct QelDrwSimpleTextFactory {
  explicit QelDrwSimpleTextFactory(QelBaseUnknown*) {}

  QelIDrwSimpleText_var CreateFeatText(double, double, int, double, int, const QelUnicodeString*,
                                       const QelIView_var&) {
    return nullptr;
  }
};

class QEL_API QelDrwDatumFeatureFactory : public QelDrwGenericFactory {
 public:
  using QelDrwGenericFactory::QelDrwGenericFactory;

  /// A "DrwDatumFeature" labelled `label`, with one leader, as a stored document may hold it. It
  /// has no display: it is there to be migrated.
  QelIDrwDatumFeature_var CreateDatumFeature(double tipX, double tipY, double x, double y,
                                             const QelUnicodeString& label);

 private:
  QelResult ApplyStyle(const QelISpecObject_var&) override { return kQelOk; }
  QelResult Aggregate(const QelISpecObject_var& feature) override;
  Startup GetInitSUH() const override;
};

class QEL_API QelDrwDatumTargetFactory : public QelDrwGenericFactory {
 public:
  using QelDrwGenericFactory::QelDrwGenericFactory;

  /// A "DrwDatumTarget" of a size over a reference, with one leader, as a stored document may
  /// hold it. `diameter` is 1 for a diameter. It is there to be migrated.
  QelIDrwDatumTarget_var CreateDatumTarget(double tipX, double tipY, double x, double y,
                                           const QelUnicodeString& size,
                                           const QelUnicodeString& reference, int diameter);

 private:
  QelResult ApplyStyle(const QelISpecObject_var&) override { return kQelOk; }
  QelResult Aggregate(const QelISpecObject_var& feature) override;
  Startup GetInitSUH() const override;
};

struct QelDrwGDTFactory {
  explicit QelDrwGDTFactory(QelBaseUnknown*) {}

  QelHandle<QelIDrwGDT> CreateGDT(double, double) { return nullptr; }
  QelHandle<QelIDrwGDT> CreateGDT() { return nullptr; }
};

struct QelDrwRoughnessFactory {
  explicit QelDrwRoughnessFactory(QelBaseUnknown*) {}

  QelIDrwRough_var CreateDrwRoughness(double, double, double, const QelUnicodeString*, int, int,
                                      int) {
    return nullptr;
  }
  QelIDrwRough_var CreateDrwRoughness(double, double, const QelUnicodeString*) { return nullptr; }
};

struct QelDrwAnnBrokenFactory {
  explicit QelDrwAnnBrokenFactory(QelBaseUnknown*) {}

  QelResult CreateBrokenAnnotation(QelIAEntity*, QelIDrwAnnBroken_var&) {
    return kQelNotImplemented;
  }
  QelResult CreateBrokenAnnotationFromDimension(QelIDrwDimDimension*, QelIDrwAnnBroken_var&) {
    return kQelNotImplemented;
  }
};
