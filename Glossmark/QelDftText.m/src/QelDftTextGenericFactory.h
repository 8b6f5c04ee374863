#pragma once

#include "Glossmark.h"

#include "platform/drafting/QelDrwGenericFactory.h"

/// The creation that all kinds built on a text share. The factory of a kind names its startup and
/// its style, calls one of the two creations, and then places and fills the feature.
///
/// An output must arrive null, and leaves with one reference. A failure leaves no feature behind.
class GLOSSMARK_API QelDftTextGenericFactory : public QelDrwGenericFactory {
 public:
  using QelDrwGenericFactory::QelDrwGenericFactory;

  /// An empty, styled annotation of the current version in the view. Its leader ends at (0, 0).
  virtual QelResult CreateAnnotation(QelISpecObject** annotation, bool withLeader);
  /// A copy in the view that follows no element. At most its first leader stays, with one point.
  virtual QelResult CreateFromModel(const QelBaseUnknown_var& model, QelISpecObject** annotation,
                                    bool removeAllLeaders);

 protected:
  /// Gives the anchor delta its default, and applies the style that `GetStyleType` names.
  QelResult ApplyStyle(const QelISpecObject_var& feature) override;
  QelResult Aggregate(const QelISpecObject_var& feature) override;
  /// The late type that `GetStartupName` gives, of the drafting catalog.
  Startup GetInitSUH() const override;

  /// The kind's style in the drafting standard.
  virtual std::string_view GetStyleType() const = 0;
  /// The kind's late type.
  virtual std::string_view GetStartupName() const = 0;

  /// Puts the feature into the view and connects it. It always succeeds.
  virtual QelResult InitializeAnnotation(const QelISpecObject_var& feature, bool applyStyle);
};
