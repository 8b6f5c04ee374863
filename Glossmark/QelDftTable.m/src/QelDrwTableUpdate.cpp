/*
 * Refreshes a drawing table from what it is linked to: the bill of materials of a product
 * structure, or the strings of a table association. Both refreshes mark the table, remove the
 * pieces that follow it, record its place on the sheet and make a template text, then hand the
 * collected BOMData block to the code that inserts rows. The view must be in the block before the
 * place is worked out, and the table before the template is made, as these steps read them from
 * there.
 */
#include <cmath>
#include <set>

#include "QelDrwTableCellAccess.h"
#include "QelDrwTablePieces.h"
#include "QelIDrwTableModel.h"

#include "platform/annotation/QelIDftAnnotation.h"
#include "platform/annotation/QelIDftAnnotationFactory.h"
#include "platform/annotation/QelIDftText.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwTableAssociation.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/annotation/QelIProduct.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelIDrwEltInView.h"
#include "platform/feature/QelSpecCopy.h"
#include "platform/knowledge/QelIUjoParmFactory.h"
#include "platform/math/QelMathConstants.h"
#include "platform/object/QelIUnknownList.h"
#include "platform/system/QelBuffer.h"
#include "platform/visu/QelILineicGraphicProperties.h"

using namespace QelDrwTablePieces;

