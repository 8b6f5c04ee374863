#pragma once

#include "Glossmark.h"

#include "platform/annotation/QelIDftArrow.h"
#include "platform/drafting/QelDrwGenericFactory.h"

/// Makes an arrow in a view.
class GLOSSMARK_API QelDftArrowFactory : public QelDrwGenericFactory {
 public:
  /// Leaves an end with the symbol of the style.
  static constexpr QelSymbolType kSymbolOfStyle{-999};

  using QelDrwGenericFactory::QelDrwGenericFactory;

  /// The points are in view coordinates. An end follows its element, unless that is null or cannot
  /// be followed. `arrow` must arrive empty, and receives one reference.
  virtual QelResult CreateArrow(const double head[2], const double tail[2], QelIDftArrow** arrow,
                                QelSymbolType headSymbol = kSymbolOfStyle,
                                QelSymbolType tailSymbol = kSymbolOfStyle,
                                QelBaseUnknown* headElement = nullptr,
                                QelBaseUnknown* tailElement = nullptr);

 protected:
  QelResult ApplyStyle(const QelISpecObject_var& feature) override;
  QelResult Aggregate(const QelISpecObject_var& feature) override;
  Startup GetInitSUH() const override;
};
