/*
 * Builds drafting tables and fills them with text cells, either as new tables at a given position
 * or by refilling a table that exists. The creating calls check sizes and arguments first, obtain
 * a table feature through GetInstance, and describe what the cells hold in a Contents. CreateCells
 * then makes one prototype text, copies it once per cell in row order, and writes the row heights,
 * column widths and cell words last. A new table afterwards enters its context, takes its position
 * and is updated. Creation guards are told to keep a feature only once the steps that may fail
 * have passed.
 */
#include "QelDftTableFactoryImpl.h"

#include <optional>

#include "GlossmarkLimits.h"
#include "QelDftCreationGuard.h"
#include "QelDftTableKind.h"
#include "QelDrwTableBOMTie.h"
#include "QelDrwTableHeldCells.h"
#include "QelDrwTableWords.h"
#include "QelIDrwTableModel.h"

#include "platform/annotation/QelIDftStringList.h"
#include "platform/annotation/QelIDftTable.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDftStandardToolbox.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/drafting/QelDrwFrameType.h"
#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/drafting/QelIView.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelOsmSUHandler.h"
#include "platform/feature/QelSpecCopy.h"
#include "platform/knowledge/QelIUjoParm.h"
#include "platform/knowledge/QelIUjoParmFactory.h"
#include "platform/math/QelMathConstants.h"
#include "platform/object/QelIUnknownList.h"
#include "platform/visu/QelIModelEvents.h"
#include "platform/visu/QelIVisProperties.h"

/// What fills a table's cells, row after row: head strings, then a body of strings or of
/// parameters, each run from a new row. A cell beyond its list is empty.
struct QelDftTableFactoryImpl::Contents {
  // The four pointers are borrowed and may be null; they must outlive the CreateCells call that
  // reads them.
  QelIDftStringList* head = nullptr;
  // When both body and parameters are set, body wins, in the count as well as in the contents.
  QelIDftStringList* body = nullptr;
  QelIUnknownList* parameters = nullptr;
  // When set, this list alone fills the cells. It is indexed without a bounds check, so it must
  // hold exactly rows x columns strings.
  const QelListValQelUnicodeString* strings = nullptr;

  // A null list, or one whose count cannot be read, counts as empty and does not fail the
  // creation.
  static int Count(QelIDftStringList* list) {
    int count = 0;
    return list && QelSucceeded(list->Count(&count)) ? HeldTableListCount(count) : 0;
  }
  int BodyCount() const {
    if (body) return Count(body);
    return parameters ? HeldTableListCount(parameters->Count()) : 0;
  }
  // Division rounded up: 5 head strings in 3 columns give (5 + 2) / 3 = 2 rows, the last cell
  // staying empty. Columns must be at least 1, which callers check beforehand.
  int HeadRows(int columns) const { return (Count(head) + columns - 1) / columns; }
  /// Rows -1 takes as many as the lists fill.
  int Rows(int rows, int columns) const {
    // A given row count is returned untested, so callers pass the result to Storable. For -1, with
    // 5 head strings, 7 body strings and 3 columns, the answer is 2 + (7 + 2) / 3 = 5 rows.
    if (rows != -1) return rows;
    return HeadRows(columns) + (BodyCount() + columns - 1) / columns;
  }
};

