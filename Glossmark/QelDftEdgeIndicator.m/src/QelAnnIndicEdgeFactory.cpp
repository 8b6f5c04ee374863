// Creates edge indicators in a view.

#include "QelDftCreationGuard.h"
#include "QelDftEdgeIndicatorKind.h"
#include "QelDftKindFactory.h"
#include "QelDrwLeaderLinks.h"
#include "QelIAnnIndicEdgeModel.h"

#include "platform/annotation/QelIAnnIndicatorEdge.h"
#include "platform/annotation/QelIDftAnnotation.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/drafting/QelDftStandardToolbox.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "platform/drafting/QelIDrwAssociativityFactory.h"
#include "platform/drafting/QelIView.h"
#include "platform/feature/QelLateType.h"
#include "platform/math/QelMathConstants.h"
#include "platform/visu/QelSymbolType.h"

/// Makes one edge indicator of a view, from the startup it names.
class QelAnnIndicEdgeFactory : public QelDftKindFactory {
 public:
  explicit QelAnnIndicEdgeFactory(QelBaseUnknown_var view)
      : QelDftKindFactory(std::move(view), kEdgeIndicatorKind) {}

  /// A failure leaves no indicator behind and the output empty.
  QelResult CreateIndicatorEdge(const double position[2], QelIAnnIndicatorEdge_var& edge,
                                QelBaseUnknown* first, QelBaseUnknown* second) {
    // Both checks come before anything is made, so these returns have nothing to undo.
    if (!QEL_CHECK_POINTER(position)) return kQelUnexpected;
    if (!QelAreAdmissible(position)) return kQelInvalidArg;
    QelISpecObject_var feature;
    bool fromDefault = false;
    // The result is not the test here; the handle is, on the next line.
    QelGoOn(GetInstance(feature, fromDefault), "the feature says whether one was made");
    QEL_REQUIRE_HANDLE(feature);
    // From here on, a return before Keep drops the feature, so each later step can simply fail.
    QelDftCreationGuard guard(feature);
    // Another startup must still make an indicator.
    QEL_REQUIRE(feature->IsSubTypeOf(DfAnnIndicatorEdge));
    if (const QelIDftAnnotation_var annotation = feature) {
      QEL_TRY(annotation->SetPosition(position, DftAssociativityMode::Keep));
    }
    const QelIAnnIndicEdgeModel_var model = feature;
    QEL_REQUIRE_HANDLE(model);
    // The display reads this version back, for instance to decide whether leaders are interrupted,
    // so a new indicator must carry the current one.
    QEL_TRY(model->SetVersion(QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion()));
    // Asked for before the leader is added, so a startup without the public interface fails early.
    const QelIAnnIndicatorEdge_var created = feature;
    QEL_REQUIRE_HANDLE(created);

    const QelIDrwLeader_var leader = AddLeader(feature, position, fromDefault);
    QEL_REQUIRE_POINTER(leader);
    QEL_TRY(SetInContext(feature));
    // The ends are attached once the feature is in its context, and nothing here can fail the
    // creation any more. Both elements may be null, as they are for a custom indicator.
    AttachLeaderEnd(*leader, position, first, second);
    guard.Keep();
    edge = created;
    return kQelOk;
  }

  QelResult CreateCustomIndicatorEdge(const QelUnicodeString& startup,
                                      const QelUnicodeString& usage,
                                      const QelUnicodeString& catalog,
                                      QelIAnnIndicatorEdge_var& edge) {
    // An empty usage is accepted; only the startup and the catalog are required.
    QEL_REQUIRE(!startup.IsEmpty() && !catalog.IsEmpty());
    // The names must be stored before CreateIndicatorEdge runs, since GetInitSUH hands them out as
    // the startup to instantiate.
    startup_ = startup.ToUtf8();
    catalog_ = catalog.ToUtf8();
    usage_ = usage;
    // The caller gives no position, so the indicator is made at the origin and its leader gets no
    // element to attach to.
    constexpr double kOrigin[] = {0, 0};
    return CreateIndicatorEdge(kOrigin, edge, nullptr, nullptr);
  }

 protected:
  Startup GetInitSUH() const override { return {startup_, catalog_}; }

 private:
  /// The new indicator's leader, or the first of a default's, with its end at the position; none
  /// when it cannot be made so.
  static QelIDrwLeader_var AddLeader(const QelISpecObject_var& feature, const double position[2],
                                     bool fromDefault) {
    const QelIDrwLeader_var leader = AddFirstLeader(feature.Get(), position, fromDefault);
    const QelIDftElementWithLeader_var element = feature;
    // Only a newly made leader has its delta set to 0; one that came with a default keeps its own.
    // A refused delta returns no leader, which makes CreateIndicatorEdge fail and drop the
    // feature.
    if (leader && element && !fromDefault && QelFailed(element->SetAnchorDelta(1, 0.0))) {
      return nullptr;
    }
    return leader;
  }

  // The standard indicator, unless CreateCustomIndicatorEdge replaces these before the feature is
  // made.
  std::string startup_ = DfAnnIndicatorEdge;
  std::string catalog_ = kQelAnnCatalog;
  QelUnicodeString usage_;
};

/// The edge indicators of a view, made one at a time.
class QelEAnnIndicEdgeFactory : public virtual QelIAnnIndicatorEdgeFactory {
  GLOSSMARK_CLASS(QelEAnnIndicEdgeFactory, QelBaseUnknown);

 public:
  QelResult CreateIndicatorEdge(const double position[2], QelIAnnIndicatorEdge_var& edge,
                                QelBaseUnknown* first, QelBaseUnknown* second) override {
    // A fresh maker for each call, so the startup and catalog of a custom indicator cannot carry
    // over to the next ordinary one. The object this extends is the view it works in.
    return QelAnnIndicEdgeFactory(this).CreateIndicatorEdge(position, edge, first, second);
  }
  QelResult CreateCustomIndicatorEdge(const QelUnicodeString& startup,
                                      const QelUnicodeString& usage,
                                      const QelUnicodeString& catalog,
                                      QelIAnnIndicatorEdge_var& edge) override {
    return QelAnnIndicEdgeFactory(this).CreateCustomIndicatorEdge(startup, usage, catalog, edge);
  }
};

namespace {
// Each type listed here gets the factory interface from the binding below; a further kind of view
// has to be added to the list.
constexpr std::string_view kIndicatorViewTypes[] = {DfView, DfDrwDetail, DfViewNalt, DfDifViewRoot};
}  // namespace

QEL_BIND_BOA(kIndicatorViewTypes, QelIAnnIndicatorEdgeFactory, QelEAnnIndicEdgeFactory);
