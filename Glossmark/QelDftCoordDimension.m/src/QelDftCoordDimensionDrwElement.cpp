/*
 * Checks that the numerical description named by a dimension's value format can be had from the
 * container of its feature, and asks a paste target whether it accepts the dimension. Both steps
 * reach what they need through interfaces of the same object and keep no state between calls.
 */
#include "Glossmark.h"
#include "QelDftCoordDimensionKind.h"

#include "platform/annotation/QelIDftCoordDimension.h"
#include "platform/annotation/QelIDrwDimFormat.h"
#include "platform/annotation/QelIDrwPrivateText.h"

/// The element services of a coordinate dimension: a pasted one makes sure that its document can
/// write its values, and it goes only where its target accepts it.
class QelDftCoordDimensionDrwElement : public QelDrwExtIAnnotationComponentDrwElement {
  GLOSSMARK_CLASS(QelDftCoordDimensionDrwElement, QelDrwExtIAnnotationComponentDrwElement);

 protected:
  QelResult DoUpdateNumericalDescription() override {
    const QelIDrwDimFormat_var format = this;
    QEL_REQUIRE_HANDLE(format);
    QelUnicodeString name;
    // A format without a name has no description to look up, so this ends in success:
    // `FormatValues` writes such values through a temporary parameter instead.
    if (QelFailed(format->GetFormatName(name))) return kQelOk;

    const QelIDrwPrivateText_var text = this;
    QEL_REQUIRE_HANDLE(text);
    const QelISpecObject_var feature = format;
    QEL_REQUIRE_HANDLE(feature);
    const QelIContainer_var container = feature->GetFeatContainer();
    QEL_REQUIRE_HANDLE(container);
    int version = 0;
    QEL_TRY(text->GetVersion(version));
    QelIAnnNumericalDescription_var description;
    const QelResult found = getAnnNumericalDecription(
        container, name, {QelCoordDimensionConfiguration(version), 0, 0}, description);
    // A lookup that succeeds but leaves the description empty still counts as a failure.
    return QelOkIf(QelSucceeded(found) && description);
  }

  QelResult DoCheckTarget(QelBaseUnknown* target) override {
    QEL_REQUIRE_POINTER(target);
    const QelISpecObject_var feature = this;
    QEL_REQUIRE_HANDLE(feature);
    const QelIDrwPasteTarget_var paste = target;
    // A target that is no paste target leaves the acceptor null, and so fails at the same check as
    // one that has no acceptor.
    const QelIDrwPasteAcceptor_var acceptor = paste ? paste->GetAcceptor() : nullptr;
    QEL_REQUIRE_HANDLE(acceptor);
    QEL_REQUIRE(acceptor->Accepts(feature) == kQelOk);
    return kQelOk;
  }
};

QEL_BIND_BOA(DfDftCoordDimension, QelIDrwElement, QelDftCoordDimensionDrwElement);
