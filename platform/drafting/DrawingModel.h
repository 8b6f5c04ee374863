#pragma once

// Private to the drafting base: what the features of a drawing share.

#include "platform/drafting/QelIDrawing.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelLateType.h"
#include "platform/object/QelNotification.h"

class Qel2DBagRep;

inline constexpr char kDrawingType[] = "Drawing";
inline constexpr char kSheetType[] = "Sheet";
/// The base of the three late types of views.
inline constexpr char kViewBaseType[] = "DrwViewBase";

/// The base of extensions that keep their data in the attributes of their feature.
class FeatureExtension : public virtual QelBaseUnknown {
  QEL_CLASS(FeatureExtension, QelBaseUnknown);

 protected:
  QelISpecAttrAccess& Attributes() const { return *attributes_; }
  QelISpecObject_var Feature() const { return GetImpl(); }

  /// Appends a feature to an aggregating list, and passes on its model events from now on.
  QelResult Adopt(QelAttrKey list, const QelBaseUnknown_var& child);

  /// The features of a list, by one of their interfaces.
  template <class I>
  QelList<QelHandle<I>> ListAs(QelAttrKey list) const {
    QelList<QelHandle<I>> members;
    for (const QelISpecObject_var& member : Attributes().GetSpecObjects(list))
      members.Append(member);
    return members;
  }

 private:
  QelISpecAttrAccess* attributes_ = QelISpecAttrAccess_var(GetImpl()).Get();
};

/// Published by a drawing; it calls one operation of a page manager.
class SheetNotification : public QelNotification {
  QEL_NOTIFICATION(SheetNotification, QelNotification);

 public:
  using Call = std::function<void(QelISheetPageManager&)>;

  explicit SheetNotification(Call call) : call_(std::move(call)) {}

  void Tell(QelISheetPageManager& manager) const { call_(manager); }

 private:
  Call call_;
};

/// The scale, the angle or the mirroring of a view has changed.
class ViewPositioningNotification : public QelNotification {
  QEL_NOTIFICATION(ViewPositioningNotification, QelNotification);
};

/// The publisher of that notification; null for no view. It is not the view itself, each of whose
/// model events would then pass by the callbacks of all its annotations.
QelBaseUnknown* PositioningPublisherOf(const QelIView_var& view);

/// Tells the observers of a view's plane that it changed.
void AnnounceViewPlane(const QelBaseUnknown_var& view);
class QelIDftVMUObserver;
/// Tells the observers of a make-up of one change.
void AnnounceMakeUp(const QelBaseUnknown_var& makeUp, void (QelIDftVMUObserver::*change)());

/// The container itself, or that of a feature.
QelIContainer_var ContainerOf(const QelBaseUnknown_var& element);

QelISheet_var NewSheet(const QelIContainer_var& container, double width, double height);
QelIView_var NewView(const QelIContainer_var& container, std::string_view lateType,
                     QelViewType type);

/// The generation state of a view: 0 when it is up to date.
int GenerationStateOf(QelIView& view);

/// Everything in a view: geometry, then arrows, then annotations.
QelListValQelISpecObject_var ListContents(QelIView& view);
/// Adds the current rep of an element, if it has one.
void AddRepOf(const QelBaseUnknown_var& element, Qel2DBagRep& bag);

/// Marks a new feature as a copy of a default object, whose look no style is to overwrite.
void MarkAsCopyOfDefault(const QelISpecObject_var& feature);
/// Tells whether the mark was there, and takes it away.
bool TakeMarkOfDefault(const QelISpecObject_var& feature);
