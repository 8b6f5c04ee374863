/*
 * Sets up a drawing with one view and an assembly, makes a bill of material table from them, and
 * reads the results back as plain vectors and strings that a test can compare. MakeAssembly has to
 * come first: it sets the root product that AddPart, NewBOMTable and Bill work on. The static
 * readers depend only on the table or representation passed to them.
 */
#pragma once

#include "QelIAnnBOMRepresentation.h"
#include "QelIAnnFactory.h"

#include "host/DraftingDocument.h"
#include "platform/annotation/QelIAnnBOM.h"
#include "platform/annotation/QelIDftTable.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/annotation/QelIProduct.h"
#include "platform/knowledge/QelIUjoParm.h"

/// An assembly whose components show a number, a part number and a quantity, and the bill of
/// material that a table of a view shows of it.
class BomTest : public testing::Test {
 protected:
  /// An assembly of `count` parts "P1", "P2", ..., whose "Number" is their position.
  void MakeAssembly(int count, const QelListValQelUnicodeString& properties = {
                                   u"Number", u"Part Number", u"Quantity"}) {
    root = QelProductServices::CreateRoot(document.Container(), u"ASM");
    QelRawCollint widths;
    // Each property needs a width of its own; the three default ones get 4, 8 and 12, so a
    // mixed-up column can be noticed.
    for (int k = 1; k <= properties.Size(); ++k) widths.Append(4 * k);
    QelIAsmBom_var(root)->SetProperties(properties, widths);
    QelIAsmBom_var(root)->SetRecapProperties({u"Part Number", u"Quantity"}, {8, 4});
    for (int k = 1; k <= count; ++k) AddPart(k);
  }

  // Can also be called after MakeAssembly to let the assembly grow. AddPart(3) adds "P3" with the
  // number "3" and the quantity "1".
  QelIProduct_var AddPart(int k) {
    const QelUnicodeString number = QelUnicodeString::FromNumber(k);
    const QelIProduct_var part = QelProductServices::AddComponent(root, u"P" + number);
    QelProductServices::SetProperty(part, u"Number", number);
    QelProductServices::SetProperty(part, u"Quantity", u"1");
    return part;
  }

  QelIDftTable_var NewBOMTable() {
    const double position[2] = {20, 200};
    QelIDftTable_var table;
    // EXPECT is used because ASSERT cannot return from a function with a result; after a failure
    // the test goes on with whatever the table variable holds.
    EXPECT_EQ(QelIAnnFactory_var(view)->CreateBOMTable(position, root.Get(), table), kQelOk);
    return table;
  }

  QelIAnnBOM_var Bill() const {
    QelIAnnBOM_var bom;
    QelIAnnBOMs_var(document.Drawing())->GetBOM(root.Get(), bom);
    return bom;
  }

  static QelUnicodeString Text(const QelIDftTable_var& table, int row, int column) {
    QelIDrwText_var text;
    table->GetCell(row, column, QelIDrwText::kIID, reinterpret_cast<void**>(text.Out()));
    QelUnicodeString string;
    // A cell that yields no text interface reads as an empty string, so it looks the same as an
    // empty text.
    if (text) text->GetString(string, 0, 0);
    return string;
  }

  static std::vector<std::string> Column(const QelIDftTable_var& table, int column) {
    int rows = 0;
    table->GetNbRows(&rows);
    std::vector<std::string> texts;
    for (int row = 1; row <= rows; ++row) texts.push_back(Text(table, row, column).ToUtf8());
    return texts;
  }

  static std::vector<int> RowIDs(const QelIAnnBOMRepresentation_var& items) {
    QelRawCollint ids;
    items->GetRowIDs(ids);
    return ids.Items();
  }

  static std::vector<std::string> ColumnIDs(const QelIAnnBOMRepresentation_var& items) {
    QelListValQelUnicodeString ids;
    items->GetColumnIDs(ids);
    std::vector<std::string> names;
    for (const QelUnicodeString& id : ids) names.push_back(id.ToUtf8());
    return names;
  }

  static std::pair<int, int> Items(const QelIAnnBOMRepresentation_var& items) {
    int first = 0, last = 0;
    items->GetFirstBOMItem(first);
    items->GetLastBOMItem(last);
    return {first, last};
  }

  // The order of these members matters: the view is made from the document, so the document must
  // be declared first, and it is destroyed last, after the root and the view are released.
  DraftingDocument document;
  QelIView_var view = document.AddView();
  QelIProduct_var root;
};
