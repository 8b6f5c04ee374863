#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Glossmark.h"
#include "QelDrwLeaderRepData.h"

#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/drafting/QelDrwEltWithLeaderToolbox.h"
#include "platform/drafting/QelDrwFrameType.h"
#include "platform/visu/Qel2DBagRep.h"
#include "platform/visu/QelI2DGeoVisu.h"

enum class QelDrwOrientationType : int;
enum class QelDftMirror : int;
enum class QelDrwMirrorCode : int;
enum class QelDrwBlankingDisplay : int;

/// The base of the visualisation of every annotation that carries leaders. A kind builds its own
/// bag rep and calls `BuildLeadersRep`, which adds the leaders through the hooks below. Their
/// points are in the coordinates of the bag, before its matrix.
class GLOSSMARK_API QelDrwAnnotWithLeadVisuExt : public QelExtIVisu {
  GLOSSMARK_CLASS(QelDrwAnnotWithLeadVisuExt, QelExtIVisu);

 public:
  /// Refuses a leader rep while leaders are being picked.
  QelResult DecodeGraphic(QelPickPath& picked, QelPathElement& path) override;

  /// The leaders of an element, with the leaders on them at any depth.
  static int CountLeaders(const QelIDrwEltWithLeader_var& element);
  /// How a blanking mode of 1 (behind) or 2 (over the geometry) is shown; none for another.
  static QelDrwBlankingDisplay BlankingDisplayOf(int mode);
  /// The mirroring of a value of `QelDftMirror` from `None` to `Both`; none for another.
  static std::optional<QelDrwMirrorCode> MirrorCodeOf(QelDftMirror mirror);

 protected:
  /// Where the annotation lets its leaders end.
  struct Anchors {
    /// Never `Other`.
    QelDrwStandardCode standard = QelDrwStandardCode::Iso;
    float gap = 0;
    QelList<QelMathPoint2D> points;
    QelRawColldouble deltas;
    QelList<QelMathDirection2D> directions;
  };

  /// One leader on its way to the annotation.
  struct LeaderPath {
    /// The leader's own, from its head; there is at least one.
    std::vector<QelMathPoint2D> points;
    /// The anchor asked for, from 1, or 0 for the nearest. `AddAnchorPoints` leaves the one it
    /// took.
    int anchor = 0;
    /// That of the leader's associative orientation, if it has one.
    std::optional<QelDrwOrientationType> orientation;
    /// From `AddAnchorPoints`: the number, from 1, of the first point that it appended.
    int bend = 0;
  };

  struct AdditionalLineScales {
    /// Between the line and the element that it prolongs.
    double gap = 1;
    double overrun = 1;
  };

  /// Replaces the leader reps of the bag, and tells how many leaders there are, drawn or not. When
  /// the annotation is measured in the course of it, the nested call adds nothing.
  int BuildLeadersRep(Qel2DBagRep* bag);
  /// The same with the standard that the caller has already read.
  int BuildLeadersRep(Qel2DBagRep* bag, QelIDftAnnDataFromStd* standard);
  /// `BuildLeadersRep` after a move, which changes no text: the leaders take the size of the text
  /// that the last build read.
  int BuildLeadersRepAfterMove(Qel2DBagRep* bag);

  void GetLineGraphicAttribute(QelIVisProperties& properties,
                               QelVisPropertiesValues& values) override;
  /// Applies to each child of the rep; see `ApplyToChild`.
  void SetLineGraphicAttribute(Qel2DRep& rep, QelVisPropertyType type,
                               const QelVisPropertiesValues& values) override;
  /// A leader rep takes all the values, any other rep those of that type.
  void ApplyToChild(Qel2DRep& child, QelVisPropertyType type, const QelVisPropertiesValues& values);