namespace {

constexpr int kBOMRowsPerPiece = 10;
// Anchors a new title and also recognises it at the next refresh: a title stored with another
// anchor would not be found, and a second one would be made.
constexpr int kTitleAnchor = 3;

QelIView_var ViewOf(const QelBaseUnknown_var& element) {
  const QelIDrwEltInView_var inView = element;
  return inView ? inView->GetView() : QelIView_var();
}

/// A copy of the cell text, unwrapped, measures the block's columns and lends its properties.
QelResult InitTemplateText(BOMData& block, const QelIDrwText_var& cell) {
  // Stays a failure unless the copy has text properties and its wrapping could be turned off, so a
  // cell (1, 1) without a text fails the whole preparation.
  QelResult result = kQelFail;
  if (cell) {
    const QelISpecObject_var copy =
        InstanciateForCopy(cell, QelAnnViewContAccessTool::GetDrwCont(cell));
    block.templateText = copy;
    const QelIDrwTextProperties_var properties = copy;
    if (properties) {
      block.textProperties = properties.Get();
      result = properties->SetWrappingWidth(QelDrwWrappingMode::None, 0.0);
    }
  }
  // The look comes from the table rather than from the cell, which is why the block must hold its
  // table by now.
  if (block.templateText && block.table) {
    const QelILineicGraphicProperties_var from = block.table, to = block.templateText;
    if (from && to) {
      int red = 0, green = 0, blue = 0;
      from->GetColor(red, green, blue);
      to->SetColor(red, green, blue);
      to->SetLineType(from->GetLineType());
      to->SetThickness(from->GetThickness());
    }
  }
  return result;
}

/// The template text of cell (1, 1), anchored as the table is.
QelResult PrepareTemplate(BOMData& block, QelIDftTable& table) {
  QEL_TRY(InitTemplateText(block, QelTableCellAs<QelIDrwText>(table, 1, 1)));
  int anchor = 1;
  QEL_TRY(table.GetAnchorPoint(&anchor));
  if (block.textProperties) QEL_TRY(block.textProperties->SetAnchorPoint(anchor));
  return kQelOk;
}

/// Removes the pieces that follow the table; 0 when there were some.
QelResult RemoveFollowingPieces(QelIDftTable& table, QelResult result) {
  // Taken before the link is cut, since the later pieces are reached through it. The table itself
  // is piece 1, so a chain of 3 removes pieces 2 and 3.
  QelList<QelIDftTable_var> chain = Chain(&table);
  if (chain.Size() < 2) return result;
  QEL_TRY(ClearNextTable(table));
  for (int k = 2; k <= chain.Size(); ++k) {
    const QelISpecObject_var feature = chain[k];
    if (feature && feature->GetFeatContainer()) RemoveTable(chain[k].Get());
  }
  return kQelOk;
}

/// The table's position, on the sheet, as where the pieces start.
/// Without a view there is no sheet to start on, and the start stays at the origin.
QelResult StartAtTable(BOMData& block, QelIDftTable& table) {
  double position[2] = {0, 0};
  if (const QelIDftAnnotation_var annotation = &table) QEL_TRY(annotation->GetPosition(position));
  if (block.view) QEL_TRY(ToSheetCoord(block, position, block.initialPosition));
  block.currentPosition[0] = block.initialPosition[0];
  block.currentPosition[1] = block.initialPosition[1];
  return kQelOk;
}

// Brings an angle in radians between -90 and 90 degrees by at most one half turn: 120 degrees
// becomes -60, -135 becomes 45, and exactly 90 stays. An input beyond 270 degrees either way would
// need more than one step.
double AngleIntoHalfTurn(double angle) {
  if (angle > QelPIBY2) return angle - QelPI;
  if (angle < -QelPIBY2) return angle + QelPI;
  return angle;
}

/// The root of the product structure, climbing the fathers.
QelIProduct_var RootOf(QelIProduct_var product) {
  // Stops the climb when the fathers form a loop: with A under B and B under A, the second visit
  // to A ends it and A is returned. A null product comes back as null.
  std::set<QelBaseUnknown*> seen;
  while (product && seen.insert(product->GetImpl()).second) {
    const QelIProduct_var father = product->GetFatherProduct();
    if (!father) break;
    product = father;
  }
  return product;
}

/// The product that an up-to-date view is generated from, when its source element stands for one.
QelISpecObject_var SourceProductOf(QelIView& view) {
  if (view.GetGenerationState() != 0) return nullptr;
  const QelIDftModelElement_var source = view.GetSourceElement();
  const QelISpecObject_var model = source ? source->GetModelObject() : nullptr;
  return model && model->IsSubTypeOf(DfQelProduct) ? model : nullptr;
}

/// Sets a title tied to the table at p3, the one an earlier update made when there is one.
QelResult PlaceTitle(QelIDftTable& table, const QelUnicodeString& title) {
  const QelIDrwAnnotationComponent_var component = &table;
  const QelIView_var view = ViewOf(component);
  const QelIDftAnnotationFactory_var factory = view;
  // A title that has nowhere to go is no failure: the table has been filled and stands without it.
  if (!component || !factory || !view->GetDressUp()) return kQelOk;
  QelMathPoint2D p1, p2, p3, p4;
  component->GetTextBox(p1, p2, p3, p4);
  for (const QelISpecObject_var& feature : view->GetDressUp()->ListAnnotations()) {
    const QelIDrwText_var text = feature;
    const QelIDrwAnnotation_var annotation = feature;
    QelBaseUnknown_var followed;
    int anchor = 0;
    // An earlier title is a text that follows this very table and has the title's anchor; the
    // position is compared after that. Whatever cannot be read rules the text out.
    if (!text || !annotation || QelFailed(annotation->GetAssociativePosition(followed)) ||
        !followed || !followed->IsEqual(component.Get()) ||
        QelFailed(text->GetAnchorPoint(anchor)) || anchor != kTitleAnchor) {
      continue;
    }
    double x = 0, y = 0;
    annotation->GetPosition(x, y);
    if (std::abs(x - p3.x) > 1e-6 || std::abs(y - p3.y) > 1e-6) continue;
    return text->SetString(title, 0, 1);
  }
  const double position[2] = {p3.x, p3.y};
  QelIDftText_var made;
  const std::wstring wide = title.ToWide();
  QEL_TRY(factory->CreateDftText(position, wide.c_str(), made.Out()));
  const QelIDrwText_var text = made;
  const QelIDrwAnnotation_var annotation = made;
  QEL_REQUIRE_HANDLE(text && annotation);
  // Anchor, position and followed table are what the search above goes by, so a change to one of
  // them here must be made there too.
  QEL_TRY(text->SetAnchorPoint(kTitleAnchor));
  annotation->SetPosition(p3.x, p3.y);
  return annotation->SetAssociativePosition(component.Get());
}

// Wraps the values as volatile string parameters, the form in which the rows are placed. Their
// order is kept, since the column count alone tells where a row ends. Without a factory the list
// is empty.
QelIUnknownList_var ValueParameters(const QelListValQelUnicodeString& values) {
  QelListValQelBaseUnknown_var cells;
  cells.Items().reserve(static_cast<std::size_t>(values.Size()));
  const QelIUjoParmFactory_var factory = QelParmDictionary::GetVolatileFactory();
  for (const QelUnicodeString& value : values) {
    if (factory) cells.Append(factory->CreateString(u"TextString", value));
  }
  return QelMake<QelIUnknownListImpl>(std::move(cells));
}

// Copies the list, which counts from 0. An unreadable item still takes its place as an empty
// string, so that the titles after it stay over their own columns.
QelListValQelUnicodeString StringsOf(const QelIDftStringList_var& list) {
  QelListValQelUnicodeString strings;
  int count = 0;
  if (list) QelGoOn(list->Count(&count), "a list that cannot count gives no strings");
  for (int k = 0; k < count; ++k) {
    QelBuffer<wchar_t> buffer;
    QelGoOn(list->Item(k, buffer.Out()), "an item that cannot be read gives an empty string");
    strings.Append(buffer ? QelUnicodeString(buffer.Get()) : QelUnicodeString());
  }
  return strings;
}

/// Fills the association's table: one table, or pieces where the rows or columns do not fit.
QelResult FillFromAssociation(BOMData& block, QelIDftTable& table,
                              const QelListValQelUnicodeString& titles,
                              const QelListValQelUnicodeString& values, int columns) {
  const QelIUnknownList_var cells = ValueParameters(values);
  // Rounds up, so that a last row may be partly filled: 7 values in 3 columns give (7 + 2) / 3 = 3
  // rows. The caller has ruled out a column count of 0.
  const int rows = (values.Size() + columns - 1) / columns;
  QelIDftTable_var output = &table;
  return QelDrwTableInsertion(block).PlaceRows(titles, cells.Get(), columns, output, rows, 0);
}

/// Marks a table as being refreshed while it lives. The refresh changes the table, and the
/// table's own build then asks for a refresh again: that one finds the mark and does nothing.
class RefreshMark {
 public:
  explicit RefreshMark(QelIDftTable& table)
      : feature_(QelISpecObject_var(&table)), taken_(!feature_ || Marked().insert(Key()).second) {}
  ~RefreshMark() {
    // A mark that was refused must leave the entry alone, as it belongs to the outer refresh that
    // is still running.
    if (feature_ && taken_) Marked().erase(Key());
  }
  RefreshMark(const RefreshMark&) = delete;
  RefreshMark& operator=(const RefreshMark&) = delete;

