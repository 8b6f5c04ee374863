/*
 * Reads and writes an arrow's points, gaps, symbols and end links through short-lived views over
 * its attributes, and holds no state of its own. Points are numbered from 1 at the head to the
 * point count at the tail. Adding or removing a point clears the gaps, while moving one keeps
 * them. To tie an end to an element, a factory made for that end creates the link and stores it
 * through `QelIDftArrowModel`, which also keeps the scale flag.
 */
#include "QelDftArrowExtremityImpl.h"
#include "QelDrwLeaderGaps.h"
#include "QelDrwLeaderLinks.h"
#include "QelDrwLeaderServices.h"
#include "QelIDftArrowModel.h"

#include "platform/annotation/QelTextBasicServices.h"
#include "platform/drafting/QelIDrwAssociativityFactory.h"
#include "platform/drafting/QelIDrwGeometry.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/math/QelMathConstants.h"
#include "platform/visu/QelSymbolType.h"

namespace {

using Keys = QelKeySetDraftCatalog;
using enum DftArrowExtremity;

// The head uses the same key as a leader's symbol, and the tail has its own. A value that is
// neither gives a null key, which `GetSymbolType` turns into a failure.
QelAttrKey SymbolKeyOf(DftArrowExtremity extremity) {
  if (extremity == Head) return Keys::GetKeyDrwLeaderSymbolType();
  return extremity == Tail ? Keys::GetKeyDrwLeaderSymbolTypeTail() : nullptr;
}

// Whatever is not `Head` is treated as the tail here, so the caller must rule out other values
// first, as `SetPointedElement` does.
QelIDrwAssociativityFactory_var FactoryOf(QelBaseUnknown* arrow, DftArrowExtremity extremity) {
  if (extremity == Head) return QelMake<QelDftArrowHeadImpl>(arrow);
  return QelMake<QelDftArrowTailImpl>(arrow);
}

}  // namespace

/// The public face of an arrow, over the attributes that it shares with a leader. On a deleted
/// arrow every call fails, and changes nothing.
class QelEDftArrow : public virtual QelIDftArrow {
  GLOSSMARK_CLASS(QelEDftArrow, QelBaseUnknown);

 public:
  QelResult GetSymbolType(QelSymbolType* type, DftArrowExtremity extremity) override {
    QEL_TRY(QelLiving(this));
    const QelAttrKey key = SymbolKeyOf(extremity);
    if (!type || !key) return kQelFail;
    *type = QelSymbolType{AttributesOf(this).GetInteger(key)};
    return kQelOk;
  }

  QelResult SetSymbolType(QelSymbolType type, DftArrowExtremity extremity) override {
    // The enum may hold a number that is no symbol, for instance after a cast, so the value is
    // checked before it is stored as a plain integer.
    if (!QelIsSymbolType(static_cast<int>(type))) return kQelInvalidArg;
    QEL_TRY(QelLiving(this));
    return AttributesOf(this).SetInteger(SymbolKeyOf(extremity), static_cast<int>(type));
  }

  QelResult GetNbPoints(int* count) override {
    QEL_TRY(QelLiving(this));
    if (!QEL_CHECK_POINTER(count)) return kQelInvalidArg;
    *count = Points().Count();
    return kQelOk;
  }

  QelResult AddPoint(int after, const double point[2]) override {
    if (!QelAreAdmissible(point)) return kQelInvalidArg;
    QEL_TRY(QelLiving(this));
    // A refused insertion returns here, before the gaps are touched.
    if (!Points().Insert(after, {point[0], point[1]})) return kQelFail;
    // Gaps are placed against the polyline as it stood when they were added, so they do not
    // outlive a change in its points.
    Gaps().RemoveAll();
    return kQelOk;
  }

  QelResult RemovePoint(int index) override {
    QEL_TRY(QelLiving(this));
    // Index 0 names no single point, as they count from 1, and empties the whole list.
    if (index == 0) {
      Points().RemoveAll();
    } else if (!Points().Remove(index)) {
      return kQelFail;
    }
    Gaps().RemoveAll();
    return kQelOk;
  }

  QelResult SetPoint(int index, const double point[2]) override {
    if (!QelAreAdmissible(point)) return kQelInvalidArg;
    QEL_TRY(QelLiving(this));
    return QelOkIf(Points().Set(index, {point[0], point[1]}));
  }

  QelResult GetPoints(double** coordinates, int* count) override {
    QEL_TRY(QelLiving(this));
    // The array pointer must be null on entry, so that an array the caller still holds is not
    // overwritten.
    if (!coordinates || *coordinates || !count) return kQelFail;
    *count = Points().Count();
    *coordinates = CopyCoordinates(Points().GetAll());
    return QelOkIf(*coordinates);
  }

