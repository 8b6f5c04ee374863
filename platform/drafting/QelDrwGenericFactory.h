#pragma once

#include "platform/feature/QelISpecObject.h"

/// The base of the factories of annotations. One lives on the stack for a single creation.
class QEL_API QelDrwGenericFactory {
 public:
  struct Startup {
    std::string_view lateType;
    std::string_view catalog;
  };

  /// `context` is the view that receives the annotation.
  explicit QelDrwGenericFactory(QelBaseUnknown_var context) : context_(std::move(context)) {}
  virtual ~QelDrwGenericFactory() = default;

 protected:
  const QelBaseUnknown_var& GetContext() const { return context_; }
  /// Empty when the context is no living feature.
  QelIContainer_var GetContextContainer() const;

  virtual QelResult ApplyStyle(const QelISpecObject_var& feature) = 0;
  /// Makes the feature a part of the context.
  virtual QelResult Aggregate(const QelISpecObject_var& feature) = 0;
  /// Only instantiates: a copy of the document's default object of the late type, which may have a
  /// leader, or else the startup.
  virtual QelResult GetInstance(QelISpecObject_var& feature, bool& fromDefault);
  /// `Aggregate`, `ApplyStyle`, `ManageModelEvents`, and the connection to the view's positioning.
  virtual QelResult SetInContext(const QelISpecObject_var& feature);
  /// Connects the feature's father to it and announces it; connects its `QelIDrwSubscriber`.
  virtual QelResult ManageModelEvents(const QelISpecObject_var& feature);
  virtual Startup GetInitSUH() const = 0;

 private:
  QelBaseUnknown_var context_;
};
