#pragma once

#include "QelDftDatumKind.h"
#include "QelDftTextGenericFactory.h"

/// Creates the datums of a view: a styled datum of the kind's startup at a position, framed as its
/// kind wants, with one leader that ends at the anchor point. Its texts stay as the startup gives
/// them. An output must arrive null. A failure leaves no feature behind.
class GLOSSMARK_API QelDftDatumFactoryBase : public QelDftTextGenericFactory {
 public:
  QelDftDatumFactoryBase(QelBaseUnknown* context, const QelDftDatumKind& kind)
      : QelDftTextGenericFactory(context), kind_(kind) {}

 protected:
  /// The created datum, still to be asked for its public interface.
  QelResult CreateDatum(const double anchor[2], const double position[2],
                        QelISpecObject_var& feature);
  std::string_view GetStyleType() const override { return kind_.styleFamily; }
  std::string_view GetStartupName() const override { return kind_.lateType; }

 private:
  const QelDftDatumKind& kind_;
};

class GLOSSMARK_API QelDftDatumFeatureFactory : public QelDftDatumFactoryBase {
 public:
  explicit QelDftDatumFeatureFactory(QelBaseUnknown* context)
      : QelDftDatumFactoryBase(context, kDatumFeatureFacts) {}

  QelResult CreateDatumFeature(const double anchor[2], const double position[2],
                               QelIDftDatumFeature** datum);
};

class GLOSSMARK_API QelDftDatumTargetFactory : public QelDftDatumFactoryBase {
 public:
  explicit QelDftDatumTargetFactory(QelBaseUnknown* context)
      : QelDftDatumFactoryBase(context, kDatumTargetFacts) {}

  QelResult CreateDatumTarget(const double anchor[2], const double position[2],
                              QelIDftDatumTarget** datum);
};
