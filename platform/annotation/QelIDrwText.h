#pragma once

#include "platform/annotation/QelDrwTextProperty.h"
#include "platform/annotation/QelDrwTextTypes.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/feature/QelISpecObject.h"

/// How many of a text's link definitions name an attribute of an instance.
enum class QelDrwLinkStatus : int { NoLink = 0, NoAttribute = 1, OnlyAttributes = 2, Mixed = 3 };

/// An annotation that is a rich text, or is built on one.
///
/// Positions count from 1; a symbol, a line feed and a tab take one each. A range includes both
/// ends, and 0 stands for an end that is not given. No edit sends an event: the display follows the
/// next build.
class QelIDrwText : public virtual QelIDrwAnnotationComponent {
  QEL_INTERFACE(QelIDrwText, QelIDrwAnnotationComponent);

 public:
  /// The stored rich-text string.
  virtual QelResult SetEncodedString(const QelUnicodeString& encoded) = 0;
  virtual QelResult GetEncodedString(QelUnicodeString& encoded) = 0;
  /// Replaces a range: (0, 1) replaces everything, (0, 0) appends and (p, 0) inserts before p.
  virtual QelResult SetString(const QelUnicodeString& text, int start, int end) = 0;
  /// The plain text of a range; (0, 0) is everything.
  virtual QelResult GetString(QelUnicodeString& text, int start, int end) = 0;

  /// `kQelFalse` when no width is stored.
  virtual QelResult GetWrappingMode(QelDrwWrappingMode& mode) = 0;
  virtual QelResult SetWrapping(QelDrwWrappingMode mode, double width) = 0;
  virtual QelResult GetWrappingWidth(double& width) = 0;

  virtual QelResult SetTextDoubleParameter(QelDrwTextParameter parameter, double value) = 0;
  virtual QelResult SetTextParameter(QelDrwTextParameter parameter, int value) = 0;
  virtual QelResult GetTextDoubleParameter(QelDrwTextParameter parameter, double& value) = 0;
  virtual QelResult GetTextParameter(QelDrwTextParameter parameter, int& value) = 0;

  virtual QelResult SetTextProperty(QelDrwTextProperty property, int start, int end,
                                    const QelUnicodeString& value) = 0;
  virtual QelResult SetTextProperty(QelDrwTextProperty property, int start, int end,
                                    double value) = 0;
  virtual QelResult SetTextProperty(QelDrwTextProperty property, int start, int end, int value) = 0;
  /// `kQelNotUniform`, with `uniform` 0, when the characters differ.
  virtual QelResult GetTextProperty(QelDrwTextProperty property, int start, int end,
                                    QelUnicodeString& value, int& uniform) = 0;
  virtual QelResult GetTextProperty(QelDrwTextProperty property, int start, int end, double& value,
                                    int& uniform) = 0;
  virtual QelResult GetTextProperty(QelDrwTextProperty property, int start, int end, int& value,
                                    int& uniform) = 0;

  /// Inserts a field that shows a parameter or, with `attribute`, an attribute of an instance.
  /// Position 0 appends.
  virtual QelResult AddLink(int position, const QelBaseUnknown_var& object,
                            const QelUnicodeString& attribute) = 0;
  /// Appends the linked objects that have a field in the text.
  virtual QelResult GetLinkedObjects(QelListValQelBaseUnknown_var& objects) = 0;
  virtual QelResult GetLinkedSpecObjects(QelListValQelISpecObject_var& features) = 0;
  /// Where the fields of an object start; `kQelFalse` when it is not linked.
  virtual QelResult GetLinkPositions(const QelBaseUnknown_var& object,
                                     QelRawCollint& positions) = 0;
  /// Turns the fields of an object, or without one every field, into plain text.
  virtual QelResult RemoveLink(const QelBaseUnknown_var& object) = 0;
  /// Takes the string of `source` and binds its links to their namesakes among `candidates`.
  virtual QelResult CopyLinks(QelIDrwText* source, const QelListValQelBaseUnknown_var* candidates,
                              bool copyProperties) = 0;
  virtual QelResult GetLinkDefinitions(QelListValQelUnicodeString& paths,
                                       QelListValQelUnicodeString& attributes) = 0;
  virtual QelResult GetLinkCount(int& count) = 0;
  virtual QelResult GetDefinitionCount(int& count) = 0;
  virtual QelResult GetAttrLinkPositions(const QelBaseUnknown_var& object,
                                         const QelUnicodeString& attribute,
                                         QelRawCollint& positions) = 0;
  /// The knowledge type that the linked instances share.
  virtual QelResult GetAssociatedObjectTypeName(QelUnicodeString& name) = 0;
  /// Binds the attribute links to another instance.
  virtual QelResult ReplaceLinkedObject(const QelBaseUnknown_var& instance) = 0;
  virtual QelResult GetLinkStatus(QelDrwLinkStatus& status) = 0;

  /// See `QelDrwAnchorType`.
  virtual QelResult SetAnchorPoint(int code) = 0;
  virtual QelResult GetAnchorPoint(int& code) = 0;
  /// The symbol that a character of a symbol font stands for; without a font, the standard's.
  virtual QelResult InsertSymbol(const QelUnicodeString& character, int start, int end,
                                 const QelUnicodeString& fontName) = 0;

  /// Obsolete.
  virtual QelResult InsertObject(const QelBaseUnknown_var& object) = 0;
  virtual QelResult GetListOfInsertedObject(QelListValQelBaseUnknown_var& objects) = 0;
  virtual QelResult RemoveInsertedObject(const QelBaseUnknown_var& object) = 0;
};
using QelIDrwText_var = QelHandle<QelIDrwText>;
