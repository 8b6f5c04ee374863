// The roughness symbols of earlier releases: they answer the current interface with nothing, and
// migrate into current symbols, in a view or among the defaults.

#include "QelDftCreationGuard.h"
#include "QelDrwMigrateExt.h"
#include "QelIDftRoughModel.h"

#include "platform/annotation/QelIDftAnnotationFactory.h"
#include "platform/annotation/QelIDftRough.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDrwRough.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelIDrwDefaultContainer.h"
#include "platform/drafting/QelIDrwEltInView.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelOsmSUHandler.h"
#include "platform/visu/QelIModelEvents.h"

namespace {

// Types outside 1 to 4 are not passed on, so the new symbol then keeps the type it was created
// with.
constexpr int kFirstEarlierType = 1;
constexpr int kLastEarlierType = 4;
// Bounds the loop in `MigrateTexts` and must equal the length of `kNewTextOf`, which is read at
// `old - 1`. Earlier text 1 goes to new text 7, and earlier text 8 to new text 3.
constexpr int kTexts = 8;
/// The new text of each earlier one, from 1.
constexpr int kNewTextOf[] = {7, 8, 5, 4, 1, 2, 6, 3};
/// The earlier texts whose empty string stays a blank.
constexpr int kBlankedTexts[] = {3, 4};

// The two independent flags that the earlier symbol packed into one line mode.
struct LineFlags {
  bool allAround;
  bool specificationLine;
};

// Unpacks a line mode. Any code other than 2, 3 and 4, including 1, falls to the default: a
// specification line and no all-around mark.
LineFlags LineFlagsOf(int code) {
  switch (code) {
    case 2:
      return {true, true};
    case 3:
      return {false, false};
    case 4:
      return {true, false};
    default:
      return {false, true};
  }
}

/// The lay mode of each earlier lay code from 2; none for the others.
constexpr int kLayModeOf[] = {4, 5, 6, 7, 3, 1, 2};
// Lay codes below this have no entry in the table, so it is also the offset subtracted to get an
// index.
constexpr int kFirstLayCode = 2;

// Code 2 gives index 0 and mode 4, code 8 gives index 6 and mode 2, and code 9 falls past the end
// and gives 0. Codes below 2 return early, which keeps the index from going negative.
int LayModeOf(int code) {
  if (code < kFirstLayCode) return 0;
  const int index = code - kFirstLayCode;
  return index < static_cast<int>(std::size(kLayModeOf)) ? kLayModeOf[index] : 0;
}

// Orientations are compared in degrees.
constexpr int kFullTurn = 360;
constexpr int kHalfTurn = 180;

/// The symbol that the earlier one showed turned, shown as reversed at the angle it had.
void MigrateReversed(QelIDrwRough& earlier, QelIDftRough& current) {
  int reversed = 0;
  // Without a readable flag neither the inversion nor the orientation of the new symbol is
  // touched.
  if (QelFailed(earlier.GetReversed(reversed))) return;
  // The new symbol seen through its annotation interface. If it does not offer one, the flag is
  // passed on as it was read and no angle changes.
  if (const QelIDrwAnnotation_var annotation = &current) {
    // The angle comes from the new symbol, not the earlier one, so `MigrateAnnotationData` has to
    // run before this, as both callers arrange.
    const double angle = annotation->GetOrientation();
    // The cast drops the fraction and the remainder drops full turns: 540 counts as 180, and 360
    // as 0.
    const int remainder = static_cast<int>(angle) % kFullTurn;
    // An unreversed symbol at 180 becomes a reversed one at 0.
    if (reversed == 0 && remainder == kHalfTurn) {
      reversed = 1;
      annotation->SetOrientation(angle - kHalfTurn);
    } else if (reversed != 0 && remainder == 0) {
      // A reversed symbol at 0 becomes a plain one, and its angle stays.
      reversed = 0;
    } else if (reversed != 0) {
      // At any other angle a reversed symbol stays reversed and turns back by half a turn: 270
      // becomes 90. An unreversed symbol at another angle matches no branch and keeps both values.
      annotation->SetOrientation(angle - kHalfTurn);
    }
  }
  QelGoOn(current.SetInverted(reversed != 0), "a value the new symbol refuses is left out");
}

// A stored symbol migrates as far as it can: a value that the new one refuses is left out.
void MigrateValues(QelIDrwRough& earlier, QelIDftRough& current) {
  const int type = earlier.GetType();
  if (type >= kFirstEarlierType && type <= kLastEarlierType) {
    if (const QelIDftRoughModel_var model = &current) {
      // Earlier types count from 1 and the parameter from 0, so 1 to 4 become 0 to 3.
      QelGoOn(model->SetGlobalParameter(QelDftRoughParameter::Type, type - 1),
              "a value the new symbol refuses is left out");
    }
  }
  const LineFlags lines = LineFlagsOf(earlier.GetLineMode());
  QelGoOn(current.SetAllAround(lines.allAround), "a value the new symbol refuses is left out");
  QelGoOn(current.SetSpecificationLine(lines.specificationLine),
          "a value the new symbol refuses is left out");
  QelGoOn(current.SetLayMode(LayModeOf(earlier.GetLayMode())),
          "a value the new symbol refuses is left out");
  // Comes with the values rather than the texts, so symbols in a view and among the defaults both
  // get it.
  MigrateReversed(earlier, current);
}

// Writes every mapped text of the new symbol, even when the earlier one has none, so that nothing
// from its creation shows through.
void MigrateTexts(QelIDrwRough& earlier, QelIDftRough& current) {
  for (int old = 1; old <= kTexts; ++old) {
    QelUnicodeString text;
    // Presence decides just the blank below; it does not stop the text from being written.
    const bool present = earlier.GetText(old, text);
    // Earlier texts 3 and 4, when present but empty, reach new texts 5 and 4 as one space. An
    // absent one gets no space.
    if (present && text.IsEmpty() &&
        std::ranges::find(kBlankedTexts, old) != std::end(kBlankedTexts)) {
      text = QelUnicodeString(" ");
    }
    // Declared inside the loop so that each pass starts with an empty handle; a failed `GetText`
    // then skips the write instead of reusing the previous range.
    QelIDftTextRange_var range;
    QelGoOn(current.GetText(kNewTextOf[old - 1], range.Out()),
            "a value the new symbol refuses is left out");
    if (range)
      QelGoOn(range->SetString(text.ToWide().c_str()),
              "a value the new symbol refuses is left out");
  }
}

}  // namespace

