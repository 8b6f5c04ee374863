/*
 * Creates the link for one end of an arrow and stores it on the arrow itself. The shared base
 * class does the work, and the head and tail classes differ only in the end that they name. Since
 * the factory is bound to an end component, each step first goes through that component to reach
 * the arrow.
 */
#include "QelDftArrowExtremityImpl.h"
#include "QelDrwAssociativityFactoryAdapter.h"
#include "QelIDftArrowModel.h"

/// Makes the link of one end of an arrow.
class QelEDftArrowExtremityAssociativityFactory : public QelDrwAssociativityFactoryAdapter {
  GLOSSMARK_CLASS(QelEDftArrowExtremityAssociativityFactory, QelDrwAssociativityFactoryAdapter);

 protected:
  virtual DftArrowExtremity GetExtremity() const = 0;

  QelResult SetInContext(QelBaseUnknown* link) override {
    const QelIDftArrowModel_var arrow = Arrow();
    // The model files the link under the key of this end and deletes the one it replaces.
    return arrow ? arrow->SetExtremityPosition(GetExtremity(), link) : kQelFail;
  }

  QelResult CreateLink(std::string_view lateType, bool, QelISpecObject_var& link) override {
    const QelISpecObject_var arrow = Arrow();
    // The link is created in the container of the arrow's feature, next to the arrow that will
    // refer to it.
    return arrow ? InstantiateLink(lateType, arrow->GetFeatContainer(), link) : kQelFail;
  }

  bool GetLinkFlag() override { return false; }

 private:
  // An empty handle comes back when the component is of another kind, and both callers turn that
  // into `kQelFail`.
  QelBaseUnknown_var Arrow() const {
    const auto* end = QelCast<QelDftArrowExtremityImpl>(GetImpl());
    if (!QEL_CHECK_POINTER_MSG(end, "Imposible to retrieve the Arrow extremity component"))
      return nullptr;
    return end->GetArrow();
  }
};

class QelEDftArrowHeadAssociativityFactory : public QelEDftArrowExtremityAssociativityFactory {
  GLOSSMARK_CLASS(QelEDftArrowHeadAssociativityFactory, QelEDftArrowExtremityAssociativityFactory);

 protected:
  DftArrowExtremity GetExtremity() const override { return DftArrowExtremity::Head; }
};

class QelEDftArrowTailAssociativityFactory : public QelEDftArrowExtremityAssociativityFactory {
  GLOSSMARK_CLASS(QelEDftArrowTailAssociativityFactory, QelEDftArrowExtremityAssociativityFactory);

 protected:
  DftArrowExtremity GetExtremity() const override { return DftArrowExtremity::Tail; }
};

// These names must match the components that `FactoryOf` creates for the two ends, or
// `SetPointedElement` would find no factory.
QEL_BIND_BOA("QelDftArrowHeadImpl", QelIDrwAssociativityFactory,
             QelEDftArrowHeadAssociativityFactory);
QEL_BIND_BOA("QelDftArrowTailImpl", QelIDrwAssociativityFactory,
             QelEDftArrowTailAssociativityFactory);
