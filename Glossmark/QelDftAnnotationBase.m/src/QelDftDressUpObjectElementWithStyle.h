#pragma once

#include "Glossmark.h"

#include "platform/annotation/QelDftElementWithStyle.h"

class QelIDftElementWithLeader;
class QelIDrwAnnotationComponent;
enum class QelSymbolType : int;
enum class QelDrwLineSpacingDefinition : int;

/// The base of the style extensions of all kinds. It has the steps that most kinds share, each for
/// one group of values below `prefix`: `Apply…` goes from the style to the annotation, `Update…`
/// the other way. A value that the style lacks is applied as its default.
class GLOSSMARK_API QelDftDressUpObjectElementWithStyle : public QelDftElementWithStyle {
  GLOSSMARK_CLASS(QelDftDressUpObjectElementWithStyle, QelDftElementWithStyle);

 public:
  /// The one type of `GetStyleType`.
  QelResult GetStyleTypes(wchar_t*** types, int* count) override;

 protected:
  /// The style that the kind's description names; `kQelFail` for a kind that names none.
  virtual QelResult GetStyleType(QelUnicodeString& type);

  virtual QelResult UpdateGraphicStyle(QelIDftStyle& style, std::string_view prefix);
  /// What most kinds write back besides their own values: the font of "Font", the graphic
  /// properties of "Graphic" and the leaders of "Leader", each when the annotation has them. As
  /// with the apply operations below, the results of the single steps are not reported.
  void UpdateSharedStyle(QelIDftStyle& style);
  /// What the kinds that are no text apply to their texts first: the font of "Font" and the
  /// anchor point of "Text".
  void ApplyFontAndAnchorStyle(const QelIDftStyle& style, QelIDrwTextProperties& properties,
                               DftApplyMode mode, DftApplyContext context);
  /// What most kinds apply last: the graphic properties of "Graphic" and the leaders of "Leader",
  /// each when the annotation has them.
  void ApplySharedStyle(const QelIDftStyle& style, DftApplyMode mode, DftApplyContext context);

  /// What the kinds whose texts are text ranges of their own apply after their frame or anchor:
  /// the line spacing of "Text" in `spacingMode`, its blanking, the orientation of "Text", then
  /// the shared groups.
  void ApplyTextRangeStyle(const QelIDftStyle& style, QelDrwLineSpacingDefinition spacingMode,
                           DftApplyMode mode, DftApplyContext context);

  virtual QelResult ApplyFrameStyle(const QelIDftStyle& style, std::string_view prefix,
                                    QelIDrwTextProperties& properties, DftApplyMode mode,
                                    DftApplyContext context);
  virtual QelResult UpdateFrameStyle(QelIDftStyle& style, std::string_view prefix,
                                     QelIDrwTextProperties& properties);

  /// AnchorPoint and AnchorLine.
  virtual QelResult ApplyAnchorPointStyle(const QelIDftStyle& style, std::string_view prefix,
                                          QelIDrwTextProperties& properties, DftApplyMode mode,
                                          DftApplyContext context);
  virtual QelResult UpdateAnchorPointStyle(QelIDftStyle& style, std::string_view prefix,
                                           QelIDrwTextProperties& properties);
  /// For the platform; no step reads it. The kind's description gives it, and 0 where it does not.
  virtual QelResult GetDefaultAnchorCode(int& code);

  virtual QelResult ApplyBlankingStyle(const QelIDftStyle& style, std::string_view prefix,
                                       QelIDrwTextProperties& properties, DftApplyMode mode,
                                       DftApplyContext context);
  /// In the words that the annotation's standard knows.
  virtual QelResult UpdateBlankingStyle(QelIDftStyle& style, std::string_view prefix,
                                        QelIDrwTextProperties& properties);

  /// OrientationReference and Angle.
  virtual QelResult ApplyOrientationStyle(const QelIDftStyle& style, std::string_view prefix,
                                          QelIDrwAnnotationComponent& component, DftApplyMode mode,
                                          DftApplyContext context);
  virtual QelResult UpdateOrientationStyle(QelIDftStyle& style, std::string_view prefix,
                                           QelIDrwAnnotationComponent& component);

  /// StandardBehavior and Delta of the element; Symbol and AnchorPoint of each of its leaders.
  virtual QelResult ApplyLeaderStyle(const QelIDftStyle& style, std::string_view prefix,
                                     QelIDftElementWithLeader& element, DftApplyMode mode,
                                     DftApplyContext context);
  /// Gives anchors 1 to `count` of the element the delta, one after the other; a failed write is
  /// passed over.
  virtual void ApplyAnchorDeltas(QelIDftElementWithLeader& element, int count, double delta);
  /// 0, which leaves the choice to the leader, for an anchor point that the element lacks.
  virtual QelResult ConvertAnchorPoint(int styleValue, int anchorCount, int& leaderAnchor);
  /// The kind's description gives it, and 0 where it does not.
  virtual QelResult GetDefaultAnchorDelta(double& delta);
  /// Always answers `kQelFail`, which its caller ignores.
  virtual QelResult GetAnchorCount(bool standardBehavior, QelIDftElementWithLeader& element,
                                   int& count);
  /// The first leader and the first anchor point stand for all.
  virtual QelResult UpdateLeaderStyle(QelIDftStyle& style, std::string_view prefix,
                                      QelIDftElementWithLeader& element);
  /// `styleValue` is not what the style receives: that is the leader's own anchor point.
  virtual QelResult GetStyleAnchorPoint(int leaderAnchor, int& styleValue);

  /// What is unknown is automatic, in both directions.
  virtual QelSymbolType GetSymbolType(const QelUnicodeString& name);
  virtual QelResult GetSymbolName(QelSymbolType type, QelUnicodeString& name);
};
