#include "QelDrwTextExternalLink.h"
#include "QelDrwTextLinks.h"

/// Lists the links of a text that lead into other documents.
class QelEDrwTextExternalLinks : public virtual QelIExternalLinks {
  GLOSSMARK_CLASS(QelEDrwTextExternalLinks, QelBaseUnknown);

 public:
  /// Always answers `kQelFail`: link management reads the list and not the result.
  QelResult GetExternalLinks(QelListValQelBaseUnknown_var& list) override {
    const QelDrwTextLinks links(this);
    for (int variable = 1; links && variable <= links.VariableCount(); ++variable) {
      const auto link = QelMake<QelDrwTextExternalLink>();
      if (QelSucceeded(link->Init(links.Access(), QelDrwTextLinks::VariablesKey(), variable))) {
        list.Append(link);
      }
    }
    return kQelFail;
  }
};

QEL_BIND_BOA("DrwText", QelIExternalLinks, QelEDrwTextExternalLinks);
