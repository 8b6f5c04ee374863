#pragma once

// How dimensions write their values: formats, numerical descriptions and numerical properties.

#include "platform/annotation/QelDrwEarlierKinds.h"
#include "platform/annotation/QelDrwElementAdapter.h"
#include "platform/feature/QelISpecObject.h"

/// The format of the values of a dimension: the name of a numerical description, the unit, the
/// precision (as 0.01), a display type and the number of factors shown.
class QelIDrwDimFormat : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwDimFormat, QelBaseUnknown);

 public:
  /// `kQelFail` while the format has no name.
  virtual QelResult GetFormatName(QelUnicodeString& name) = 0;
  virtual QelResult GetFormatUnit(QelUnicodeString& unit) = 0;
  /// The unit as it is written after a value.
  virtual QelResult GetFormatDisplayUnit(QelUnicodeString& unit) = 0;
  virtual QelResult GetFormatPrecision(double& precision) = 0;
  virtual QelResult GetFormatType(int& type) = 0;
  virtual QelResult GetFormatDisplayFactor(int& factor) = 0;
  virtual QelResult GetAvailableFormatDisplayFactor(QelRawCollint& factors) = 0;
  /// An empty name clears it.
  virtual QelResult SetFormatName(const QelUnicodeString& name) = 0;
  virtual QelResult SetFormatUnit(const QelUnicodeString& unit) = 0;
  /// `kQelInvalidArg` for a precision that is not above 0.
  virtual QelResult SetFormatPrecision(double precision) = 0;
  virtual QelResult SetFormatType(int type) = 0;
  /// `kQelInvalidArg` for a factor that is not available.
  virtual QelResult SetFormatDisplayFactor(int factor) = 0;

  // The same values under the names that the dimensions of earlier releases use.

  virtual QelResult GetLabel(QelUnicodeString& label) = 0;
  virtual QelResult GetUnit(QelUnicodeString& unit) = 0;
  virtual QelResult GetDisplayUnit(QelUnicodeString& unit) = 0;
  virtual QelResult GetPrecision(double& precision) = 0;
  virtual QelResult GetType(int& type) = 0;
  virtual QelResult GetDisplayFactor(int& factor) = 0;
  virtual QelResult SetLabel(const QelUnicodeString& label) = 0;
  virtual QelResult SetDisplayFactor(int factor) = 0;
  virtual QelResult SetType(int type) = 0;
  virtual QelResult SetPrecision(double precision) = 0;
  virtual QelResult SetUnit(const QelUnicodeString& unit) = 0;
};
using QelIDrwDimFormat_var = QelHandle<QelIDrwDimFormat>;

/// A format kept on a feature as one named property. A feature without it has the format of no
/// name, in millimetres, at precision 0.01, of type 1 with one factor.
class QEL_API QelAnnFormatProperty : public virtual QelIDrwDimFormat {
  QEL_CLASS(QelAnnFormatProperty, QelBaseUnknown);

 public:
  explicit QelAnnFormatProperty(std::string_view propertyName) : propertyName_(propertyName) {}

  QelResult GetFormatName(QelUnicodeString& name) override;
  QelResult GetFormatUnit(QelUnicodeString& unit) override;
  QelResult GetFormatDisplayUnit(QelUnicodeString& unit) override;
  QelResult GetFormatPrecision(double& precision) override;
  QelResult GetFormatType(int& type) override;
  QelResult GetFormatDisplayFactor(int& factor) override;
  QelResult GetAvailableFormatDisplayFactor(QelRawCollint& factors) override;
  QelResult SetFormatName(const QelUnicodeString& name) override;
  QelResult SetFormatUnit(const QelUnicodeString& unit) override;
  QelResult SetFormatPrecision(double precision) override;
  QelResult SetFormatType(int type) override;
  QelResult SetFormatDisplayFactor(int factor) override;

  QelResult GetLabel(QelUnicodeString& label) override { return GetFormatName(label); }
  QelResult GetUnit(QelUnicodeString& unit) override { return GetFormatUnit(unit); }
  QelResult GetDisplayUnit(QelUnicodeString& unit) override { return GetFormatDisplayUnit(unit); }
  QelResult GetPrecision(double& precision) override { return GetFormatPrecision(precision); }
  QelResult GetType(int& type) override { return GetFormatType(type); }
  QelResult GetDisplayFactor(int& factor) override { return GetFormatDisplayFactor(factor); }
  QelResult SetLabel(const QelUnicodeString& label) override { return SetFormatName(label); }
  QelResult SetDisplayFactor(int factor) override { return SetFormatDisplayFactor(factor); }
  QelResult SetType(int type) override { return SetFormatType(type); }
  QelResult SetPrecision(double precision) override { return SetFormatPrecision(precision); }
  QelResult SetUnit(const QelUnicodeString& unit) override { return SetFormatUnit(unit); }

 protected:
  struct Format {
    QelUnicodeString name;
    QelUnicodeString unit = u"mm";
    double precision = 0.01;
    int type = 1;
    int factor = 1;
  };
  /// `kQelUnexpected` for an object without properties.
  QelResult Read(Format& format);
  QelResult Write(const Format& format);

 private:
  std::string propertyName_;
};

