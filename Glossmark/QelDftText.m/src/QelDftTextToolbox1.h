#pragma once

#include "Glossmark.h"

#include "platform/annotation/QelIDrwText.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/knowledge/QelIInstance.h"

/// Services around texts, and the syntax of their link definitions.
///
/// A definition reads "path;attribute;index": the knowledge type and the attribute of an instance,
/// both empty for a plain parameter, and the position of the linked object, if one is stored. An
/// entry is the position of a definition in its list. Both count from 1.
class GLOSSMARK_API QelDftTextToolbox1 {
 public:
  /// Takes away the characters, their frame and the stored frame content.
  static QelResult ResetTextContent(QelBaseUnknown* object);
  /// Stores a fixed width that is above 0, or removes the width. A text that has that width
  /// already is left as it is, and stays up to date.
  static QelResult ValuateWrappingWidth(QelIDrwText* text, QelDrwWrappingMode mode, double width);

  /// Gives a definition without index, and the object to link: the parameter that holds the value
  /// or, when that is volatile, its instance. A type has none, and leaves `linked` alone.
  static QelResult BuildLinkDefinition(const QelBaseUnknown_var& object,
                                       const QelUnicodeString& attribute,
                                       QelUnicodeString& definition, QelBaseUnknown_var& linked);
  static void AppendIndex(int value, QelUnicodeString& text);
  static QelUnicodeString GetDefinitionPath(const QelUnicodeString& definition);
  static QelUnicodeString GetDefinitionAttribute(const QelUnicodeString& definition);
  /// Everything but the index.
  static QelUnicodeString GetDefinitionPrefix(const QelUnicodeString& definition);
  /// -1 when there is none.
  static int GetDefinitionIndex(const QelUnicodeString& definition);
  static bool IsAttributeDefinition(const QelUnicodeString& definition);

  /// 0 when it is not in the list; -1 without access or key.
  static int LocateDefinition(const QelISpecAttrAccess_var& access, QelAttrKey key,
                              const QelUnicodeString& definition);
  static QelResult GetEntriesOfIndex(const QelISpecAttrAccess_var& access, QelAttrKey key,
                                     int index, QelRawCollint& entries);
  static QelResult GetEntriesOfIndexes(const QelISpecAttrAccess_var& access, QelAttrKey key,
                                       const QelRawCollint& indexes, QelRawCollint& entries);
  /// Each index once, in the order met.
  static QelResult GetIndexesOfEntries(const QelISpecAttrAccess_var& access, QelAttrKey key,
                                       const QelRawCollint& entries, QelRawCollint& indexes);
  /// The instance as one of the knowledge type called `path`; empty when it is none.
  static QelIInstance_var GetInstanceOfType(const QelIInstance_var& instance,
                                            const QelUnicodeString& path);
};
