// The bills of material of a drawing, as far as tables show them: a bill knows the tables that
// represent it. The bill of a product shows its components as items and the properties of its
// assembly bill as columns.

#include "platform/annotation/QelIAnnBOM.h"
#include "platform/annotation/QelIProduct.h"
#include "platform/drafting/DrawingModel.h"
#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/feature/QelOsmSUHandler.h"

namespace {

// Keeps one bill for each product asked for through GetBOM and lets tables register as its
// representations. The drawing owns its bills in a child list, while a bill only refers to its
// product and its tables. GetBOM finds or makes the bill and records the product as its source.
// From then on the bill stores no columns or items itself: ids, widths, titles, values and the
// item count are read from that source at each call. Titles and values are handed out as
// parameters of the products, so two tables of one bill show the same parameters.
const QelAttrKey kBOMs = QelISpecAttrKey::Intern("BOMs", kQelChildListAttr);
const QelAttrKey kRepresentations = QelISpecAttrKey::Intern("ListBOMRep", kQelReferenceListAttr);
const QelAttrKey kSource = QelISpecAttrKey::Intern("BOMSource", kQelReferenceAttr);
/// Millimetres a character of a property's width.
constexpr double kCharacterWidth = 2.5;
const QelUnicodeString kTitlePrefix = u"Title.";

// Nothing reads this reference; its initialiser is what adds the list of bills to the drawing
// type. It has to stay below the keys, since the variables of a file are initialised from top to
// bottom.
[[maybe_unused]] const QelLateType& kDrawingWithBOMs = QelLateType::Extend(kDrawingType, {{kBOMs}});
const QelLateType& kBOM =
    QelLateType::Define(DfAnnBOM, "", kQelDraftCatalog, {{kRepresentations}, {kSource}});

class DrawingBOMs : public FeatureExtension, public virtual QelIAnnBOMs {
  QEL_CLASS(DrawingBOMs, FeatureExtension);

 public:
  QelResult CreateBOM(QelIAnnBOM_var& bom) override {
    // The new bill goes into the container of the drawing. It has no source yet, so until one is
    // set its item count is 0 and its titles and values fail.
    bom = QelOsmSUHandler(kBOM).Instanciate(Feature()->GetFeatContainer());
    if (!bom) return kQelFail;
    return Adopt(kBOMs, bom);
  }

