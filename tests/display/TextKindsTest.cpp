// Texts that a table holds, and kinds of other frameworks that are built on a text.

#include "QelDftTextToolbox1.h"
#include "QelDrwComplexTextVisuData.h"
#include "QelDrwTextFactory.h"
#include "QelDrwTextVisuExt.h"

#include "platform/annotation/QelAnnotationKinds.h"
#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/drafting/QelIDrwEltInView.h"
#include "tests/display/DisplayFixture.h"

namespace {

using testing::ElementsAre;

/// A table of another framework's, which only answers the interface.
class Table : public virtual QelIDftTable {
  QEL_CLASS(Table, QelBaseUnknown);

 public:
  // Each method refuses and leaves its output arguments alone. What the tests see of a cell
  // therefore comes from its having a table as parent, and not from anything that the table
  // answers.
  QelResult GetCell(int, int, const QelIID&, void**) override { return kQelNotImplemented; }
  QelResult SetCellBorder(int, int, int) override { return kQelNotImplemented; }
  QelResult GetCellBorder(int, int, int*) override { return kQelNotImplemented; }
  QelResult SetCellAlignment(int, int, int) override { return kQelNotImplemented; }
  QelResult GetCellAlignment(int, int, int*) override { return kQelNotImplemented; }
  QelResult MergeCells(int, int, int, int) override { return kQelNotImplemented; }
  QelResult UnmergeCells(int, int) override { return kQelNotImplemented; }
  QelResult GetMergeInfo(int, int, int*, int*, int*, int*, int*, int*) override {
    return kQelNotImplemented;
  }
  QelResult ClearCells(int, int, int, int) override { return kQelNotImplemented; }
  QelResult GetMergeInfos(QelRawCollint&) override { return kQelNotImplemented; }
  QelResult SetCellName(int, int, const QelUnicodeString&) override { return kQelNotImplemented; }
  QelResult GetCellName(int, int, QelUnicodeString*) override { return kQelNotImplemented; }
  QelResult SetNbRows(int) override { return kQelNotImplemented; }
  QelResult GetNbRows(int*) override { return kQelNotImplemented; }
  QelResult GetNbColumns(int*) override { return kQelNotImplemented; }
  QelResult SetNbColumns(int) override { return kQelNotImplemented; }
  QelResult SetAnchorPoint(int) override { return kQelNotImplemented; }
  QelResult GetAnchorPoint(int*) override { return kQelNotImplemented; }
  QelResult Invert(int) override { return kQelNotImplemented; }
  QelResult SetRowHeight(float, int, int) override { return kQelNotImplemented; }
  QelResult GetRowHeight(int, float*) override { return kQelNotImplemented; }
  QelResult SetColumnWidth(float, int, int) override { return kQelNotImplemented; }
  QelResult GetColumnWidth(int, float*) override { return kQelNotImplemented; }
  QelResult AddRow(int, const QelListValQelUnicodeString&) override { return kQelNotImplemented; }
  QelResult AddColumn(int, const QelListValQelUnicodeString&) override {
    return kQelNotImplemented;
  }
  QelResult RemoveRow(int) override { return kQelNotImplemented; }
  QelResult RemoveColumn(int) override { return kQelNotImplemented; }
  QelResult GetCells(QelListValQelBaseUnknown_var&) override { return kQelNotImplemented; }
  QelResult GetSizes(QelRawColldouble&, QelRawColldouble&) override { return kQelNotImplemented; }
  QelResult GetCellAlignments(QelRawCollint&) override { return kQelNotImplemented; }
  QelResult GetCellBorders(QelRawCollint&) override { return kQelNotImplemented; }
  QelResult SetNextTable(QelIDftTable*) override { return kQelNotImplemented; }
  QelResult GetNextTable(QelIDftTable**) override { return kQelNotImplemented; }
  QelResult AddPSLink(QelBaseUnknown*) override { return kQelNotImplemented; }
  QelResult RemovePSLinks() override { return kQelNotImplemented; }
  QelResult GetPSLinks(QelListValQelBaseUnknown_var&) override { return kQelNotImplemented; }
  QelResult SetCellFrameContent(int, int, QelBaseUnknown*) override { return kQelNotImplemented; }
  QelResult SetMargins(const float&, const float&) override { return kQelNotImplemented; }
  QelResult GetMargins(float*, float*) override { return kQelNotImplemented; }
  QelResult InsertRows(QelBaseUnknown*, int, int) override { return kQelNotImplemented; }
  QelResult InsertColumns(QelBaseUnknown*, int, int) override { return kQelNotImplemented; }
};

// A text kind that settles its own mirroring. GetMirror is the one call with an answer, and the
// labels are refused, so the tests depend on nothing else.
class Datum : public virtual QelIDftDatumFeature, public virtual QelIAnnMirrorable {
  QEL_CLASS(Datum, QelBaseUnknown);

