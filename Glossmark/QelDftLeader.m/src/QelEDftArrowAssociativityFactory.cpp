#include "QelDrwAssociativityFactoryAdapter.h"

/// Makes every creation fail: the links of an arrow belong to its ends.
class QelEDftArrowAssociativityFactory : public QelDrwAssociativityFactoryAdapter {
  GLOSSMARK_CLASS(QelEDftArrowAssociativityFactory, QelDrwAssociativityFactoryAdapter);

 protected:
  QelResult SetInContext(QelBaseUnknown*) override {
    QEL_REPORT("QelEDftArrowAssociativityFactory::SetInContext should never be called");
    return kQelNotImplemented;
  }

  bool GetLinkFlag() override {
    QEL_REPORT("QelEDftArrowAssociativityFactory::GetLinkFlag should never be called");
    return false;
  }
};

QEL_BIND_BOA("DftArrow", QelIDrwAssociativityFactory, QelEDftArrowAssociativityFactory);
