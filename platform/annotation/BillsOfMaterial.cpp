// The bills of material of a drawing, as far as tables show them: a bill knows the tables that
// represent it.

#include "platform/annotation/QelIAnnBOM.h"
#include "platform/drafting/DrawingModel.h"
#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/feature/QelOsmSUHandler.h"

namespace {

const QelAttrKey kBOMs = QelISpecAttrKey::Intern("BOMs", kQelChildListAttr);
const QelAttrKey kRepresentations = QelISpecAttrKey::Intern("ListBOMRep", kQelReferenceListAttr);

[[maybe_unused]] const QelLateType& kDrawingWithBOMs = QelLateType::Extend(kDrawingType, {{kBOMs}});
const QelLateType& kBOM = QelLateType::Define(DfAnnBOM, "", kQelDraftCatalog, {{kRepresentations}});

class DrawingBOMs : public FeatureExtension, public virtual QelIAnnBOMs {
  QEL_CLASS(DrawingBOMs, FeatureExtension);

 public:
  QelResult CreateBOM(QelIAnnBOM_var& bom) override {
    bom = QelOsmSUHandler(kBOM).Instanciate(Feature()->GetFeatContainer());
    if (!bom) return kQelFail;
    return Adopt(kBOMs, bom);
  }

  QelResult GetBOM(QelBaseUnknown*, QelIAnnBOM_var& bom) override {
    bom = {};
    return kQelNotImplemented;
  }
};

/// A bill is its own report representation.
class BOMExt : public FeatureExtension,
               public virtual QelIAnnBOM,
               public virtual QelIAnnBOMReportRepresentation {
  QEL_CLASS(BOMExt, FeatureExtension);

 public:
  QelResult GetProperties(QelListValQelUnicodeString&, QelListValQelUnicodeString&) override {
    return kQelNotImplemented;
  }
  QelResult GetColumnWidths(QelRawColldouble&) override { return kQelNotImplemented; }
  QelResult GetPropertyTitle(const QelUnicodeString&, QelBaseUnknown_var&) override {
    return kQelNotImplemented;
  }
  QelResult GetPropertyValue(int, const QelUnicodeString&, QelBaseUnknown_var&) override {
    return kQelNotImplemented;
  }
  int GetItemCount() override { return 0; }

  QelResult GetReportRepresentation(QelIAnnBOMReportRepresentation_var& representation) override {
    representation = this;
    return kQelOk;
  }

  QelResult AddRepresentation(QelBaseUnknown* table) override {
    const QelBaseUnknown_var feature = table;
    if (!feature || Attributes().Locate(kRepresentations, feature) != 0) return kQelFail;
    const int next = Attributes().GetListSize(kRepresentations) + 1;
    return Attributes().SetSpecObject(kRepresentations, feature, next);
  }

  QelResult RemoveRepresentation(QelBaseUnknown* table) override {
    const int position = Attributes().Locate(kRepresentations, QelBaseUnknown_var(table));
    if (position == 0) return kQelFail;
    return Attributes().RemoveElement(kRepresentations, position);
  }

  QelResult TakeTable(QelBaseUnknown* table) override { return table ? kQelOk : kQelInvalidArg; }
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
