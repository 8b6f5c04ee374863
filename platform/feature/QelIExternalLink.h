#pragma once

// What link management asks of objects that link into other documents. Output pointers leave with
// one reference.

#include <optional>
#include <vector>

#include "platform/feature/QelSpecLinkServices.h"

class QelIExternalLinks : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIExternalLinks, QelBaseUnknown);

 public:
  /// Appends one object for each link, which answers the interfaces below.
  virtual QelResult GetExternalLinks(QelListValQelBaseUnknown_var& links) = 0;
};
using QelIExternalLinks_var = QelHandle<QelIExternalLinks>;

class QelIExternalLink : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIExternalLink, QelBaseUnknown);

 public:
  virtual QelResult GetPointingView(QelBaseUnknown** view) = 0;
  virtual QelResult GetLinkKind(QelUnicodeString& kind) = 0;
  virtual QelResult GetPointedObject(QelBaseUnknown** object) = 0;
  virtual QelResult GetPointingObject(QelBaseUnknown** object) = 0;
  virtual QelResult GetPointedName(QelUnicodeString& name) = 0;
  virtual QelResult GetPointedSequence(QelSpecSequence& sequence) = 0;
  virtual QelResult GetLinkFlag(int& flag) = 0;
  virtual QelResult SetLinkFlag(int flag) = 0;
};
using QelIExternalLink_var = QelHandle<QelIExternalLink>;

/// The way that data takes along a link. Types compare by address.
struct QelLinkType {
  const char* name;
};

struct QEL_API QelLinkTypeServices {
  /// From the pointed object to the pointing one.
  static const QelLinkType* GetDownstream();
};

class QelIExternalLinkType : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIExternalLinkType, QelBaseUnknown);

 public:
  virtual QelResult GetLinkType(const QelLinkType*& type) = 0;
};
using QelIExternalLinkType_var = QelHandle<QelIExternalLinkType>;

class QelIExternalLinkValuate : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIExternalLinkValuate, QelBaseUnknown);

 public:
  virtual QelResult SetPointedObject(QelBaseUnknown* object) = 0;
  virtual QelResult ReplacePointedObject(QelBaseUnknown* previous, QelBaseUnknown* object) = 0;
  /// Points the link at the like-named object of another document.
  virtual QelResult Rebind(const QelDocId* document) = 0;
};
using QelIExternalLinkValuate_var = QelHandle<QelIExternalLinkValuate>;

class QelIBreak : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIBreak, QelBaseUnknown);

 public:
  enum class State : int { Bound = 1, Broken = 2 };

  virtual QelResult GetState(State& state) = 0;
  virtual QelResult Break() = 0;
};
using QelIBreak_var = QelHandle<QelIBreak>;

/// The documents that a text links into, each with its time stamp when the link was refreshed.
class QelDrwTextExternalLinksInfos {
 public:
  struct Link {
    std::optional<QelDocId> document;
    QelTime time;
  };

  void AppendLink(std::optional<QelDocId> document, QelTime time) {
    links_.push_back({document, time});
  }
  const std::vector<Link>& Links() const { return links_; }

 private:
  std::vector<Link> links_;
};
