// A callout's display values as the host changes them: each change goes to the callout's data,
// then recomputes the geometry where the value moves it and tells the display.

#include <limits>

#include "QelAnnCalloutBuildToolbox.h"
#include "QelDftCalloutData.h"
#include "QelIAnnCalloutModel.h"

#include "platform/annotation/QelIAnnCalloutProperties.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/math/QelMathConstants.h"
#include "platform/visu/QelIModelEvents.h"

namespace {

using Id = QelAnnCalloutItemId;
using Model = QelIAnnCalloutModel;
using Toolbox = QelAnnCalloutBuildToolbox;

// The extremity later indexes arrays of two, so anything but 0 or 1, such as -1 or 2, has to stop
// here.
bool IsExtremity(int extremity) { return QEL_CHECK(extremity == 0 || extremity == 1); }

/// Marks the callout stale and updates it; `kQelUnexpected` when it is no feature.
QelResult UpdateCallout(const QelIAnnCalloutModel_var& model) {
  const QelISpecObject_var callout = model;
  QEL_REQUIRE_HANDLE(callout);
  // Without this mark the feature would still count as up to date when `Update` is called.
  callout->SetUpToDate(false);
  return callout->Update({});
}

}  // namespace

// The enumerations of the codes of `QEL_CALLOUT_CODE_ITEMS`, and the codes that this interface
// refuses itself; `ITEM(name, type, lowest, highest)`. A negative placement rule is left to the
// data.
#define QEL_CALLOUT_CODE_PROPERTIES(ITEM)           \
  ITEM(ArrowSymbol, QelAnnCalloutArrowSymbol, 0, 3) \
  ITEM(RepType, QelAnnCalloutRepType, 0, 3)         \
  ITEM(TextAttachMode, QelAnnCalloutTextAttachMode, std::numeric_limits<int>::min(), 3)

/// Keeps nothing: every call goes to the callout's `QelIAnnCalloutModel`.
class QelEAnnCalloutProperties : public virtual QelIAnnCalloutProperties {
  GLOSSMARK_CLASS(QelEAnnCalloutProperties, QelIAnnCalloutProperties);

 public:
// One name ties together the getter and setter of the model and the `Id` whose table row tells
// whether the value moves the geometry.
#define QEL_DEFINE_PLAIN(Name, Type)                                                   \
  QelResult Get##Name(Type& value) override { return Read(&Model::Get##Name, value); } \
  QelResult Set##Name(Type value) override { return Change(Id::Name, &Model::Set##Name, value); }
  QEL_CALLOUT_PLAIN_ITEMS(QEL_DEFINE_PLAIN)
#undef QEL_DEFINE_PLAIN

#define QEL_DEFINE_CODE(Name, Type, lowest, highest)                                \
  QelResult Get##Name(Type& code) override {                                        \
    unsigned int value = 0;                                                         \
    const QelResult read = Read(&Model::Get##Name, value);                          \
    code = static_cast<Type>(value);                                                \
    return read;                                                                    \
  }                                                                                 \
  QelResult Set##Name(Type code) override {                                         \
    const int value = static_cast<int>(code);                                       \
    if (!QEL_CHECK(value >= (lowest) && value <= (highest))) return kQelInvalidArg; \
    return Change(Id::Name, &Model::Set##Name, static_cast<unsigned int>(value));   \
  }
  QEL_CALLOUT_CODE_PROPERTIES(QEL_DEFINE_CODE)
#undef QEL_DEFINE_CODE

  QelResult GetExtremityOffsets(double& first, double& second) override {
    // Zeroed before the first return, so a dead callout still gives defined values. `Read` handles
    // a single value, so this pair repeats its steps.
    first = second = 0.0;
    QEL_TRY(QelLiving(this));
    const QelIAnnCalloutModel_var model = this;
    QEL_REQUIRE_HANDLE(model);
    return model->GetExtremityOffsets(first, second);
  }

  // The data keeps a yes or no, shown here as 1 or 0; a failed read gives 0 along with the error.
  QelResult GetArrowAttachMode(int& mode) override {
    bool tail = false;
    const QelResult read = Read(&Model::GetArrowAttachMode, tail);
    mode = tail ? 1 : 0;
    return read;
  }
  QelResult SetArrowAttachMode(int mode) override {
    if (!QEL_CHECK(mode <= 1)) return kQelInvalidArg;
    return Change(Id::ArrowAttachMode, &Model::SetArrowAttachMode, mode);
  }