 public:
  QelDftMirror GetMirror() override { return QelDftMirror::UpsideDown; }
  QelResult GetLabel(wchar_t**) override { return kQelNotImplemented; }
  QelResult GetLabel(QelUnicodeString&) override { return kQelNotImplemented; }
  QelResult SetLabel(const wchar_t*) override { return kQelNotImplemented; }
  QelResult SetLabel(const QelUnicodeString&) override { return kQelNotImplemented; }
};

// Both kinds derive from the drafting text, so their features also answer the text interfaces. The
// bindings below find a kind by its name, which has to match the one defined here.
const QelLateType& kTable = QelLateType::Define("TestTable", DfDrwText, "Test.feat");
const QelLateType& kDatum = QelLateType::Define("TestDatum", DfDrwText, "Test.feat");
QEL_BIND("TestTable", QelIDftTable, Table);
QEL_BIND("TestDatum", QelIDftDatumFeature, Datum);
// The datum needs this second binding for its mirroring to be found; the first one only makes it a
// datum feature.
QEL_BIND("TestDatum", QelIAnnMirrorable, Datum);

class TextKinds : public DisplayFixture {
 protected:
  // Makes a feature of the given kind, adds it to the view and hands it out as a text.
  QelIDrwText_var New(const QelLateType& kind) const {
    const QelISpecObject_var feature = QelOsmSUHandler(kind).Instanciate(document.Container());
    view->GetDressUp()->AddAnnotation(feature);
    return feature;
  }

  // Builds a table in the view and a text inside it. The cell itself is not added to the view and
  // belongs to it only through the table.
  QelIDrwText_var NewCell(const QelUnicodeString& string) const {
    const QelISpecObject_var table = New(kTable);
    QelIDrwText_var cell = QelDrwTextFactory::CreateIsolatedText(table.Get());
    // Storing the cell under a child attribute is what makes the table its parent, and so makes
    // the text a cell.
    QelISpecAttrAccess_var(table)->SetSpecObject(table->AddAttribute("Cell", kQelChildAttr), cell);
    // The string comes last, when the cell already has its table.
    cell->SetString(string, 0, 1);
    return cell;
  }
};

TEST_F(TextKinds, ACellIsWrappedByItsTableAndHasNoFrameOrAngleOfItsOwn) {
  const QelIDrwText_var cell = NewCell(u"Break all edges");
  // The width has to come through the toolbox as the table would set it, because the cell's own
  // SetWrapping answers kQelFalse and changes nothing, as the two lines below show.
  QelDftTextToolbox1::ValuateWrappingWidth(cell.Get(), QelDrwWrappingMode::Fixed, 24);
  EXPECT_EQ(cell->SetWrapping(QelDrwWrappingMode::None, 0), kQelFalse);
  cell->SetTextProperty(QelDrwTextProperty::Size, 0, 0, 3.5);
  // The angle and the frame are set on purpose, so that the drawing can be seen to ignore both.
  cell->SetOrientation(90);
  AddFrame(cell, QelDrwFrameType::Rectangle);

  // A frame would show up as a second child in the rep.
  EXPECT_THAT(KindsIn(*RepOf(cell)), ElementsAre("QelDrwComplexTextRep"));
  const Recorder drawn(cell);
  EXPECT_THAT(drawn.Strings(), ElementsAre(u"Break all", u"edges"));
  // The up vector is still vertical and 3.5 long, so the 90 degrees had no effect while the size
  // did.
  EXPECT_THAT(drawn.FindText(u"edges").up, IsAt(0, 3.5));
}

TEST_F(TextKinds, AResetCellKeepsNeitherItsStringNorItsRunFrame) {
  const QelIDrwText_var cell = NewCell(u"12");
  // The range 0 to 0 puts the run frame on the whole string.
  cell->SetTextProperty(QelDrwTextProperty::Frame, 0, 0, 1);
  EXPECT_EQ(QelDftTextToolbox1::ResetTextContent(cell.Get()), kQelOk);
  EXPECT_EQ(StringOf(cell), "");

  // A fresh string gives the property some characters to apply to; a frame that outlived the reset
  // would read back as 1.
  cell->SetString(u"new", 0, 1);
  // Starts at -1 so that an output left untouched cannot pass for the expected 0.
  int frame = -1, uniform = 0;
  EXPECT_EQ(cell->GetTextProperty(QelDrwTextProperty::Frame, 0, 0, frame, uniform), kQelOk);
  EXPECT_EQ(frame, 0);

  // A view is no text, so the toolbox finds no handler for it and reports one failed check.
  EXPECT_EQ(QelDftTextToolbox1::ResetTextContent(view.Get()), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks("NULL handler"), 1);
}

TEST_F(TextKinds, AKindThatDecidesItsMirroringKeepsItsAngle) {
  // The view is turned by 45 degrees, so an angle that took the view into account would differ
  // from the one set on the text.
  MakeUp()->SetAngle(QelPIBY4);
  const QelIDrwText_var datum = New(kDatum);
  // Upside down on purpose: an angle that was corrected for reading would not come back as 180
  // degrees.
  datum->SetOrientation(180);

  QelDrwComplexTextVisuData data;
  ASSERT_EQ(QelDrwTextVisuExt::FillVisuData(datum.Get(), data, /*full=*/true), kQelOk);
  EXPECT_EQ(data.annotationKind, QelDrwTextKind::DatumFeature);
  // Comes from Datum::GetMirror and not from a parameter of the text, as none is set here.
  EXPECT_EQ(data.mirror, QelDrwMirrorCode::UpsideDown);
  // The angle is in radians: 180 degrees is 4 times a quarter of pi, with neither the turn of the
  // view nor a flip added.
  EXPECT_NEAR(data.textAngle, 4 * QelPIBY4, 1e-6);
}

}  // namespace