namespace {

using Keys = QelKeySetDraftCatalog;
using Contents = QelDftTableFactoryImpl::Contents;
constexpr int kCellLayer = 0;
constexpr int kNoBlanking = 0;

// The index counts from 0. The list hands out a buffer that is copied and then released with free;
// a null list, a failed read or a null buffer gives an empty string.
QelUnicodeString Item(QelIDftStringList* list, int index) {
  wchar_t* buffer = nullptr;
  if (!list || QelFailed(list->Item(index, &buffer)) || !buffer) return {};
  QelUnicodeString string(buffer);
  std::free(buffer);
  return string;
}

/// One cell's content: a string, or a parameter that it shows.
struct CellContent {
  QelUnicodeString string;
  // When set, it takes precedence over the string in SetContent.
  QelIUjoParm_var parameter;
};

// Rows and columns count from 1, list indexes from 0. headRows is above 0 only when the row count
// was derived from the lists; with a given row count the body starts at row 1.
CellContent ContentOf(const Contents& contents, int headRows, int columns, int row, int column) {
  const int index = (row - 1) * columns + column - 1;
  if (contents.strings) return {contents.strings->Items()[static_cast<std::size_t>(index)], {}};
  if (row <= headRows) return {Item(contents.head, index), {}};
  // The body restarts at index 0 on the first row after the head: with 2 head rows and 3 columns,
  // row 3 column 1 gives (3 - 2 - 1) * 3 + 0 = 0, and row 4 column 2 gives 4.
  const int bodyIndex = (row - headRows - 1) * columns + column - 1;
  if (contents.body) return {Item(contents.body, bodyIndex), {}};
  if (!contents.parameters) return {};
  return {{}, QelIUjoParm_var(contents.parameters->Item(bodyIndex))};
}

QelResult SetContent(const QelIDrwText_var& text, const CellContent& content) {
  // A parameter that is not volatile is linked into the text; a volatile one only has its shown
  // value written as a plain string.
  if (content.parameter && !QelUjo_IsVolatile(content.parameter)) {
    return text->AddLink(0, content.parameter, QelUnicodeString());
  }
  if (content.parameter) return text->SetString(content.parameter->Show(), 0, 0);
  // An empty string needs no write: the copy stays as the prototype was.
  if (content.string.IsEmpty()) return kQelOk;
  return text->SetString(content.string, 0, 0);
}

/// Makes the cell texts of one table, copies of one prototype, and appends them to its cells.
class CellMaker {
 public:
  // The table and the container are each converted to the further interfaces used here. Those
  // conversions may yield null handles, which Make and AddActivity test at the point of use.
  CellMaker(const QelISpecObject_var& table, const QelIContainer_var& container,
            const QelISpecObject_var& prototype, float wrapping)
      : table_(table),
        cells_(table),
        events_(table),
        container_(container),
        parameters_(container),
        prototype_(prototype),
        wrapping_(wrapping) {}

  // The order matters: content and wrapping are set on the copy before it joins the table, and the
  // guard keeps it only after the last step, so that each failure on the way returns with the copy
  // not yet kept.
  QelResult Make(const CellContent& content) const {
    if (!table_ || !container_ || !prototype_) return kQelFail;
    const QelISpecObject_var copy = InstanciateForCopy(prototype_, container_);
    if (!copy) return kQelFail;
    QelDftCreationGuard guard(copy);
    const QelIDrwText_var text = copy;
    if (!text) return kQelFail;
    QEL_TRY(SetContent(text, content));
    // A column width of 0 less the margins is zero or negative and so sets no wrapping; the text
    // then keeps the prototype's mode.
    if (wrapping_ > static_cast<float>(GetDrwTolerance(QelDrwTolerance::Length))) {
      const QelIDrwTextProperties_var properties = copy;
      QEL_REQUIRE_HANDLE(properties);
      QEL_REQUIRE(QelSucceeded(properties->SetWrappingWidth(QelDrwWrappingMode::Fixed, wrapping_)));
    }
    // The copy is about to be put in the table's list, so it must not belong to another feature
    // yet.
    if (!QEL_CHECK_MSG(!copy->GetFather(), "Feature already aggregated")) return kQelFail;
    QEL_REQUIRE_HANDLE(cells_);
    // Index 0 appends. The list therefore follows the order of the calls, which CreateCells makes
    // row after row.
    QEL_REQUIRE(QelSucceeded(cells_->SetSpecObject(Keys::GetKeyDrwTableCellList(), copy, 0)));
    // The table hears what its cell dispatches, beginning with the cell's creation.
    if (events_) {
      events_->ConnectTo(copy.Get());
      events_->Dispatch(QelCreate(copy.Get()));
    }
    QEL_TRY(AddActivity(copy));
    guard.Keep();
    return kQelOk;
  }

