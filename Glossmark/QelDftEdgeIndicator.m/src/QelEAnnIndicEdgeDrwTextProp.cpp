// The text properties of an edge indicator: character properties over its five texts, colours and
// lines in its graphic properties, the rest in its stored data.

#include <cmath>
#include <cstdlib>
#include <string>

#include "QelDftEdgeIndicatorKind.h"
#include "QelIAnnIndicEdgeModel.h"

#include "platform/annotation/QelDrwExtITextProperties.h"
#include "platform/annotation/QelIAnnIndicatorEdge.h"
#include "platform/annotation/QelIDftTextProperties.h"
#include "platform/feature/QelISpecObject.h"
#include "platform/fonts/QelFont.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

using Sub = QelVisSubElement;
using Type = QelVisPropertyType;
constexpr QelVisGeometry kGeometry = QelVisGeometry::Lines;
constexpr unsigned kOpaque = 255;
constexpr QelDrwAnchorType kAnchorTypes[] = {QelDrwAnchorType::WithFrame, QelDrwAnchorType::Symbol};

bool Same(double a, double b) { return a == b; }
bool Same(QelBoolean a, QelBoolean b) { return a == b; }
bool Same(const std::wstring& a, const std::wstring& b) { return a == b; }

/// What a read of one text gives, if anything.
template <class Value>
std::optional<Value> ReadOne(QelIDftTextProperties& text,
                             QelResult (QelIDftTextProperties::*get)(Value*), QelResult& result) {
  Value value{};
  result = (text.*get)(&value);
  return value;
}

std::optional<std::wstring> ReadOne(QelIDftTextProperties& text,
                                    QelResult (QelIDftTextProperties::*get)(wchar_t**),
                                    QelResult& result) {
  wchar_t* name = nullptr;
  const QelResult read = (text.*get)(&name);
  if (!name) return std::nullopt;
  std::wstring copy(name);
  std::free(name);
  result = QelSucceeded(read) ? kQelOk : read;
  return copy;
}

}  // namespace

class QelEAnnIndicEdgeDrwTextProp : public QelDrwExtITextProperties {
  GLOSSMARK_CLASS(QelEAnnIndicEdgeDrwTextProp, QelDrwExtITextProperties);

 public:
  QelResult Refresh(int) override {
    if (const QelISpecObject_var feature = this) feature->Build();
    return kQelOk;
  }

  QelResult GetFontName(QelUnicodeString& name) override {
    std::wstring read;
    const QelResult result = ReadAll(&QelIDftTextProperties::GetFontName, read);
    if (result != kQelUnexpected) name = QelUnicodeString(read.c_str());
    return result;
  }
  QelResult SetFontName(const QelUnicodeString& name) override {
    const std::wstring wide = name.ToWide();
    return WriteAll(&QelIDftTextProperties::SetFontName, wide.c_str());
  }
  QelResult GetFontSize(double& size) override {
    return ReadAll(&QelIDftTextProperties::GetFontSize, size);
  }
  QelResult SetFontSize(double size) override {
    if (size < DftMinFontSize) return kQelInvalidArg;
    return WriteAll(&QelIDftTextProperties::SetFontSize, size);
  }
  QelResult GetBold(QelBoolean& on) override {
    return ReadAll(&QelIDftTextProperties::GetBold, on);
  }
  QelResult SetBold(QelBoolean on) override {
    return WriteAll(&QelIDftTextProperties::SetBold, on);
  }
  QelResult GetItalic(QelBoolean& on) override {
    return ReadAll(&QelIDftTextProperties::GetItalic, on);
  }
  QelResult SetItalic(QelBoolean on) override {
    return WriteAll(&QelIDftTextProperties::SetItalic, on);
  }
  QelResult GetFontRatio(double& ratio) override {
    return ReadAll(&QelIDftTextProperties::GetFontRatio, ratio);
  }
  /// Fails when no text takes it.
  QelResult SetFontRatio(double ratio) override {
    bool taken = false;
    const QelResult result = WriteAll(&QelIDftTextProperties::SetFontRatio, ratio, &taken);
    return QelFailed(result) || taken ? result : kQelFail;
  }
  QelResult GetCharacterSpacing(double& spacing) override {
    return ReadAll(&QelIDftTextProperties::GetCharacterSpacing, spacing);
  }
  QelResult SetCharacterSpacing(double spacing) override {
    return WriteAll(&QelIDftTextProperties::SetCharacterSpacing, spacing);
  }

