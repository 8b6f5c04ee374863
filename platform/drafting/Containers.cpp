// What the containers of a document know of its drawing, its standard and its default objects.

#include "platform/drafting/DrawingModel.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelDftStandardToolbox.h"
#include "platform/drafting/QelIDrwDefaultContainer.h"
#include "platform/feature/QelDocument.h"
#include "platform/feature/QelOsmSUHandler.h"

namespace {

constexpr char kDefaultContainerType[] = "DrwDefaultContainer";

class DraftingContainer : public virtual QelIDrwFactory, public virtual QelIDrwAccessContainer {
  QEL_CLASS(DraftingContainer, QelBaseUnknown);

 public:
  /// That of the element's document which holds the drawing, if there is a drawing.
  static DraftingContainer* WithDrawing(const QelBaseUnknown_var& element) {
    DraftingContainer* own = Of(ContainerOf(element));
    if (!own || own->drawing_) return own;
    DraftingContainer* main = Of(own->Sibling(QelDocument::kMainContainer));
    return main && main->drawing_ ? main : nullptr;
  }

  QelIDrawing* GetDrawing() const { return drawing_.Get(); }
  const QelIDftAnnDataFromStd_var& GetStandard() const { return standard_; }

  QelIDrawing_var CreateDrawing(const QelIDftAnnDataFromStd_var& standard) override {
    DraftingContainer* main = Of(Sibling(QelDocument::kMainContainer));
    if (!main || main->drawing_) return nullptr;
    const QelIDrawing_var drawing =
        QelOsmSUHandler(kDrawingType, kQelDraftCatalog).Instanciate(main);
    main->drawing_ = drawing;
    main->standard_ = standard;
    return drawing;
  }
  QelISheet_var CreateSheet(double width, double height) override {
    return NewSheet(this, width, height);
  }
  QelIView_var CreateView(std::string_view lateType) override {
    return NewView(this, lateType, QelViewType::Front);
  }

  QelIDrwDefaultContainer_var GetDefaultContainer() override {
    return Sibling(kDefaultContainerType);
  }

 private:
  static DraftingContainer* Of(const QelIDrwFactory_var& container) {
    return QelCast<DraftingContainer>(container.Get());
  }

  QelIContainer_var Sibling(std::string_view lateType) {
    QelDocument* document = QelIContainer_var(this)->GetDocument();
    return document ? document->GetContainer(lateType) : nullptr;
  }

  QelWeakHandle<QelIDrawing> drawing_;
  QelIDftAnnDataFromStd_var standard_;
};

class DefaultContainer : public virtual QelIDrwDefaultContainer {
  QEL_CLASS(DefaultContainer, QelBaseUnknown);

 public:
  QelISpecObject_var FindDefault(std::string_view lateType, std::u16string_view context) override {
    const QelAttrKey contextKey = QelKeySetDraftCatalog::GetKeyDrwAnnotationContext();
    for (const QelISpecObject_var& feature : QelIContainer_var(this)->ListMembers(lateType)) {
      if (feature->GetImpl()->IsA() == lateType && !feature->GetFather() &&
          (context.empty() ||
           QelISpecAttrAccess_var(feature)->GetString(contextKey).View() == context)) {
        return feature;
      }
    }
    return nullptr;
  }
};

}  // namespace

QEL_BIND(QelDocument::kMainContainer, QelIDrwFactory, DraftingContainer);
QEL_BIND(QelDocument::kMainContainer, QelIDrwAccessContainer, DraftingContainer);
QEL_BIND(kDefaultContainerType, QelIDrwDefaultContainer, DefaultContainer);

QelIDrawing_var QelDftModelToolbox::FindDrawing(const QelBaseUnknown_var& element) {
  const DraftingContainer* container = DraftingContainer::WithDrawing(element);
  return container ? container->GetDrawing() : nullptr;
}

QelIDftAnnDataFromStd_var QelDftStandardToolbox::GetCurrentStandard(
    const QelBaseUnknown_var& element) {
  const DraftingContainer* container = DraftingContainer::WithDrawing(element);
  return container ? container->GetStandard() : nullptr;
}
