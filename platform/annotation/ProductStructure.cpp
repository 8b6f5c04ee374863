// The product structure of an assembly: products aggregate their components and keep their
// properties as string parameters. The assembly bill of a root lists one section per assembly
// and recapitulates the parts by part number.

#include <map>

#include "platform/annotation/QelIProduct.h"
#include "platform/drafting/DrawingModel.h"
#include "platform/feature/QelDocument.h"
#include "platform/feature/QelOsmSUHandler.h"
#include "platform/knowledge/QelIUjoParmFactory.h"

namespace {

const QelAttrKey kPartNumber = QelISpecAttrKey::Intern("PartNumber", kQelStringAttr);
const QelAttrKey kComponents = QelISpecAttrKey::Intern("Components", kQelChildListAttr);
const QelAttrKey kPropertyParameters = QelISpecAttrKey::Intern("Properties", kQelChildListAttr);
const QelAttrKey kBomProperties = QelISpecAttrKey::Intern("BomProperties", kQelStringListAttr);
const QelAttrKey kBomLengths = QelISpecAttrKey::Intern("BomLengths", kQelIntegerListAttr);
const QelAttrKey kRecapProperties = QelISpecAttrKey::Intern("RecapProperties", kQelStringListAttr);
const QelAttrKey kRecapLengths = QelISpecAttrKey::Intern("RecapLengths", kQelIntegerListAttr);

const QelLateType& kProduct = QelLateType::Define(DfQelProduct, "", kQelDraftCatalog,
                                                  {{kPartNumber},
                                                   {kComponents},
                                                   {kPropertyParameters},
                                                   {kBomProperties},
                                                   {kBomLengths},
                                                   {kRecapProperties},
                                                   {kRecapLengths}});

const QelUnicodeString kQuantity = u"Quantity";
const QelUnicodeString kPartNumberProperty = u"Part Number";

/// The parameter of a property, made empty when the product has none, so that lines keep their
/// columns.
QelBaseUnknown_var PropertyOf(const QelIProduct_var& product, const QelUnicodeString& property) {
  if (const QelBaseUnknown_var parameter = product->GetPropertyParameter(property))
    return parameter;
  QelIgnoreResult(QelProductServices::SetProperty(product, property, QelUnicodeString()));
  return product->GetPropertyParameter(property);
}

QelBaseUnknown_var Text(const QelUnicodeString& value) {
  return QelParmDictionary::GetVolatileFactory()->CreateString(u"BomText", value);
}

class ProductExt : public FeatureExtension,
                   public virtual QelIProduct,
                   public virtual QelILinkableObject,
                   public virtual QelIDocRoots,
                   public virtual QelIAsmBom {
  QEL_CLASS(ProductExt, FeatureExtension);

 public:
  QelIProduct_var GetFatherProduct() override { return QelIProduct_var(Feature()->GetFather()); }
  QelIProduct_var GetReferenceProduct() override { return this; }
  QelList<QelIProduct_var> GetChildren() override { return ListAs<QelIProduct>(kComponents); }
  QelUnicodeString GetPartNumber() override { return Attributes().GetString(kPartNumber); }

  QelBaseUnknown_var GetPropertyParameter(const QelUnicodeString& property) override {
    if (property == kPartNumberProperty) return PartNumberParameter();
    return FindParameter(property);
  }

  QelBaseUnknown_var GetDocument() override { return Feature()->GetFeatContainer(); }

  /// What shows a product as a document of its own, as a view generated from it does, finds it
  /// as the one root.
  QelListValQelBaseUnknown_var GiveDocRoots() override {
    QelListValQelBaseUnknown_var roots;
    roots.Append(Feature());
    return roots;
  }

  QelResult GetBomLines(const QelListValQelBaseUnknown_var& selection,
                        QelList<QelAsmBomLine>& lines) override {
    lines.RemoveAll();
    const QelListValQelUnicodeString properties = Attributes().GetStrings(kBomProperties);
    const QelListValQelUnicodeString recap = Attributes().GetStrings(kRecapProperties);
    lines.Append({BomHeaderTag, {Text(u"Bill of Material: " + GetPartNumber())}});
    lines.Append({BomTitleTag, Texts(properties)});
    lines.Append({BomRecapTitleTag, Texts(recap)});
    int sections = 0;
    AppendSections(*this, properties, selection, lines, sections);
    AppendRecapitulation(recap, lines);
    lines.Append({BomEndTag, {Text(QelUnicodeString::FromNumber(sections + 1))}});
    return kQelOk;
  }

  QelResult SetProperties(const QelListValQelUnicodeString& properties,
                          const QelRawCollint& widths) override {
    if (properties.Size() != widths.Size()) return kQelInvalidArg;
    QEL_TRY(Attributes().SetStrings(kBomProperties, properties));
    return Attributes().SetIntegers(kBomLengths, widths);
  }

  QelResult SetRecapProperties(const QelListValQelUnicodeString& properties,
                               const QelRawCollint& widths) override {
    if (properties.Size() != widths.Size()) return kQelInvalidArg;
    QEL_TRY(Attributes().SetStrings(kRecapProperties, properties));
    return Attributes().SetIntegers(kRecapLengths, widths);
  }

  QelResult SetPropertyValue(const QelUnicodeString& property, const QelUnicodeString& value) {
    if (const QelIUjoParm_var parameter = FindParameter(property)) return parameter->Valuate(value);
    const QelIUjoParmFactory_var factory = Feature()->GetFeatContainer();
    if (!factory) return kQelFail;
    const QelIUjoParm_var parameter = factory->CreateString(property, value);
    if (!parameter) return kQelFail;
    return Adopt(kPropertyParameters, parameter);
  }

 private:
  QelIUjoParm_var FindParameter(const QelUnicodeString& property) const {
    for (const QelIUjoParm_var& parameter : ListAs<QelIUjoParm>(kPropertyParameters)) {
      if (parameter && parameter->Name() == property) return parameter;
    }
    return {};
  }

  QelBaseUnknown_var PartNumberParameter() {
    if (!FindParameter(kPartNumberProperty)) {
      QelIgnoreResult(SetPropertyValue(kPartNumberProperty, GetPartNumber()));
    }
    return FindParameter(kPartNumberProperty);
  }

  static QelListValQelBaseUnknown_var Texts(const QelListValQelUnicodeString& strings) {
    QelListValQelBaseUnknown_var cells;
    for (const QelUnicodeString& string : strings) cells.Append(Text(string));
    return cells;
  }

  /// A section for the product when it has components and is selected, then for its components.
  static void AppendSections(QelIProduct& product, const QelListValQelUnicodeString& properties,
                             const QelListValQelBaseUnknown_var& selection,
                             QelList<QelAsmBomLine>& lines, int& sections) {
    const QelList<QelIProduct_var> components = product.GetChildren();
    if (components.IsEmpty()) return;
    if (IsSelected(product, selection)) {
      ++sections;
      lines.Append({BomFrameHeaderTag, {Text(u"Bill of Material: " + product.GetPartNumber())}});
      for (const QelIProduct_var& component : components) {
        QelAsmBomLine line{BomFrameLineTag, {}};
        for (const QelUnicodeString& property : properties)
          line.cells.Append(PropertyOf(component, property));
        lines.Append(std::move(line));
      }
    }
    for (const QelIProduct_var& component : components)
      AppendSections(*component, properties, selection, lines, sections);
  }

  static bool IsSelected(QelIProduct& product, const QelListValQelBaseUnknown_var& selection) {
    if (selection.IsEmpty()) return true;
    const QelBaseUnknown_var self = &product;
    for (const QelBaseUnknown_var& selected : selection) {
      if (QelIProduct_var(selected) && QelIProduct_var(selected)->IsEqual(self.Get())) return true;
    }
    return false;
  }

  /// Three header lines, then one line a part number among the parts without components, in the
  /// order first met.
  void AppendRecapitulation(const QelListValQelUnicodeString& recap,
                            QelList<QelAsmBomLine>& lines) {
    QelList<QelIProduct_var> parts;
    std::map<QelUnicodeString, int> quantities;
    CollectParts(*this, parts, quantities);
    int total = 0;
    for (const auto& [part, quantity] : quantities) total += quantity;
    lines.Append({BomRecapHeaderTag, {Text(u"Recapitulation of: " + GetPartNumber())}});
    lines.Append({BomRecapHeaderTag,
                  {Text(u"Different parts: " + QelUnicodeString::FromNumber(parts.Size()))}});
    lines.Append(
        {BomRecapHeaderTag, {Text(u"Total parts: " + QelUnicodeString::FromNumber(total))}});
    for (const QelIProduct_var& part : parts) {
      QelAsmBomLine line{BomRecapLineTag, {}};
      for (const QelUnicodeString& property : recap) {
        line.cells.Append(property == kQuantity ? Text(QelUnicodeString::FromNumber(
                                                      quantities[part->GetPartNumber()]))
                                                : PropertyOf(part, property));
      }
      lines.Append(std::move(line));
    }
  }

  static void CollectParts(QelIProduct& product, QelList<QelIProduct_var>& parts,
                           std::map<QelUnicodeString, int>& quantities) {
    for (const QelIProduct_var& component : product.GetChildren()) {
      if (!component->GetChildren().IsEmpty()) {
        CollectParts(*component, parts, quantities);
      } else if (quantities[component->GetPartNumber()]++ == 0) {
        parts.Append(component);
      }
    }
  }
};

/// The roots of the products of a container.
class ProductRoots : public virtual QelIDocRoots {
  QEL_CLASS(ProductRoots, QelBaseUnknown);

