#include "QelAnnSpecificLeadersAnchorAdapt.h"
#include "QelDftGDTAnchorDirections.h"
#include "QelDftGDTAttributes.h"
#include "QelDftGDTIndicatorSet.h"
#include "QelDrwMigrAttributes.h"
#include "QelDrwTextServices.h"
#include "QelIDftGDTModel.h"

#include "platform/annotation/QelIDftGDT.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/math/QelMathConstants.h"

namespace {

using Keys = QelKeySetDraftCatalog;
using Mode = QelAnnLeaderAnchor::DeltaValueModeName;

/// The anchors of the frame's cells and indicators, each with its own delta. The frame keeps them
/// as pairs of an anchor and its delta; the generic packed form of older frames turns into pairs
/// before a delta is written.
class QelEDftGDTAnnLeadersAnchor : public QelAnnSpecificLeadersAnchorAdapt {
  GLOSSMARK_CLASS(QelEDftGDTAnnLeadersAnchor, QelAnnSpecificLeadersAnchorAdapt);

 public:
  QelResult WriteLeaderAnchor(int index, const QelAnnLeaderAnchor& anchor) override {
    return StoreLeaderAnchor(index, anchor);
  }

  QelResult GetLeaderAnchor(int index, QelRef<QelAnnLeaderAnchor>& anchor) override {
    QEL_TRY(QelLiving(this));
    double delta = 0;
    if (QelFailed(GetAnchorLeaderDelta(index, delta))) {
      anchor = QelMake<QelAnnLeaderAnchor>(0.0, Mode::WithoutViewScale, QelMathDirection2D(0, 0));
      return kQelOk;
    }
    Mode mode = Mode::WithViewScale;
    // A mode that cannot be read is the one with the view scale.
    if (QelFailed(GetDeltaValueMode(index, mode))) mode = Mode::WithViewScale;
    std::vector<QelMathDirection2D> directions;
    QEL_REQUIRE(QelSucceeded(GetDirections(directions)));
    const bool known = index >= 1 && index <= std::ssize(directions);
    anchor = QelMake<QelAnnLeaderAnchor>(
        delta, mode,
        known ? directions[static_cast<std::size_t>(index) - 1] : QelMathDirection2D(0, 0));
    return kQelOk;
  }

  QelResult GetLeaderAnchorList(QelListValQelBaseUnknown_var& anchors) override {
    anchors.RemoveAll();
    std::vector<QelMathDirection2D> directions;
    if (QelFailed(GetDirections(directions))) return kQelFail;
    const int count = static_cast<int>(directions.size());
    std::vector<double> deltas(directions.size(), 0.0);
    const QelISpecAttrAccess_var attributes = this;
    QEL_REQUIRE_HANDLE(attributes);
    ReadDeltas(*attributes, count, deltas);
    for (int index = 1; index <= count; ++index) {
      Mode mode = Mode::WithViewScale;
      // A mode that cannot be read is the one with the view scale.
      if (QelFailed(GetDeltaValueMode(index, mode))) mode = Mode::WithViewScale;
      const auto at = static_cast<std::size_t>(index) - 1;
      anchors.Append(LeadAnchCastToQelBaseUnknown_var(deltas[at], mode, directions[at]));
    }
    return kQelOk;
  }

  QelResult GetNbLeaderAnchors(int& count) override {
    bool standard = false;
    if (QelFailed(GetElementLeaderFlag(standard))) return kQelFail;
    const QelIDftGDT_var frame = this;
    count = frame ? QelDftGDTAnchorCount(ReadRows(*frame), standard) : 0;
    return kQelOk;
  }

  QelResult GetAnnVersion(int& version) override {
    const QelIDftGDTModel_var model = this;
    QEL_REQUIRE_HANDLE(model);
    return model->GetParameter(QelDftGDTParameter::Version, version);
  }

  QelResult GetAnchorLeaderDelta(int index, double& delta) override {
    delta = 0;
    const QelISpecAttrAccess_var attributes = this;
    QEL_REQUIRE_HANDLE(attributes);
    if (attributes->HasValue(Keys::GetKeyDftGDTLeaderDeltaPos())) {
      const QelRawCollint& positions = attributes->GetIntegers(Keys::GetKeyDftGDTLeaderDeltaPos());
      const QelRawColldouble& values = attributes->GetDoubles(Keys::GetKeyDftGDTLeaderDelta());
      const int found = positions.Locate(index);
      if (found > 0 && values.HasPosition(found)) delta = values[found];
      return kQelOk;
    }
    const QelRawColldouble& packed =
        attributes->GetDoubles(Keys::GetKeyDrwAnnotationComponentAnchorLeaderDelta());
    if (packed.IsEmpty()) return kQelFail;
    for (const double entry : packed) {
      float anchor = 0, value = 0;
      QEL_TRY(Get2FloatsFromDouble(entry, anchor, value));
      if (QelDrwMigrAttributes::Truncated(anchor) == index) {
        delta = value;
        return kQelOk;
      }
    }
    return kQelFail;
  }