  /// False when a refresh of the same table is already under way.
  bool Taken() const { return taken_; }

 private:
  // The set is shared by both refreshes, so one of them under way also holds off the other on the
  // same table.
  const QelBaseUnknown* Key() const { return feature_->GetImpl(); }
  static std::set<const QelBaseUnknown*>& Marked() {
    static std::set<const QelBaseUnknown*> marked;
    return marked;
  }

  // Must stay declared before `taken_`, whose initialiser reads it through Key(): members are
  // initialised in the order of their declaration.
  QelISpecObject_var feature_;
  bool taken_;
};

}  // namespace

// Inserts the bill of the root product above the table's first link. Without links, or when the
// root has no bill, it fails before any piece is removed.
QelResult QelDrwTableServices::CalledFromUpdate(QelIDftTable* table) {
  BOMData block;
  block.positionChecks = 1;
  block.rowsPerPiece = kBOMRowsPerPiece;
  if (!table) return kQelFail;
  const RefreshMark mark(*table);
  if (!mark.Taken()) return kQelOk;
  QelListValQelBaseUnknown_var links;
  QEL_TRY(table->GetPSLinks(links));
  if (links.IsEmpty()) return kQelFail;
  const QelIProduct_var root = RootOf(QelIProduct_var(links[1]));
  if (!root || !QelIAsmBom_var(root)) return kQelFail;
  block.sourceValue = root;
  if (const QelILinkableObject_var linkable = root->GetReferenceProduct())
    block.document = linkable->GetDocument();

  int flag = 0;
  const QelIDrwTableModel_var model = table;
  if (model && QelSucceeded(model->GetGlobalFlag(flag)) && flag == 1) {
    // The present width becomes a target only when it could be read; otherwise the update mode
    // stays as the block has it.
    if (QelSucceeded(GetWidthOfTable(table, block.targetWidth))) block.updateMode = 1;
    if (const QelIDrwAnnotation_var annotation = table)
      block.angle = AngleIntoHalfTurn(annotation->GetOrientation() * QelDegreeToRadian);
  }
  block.table = table;
  if (!block.view) block.view = ViewOf(table);
  block.splitMode = 1;
  block.fixedRowsPerPiece = 0;
  block.titlesOnFirstPieceOnly = 0;
  // The views are gathered while the chain is still whole, each of them once, because the
  // following pieces are removed just below.
  std::set<QelBaseUnknown*> seen;
  for (const QelIDftTable_var& piece : Chain(table)) {
    const QelIView_var view = ViewOf(piece);
    if (view && seen.insert(view->GetImpl()).second) block.views.Append(view);
  }
  // The result matters only if the bill cannot be inserted: a failure, unless pieces were removed
  // here or the view's source gives a product below.
  QelResult result = RemoveFollowingPieces(*table, kQelFail);
  QEL_TRY(StartAtTable(block, *table));
  if (!block.view) return kQelFalse;
  // A view generated from a product shows that product's bill.
  if (const QelISpecObject_var product = SourceProductOf(*block.view)) {
    block.document = product;
    result = kQelOk;
  }
  QEL_TRY(PrepareTemplate(block, *table));
  // Where the position does not hold, the table itself goes too, and `table` must not be used
  // after that.
  if (IsValidPosition(block)) return InsertBOM(block);
  RemoveTable(table);
  return result;
}

