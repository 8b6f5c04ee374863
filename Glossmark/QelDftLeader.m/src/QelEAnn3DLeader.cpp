/*
 * Reads and writes a 3D leader as attributes, with its points numbered from 1 at the tip. Index 0
 * is the bend, which is not stored among them: reading it computes it from the father, and writing
 * it changes the anchor delta of the father. Model points are projected onto the father's plane
 * before they are compared with its anchors. Links to geometry are made by the factory extension
 * of the same feature and are fetched afterwards through the getters.
 */
#include "QelAnn3DLeaderModelToolbox.h"
#include "QelAnn3DLeaderToolbox.h"
#include "QelDrwLeaderLinks.h"
#include "QelDrwLeaderServices.h"

#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/drafting/QelIDrwAssociativityFactory.h"
#include "platform/drafting/QelIDrwEltInView.h"
#include "platform/feature/QelKeySetDraftCatalog.h"

/// The data of a 3D leader, all of which lies in the feature's attributes. Its points are in model
/// space, and the anchor points of its father in the father's plane.
class QelEAnn3DLeader : public virtual QelIAnn3DLeader {
  GLOSSMARK_CLASS(QelEAnn3DLeader, QelBaseUnknown);
  using Keys = QelKeySetAnnCatalog;

 public:
  void SetSymbolType(QelSymbolType type) override {
    QelGoOn(
        AttributesOf(this).SetInteger(Keys::GetKeyAnn3DLeaderSymbolType(), static_cast<int>(type)),
        "a write that fails leaves the stored value");
  }

  QelSymbolType GetSymbolType() override {
    return QelSymbolType{AttributesOf(this).GetInteger(Keys::GetKeyAnn3DLeaderSymbolType())};
  }

  void SetAnchorPoint(int anchor) override {
    QelGoOn(AttributesOf(this).SetInteger(Keys::GetKeyAnn3DLeaderAnchorPoint(), anchor),
            "a write that fails leaves the stored value");
  }

  void ComputeAnchorPoint(int& anchor, bool& stored) override {
    anchor = GetAnchorPoint();
    stored = anchor > 0;
    // The nearest anchor is only reported, never written back, so `stored` stays false until
    // SetAnchorPoint is called. If none can be found, `anchor` keeps the stored value below 1, and
    // callers have to test for that.
    if (const auto nearest = stored ? std::nullopt : NearestStart()) anchor = nearest->anchor;
  }

  int GetAnchorPoint() override {
    return AttributesOf(this).GetInteger(Keys::GetKeyAnn3DLeaderAnchorPoint());
  }

  void AddPoint(int after, double x, double y, double z) override {
    Points().Insert(after, {x, y, z});
  }

  int GetNbPoints() override {
    // Unequal lists are only reported; the count is still returned, so callers go on with it.
    if (!Points().HaveEqualSizes()) {
      QEL_REPORT(
          "Problem detected in a Ann3DLeader model : the size of X and Y and Z lists are different "
          "!!!");
    }
    return Points().Count();
  }

  QelList<QelMathPoint> GetPoints() override { return Points().GetAll(); }

  QelMathPoint GetPoint(int index) override { return index == 0 ? GetBend() : Points().Get(index); }

  void SetPoint(int index, double x, double y, double z) override {
    // Writing the bend changes the annotation that carries the leader, not the leader's own lists.
    if (index == 0) return SetBend({x, y, z});
    Points().Set(index, {x, y, z});
  }

  void RemovePoint(int index) override {
    // Any negative index stands for all points.
    if (index < 0) return Points().RemoveAll();
    Points().Remove(index);
  }

  QelResult GetAnchorSymbol(QelLeaderAnchorSymbol& symbol) override {
    symbol = QelLeaderAnchorSymbol{
        AttributesOf(this).GetInteger(Keys::GetKeyAnn3DLeaderSymbolTypeTail())};
    return kQelOk;
  }

  QelResult SetAnchorSymbol(QelLeaderAnchorSymbol symbol) override {
    // Checked on writing only; GetAnchorSymbol casts whatever number is stored.
    if (!QEL_CHECK(IsValid(symbol))) return kQelInvalidArg;
    return AttributesOf(this).SetInteger(Keys::GetKeyAnn3DLeaderSymbolTypeTail(),
                                         static_cast<int>(symbol));
  }

  QelResult GetMoveMode(bool* on) override { return ReadMoveMode(this, on); }
  QelResult SetMoveMode(bool on) override { return WriteMoveMode(this, on); }

