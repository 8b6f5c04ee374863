/*
 * Gives `QelIDrwLeader` a face that reports results. Many calls of that interface return nothing
 * and quietly ignore what they cannot do, so liveness and index ranges are tested here first;
 * without that, a refused change would look like a success. Index 0 is the bend, 1 is the tip, and
 * higher numbers run on towards the carrier. Anchor numbers are read through `AnchorInUse`, which
 * also covers a leader that has none stored.
 */
#include "Glossmark.h"
#include "QelDrwLeaderLinks.h"
#include "QelDrwLeaderServices.h"

#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/math/QelMathConstants.h"

/// The public face of a 2D leader: it checks the arguments, and `QelIDrwLeader` does the work. On a
/// deleted leader every call fails, and changes nothing.
class QelEDftLeader : public virtual QelIDftLeader {
  GLOSSMARK_CLASS(QelEDftLeader, QelBaseUnknown);

 public:
  QelResult GetSymbolType(QelSymbolType* type) override {
    if (!type) return kQelInvalidArg;
    QEL_TRY(QelLiving(this));
    *type = Leader()->GetSymbolType();
    return kQelOk;
  }

  QelResult SetSymbolType(QelSymbolType type) override {
    QEL_TRY(QelLiving(this));
    Leader()->SetSymbolType(type);
    return kQelOk;
  }

  QelResult GetOwnerElement(QelIDftElementWithLeader** owner, int* anchor) override {
    if (!owner) return kQelInvalidArg;
    const QelISpecObject_var father = FatherOf(this);
    if (!father) return kQelFail;
    // The anchor is optional: a caller that wants only the owner may pass null.
    if (anchor) *anchor = AnchorInUse();
    *owner = QelIDftElementWithLeader_var(father).Detach();
    // `Detach` hands the reference over to the caller. A father that cannot carry leaders gives a
    // null owner and `kQelNoInterface`.
    return *owner ? kQelOk : kQelNoInterface;
  }

  QelResult GetAnchorPoint(int* anchor) override {
    if (!anchor) return kQelInvalidArg;
    QEL_TRY(QelLiving(this));
    *anchor = AnchorInUse();
    return kQelOk;
  }

  QelResult SetAnchorPoint(int anchor) override {
    QEL_TRY(QelLiving(this));
    // A value of 0 or less stores no choice: the start nearest to the last point is then worked
    // out at each read.
    Leader()->SetAnchorPoint(anchor);
    return kQelOk;
  }

  QelResult GetNbPoints(int* count) override {
    if (!count) return kQelInvalidArg;
    QEL_TRY(QelLiving(this));
    *count = Leader()->GetNbPoints();
    return kQelOk;
  }

  QelResult AddPoint(int after, const double point[2]) override {
    if (!QelAreAdmissible(point)) return kQelInvalidArg;
    QEL_TRY(QelLiving(this));
    // With three points, 0 to 3 pass and 4 fails; 3 appends at the end.
    if (!IsPointOrBend(after)) return kQelFail;
    Leader()->AddPoint(after, point[0], point[1]);
    return kQelOk;
  }

  QelResult RemovePoint(int index) override {
    QEL_TRY(QelLiving(this));
    // The bend is derived from the carrier and cannot be removed, so 0 fails. A negative index
    // passes on and removes all the points, which on an arrow is what 0 does.
    if (index == 0 || index > Leader()->GetNbPoints()) return kQelFail;
    Leader()->RemovePoint(index);
    return kQelOk;
  }

  QelResult SetPoint(int index, const double point[2]) override {
    if (!QelAreAdmissible(point)) return kQelInvalidArg;
    QEL_TRY(QelLiving(this));
    // Index 0 is let through and moves the bend, not a stored point.
    if (!IsPointOrBend(index)) return kQelFail;
    Leader()->SetPoint(index, point[0], point[1]);
    return kQelOk;
  }

  QelResult GetPoints(double** coordinates) override {
    if (!coordinates || *coordinates) return kQelFail;
    QEL_TRY(QelLiving(this));
    const QelList<QelMathPoint2D> points = Leader()->GetPoints();
    // A leader without points gets no array, and the null pointer then makes the result a failure.
    if (!points.IsEmpty()) *coordinates = CopyCoordinates(points);
    return QelOkIf(*coordinates);
  }

