// Formats, numerical descriptions and numerical properties of dimensions.

#include <cmath>
#include <cstdio>

#include "platform/annotation/AnnotationParts.h"
#include "platform/annotation/QelIDrwDimFormat.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "platform/drafting/QelIView.h"
#include "platform/feature/QelIProperty.h"
#include "platform/math/QelMathConstants.h"

namespace {

using Magnitude = QelIAnnNumericalDescription::Magnitude;

// Turns values into dimension text and keeps the format that says how. A table of descriptions
// gives name, magnitude and unit factor, and getAnnNumericalDecription wraps one of its rows in an
// object that rounds and writes. The format itself is stored on the feature as one property of
// five fields, which every setter reads whole, changes in one field and writes back. The numerical
// properties adapter forwards to the format at index 0 and offers only the descriptions whose
// magnitude it accepts. The last part pastes an annotation into a view and collects the elements
// its links point to.
struct DescriptionRow {
  std::u16string_view name;
  Magnitude magnitude;
  /// What one unit of the model is in the unit written.
  double factor;
};

// NumericalDescription objects keep references into this table, so it must live as long as the
// program. The inch factor takes model lengths in millimetres: 50.8 becomes 2.
constexpr DescriptionRow kDescriptions[] = {
    {u"DecimalLength", Magnitude::Length, 1.0},
    {u"DecimalInch", Magnitude::Length, 1.0 / 25.4},
    {u"DecimalAngle", Magnitude::Angle, 1.0},
};

// The number of decimals needed to write a step: 0.01 gives 2, 0.05 gives 2 (1.3 rounded up) and
// 10 gives 0 by the clamp. A precision of 0, a negative one or NaN gives the most, 6; the negated
// comparison is what catches NaN.
int DecimalsOf(double precision) {
  constexpr int kMostDecimals = 6;
  if (!(precision > 0)) return kMostDecimals;
  // The small subtraction absorbs the error of the logarithm: without it a power of ten whose
  // logarithm comes out a hair above 3 would get 4 decimals.
  return std::clamp(static_cast<int>(std::ceil(-std::log10(precision) - 1e-9)), 0, kMostDecimals);
}

class NumericalDescription : public virtual QelIAnnNumericalDescription {
  QEL_CLASS(NumericalDescription, QelBaseUnknown);

 public:
  NumericalDescription(const DescriptionRow& row, bool signedZero)
      : row_(row), signedZero_(signedZero) {}

  QelUnicodeString GetName() override { return QelUnicodeString(row_.name); }
  Magnitude GetMagnitude() override { return row_.magnitude; }

  // Scales the value to the unit written, rounds it to a whole number of steps and prints it with
  // the decimals of the step. 12.346 at a precision of 0.01 is 1234.6 steps, rounds to 1235 and is
  // written "12.35". The last argument has no effect.
  QelUnicodeString Format(double value, double precision, int) override {
    double shown = value * row_.factor;
    // A step too fine for the value to be counted in leaves it unrounded.
    const double steps = precision > 0 ? shown / precision : 0;
    // Zero steps means no usable precision or a value of zero, and there is nothing to round in
    // either case.
    if (std::isfinite(steps) && steps != 0) shown = std::round(steps) * precision;
    // Not idle: -0.0 equals 0, so the assignment drops its sign. At a precision of 0.01 the value
    // -0.004 is -0.4 steps and rounds to -0.0; it is then written "0.00", or "-0.00" where signed
    // zeros are kept.
    if (!signedZero_ && shown == 0) shown = 0;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", DecimalsOf(precision), shown);
    QelUnicodeString written(text);
    // Rounding away the last decimals leaves "-0.0" of a small negative value.
    if (!signedZero_ && written.View().starts_with(u"-") &&
        written.View().find_first_not_of(u"-0.") == std::u16string_view::npos) {
      // Reached when printing does the rounding: with precision 0 a value of -0.0000001 stays
      // unrounded, prints as "-0.000000" with 6 decimals and loses its sign here.
      written = QelUnicodeString(written.View().substr(1));
    }
    return written;
  }

