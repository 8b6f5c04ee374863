#include "QelDftTableFactoryImpl.h"

#include "platform/annotation/QelIDftTable.h"

QelResult QelDftTableFactoryImpl::CreateTable(const double*, int, int, double, double,
                                              QelIDftTable**) {
  return kQelNotImplemented;
}

QelResult QelDftTableFactoryImpl::CreateTableFromLists(const double*, QelIDftStringList*,
                                                       QelIDftStringList*, int, QelIDftTable**) {
  return kQelNotImplemented;
}

QelResult QelDftTableFactoryImpl::CreateTableFromTextLists(const double*, QelIDftStringList*,
                                                           QelIUnknownList*, int, QelIDftTable**) {
  return kQelNotImplemented;
}

QelResult QelDftTableFactoryImpl::InsertCells(QelBaseUnknown*, int, int, QelIDftStringList*,
                                              QelIDftStringList*, QelIUnknownList*, const float*,
                                              const float*) {
  return kQelNotImplemented;
}

QelResult QelDftTableFactoryImpl::CreateTableFromStrings(const double*, int, int,
                                                         const QelListValQelUnicodeString&,
                                                         QelIDftTable_var&) {
  return kQelNotImplemented;
}

QelResult QelDftTableFactoryImpl::ApplyStyle(const QelISpecObject_var&) { return kQelOk; }

QelResult QelDftTableFactoryImpl::Aggregate(const QelISpecObject_var&) { return kQelFail; }

QelDrwGenericFactory::Startup QelDftTableFactoryImpl::GetInitSUH() const {
  return {"DrwTable", "DraftCatalog.feat"};
}
