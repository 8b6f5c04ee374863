/*
 * Puts a pasted arrow into the dress-up of the target view, then announces it to the display. It
 * also gathers the elements and links of both ends. A paste stops without a report at the first
 * piece that is missing, such as a view without a dress-up.
 */
#include "Glossmark.h"

#include "platform/annotation/QelDrwElementAdapter.h"
#include "platform/annotation/QelIDrwArrow.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "platform/drafting/QelIView.h"
#include "platform/visu/QelIModelEvents.h"

/// Pastes an arrow of the earlier type into a view, and lists what it points at.
class QelEDrwArrowDrwElement : public QelDrwElementAdapter {
  GLOSSMARK_CLASS(QelEDrwArrowDrwElement, QelDrwElementAdapter);

 public:
  void AdjustForPaste(const QelISpecObject_var& target) override {
    const QelIView_var view = GetViewFromTarget(target);
    const QelIDrwDressUp_var dressUp = view ? view->GetDressUp() : nullptr;
    if (!dressUp || !QelAnswers<QelIDrwArrow>(this)) return;
    // The events wait for this to succeed, so an arrow that the view refused is never announced.
    if (QelFailed(dressUp->AddArrow(this))) return;
    QelDfsVisuEventsToolbox::Connect(dressUp.Get(), this);
    QelDfsVisuEventsToolbox::DispatchCreate(this, dressUp.Get());
  }

  QelResult GetPointedElements(QelListValQelBaseUnknown_var& elements,
                               QelListValQelBaseUnknown_var& links) override {
    const QelIDrwArrow_var arrow = this;
    QEL_REQUIRE_HANDLE(arrow);
    for (const auto& link : {arrow->GetHeadAssoc(), arrow->GetTailAssoc()}) {
      // An end that is not tied is skipped, while a link that cannot be listed makes the whole
      // call fail.
      if (link) QEL_REQUIRE(QelSucceeded(AddPointedElements(link, elements, links)));
    }
    return kQelOk;
  }
};

QEL_BIND_BOA("DrwArrow", QelIDrwElement, QelEDrwArrowDrwElement);