 private:
  // A reference, not a copy: the row has to outlive the object, as the rows of kDescriptions do.
  const DescriptionRow& row_;
  bool signedZero_;
};

// The name must match exactly; an unknown one gives null.
const DescriptionRow* FindDescription(std::u16string_view name) {
  const auto* found = std::ranges::find(kDescriptions, name, &DescriptionRow::name);
  return found == std::end(kDescriptions) ? nullptr : found;
}

}  // namespace

const QelAnnConfiguration QelAnnConfiguration::Predefined{kQelAnnConfigurationOfRelease15};

// Only the view and the element are kept; the other arguments are ignored, and
// Compute2DDataFor3DSelection then just tells whether both are there.
QelAnnSelection::QelAnnSelection(const QelBaseUnknown_var& view, const QelBaseUnknown_var& element,
                                 const QelBaseUnknown_var&, QelMathPoint2D, int,
                                 const QelAnnConfiguration&)
    : view_(view), element_(element) {}

QelResult QelAnnSelection::Compute2DDataFor3DSelection() { return QelOkIf(view_ && element_); }

QelResult getAnnNumericalDecription(const QelIContainer_var& container,
                                    const QelUnicodeString& name,
                                    const QelAnnConfiguration& configuration,
                                    QelIAnnNumericalDescription_var& description) {
  // The two known configurations differ in one thing: release 14 keeps the minus sign of a value
  // that rounds to zero, release 15 drops it. Any other number fails, and on failure the
  // description is left untouched.
  const bool release14 = configuration.number == kQelAnnConfigurationOfRelease14;
  if (!container || (!release14 && configuration.number != kQelAnnConfigurationOfRelease15)) {
    return kQelFail;
  }
  const DescriptionRow* row = FindDescription(name.View());
  if (!row) return kQelFail;
  description = QelMake<NumericalDescription>(*row, /*signedZero=*/release14);
  return kQelOk;
}

QelListValQelUnicodeString QelAnnListNumericalDescriptions() {
  QelListValQelUnicodeString names;
  for (const DescriptionRow& row : kDescriptions) names.Append(QelUnicodeString(row.name));
  return names;
}

// Formats.

QelResult QelAnnFormatProperty::Read(Format& format) {
  const QelIProperty_var properties = this;
  if (!properties) return kQelUnexpected;
  const CORBAAny* stored = properties->GetProperty(propertyName_);
  const CORBAAnySequence* fields = stored ? stored->As<CORBAAnySequence>() : nullptr;
  constexpr std::size_t kFieldCount = 5;
  // A property that is absent, or is no sequence of five, is no error: the format keeps the values
  // it came with. A getter on a feature without a stored format thus answers from a fresh Format.
  if (!fields || fields->size() != kFieldCount) return kQelOk;
  // The numbers pass through 32-bit variables because Write stores them with that width. They
  // start from the present values, so a field that Extract leaves alone changes nothing.
  std::int32_t type = format.type, factor = format.factor;
  (*fields)[0].Extract(format.name);
  (*fields)[1].Extract(format.unit);
  (*fields)[2].Extract(format.precision);
  (*fields)[3].Extract(type);
  (*fields)[4].Extract(factor);
  format.type = type;
  format.factor = factor;
  return kQelOk;
}

QelResult QelAnnFormatProperty::Write(const Format& format) {
  const QelIProperty_var properties = this;
  if (!properties) return kQelUnexpected;
  // The order of the fields is the stored layout and must match the indices in Read: name, unit,
  // precision, type, factor. Changing the count makes Read ignore formats stored before.
  return properties->SetProperty(
      propertyName_,
      CORBAAny(CORBAAnySequence{CORBAAny(format.name), CORBAAny(format.unit),
                                CORBAAny(format.precision), CORBAAny(std::int32_t{format.type}),
                                CORBAAny(std::int32_t{format.factor})}));
}

QelResult QelAnnFormatProperty::GetFormatName(QelUnicodeString& name) {
  Format format;
  QEL_TRY(Read(format));
  // An empty name counts as no format name and fails, leaving the caller's string as it was. The
  // other getters make no such test and pass on the value they read.
  if (format.name.IsEmpty()) return kQelFail;
  name = format.name;
  return kQelOk;
}

QelResult QelAnnFormatProperty::GetFormatUnit(QelUnicodeString& unit) {
  Format format;
  QEL_TRY(Read(format));
  unit = format.unit;
  return kQelOk;
}

