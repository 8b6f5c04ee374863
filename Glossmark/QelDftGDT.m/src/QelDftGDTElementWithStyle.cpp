/*
 * Carries a style's values onto a tolerance frame and reads the frame's shared properties back
 * into a style. Applying starts with the frame's own characteristic and texts, then goes through
 * text properties, orientation and the shared groups; each interface is asked of the object
 * itself, and a group whose interface is not answered is skipped. A group that fails does not stop
 * the next, so success does not mean that every value was taken. Two further overrides translate
 * between the style's left or right choice and the numbered anchors of the frame's cells.
 */
#include "QelDftDressUpObjectElementWithStyle.h"
#include "QelDftGDTAttributes.h"
#include "QelDftGDTKind.h"
#include "QelDftStyleChoice.h"

#include "platform/annotation/QelDrwTextTypes.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftGDT.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

using Type = QelDftGDTToleranceType;

// The first row answers a name that the table lacks.
constexpr WordCode<Type> kTypeNames[] = {{"Circularity", Type::Circularity},
                                         {"Straightness", Type::Straightness},
                                         {"Flatness", Type::Flatness},
                                         {"Cylindricity", Type::Cylindricity},
                                         {"Line profile", Type::LineProfile},
                                         {"Surface profile", Type::SurfaceProfile},
                                         {"Angularity", Type::Angularity},
                                         {"Perpendicularity", Type::Perpendicularity},
                                         {"Parallelism", Type::Parallelism},
                                         {"Position", Type::Position},
                                         {"Concentricity", Type::Concentricity},
                                         {"Symmetry", Type::Symmetry},
                                         {"Circular runout", Type::CircularRunout},
                                         {"Total runout", Type::TotalRunout}};

// Read with the same lookup as the type names, so an unknown name means no flip, and the first row
// has to stay first.
constexpr WordCode<QelDrwMirroringDefinition> kMirrorings[] = {
    {"No flip", QelDrwMirroringDefinition::None},
    {"Flip X", QelDrwMirroringDefinition::UpsideDown},
    {"Flip Y", QelDrwMirroringDefinition::LeftToRight},
    {"Flip XY", QelDrwMirroringDefinition::Both},
    {"Auto flip", QelDrwMirroringDefinition::AutoFlip}};

constexpr WordCode<int> kScaleModes[] = {{"No", 0}, {"Yes", 1}};

constexpr std::string_view kFont = "Font";
constexpr std::string_view kText = "Text";
constexpr std::string_view kGraphic = "Graphic";
constexpr std::string_view kLeader = "Leader";

// Leader anchors in the eight points of each cell: the middle of the left edge of the first cell,
// and of the right edge of the last box of row 1.
constexpr int kStyleLeft = 1;
constexpr int kStyleRight = 2;
constexpr int kLeftOfFirstCell = 5;
// The seventh point of the second cell, 8 + 7, which is box 0 of row 1 when a symbol cell stands
// before it. Each further box adds 8.
constexpr int kRightOfRowEnd = 15;
constexpr int kLastStandardAnchor = 3;

// Leaves the frame as it is when the text cannot be reached. Row 0 holds the texts outside the
// boxes: box 0 the upper one, box 1 the lower.
void SetText(const QelIDftGDT_var& frame, int row, int box, const QelUnicodeString& text) {
  QelIDftTextRange_var range;
  if (QelSucceeded(frame->GetTextRange(row, box, range.Out())) && range) {
    QelGoOn(range->SetString(text.ToWide().c_str()), "each key of a style stands alone");
  }
}

}  // namespace

/// Applies the standard's "Tolerance" to a frame: row 1's characteristic and value, the texts
/// above and below, and the groups that all kinds share.
class QelDftGDTElementWithStyle : public QelDftDressUpObjectElementWithStyle {
  GLOSSMARK_CLASS(QelDftGDTElementWithStyle, QelDftDressUpObjectElementWithStyle);

 public:
  // Fails only for a null style; what the groups answer is dropped on purpose.
  QelResult ApplyStyle(QelIDftStyle* style, DftApplyMode mode, DftApplyContext context) override {
    if (!style) return kQelFail;
    // Each group applies what it can.
    QelGoOn(ApplyOwnKeys(*style, "", mode, context), "each group of a style stands alone");
    if (const QelIDrwTextProperties_var properties = this) {
      ApplyFontAndAnchorStyle(*style, *properties, mode, context);
      QelGoOn(ApplyBlankingStyle(*style, kText, *properties, mode, context),
              "each group of a style stands alone");
      // Scale mode and mirroring are set whatever the mode and context, as neither is passed on
      // here, unlike in the calls around them.
      QelGoOn(properties->SetScaleMode(ReadChoice(*style, {kText, "ApplyScale"}, kScaleModes)),
              "each group of a style stands alone");
      QelGoOn(properties->SetMirroring(ReadChoice(*style, {kText, "Mirroring"}, kMirrorings)),
              "each group of a style stands alone");
    }
    if (const QelIDrwAnnotationComponent_var component = this) {
      QelGoOn(ApplyOrientationStyle(*style, kText, *component, mode, context),
              "each group of a style stands alone");
    }
    ApplySharedStyle(*style, mode, context);
    return kQelOk;
  }

