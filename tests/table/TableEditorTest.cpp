/*
 * Checks how a table's editor selects cells, edits rows, columns and merges by that selection, and
 * tells others about it. Watch wires a selection observer and a callback for modify events to one
 * shared log, so a single ElementsAre proves both who was told and in which order. Tests call
 * Watch before they use the editor, because it sets the editor and observer, and they often clear
 * the log just before the step whose messages they check. Selected then reads the range and the
 * focus back, counted from 1.
 */
#include "QelIAnnTableModelObservable.h"
#include "QelIDftTableEditor.h"

#include "platform/visu/QelIModelEvents.h"
#include "tests/table/PublicTableFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes what it hears into a shared log.
class Observer : public virtual QelIDrwSelectionObserver, public virtual QelIAnnTableModelListener {
  QEL_CLASS(Observer, QelBaseUnknown);

 public:
  // The log is kept by reference, so it must outlive the observer.
  Observer(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}

  QelResult OnSelectionChanged() override {
    log_.push_back(name_);
    // The hook runs while the editor is still telling its observers, after the entry is written,
    // so a test can change the list of observers in the middle of a round.
    if (onTold) onTold();
    return kQelOk;
  }
  QelResult OnEvent1() override { return kQelOk; }
  QelResult OnEvent2() override { return kQelOk; }
  // Of the three model events this one alone is logged, so it is the one that the column width
  // test can place in the order.
  QelResult OnEvent3() override {
    log_.push_back("listener");
    return kQelOk;
  }

  std::function<void()> onTold;

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

}  // namespace

QEL_IMPLEMENTS(Observer, QelIDrwSelectionObserver);
QEL_IMPLEMENTS(Observer, QelIAnnTableModelListener);

namespace {

class TableEditorTest : public PublicTableTest {
 protected:
  // Subscribes after the table has been made, so nothing from its creation reaches the log. The
  // callback is set on the table itself and keeps just the notifications whose class name contains
  // "Modify".
  void Watch(const QelIDftTable_var& table) {
    editor = table.Get();
    observer = QelMake<Observer>(log, "observer");
    editor->AddSelectionObserver(observer.Get());
    AddCallback(&listener, table.Get(), QelNotificationDispatcher::GetConnexion(),
                [this](QelBaseUnknown&, const QelNotification& news) {
                  if (std::string_view(news.IsA()).find("Modify") != std::string_view::npos) {
                    log.push_back("modify");
                  }
                });
  }

  // Field order matters for the braces in the tests: {2, 1, 4, 3, 4, 3} is rows 2 to 4, columns 1
  // to 3, focus on (4, 3). The stream operator makes a failed comparison readable.
  struct Selection {
    int firstRow, firstColumn, lastRow, lastColumn, focusRow, focusColumn;
    friend bool operator==(const Selection&, const Selection&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Selection& s) {
      return out << "rows " << s.firstRow << "-" << s.lastRow << ", columns " << s.firstColumn
                 << "-" << s.lastColumn << ", focus (" << s.focusRow << ", " << s.focusColumn
                 << ")";
    }
  };

  Selection Selected() const {
    // Zeros show up if a call writes nothing, and they match no cell, since rows and columns start
    // at 1.
    Selection s{};
    editor->GetSelection(&s.firstRow, &s.firstColumn, &s.lastRow, &s.lastColumn);
    editor->GetFocus(&s.focusRow, &s.focusColumn);
    return s;
  }