/// Writes values of one magnitude under the rules of a configuration.
class QelIAnnNumericalDescription : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIAnnNumericalDescription, QelBaseUnknown);

 public:
  enum class Magnitude : int { Length = 0, Angle = 1 };

  virtual QelUnicodeString GetName() = 0;
  virtual Magnitude GetMagnitude() = 0;
  /// Rounded to a multiple of `precision`, with as many decimals as it has. The descriptions of
  /// decimal numbers show one factor, whatever `factor` asks for.
  virtual QelUnicodeString Format(double value, double precision, int factor) = 0;
};
using QelIAnnNumericalDescription_var = QelHandle<QelIAnnNumericalDescription>;

/// Configuration numbers, after the releases whose rules they keep.
inline constexpr int kQelAnnConfigurationOfRelease14 = 62135;
/// From here on a value that rounds to zero carries no sign.
inline constexpr int kQelAnnConfigurationOfRelease15 = 62140;

/// The numerical description of that name in the document of `container`. `kQelFail` for a name
/// or a configuration that the document does not know; it finds it without looking through the
/// document.
QEL_API QelResult getAnnNumericalDecription(const QelIContainer_var& container,
                                            const QelUnicodeString& name,
                                            const QelAnnConfiguration& configuration,
                                            QelIAnnNumericalDescription_var& description);
/// The names of the descriptions, in the order of the panels that offer them.
QEL_API QelListValQelUnicodeString QelAnnListNumericalDescriptions();

/// What the property panels of dimensions edit.
class QelIDrwNumericalProperties : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwNumericalProperties, QelBaseUnknown);

 public:
  /// `kQelInvalidArg` for a description that is not available.
  virtual QelResult SetNumericalDescription(const QelUnicodeString& name) = 0;
  virtual QelResult GetNumericalDescription(QelUnicodeString& name) = 0;
  virtual QelResult GetListOfAvailableDescriptions(QelListValQelUnicodeString& names) = 0;
  virtual QelResult SetPrecision(double precision) = 0;
  virtual QelResult GetPrecision(double& precision) = 0;
  virtual QelResult SetNbFactor(int factor) = 0;
  virtual QelResult GetNbFactor(int& factor) = 0;
  virtual QelResult SetRestDisplayType(int type) = 0;
  virtual QelResult GetRestDisplayType(int& type) = 0;
};
using QelIDrwNumericalProperties_var = QelHandle<QelIDrwNumericalProperties>;

/// The numerical properties over the format of the element. A kind gives the format and says which
/// magnitudes its descriptions may have.
class QEL_API QelDrwNumericalPropertiesAdpater : public virtual QelIDrwNumericalProperties {
  QEL_CLASS(QelDrwNumericalPropertiesAdpater, QelBaseUnknown);

 public:
  QelResult SetNumericalDescription(const QelUnicodeString& name) override;
  QelResult GetNumericalDescription(QelUnicodeString& name) override;
  QelResult GetListOfAvailableDescriptions(QelListValQelUnicodeString& names) override;
  QelResult SetPrecision(double precision) override;
  QelResult GetPrecision(double& precision) override;
  QelResult SetNbFactor(int factor) override;
  QelResult GetNbFactor(int& factor) override;
  QelResult SetRestDisplayType(int type) override;
  QelResult GetRestDisplayType(int& type) override;

 protected:
  /// The first argument is that of every call, and means nothing to the kinds here.
  virtual QelResult GetDimFormat(int, QelIDrwDimFormat_var& format) = 0;
  /// Whether descriptions of that magnitude suit the element.
  virtual bool IsMagnitudeAccepted(int, int magnitude) = 0;

 private:
  QelIDrwDimFormat_var Format();
};

/// The element services of an annotation with values. When it is pasted, it first asks the paste
/// target, through `DoCheckTarget`, whether it may come, and afterwards
/// `DoUpdateNumericalDescription` makes sure that the document knows how to write its values.
class QEL_API QelDrwExtIAnnotationComponentDrwElement : public QelDrwElementAdapter {
  QEL_CLASS(QelDrwExtIAnnotationComponentDrwElement, QelDrwElementAdapter);

 public:
  void AdjustForPaste(const QelISpecObject_var& target) override;
  QelResult GetPointedElements(QelListValQelBaseUnknown_var& elements,
                               QelListValQelBaseUnknown_var& links) override;

 protected:
  virtual QelResult DoCheckValidityInNewContext(const QelISpecObject_var&) { return kQelOk; }
  virtual QelResult DoSpecificAfterActivation() { return kQelOk; }
  virtual QelResult DoPrivateAjustForPaste(const QelISpecObject_var&) { return kQelOk; }
  virtual QelResult DoUpdateNumericalDescription() { return kQelOk; }
  /// `target` is a `QelIDrwPasteTarget`; anything but `kQelOk` refuses the paste.
  virtual QelResult DoCheckTarget(QelBaseUnknown* target) { return target ? kQelOk : kQelFail; }
};

/// Decides which features may be pasted into a view.
class QelIDrwPasteAcceptor : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwPasteAcceptor, QelBaseUnknown);

 public:
  virtual QelResult Accepts(const QelISpecObject_var& feature) = 0;
};
using QelIDrwPasteAcceptor_var = QelHandle<QelIDrwPasteAcceptor>;

/// Where a paste goes.
class QelIDrwPasteTarget : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwPasteTarget, QelBaseUnknown);

 public:
  virtual QelBaseUnknown_var GetView() = 0;
  virtual QelIDrwPasteAcceptor_var GetAcceptor() = 0;
};
using QelIDrwPasteTarget_var = QelHandle<QelIDrwPasteTarget>;