 public:
  QelListValQelBaseUnknown_var GiveDocRoots() override {
    QelListValQelBaseUnknown_var roots;
    const QelIContainer_var container = this;
    if (!container) return roots;
    for (const QelISpecObject_var& product : container->ListMembers(DfQelProduct)) {
      if (!product->GetFather()) roots.Append(product);
    }
    return roots;
  }
};

QelListValQelUnicodeString StringsOf(const QelIAsmBom_var& bom, QelAttrKey key) {
  const QelISpecAttrAccess_var attributes = bom;
  return attributes ? attributes->GetStrings(key) : QelListValQelUnicodeString();
}

QelRawCollint IntegersOf(const QelIAsmBom_var& bom, QelAttrKey key) {
  const QelISpecAttrAccess_var attributes = bom;
  return attributes ? attributes->GetIntegers(key) : QelRawCollint();
}

}  // namespace

QEL_BIND(DfQelProduct, QelIProduct, ProductExt);
QEL_BIND(DfQelProduct, QelILinkableObject, ProductExt);
QEL_BIND(DfQelProduct, QelIAsmBom, ProductExt);
QEL_BIND(DfQelProduct, QelIDocRoots, ProductExt);
QEL_BIND(QelDocument::kMainContainer, QelIDocRoots, ProductRoots);