 private:
  /// The parameter that tells whether the text is shown.
  QelResult AddActivity(const QelISpecObject_var& text) const {
    // A container that offers no parameter factory gives cells without an activity parameter, and
    // that is no failure.
    if (!parameters_) return kQelOk;
    static const QelUnicodeString kName = u"Activity";
    const QelISpecAttrAccess_var access = text;
    const QelIUjoParm_var activity = parameters_->CreateBoolean(kName, true);
    QEL_REQUIRE(access && activity);
    QEL_TRY(access->SetSpecObject(Keys::GetKeyDrwAnnotationComponentInactivationFlag(), activity));
    // The connection is made after the parameter is stored on the text, so that it is there to be
    // found.
    if (const QelIDrwSubscriber_var subscriber = text) QEL_TRY(subscriber->DoConnection());
    return kQelOk;
  }

  QelISpecObject_var table_;
  QelISpecAttrAccess_var cells_;
  // Optional: without it the cells are still made, but nothing is connected or dispatched.
  QelIModelEvents_var events_;
  QelIContainer_var container_;
  QelIUjoParmFactory_var parameters_;
  QelISpecObject_var prototype_;
  // The width left for text inside a column; a value within the length tolerance, or below it,
  // means no fixed wrapping.
  float wrapping_;
};

/// The new cells take the text style of the table's first one, which goes with the others.
QelResult TakeCellStyleFromFirstCell(const QelISpecObject_var& table,
                                     const QelISpecObject_var& prototype) {
  // Prepares the prototype before any copy is made. A table without cells leaves the prototype as
  // it came and still succeeds.
  const QelIDrwTextProperties_var properties = prototype;
  const QelISpecAttrAccess_var access = table;
  if (!properties || !access) return kQelFail;
  const QelAttrKey key = Keys::GetKeyDrwTableCellList();
  if (access->GetListSize(key) < 1) return kQelOk;
  // This list counts from 1, unlike the string lists above.
  if (const QelIDrwTextProperties_var first = access->GetSpecObject(key, 1)) {
    QEL_TRY(properties->SetValue(first));
    // Frame, anchor point and blanking are set after SetValue so that whatever the first cell
    // brought for them is overridden.
    QEL_TRY(properties->SetFrameType(QelDrwFrameType::None));
    QEL_TRY(properties->SetAnchorPoint(1));
    QEL_TRY(properties->SetBlanking(kNoBlanking));
  }
  // The old cells go only now, since the first of them had to be read before.
  QEL_TRY(access->Unset(key));
  return kQelOk;
}

/// Every row of one height, every column of one width, and the words of new cells.
QelResult SetUniformSizes(const QelISpecObject_var& table, int rows, int columns, float rowHeight,
                          float columnWidth) {
  const QelIDrwTableModel_var model = table;
  if (!model) return kQelFail;
  // The conversions to size_t need positive counts, which Storable has already ensured. A height
  // or width of 0 is passed on as it is when the caller gave none.
  const std::vector<float> heights(static_cast<std::size_t>(rows), rowHeight);
  const std::vector<float> widths(static_cast<std::size_t>(columns), columnWidth);
  QEL_TRY(model->SetSizeArrays(rows, heights.data(), columns, widths.data()));
  QelRawCollint words;
  // One word per cell, the product taken in size_t.
  words.Items().assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns),
                       QelDrwTableCellWord::kNewCell);
  return model->SetCellAttributes(words);
}

// Dividing the limit avoids a product that could overflow: were the limit 1000 cells, 300 columns
// would allow 1000 / 300 = 3 rows. The test of columns must come first, as it rules out a division
// by zero. A row count of -1 is refused, so it has to be resolved through Contents::Rows
// beforehand.
bool Storable(int rows, int columns) {
  return rows >= 1 && columns >= 1 && rows <= kMaxTableLines && columns <= kMaxTableLines &&
         rows <= kMaxTableCells / columns;
}

