#pragma once

#include "Glossmark.h"

#include "platform/feature/QelIExternalLink.h"

/// For each linked object of a text, the time stamp that its document had when the link was last
/// refreshed, in seconds. Indexes are those of the linked objects, and count from 1.
class GLOSSMARK_API QelDrwTextTimeStampServices {
 public:
  /// The stamp of a link inside the text's own document, or into one whose time is unknown.
  static constexpr int kNoTimeStamp = -1;

  static QelResult GetTimeStamp(const QelISpecAttrAccess_var& text, int index, int& value);
  /// Any index past the end appends one stamp.
  static QelResult SetTimeStamp(const QelISpecAttrAccess_var& text, int index, int value);
  static QelResult RemoveTimeStamp(const QelISpecAttrAccess_var& text, int index);
  /// Stores the present time stamp of the link's document, with or without `force`.
  static QelResult UpdateTimeStamp(const QelISpecAttrAccess_var& text, QelAttrKey linkKey,
                                   int index, bool force);
  /// Appends the links that have a stamp. Fails when links and stamps differ in number.
  static QelResult GetExternalLinksInfos(const QelISpecAttrAccess_var& text,
                                         QelDrwTextExternalLinksInfos* infos);
};
