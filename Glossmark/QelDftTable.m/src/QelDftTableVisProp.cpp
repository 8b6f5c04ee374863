// The graphic properties of a table: its colour goes to the selected cells, or to every cell and
// the table; its display properties reach the cell texts, whose reps follow.

#include "QelIDftTableEditor.h"

#include "platform/annotation/QelIDftTable.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/visu/QelILineicGraphicProperties.h"
#include "platform/visu/QelIModelEvents.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

using Type = QelVisPropertyType;
using Sub = QelVisSubElement;
using Geometry = QelVisGeometry;

bool IsColor(Type type) { return type == Type::Color || type == Type::All; }
/// The properties that the cell texts' reps must follow.
bool IsDisplay(Type type) {
  return type == Type::Layer || type == Type::Show || type == Type::Pick;
}

bool HasSelection(QelBaseUnknown* table) {
  const QelIDftTableEditor_var editor = table;
  return QEL_CHECK_HANDLE(editor) && editor->HasSelection();
}

/// Each cell of the block, row by row, asked for `Interface`; a cell that cannot be had is a
/// failed check and is passed over. `visit` answers a result: the first failure is answered once
/// every cell has been visited.
template <class Interface, class Visit>
QelResult ForEachCell(QelIDftTable& table, int firstRow, int firstColumn, int lastRow,
                      int lastColumn, Visit visit) {
  // The cell texts are read once, in place of a look-up for each, when the table holds them all.
  int rows = 0;
  int columns = 0;
  // Counts that cannot be read give no list: each cell is then looked up alone.
  for (const QelResult count : {table.GetNbRows(&rows), table.GetNbColumns(&columns)})
    QelGoOn(count, "without the counts each cell is looked up alone");
  QelListValQelBaseUnknown_var texts;
  const QelISpecAttrAccess_var access = &table;
  if (!access ||
      access->GetListSize(QelKeySetDraftCatalog::GetKeyDrwTableCellList()) !=
          std::int64_t{rows} * columns ||
      QelFailed(table.GetCells(texts)) || texts.Size() != std::int64_t{rows} * columns) {
    texts.RemoveAll();
  }
  QelResult result = kQelOk;
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column) {
      QelHandle<Interface> cell;
      if (!texts.IsEmpty() && row >= 1 && row <= rows && column >= 1 && column <= columns) {
        cell = QelHandle<Interface>(texts[(row - 1) * columns + column]);
      } else {
        QelGoOn(table.GetCell(row, column, Interface::kIID, reinterpret_cast<void**>(cell.Out())),
                "a cell that cannot be had is passed over");
      }
      if (!QEL_CHECK_POINTER(cell)) continue;
      if (const QelResult visited = visit(*cell); QelFailed(visited) && QelSucceeded(result)) {
        result = visited;
      }
    }
  }
  return result;
}

template <class Interface, class Visit>
QelResult ForEveryCell(QelIDftTable& table, Visit visit) {
  int rows = 0;
  int columns = 0;
  QEL_TRY(table.GetNbRows(&rows));
  QEL_TRY(table.GetNbColumns(&columns));
  return ForEachCell<Interface>(table, 1, 1, rows, columns, visit);
}

}  // namespace

/// The lines of a table take a colour, type or thickness only while no cell is selected.
class QelDrwTableGraphicProp : public QelExtILineicGraphicProperties {
  GLOSSMARK_CLASS(QelDrwTableGraphicProp, QelExtILineicGraphicProperties);

 public:
  void SetColor(int red, int green, int blue) override {
    if (!HasSelection(this)) QelExtILineicGraphicProperties::SetColor(red, green, blue);
  }
  void SetThickness(int thickness) override {
    if (!HasSelection(this)) QelExtILineicGraphicProperties::SetThickness(thickness);
  }
  void SetLineType(int lineType) override {
    if (!HasSelection(this)) QelExtILineicGraphicProperties::SetLineType(lineType);
  }
};

/// Sub-element `Texts` stands for the selected cells, `Shapes` for the table without its cells.
class QelDftTableVisProp : public QelExtIVisProperties {
  GLOSSMARK_CLASS(QelDftTableVisProp, QelExtIVisProperties);

 public:
  QelResult SetPropertiesAtt(const QelVisPropertiesValues& values, Type type, Geometry geometry,
                             Sub sub) override;
  QelResult GetPropertiesAtt(QelVisPropertiesValues& values, Type type, Geometry geometry,
                             Sub sub) override;
  /// Black, solid and thin.
  QelResult GetStandardProperties(QelVisPropertiesValues& values, Type type,
                                  Geometry geometry) override {
    QEL_TRY(QelExtIVisProperties::GetStandardProperties(values, type, geometry));
    if (QelIncludes(type, Type::Color)) values.color = kQelBlack;
    if (QelIncludes(type, Type::Width)) values.width = kQelThinLine;
    if (QelIncludes(type, Type::LineType)) values.lineType = kQelSolidLine;
    return kQelStandardValue;
  }
  QelResult GetKindGeometry(Type type, Geometry& geometry, Sub& sub) override;
  QelResult IsGeometrySupported(Geometry geometry) override {
    return geometry == Geometry::General || geometry == Geometry::Lines ? kQelOk : kQelFail;
  }