  /// The opaque line colour of `part`, black when it has none.
  QelResult GetLeaderColorOf(QelVisSubElement part, QelGraphicAttributeSet& attributes);
  QelResult GetLeaderColorOf(QelIVisProperties& properties, QelVisSubElement part,
                             QelGraphicAttributeSet& attributes);
  /// The line type and thickness of the leaders of an annotation of that version, and the
  /// priority of geometry.
  void ApplyLeaderLines(QelIVisProperties& properties, int version,
                        QelGraphicAttributeSet& attributes);

  // The hooks. A leader for which one fails is not drawn.

  /// Colour, line type, thickness and priority.
  virtual QelResult GetLeaderGraphicAttribute(QelGraphicAttributeSet& attributes);
  /// That of the part that the leaders' lines are drawn with.
  virtual QelResult GetLeaderColor(QelGraphicAttributeSet& attributes);
  /// The symbol and its size; the base takes the default of texts for an automatic one.
  virtual QelResult GetLeaderSymbol(QelDrwStandardCode standard, QelIDrwLeader& leader,
                                    QelDrwLeaderRepData::End& head);
  /// Leads the path to the annotation; the base appends the bend and the anchor point.
  virtual QelResult AddAnchorPoints(const Anchors& anchors, LeaderPath& path);
  /// Adds the stretches that lie inside the frame to the gaps.
  virtual QelResult AddFrameInterruptions(std::span<const QelMathPoint2D> points,
                                          std::vector<double>& gaps,
                                          std::span<const QelMathPoint2D> contour);
  /// How the leaders on the annotation's leaders are drawn.
  struct CarriedLeaderRules {
    /// They stop at the frame as the annotation's own leaders do.
    bool interruptedByFrame = true;
    /// Those of a lower leader version draw no blanking.
    int firstVersionWithBlanking = 0;
    /// They show their own anchor symbol, at the text's size, where they hang on their carrier.
    bool showAnchorSymbol = false;
  };
  virtual CarriedLeaderRules GetCarriedLeaderRules() { return {}; }
  virtual double GetLeaderGap(QelDrwStandardCode) { return 0; }
  virtual AdditionalLineScales GetAdditionalLineScales() { return {}; }
  /// The base appends a `QelDrwLeaderRep`; a kind may change the data first.
  virtual QelResult AddLeaderRep(Qel2DBagRep& bag, QelDrwLeaderRepData& data);
  virtual void RemoveLeaderReps(Qel2DBagRep& bag, int count) = 0;
  virtual int GetAnnotationVersion() = 0;
  /// The contour that hides leaders.
  virtual QelList<QelMathPoint2D> GetFramePoints(Qel2DBagRep& bag) = 0;
  /// The points from which `AddAnchorPoints` chooses.
  virtual QelList<QelMathPoint2D> GetAnchorPoints(Qel2DBagRep& bag, QelDrwStandardCode standard,
                                                  bool standardBehavior) = 0;

  /// The kind sets it before the leaders are built. From `GetLeaderGap` on it is negated exactly
  /// when the leaders have the standard behaviour.
  QelDrwFrameType _FrameType = QelDrwFrameType::None;

 private:
  struct Build;

  int BuildLeaders(Qel2DBagRep& bag, const QelIDrwEltWithLeader_var& element,
                   QelIDftAnnDataFromStd* standard);
  Build PrepareBuild(Qel2DBagRep& bag, QelIDrwEltWithLeader& element,
                     QelIDftAnnDataFromStd& standard);
  QelResult BuildLeaderRep(const Build& build, QelIDrwLeader& leader);
  QelResult AddOwnRep(const Build& build, QelIDrwLeader& leader, QelDrwLeaderRepData data);
  void BuildLeadersOfLeaderRep(const Build& build, QelIDrwLeader& leader);
  QelVisSubElement GetLeaderSubElement();
  static QelVisSubElement GetLeaderSubElement(int version);

  bool buildingLeaders_ = false;
  /// The size of the text that the last build of leaders read; none when unread or mixed.
  std::optional<double> leaderTextSize_;
  bool leaderTextSizeRead_ = false;
  bool movingLeaders_ = false;
};
