#include "QelAnnCalloutBuildToolbox.h"
#include "QelAnnCalloutTextForwarder.h"
#include "QelIAnnCalloutModel.h"

#include "platform/annotation/QelIAnnCalloutTextEditor.h"
#include "platform/feature/QelISpecObject.h"

namespace {

/// The callout of a text, which is its father.
QelISpecObject_var CalloutOf(const QelISpecObject_var& text) {
  return text ? text->GetFather() : QelISpecObject_var();
}

}  // namespace

/// Places a callout's text through its proxy. A text that stands free moves by the offsets from
/// its extremity, which the callout's next build places it at; its own position is never written.
class QelEAnnCalloutTextProxyEditor : public QelAnnCalloutTextForwarder<QelIAnnCalloutTextEditor> {
  GLOSSMARK_CLASS(QelEAnnCalloutTextProxyEditor, QelBaseUnknown);

 public:
  QelResult GetPosition(QelMathPoint2D& position) override {
    const QelIDrwText_var text = QelProxiedText<QelIDrwText>(*this);
    if (!text) return kQelUnexpected;
    double x = 0.0, y = 0.0;
    text->GetPosition(x, y);
    position = {x, y};
    return kQelOk;
  }

  /// Answers `kQelClassValue` only when the callout was asked and places its texts itself.
  QelResult SetPosition(const QelMathPoint2D& position) override {
    bool free = false;
    QEL_TRY(ReadFreePosition(free));
    if (!free) return kQelClassValue;
    const QelISpecObject_var text = QelProxiedText<QelISpecObject>(*this);
    const QelISpecObject_var callout = CalloutOf(text);
    const QelIAnnCalloutModel_var model = callout;
    QEL_REQUIRE_HANDLE(model);
    QelIAnnCalloutModel::Extremity extremity{};
    QEL_TRY(FindExtremity(*callout, *text, extremity));
    QelMathPoint2D offsets;
    QEL_REQUIRE(QelSucceeded(QelAnnCalloutBuildToolbox::SheetToCalloutPosition(
        callout.Get(), position, extremity, offsets)));
    QEL_REQUIRE(QelSucceeded(model->SetTextOffset(extremity, offsets.x, offsets.y)));
    callout->SetUpToDate(false);
    return callout->Update();
  }

  bool IsFreePosition() override {
    bool free = false;
    return QelSucceeded(ReadFreePosition(free)) && free;
  }

  QelResult GetTextBox(QelMathPoint2D& lowerLeft, QelMathPoint2D& lowerRight,
                       QelMathPoint2D& upperLeft, QelMathPoint2D& upperRight) override {
    const QelIDrwText_var text = QelProxiedText<QelIDrwText>(*this);
    if (!text) return kQelUnexpected;
    text->GetTextBox(lowerLeft, lowerRight, upperLeft, upperRight);
    return kQelOk;
  }

 private:
  /// Whether the text's callout lets it stand free; `kQelUnexpected`, after a check, when the
  /// text, its callout or the callout's flag cannot be had.
  QelResult ReadFreePosition(bool& free) const {
    const QelISpecObject_var text = QelProxiedText<QelISpecObject>(*this);
    if (!text) return kQelUnexpected;
    const QelIAnnCalloutModel_var model = CalloutOf(text);
    QEL_REQUIRE_HANDLE(model);
    QEL_REQUIRE(QelSucceeded(model->GetTextFreePos(free)));
    return kQelOk;
  }

  /// Which of the callout's texts `text` is.
  static QelResult FindExtremity(QelISpecObject& callout, const QelISpecObject& text,
                                 QelIAnnCalloutModel::Extremity& extremity) {
    QelIDrwText_var first, second;
    QEL_REQUIRE(
        QelSucceeded(QelAnnCalloutBuildToolbox::GetExtremititiesTexts(&callout, first, second)));
    QEL_REQUIRE_HANDLE(first);
    QEL_REQUIRE_HANDLE(second);
    QEL_REQUIRE(text.IsEqual(first.Get()) || text.IsEqual(second.Get()));
    extremity =
        text.IsEqual(first.Get()) ? QelIAnnCalloutModel::First : QelIAnnCalloutModel::Second;
    return kQelOk;
  }
};

QEL_BIND_BOA(DfQelAnnCalloutTextProxy, QelIAnnCalloutTextEditor, QelEAnnCalloutTextProxyEditor);
