#pragma once

#include "Glossmark.h"

#include "platform/visu/QelModelNotifications.h"

/// A linked object of a text has changed, and the text already shows the new value.
class GLOSSMARK_API QelDrwModifyAttrLinkUpdate : public QelModify {
  GLOSSMARK_CLASS(QelDrwModifyAttrLinkUpdate, QelModify);

 public:
  /// The kind that a text sends.
  static constexpr int kKind = 1;

  QelDrwModifyAttrLinkUpdate(QelBaseUnknown* object, int kind) : QelModify(object, kind) {}

  /// A clone is always of `kKind`.
  QelRef<QelNotification> Clone() const override;
};