QelResult QelAnnFormatProperty::GetFormatDisplayUnit(QelUnicodeString& unit) {
  return GetFormatUnit(unit);
}

QelResult QelAnnFormatProperty::GetFormatPrecision(double& precision) {
  Format format;
  QEL_TRY(Read(format));
  precision = format.precision;
  return kQelOk;
}

QelResult QelAnnFormatProperty::GetFormatType(int& type) {
  Format format;
  QEL_TRY(Read(format));
  type = format.type;
  return kQelOk;
}

QelResult QelAnnFormatProperty::GetFormatDisplayFactor(int& factor) {
  Format format;
  QEL_TRY(Read(format));
  factor = format.factor;
  return kQelOk;
}

QelResult QelAnnFormatProperty::GetAvailableFormatDisplayFactor(QelRawCollint& factors) {
  QEL_TRY(QelLiving(this));
  // These are the factors that SetFormatDisplayFactor accepts, so a longer list here widens the
  // setter too.
  factors = {1, 2, 3};
  return kQelOk;
}

QelResult QelAnnFormatProperty::SetFormatName(const QelUnicodeString& name) {
  Format format;
  // Reading first is essential, here and in the other setters: Write replaces all five fields, so
  // without it the other four would fall back to those of a fresh Format.
  QEL_TRY(Read(format));
  format.name = name;
  return Write(format);
}

QelResult QelAnnFormatProperty::SetFormatUnit(const QelUnicodeString& unit) {
  Format format;
  QEL_TRY(Read(format));
  format.unit = unit;
  return Write(format);
}

QelResult QelAnnFormatProperty::SetFormatPrecision(double precision) {
  // A step of rounding: above 0 and of a magnitude that a value can be rounded to.
  if (!(precision > 0) || !QelIsAdmissible(precision)) return kQelInvalidArg;
  Format format;
  QEL_TRY(Read(format));
  format.precision = precision;
  return Write(format);
}

QelResult QelAnnFormatProperty::SetFormatType(int type) {
  Format format;
  QEL_TRY(Read(format));
  format.type = type;
  return Write(format);
}

QelResult QelAnnFormatProperty::SetFormatDisplayFactor(int factor) {
  QelRawCollint available;
  QEL_TRY(GetAvailableFormatDisplayFactor(available));
  // The factor is tested before anything is read or written, so a refused one, such as 4, leaves
  // the stored format alone.
  if (available.Locate(factor) == 0) return kQelInvalidArg;
  Format format;
  QEL_TRY(Read(format));
  format.factor = factor;
  return Write(format);
}

// Numerical properties.

QelIDrwDimFormat_var QelDrwNumericalPropertiesAdpater::Format() {
  QelIDrwDimFormat_var format;
  // A failing GetDimFormat becomes null, which the methods below answer with kQelFail.
  return QelFailed(GetDimFormat(0, format)) ? nullptr : format;
}

QelResult QelDrwNumericalPropertiesAdpater::SetNumericalDescription(const QelUnicodeString& name) {
  QelListValQelUnicodeString names;
  // Only a name now on offer is taken: where lengths alone are accepted, "DecimalLength" and
  // "DecimalInch" pass and "DecimalAngle" is an invalid argument.
  QEL_TRY(GetListOfAvailableDescriptions(names));
  if (names.Locate(name) == 0) return kQelInvalidArg;
  const QelIDrwDimFormat_var format = Format();
  return format ? format->SetFormatName(name) : kQelFail;
}

QelResult QelDrwNumericalPropertiesAdpater::GetNumericalDescription(QelUnicodeString& name) {
  const QelIDrwDimFormat_var format = Format();
  return format ? format->GetFormatName(name) : kQelFail;
}

QelResult QelDrwNumericalPropertiesAdpater::GetListOfAvailableDescriptions(
    QelListValQelUnicodeString& names) {
  QEL_TRY(QelLiving(this));
  names = {};
  for (const DescriptionRow& row : kDescriptions) {
    // The filter asks about the format at index 0, the same one that Format fetches.
    if (IsMagnitudeAccepted(0, static_cast<int>(row.magnitude))) {
      names.Append(QelUnicodeString(row.name));
    }
  }
  return kQelOk;
}