  QelResult CreatePointAssoc(QelBaseUnknown* element, int behavior, int projection) override {
    if (!QEL_CHECK_POINTER(element)) return kQelInvalidArg;
    // The factory is another extension of this same feature, so the query on `this` finds it.
    const QelIDrwAssociativityFactory_var factory = this;
    QEL_REQUIRE_HANDLE(factory);
    QelDrwNewLink<QelIDrwAssociativePosition> position;
    // The link is made at the place where the tip is now, so point 1 has to be set beforehand. The
    // array from Tip() is a temporary that lives until this call returns. The caller gets only the
    // result and fetches the link with GetPointAssoc.
    return factory->CreatePositionFrom3DPoint(Tip().data(), element, /*rigid=*/false, behavior,
                                              projection, position.kIID, position.Out());
  }

  QelResult GetPointAssoc(QelIDrwAssociativePosition_var& position) override {
    position = QelAnn3DLeaderModelToolbox::GetAssociativePosition(this);
    // A leader without a link answers kQelFalse rather than a failure, and the handle is then
    // null.
    return position ? kQelOk : kQelFalse;
  }

  QelResult CreateOrientAssoc(QelBaseUnknown* element, int mode) override {
    const QelIDrwAssociativityFactory_var factory = this;
    if (!factory) return kQelFail;
    QelDrwNewLink<QelIDrwAssociativeOrientation> orientation;
    return factory->Create3DOrientation(Tip().data(), element, orientation.kIID, orientation.Out(),
                                        mode);
  }

  QelResult GetOrientAssoc(QelIDrwAssociativeOrientation_var& orientation) override {
    orientation = QelAnn3DLeaderModelToolbox::GetAssociativeOrientation(this);
    return orientation ? kQelOk : kQelFalse;
  }

 private:
  QelAnn3DLeaderPoints Points() { return QelAnn3DLeaderPoints(AttributesOf(this)); }

  std::array<double, 3> Tip() {
    const QelMathPoint tip = GetPoint(1);
    return {tip.x, tip.y, tip.z};
  }

  std::optional<QelDrwLeaderStart> NearestStart() {
    const QelIDrwEltWithLeader_var father = FatherOf(this);
    const QelIAnn3DPosition_var position = father;
    // The last point is the one next to the annotation, so it decides which anchor is nearest: of
    // three points it is point 3. Without points there is nothing to measure from.
    const int count = Points().Count();
    if (!QEL_CHECK_HANDLE(position) || count == 0) return std::nullopt;
    return QelDrwLeaderStart::Nearest(*father, position->GetPlane().Project(GetPoint(count)));
  }

  QelMathPoint GetBend() {
    // Without a standard the points are the anchor point and the bend.
    constexpr int kBend = 2;
    QelDrwLeaderAndArrowVisuData data;
    QelList<QelMathPoint> points;
    // Without an anchor there is no bend either: the origin stands for it.
    QelGoOn(QelAnn3DLeaderToolbox::GetPointsForLeader(this, FatherOf(this).Get(), nullptr, data,
                                                      points),
            "without an anchor the origin stands for the bend");
    // The list is numbered from 1, so a result of fewer than two points has no bend.
    return points.HasPosition(kBend) ? points[kBend] : QelMathPoint();
  }

  // Turns the wanted model point into an anchor delta in the father's plane. Nothing happens
  // unless the father has a position and is an annotation component.
  void SetBend(const QelMathPoint& wanted) {
    const QelIDrwEltWithLeader_var father = FatherOf(this);
    const QelIAnn3DPosition_var position = father;
    if (!QEL_CHECK_HANDLE(position && QelAnswers<QelIDrwAnnotationComponent>(father))) return;
    const int anchor = GetAnchorPoint();
    // A stored anchor wins even if another lies nearer. One that is found by distance serves for
    // this move only and is not stored on the leader.
    const auto start = anchor > 0 ? QelDrwLeaderStart{anchor, father->GetLeaderAnchorPoint(anchor)}
                                  : NearestStart();
    if (!start) return;
    const auto direction = AnchorDirectionOf(*father, start->anchor).value_or(QelMathDirection2D());
    start->MoveBend(father.Get(), direction, position->GetPlane().Project(wanted));
  }
};

QEL_BIND_BOA("Ann3DLeader", QelIAnn3DLeader, QelEAnn3DLeader);
