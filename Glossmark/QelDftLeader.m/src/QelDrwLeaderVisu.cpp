/*
 * Builds the display of a leader as a bag: first the leader or arrow itself, then the leaders that
 * hang on it. BuildRep chooses between two forms, one for a leader attached to an element and one
 * for a free arrow, and each form sets the matrix of its bag. Points are therefore mapped with
 * ViewToBag of that same bag before they go into a rep. The stored version of a leader decides
 * which of the newer behaviours apply, so that older ones keep their look.
 */
#include "QelDrwLeaderVisu.h"

#include "QelDrwLeaderDisplay.h"
#include "QelDrwLeaderRep.h"
#include "QelDrwLeaderTree.h"
#include "QelIDftArrowModel.h"
#include "QelIDrwLeaderModel.h"

#include "platform/annotation/QelDftAnnotationToolBox.h"
#include "platform/annotation/QelIDftArrow.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelIDftAnnDataFromStd.h"
#include "platform/drafting/QelIDrwEltInView.h"

namespace {

// From it on, the symbols of a leader on a ditto grow with the ditto.
constexpr int kFirstVersionWithDittoScale = 1;
// Older leaders on a leader ignored the matrix of the bag.
constexpr int kFirstVersionWithMappedPoints = 3;
// Older leader reps took their properties like any other rep, masks and priorities untouched.
constexpr int kFirstVersionWithOwnProperties = 3;

// A version that cannot be read stays 0, which lies below all the thresholds above and so selects
// the oldest behaviour.
int VersionOf(const QelIDrwLeaderModel_var& model) {
  int version = 0;
  if (model)
    QelGoOn(model->GetLeaderVersion(version),
            "a leader that cannot tell its version is of the first");
  return version;
}

// Keeps a scale of 0 from collapsing the bag or from being a divisor in BuildArrowForm.
double NonZero(double scale) { return scale == 0 ? 1 : scale; }

QelDrwLeaderRepData::End EndOf(QelIDrwLeader& leader, const QelIDftAnnDataFromStd& standard,
                               QelSymbolType symbol, QelDrwAnnotationType type) {
  // Values below None stand for no symbol of its own; the standard then supplies its default for
  // this type of annotation. None itself is kept.
  if (symbol < QelSymbolType::None) {
    symbol = QelDftAnnotationToolBox::GetDefaultSymbolLeader(type, standard.GetName(), false);
  }
  return {symbol, QelTextBasicServices::GetSymbolStandard(&leader, symbol)};
}

// The anchor point that a leader has stored, or the first when the carrier has too few.
std::optional<QelMathPoint2D> StoredAnchor(QelIDrwEltWithLeader& carrier, QelIDrwLeader& leader) {
  QelList<QelMathPoint2D> anchors;
  QelRawCollint codes;
  carrier.GetLeaderAnchorPoints(anchors, codes);
  const int anchor = leader.GetAnchorPoint();
  // A leader that has stored no anchor gets none, even where the carrier has some. With three
  // anchors, a stored 2 gives the second, a stored 5 the first and a stored 0 nothing.
  if (anchors.IsEmpty() || anchor < 1) return std::nullopt;
  return anchors[anchors.HasPosition(anchor) ? anchor : 1];
}

QelRef<Qel2DBagRep> BagUnder(const QelMathTransformation2D& matrix) {
  auto bag = QelMake<Qel2DBagRep>();
  bag->SetMatrix(matrix);
  return bag;
}

QelRef<Qel2DBagRep> BuildLeaderForm(QelIDrwLeader& leader, const QelISpecObject_var& element,
                                    QelIDftAnnDataFromStd& standard, QelDrwLeaderRepData data) {
  // An element that cannot carry leaders gives no anchor, hence no form at all.
  const QelIDrwEltWithLeader_var carrier = element;
  const auto anchor = carrier ? StoredAnchor(*carrier, leader) : std::nullopt;
  if (!anchor) return {};

  const QelI2DDitto_var ditto = element;
  const bool scaled = ditto && data.version >= kFirstVersionWithDittoScale;
  // The length of the first axis of the ditto's matrix is its scale: an axis of (0, 2) gives 2,
  // whatever the rotation. Elements that are no dittos, and leaders of an older version, get 1.
  const double scale = scaled ? NonZero(ditto->GetTransformation().GetFirstAxis().Norm()) : 1;
  auto bag = BagUnder(QelMathTransformation2D::Scaling(scale));

  const QelMathTransformation2D toBag = ViewToBag(*bag);
  data.points = Mapped(leader.GetPoints(), toBag);
  data.gaps = GapsOf(leader);
  data.standard = &standard;
  QelGoOn(QelIDrwLeaderModel_var(&leader)->GetAnchorSymbol(data.anchor.symbol),
          "a leader that cannot tell keeps the preset anchor symbol");
  // Taken before the anchor is appended, so it is the anchor's index from 0: with two leader
  // points it is 2, the third entry. The direction below needs the same order, since `back()` must
  // still be the last point of the leader and not the anchor.
  data.anchor.index = static_cast<int>(data.points.size());
  if (!data.points.empty()) data.anchor.direction = data.points.back() - toBag.Apply(*anchor);
  data.points.push_back(toBag.Apply(*anchor));
  bag->AddChildIfAny(QelMake<QelDrwLeaderRep>(data));
  return bag;
}

bool ScalesWithView(const QelIDftArrowModel_var& model) {
  bool scaled = false;
  if (model)
    QelGoOn(model->GetScaleOnExtremities(scaled), "an arrow that cannot tell does not scale");
  return scaled;
}

// The bag undoes the scale of the view, so that symbols have their size on the sheet.
QelRef<Qel2DBagRep> BuildArrowForm(QelIDrwLeader& leader, QelIDftArrow& arrow,
                                   const QelIDftAnnDataFromStd& standard,
                                   QelDrwLeaderRepData data) {
  // An arrow outside a view, or in a view without make-up, is drawn with no rotation and a scale
  // of 1.
  const QelIDrwEltInView_var inView = &leader;
  const auto makeUp = QelDftModelToolbox::FindMakeup(inView ? inView->GetView() : nullptr);
  const double scale = makeUp ? NonZero(makeUp->GetScale()) : 1;
  auto bag = BagUnder(QelMathTransformation2D::Rotation(makeUp ? makeUp->GetAngle() : 0) *
                      QelMathTransformation2D::Scaling(1 / scale));

  auto tailSymbol = QelSymbolType::Automatic;
  QelGoOn(arrow.GetSymbolType(&tailSymbol, DftArrowExtremity::Tail),
          "an arrow that cannot tell keeps an automatic tail");
  data.tail = EndOf(leader, standard, tailSymbol, QelDrwAnnotationType::ArrowTail);
  if (ScalesWithView(&leader)) {
    // The bag divides by the scale of the view, and this multiplies by it again, so these symbols
    // do grow with the view. At a scale of 2 the bag shrinks by 0.5 and a length of 10 becomes 20,
    // which shows as 10 in the view. Only the length is treated so.
    for (auto* end : {&data.head, &data.tail}) end->size.length *= static_cast<float>(scale);
  }
  data.points = Mapped(leader.GetPoints(), ViewToBag(*bag));
  data.gaps = GapsOf(arrow);
  bag->AddChildIfAny(QelMake<QelDrwLeaderRep>(data));
  return bag;
}

// Walks the tree of leaders below the root and puts a rep for each one that has a stored anchor
// straight into the root's bag, however deep it hangs. The points of such a leader end with its
// anchor on the carrier.
void AddLeadersOnLeader(Qel2DBagRep& bag, QelIDrwLeader& root) {
  const QelIDrwEltWithLeader_var rootCarrier = &root;
  if (!QEL_CHECK_HANDLE(rootCarrier)) return;
  const QelMathTransformation2D toBag = ViewToBag(bag);
  VisitLeaderTree(rootCarrier, [&](QelIDrwEltWithLeader& carrier, QelIDrwLeader& leader) {
    const auto anchor = StoredAnchor(carrier, leader);
    if (!anchor) return false;
    QelList<QelMathPoint2D> points = leader.GetPoints();
    points.Append(*anchor);
    // The version of the hanging leader counts here, not that of the root. An older one gets the
    // identity matrix, so its points enter the bag as they are stored.
    const bool mapped = VersionOf(&leader) >= kFirstVersionWithMappedPoints;
    const QelSymbolType stored = leader.GetSymbolType();
    // Unlike EndOf, this does not ask the standard: a leader on a leader without a symbol of its
    // own gets a simple arrow.
    const QelSymbolType symbol = stored < QelSymbolType::None ? QelSymbolType::SimpleArrow : stored;
    bag.AddChildIfAny(QelMake<QelDrwLeaderRep>(QelDrwLeaderRepData{
        .points = Mapped(std::move(points), mapped ? toBag : QelMathTransformation2D()),
        .gaps = GapsOf(leader),
        .head = {symbol, QelTextBasicServices::GetSymbolStandard(&root, symbol)}}));
    return true;
  });
}

}  // namespace

