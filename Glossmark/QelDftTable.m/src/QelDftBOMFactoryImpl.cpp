#include "QelDftBOMFactoryImpl.h"

#include "platform/annotation/QelIDftTable.h"

QelDftBOMFactoryImpl::QelDftBOMFactoryImpl(QelBaseUnknown* view) : view_(view) {}

QelDftBOMFactoryImpl::~QelDftBOMFactoryImpl() = default;

QelResult QelDftBOMFactoryImpl::CreateBOMTable(const double[2], QelBaseUnknown*,
                                               QelHandle<QelIDftTable>& table) {
  table = {};
  return kQelNotImplemented;
}