/// An earlier symbol offers the current interface, but none of its operations.
class QelEDrwRough : public virtual QelIDftRough {
  GLOSSMARK_CLASS(QelEDrwRough, QelIDftRough);

 public:
  // None of these operations touches its output argument, so a caller has to look at the result
  // before it reads the value.
  QelResult GetText(int, QelIDftTextRange**) override { return kQelNotImplemented; }
  QelResult SetType(int) override { return kQelNotImplemented; }
  QelResult GetType(int*) override { return kQelNotImplemented; }
  QelResult SetLayMode(int) override { return kQelNotImplemented; }
  QelResult GetLayMode(int*) override { return kQelNotImplemented; }
  QelResult SetAllAround(bool) override { return kQelNotImplemented; }
  QelResult GetAllAround(bool*) override { return kQelNotImplemented; }
  QelResult SetSpecificationLine(bool) override { return kQelNotImplemented; }
  QelResult GetSpecificationLine(bool*) override { return kQelNotImplemented; }
  QelResult SetInverted(bool) override { return kQelNotImplemented; }
  QelResult GetInverted(bool*) override { return kQelNotImplemented; }
  QelResult GetLayRange(QelIDftTextRange**) override { return kQelNotImplemented; }
};

// Binds the refusing implementation to the earlier type. A query for the current interface can
// succeed on such a symbol although its operations do not.
QEL_BIND_BOA(DfDrwRough, QelIDftRough, QelEDrwRough);

/// Migrates the roughness symbols of earlier releases. The earlier symbol stays as it was.
class QelEDrwRoughMigrate : public QelDrwMigrateExt {
  GLOSSMARK_CLASS(QelEDrwRoughMigrate, QelDrwMigrateExt);

 public:
  QelResult Migrate(const QelIID& iid, void** result) override {
    // The caller's pointer must be null on entry, so that no reference it already holds is
    // overwritten.
    if (!result || *result) return kQelInvalidArg;
    const QelISpecObject_var earlier = this;
    Place where = Place::Unknown;
    if (QelFailed(HandleDressUp(earlier.Get(), where))) return kQelFail;
    QelIDftRough_var current;
    QelResult outcome = kQelFail;
    // The place chooses the way of creation. Any place but these two leaves `current` empty and
    // the outcome at `kQelFail`.
    if (where == Place::View) {
      outcome = MigrateInView(earlier, current);
    } else if (where == Place::Defaults) {
      outcome = MigrateInContainer(earlier, current);
    }
    // With no new symbol there is nothing to guard, and the outcome of the attempt goes straight
    // back.
    if (!current) return outcome;
    // The guard is set before the outcome is tested, so a symbol made by an attempt that failed
    // later, or one without the requested interface, is not kept. `Keep` must stay the last step
    // before success.
    QelDftCreationGuard guard(current);
    QEL_TRY(outcome);
    QEL_TRY(current->QueryInterface(iid, result));
    guard.Keep();
    return kQelOk;
  }