  QelResult UpdateStyle(QelIDftStyle* style) override {
    if (!style) return kQelFail;
    // Each group reads back what it can.
    QelGoOn(UpdateOwnKeys(*style, ""), "each group of a style stands alone");
    if (const QelIDrwTextProperties_var properties = this) {
      QelGoOn(UpdateFontProperties(*style, kFont, *properties),
              "each group of a style stands alone");
      QelGoOn(UpdateAnchorPointStyle(*style, kText, *properties),
              "each group of a style stands alone");
      QelGoOn(UpdateBlankingStyle(*style, kText, *properties),
              "each group of a style stands alone");
      // The table knows only 0 and 1, so any other mode is written as "No".
      WriteChoice(*style, {kText, "ApplyScale"}, kScaleModes,
                  PropertyOr(*properties, &QelIDrwTextProperties::GetScaleMode, 0) == 1 ? 1 : 0);
      UpdateChoice(*style, {kText, "Mirroring"}, kMirrorings, *properties,
                   &QelIDrwTextProperties::GetMirroring);
    }
    if (const QelIDrwAnnotationComponent_var component = this) {
      QelGoOn(UpdateOrientationStyle(*style, kText, *component),
              "each group of a style stands alone");
    }
    QelGoOn(UpdateGraphicStyle(*style, kGraphic), "each group of a style stands alone");
    if (const QelIDftElementWithLeader_var element = this) {
      QelGoOn(UpdateLeaderStyle(*style, kLeader, *element), "each group of a style stands alone");
    }
    return kQelOk;
  }

 protected:
  // Turns the style's choice into an anchor number of this frame. An answer of 0 with success
  // means that the choice has no anchor here, so callers have to tell it from a failure.
  QelResult ConvertAnchorPoint(int styleValue, int anchorCount, int& leaderAnchor) override {
    const QelIDftElementWithLeader_var element = this;
    bool standard = false;
    // A flag that cannot be read is clear, as without the interface.
    if (element && QelFailed(element->GetStandardBehavior(&standard))) standard = false;
    leaderAnchor = 0;
    if (standard) {
      // With standard behaviour the style value is already the anchor number, 0 to 3, and is not
      // converted to cells.
      if (styleValue >= 0 && styleValue <= kLastStandardAnchor) leaderAnchor = styleValue;
      return kQelOk;
    }
    if (styleValue == kStyleLeft) {
      leaderAnchor = kLeftOfFirstCell;
      return kQelOk;
    }
    if (styleValue != kStyleRight) return kQelOk;
    const QelIDftGDT_var frame = this;
    if (!frame) return kQelFail;
    // Counted from 0, and limited to the boxes that can hold a string, so that a damaged box
    // number does not push the anchor outwards.
    int lastBox = 0;
    const QelResult read = QelDftGDTAttributes::GetLastBox(*frame, 1, lastBox);
    // A symbol cell and three boxes: the last box is 2, so 8 * 2 + 15 = 31, the seventh point of
    // the fourth cell (25 to 32). A last box of -1 gives 7, the same point of the first cell.
    const int anchor = 8 * lastBox + kRightOfRowEnd;
    // With only 24 anchors, 31 would point past the end and becomes 0. The anchor is set even when
    // the box could not be read; the returned result tells the caller so.
    leaderAnchor = anchor > anchorCount ? 0 : anchor;
    return read;
  }

  /// Whatever the leader's anchor, the style keeps the left of the frame.
  QelResult GetStyleAnchorPoint(int, int& styleValue) override {
    // A leader at anchor 31 therefore also reads as left, and converting that value back gives 5
    // without standard behaviour.
    styleValue = kStyleLeft;
    return kQelOk;
  }

 private:
  QelResult ApplyOwnKeys(const QelIDftStyle& style, std::string_view prefix, DftApplyMode,
                         DftApplyContext context) {
    const QelIDftGDT_var frame = this;
    // A modification keeps the characteristic and texts that the frame already has; only the
    // groups after this one act on it.
    if (context == DftApplyContext::Modification || !frame) return kQelOk;
    // Each key applies what it can; a text that cannot be reached is skipped.
    QelGoOn(frame->SetToleranceType(
                1, static_cast<int>(ReadChoice(style, {prefix, "Type"}, kTypeNames))),
            "each key of a style stands alone");
    // A null string means that the style has no such value, and the present text stays. The type
    // above has no such test and is set each time.
    if (const QelUnicodeString* value = style.GetString({prefix, "Value"})) {
      QelIDftTextRange_var range;
      // Without a box 0 in row 1 there is nothing to write to, so a row is added and its range
      // used instead. That can fail too, hence the second test of the range.
      if (QelFailed(frame->GetTextRange(1, 0, range.Out())) || !range) {
        QelGoOn(frame->AddRow(1, range.Out()), "each key of a style stands alone");
      }
      if (range)
        QelGoOn(range->SetString(value->ToWide().c_str()), "each key of a style stands alone");
    }
    if (const QelUnicodeString* upper = style.GetString({prefix, "UpperText"})) {
      SetText(frame, 0, 0, *upper);
    }
    if (const QelUnicodeString* lower = style.GetString({prefix, "LowerText"})) {
      SetText(frame, 0, 1, *lower);
    }
    return kQelOk;
  }

  /// The frame's own values stay out of the style.
  QelResult UpdateOwnKeys(QelIDftStyle&, std::string_view) {
    // Reports only whether the object is a frame; neither argument is touched.
    return QelOkIf(QelAnswers<QelIDftGDT>(this));
  }
};

QEL_BIND_BOA(DfDftGDT, QelIDftElementWithStyle, QelDftGDTElementWithStyle);
