#include "QelDftBOMFactoryImpl.h"

#include "QelDftTableKind.h"
#include "QelDrwTableBOMKeys.h"
#include "QelDrwTableCellAccess.h"
#include "QelIAnnBOMRepresentation.h"

#include "platform/annotation/QelIAnnBOM.h"
#include "platform/annotation/QelIDftAnnotationFactory.h"
#include "platform/annotation/QelIDftTable.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelDftStandardToolbox.h"
#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/math/QelMathConstants.h"
#include "platform/visu/QelIModelEvents.h"

namespace {

/// The bill's properties, each with its title and its width; `kQelUnexpected` unless there is
/// at least one and the lists agree.
QelResult ReadProperties(QelIAnnBOM& bom, QelListValQelUnicodeString& ids,
                         QelRawColldouble& widths) {
  QelListValQelUnicodeString titles;
  if (!QEL_CHECK(QelSucceeded(bom.GetProperties(ids, titles)))) return kQelUnexpected;
  if (!QEL_CHECK(titles.Size() >= 1 && ids.Size() == titles.Size())) return kQelUnexpected;
  if (!QEL_CHECK(QelSucceeded(bom.GetColumnWidths(widths)) && widths.Size() == ids.Size())) {
    return kQelUnexpected;
  }
  return kQelOk;
}

/// Each column takes its width, and its title cell shows the parameter of the property's title.
/// What one column refuses stays with that column: a width it refuses leaves the width it was made
/// with, and a title it cannot show leaves its cell empty; the other columns go on.
void DressColumns(QelIDftTable& table, QelIAnnBOM& bom, const QelListValQelUnicodeString& ids,
                  const QelRawColldouble& widths) {
  for (int column = 1; column <= ids.Size(); ++column) {
    QEL_CHECK(QelSucceeded(table.SetColumnWidth(static_cast<float>(widths[column]), column, 1)));
    QelBaseUnknown_var title;
    if (!QEL_CHECK(QelSucceeded(bom.GetPropertyTitle(ids[column], title))) ||
        !QEL_CHECK_HANDLE(title)) {
      continue;
    }
    const QelIDrwText_var text = QelTableCellAs<QelIDrwText>(table, 1, column);
    if (QEL_CHECK_HANDLE(text))
      QEL_CHECK(QelSucceeded(text->AddLink(0, title, QelUnicodeString())));
  }
}

QelResult Subscribe(const QelBaseUnknown_var& object) {
  const QelIDrwSubscriber_var subscriber = object;
  QEL_REQUIRE_HANDLE(subscriber);
  QEL_REQUIRE(QelSucceeded(subscriber->DoConnection()));
  return kQelOk;
}

}  // namespace

QelDftBOMFactoryImpl::QelDftBOMFactoryImpl(QelBaseUnknown* view) : view_(view) {}

QelDftBOMFactoryImpl::~QelDftBOMFactoryImpl() = default;

QelResult QelDftBOMFactoryImpl::CreateBOMTable(const double position[2], QelBaseUnknown* source,
                                               QelHandle<QelIDftTable>& table) {
  table = {};
  if (!QEL_CHECK_POINTER(source)) return kQelInvalidArg;
  // The table is made at the position: without one none is made.
  if (!QelAreAdmissible(position)) return kQelInvalidArg;
  const QelIDrawing_var drawing = QelDftModelToolbox::FindDrawing(view_);
  QEL_REQUIRE_POINTER(drawing);
  const QelIAnnBOMs_var boms = drawing;
  QEL_REQUIRE_HANDLE(boms);
  QelIAnnBOM_var bom;
  // Only a plain success hands over a bill.
  QEL_REQUIRE(boms->GetBOM(source, bom) == kQelOk);
  QEL_REQUIRE_HANDLE(bom);
  QelListValQelUnicodeString ids;
  QelRawColldouble widths;
  QEL_REQUIRE_THAT(QelSucceeded(ReadProperties(*bom, ids, widths)));
  const QelIDftAnnotationFactory_var factory = view_;
  QEL_REQUIRE_HANDLE(factory);

  QelListValQelUnicodeString strings;
  for (int column = 1; column <= ids.Size(); ++column) strings.Append(QelUnicodeString());
  // The table that the view's factory hands out is what counts, whatever it answers.
  QelIDftTable_var made;
  QelGoOn(factory->CreateDftTable(position, 1, ids.Size(), strings, made.Out()),
          "the table made, or none, tells how the creation went");
  QEL_REQUIRE_HANDLE(made);
  DressColumns(*made, *bom, ids, widths);

  const QelIAnnBOMRepresentation_var representation = made;
  QEL_REQUIRE_HANDLE(representation);
  QEL_REQUIRE(QelSucceeded(representation->SetAssociatedBOM(bom.Get(), 0, 0)));
  QEL_REQUIRE(QelSucceeded(representation->SetColumnIDs(ids)));
  QelRawCollint rowIDs;
  rowIDs.Append(kTitleID);
  QEL_REQUIRE(QelSucceeded(representation->SetRowIDs(rowIDs)));
  const QelISpecObject_var feature = made;
  QEL_REQUIRE_HANDLE(feature);
  QEL_REQUIRE(QelSucceeded(feature->Update()));

  QEL_REQUIRE_THAT(QelSucceeded(Subscribe(bom)));
  QelIAnnBOMReportRepresentation_var report;
  QelGoOn(bom->GetReportRepresentation(report),
          "the tie above has read this report; without one the subscription below fails");
  QEL_REQUIRE_THAT(QelSucceeded(Subscribe(report)));
  QelGoOn(QelDftStandardToolbox::ApplyStyle(made, kTableKind.style.type),
          "a standard without a table style leaves the table as it was made");
  QelDfsVisuEventsToolbox::DispatchModify(made.Get());
  table = made;
  return kQelOk;
}