/// Fills a table with rows x columns new cells, in place of any it had.
QelResult CreateCells(const QelISpecObject_var& table, int rows, int columns,
                      const Contents& contents, bool takeStyle, float rowHeight,
                      float columnWidth) {
  // Rows may be -1 here, to be derived from the lists; columns must already be at least 1. With
  // takeStyle the first old cell lends its text style, so the old list must still be in place on
  // entry.
  const QelIDftTable_var publicTable = table;
  if (!publicTable) return kQelFail;
  float rowMargin = 0;
  float columnMargin = 0;
  QEL_TRY(publicTable->GetMargins(&rowMargin, &columnMargin));
  // GetMargins answers the horizontal margin first, and it counts on both sides: a width of 50
  // with a margin of 2 leaves 46 for the text.
  const float wrapping = columnWidth - 2 * rowMargin;
  // Must be worked out before the next line replaces the -1 in rows.
  const int headRows = rows == -1 ? contents.HeadRows(columns) : 0;
  rows = contents.Rows(rows, columns);
  // Checked before anything is created or removed, so a refused size leaves the table's cells
  // alone.
  if (!Storable(rows, columns)) return kQelFail;
  const QelIContainer_var container = table->GetFeatContainer();
  if (!container) return kQelFail;
  const QelOsmSUHandler startup(DfDrwText, kQelDraftCatalog);
  QEL_REQUIRE(startup.IsValid());
  const QelISpecObject_var prototype = startup.Instanciate(container);
  QEL_REQUIRE_HANDLE(prototype);
  // This guard is never told to keep the prototype, which serves only as the source of the copies.
  QelDftCreationGuard guard(prototype);
  // Without a first cell to follow, the cells start in the standard's text style, so that even
  // the empty run before a parameter's value is of the size that the table's texts take later.
  if (takeStyle) {
    QEL_TRY(TakeCellStyleFromFirstCell(table, prototype));
  } else {
    QelGoOn(QelDftStandardToolbox::ApplyStyle(prototype, "Text"),
            "a standard without a text style leaves the cells in the text's own defaults");
  }
  // Needed in both branches: a feature copied from a default may bring cells of its own, and the
  // maker only appends.
  QEL_TRY(QelISpecAttrAccess_var(table)->Unset(Keys::GetKeyDrwTableCellList()));
  const QelIDrwText_var prototypeText = prototype;
  QEL_REQUIRE_HANDLE(prototypeText);
  // Version and layer are set once on the prototype, before the first copy, rather than on each
  // cell.
  QEL_TRY(prototypeText->SetTextParameter(QelDrwTextParameter::Version,
                                          QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion()));
  // Each cell's copy keeps the prototype's layer.
  QEL_TRY(QelDftVisPropertiesToolbox::SetLayer(prototype.Get(), kCellLayer));
  QEL_TRY(publicTable->SetNbRows(rows));
  QEL_TRY(publicTable->SetNbColumns(columns));
  const CellMaker maker(table, container, prototype, wrapping);
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= columns; ++column) {
      QEL_TRY(maker.Make(ContentOf(contents, headRows, columns, row, column)));
    }
  }
  // Comes last, once every cell has been made and appended.
  return SetUniformSizes(table, rows, columns, rowHeight, columnWidth);
}

}  // namespace

QelResult QelDftTableFactoryImpl::CreateTable(const double position[2], int rows, int columns,
                                              double rowHeight, double columnWidth,
                                              QelIDftTable** table) {
  // The caller's pointer must be null on entry, whereas CreateFromLists clears it itself.
  if (!Storable(rows, columns) || !table || *table || !position) return kQelFail;
  if (!QelAreAdmissible(position) || !IsAdmissibleTableSize(rowHeight) ||
      !IsAdmissibleTableSize(columnWidth)) {
    return kQelInvalidArg;
  }
  QelISpecObject_var feature;
  bool fromDefault = false;
  if (QelFailed(GetInstance(feature, fromDefault)) || !feature) return kQelFail;
  QelDftCreationGuard guard(feature);
  const QelIDrwTableModel_var model = feature;
  if (!model) return kQelFail;
  QEL_TRY(model->SetVersion(QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion()));
  // CreateCells runs first, as an argument, and Place receives its result even when it failed. The
  // empty Contents leaves every cell without text.
  QEL_TRY(Place(feature, position,
                CreateCells(feature, rows, columns, {}, false, static_cast<float>(rowHeight),
                            static_cast<float>(columnWidth))));
  return guard.KeepAs(table);
}

