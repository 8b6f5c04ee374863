#include "Glossmark.h"
#include "QelDrwLeaderLinks.h"

#include "platform/annotation/QelIDrwLeader.h"
#include "platform/feature/QelIExternalLink.h"

namespace {

// A connector that has a father is that feature's to rebind.
QelResult RebindConnector(const QelISpecObject_var& connector, const QelDocId* document) {
  if (!connector || connector->GetFather()) return kQelOk;
  const QelIExternalLinkValuate_var link = connector;
  return link ? link->Rebind(document) : kQelOk;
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
    // Every connector is rebound; the first that fails gives the answer.
    QelResult result = kQelOk;
    for (const auto& link : LinksOf(*leader)) {
      if (!link) continue;
      for (const auto& connector : link->GetConnectors()) {
        const QelResult rebound = RebindConnector(connector, document);
        if (QelSucceeded(result) && QelFailed(rebound)) result = rebound;
      }
    }
    return result;
  }
};

QEL_BIND_BOA("DrwLeader", QelIExternalLinkValuate, QelEDrwLeaderExternalLinkValuate);
