#pragma once

#include "QelDrwAnnotWithLeadVisuExt.h"

#include "platform/drafting/QelIDftDittoVisu.h"

class QelAnnFrameContentBehavior;
class QelDrwCpxText2DBagRep;
class QelIAnnFrameContentManager;
class QelIDrwPrivateText;
class QelIDrwText;
class QelListPtrQelDrwTextGroup;
class QelIView;
struct QelDrwAnnotationVisuData;
struct QelDrwComplexTextVisuData;

/// What the rep of a text is built for. The default is the display of its own view.
struct QelDrwTextBuildOptions {
  /// Applicative fields show their values as they are now, not as they were stored.
  bool solveApplicativeValues = false;
  /// Set for a ditto, in which a text is drawn even without a drafting standard.
  std::optional<int> dittoLevel{};
};

/// The base of the visualisation of every annotation that is built on a rich text. Its rep is a
/// `QelDrwCpxText2DBagRep`, which is empty when the text cannot be drawn.
class GLOSSMARK_API QelDrwTextVisuExt : public QelDrwAnnotWithLeadVisuExt,
                                        public virtual QelIDftDittoVisu {
  GLOSSMARK_CLASS(QelDrwTextVisuExt, QelDrwAnnotWithLeadVisuExt);

 public:
  QelRef<Qel2DRep> BuildRep() override;
  /// Applies moves and changes of the edit mode in place. A move rebuilds only the leaders.
  QelRepChange ModifyRep(const QelNotification& notification) override;
  void UnreferenceRep() override;

  QelRef<Qel2DRep> BuildDittoRep(QelBaseUnknown* context, const Qel3x3Matrix& matrix,
                                 int level) override;
  QelRef<Qel2DRep> BuildSolvedDittoRep(QelBaseUnknown* context, const Qel3x3Matrix& matrix,
                                       int level) override;
  QelResult ApplyDittoMatrix(QelBaseUnknown* context, Qel2DRep* rep, const Qel3x3Matrix& matrix,
                             int level) override;

  /// While set, the texts built take this standard rather than asking their document for it: the
  /// cells of a table, which are in the table's document, while the table builds them.
  static const QelIDftAnnDataFromStd* _SharedStandard;

  /// Reads from a text all that shapes its layout. Unless `full`, wrapping, blanking margin, frame
  /// and orientation keep their defaults; without superscripts and subscripts, so do the settings
  /// of scripts.
  static QelResult FillVisuData(QelBaseUnknown* feature, QelDrwComplexTextVisuData& data, bool full,
                                const QelDrwTextBuildOptions& options = {});
  /// The angle and the scale of the view that an annotation is shown in: those of its make-up, or
  /// the ratio of a view in space, which also unfixes the scale.
  static void ReadViewPlacement(QelIView& view, QelDrwAnnotationVisuData& data);
  /// `kQelFalse` when the text has no content. A content that fails gives no rep and `kQelOk`.
  static QelResult BuildFrameContentRep(QelIAnnFrameContentManager* manager,
                                        const float* wrappingWidth, QelRef<Qel2DRep>& rep,
                                        QelRef<QelAnnFrameContentBehavior>& behavior);

 protected:
  /// The text, its frame and its leaders. None when the layout fails.
  virtual QelRef<Qel2DRep> BuildTextRep(const QelDrwTextBuildOptions& options);

  /// These reach the frame and the leaders, never the characters.
  bool HasLineParts(Qel2DRep& rep) override;
  void SetLineGraphicAttribute(Qel2DRep& rep, QelVisPropertyType type,
                               const QelVisPropertiesValues& values) override;
  void SetMeshGraphicAttribute(Qel2DRep& rep, QelVisPropertyType type,
                               const QelVisPropertiesValues& values) override;

  /// The colour is that of the shapes, whatever the version; the priority that of texts.
  QelResult GetLeaderGraphicAttribute(QelGraphicAttributeSet& attributes) final;
  /// In ISO and JIS the leader of an unframed text goes on to underline it.
  QelResult AddAnchorPoints(const Anchors& anchors, LeaderPath& path) override;
  double GetLeaderGap(QelDrwStandardCode standard) override;
  QelResult AddLeaderRep(Qel2DBagRep& bag, QelDrwLeaderRepData& data) override;
  void RemoveLeaderReps(Qel2DBagRep& bag, int count) override;
  int GetAnnotationVersion() override;
  QelList<QelMathPoint2D> GetFramePoints(Qel2DBagRep& bag) override;
  QelList<QelMathPoint2D> GetAnchorPoints(Qel2DBagRep& bag, QelDrwStandardCode standard,
                                          bool standardBehavior) override;

  /// Turns the delta of an anchor, a length in the view, into one in the rep.
  double GetAnchorDeltaScale(int anchor);
  /// Where leaders may meet a text rep: the corners of its frame, or else the ends of its lines.
  /// Nothing for a rep of another kind.
  static QelList<QelMathPoint2D> GetPointsForLeader(Qel2DBagRep& bag, QelDrwStandardCode standard,
                                                    bool framed);

 private:
  /// A text that `FillVisuData` reads, with the interfaces that it reads it by.
  struct TextAccess {
    QelBaseUnknown* feature;
    QelIDrwText& text;
    QelIDrwPrivateText& privateText;
  };
  /// `FillVisuData` with the interfaces and the standard that the caller has already found. Gives
  /// the runs that it read, which are not empty.
  static QelResult FillVisuData(const TextAccess& access, const QelIDftAnnDataFromStd* standard,
                                QelDrwComplexTextVisuData& data, bool full,
                                const QelDrwTextBuildOptions& options,
                                QelListPtrQelDrwTextGroup*& runs);
  bool IsDrawable(const QelDrwTextBuildOptions& options, QelIDftAnnDataFromStd_var& standard);
  void FillAttributes(QelDrwComplexTextVisuData& data);
  /// `GetLeaderGraphicAttribute` for the version that the caller has read.
  QelResult GetTextAttributes(int version, QelGraphicAttributeSet& attributes);
  void MoveRep(QelDrwCpxText2DBagRep& bag, const Qel3x3Matrix& position);
  QelVisPropertiesValues GetFrameLineValues(QelVisPropertyType type, QelVisPropertiesValues values);
  QelRef<Qel2DRep> BuildInDitto(QelBaseUnknown* context, const Qel3x3Matrix& matrix, int level,
                                bool solveApplicativeValues);
  void MakeUpForDitto(QelDrwCpxText2DBagRep& bag, const Qel3x3Matrix& matrix);
};
