#pragma once

#include "Glossmark.h"

#include "platform/annotation/QelIDrwText.h"
#include "platform/drafting/QelIView.h"

/// Creates bare texts for other frameworks: of the current version, with an "Activity" parameter
/// and without a style. A failure gives an empty handle and leaves no feature behind.
class GLOSSMARK_API QelDrwTextFactory {
 public:
  /// A text in the view, on layer 0.
  static QelIDrwText_var CreateCpxText(const QelIView_var& view);
  static QelIDrwText_var CreateCpxText(double x, double y, const QelIView_var& view);
  /// A text without father in the container of `owner`, a feature.
  static QelIDrwText_var CreateIsolatedText(QelBaseUnknown* owner);

  /// Any value but `Create` counts as `Modify`.
  enum class Event : int { Create = 0, Modify = 1 };
  /// `Create` also connects the feature's father to it.
  static void SendEvent(const QelISpecObject_var& feature, Event event);
};
