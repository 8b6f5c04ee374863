#include "Glossmark.h"
#include "QelDrwLeaderLinks.h"

#include "platform/annotation/QelIDrwLeader.h"
#include "platform/feature/QelIExternalLink.h"

namespace {

// A connector that has a father is that feature's to rebind.
void RebindConnector(const QelISpecObject_var& connector, const QelDocId* document) {
  if (!connector || connector->GetFather()) return;
  if (const QelIExternalLinkValuate_var link = connector) link->Rebind(document);
}

}  // namespace

/// Passes a change of document on to the connectors of a leader's links.
class QelEDrwLeaderExternalLinkValuate : public virtual QelIExternalLinkValuate {
  GLOSSMARK_CLASS(QelEDrwLeaderExternalLinkValuate, QelBaseUnknown);

 public:
  QelResult SetPointedObject(QelBaseUnknown*) override { return kQelOk; }

  QelResult ReplacePointedObject(QelBaseUnknown*, QelBaseUnknown* object) override {
    return SetPointedObject(object);
  }

  QelResult Rebind(const QelDocId* document) override {
    const QelIDrwLeader_var leader = this;
    if (!leader) return kQelOk;
    for (const auto& link : LinksOf(*leader)) {
      if (!link) continue;
      for (const auto& connector : link->GetConnectors()) RebindConnector(connector, document);
    }
    return kQelOk;
  }
};

QEL_BIND_BOA("DrwLeader", QelIExternalLinkValuate, QelEDrwLeaderExternalLinkValuate);
