#pragma once

#include "QelDftTextGenericFactory.h"

class QelIDftCoordDimension;

/// Creates the coordinate dimensions of a view.
class GLOSSMARK_API QelDftCoordDimensionFactory : public QelDftTextGenericFactory {
 public:
  using QelDftTextGenericFactory::QelDftTextGenericFactory;

  /// A dimension at `position` whose leader ends on `element` at `point`: two doubles, and a third
  /// when `inSpace`. A view as the element places the leader at the point and ties it to nothing.
  /// The output must arrive empty. Coordinates that the setters would refuse answer
  /// `kQelInvalidArg`, every other failure `kQelUnexpected`; either leaves the view as it was.
  QelResult CreateCoordDimension(QelBaseUnknown* element, const double* point,
                                 const double position[2], bool inSpace,
                                 QelIDftCoordDimension** dimension);

 protected:
  std::string_view GetStyleType() const override;
  std::string_view GetStartupName() const override;
};
