#pragma once

#include "Glossmark.h"

#include "platform/drafting/QelIView.h"

class QelIDftTable;

/// Creates the title table of a bill of material in a view, for one request.
class GLOSSMARK_API QelDftBOMFactoryImpl {
 public:
  explicit QelDftBOMFactoryImpl(QelBaseUnknown* view);
  virtual ~QelDftBOMFactoryImpl();
  QelDftBOMFactoryImpl(const QelDftBOMFactoryImpl&) = delete;
  QelDftBOMFactoryImpl& operator=(const QelDftBOMFactoryImpl&) = delete;

  /// One row of titles, one column a property of the bill of `source`, at `position` in the
  /// view; the table is tied to the bill.
  virtual QelResult CreateBOMTable(const double position[2], QelBaseUnknown* source,
                                   QelHandle<QelIDftTable>& table);

 private:
  QelIView_var view_;
};
