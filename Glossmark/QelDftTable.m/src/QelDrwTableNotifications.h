#pragma once

#include "Glossmark.h"

#include "platform/visu/QelModelNotifications.h"

// What makes a table's visualisation refill its rep in place. Each is built on the table.

/// A cell's text changed.
class GLOSSMARK_API QelModifyCellChanged : public QelModify {
  GLOSSMARK_NOTIFICATION(QelModifyCellChanged, QelModify);

 public:
  explicit QelModifyCellChanged(QelBaseUnknown* table) : QelModify(table, 1) {}
};

/// A row was added.
class GLOSSMARK_API QelModifyRowAdded : public QelModify {
  GLOSSMARK_NOTIFICATION(QelModifyRowAdded, QelModify);

 public:
  explicit QelModifyRowAdded(QelBaseUnknown* table) : QelModify(table, 1) {}
};

/// A column was added.
class GLOSSMARK_API QelModifyColumnAdded : public QelModify {
  GLOSSMARK_NOTIFICATION(QelModifyColumnAdded, QelModify);

 public:
  explicit QelModifyColumnAdded(QelBaseUnknown* table) : QelModify(table, 1) {}
};