  QelResult GetPoint(int index, double point[2]) override {
    if (!point) return kQelInvalidArg;
    QEL_TRY(QelLiving(this));
    // The bend exists only where the leader has an anchor to start from; without one,
    // `GetPoint(0)` would still return some point that means nothing.
    const bool exists = index == 0 ? AnchorInUse() >= 1 : IsPointOrBend(index);
    // On a missing point the output is overwritten with a default point, so the caller must go by
    // the result.
    const QelMathPoint2D found = exists ? Leader()->GetPoint(index) : QelMathPoint2D();
    point[0] = found.x;
    point[1] = found.y;
    return QelOkIf(exists);
  }

  QelResult SetPointedElement(QelBaseUnknown* element) override {
    if (!element) return kQelInvalidArg;
    QEL_TRY(QelLiving(this));
    // The tip is moved as well: `CreatePointAssoc` takes it to the element, even when no link can
    // be made.
    return Leader()->CreatePointAssoc(element, /*behavior=*/0, /*projection=*/0);
  }

  QelResult GetPointedElement(QelBaseUnknown** element) override {
    if (!element) return kQelInvalidArg;
    QEL_TRY(QelLiving(this));
    QelIDrwAssociativeReference_var link = Leader()->GetPointAssoc();
    // A leader may be tied by its orientation alone. The link of the tip has priority when both
    // exist.
    if (!link) link = Leader()->GetOrientAssoc();
    return HandOutElement(link, element);
  }

  QelResult GetLineProperties(const QelIID&, void**) override { return kQelNotImplemented; }

  QelResult AddGap(const double first[2], const double second[2]) override {
    QEL_TRY(QelLiving(this));
    return Leader()->AddGap(first, second);
  }
  QelResult RemoveGap(int index) override {
    QEL_TRY(QelLiving(this));
    return Leader()->RemoveGap(index);
  }
  QelResult GetNbGaps(int* count) override {
    QEL_TRY(QelLiving(this));
    return Leader()->GetNbGaps(count);
  }
  QelResult GetGaps(double** values, int* count) override {
    QEL_TRY(QelLiving(this));
    return Leader()->GetGaps(values, count);
  }

  QelResult GetAnchorSymbol(QelLeaderAnchorSymbol& symbol) override {
    // The output is reset before the liveness test, so that a deleted leader reads as having no
    // symbol.
    symbol = QelLeaderAnchorSymbol::None;
    QEL_TRY(QelLiving(this));
    // The read goes into a local, so a value that is refused never reaches the caller.
    auto found = QelLeaderAnchorSymbol::None;
    QEL_REQUIRE(QelSucceeded(Leader()->GetAnchorSymbol(found)));
    symbol = found;
    return kQelOk;
  }

  QelResult SetAnchorSymbol(QelLeaderAnchorSymbol symbol) override {
    QEL_TRY(QelLiving(this));
    return Leader()->SetAnchorSymbol(symbol);
  }
  QelResult GetAnchorSymbolDisplay(bool* shown) override {
    QEL_TRY(QelLiving(this));
    return Leader()->GetAnchorSymbolDisplay(shown);
  }
  QelResult SetAnchorSymbolDisplay(bool shown) override {
    QEL_TRY(QelLiving(this));
    return Leader()->SetAnchorSymbolDisplay(shown);
  }
  QelResult GetMoveMode(bool* on) override {
    QEL_TRY(QelLiving(this));
    return Leader()->GetMoveMode(on);
  }
  QelResult SetMoveMode(bool on) override {
    QEL_TRY(QelLiving(this));
    return Leader()->SetMoveMode(on);
  }

 private:
  // Bound to the same late type, so never empty.
  QelIDrwLeader_var Leader() { return this; }

  // The upper bound is included, and 0 is valid even on a leader without points.
  bool IsPointOrBend(int index) { return index >= 0 && index <= Leader()->GetNbPoints(); }

  // The flag that tells a stored anchor from a computed one is dropped, since callers here need
  // only the number. The result is below 1 when no anchor is stored and none can be worked out.
  int AnchorInUse() {
    int anchor = 0;
    bool stored = false;
    Leader()->ComputeAnchorPoint(anchor, stored);
    return anchor;
  }
};

QEL_BIND_TIE("DrwLeader", QelIDftLeader, QelEDftLeader);
