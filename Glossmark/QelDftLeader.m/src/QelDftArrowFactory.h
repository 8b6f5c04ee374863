#pragma once

#include "Glossmark.h"
#include "QelIAnnFactory.h"

#include "platform/annotation/QelIDftArrow.h"
#include "platform/drafting/QelDrwGenericFactory.h"

/// Makes an arrow in a view.
class GLOSSMARK_API QelDftArrowFactory : public QelDrwGenericFactory {
 public:
  /// One end of the new arrow.
  struct End {
    /// x and y in view coordinates.
    const double* point = nullptr;
    QelSymbolType symbol = QelIAnnFactory::kSymbolOfStyle;
    /// Followed by the end, unless it is null or cannot be followed.
    QelBaseUnknown* element = nullptr;
  };

  /// What the arrow is made of.
  struct Request {
    End head;
    End tail;
  };

  using QelDrwGenericFactory::QelDrwGenericFactory;

  /// Null points fail, points that a setter would refuse give `kQelInvalidArg`. `arrow` must
  /// arrive empty, and receives one reference.
  virtual QelResult CreateArrow(const Request& request, QelIDftArrow** arrow);

 protected:
  QelResult ApplyStyle(const QelISpecObject_var& feature) override;
  QelResult Aggregate(const QelISpecObject_var& feature) override;
  Startup GetInitSUH() const override;
};
