#pragma once

#include "Glossmark.h"

#include "platform/drafting/QelIDrwAssociativityFactory.h"
#include "platform/feature/QelISpecObject.h"

/// Makes associative positions and orientations for any owner; an extension says where a new link
/// belongs. A creation that fails leaves no link feature behind, and, as far as its arguments can
/// tell, the owner's links as they were.
class GLOSSMARK_API QelDrwAssociativityFactoryAdapter : public virtual QelIDrwAssociativityFactory {
  GLOSSMARK_CLASS(QelDrwAssociativityFactoryAdapter, QelBaseUnknown);

 public:
  QelResult CreatePositionFromPoint(const double point[2], QelBaseUnknown* element, bool rigid,
                                    int behavior, int projection, const QelIID& iid,
                                    void** out) override;
  QelResult CreatePositionFrom3DPoint(const double point[3], QelBaseUnknown* element, bool rigid,
                                      int behavior, int projection, const QelIID& iid,
                                      void** out) override;
  QelResult CreatePositionOnElements(const double point[2], QelBaseUnknown* element,
                                     QelBaseUnknown* secondElement, const QelIID& iid,
                                     void** out) override;
  QelResult CreateOrientation(const double point[2], QelBaseUnknown* element, const QelIID& iid,
                              void** out, int mode) override;
  QelResult Create3DOrientation(const double point[3], QelBaseUnknown* element, const QelIID& iid,
                                void** out, int mode) override;

 protected:
  /// Attaches a new link to its owner.
  virtual QelResult SetInContext(QelBaseUnknown* link) = 0;
  /// An empty link feature, of one of the two link types, in the container of the owner.
  virtual QelResult CreateLink(std::string_view lateType, bool is3D, QelISpecObject_var& link);
  virtual QelResult InstantiateLink(std::string_view lateType, const QelIContainer_var& container,
                                    QelISpecObject_var& link);
  /// Whether the point of a new position may later be set off its element.
  virtual bool GetLinkFlag() = 0;

 private:
  struct PositionRequest;

  /// A new link that its owner holds, in place of the one it held before. Whether the link answers
  /// `iid` is asked first, so that a link that no caller can take replaces nothing:
  /// `kQelNoInterface`. On any failure there is no new link.
  QelResult CreateAttachedLink(std::string_view lateType, bool is3D, const QelIID& iid,
                               QelISpecObject_var& link);
  QelResult CreatePosition(const PositionRequest& request, const QelIID& iid, void** out);
  QelResult CreateOrientationAt(const QelMathPoint& point, bool is3D, QelBaseUnknown* element,
                                int mode, const QelIID& iid, void** out);
};