/// After the cells are made, with `filled` their result: the table goes into its view at its
/// position. Its orientation in dittos follows the view in any case.
QelResult QelDftTableFactoryImpl::Place(const QelISpecObject_var& feature, const double position[2],
                                        QelResult filled) {
  QelResult result = filled;
  // Each step runs only if the one before succeeded, and the position is set before the update so
  // that the update works with it.
  if (QelSucceeded(result)) result = SetInContext(feature);
  if (QelSucceeded(result)) {
    if (const QelIDrwAnnotation_var annotation = feature) {
      annotation->SetPosition(position[0], position[1]);
    }
    QEL_TRY(feature->Update());
  }
  QEL_TRY(QelIDrwTableModel_var(feature)->ActivateOrientInDitto());
  return result;
}

QelResult QelDftTableFactoryImpl::CreateTableFromLists(const double position[2],
                                                       QelIDftStringList* head,
                                                       QelIDftStringList* body, int columns,
                                                       QelIDftTable** table) {
  // The values follow the order of the fields in Contents: head, body, parameters, strings.
  return CreateFromLists(position, {head, body, nullptr, nullptr}, columns, table);
}

QelResult QelDftTableFactoryImpl::CreateTableFromTextLists(const double position[2],
                                                           QelIDftStringList* head,
                                                           QelIUnknownList* parameters, int columns,
                                                           QelIDftTable** table) {
  return CreateFromLists(position, {head, nullptr, parameters, nullptr}, columns, table);
}

QelResult QelDftTableFactoryImpl::CreateFromLists(const double position[2],
                                                  const Contents& contents, int columns,
                                                  QelIDftTable** table) {
  // The result is cleared at once, so a later failure leaves the caller with null.
  if (!table) return kQelFail;
  *table = nullptr;
  // The columns are tested before Contents::Rows divides by them.
  if (columns < 1 || columns > kMaxTableLines ||
      (!contents.head && !contents.body && !contents.parameters) || !position) {
    return kQelFail;
  }
  if (!Storable(contents.Rows(-1, columns), columns)) return kQelFail;
  if (!QelAreAdmissible(position)) return kQelInvalidArg;
  QelISpecObject_var feature;
  bool fromDefault = false;
  if (QelFailed(GetInstance(feature, fromDefault)) || !feature) return kQelFail;
  QelDftCreationGuard guard(feature);
  const QelIDrwTableModel_var model = feature;
  // Without its model a table of parameters fails as a plain creation does.
  if (contents.parameters && !model) return kQelFail;
  QEL_REQUIRE_HANDLE(model);
  QEL_TRY(model->SetVersion(QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion()));
  // Rows are derived from the lists and no sizes are given, so nothing wraps. Only a table that
  // came from a default lends the style of its first cell.
  QEL_TRY(Place(feature, position,
                CreateCells(feature, -1, columns, contents, fromDefault, 0.0F, 0.0F)));
  return guard.KeepAs(table);
}

// Refills an existing table. Rows may be -1 to take as many as the lists fill, and a null height
// or width is taken as 0.
QelResult QelDftTableFactoryImpl::InsertCells(QelBaseUnknown* table, int rows, int columns,
                                              QelIDftStringList* head, QelIDftStringList* body,
                                              QelIUnknownList* parameters, const float* rowHeight,
                                              const float* columnWidth) {
  const QelISpecObject_var feature = table;
  if (!table || columns < 1 || columns > kMaxTableLines) return kQelFail;
  if ((rowHeight && !IsAdmissibleTableSize(*rowHeight)) ||
      (columnWidth && !IsAdmissibleTableSize(*columnWidth))) {
    return kQelInvalidArg;
  }
  const Contents contents{head, body, parameters, nullptr};
  if (!Storable(contents.Rows(rows, columns), columns)) return kQelFail;
  if (const QelISpecAttrAccess_var access = table) {
    // The cell list is not among these keys: CreateCells still reads the style of its first cell
    // and then clears it. New sizes and words are written at the end by SetUniformSizes.
    for (const QelAttrKey key :
         {Keys::GetKeyDrwTableCellAttributeList(), Keys::GetKeyDrwTableSizeColRowList(),
          Keys::GetKeyDrwTableColSize(), Keys::GetKeyDrwTableRowSize()}) {
      // A key that the table never had has nothing to unset.
      if (access->HasValue(key)) QEL_TRY(access->Unset(key));
    }
    QEL_TRY(access->SetInteger(Keys::GetKeyDrwTableInvertAtt(), 0));
  }
  if (const QelIDrwTableModel_var model = table) {
    QEL_TRY(model->SetVersion(QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion()));
  }
  if (!feature) return kQelFail;
  return CreateCells(feature, rows, columns, contents, true, rowHeight ? *rowHeight : 0.0F,
                     columnWidth ? *columnWidth : 0.0F);
}