  QelResult SetAnchorLeaderDelta(int index, double delta) override {
    if (!QelIsAdmissible(delta)) return kQelInvalidArg;
    // A deleted frame takes no write, not even one that changes nothing.
    if (IsNull()) return kQelFail;
    const QelISpecAttrAccess_var attributes = this;
    QEL_REQUIRE_HANDLE(attributes);
    // Each packed entry holds the anchor in its lower four bytes and the delta in its upper four.
    QEL_TRY(QelDrwMigrAttributes::MigrDouble(
        attributes, Keys::GetKeyDrwAnnotationComponentAnchorLeaderDelta(),
        Keys::GetKeyDftGDTLeaderDeltaPos(), Keys::GetKeyDftGDTLeaderDelta()));
    const QelAttrKey positionsKey = Keys::GetKeyDftGDTLeaderDeltaPos();
    const QelAttrKey valuesKey = Keys::GetKeyDftGDTLeaderDelta();
    if (!positionsKey || !valuesKey || index < 1 ||
        attributes->GetListSize(positionsKey) != attributes->GetListSize(valuesKey)) {
      return kQelFail;
    }
    // An anchor that the frame does not have takes no delta.
    int count = 0;
    if (QelFailed(GetNbLeaderAnchors(count)) || index > count) return kQelFail;
    // The first delta of a frame starts the pairs; no pair for it answers as any other absent one.
    if (!attributes->HasValue(positionsKey) && delta == 0) return kQelFail;
    const int found = attributes->GetIntegers(positionsKey).Locate(index);
    if (found > 0 && delta == 0) {
      QEL_TRY(attributes->RemoveElement(positionsKey, found));
      return attributes->RemoveElement(valuesKey, found);
    }
    if (found > 0) return attributes->SetDouble(valuesKey, delta, found);
    if (delta == 0) return kQelOk;
    QEL_TRY(attributes->SetInteger(positionsKey, index));
    return attributes->SetDouble(valuesKey, delta);
  }

 private:
  std::vector<QelDftGDTAnchorRow> ReadRows(QelIDftGDT& frame) {
    // A frame or a row that cannot be read has no anchors, or a symbol cell only.
    int count = 0;
    QelGoOn(frame.GetNbRows(&count), "an unread frame or row has no anchors");
    std::vector<QelDftGDTAnchorRow> rows;
    for (int row = 1; row <= count; ++row) {
      QelDftGDTAnchorRow& entry = rows.emplace_back();
      QelGoOn(frame.GetToleranceType(row, &entry.toleranceType),
              "an unread frame or row has no anchors");
      int last = -1;
      QelGoOn(QelDftGDTAttributes::GetLastBox(frame, row, last),
              "an unread frame or row has no anchors");
      entry.boxCount = last + 1;
      entry.indicators = QelDftGDTReadRowIndicators(frame, row);
    }
    return rows;
  }

  QelResult GetDirections(std::vector<QelMathDirection2D>& directions) {
    bool standard = false;
    if (QelFailed(GetElementLeaderFlag(standard))) return kQelFail;
    const QelIDftGDT_var frame = this;
    directions = frame ? QelDftGDTAnchorDirections(ReadRows(*frame), standard)
                       : std::vector<QelMathDirection2D>();
    return kQelOk;
  }

  /// The pairs, when there are any, else the packed form.
  static void ReadDeltas(const QelISpecAttrAccess& attributes, int count,
                         std::vector<double>& deltas) {
    const auto set = [&](int anchor, double delta) {
      if (anchor >= 1 && anchor <= count) deltas[static_cast<std::size_t>(anchor) - 1] = delta;
    };
    if (attributes.HasValue(Keys::GetKeyDftGDTLeaderDeltaPos())) {
      const QelRawCollint& positions = attributes.GetIntegers(Keys::GetKeyDftGDTLeaderDeltaPos());
      const QelRawColldouble& values = attributes.GetDoubles(Keys::GetKeyDftGDTLeaderDelta());
      for (int entry = 1; entry <= positions.Size() && entry <= values.Size(); ++entry) {
        set(positions[entry], values[entry]);
      }
      return;
    }
    for (const double entry :
         attributes.GetDoubles(Keys::GetKeyDrwAnnotationComponentAnchorLeaderDelta())) {
      float anchor = 0, delta = 0;
      if (QelFailed(Get2FloatsFromDouble(entry, anchor, delta))) continue;
      set(QelDrwMigrAttributes::Truncated(anchor), delta);
    }
  }
};

}  // namespace

QEL_BIND_BOA(DfDftGDT, QelIAnnLeadersAnchor, QelEDftGDTAnnLeadersAnchor);