  QelResult GetGlobalColor(unsigned int& red, unsigned int& green, unsigned int& blue) override {
    red = green = blue = 0;
    QEL_TRY(QelLiving(this));
    const QelIAnnCalloutModel_var model = this;
    QEL_REQUIRE_HANDLE(model);
    return model->GetGlobalColor(red, green, blue);
  }
  QelResult SetGlobalColor(unsigned int red, unsigned int green, unsigned int blue) override {
    QEL_TRY(QelLiving(this));
    const QelIAnnCalloutModel_var model = this;
    QEL_REQUIRE_HANDLE(model);
    // The setter is an argument, so it has run before `Refresh` tells the display. A colour moves
    // nothing, hence no new description.
    return Refresh(false, model->SetGlobalColor(red, green, blue));
  }

  QelResult GetViewScaleDependant(bool& dependant) override {
    return Read(&Model::GetViewScaleDependant, dependant);
  }
  /// No callout can be independent of its view's scale; it is refreshed all the same.
  QelResult SetViewScaleDependant(QelBoolean dependant) override {
    QEL_TRY(QelLiving(this));
    const QelIAnnCalloutModel_var model = this;
    QEL_REQUIRE_HANDLE(model);
    return Refresh(true, model->SetViewScaleDependant(dependant));
  }

  QelResult GetTextFreePos(bool& free) override { return Read(&Model::GetTextFreePos, free); }
  QelResult SetTextFreePos(QelBoolean free) override {
    return Change(Id::TextFreePos, &Model::SetTextFreePos, free);
  }

  QelResult GetOffsetForPlane(double& offset) override {
    return Read(&Model::GetStoredOffsetForPlane, offset);
  }
  /// An offset out of its row's range would put the cutting line nowhere: it is refused.
  QelResult SetOffsetForPlane(double offset) override {
    // Tested before anything else, so an offset out of range changes nothing and triggers no
    // update.
    if (!QEL_CHECK(QelAnnCalloutItemOf(Id::OffsetForPlane).valid.Holds(offset))) {
      return kQelInvalidArg;
    }
    QEL_TRY(QelLiving(this));
    const QelIAnnCalloutModel_var model = this;
    QEL_REQUIRE_HANDLE(model);
    // The answer is held back while the callout is rebuilt, which happens even if the data refused
    // the value. A failed rebuild is returned in its place.
    const QelResult stored = model->SetStoredOffsetForPlane(offset);
    QEL_TRY(UpdateCallout(model));
    return stored;
  }

  // Gives the point of the extremity's line nearest to the arrow's origin. For an extremity along
  // the x axis and an arrow starting at (5, 3), that is (5, 0).
  QelResult GetArrowPointOnExtremity(int extremity, QelMathPoint2D& point) override {
    point = {};
    if (!IsExtremity(extremity)) return kQelInvalidArg;
    QEL_TRY(QelLiving(this));
    const QelIAnnCalloutModel_var model = this;
    QEL_REQUIRE_HANDLE(model);
    QelMathLine2D extremities[2];
    QelMathLine2D arrows[2];
    if (QelFailed(Toolbox::ReadExtremities(this, extremities[0], extremities[1])) ||
        QelFailed(Toolbox::ReadArrows(this, arrows[0], arrows[1]))) {
      return kQelUnexpected;
    }
    point = extremities[extremity].Project(arrows[extremity].GetOrigin());
    return kQelOk;
  }

  QelResult MoveExtremity(int extremity, const QelMathPoint2D& target, int mode) override;

 private:
  // Leaves `value` untouched when the callout is dead or has no model, so callers that convert the
  // result start from a 0 or false of their own.
  template <class Value>
  QelResult Read(QelResult (Model::*getter)(Value&), Value& value) {
    QEL_TRY(QelLiving(this));
    const QelIAnnCalloutModel_var model = this;
    QEL_REQUIRE_HANDLE(model);
    return ((*model).*getter)(value);
  }

  /// Sets through the data, then refreshes whatever the data answered.
  template <class Value, class Argument>
  QelResult Change(Id id, QelResult (Model::*setter)(Value), Argument value) {
    // The order matters: the setter runs while the arguments of `Refresh` are evaluated, so the
    // geometry is described again from the new value.
    QEL_TRY(QelLiving(this));
    const QelIAnnCalloutModel_var model = this;
    QEL_REQUIRE_HANDLE(model);
    return Refresh(QelAnnCalloutItemOf(id).redescribes, ((*model).*setter)(value));
  }

