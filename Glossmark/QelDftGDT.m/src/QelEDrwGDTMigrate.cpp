// Turns a frame of the earlier late type into a current one, in a view or among the defaults.

#include "QelDftCreationGuard.h"
#include "QelDftGDTEarlierType.h"
#include "QelDftGDTFactory.h"
#include "QelDftGDTGlyphs.h"
#include "QelDrwMigrateExt.h"

#include "platform/annotation/QelIDftAnnotationFactory.h"
#include "platform/annotation/QelIDftGDT.h"
#include "platform/annotation/QelIDftLeader.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDrwGDT.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelIDrwDefaultContainer.h"
#include "platform/drafting/QelIDrwEltInView.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelOsmSUHandler.h"
#include "platform/visu/QelIModelEvents.h"

namespace {

/// The upper and lower texts are boxes 0 and 1 of row 0.
constexpr int kLastTextOfRowZero = 1;

// The temporary wide string lives until the end of the whole call expression, so the pointer stays
// valid while SetString runs.
QelResult SetText(const QelIDftTextRange_var& range, const QelUnicodeString& text) {
  QEL_REQUIRE_HANDLE(range);
  return range->SetString(text.ToWide().c_str());
}

// The result of GetValue is not looked at; the variables start as None and empty, and these values
// stand for whatever the call leaves unset.
QelUnicodeString ValueText(QelIDrwGDT& earlier, int row) {
  QelDrwGDTValueType type = QelDrwGDTValueType::None;
  QelUnicodeString value;
  QelDrwGDTModifier modifier = QelDrwGDTModifier::None;
  earlier.GetValue(row, type, value, modifier);
  return QelDftGDTGlyphs::Compose(type, value, modifier);
}

// The boxes after the first carry no value type, so None is passed to the composition.
QelUnicodeString BoxText(QelIDrwGDT& earlier, int row, int box) {
  QelUnicodeString value;
  QelDrwGDTModifier modifier = QelDrwGDTModifier::None;
  earlier.GetString(row, box, value, modifier);
  return QelDftGDTGlyphs::Compose(QelDrwGDTValueType::None, value, modifier);
}

/// Row 0 empties the upper and lower texts; each other row takes its type and its boxes. A stored
/// type that the new frame does not take gives no symbol, as a stored document is not refused; a
/// text that cannot be copied fails the migration.
QelResult CopyRows(QelIDrwGDT& earlier, QelIDftGDT& frame) {
  // Runs from 0 up to and including the row count: a frame of two rows passes through 0, 1 and 2.
  for (int row = 0; row <= earlier.GetNbRow(); ++row) {
    QelTakeEarlierToleranceType(frame, row, earlier.GetType(row));
    // This is the index of the last box, not a count: 2 means boxes 0, 1 and 2, and a negative
    // index means that the row has none.
    const int lastBox = row == 0 ? kLastTextOfRowZero : earlier.GetNbBox(row);
    if (row >= 1 && lastBox < 0) continue;
    for (int box = 0; box <= lastBox; ++box) {
      QelIDftTextRange_var range;
      if (row == 0) {
        QEL_TRY(frame.GetTextRange(0, box, range.Out()));
        QEL_TRY(SetText(range, {}));
      } else if (box == 0) {
        // Adding the row also yields the range of its box 0, so this comes first and InsertBox
        // serves only the boxes from 1 on.
        QEL_TRY(frame.AddRow(row, range.Out()));
        QEL_TRY(SetText(range, ValueText(earlier, row)));
      } else {
        QEL_TRY(frame.InsertBox(row, box, range.Out()));
        QEL_TRY(SetText(range, BoxText(earlier, row, box)));
      }
    }
  }
  return kQelOk;
}

}  // namespace

/// Migrates the frames of earlier releases. The earlier frame stays as it was.
class QelEDrwGDTMigrate : public QelDrwMigrateExt {
  GLOSSMARK_CLASS(QelEDrwGDTMigrate, QelDrwMigrateExt);