  QelResult GetPoint(int index, double point[2]) override {
    QEL_TRY(QelLiving(this));
    // With three points, 1 to 3 pass, while 0 and 4 fail and leave `point` untouched.
    if (!point || index < 1 || index > Points().Count()) return kQelFail;
    const QelMathPoint2D found = Points().Get(index);
    point[0] = found.x;
    point[1] = found.y;
    return kQelOk;
  }

  /// A linked end moves at the next build. When no link can be made it moves at once, and the
  /// result is still a failure. An element that no point can be picked on, or a point that cannot
  /// be drawn, moves nothing.
  QelResult SetPointedElement(QelBaseUnknown* element, const double point[2],
                              DftArrowExtremity extremity) override {
    QEL_TRY(QelLiving(this));
    if (!QEL_CHECK_POINTER(element && point)) return kQelInvalidArg;
    if (!QelIsPointable(element) || !QelAreAdmissible(point)) return kQelInvalidArg;
    // This must come before `FactoryOf`, which would take an unknown end for the tail.
    QEL_REQUIRE(extremity == Head || extremity == Tail);
    const QelIDrwAssociativityFactory_var factory = FactoryOf(this, extremity);
    QEL_REQUIRE_HANDLE(factory);
    QelMathPoint2D end{point[0], point[1]};
    // The text services may propose a better point on the element. When they have none, the
    // caller's point stands.
    end = QelTextBasicServices::GetPointForAssocPos(element, end).value_or(end);

    const double coordinates[] = {end.x, end.y};
    QelDrwNewLink<QelIDrwAssociativePosition> position;
    const QelResult result =
        factory->CreatePositionFromPoint(coordinates, element, /*rigid=*/false, /*behavior=*/0,
                                         /*projection=*/0, position.kIID, position.Out());
    // The stored points are left alone here, because the link now decides where the end goes.
    if (QelSucceeded(result)) {
      QEL_REQUIRE_POINTER(position.Get());
      return result;
    }
    const int count = Points().Count();
    // With fewer than two points, head and tail would share one entry, and moving one end would
    // move the other.
    QEL_REQUIRE(count >= 2);
    // On an arrow of four points the head writes point 1 and the tail writes point 4.
    Points().Set(extremity == Head ? 1 : count, end);
    return result;
  }

  QelResult GetPointedElement(QelBaseUnknown** element, DftArrowExtremity extremity) override {
    QEL_TRY(QelLiving(this));
    // As with `GetPoints`, the caller must pass in a null pointer, so that no reference it holds
    // is lost.
    if (!element || *element) return kQelInvalidArg;
    return HandOutElement(ExtremityPositionOf(this, extremity), element);
  }

  QelResult AddGap(const double first[2], const double second[2]) override {
    QEL_TRY(QelLiving(this));
    // The whole current polyline goes along, since the two ends of the gap are located on it.
    return Gaps().Add(Points().GetAll(), first, second);
  }

  QelResult RemoveGap(int index) override {
    QEL_TRY(QelLiving(this));
    return Gaps().Remove(index);
  }

  QelResult GetNbGaps(int* count) override {
    QEL_TRY(QelLiving(this));
    if (!count) return kQelFail;
    *count = Gaps().Count();
    return kQelOk;
  }

  QelResult GetGaps(double** values, int* count) override {
    QEL_TRY(QelLiving(this));
    return Gaps().Get(values, count);
  }

  QelResult GetScaleOnExtremities(bool& scaled) override {
    QEL_TRY(QelLiving(this));
    const QelIDftArrowModel_var model = this;
    QEL_REQUIRE_HANDLE(model);
    // The model's result is passed on as it is, so `kQelFalse` comes back when the arrow has no
    // such attribute.
    return model->GetScaleOnExtremities(scaled);
  }

  QelResult SetScaleOnExtremities(bool scaled) override {
    QEL_TRY(QelLiving(this));
    const QelIDftArrowModel_var model = this;
    QEL_REQUIRE_HANDLE(model);
    return model->SetScaleOnExtremities(scaled);
  }

 private:
  QelDrwLeaderPoints Points() { return QelDrwLeaderPoints(AttributesOf(this)); }
  QelDrwLeaderGaps Gaps() { return QelDrwLeaderGaps(AttributesOf(this)); }
};

QEL_BIND_TIE("DftArrow", QelIDftArrow, QelEDftArrow);