 protected:
  QelResult CheckDressUpElement() override { return kQelOk; }

  /// The anchor keeps its position and takes the type of symbols; blanking on, spacing 0.2.
  QelResult MigrateTextProperties(QelBaseUnknown* oldProperties,
                                  QelIDrwTextProperties* newProperties) override {
    const QelIDrwTextProperties_var earlier = oldProperties;
    if (!earlier || !newProperties) return kQelInvalidArg;
    // The wholesale copy comes first because the anchor, spacing and blanking set below must
    // override what it brings.
    QelGoOn(newProperties->SetValue(earlier), "the symbol migrates as far as it can");
    constexpr int kUnset = 36;
    constexpr int kSymbolTens = 20;
    int code = kUnset;
    QelGoOn(earlier->GetAnchorPoint(code), "an anchor not read starts from the unset code");
    // Keeps the units digit and replaces the tens: anchor 15 becomes 25, and the unset code 36
    // becomes 26.
    QelGoOn(newProperties->SetAnchorPoint(kSymbolTens + code % 10),
            "the symbol migrates as far as it can");
    constexpr double kCharacterSpacing = 0.2;
    QelGoOn(newProperties->SetCharacterSpacing(kCharacterSpacing),
            "the symbol migrates as far as it can");
    QelGoOn(newProperties->SetBlanking(1), "the symbol migrates as far as it can");
    return kQelOk;
  }

 private:
  QelResult MigrateInView(const QelISpecObject_var& earlier, QelIDftRough_var& current) {
    const QelIDrwRough_var rough = earlier;
    if (!rough) return kQelInvalidArg;
    const QelIDrwEltInView_var element = earlier;
    const QelIDftAnnotationFactory_var factory = element ? element->GetView() : nullptr;
    // Covers both an element that is not in a view and a view that cannot create annotations.
    if (!factory) return kQelFail;
    constexpr double kOrigin[] = {0, 0};
    if (QelFailed(factory->CreateDftRough(kOrigin, current.Out())) || !current) return kQelFail;
    // Must precede `MigrateValues`, which reads the new symbol's orientation when it converts the
    // reversed flag.
    QelGoOn(MigrateAnnotationData(earlier.Get(), current.Get()),
            "the symbol migrates as far as it can");
    MigrateValues(*rough, *current);
    MigrateTexts(*rough, *current);
    // Sent once, after the last value and text, so that the display follows the finished symbol.
    QelDfsVisuEventsToolbox::DispatchModify(current.Get());
    return kQelOk;
  }

  /// A default keeps the texts of the startup, and its context, empty when the earlier one had
  /// none.
  QelResult MigrateInContainer(const QelISpecObject_var& earlier, QelIDftRough_var& current) {
    // `current` must arrive empty, since `KeepAs` fills it below.
    if (!earlier || current) return kQelInvalidArg;
    const QelIContainer_var container = earlier->GetFeatContainer();
    // Refuses a container that holds no defaults before anything is created in it.
    if (!QelDefaultsOf(container)) return kQelFail;
    const QelOsmSUHandler startup(DfDftRough, kQelDraftCatalog);
    QEL_REQUIRE(startup.IsValid());
    const QelISpecObject_var made = startup.Instanciate(container);
    QEL_REQUIRE_HANDLE(made);
    // Covers the new object until `KeepAs` hands it out through `current`; from there the guard in
    // `Migrate` takes over.
    QelDftCreationGuard guard(made);
    const QelIDrwRough_var rough = earlier;
    if (!rough || QelFailed(guard.KeepAs(current.Out()))) return kQelFail;
    CopyStoredContext(earlier.Get(), made.Get(), true);
    // As in a view, this comes before the values because of the orientation.
    QelGoOn(MigrateAnnotationData(earlier.Get(), made.Get()),
            "the symbol migrates as far as it can");
    MigrateValues(*rough, *current);
    return kQelOk;
  }
};

// A second interface bound to the same earlier type, and the one through which migration is
// reached.
QEL_BIND_BOA(DfDrwRough, QelIDrwMigrate, QelEDrwRoughMigrate);
