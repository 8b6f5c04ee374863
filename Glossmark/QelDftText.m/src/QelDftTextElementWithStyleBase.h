#pragma once

#include <span>

#include "QelDftDressUpObjectElementWithStyle.h"
#include "QelDftKindDescription.h"

/// The base of the style extensions of every kind built on a text. What the annotation lacks or
/// refuses is passed over.
class GLOSSMARK_API QelDftTextElementWithStyleBase : public QelDftDressUpObjectElementWithStyle {
  GLOSSMARK_CLASS(QelDftTextElementWithStyleBase, QelDftDressUpObjectElementWithStyle);

 public:
  /// Answers what `AfterApplyStyle` does.
  QelResult ApplyStyle(QelIDftStyle* style, DftApplyMode mode, DftApplyContext context) override;
  /// Writes the names that a text's style has, whatever `GetStylePath` gives.
  QelResult UpdateStyle(QelIDftStyle* style) override;

 protected:
  using StylePath = QelDftStylePath;
  /// `GetStylePath` from a kind's table; `kQelFail` for a name that it lacks.
  static QelResult FindStylePath(std::span<const StylePath> paths, std::string_view name,
                                 std::string_view& path);

  /// Where the kind's style has a setting: the group of "AnchorPoint", "OrientationAndAngle" and
  /// "Blanking", which a failure skips, and the whole name of "DisplayUnit", "ApplyScale" and
  /// "Display", which a failure sets to their defaults.
  virtual QelResult GetStylePath(std::string_view name, std::string_view& path) = 0;
  /// The values that only this kind has, in both directions.
  virtual QelResult ApplyExtraStyle(const QelIDftStyle& style, std::string_view prefix,
                                    QelIDrwTextProperties& properties, DftApplyMode mode,
                                    DftApplyContext context) = 0;
  virtual QelResult UpdateExtraStyle(QelIDftStyle& style, std::string_view prefix,
                                     QelIDrwTextProperties& properties) = 0;
  /// Whether the style's "Leader" group goes to the leaders, in both directions.
  virtual bool StylesLeaders() = 0;
  virtual QelResult AfterApplyStyle(const QelIDftStyle&, DftApplyContext) { return kQelOk; }

 private:
  std::optional<std::string_view> PathOf(std::string_view name);
  void ApplyTextStyle(const QelIDftStyle& style, QelIDrwTextProperties& properties,
                      DftApplyMode mode, DftApplyContext context);
  void ApplyDisplayStyle(const QelIDftStyle& style, QelIDrwTextProperties& properties);
  void UpdateTextStyle(QelIDftStyle& style, QelIDrwTextProperties& properties);
};
