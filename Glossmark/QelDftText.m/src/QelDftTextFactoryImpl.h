#pragma once

#include "QelDftTextGenericFactory.h"

#include "platform/object/QelIUnknownList.h"

/// Repeats a text that shows the parameters of one feature for other features of that type.
class GLOSSMARK_API QelDftTextFactoryImpl : public QelDftTextGenericFactory {
 public:
  using QelDftTextGenericFactory::QelDftTextGenericFactory;

  /// Copies `model` once for each set of parameters that `objects` offer in the place of its own:
  /// those of the same name, in a feature of the same type. The first copy stands at `position`,
  /// each other one below the last. `out` must arrive null; when the links find no such sets the
  /// call fails and leaves an empty list there.
  virtual QelResult InstantiateWithParameters(QelBaseUnknown* model, const double position[2],
                                              QelIUnknownList* objects, QelIUnknownList** out);

  /// The late type of the ancestor that lies directly in a body, or else of the topmost one.
  static QelUnicodeString GetTopFeatureType(const QelBaseUnknown_var& object);

 protected:
  std::string_view GetStyleType() const override { return "Text"; }
  std::string_view GetStartupName() const override { return "DrwText"; }
};
