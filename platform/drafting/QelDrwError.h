#pragma once

#include <vector>

#include "platform/system/QelExport.h"
#include "platform/system/QelUnicodeString.h"

/// A message for the user, named by its key in a message catalog.
class QEL_API QelAnnError {
 public:
  QelAnnError(QelString key, QelString catalog, int behaviour)
      : key_(std::move(key)), catalog_(std::move(catalog)), behaviour_(behaviour) {}

  const QelString& GetKey() const { return key_; }
  const QelString& GetCatalog() const { return catalog_; }
  int GetBehaviour() const { return behaviour_; }

 private:
  QelString key_;
  QelString catalog_;
  int behaviour_ = 0;
};

/// The way errors reach the user.
struct QEL_API QelDrwError {
  /// Raises the error or shows it. Here it is shown: kept, with the place that showed it, until
  /// someone takes it.
  static void ThrowOrShow(const QelAnnError& error, const char* file, int line);
  /// The errors shown since the last call, oldest first.
  static std::vector<QelAnnError> TakeShownErrors();
};