  QelResult GetBOM(QelBaseUnknown* source, QelIAnnBOM_var& bom) override {
    // A source that is itself a bill is returned as it is, whether or not this drawing lists it.
    bom = source;
    if (bom) return kQelOk;
    const QelISpecObject_var product = QelIProduct_var(source);
    if (!product) return kQelInvalidArg;
    for (const QelISpecAttrAccess_var& known : ListAs<QelISpecAttrAccess>(kBOMs)) {
      // A bill made by CreateBOM alone has no source and is passed over, so the test for null
      // comes before the comparison.
      if (known->GetSpecObject(kSource) && known->GetSpecObject(kSource)->IsEqual(product.Get())) {
        bom = known;
        return kQelOk;
      }
    }
    QEL_TRY(CreateBOM(bom));
    // Recording the product is what lets the next call for it find this bill instead of making a
    // second one.
    return QelISpecAttrAccess_var(bom)->SetSpecObject(kSource, product);
  }
};

/// A bill is its own report representation.
class BOMExt : public FeatureExtension,
               public virtual QelIAnnBOM,
               public virtual QelIAnnBOMReportRepresentation {
  QEL_CLASS(BOMExt, FeatureExtension);

 public:
  QelResult GetProperties(QelListValQelUnicodeString& ids,
                          QelListValQelUnicodeString& titles) override {
    ids = QelAsmBom::GetProperties(Source());
    titles = ids;
    return kQelOk;
  }

  QelResult GetColumnWidths(QelRawColldouble& widths) override {
    widths.RemoveAll();
    // One width for each property length, in the order given: a length of 10 characters becomes a
    // column of 25 mm.
    for (const int characters : QelAsmBom::GetPropertiesLength(Source()))
      widths.Append(characters * kCharacterWidth);
    return kQelOk;
  }

  /// A parameter of the product that shows the id, made at the first call.
  QelResult GetPropertyTitle(const QelUnicodeString& id, QelBaseUnknown_var& title) override {
    const QelIProduct_var product = Source();
    // Locate counts from 1, so 0 means that the id is no column of the bill.
    if (!product || QelAsmBom::GetProperties(Source()).Locate(id) == 0) return kQelFail;
    title = product->GetPropertyParameter(kTitlePrefix + id);
    if (!title) {
      // The title starts as the id itself: for an id "Mass" the product gets a property
      // "Title.Mass" with the value "Mass". A title that exists already is never overwritten here.
      QEL_TRY(QelProductServices::SetProperty(product, kTitlePrefix + id, id));
      title = product->GetPropertyParameter(kTitlePrefix + id);
    }
    return QelOkIf(bool(title));
  }

  /// The property of a component, made empty at the first call.
  QelResult GetPropertyValue(int item, const QelUnicodeString& id,
                             QelBaseUnknown_var& value) override {
    const QelIProduct_var product = Source();
    if (!product || QelAsmBom::GetProperties(Source()).Locate(id) == 0) return kQelFail;
    const QelList<QelIProduct_var> components = product->GetChildren();
    // The item is a position in the current list of children, so it can mean another component
    // once the children change.
    if (!components.HasPosition(item)) return kQelFail;
    value = components[item]->GetPropertyParameter(id);
    if (!value) {
      QEL_TRY(QelProductServices::SetProperty(components[item], id, QelUnicodeString()));
      value = components[item]->GetPropertyParameter(id);
    }
    return QelOkIf(bool(value));
  }

  int GetItemCount() override {
    const QelIProduct_var product = Source();
    // A source that is missing or is no product counts as a bill without items, not as an error.
    return product ? product->GetChildren().Size() : 0;
  }

  QelResult GetReportRepresentation(QelIAnnBOMReportRepresentation_var& representation) override {
    representation = this;
    return kQelOk;
  }

  QelResult AddRepresentation(QelBaseUnknown* table) override {
    const QelBaseUnknown_var feature = table;
    // A table is listed once at most: null and a table already in the list both fail.
    if (!feature || Attributes().Locate(kRepresentations, feature) != 0) return kQelFail;
    // Positions count from 1, so with two tables listed the third is written at 3, which lengthens
    // the list.
    const int next = Attributes().GetListSize(kRepresentations) + 1;
    return Attributes().SetSpecObject(kRepresentations, feature, next);
  }

  QelResult RemoveRepresentation(QelBaseUnknown* table) override {
    const int position = Attributes().Locate(kRepresentations, QelBaseUnknown_var(table));
    if (position == 0) return kQelFail;
    return Attributes().RemoveElement(kRepresentations, position);
  }

  // Checks only that there is a table; AddRepresentation is what puts one in the list.
  QelResult TakeTable(QelBaseUnknown* table) override { return table ? kQelOk : kQelInvalidArg; }

 private:
  QelIAsmBom_var Source() const { return QelIAsmBom_var(Attributes().GetSpecObject(kSource)); }
};

/// A bill keeps no subscription of its own.
class BOMSubscriber : public virtual QelIDrwSubscriber {
  QEL_CLASS(BOMSubscriber, QelBaseUnknown);

 public:
  QelResult DoConnection() override { return kQelOk; }
  QelResult RemoveConnection() override { return kQelOk; }
  int IsConnected() override { return 0; }
  void OnEventCalled(QelBaseUnknown&, const QelNotification&) override {}
};

}  // namespace

QEL_BIND(kDrawingType, QelIAnnBOMs, DrawingBOMs);
QEL_BIND(DfAnnBOM, QelIAnnBOM, BOMExt);
QEL_BIND(DfAnnBOM, QelIAnnBOMReportRepresentation, BOMExt);
QEL_BIND(DfAnnBOM, QelIDrwSubscriber, BOMSubscriber);