  // Declared before observer, so that it is destroyed after the fixture has let go of the observer
  // that writes to it.
  std::vector<std::string> log;
  QelBaseUnknown listener;
  QelIDftTableEditor_var editor;
  QelRef<Observer> observer;
};

TEST_F(TableEditorTest, TwoCornersSpanABlockWithTheFocusOnTheFirst) {
  Watch(NewTable(5, 4));
  // The corners come in reverse: the range is sorted to rows 2-4 and columns 1-3, while the focus
  // stays on the corner given first.
  ASSERT_EQ(editor->SelectCells(4, 3, 2, 1), kQelOk);
  EXPECT_EQ(Selected(), (Selection{2, 1, 4, 3, 4, 3}));
  EXPECT_THAT(log, ElementsAre("observer"));
  // The same block from another corner moves the focus and tells nobody.
  ASSERT_EQ(editor->SelectCells(2, 1, 4, 3), kQelOk);
  EXPECT_EQ(Selected(), (Selection{2, 1, 4, 3, 2, 1}));
  EXPECT_THAT(log, ElementsAre("observer"));
  // The focus is already on (2, 1), yet SetFocus tells the observer, unlike the SelectCells call
  // above.
  ASSERT_EQ(editor->SetFocus(2, 1), kQelOk);
  EXPECT_THAT(log, ElementsAre("observer", "observer"));
  // Row 5 exists in the table but lies outside the selected rows 2-4, so the focus is refused with
  // one failed check.
  EXPECT_EQ(editor->SetFocus(5, 1), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks("focus cell is out"), 1);
}

TEST_F(TableEditorTest, ASelectionGrowsToTheMergedBlocksItTouches) {
  const QelIDftTable_var table = NewTable(3, 3);
  Watch(table);
  // Merges two rows by two columns from (2, 2). Selecting (3, 3) alone then yields the whole
  // block, with the focus moved to its first cell.
  ASSERT_EQ(table->MergeCells(2, 2, 2, 2), kQelOk);
  ASSERT_EQ(editor->SelectCells(3, 3, 3, 3), kQelOk);
  EXPECT_EQ(Selected(), (Selection{2, 2, 3, 3, 2, 2}));
}

TEST_F(TableEditorTest, RowsAndColumnsAreSelectedWholeOrNotAtAll) {
  Watch(NewTable(4, 3));
  ASSERT_EQ(editor->SelectRows(3, 1), kQelOk);
  EXPECT_EQ(Selected(), (Selection{1, 1, 3, 3, 3, 1}));
  // A refused range also drops the selection that was there before, here rows 1-3.
  EXPECT_EQ(editor->SelectRows(0, 2), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks("Invalid inputs: see"), 1);
  EXPECT_FALSE(editor->HasSelection());
  ASSERT_EQ(editor->SelectColumns(2, 3), kQelOk);
  EXPECT_EQ(Selected(), (Selection{1, 2, 4, 3, 1, 2}));
  log.clear();
  editor->UnselectAll();
  // Nothing is left to unselect the second time, so the log gets one entry and not two.
  editor->UnselectAll();
  EXPECT_THAT(log, ElementsAre("observer"));
}

TEST_F(TableEditorTest, InsertedRowsComeBeforeTheSelectionWhichStays) {
  const QelIDftTable_var table = NamedTable(5, 2);
  Watch(table);
  ASSERT_EQ(editor->SelectRows(2, 4), kQelOk);
  log.clear();
  // Three rows are selected, so three are inserted: 5 + 3 = 8, and the old row 2 moves to row 5.
  // The selection keeps its numbers 2-4 and so now covers the new rows.
  ASSERT_EQ(editor->InsertRows(), kQelOk);
  EXPECT_EQ(Rows(table), 8);
  EXPECT_EQ(Text(table, 5, 1), u"2.1");
  EXPECT_EQ(Selected(), (Selection{2, 1, 4, 2, 2, 1}));
  EXPECT_THAT(log, ElementsAre("modify", "observer"));
  editor->UnselectAll();
  // Without a selection one row is added at the end: the old row 5 is still at 8 and the new one
  // is row 9.
  ASSERT_EQ(editor->InsertRows(), kQelOk);
  EXPECT_EQ(Rows(table), 9);
  EXPECT_EQ(Text(table, 8, 1), u"5.1");
}

TEST_F(TableEditorTest, RemovingRowsSelectsTheRowThatTakesTheirPlace) {
  const QelIDftTable_var table = NamedTable(5, 2);
  Watch(table);
  EXPECT_EQ(editor->RemoveRows(), kQelFail);
  EXPECT_EQ(Rows(table), 5);
  ASSERT_EQ(editor->SelectRows(4, 5), kQelOk);
  // After rows 4 and 5 are gone no row 4 exists, so the selection falls back to the last row, 3.
  ASSERT_EQ(editor->RemoveRows(), kQelOk);
  EXPECT_EQ(Rows(table), 3);
  EXPECT_EQ(Selected(), (Selection{3, 1, 3, 2, 3, 1}));
  editor->SelectAll();
  // Even with every row selected, one row remains and is selected.
  ASSERT_EQ(editor->RemoveRows(), kQelOk);
  EXPECT_EQ(Rows(table), 1);
  EXPECT_EQ(Selected(), (Selection{1, 1, 1, 2, 1, 1}));
}

TEST_F(TableEditorTest, AMergeTellsTheObserversAfterItsEventAndAnInversionEmptiesFirst) {
  const QelIDftTable_var table = NewTable(3, 3);
  Watch(table);
  editor->SelectCells(1, 1, 2, 2);
  log.clear();
  ASSERT_EQ(editor->MergeCells(), kQelOk);
  // The nine values run row by row, so the four that are not zero belong to rows 1-2 of columns
  // 1-2.
  EXPECT_THAT(Merges(table), ElementsAre(12, 9, 0, 6, 3, 0, 0, 0, 0));
  EXPECT_THAT(log, ElementsAre("modify", "observer"));
  log.clear();
  // The selection is emptied before the table changes, hence the observer comes ahead of the
  // modify event, the reverse of a merge.
  ASSERT_EQ(editor->Invert(1), kQelOk);
  EXPECT_FALSE(editor->HasSelection());
  EXPECT_THAT(log, ElementsAre("observer", "modify"));
}

TEST_F(TableEditorTest, AColumnWidthTellsTheModelListenersBeforeItsEvent) {
  const QelIDftTable_var table = NewTable(2, 3);
  Watch(table);
  // The same object now listens twice, as model listener and as selection observer, and logs a
  // different word for each role.
  QelIAnnTableModelObservable_var(table)->AddListener(observer.Get());
  editor->SelectColumns(2, 3);
  log.clear();
  ASSERT_EQ(editor->SetColumnsWidth(12), kQelOk);
  EXPECT_THAT(log, ElementsAre("listener", "modify", "observer"));
  float width = 0;
  table->GetColumnWidth(3, &width);
  EXPECT_EQ(width, 12);
}

TEST_F(TableEditorTest, GoneObserversAreDroppedAndAnObserverRemovedWhileToldIsStillTold) {
  const QelIDftTable_var table = NewTable(3, 3);
  Watch(table);
  auto second = QelMake<Observer>(log, "second");
  auto gone = QelMake<Observer>(log, "gone");
  const auto mute = QelMake<QelBaseUnknown>();
  // This object has no selection interface, and adding it must not disturb the others.
  editor->AddSelectionObserver(mute.Get());
  editor->AddSelectionObserver(gone.Get());
  editor->AddSelectionObserver(second.Get());
  editor->AddSelectionObserver(second.Get());
  // Drops the sole reference: the editor does not keep its observers alive, so this one must
  // vanish from the list and not be called.
  gone.Reset();
  // The first observer removes the second during the round. The second is still told in that
  // round, and once although it was added twice, but not in the next.
  observer->onTold = [&] { editor->RemoveSelectionObserver(second.Get()); };
  editor->SelectAll();
  EXPECT_THAT(log, ElementsAre("observer", "second"));
  log.clear();
  observer->onTold = nullptr;
  editor->UnselectAll();
  EXPECT_THAT(log, ElementsAre("observer"));
}

TEST_F(TableEditorTest, EditsOutsideTheTableAreRefused) {
  const QelIDftTable_var table = NewTable(3, 3);
  Watch(table);
  editor->SelectRows(3, 3);
  // The row is removed on the table and not through the editor, so the selection still names row 3
  // of a table with two rows.
  table->RemoveRow(3);
  EXPECT_FALSE(editor->IsSelectionValid());
  EXPECT_EQ(editor->MergeCells(), kQelFail);
  EXPECT_EQ(editor->UnmergeCells(), kQelUnexpected);
  EXPECT_GE(TakeFailedChecks(), 2);
  // The one entry comes from SelectRows, so the refused edits told nobody.
  EXPECT_THAT(log, ElementsAre("observer"));
}

}  // namespace