 private:
  QelResult SetSelected(const QelVisPropertiesValues& values, Type type, Geometry geometry);
  QelResult SetOnEveryCell(const QelVisPropertiesValues& values, Type type, Geometry geometry);
  QelResult ReadCellsColor(QelVisPropertiesValues& values, QelResult stored);
};

QelResult QelDftTableVisProp::SetSelected(const QelVisPropertiesValues& values, Type type,
                                          Geometry geometry) {
  const QelIDftTableEditor_var editor = this;
  const QelIDftTable_var table = this;
  QEL_REQUIRE_HANDLE(editor);
  QEL_REQUIRE_HANDLE(table);
  int firstRow = 0, firstColumn = 0, lastRow = 0, lastColumn = 0;
  QEL_TRY(editor->GetSelection(&firstRow, &firstColumn, &lastRow, &lastColumn));
  return ForEachCell<QelIVisProperties>(
      *table, firstRow, firstColumn, lastRow, lastColumn, [&](QelIVisProperties& cell) {
        return cell.SetPropertiesAtt(values, type, geometry, Sub::Whole);
      });
}

QelResult QelDftTableVisProp::SetOnEveryCell(const QelVisPropertiesValues& values, Type type,
                                             Geometry geometry) {
  const QelIDftTable_var table = this;
  QEL_REQUIRE_HANDLE(table);
  return ForEveryCell<QelIVisProperties>(*table, [&](QelIVisProperties& cell) {
    return cell.SetPropertiesAtt(values, type, geometry, Sub::Whole);
  });
}

QelResult QelDftTableVisProp::SetPropertiesAtt(const QelVisPropertiesValues& values, Type type,
                                               Geometry geometry, Sub sub) {
  QelResult result = kQelFail;
  bool onTable = sub == Sub::Shapes;
  if (sub == Sub::Texts) {
    if (IsColor(type)) return SetSelected(values, type, geometry);
    onTable = type == Type::Width || IsDisplay(type);
    if (!onTable) return kQelFail;
  } else if (sub == Sub::Whole) {
    if (IsColor(type) || type == Type::Layer || type == Type::Show) {
      QEL_TRY(SetOnEveryCell(values, type, geometry));
    }
    onTable = true;
  }
  if (onTable) result = QelExtIVisProperties::SetPropertiesAtt(values, type, geometry, Sub::Whole);
  if (IsDisplay(type)) {
    if (const QelIDftTable_var table = this) {
      // Only the display of the cells follows: the table has its properties already.
      QelGoOn(ForEveryCell<QelIDrwText>(*table,
                                        [&](QelIDrwText& cell) {
                                          QelDfsVisuEventsToolbox::DispatchModifyVisProperties(
                                              &cell, geometry, type, values);
                                          return kQelOk;
                                        }),
              "the answer is the table's own");
    }
  }
  return result;
}

QelResult QelDftTableVisProp::ReadCellsColor(QelVisPropertiesValues& values, QelResult stored) {
  const QelIDftTable_var table = this;
  if (!table) return stored;
  const QelColor own = values.color.value_or(kQelBlack).Opaque();
  bool shared = true;
  // A cell whose colour cannot be read shares none.
  QEL_TRY(ForEveryCell<QelIDrwText>(*table, [&](QelIDrwText& cell) {
    if (!shared) return kQelOk;
    int packed = 0;
    int uniform = 0;
    shared = QelSucceeded(cell.GetTextProperty(QelDrwTextProperty::Color, 0, 0, packed, uniform)) &&
             uniform != 0 && QelColor::FromWord(static_cast<std::uint32_t>(packed)).Opaque() == own;
    return kQelOk;
  }));
  return shared ? kQelOk : kQelNotUniform;
}

QelResult QelDftTableVisProp::GetPropertiesAtt(QelVisPropertiesValues& values, Type type,
                                               Geometry geometry, Sub sub) {
  const QelResult stored =
      QelExtIVisProperties::GetPropertiesAtt(values, type, geometry, Sub::Whole);
  if (!IsColor(type)) return stored;
  if (sub == Sub::Texts) {
    const QelIDrwTextProperties_var properties = this;
    if (!properties) return stored;
    unsigned red = 0, green = 0, blue = 0, alpha = 0;
    const QelResult read = properties->GetTextColor(red, green, blue, alpha);
    values.color = QelColor{static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue)};
    return read;
  }
  return sub == Sub::Whole ? ReadCellsColor(values, stored) : stored;
}

QelResult QelDftTableVisProp::GetKindGeometry(Type type, Geometry& geometry, Sub& sub) {
  QelResult result = kQelFail;
  if (type == Type::Color || type == Type::LineType || type == Type::Width) {
    geometry = Geometry::Lines;
    sub = Sub::Whole;
    result = kQelOk;
  } else if (IsDisplay(type)) {
    geometry = Geometry::General;
    sub = Sub::Whole;
    result = kQelOk;
  }
  const QelIDftTableEditor_var editor = this;
  QEL_REQUIRE_HANDLE(editor);
  if (editor->HasSelection()) sub = Sub::Texts;
  return result;
}

QEL_BIND_TIE(DfDrwTable, QelILineicGraphicProperties, QelDrwTableGraphicProp);
QEL_BIND_BOA(DfDrwTable, QelIVisProperties, QelDftTableVisProp);
