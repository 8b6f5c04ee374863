#pragma once

// The product structure of an assembly, and its assembly bill of material, as far as drawings
// show them. Products are features of the late type "QelProduct"; a root has no father.

#include "platform/feature/QelISpecObject.h"
#include "platform/system/QelList.h"
#include "platform/system/QelUnicodeString.h"

inline constexpr char DfQelProduct[] = "QelProduct";

/// Whatever belongs to a document and can say which.
class QelILinkableObject : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelILinkableObject, QelBaseUnknown);

 public:
  /// The container of the products, which answers `QelIDocRoots`.
  virtual QelBaseUnknown_var GetDocument() = 0;
};
using QelILinkableObject_var = QelHandle<QelILinkableObject>;

class QelIProduct : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIProduct, QelBaseUnknown);

 public:
  /// Empty for a root.
  virtual QelHandle<QelIProduct> GetFatherProduct() = 0;
  /// The product that this instance shows; a root is its own reference.
  virtual QelHandle<QelIProduct> GetReferenceProduct() = 0;
  /// The components, in their order.
  virtual QelList<QelHandle<QelIProduct>> GetChildren() = 0;
  virtual QelUnicodeString GetPartNumber() = 0;
  /// The knowledge parameter (`QelIUjoParm`) of a property, empty when it has none.
  virtual QelBaseUnknown_var GetPropertyParameter(const QelUnicodeString& property) = 0;
};
using QelIProduct_var = QelHandle<QelIProduct>;

/// The roots of a document's products, answered by their container, and by a product, the one
/// root of what it shows.
class QelIDocRoots : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDocRoots, QelBaseUnknown);

 public:
  /// Oldest first.
  virtual QelListValQelBaseUnknown_var GiveDocRoots() = 0;
};
using QelIDocRoots_var = QelHandle<QelIDocRoots>;

/// The kinds of the lines of an assembly bill of material.
enum QelAsmBomLineKind : int {
  BomHeaderTag = 1,
  BomTitleTag,
  BomRecapTitleTag,
  BomFrameHeaderTag,
  BomFrameLineTag,
  BomFrameLineWithHrefTag,
  BomRecapHeaderTag,
  BomRecapLineTag,
  BomEndTag,
};

/// One line of an assembly bill: its kind and its cells, knowledge parameters (`QelIUjoParm`).
struct QelAsmBomLine {
  QelAsmBomLineKind kind = BomHeaderTag;
  QelListValQelBaseUnknown_var cells;
};

/// The assembly bill of material of a root product, answered by the root.
///
/// Its lines, from 1: a header; the titles of the properties; the titles of the recapitulation;
/// then one section per assembly (its header, then a line per component); then the
/// recapitulation (three header lines, then a line per part number with its quantity); last an
/// end line
/// whose first cell shows the number of sections plus one.
class QelIAsmBom : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIAsmBom, QelBaseUnknown);

 public:
  /// With an empty selection, the whole product; else the sections of the selected products only.
  virtual QelResult GetBomLines(const QelListValQelBaseUnknown_var& selection,
                                QelList<QelAsmBomLine>& lines) = 0;
  /// The properties that a section shows and their widths in characters, then those of the
  /// recapitulation.
  virtual QelResult SetProperties(const QelListValQelUnicodeString& properties,
                                  const QelRawCollint& widths) = 0;
  virtual QelResult SetRecapProperties(const QelListValQelUnicodeString& properties,
                                       const QelRawCollint& widths) = 0;
};
using QelIAsmBom_var = QelHandle<QelIAsmBom>;

/// What an assembly bill shows, read from the bill of a root.
struct QEL_API QelAsmBom {
  static QelListValQelUnicodeString GetProperties(const QelIAsmBom_var& bom);
  static QelListValQelUnicodeString GetPropertiesRecap(const QelIAsmBom_var& bom);
  /// In characters, one per property.
  static QelRawCollint GetPropertiesLength(const QelIAsmBom_var& bom);
  static QelRawCollint GetPropertiesRecapLength(const QelIAsmBom_var& bom);
};

/// Makes products. The properties of a product are string parameters, which it keeps.
struct QEL_API QelProductServices {
  /// A root in the product container of the document that holds `container`.
  static QelIProduct_var CreateRoot(const QelIContainer_var& container,
                                    const QelUnicodeString& partNumber);
  /// A component appended to the father's.
  static QelIProduct_var AddComponent(const QelIProduct_var& father,
                                      const QelUnicodeString& partNumber);
  /// Sets a property, making its parameter the first time; the change reaches what shows it.
  static QelResult SetProperty(const QelIProduct_var& product, const QelUnicodeString& property,
                               const QelUnicodeString& value);
};