QelResult QelDrwTableServices::UpDateAssociativeTable(QelIDftTable* table) {
  if (!table) return kQelFail;
  const RefreshMark mark(*table);
  if (!mark.Taken()) return kQelOk;
  BOMData block;
  if (!block.view) block.view = ViewOf(table);
  // Kept for a table without an association: its refresh succeeds only when there were following
  // pieces to remove.
  const QelResult removed = RemoveFollowingPieces(*table, kQelFail);
  QEL_TRY(StartAtTable(block, *table));
  block.reuseTable = 1;
  block.positionChecks = 1;
  block.table = table;
  int packed = 0;
  if (const QelIDrwTableModel_var model = table;
      model && QelSucceeded(model->GetSplitParameters(packed))) {
    // Two independent bits are packed here: 65 is 64 + 1 and sets both the split mode and the
    // fixed rows, while 64 sets the fixed rows alone.
    if (packed & 1) {
      block.splitMode = 2;
      block.titlesOnFirstPieceOnly = 0;
    }
    if (packed & (1 << 6)) block.fixedRowsPerPiece = 1;
  }
  QEL_TRY(PrepareTemplate(block, *table));
  QelListValQelBaseUnknown_var links;
  QEL_TRY(table->GetPSLinks(links));
  const QelIDrwTableAssociation_var association = links.IsEmpty() ? nullptr : links[1];
  if (!association) return QelSucceeded(removed) ? kQelOk : kQelFail;
  QelUnicodeString title;
  QelIDftStringList_var titles;
  QelListValQelUnicodeString values;
  int columns = 0;
  if (QelFailed(association->GetContents(0, title, titles, values, columns)) || !titles ||
      columns <= 0) {
    // Contents that cannot be laid out leave the cells as they are and count as success. This also
    // keeps a column count of 0 from the division into rows.
    return kQelOk;
  }
  const QelResult created = FillFromAssociation(block, *table, StringsOf(titles), values, columns);
  // Comes after the filling, since the title is placed at a corner of the table's box and the new
  // rows may change that box.
  if (QelSucceeded(created) && !title.IsEmpty()) QEL_TRY(PlaceTitle(*table, title));
  return created;
}
