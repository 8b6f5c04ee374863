/*
 * Gives a table three services that work mostly through its cells or its model: replacing a
 * colour, isolating the table, and raising its stored version. Colour replacement and isolation
 * fetch the cells, pass the request to each one that has the needed interface, and then treat the
 * table itself. The upgrade touches no cell and writes only the version, through the table model.
 * The three classes share no state; each reaches the table by converting itself to the interface
 * it needs.
 */
#include "QelDftAnnotationIsolateAdapt.h"
#include "QelEDrwAnnotationVurUpgrade.h"
#include "QelIDrwTableModel.h"

#include "platform/annotation/QelAnnSubstituteColorAdapter.h"
#include "platform/annotation/QelIDftTable.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/drafting/QelIAnnIsolate.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/visu/QelIModelEvents.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

constexpr auto kColor = QelVisPropertyType::Color;
constexpr auto kLines = QelVisGeometry::Lines;
/// The table's own lines, without its cells.
constexpr auto kTableAlone = QelVisSubElement::Shapes;

/// Replaces a colour in every cell text, and in the table's lines when they have it.
class QelEDrwTable2DSubstituteColor : public QelAnnSubstituteColorAdapter {
  GLOSSMARK_CLASS(QelEDrwTable2DSubstituteColor, QelAnnSubstituteColorAdapter);

 public:
  // The fourth components go to the cells only; for the table's own lines they are neither
  // compared nor written.
  QelResult SubstituteColor(unsigned oldRed, unsigned oldGreen, unsigned oldBlue,
                            unsigned oldFourth, unsigned newRed, unsigned newGreen,
                            unsigned newBlue, unsigned newFourth) override {
    const QelIDftTable_var table = this;
    QEL_REQUIRE_HANDLE(table);
    QelListValQelBaseUnknown_var cells;
    QEL_TRY(table->GetCells(cells));
    // Every cell takes the colour, even after one that failed.
    QelResult result = kQelOk;
    for (const QelBaseUnknown_var& cell : cells) {
      const QelI2DSubstituteColor_var substitute = cell;
      if (!QEL_CHECK_POINTER_MSG(substitute,
                                 "It doesn't implement QelI2DSubstituteColor interface?")) {
        // A cell without the interface is passed over and leaves the result as it was.
        continue;
      }
      const QelResult substituted = substitute->SubstituteColor(
          oldRed, oldGreen, oldBlue, oldFourth, newRed, newGreen, newBlue, newFourth);
      // The first failure is kept: once the result has failed, the outcome of later cells no
      // longer replaces it.
      if (QelSucceeded(result)) result = substituted;
    }
    const QelIVisProperties_var properties = this;
    QEL_REQUIRE_HANDLE(properties);
    const QelColor to{static_cast<int>(newRed), static_cast<int>(newGreen),
                      static_cast<int>(newBlue), 0};
    const QelVisPropertiesValues replacement{.color = to};
    QelVisPropertiesValues current;
    // When the colour of the lines cannot be read, they are left alone and the result still speaks
    // for the cells.
    if (QelSucceeded(properties->GetPropertiesAtt(current, kColor, kLines, kTableAlone))) {
      QEL_REQUIRE(current.color.has_value());
      const QelColor& now = *current.color;
      // The stored components are signed, hence the casts; all three must match, so lines of
      // another colour keep it.
      if (now.red == static_cast<int>(oldRed) && now.green == static_cast<int>(oldGreen) &&
          now.blue == static_cast<int>(oldBlue)) {
        QEL_REQUIRE(
            QelSucceeded(properties->SetPropertiesAtt(replacement, kColor, kLines, kTableAlone)));
      }
    }
    // The event goes out whether or not the lines matched, since cells may have changed without
    // them.
    QelDfsVisuEventsToolbox::DispatchModifyVisProperties(this, kLines, kColor, replacement);
    return result;
  }
};

/// Isolates every cell text and cuts the table's ties to the product structure and its bill.
class QelEDrwTableAnnIsolate : public QelDftAnnotationIsolateAdapt {
  GLOSSMARK_CLASS(QelEDrwTableAnnIsolate, QelDftAnnotationIsolateAdapt);

 protected:
  QelResult GetIsolateType(QelDrwAnnotationType&) override { return kQelFail; }

  // Nothing is returned, so each step that fails is passed over and the next one still runs; one
  // stubborn cell does not keep the others, or the table's links, from being treated.
  void IsolateOwnData() override {
    const QelIDftTable_var table = this;
    const QelIDrwTableModel_var model = this;
    if (!QEL_CHECK_HANDLE(table && model)) return;
    const auto isolate = [](QelResult step) { QelGoOn(step, "a table isolates as far as it can"); };
    QelListValQelBaseUnknown_var cells;
    isolate(model->GetCells(cells));
    for (const QelBaseUnknown_var& cell : cells) {
      const QelIAnnIsolate_var isolation = cell;
      if (QEL_CHECK_HANDLE(isolation))
        isolate(isolation->Isolate(QelIAnnIsolate::ModeToIsolate::All));
    }
    isolate(table->RemovePSLinks());
  }
};

/// Brings a stored table to the current annotation version, after its leaders.
class QelEDrwTableVurUpgrade : public QelEDrwAnnotationVurUpgrade {
  GLOSSMARK_CLASS(QelEDrwTableVurUpgrade, QelEDrwAnnotationVurUpgrade);

 protected:
  QelResult UpgradeSpecifics() override {
    const QelIDrwTableModel_var model = this;
    QEL_REQUIRE_HANDLE(model);
    // The model compares the version it is given with this same current version, so the value is
    // taken from the toolbox and not written out here.
    QEL_TRY(model->SetVersion(QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion()));
    return kQelOk;
  }
};

}  // namespace

QEL_BIND_BOA(DfDrwTable, QelI2DSubstituteColor, QelEDrwTable2DSubstituteColor);
QEL_BIND_BOA(DfDrwTable, QelIAnnIsolate, QelEDrwTableAnnIsolate);
QEL_BIND_BOA(DfDrwTable, QelIVurUpgrade, QelEDrwTableVurUpgrade);
