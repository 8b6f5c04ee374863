// The values of a coordinate dimension and the text that shows them.

#include "QelDftCoordDimensionFeat.h"
#include "QelDftCoordDimensionKind.h"
#include "QelDrwTextSpan.h"

#include "platform/annotation/QelIDftCoordDimension.h"
#include "platform/annotation/QelIDrwDimFormat.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/knowledge/QelIParmAsStored.h"
#include "platform/knowledge/QelIUjoParmFactory.h"

namespace {

// These are lengths of the value list, not the kinds that `GetCoordinates` reports: kind 0 goes
// with two values and kind 1 with three.
constexpr int kPointOfDrawing = 2;
constexpr int kPointInSpace = 3;

constexpr std::u16string_view kLabels[] = {u"X = ", u"Y = ", u"Z = "};

QelAttrKey ValueListKey() { return QelKeySetDraftCatalog::GetKeyDrwAnnotationComponentValueList(); }

bool HasValidLength(const QelISpecAttrAccess& attributes) {
  const int size = attributes.GetListSize(ValueListKey());
  return attributes.HasValue(ValueListKey()) && (size == kPointOfDrawing || size == kPointInSpace);
}

}  // namespace

// List positions count from 1 and the array from 0. With a list of two holding (10, 20), a call
// with (10, 25, 7) skips position 1, writes 25 at position 2 and drops the 7.
QelResult QelDftCoordDimensionFeat::SetValues(double x, double y, double z) {
  const QelISpecAttrAccess_var attributes = this;
  QEL_REQUIRE_HANDLE(attributes);
  QEL_REQUIRE(HasValidLength(*attributes));
  const double values[] = {x, y, z};
  const int size = attributes->GetListSize(ValueListKey());
  for (int position = 1; position <= size; ++position) {
    // An entry that already holds exactly this value is not written again, so a build that finds
    // the same point leaves the list untouched.
    if (attributes->GetDouble(ValueListKey(), position) == values[position - 1]) continue;
    QEL_TRY(attributes->SetDouble(ValueListKey(), values[position - 1], position));
  }
  return kQelOk;
}

QelResult QelDftCoordDimensionFeat::UpdateText() {
  const QelISpecAttrAccess_var attributes = this;
  const QelIDftCoordDimension_var dimension = this;
  QEL_REQUIRE_HANDLE(attributes && dimension);
  QEL_REQUIRE(attributes->HasValue(ValueListKey()));
  int kind = 0;
  double values[3] = {};
  QEL_REQUIRE(QelSucceeded(dimension->GetCoordinates(kind, values[0], values[1], values[2])));

  // Kind 0 gives two lines and kind 1 three, which is as many as the arrays hold; a new kind would
  // need larger arrays and another label.
  const int count = kind + 2;
  QelUnicodeString strings[std::size(kLabels)];
  for (int i = 0; i < count; ++i) strings[i] = QelUnicodeString(kLabels[i]);
  // The strings already hold their labels, and formatting appends to them. If it fails, the method
  // returns before `SetString` and the old text stays.
  QEL_REQUIRE(QelSucceeded(FormatValues(std::span(values, count), std::span(strings, count))));

  QelUnicodeString text = strings[0];
  for (int i = 1; i < count; ++i) text = text + u"\n" + strings[i];
  return SetString(text, kReplacedText.start, kReplacedText.end);
}

QelResult QelDftCoordDimensionFeat::FormatValues(std::span<const double> values,
                                                 std::span<QelUnicodeString> strings) {
  // There may be more strings than values; the surplus ones are left as they came.
  QEL_REQUIRE(!values.empty() && strings.size() >= values.size());
  const QelIDrwDimFormat_var format = this;
  QEL_REQUIRE_HANDLE(format);
  QelUnicodeString name;
  // Without a name there is no description to look up, so the values go through a length
  // parameter, which takes its decimals from the display properties rather than from the format's
  // precision.
  if (QelFailed(format->GetFormatName(name))) return FormatValuesAsParameters(values, strings);

  QelIAnnNumericalDescription_var description;
  // The lookup uses the same container, name and version configuration as the paste step in
  // `DoUpdateNumericalDescription`, so a change to one key must be made in both.
  QEL_REQUIRE_HANDLE(
      QelSucceeded(getAnnNumericalDecription(
          GetFeatContainer(), name, {QelCoordDimensionConfiguration(GetAnnotationVersion()), 0, 0},
          description)) &&
      description);
  double precision = 0;
  int factor = 0;
  // Precision and factor are read before the loop, so a failure here comes before any string has
  // been changed.
  QEL_REQUIRE(QelSucceeded(format->GetFormatPrecision(precision)) &&
              QelSucceeded(format->GetFormatDisplayFactor(factor)));
  for (std::size_t i = 0; i < values.size(); ++i) {
    strings[i] += description->Format(values[i], precision, factor);
  }
  return kQelOk;
}

QelResult QelDftCoordDimensionFeat::FormatValuesAsParameters(std::span<const double> values,
                                                             std::span<QelUnicodeString> strings) {
  QEL_REQUIRE(!values.empty() && strings.size() >= values.size());
  const QelIDrwTextProperties_var properties = this;
  QEL_REQUIRE_HANDLE(properties);
  QelDrwUnitDisplayMode mode = QelDrwUnitDisplayMode::Hidden;
  QEL_TRY(properties->GetUnitDisplayMode(mode));
  // Any mode other than `Shown` writes the bare number.
  const bool withUnit = mode == QelDrwUnitDisplayMode::Shown;

  // A parameter of no document, which goes with this call.
  const QelIUjoParmFactory_var factory = QelParmDictionary::GetVolatileFactory();
  QEL_REQUIRE_HANDLE(factory);
  // One parameter serves all the values: it starts at 0 and takes each value in turn in the loop
  // below.
  const QelIParmAsStored_var parameter = factory->CreateLength(u"tmpUJO", 0.0);
  QEL_REQUIRE_HANDLE(parameter);
  const QelIUjoMagnitude_var magnitude = parameter->GetMagnitude();
  QEL_REQUIRE_HANDLE(magnitude);
  // The number of decimals comes from one of two display properties, depending on whether the
  // parameter is read-only.
  const int decimals = parameter->IsReadOnly()
                           ? QelUjoNumbersDisplay::GetRODecimalsNbProperty(magnitude)
                           : QelUjoNumbersDisplay::GetRWDecimalsNbProperty(magnitude);
  // The comparison is strict: were the limit 3, two decimals would give the alternative rendering
  // and three the ordinary one. It is settled once, so all the lines of a text are rendered alike.
  const auto rendering = decimals < QelUjoNumbersDisplay::GetLowExposantProperty()
                             ? QelIParmAsStored::Rendering::Alternative
                             : QelIParmAsStored::Rendering::Ordinary;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // The value must be stored before `Render`, which would otherwise write the previous one
    // again.
    QEL_TRY(parameter->SetValueStored(values[i]));
    strings[i] += parameter->Render(rendering, withUnit);
  }
  return kQelOk;
}
