#pragma once

#include <unordered_set>
#include <vector>

#include "Glossmark.h"

#include "platform/object/QelHandle.h"

class QelDrwTextAdapter;

/// While it lives, an edit of a text's runs is kept in the text, and each text edited is encoded
/// and stored once, in the order of its first edit, when it ends: a style that sets a dozen
/// properties of many texts then writes each of them once. Meanwhile the texts read their runs as
/// edited; only their stored strings lag behind, so nothing in between may read or replace those.
class GLOSSMARK_API QelDrwTextWriteBatch {
 public:
  QelDrwTextWriteBatch();
  ~QelDrwTextWriteBatch();
  QelDrwTextWriteBatch(const QelDrwTextWriteBatch&) = delete;
  QelDrwTextWriteBatch& operator=(const QelDrwTextWriteBatch&) = delete;

  /// The batch open on this thread, if any.
  static QelDrwTextWriteBatch* Current();
  /// Has the text stored when the batch ends.
  void Defer(QelDrwTextAdapter& text);

 private:
  struct Pending {
    QelBaseUnknown_var holder;
    QelDrwTextAdapter* text;
  };
  std::vector<Pending> pending_;
  std::unordered_set<const QelDrwTextAdapter*> deferred_;
  QelDrwTextWriteBatch* outer_;
};
