#pragma once

#include "Glossmark.h"

#include "platform/annotation/QelIDrwMigrate.h"
#include "platform/feature/QelISpecObject.h"

class QelIContainer;
class QelIDrwEltWithLeader;
class QelIDrwLeader;
class QelIDrwTextProperties;

/// 1 while the environment switch "Qel_DrwMigrate_LA" asks the host to migrate, else 0.
extern "C" GLOSSMARK_API int QelDrwMigratePreCond();

/// The base of the extensions that turn an annotation of an earlier late type into one of the
/// current type. It copies what all annotations have in common; a kind adds `Migrate`.
class GLOSSMARK_API QelDrwMigrateExt : public virtual QelIDrwMigrate {
  GLOSSMARK_CLASS(QelDrwMigrateExt, QelBaseUnknown);

 protected:
  /// Where an earlier element stands.
  enum class Place : int { Unknown = 0, View = 1, Defaults = 2 };

  /// The anchor point that a copied leader takes; the base keeps it.
  virtual QelResult ConvertLeaderAnchorPoint(int oldAnchor, int& newAnchor);
  /// A failure refuses to migrate an element that stands in a view.
  virtual QelResult CheckDressUpElement();
  virtual QelResult MigrateTextProperties(QelBaseUnknown* oldProperties,
                                          QelIDrwTextProperties* newProperties);

  QelResult HandleDressUp(QelISpecObject* oldElement, Place& where);
  /// Copies graphic and text properties, leaders, placement, links, alias and owner, and redirects
  /// what follows the earlier annotation.
  QelResult MigrateAnnotationData(QelBaseUnknown* oldAnnotation, QelBaseUnknown* newAnnotation);
  /// Gives the new annotation the string "Context" of the earlier one, when it has one; with
  /// `evenEmpty`, also an empty one when it has none.
  static void CopyStoredContext(QelBaseUnknown* oldAnnotation, QelBaseUnknown* newAnnotation,
                                bool evenEmpty = false);
  /// Moves every link that an annotation of the view has to the first over to the second.
  static QelResult RedirectAssociativity(QelBaseUnknown* oldAnnotation,
                                         QelBaseUnknown* newAnnotation);
  /// The same for the links of the leaders on `leader`, at any depth.
  static QelResult RedirectLeaderAssociativity(const QelHandle<QelIDrwLeader>& leader,
                                               QelBaseUnknown* oldAnnotation,
                                               QelBaseUnknown* newAnnotation);

 public:
  /// A copy of `leader` in `container`, attached to nothing, added to `owner` with its links
  /// connected and its symbol; null when no copy could be made. Its anchor point is the copy's.
  static QelHandle<QelIDrwLeader> CopyLeader(const QelHandle<QelIDrwLeader>& leader,
                                             const QelHandle<QelIContainer>& container,
                                             const QelHandle<QelIDrwEltWithLeader>& owner);

 private:
  void MigrateLeaders(QelBaseUnknown* oldAnnotation, QelBaseUnknown* newAnnotation);
};
