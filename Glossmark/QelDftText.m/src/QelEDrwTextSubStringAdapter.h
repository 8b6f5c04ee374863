#pragma once

#include "Glossmark.h"

#include "platform/annotation/QelIDrwSubString.h"

/// The base of the sub-string extensions of every kind built on a text.
///
/// The format of what will be typed at a caret exists once in the process. Every new extension,
/// every move of a caret and every property written overwrites it, whichever text they belong to.
class GLOSSMARK_API QelEDrwTextSubStringAdapter : public virtual QelIDrwSubString {
  GLOSSMARK_CLASS(QelEDrwTextSubStringAdapter, QelBaseUnknown);

 public:
  QelEDrwTextSubStringAdapter();

  /// A selection may run backwards. A negative position counts as 0.
  QelResult SetSubString(int start, int end, QelDrwSubStringMode mode) override;
  QelResult GetSubString(int& start, int& end, QelDrwSubStringMode mode) override;
  /// Tells no listener.
  QelResult ResetSubString() override;

  QelResult SetParameter(QelDrwTextProperty property, const QelUnicodeString& value) override;
  QelResult SetParameter(QelDrwTextProperty property, double value) override;
  QelResult SetParameter(QelDrwTextProperty property, int value) override;
  QelResult GetParameter(QelDrwTextProperty property, QelUnicodeString& value,
                         int& uniform) override;
  QelResult GetParameter(QelDrwTextProperty property, double& value, int& uniform) override;
  QelResult GetParameter(QelDrwTextProperty property, int& value, int& uniform) override;

  /// Tabs become blanks. One character typed at a caret takes the caret's format; the caret stays.
  QelResult SetString(const QelUnicodeString& text) override;
  QelResult GetString(QelUnicodeString& text) override;
  QelResult InsertSymbol(const QelUnicodeString& character,
                         const QelUnicodeString& fontName) override;
  QelResult SetSymbol(const QelUnicodeString& name) override;
  QelResult GetSymbol(QelUnicodeString& name) override;

  QelResult AddLink(const QelBaseUnknown_var& object, const QelUnicodeString& attribute) override;
  QelResult GetLinks(QelListValQelBaseUnknown_var& objects) override;
  QelResult GetLinkedSpecObjects(QelListValQelISpecObject_var* features) override;
  QelResult GetLinkPositions(const QelBaseUnknown_var& object, QelRawCollint& positions) override;

 private:
  /// A position in the text; a start before it, kept as asked, makes every write refuse.
  bool IsCaret() const { return start_ > 0 && end_ == 0; }
  /// The two ends in order.
  int First() const { return end_ == 0 ? start_ : std::min(start_, end_); }
  int Last() const { return end_ == 0 ? 0 : std::max(start_, end_); }

  template <class Value>
  QelResult Read(QelDrwTextProperty property, Value& value, int& uniform);
  template <class Value>
  QelResult Write(QelDrwTextProperty property, const Value& value);
  void NotifySelectionChanged();

  int start_ = 0;
  int end_ = 0;
};