QelRef<Qel2DRep> QelDrwLeaderVisu::BuildRep() {
  const QelIDftElementWithStandard_var withStandard = this;
  if (!QEL_CHECK_HANDLE(withStandard)) return {};
  const QelIDftAnnDataFromStd_var standard = withStandard->GetStandard();
  if (!QEL_CHECK_MSG(standard, "No Standard found")) return {};
  const QelIDrwLeaderModel_var model = this;
  const QelIDrwLeader_var leader = this;
  if (!QEL_CHECK_HANDLE(model) || !leader) return {};

  // Both forms receive this by value and complete their own copy with points, gaps and the other
  // end.
  const QelDrwLeaderRepData data{
      .head = EndOf(*leader, *standard, leader->GetSymbolType(), QelDrwAnnotationType::Other),
      .version = VersionOf(model)};
  QelRef<Qel2DBagRep> bag;
  // The attach element decides first. An arrow that has one is drawn as a leader, and
  // BuildArrowForm is reached only without one.
  if (const QelISpecObject_var element = leader->GetAttachElem()) {
    bag = BuildLeaderForm(*leader, element, *standard, data);
  } else if (const QelIDftArrow_var arrow = this) {
    bag = BuildArrowForm(*leader, *arrow, *standard, data);
  }
  // Comes last because the hanging leaders are mapped with the matrix that the form has given to
  // the bag. Without a form they are not shown either.
  if (bag) AddLeadersOnLeader(*bag, *leader);
  return bag;
}

void QelDrwLeaderVisu::SetLineGraphicAttribute(Qel2DRep& rep, QelVisPropertyType type,
                                               const QelVisPropertiesValues& values) {
  const auto* bag = QelCast<Qel2DBagRep>(&rep);
  if (!bag) return;
  // Read once from the root leader and applied to all children, including the reps of leaders that
  // hang on it and may have another version.
  const bool ownProperties = VersionOf(this) >= kFirstVersionWithOwnProperties;
  for (const QelRef<Qel2DRep>& child : bag->GetChildren()) {
    if (auto* leader = QelCast<QelDrwLeaderRep>(child.Get()); leader && ownProperties) {
      leader->ApplyVisProperties(values);
    } else {
      // Children that are no leader reps, and all children of an older leader, take the usual way
      // of the base class.
      QelExtIVisu::SetLineGraphicAttribute(*child, type, values);
    }
  }
}

QEL_BIND_TIE("DrwLeader", QelI2DGeoVisu, QelDrwLeaderVisu);