QelResult QelDftTableFactoryImpl::CreateTableFromStrings(const double position[2], int rows,
                                                         int columns,
                                                         const QelListValQelUnicodeString& strings,
                                                         QelIDftTable_var& table) {
  table.Reset();
  // The count must match exactly because ContentOf indexes without a check: 3 rows of 4 columns
  // need 12 strings, and index 5 lands in row 2, column 2. The product is taken in long long.
  if (!QEL_CHECK(Storable(rows, columns) && position &&
                 strings.Size() == static_cast<long long>(rows) * columns)) {
    return kQelInvalidArg;
  }
  if (!QelAreAdmissible(position)) return kQelInvalidArg;
  QelISpecObject_var feature;
  bool fromDefault = false;
  if (!QEL_CHECK_MSG(QelSucceeded(GetInstance(feature, fromDefault)) && feature,
                     "New instance creation falied")) {
    return kQelFail;
  }
  QelDftCreationGuard guard(feature);
  const QelIDrwTableModel_var model = feature;
  QEL_REQUIRE_HANDLE(model);
  QEL_TRY(model->SetVersion(QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion()));
  QEL_TRY(model->ActivateOrientInDitto());
  const Contents contents{nullptr, nullptr, nullptr, &strings};
  QEL_TRY(CreateCells(feature, rows, columns, contents, false, 0.0F, 0.0F));
  {
    // Copies of one prototype with plain strings, the cells take the table's style alike.
    const QelDrwTableAlikeCells alike(feature.Get());
    // The block ends the alike state right after this call, before the table is positioned and
    // updated.
    QEL_REQUIRE(QelSucceeded(SetInContext(feature)));
  }
  const QelIDrwAnnotation_var annotation = feature;
  QEL_REQUIRE_HANDLE(annotation);
  annotation->SetPosition(position[0], position[1]);
  QEL_TRY(feature->Update());
  // Assigned only after every step has succeeded; until then the caller's handle stays empty.
  table = guard.Keep();
  return kQelOk;
}

// Success can come with a null feature, so callers test both the result and the handle. Only a
// table taken from a default has a BOM tie dropped.
QelResult QelDftTableFactoryImpl::GetInstance(QelISpecObject_var& feature, bool& fromDefault) {
  QEL_TRY(QelDftKindFactory::GetInstance(feature, fromDefault));
  if (!fromDefault || !feature) return kQelOk;
  // Covers the feature while the tie is being dropped; callers set up their own guard once it is
  // handed back.
  QelDftCreationGuard guard(feature);
  QEL_TRY(QelDropBOMTie(feature));
  feature = guard.Keep();
  return kQelOk;
}

// Answers kQelOk whatever the toolbox returns, so a missing style does not stop the creation.
QelResult QelDftTableFactoryImpl::ApplyStyle(const QelISpecObject_var& feature) {
  QelGoOn(QelDftStandardToolbox::ApplyStyle(feature, kTableKind.style.type),
          "a standard without a table style leaves the table in its own defaults");
  return kQelOk;
}

QelDrwGenericFactory::Startup QelDftTableFactoryImpl::GetInitSUH() const {
  return {DfDrwTable, kQelDraftCatalog};
}