  QelResult GetColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) override {
    return ReadColor(Sub::Whole, red, green, blue, alpha);
  }
  QelResult SetColor(unsigned red, unsigned green, unsigned blue, unsigned) override {
    return WriteColor(Sub::Whole, red, green, blue);
  }
  QelResult GetTextColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) override {
    return ReadColor(Sub::Texts, red, green, blue, alpha);
  }
  QelResult SetTextColor(unsigned red, unsigned green, unsigned blue, unsigned) override {
    return WriteColor(Sub::Texts, red, green, blue);
  }
  QelResult GetFrameColor(unsigned& red, unsigned& green, unsigned& blue,
                          unsigned& alpha) override {
    return ReadColor(Sub::FrameLines, red, green, blue, alpha);
  }
  QelResult SetFrameColor(unsigned red, unsigned green, unsigned blue, unsigned) override {
    return WriteColor(Sub::FrameLines, red, green, blue);
  }
  QelResult GetFrameThickness(unsigned& thickness) override {
    return ReadLine(Sub::FrameLines, Type::Width, thickness);
  }
  QelResult SetFrameThickness(unsigned thickness) override {
    return WriteLine(Sub::FrameLines, Type::Width, thickness);
  }
  QelResult GetFrameLineType(unsigned& lineType) override {
    return ReadLine(Sub::FrameLines, Type::LineType, lineType);
  }
  QelResult SetFrameLineType(unsigned lineType) override {
    return WriteLine(Sub::FrameLines, Type::LineType, lineType);
  }
  QelResult GetShapesColor(unsigned& red, unsigned& green, unsigned& blue,
                           unsigned& alpha) override {
    return ReadColor(Sub::Shapes, red, green, blue, alpha);
  }
  QelResult SetShapesColor(unsigned red, unsigned green, unsigned blue, unsigned) override {
    return WriteColor(Sub::Shapes, red, green, blue);
  }
  QelResult GetShapesThickness(unsigned& thickness) override {
    return QuietlyIf(ReadLine(Sub::Shapes, Type::Width, thickness, false));
  }
  QelResult SetShapesThickness(unsigned thickness) override {
    return QuietlyIf(WriteLine(Sub::Shapes, Type::Width, thickness, false));
  }
  QelResult GetShapesLineType(unsigned& lineType) override {
    return QuietlyIf(ReadLine(Sub::Shapes, Type::LineType, lineType, false));
  }
  QelResult SetShapesLineType(unsigned lineType) override {
    return QuietlyIf(WriteLine(Sub::Shapes, Type::LineType, lineType, false));
  }

  QelResult GetAnchorPoint(int& code) override {
    const QelIAnnIndicEdgeModel_var model = Model();
    return model ? model->GetAnchorPosition(&code) : kQelUnexpected;
  }
  QelResult SetAnchorPoint(int code) override {
    const QelIAnnIndicEdgeModel_var model = Model();
    return model ? model->SetAnchorPosition(code) : kQelUnexpected;
  }
  QelResult GetLineSpacing(double& spacing) override {
    const QelIAnnIndicEdgeModel_var model = Model();
    return model ? model->GetLineSpacing(spacing) : kQelUnexpected;
  }
  QelResult SetLineSpacing(double spacing) override {
    const QelIAnnIndicEdgeModel_var model = Model();
    return model ? model->SetLineSpacing(spacing) : kQelUnexpected;
  }
  /// The linked scale: 0 or 1, and 0 for anything else stored.
  QelResult GetScaleMode(int& mode) override {
    mode = 0;
    const QelIAnnIndicEdgeModel_var model = Model();
    if (!model) return kQelUnexpected;
    int stored = 0;
    const QelResult result = model->GetScale(stored);
    if (QelSucceeded(result) && (stored == 0 || stored == 1)) mode = stored;
    return result;
  }
  QelResult SetScaleMode(int mode) override {
    const QelIAnnIndicEdgeModel_var model = Model();
    return model ? model->SetScale(mode) : kQelUnexpected;
  }
  /// A stored value outside 0 to 2 leaves the output as it was.
  QelResult GetBlanking(int& blanking) override {
    const QelIAnnIndicEdgeModel_var model = Model();
    if (!model) return kQelUnexpected;
    int stored = 0;
    const QelResult result = model->GetBlanking(stored);
    if (QelSucceeded(result) && stored >= 0 && stored <= 2) blanking = stored;
    return result;
  }
  QelResult SetBlanking(int blanking) override {
    const QelIAnnIndicEdgeModel_var model = Model();
    return model ? model->SetBlanking(blanking) : kQelUnexpected;
  }
  QelResult GetSupportedAnchorTypes(int& count, QelDrwAnchorType** types) override {
    if (!types || *types) return kQelFail;
    *types = static_cast<QelDrwAnchorType*>(std::malloc(sizeof(kAnchorTypes)));
    if (!*types) return kQelFail;
    std::copy(std::begin(kAnchorTypes), std::end(kAnchorTypes), *types);
    count = static_cast<int>(std::size(kAnchorTypes));
    return kQelClassValue;
  }

 private:
  QelIAnnIndicEdgeModel_var Model() {
    const QelIAnnIndicEdgeModel_var model = this;
    QEL_CHECK_HANDLE(model);
    return model;
  }

  /// Calls `visit` with the text properties of each slot that has them.
  template <class Visit>
  QelResult ForEachText(Visit visit) {
    const QelIAnnIndicatorEdge_var indicator = this;
    QEL_REQUIRE_HANDLE(indicator);
    for (int slot = 1; slot <= kEdgeIndicatorSlots; ++slot) {
      QelIDftTextRange_var range;
      QelIDftTextProperties_var properties;
      if (QelFailed(indicator->GetTextRange(slot, range)) || !range ||
          QelFailed(range->GetTextProperties(properties.Out())) || !properties) {
        continue;
      }
      if (!visit(*properties)) break;
    }
    return kQelOk;
  }

  /// The value of the first text that gives one, when every later one agrees; else a neutral
  /// value and `kQelNotUniform`. Texts that give nothing take no part.
  template <class Value, class Output>
  QelResult ReadAll(QelResult (QelIDftTextProperties::*get)(Value), Output& output) {
    QelResult result = kQelFail;
    std::optional<Output> reference;
    const QelResult walked = ForEachText([&](QelIDftTextProperties& text) {
      QelResult read = kQelFail;
      const std::optional<Output> value = ReadOne(text, get, read);
      if (!value) return true;
      result = read;
      if (!reference) {
        reference = *value;
        output = *value;
        return true;
      }
      if (Same(*reference, *value)) return true;
      output = Output{};
      result = kQelNotUniform;
      return false;
    });
    return QelFailed(walked) ? walked : result;
  }

  template <class Value>
  QelResult WriteAll(QelResult (QelIDftTextProperties::*set)(Value), Value value,
                     bool* taken = nullptr) {
    return ForEachText([&](QelIDftTextProperties& text) {
      (text.*set)(value);
      if (taken) *taken = true;
      return true;
    });
  }

  static QelResult QuietlyIf(QelResult result) {
    return result == kQelUnexpected ? kQelFail : result;
  }

  QelIVisProperties_var Graphics(bool logged = true) {
    const QelIVisProperties_var graphics = this;
    if (logged) QEL_CHECK_HANDLE(graphics);
    return graphics;
  }

  QelResult ReadColor(Sub sub, unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) {
    const QelIVisProperties_var graphics = Graphics();
    if (!graphics) return kQelUnexpected;
    QelVisPropertiesValues values;
    const QelResult result = graphics->GetPropertiesAtt(values, Type::Color, kGeometry, sub);
    const QelColor color = values.color.value_or(kQelBlack);
    red = static_cast<unsigned>(color.red);
    green = static_cast<unsigned>(color.green);
    blue = static_cast<unsigned>(color.blue);
    alpha = kOpaque;
    return result;
  }

  /// The texts and the whole are opaque.
  QelResult WriteColor(Sub sub, unsigned red, unsigned green, unsigned blue) {
    const QelIVisProperties_var graphics = Graphics();
    if (!graphics) return kQelUnexpected;
    QelVisPropertiesValues values{
        .color = QelColor{static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue)}};
    if (sub == Sub::Whole || sub == Sub::Texts) values.opacity = static_cast<int>(kOpaque);
    return graphics->SetPropertiesAtt(values, Type::Color, kGeometry, sub);
  }

  static std::optional<int> QelVisPropertiesValues::*FieldOf(Type type) {
    return type == Type::Width ? &QelVisPropertiesValues::width : &QelVisPropertiesValues::lineType;
  }

  QelResult ReadLine(Sub sub, Type type, unsigned& value, bool logged = true) {
    const QelIVisProperties_var graphics = Graphics(logged);
    if (!graphics) return kQelUnexpected;
    QelVisPropertiesValues values;
    const QelResult result = graphics->GetPropertiesAtt(values, type, kGeometry, sub);
    if (const std::optional<int> read = values.*FieldOf(type)) value = static_cast<unsigned>(*read);
    return result;
  }

  QelResult WriteLine(Sub sub, Type type, unsigned value, bool logged = true) {
    const QelIVisProperties_var graphics = Graphics(logged);
    if (!graphics) return kQelUnexpected;
    QelVisPropertiesValues values;
    values.*FieldOf(type) = static_cast<int>(value);
    return graphics->SetPropertiesAtt(values, type, kGeometry, sub);
  }
};

QEL_BIND_BOA(DfAnnIndicatorEdge, QelIDrwTextProperties, QelEAnnIndicEdgeDrwTextProp);
