#pragma once

#include <functional>
#include <span>
#include <type_traits>
#include <vector>

#include "Glossmark.h"

#include "platform/annotation/QelDrwExtITextProperties.h"
#include "platform/annotation/QelIDftTextProperties.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/system/QelBuffer.h"
#include "platform/visu/QelVisPropertiesValues.h"

/// The base of the text properties of the kinds whose texts are text ranges of their own: the
/// character properties of one text stand for all, and colours and lines are graphic properties
/// of the annotation, one set for each part: its frame lines and its shapes here, and whatever a
/// kind reads through `ReadColor` and `WriteColor`. Colours read as opaque.
class GLOSSMARK_API QelDftRangesTextProperties : public QelDrwAnnCompTextProperties {
  GLOSSMARK_CLASS(QelDftRangesTextProperties, QelDrwAnnCompTextProperties);

 public:
  QelResult GetFrameColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) override;
  QelResult SetFrameColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) override;
  QelResult GetFrameThickness(unsigned& thickness) override;
  QelResult SetFrameThickness(unsigned thickness) override;
  QelResult GetFrameLineType(unsigned& lineType) override;
  QelResult SetFrameLineType(unsigned lineType) override;
  QelResult GetShapesColor(unsigned& red, unsigned& green, unsigned& blue,
                           unsigned& alpha) override;
  QelResult SetShapesColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) override;
  QelResult GetShapesThickness(unsigned& thickness) override;
  QelResult SetShapesThickness(unsigned thickness) override;
  QelResult GetShapesLineType(unsigned& lineType) override;
  QelResult SetShapesLineType(unsigned lineType) override;

  /// Those of the text that `ReadCharacters` reads, written into the texts that `WriteCharacters`
  /// reaches; a size below the smallest is refused before anything is written.
  QelResult GetFontSize(double& size) override;
  QelResult SetFontSize(double size) override;
  QelResult GetBold(QelBoolean& on) override;
  QelResult SetBold(QelBoolean on) override;
  QelResult GetItalic(QelBoolean& on) override;
  QelResult SetItalic(QelBoolean on) override;
  QelResult GetFontRatio(double& ratio) override;
  QelResult SetFontRatio(double ratio) override;
  QelResult GetCharacterSpacing(double& spacing) override;
  QelResult SetCharacterSpacing(double spacing) override;

 protected:
  using Sub = QelVisSubElement;
  using CharacterCall = std::function<QelResult(QelIDftTextProperties&)>;

  /// The kind's answer for a character property: `read` on the text that stands for all. Not
  /// implemented unless the kind says which text that is.
  virtual QelResult ReadCharacters(const CharacterCall& read);
  /// `write` on each text that a character property reaches, and the kind's answer.
  virtual QelResult WriteCharacters(const CharacterCall& write);

  static QelIDftTextProperties_var PropertiesOf(const QelIDftTextRange_var& range);

  /// Hands out a copy of codes that the kind answers itself (frame or anchor types), as
  /// `kQelClassValue`. `kQelFail`, with nothing handed out, for an output that did not arrive
  /// empty or an annotation that was deleted.
  template <class Code>
  QelResult GiveKindCodes(std::type_identity_t<std::span<const Code>> codes, int& count,
                          Code** array) {
    if (!array || *array) return kQelFail;
    QEL_TRY(QelLiving(this));
    *array = QelCopyToBuffer(codes);
    if (!*array) return kQelFail;
    count = static_cast<int>(codes.size());
    return kQelClassValue;
  }

  /// The property of the first range that has text properties; `kQelFail` when none has.
  template <class Value>
  static QelResult ReadFirst(std::span<const QelIDftTextRange_var> ranges,
                             QelResult (QelIDftTextProperties::*get)(Value*), Value* value) {
    for (const QelIDftTextRange_var& range : ranges) {
      if (const QelIDftTextProperties_var properties = PropertiesOf(range)) {
        return ((*properties).*get)(value);
      }
    }
    return kQelFail;
  }

  /// Writes to every range; whether one took the value.
  template <class Value>
  static bool WriteAll(std::span<const QelIDftTextRange_var> ranges,
                       QelResult (QelIDftTextProperties::*set)(Value), Value value) {
    bool taken = false;
    for (const QelIDftTextRange_var& range : ranges) {
      const QelIDftTextProperties_var properties = PropertiesOf(range);
      if (properties && QelSucceeded(((*properties).*set)(value))) taken = true;
    }
    return taken;
  }

  QelResult ReadValues(Sub sub, QelVisPropertyType type, QelVisPropertiesValues& values);
  QelResult WriteValues(Sub sub, QelVisPropertyType type, const QelVisPropertiesValues& values);
  QelResult ReadColor(Sub sub, unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha);
  /// With `opacity` when there is one.
  QelResult WriteColor(Sub sub, unsigned red, unsigned green, unsigned blue,
                       std::optional<int> opacity = std::nullopt);
  /// Whether the thickness and line type of the shapes answer `kQelFail` without a check when
  /// the annotation has no graphic properties.
  virtual bool QuietShapeLines() const { return false; }

 private:
  using LineField = std::optional<int> QelVisPropertiesValues::*;
  QelResult ReadLine(Sub sub, LineField field, unsigned& value);
  QelResult WriteLine(Sub sub, LineField field, unsigned value);
  bool MissesQuietly(Sub sub);
};