  QelResult Refresh(bool redescribe, QelResult result) {
    // A failure here is passed over, and the caller gets the setter's answer.
    if (redescribe)
      QelGoOn(Toolbox::UpdateDescription(this),
              "a description that cannot be made now is made at the next build");
    // Sent last, so that the display is told once the description has been recomputed.
    QelDfsVisuEventsToolbox::DispatchModify(this);
    return result;
  }
};

/// Shifts the offsets of the extremities so that the dragged one meets the target; the shift
/// that the mode asks for is measured on the first extremity, whichever is dragged.
QelResult QelEAnnCalloutProperties::MoveExtremity(int extremity, const QelMathPoint2D& target,
                                                  int mode) {
  if (!IsExtremity(extremity)) return kQelInvalidArg;
  // Refused before any arithmetic, since a bad coordinate would spread into the stored offsets.
  if (!QelAreAdmissible(target.x, target.y)) return kQelInvalidArg;
  QEL_TRY(QelLiving(this));
  const QelISpecObject_var callout = this;
  QEL_REQUIRE_HANDLE(callout);
  // This kind of callout is left as it is, yet the answer is `kQelOk`, so success does not prove
  // that an end moved.
  if (callout->IsSubTypeOf(DfAnnMultiPlaneSectionCallout)) return kQelOk;
  const QelIAnnCalloutModel_var model = this;
  QEL_REQUIRE_HANDLE(model);
  QelMathLine2D lines[2];
  double offsets[2] = {};
  if (QelFailed(Toolbox::ReadExtremities(this, lines[0], lines[1])) ||
      QelFailed(model->GetExtremityOffsets(offsets[0], offsets[1]))) {
    return kQelUnexpected;
  }
  QelMathPoint2D bases[2];
  double along[2] = {};
  // The origins read above include the offsets. Taking them off gives the bases, and `along` is
  // the signed distance from each base to the target. With origin (110, 0), direction (1, 0) and
  // offset 10, the base is (100, 0), and a target at (130, 0) gives 30.
  for (const int i : {0, 1}) {
    const QelMathDirection2D direction = lines[i].GetDirection();
    bases[i] = lines[i].GetOrigin() - direction * offsets[i];
    along[i] = direction.Dot(target - bases[i]);
  }
  const double between = bases[0].DistanceTo(bases[1]);
  QelMathPoint2D arrowPoint;
  // Index 0 is deliberate: the distance from line to arrow is taken on the first extremity even
  // when the second is dragged.
  if (QelFailed(GetArrowPointOnExtremity(0, arrowPoint))) return kQelUnexpected;
  const double arrowShift = lines[0].GetOrigin().DistanceTo(arrowPoint);
  // Mode 1 brings the end itself to the target. A mode other than 1 and 2 subtracts the arrow's
  // distance: with 30 along the line and an arrow 4 from the origin, the offset becomes 26.
  const double shift = mode == 1 ? 0.0 : mode == 2 ? along[1] - along[0] : arrowShift;
  const double moved[2] = {along[0] - shift, along[1] - shift};
  const int other = 1 - extremity;
  // `first` is the dragged end and `second` the other one, not `Model::First` and `Model::Second`:
  // dragging extremity 1 swaps them.
  const auto first = static_cast<Model::Extremity>(extremity);
  const auto second = static_cast<Model::Extremity>(other);
  if (QelFailed(model->SetExtremityOffset(first, moved[extremity]))) return kQelUnexpected;
  // The other end moves only when the dragged one would reach or pass it. Take mode 1, bases 100
  // apart, directions pointing outwards and the other offset 10. A dragged offset of 30 sums to
  // 140 and leaves the other end alone; -120 sums to -10, so the other offset becomes 20 and both
  // ends meet at the target.
  if (2 * shift + between + offsets[other] + moved[extremity] <
          GetDrwTolerance(QelDrwTolerance::Length) &&
      QelFailed(model->SetExtremityOffset(second, moved[other]))) {
    return kQelUnexpected;
  }
  // Runs after the offsets are stored, so a single rebuild takes in both.
  return UpdateCallout(model);
}

// Through such bindings a callout converts to its interfaces, as `model = this` does above.
QEL_BIND_BOA(DfAnnCallout, QelIAnnCalloutProperties, QelEAnnCalloutProperties);
