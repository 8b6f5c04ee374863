// The small extensions of a roughness symbol: its leader anchors, leaders, isolation, editor,
// upgrade, default object and graphic properties.

#include "QelAnnSpecificLeadersAnchorAdapt.h"
#include "QelDftAnnotationIsolateAdapt.h"
#include "QelDftKindAnnEditor.h"
#include "QelDftKindDefault.h"
#include "QelDftKindEltWithLeader.h"
#include "QelDftKindVurUpgrade.h"
#include "QelDftPlainInstance.h"
#include "QelDftRoughAnchors.h"
#include "QelDftRoughKind.h"
#include "QelIDftRoughModel.h"

#include "platform/annotation/QelDftAnnVisPropertiesAdapter.h"
#include "platform/annotation/QelIDftRough.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDrwRough.h"
#include "platform/drafting/QelIDftAnnDataFromStd.h"
#include "platform/feature/QelISpecAttrAccess.h"

namespace {

using Mode = QelAnnLeaderAnchor::DeltaValueModeName;

constexpr double kListedDelta = 5.0;
constexpr int kSideAnchors = 2;
// The size of both `deltas` and kAnchorDirections. GetNbLeaderAnchors must not answer more, since
// the loop in GetLeaderAnchorList indexes both arrays up to its count.
constexpr int kAllAnchors = 3;
constexpr int kTexts = 8;
// Indexed by the anchor's number less one. The sides come first, so a count of two drops just the
// downward direction and leaves the numbers of the others unchanged.
const QelMathDirection2D kAnchorDirections[] = {{-1, 0}, {1, 0}, {0, -1}};

}  // namespace

/// Left, right and, unless an American standard keeps leaders to the sides, below.
class QelEDftRoughAnnLeadersAnchor : public QelAnnSpecificLeadersAnchorAdapt {
  GLOSSMARK_CLASS(QelEDftRoughAnnLeadersAnchor, QelAnnSpecificLeadersAnchorAdapt);

 public:
  QelResult WriteLeaderAnchor(int index, const QelAnnLeaderAnchor& anchor) override {
    return StoreCountedLeaderAnchor(index, anchor);
  }

  QelResult GetLeaderAnchor(int index, QelRef<QelAnnLeaderAnchor>& anchor) override {
    return ReadLeaderAnchor(index, anchor, [&](std::optional<QelMathDirection2D>& direction) {
      int count = 0;
      QEL_REQUIRE(QelSucceeded(GetNbLeaderAnchors(count)));
      // An index out of range leaves the direction as it came and still succeeds; with leaders
      // beside the symbol, index 3 is such a case.
      if (index >= 1 && index <= count) direction = kAnchorDirections[index - 1];
      return kQelOk;
    });
  }

  /// 5.0 for each anchor unless at least two deltas are stored; a third counts below the box only.
  QelResult GetLeaderAnchorList(QelListValQelBaseUnknown_var& anchors) override {
    QEL_REQUIRE_HANDLE(QelISpecAttrAccess_var(this));
    int count = 0;
    if (QelFailed(GetNbLeaderAnchors(count))) return kQelFail;
    double deltas[kAllAnchors] = {kListedDelta, kListedDelta, kListedDelta};
    QelRawColldouble stored;
    QelGoOn(GetAnchorLeaderDeltaList(stored),
            "without stored deltas each anchor takes the listed one");
    // The stored list counts from 1, the local array from 0. A single stored delta is ignored, as
    // it cannot serve both sides. Stored values 8 and 9 on a symbol with three anchors give 8, 9
    // and 5.
    if (stored.Size() >= kSideAnchors) {
      deltas[0] = stored[1];
      deltas[1] = stored[2];
    }
    // The third stored delta needs both an anchor below and a list of exactly three. If the
    // standard now keeps leaders to the sides, it is passed over and the first two still apply.
    if (count == kAllAnchors && stored.Size() == kAllAnchors) deltas[2] = stored[3];
    for (int index = 1; index <= count; ++index) {
      // Set anew for each anchor, so an unread mode does not take over the mode of the anchor
      // before it.
      Mode mode = Mode::WithViewScale;
      QelGoOn(GetDeltaValueMode(index, mode), "an unread mode scales with the view");
      const auto anchor =
          QelMake<QelAnnLeaderAnchor>(deltas[index - 1], mode, kAnchorDirections[index - 1]);
      if (QEL_CHECK_HANDLE(anchor)) anchors.Append(anchor);
    }
    return kQelOk;
  }