 public:
  // The result must point to a null pointer on entry, so a pointer that the caller already holds
  // is not overwritten.
  QelResult Migrate(const QelIID& iid, void** result) override {
    if (!result || *result) return kQelInvalidArg;
    const QelISpecObject_var earlier = this;
    Place where = Place::Unknown;
    QEL_TRY_OR_FAIL(HandleDressUp(earlier.Get(), where));
    QelISpecObject_var current;
    // An element that is neither in a view nor among the defaults gets this failure, as no new
    // frame is made for it.
    QelResult outcome = kQelFail;
    if (where == Place::Defaults) {
      outcome = MigrateInContainer(earlier, current);
    } else if (where == Place::View) {
      outcome = MigrateInView(earlier, current);
    }
    if (!current) return outcome;
    // The guard holds the new frame until Keep, which is reached only when both the migration and
    // the query for the interface have succeeded.
    QelDftCreationGuard guard(current);
    QEL_TRY(outcome);
    QEL_TRY(current->QueryInterface(iid, result));
    guard.Keep();
    return outcome;
  }

 protected:
  QelResult CheckDressUpElement() override { return kQelOk; }

 private:
  QelResult MigrateInView(const QelISpecObject_var& earlier, QelISpecObject_var& current) {
    const QelIDrwGDT_var frame = earlier;
    if (!frame) return kQelInvalidArg;
    const QelIDrwEltInView_var element = earlier;
    const QelIDftAnnotationFactory_var factory = element ? element->GetView() : nullptr;
    if (!factory) return kQelFail;
    double position[2] = {0, 0};
    frame->GetPosition(position[0], position[1]);
    QelIDftLeader_var leader;
    QelIDftGDT_var created;
    // No leader is asked for, so the frame's own position is passed for both points.
    const QelResult made = factory->CreateDftGDT(QelDftGDTFactory::kNoLeader, position, position,
                                                 leader.Out(), created.Out());
    // Handed out before the result is checked, so that Migrate can guard the new frame when this
    // or a later step fails.
    current = created;
    if (QelFailed(made) || !current) return kQelFail;
    QEL_TRY(CopyRows(*frame, *created));
    QEL_TRY(MigrateAnnotationData(earlier.Get(), current.Get()));
    // Sent last, when the rows and the annotation data are in place, so that the display is told
    // of the finished frame.
    QelDfsVisuEventsToolbox::DispatchModify(current.Get());
    return kQelOk;
  }

  /// A default keeps only the value of its first row.
  QelResult MigrateInContainer(const QelISpecObject_var& earlier, QelISpecObject_var& current) {
    if (!earlier || current) return kQelInvalidArg;
    const QelIDrwDefaultContainer_var defaults = QelDefaultsOf(earlier->GetFeatContainer());
    const QelOsmSUHandler startup(DfDftGDT, kQelDraftCatalog);
    QEL_CHECK(startup.IsValid());
    const QelISpecObject_var made = defaults ? startup.Instanciate(defaults) : nullptr;
    QEL_REQUIRE_HANDLE(made);
    // Until the rows are copied this guard alone holds the new default. An early return leaves
    // current empty, and Migrate then just passes the failure on.
    QelDftCreationGuard guard(made);
    CopyStoredContext(earlier.Get(), made.Get());
    const QelIDrwGDT_var frame = earlier;
    const QelIDftGDT_var created = made;
    if (!frame || !created) return kQelFail;
    if (frame->GetNbRow() >= 1) {
      QelTakeEarlierToleranceType(*created, 1, frame->GetType(1));
      // Index 0 is enough here, as box 0 is the one that holds the value.
      if (frame->GetNbBox(1) >= 0) {
        QelIDftTextRange_var range;
        QEL_TRY(created->AddRow(1, range.Out()));
        QEL_TRY(SetText(range, ValueText(*frame, 1)));
      }
    }
    // Releases the local guard and hands the frame to the caller; if the next step fails, the
    // guard in Migrate takes over.
    current = guard.Keep();
    return MigrateAnnotationData(earlier.Get(), current.Get());
  }
};

QEL_BIND_BOA(DfDrwGDT, QelIDrwMigrate, QelEDrwGDTMigrate);