QelListValQelUnicodeString QelAsmBom::GetProperties(const QelIAsmBom_var& bom) {
  return StringsOf(bom, kBomProperties);
}

QelListValQelUnicodeString QelAsmBom::GetPropertiesRecap(const QelIAsmBom_var& bom) {
  return StringsOf(bom, kRecapProperties);
}

QelRawCollint QelAsmBom::GetPropertiesLength(const QelIAsmBom_var& bom) {
  return IntegersOf(bom, kBomLengths);
}

QelRawCollint QelAsmBom::GetPropertiesRecapLength(const QelIAsmBom_var& bom) {
  return IntegersOf(bom, kRecapLengths);
}

QelIProduct_var QelProductServices::CreateRoot(const QelIContainer_var& container,
                                               const QelUnicodeString& partNumber) {
  if (!container) return {};
  const QelISpecAttrAccess_var product = QelOsmSUHandler(kProduct).Instanciate(container);
  if (!product) return {};
  QelIgnoreResult(product->SetString(kPartNumber, partNumber));
  return QelIProduct_var(product);
}

QelIProduct_var QelProductServices::AddComponent(const QelIProduct_var& father,
                                                 const QelUnicodeString& partNumber) {
  const QelISpecObject_var fatherFeature = father;
  if (!fatherFeature) return {};
  const QelIProduct_var component = CreateRoot(fatherFeature->GetFeatContainer(), partNumber);
  const QelISpecAttrAccess_var attributes = father;
  if (!component || QelFailed(attributes->SetSpecObject(kComponents, component))) return {};
  return component;
}

QelResult QelProductServices::SetProperty(const QelIProduct_var& product,
                                          const QelUnicodeString& property,
                                          const QelUnicodeString& value) {
  auto* const extension = dynamic_cast<ProductExt*>(product.Get());
  return extension ? extension->SetPropertyValue(property, value) : kQelInvalidArg;
}