  // The one source of the count for the direction lookup, the anchor list and the style's
  // GetAnchorCount. It depends on the symbol's standard at the time of the call, so changing the
  // standard can change the number of anchors. On failure `count` is left untouched.
  QelResult GetNbLeaderAnchors(int& count) override {
    QEL_TRY(QelLiving(this));
    const QelIDftElementWithStandard_var withStandard = this;
    if (!QEL_CHECK_HANDLE(withStandard)) return kQelFail;
    const QelIDftAnnDataFromStd_var standard = withStandard->GetStandard();
    if (!QEL_CHECK_MSG(standard, "No Standard found")) return kQelFail;
    count = QelDftRoughAnchors::AreBeside(*standard) ? kSideAnchors : kAllAnchors;
    return kQelOk;
  }

  // Fails without a model and leaves `version` alone, so a caller must look at the result before
  // using it.
  QelResult GetAnnVersion(int& version) override {
    const QelIDftRoughModel_var model = this;
    if (!model) return kQelFail;
    return model->GetVersion(version);
  }
};

QEL_BIND_BOA(DfDftRough, QelIAnnLeadersAnchor, QelEDftRoughAnnLeadersAnchor);

GLOSSMARK_KIND_TIE(DfDftRough, QelIDftElementWithLeader, QelEDftRoughDftElementWithLeader,
                   QelDftKindEltWithLeader);

GLOSSMARK_KIND_BOA(DfDftRough, QelIAnnIsolate, QelEDftRoughAnnIsolate, QelDftKindAnnIsolate);

GLOSSMARK_KIND_BOA(DfDftRough, QelIVurUpgrade, QelEDftRoughVurUpgrade, QelDftKindVurUpgrade);
GLOSSMARK_KIND_BOA(DfDftRough, QelIDrwAnnotationEditor, QelEDftRoughDrwAnnotationEditor,
                   QelDftKindAnnEditor);

/// The document's default symbol keeps only its lay text.
class QelEDftRoughDrwDefault : public QelDftKindDefault {
  GLOSSMARK_CLASS(QelEDftRoughDrwDefault, QelDftKindDefault);

 protected:
  // The texts are cut on the copy's own model, not on this symbol's. The base's reset follows in
  // either case, even if the copy has no model or its texts could not be cut.
  void ResetLeaderAssociativity(QelISpecObject* copy) override {
    if (const QelIDftRoughModel_var model = copy)
      QelGoOn(model->TruncateTexts(), "a copy whose texts cannot be cut keeps them");
    QelDftKindDefault::ResetLeaderAssociativity(copy);
  }
};

QEL_BIND_BOA(DfDftRough, QelIDrwDefault, QelEDftRoughDrwDefault);

/// The graphic properties of a symbol cover its eight texts and its lay symbol.
class QelEDftRoughVisProperties : public QelDftAnnVisPropertiesAdapter {
  GLOSSMARK_CLASS(QelEDftRoughVisProperties, QelDftAnnVisPropertiesAdapter);

 protected:
  // Appends texts 1 to 8 in order, then the lay. A failing read ends the call, and the texts found
  // before it remain in the list.
  QelResult GetTextElements(QelListValQelBaseUnknown_var& texts) override {
    const QelIDftRough_var rough = this;
    QEL_REQUIRE_HANDLE(rough);
    for (int number = 1; number <= kTexts; ++number) {
      QelIDftTextRange_var range;
      QEL_TRY(rough->GetText(number, range.Out()));
      // A numbered text that reads well but comes back null is merely left out, whereas the lay
      // range below is required.
      if (QEL_CHECK_HANDLE(range)) texts.Append(range);
    }
    QelIDftTextRange_var lay;
    QEL_TRY(rough->GetLayRange(lay.Out()));
    QEL_REQUIRE_HANDLE(lay);
    texts.Append(lay);
    return kQelOk;
  }

  // There is no result to report a failure, so without a model `version` keeps the value the
  // caller put in.
  void GetAnnotationVersion(int& version) override {
    const QelIDftRoughModel_var model = this;
    if (QEL_CHECK_HANDLE(model))
      QelGoOn(model->GetVersion(version), "an unreadable version reads as the earliest");
  }
};

QEL_BIND_BOA(DfDftRough, QelIVisProperties, QelEDftRoughVisProperties);

namespace {
/// Symbols stored under the earlier type answer as the current ones do.
constexpr std::string_view kRoughTypes[] = {DfDftRough, DfDrwRough};
}  // namespace

GLOSSMARK_BIND_PLAIN_INSTANCE(kRoughTypes, QelEDftRoughInstance, DfDrwRough);