QelResult QelDrwNumericalPropertiesAdpater::SetPrecision(double precision) {
  const QelIDrwDimFormat_var format = Format();
  return format ? format->SetFormatPrecision(precision) : kQelFail;
}

QelResult QelDrwNumericalPropertiesAdpater::GetPrecision(double& precision) {
  const QelIDrwDimFormat_var format = Format();
  return format ? format->GetFormatPrecision(precision) : kQelFail;
}

QelResult QelDrwNumericalPropertiesAdpater::SetNbFactor(int factor) {
  const QelIDrwDimFormat_var format = Format();
  return format ? format->SetFormatDisplayFactor(factor) : kQelFail;
}

QelResult QelDrwNumericalPropertiesAdpater::GetNbFactor(int& factor) {
  const QelIDrwDimFormat_var format = Format();
  return format ? format->GetFormatDisplayFactor(factor) : kQelFail;
}

// The rest display type is stored as the type of the format; no range is tested on this path.
QelResult QelDrwNumericalPropertiesAdpater::SetRestDisplayType(int type) {
  const QelIDrwDimFormat_var format = Format();
  return format ? format->SetFormatType(type) : kQelFail;
}

QelResult QelDrwNumericalPropertiesAdpater::GetRestDisplayType(int& type) {
  const QelIDrwDimFormat_var format = Format();
  return format ? format->GetFormatType(type) : kQelFail;
}

// Element services.

namespace {

/// A view as a place to paste into. A locked view takes nothing.
class PasteTarget : public virtual QelIDrwPasteTarget, public virtual QelIDrwPasteAcceptor {
  QEL_CLASS(PasteTarget, QelBaseUnknown);

 public:
  explicit PasteTarget(const QelIView_var& view) : view_(view) {}

  QelBaseUnknown_var GetView() override { return view_.Get(); }
  QelIDrwPasteAcceptor_var GetAcceptor() override { return this; }
  QelResult Accepts(const QelISpecObject_var& feature) override {
    // A view that does not answer the lock interface counts as unlocked.
    const QelIDrwLock_var lock = view_.Get();
    return QelOkIf(feature && view_ && !(lock && lock->IsLocked()));
  }

 private:
  // Weak, so a paste target does not keep its view alive; once the view is gone, Accepts refuses.
  QelWeakHandle<QelIView> view_;
};

}  // namespace

QEL_IMPLEMENTS(NumericalDescription, QelIAnnNumericalDescription);
QEL_IMPLEMENTS(PasteTarget, QelIDrwPasteTarget);
QEL_IMPLEMENTS(PasteTarget, QelIDrwPasteAcceptor);

// Every test comes before AddAnnotation, so a refused paste leaves the view as it was. The caller
// is told nothing, since the method returns no result.
void QelDrwExtIAnnotationComponentDrwElement::AdjustForPaste(const QelISpecObject_var& target) {
  const QelIView_var view = GetViewFromTarget(target);
  const QelIDrwDressUp_var dressUp = view ? view->GetDressUp() : nullptr;
  if (!dressUp || QelFailed(DoCheckValidityInNewContext(target))) return;
  const auto pasteTarget = QelMake<PasteTarget>(view);
  if (QelFailed(DoCheckTarget(pasteTarget.Get()))) return;
  // From here on the annotation belongs to the view's dress-up. The steps that follow adapt it to
  // its new place, and a failure in one of them neither stops the rest nor undoes the paste.
  if (QelFailed(dressUp->AddAnnotation(this))) return;
  ReconnectForPaste();
  QelIgnoreResult(DoPrivateAjustForPaste(target));
  QelIgnoreResult(DoUpdateNumericalDescription());
  QelIgnoreResult(DoSpecificAfterActivation());
  RebuildAndRedraw(this);
}

QelResult QelDrwExtIAnnotationComponentDrwElement::GetPointedElements(
    QelListValQelBaseUnknown_var& elements, QelListValQelBaseUnknown_var& links) {
  for (const QelIDrwAssociativeReference_var link : FeatureAndParts(this)) {
    // Stops at the first link that fails; the lists may then already hold what earlier links
    // added. Neither list is emptied here.
    QEL_TRY(AddPointedElements(link, elements, links));
  }
  return kQelOk;
}
