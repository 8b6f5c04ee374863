#pragma once

// Links that lead into other documents.

#include <optional>
#include <vector>

#include "platform/feature/QelDocument.h"
#include "platform/feature/QelISpecAttrAccess.h"

/// Names a feature from outside its document.
struct QelSpecSequence {
  QelDocId document{};
  /// The names from the topmost father down to the feature.
  std::vector<QelUnicodeString> path;

  friend bool operator==(const QelSpecSequence&, const QelSpecSequence&) = default;
};

struct QEL_API QelSpecLinkServices {
  /// `kQelOk` for a link into another document, `kQelFalse` for one inside or a null entry,
  /// `kQelFail` when there is no such element.
  static QelResult IsLinkExternal(const QelISpecAttrAccess_var& owner, QelAttrKey key,
                                  int position);
};

/// None when the element is no living feature of a document.
QEL_API std::optional<QelSpecSequence> QelSpecGetPointedObjectSequence(
    const QelISpecAttrAccess_var& owner, QelAttrKey key, int position);

/// The document that a sequence leads into; none for an empty sequence.
QEL_API std::optional<QelDocId> QelCreateDocIdFromNameB(const QelSpecSequence& sequence);

struct QEL_API QelDfsTimeServices {
  /// None when the document is closed or was never saved.
  static std::optional<QelTime> GetTimeStampFromDocID(QelDocId document);
};

struct QEL_API QelDfsOstrelToolbox {
  /// The feature that has the sequence's path in another document; empty when there is none.
  static QelISpecObject_var BindSequenceLink(const QelSpecSequence& sequence, QelDocId document);
};
