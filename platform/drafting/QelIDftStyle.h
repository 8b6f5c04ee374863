#pragma once

#include <optional>

#include "platform/drafting/QelDottedKey.h"
#include "platform/object/QelObject.h"
#include "platform/system/QelWordCode.h"

/// The values that give one kind of annotation its look. A read gives nothing for a value that is
/// absent or of another type, and allocates nothing; a pointer lasts until the value is written.
class QelIDftStyle : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftStyle, QelBaseUnknown);

 public:
  virtual int GetVersion() const = 0;
  /// Whether there is a value of that name, or a group of values below it.
  virtual bool HasNode(QelDottedKey key) const = 0;

  virtual const QelUnicodeString* GetString(QelDottedKey key) const = 0;
  /// An integer is read as a real too.
  virtual std::optional<double> GetReal(QelDottedKey key) const = 0;
  virtual std::optional<int> GetInteger(QelDottedKey key) const = 0;
  virtual const QelRawCollint* GetIntegers(QelDottedKey key) const = 0;

  virtual void SetString(QelDottedKey key, QelUnicodeString value) = 0;
  virtual void SetReal(QelDottedKey key, double value) = 0;
  virtual void SetInteger(QelDottedKey key, int value) = 0;
  virtual void SetIntegers(QelDottedKey key, QelRawCollint values) = 0;

  /// Whether the string is there and is that word.
  bool Reads(QelDottedKey key, std::u16string_view word) const {
    const QelUnicodeString* value = GetString(key);
    return value && value->View() == word;
  }
  /// The code of the string in a table of words.
  template <class Code, std::size_t N>
  std::optional<Code> GetCode(QelDottedKey key, const WordCode<Code> (&table)[N]) const {
    const QelUnicodeString* value = GetString(key);
    return value ? CodeOfWord(table, *value) : std::nullopt;
  }
};
using QelIDftStyle_var = QelHandle<QelIDftStyle>;

/// The styles of a standard, one for each style type.
class QelIDftStyleManager : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftStyleManager, QelBaseUnknown);

 public:
  /// The standard's own style, not a copy; empty for an unknown type.
  virtual QelIDftStyle_var GetStyle(std::string_view type) = 0;
  /// A new style without values, of the standard's version, that the standard does not hold.
  virtual QelIDftStyle_var CreateStyle() = 0;
};
using QelIDftStyleManager_var = QelHandle<QelIDftStyleManager>;

enum class DftApplyMode : int { Overwrite = 0 };

enum class DftApplyContext : int {
  Creation = 0,
  /// The annotation keeps its contents.
  Modification = 1,
};

/// Moves the look of an element from and to a style.
class QelIDftElementWithStyle : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftElementWithStyle, QelBaseUnknown);

 public:
  virtual QelResult ApplyStyle(QelIDftStyle* style, DftApplyMode mode, DftApplyContext context) = 0;
  /// The standard's style for the element's kind.
  virtual QelResult GetStyle(QelIDftStyle** style) = 0;
  /// Writes the element's look into a style.
  virtual QelResult UpdateStyle(QelIDftStyle* style) = 0;
  /// A new style that holds the element's look.
  virtual QelResult CreateStyle(QelIDftStyle** style) = 0;
  /// The caller frees each string, and the array.
  virtual QelResult GetStyleTypes(wchar_t*** types, int* count) = 0;
};
using QelIDftElementWithStyle_var = QelHandle<QelIDftElementWithStyle>;
