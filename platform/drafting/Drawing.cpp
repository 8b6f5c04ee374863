// The drawing and its sheets.

#include "platform/drafting/DrawingModel.h"
#include "platform/feature/QelOsmSUHandler.h"
#include "platform/feature/QelSpecObjectExt.h"
#include "platform/visu/Qel2DBagRep.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "platform/visu/QelIModelEvents.h"

namespace {

const QelAttrKey kSheets = QelISpecAttrKey::Intern("Sheets", kQelChildListAttr);
const QelAttrKey kViews = QelISpecAttrKey::Intern("Views", kQelChildListAttr);
const QelAttrKey kMainView = QelISpecAttrKey::Intern("MainView", kQelReferenceAttr);
const QelAttrKey kBackgroundView = QelISpecAttrKey::Intern("BackgroundView", kQelReferenceAttr);
const QelAttrKey kWidth = QelISpecAttrKey::Intern("FormatWidth", kQelRealAttr);
const QelAttrKey kHeight = QelISpecAttrKey::Intern("FormatHeight", kQelRealAttr);

[[maybe_unused]] const QelLateType& kDrawing =
    QelLateType::Define(kDrawingType, "", kQelDraftCatalog, {{kSheets}});
const QelLateType& kSheet =
    QelLateType::Define(kSheetType, "", kQelDraftCatalog,
                        {{kViews}, {kMainView}, {kBackgroundView}, {kWidth}, {kHeight}});

class DrawingExt : public FeatureExtension, public virtual QelIDrawing {
  QEL_CLASS(DrawingExt, FeatureExtension);

 public:
  DrawingExt() {
    AddCallback(this, this, QelISpecEvents::GetDeleteEvent(),
                [this](QelBaseUnknown&, const QelNotification&) { closing_ = true; });
  }

  void Announce(SheetNotification::Call call) {
    if (!closing_) DispatchCallbacks(*this, SheetNotification(std::move(call)));
  }

  QelList<QelISheet_var> GetSheets() override { return ListAs<QelISheet>(kSheets); }

  QelResult AddSheet(const QelISheet_var& sheet) override {
    const QelResult result = Adopt(kSheets, sheet);
    // A sheet that the drawing held already is no new one.
    if (QelSucceeded(result) && result != kQelFalse) {
      Announce([&](auto& manager) { QelIgnoreResult(manager.OnSheetAdded(sheet)); });
    }
    return result;
  }

  QelResult MoveSheet(const QelISheet_var& sheet, int position) override {
    QEL_TRY(Attributes().MoveElement(kSheets, Attributes().Locate(kSheets, sheet), position));
    Announce([](auto& manager) { QelIgnoreResult(manager.OnSheetsReordered()); });
    return kQelOk;
  }

 private:
  bool closing_ = false;
};

class SheetExt : public FeatureExtension, public virtual QelISheet {
  QEL_CLASS(SheetExt, FeatureExtension);

 public:
  QelIDrawing_var GetDrawing() override { return Feature()->GetFather(); }
  QelIView_var GetMainView() override { return Attributes().GetSpecObject(kMainView); }
  QelIView_var GetBackgroundView() override { return Attributes().GetSpecObject(kBackgroundView); }
  double GetFormatWidth() override { return Attributes().GetDouble(kWidth); }
  double GetFormatHeight() override { return Attributes().GetDouble(kHeight); }
  QelList<QelIView_var> GetViews() override { return ListAs<QelIView>(kViews); }
  bool IsDetailSheet() override { return false; }

  QelResult AddView(const QelIView_var& view) override {
    QEL_TRY(Adopt(kViews, view));
    QelDfsVisuEventsToolbox::DispatchCreate(view.Get(), this);
    return kQelOk;
  }
};

class SheetLifeCycle : public QelSpecObjectExt {
  QEL_CLASS(SheetLifeCycle, QelSpecObjectExt);

 public:
  void remove(int flag) override {
    const QelISheet_var sheet = this;
    const QelRef<DrawingExt> drawing = QelCast<DrawingExt>(sheet->GetDrawing().Get());
    if (drawing) {
      drawing->Announce([&](auto& manager) { QelIgnoreResult(manager.OnSheetRemoving(sheet)); });
    }
    QelSpecObjectExt::remove(flag);
    if (drawing) {
      drawing->Announce([](auto& manager) { QelIgnoreResult(manager.OnSheetRemoved()); });
    }
  }
};

class SheetVisu : public QelExtIVisu {
  QEL_CLASS(SheetVisu, QelExtIVisu);

 public:
  QelRef<Qel2DRep> BuildRep() override {
    const auto bag = QelMake<Qel2DBagRep>();
    for (const QelIView_var& view : QelISheet_var(this)->GetViews()) {
      if (!QelAnswers<QelI2DDetail>(view)) AddRepOf(view, *bag);
    }
    return bag;
  }
};

}  // namespace

QEL_BIND(kDrawingType, QelIDrawing, DrawingExt);
QEL_BIND(kSheetType, QelISheet, SheetExt);
QEL_BIND(kSheetType, LifeCycleObject, SheetLifeCycle);
QEL_BIND(kSheetType, QelI2DGeoVisu, SheetVisu);

QelISheet_var NewSheet(const QelIContainer_var& container, double width, double height) {
  const QelISheet_var sheet = QelOsmSUHandler(kSheet).Instanciate(container);
  if (!sheet) return nullptr;
  const QelISpecAttrAccess_var attributes = sheet;
  QelIgnoreResult(attributes->SetDouble(kWidth, width));
  QelIgnoreResult(attributes->SetDouble(kHeight, height));

  const auto addView = [&](QelAttrKey key, QelViewType type) {
    const QelIView_var view = NewView(container, DfView, type);
    QelIgnoreResult(sheet->AddView(view));
    QelIgnoreResult(attributes->SetSpecObject(key, view));
  };
  addView(kBackgroundView, QelViewType::Background);
  addView(kMainView, QelViewType::Main);
  return sheet;
}
