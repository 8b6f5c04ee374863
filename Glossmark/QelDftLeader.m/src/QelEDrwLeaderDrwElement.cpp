#include "Glossmark.h"
#include "QelDrwLeaderLinks.h"
#include "QelDrwLeaderServices.h"

#include "platform/annotation/QelDrwElementAdapter.h"
#include "platform/drafting/QelIView.h"

/// Pastes an arrow into a view, and lists what a leader or an arrow points at.
class QelEDrwLeaderDrwElement : public QelDrwElementAdapter {
  GLOSSMARK_CLASS(QelEDrwLeaderDrwElement, QelDrwElementAdapter);

 public:
  void AdjustForPaste(const QelISpecObject_var& target) override {
    const QelISpecObject_var feature = this;
    if (!QEL_CHECK_MSG(!feature->GetFather(), "Arrow already aggregated")) return;
    const QelIView_var view = GetViewFromTarget(target);
    if (!QEL_CHECK_HANDLE(view)) return;
    if (const QelIDrwDressUp_var dressUp = view->GetDressUp()) {
      if (QelFailed(dressUp->AddArrow(feature))) return;
    }
    ReconnectForPaste();
    // A paste answers nothing: what does not build now is built when next drawn.
    QelGoOn(feature->Build(), "what does not build now is built when next drawn");
  }

  QelResult GetPointedElements(QelListValQelBaseUnknown_var& elements,
                               QelListValQelBaseUnknown_var& links) override {
    const QelIDrwLeader_var leader = this;
    QEL_REQUIRE_HANDLE(leader);
    for (const auto& carried : LeadersOn(this)) {
      QEL_REQUIRE(QelSucceeded(AddPointedElements(carried, elements, links)));
    }
    for (const auto& link : LinksOf(*leader)) {
      if (link) QEL_REQUIRE(QelSucceeded(AddPointedElements(link, elements, links)));
    }
    return kQelOk;
  }
};

QEL_BIND_BOA("DrwLeader", QelIDrwElement, QelEDrwLeaderDrwElement);
