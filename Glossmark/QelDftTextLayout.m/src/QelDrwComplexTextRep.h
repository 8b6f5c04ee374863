#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "Glossmark.h"
#include "QelDrwComplexTextLine.h"
#include "QelDrwComplexTextVisuData.h"
#include "QelDrwInPlaceArray.h"

#include "platform/visu/Qel2DCustomRep.h"
#include "platform/visu/Qel2DGeometricTextGP.h"

class QelDrwHeaderGroup;
class QelIDftAnnDataFromStd;
class QelListPtrQelDrwTextGroup;

/// A rich text, laid out once and for all: its primitives, grouped in lines, and after them the box
/// rectangle and the blanking polygon.
class GLOSSMARK_API QelDrwComplexTextRep : public Qel2DCustomRep {
  GLOSSMARK_CLASS(QelDrwComplexTextRep, Qel2DCustomRep);

 public:
  QelDrwComplexTextRep() { KeepRoomInPlace(firstRoom_.data(), firstRoom_.size()); }
  ~QelDrwComplexTextRep() override { RemoveAllGP(); }

  /// The heights, from the first baseline, that an anchor code refers to.
  struct LineMetrics {
    double top;
    double firstTop;
    double bottom;
  };
  /// From the baseline of the line.
  struct LineExtent {
    float bottom = 0;
    float top = 0;
  };

  /// Never empty, but without a line when a placement value is out of range. The first baseline
  /// starts at `position`. `standardData` is needed for symbols. With `symbolEndRule`, a text that
  /// ends with a modifier gets a narrower box, as in a tolerance frame.
  static QelRef<QelDrwComplexTextRep> Create(const QelListPtrQelDrwTextGroup* runs,
                                             const QelDrwHeaderGroup* header,
                                             const QelIDftAnnDataFromStd* standardData,
                                             QelGraphicAttributeSet attributes,
                                             const QelDrwComplexTextVisuData& visuData,
                                             QelMathPoint2D position = {},
                                             bool symbolEndRule = false);

  /// What the layout gave a text: its box and bounds from its first baseline, wherever that is.
  struct Extent {
    double width = 0;
    double bottom = 0;
    double top = 0;
    /// By which the bounds exceed the box.
    double margin = 0;
    /// None for a text without lines.
    bool laidOut = false;

    /// Those of the text once its first baseline starts at `position`; empty without lines.
    Qel2DBoundingBox BoxAt(QelMathPoint2D position) const;
    Qel2DBoundingBox BoundsAt(QelMathPoint2D position) const;
  };

  /// The text box, which knows nothing of the blanking margin.
  const Qel2DBoundingBox& GetBox() const { return box_; }
  const Extent& GetExtent() const { return extent_; }
  QelMathPoint2D GetPosition() const { return position_; }
  /// A final line feed opens a blank line, and after it one without primitives, which counts here.
  int GetNbLines() const { return static_cast<int>(lines_.size()); }
  /// The lines but for a last one without primitives.
  std::span<const QelDrwComplexTextLine> GetVisibleLines() const;
  LineMetrics GetLineMetrics(int anchorCode) const;
  /// Lines count from 1; zeros for one that does not exist.
  LineExtent GetLineExtent(int lineNumber) const;
  /// Replaces the list by the characters of each visible line.
  QelResult GetLinesText(QelListValQelUnicodeString& list) const;

  /// The position in the rich text, from 1, of a character of a primitive; both count from 0.
  /// Gives 0 for a primitive that belongs to no line.
  int GetCharLocation(int primitiveIndex, int charInPrimitive) const;
  /// In edit mode a text can be picked beside its characters. The mode is that of the process: it
  /// also holds for every text laid out until it is reset.
  void SetEditMode();
  void ResetEditMode();
  /// Clockwise from the top left: 4 points within a line, 8 over several, and 2 for the caret at
  /// `start` that an `end` of 0 asks for. Nothing outside edit mode.
  std::vector<QelMathPoint2D> GetSelectionOutline(int start, int end) const;

  // These two place the first line; the others keep their offsets from it.

  /// Also moves the box, which then runs from the last baseline to the first cap line.
  void SetPosition(QelMathPoint2D position);
  void SetLinesMatrix(const Qel3x3Matrix& matrix);
  /// Moves the whole text, its box and what stands around its lines, by `offset`: a text laid out
  /// at the origin and moved stands where one laid out there would, to the last bit.
  void Translate(QelMathVector2D offset);

  /// Restyles the box rectangle, if there is one. A given rectangle becomes the box.
  void ReplaceBoxRectangle(QelGraphicAttributeSet attributes,
                           const std::optional<Qel2DBoundingBox>& rectangle);
  /// A plain rep with the primitives of the lines in their places, and the mask.
  QelRef<Qel2DCustomRep> CreateFlattenedCopy() const;

  /// Draws nothing: the bag that holds the text shows the highlight.
  void DrawPath(QelRender&, QelRepPath&) const override {}

 protected:
  void DrawShading(QelRender& render) const override;

 private:
  friend class QelDrwComplexTextLayout;

  void SetBox(const Qel2DBoundingBox& box, double margin = 0);
  /// The box of `extent` at the position.
  void SetExtent(const Extent& extent);
  /// How far a centred or right-aligned line moves to stand against the widest line.
  double AlignmentShift(const QelDrwComplexTextLine& line) const;
  void SetPickingRectangles();

  static bool editMode_;
  // Room for the characters of a short text and its mask, with what the room keeps of its own.
  static constexpr std::size_t kFirstRoom =
      sizeof(Qel2DGeometricTextGP) + sizeof(Qel2DPolygonGP) + 2 * alignof(std::max_align_t);

  QelDrwInPlaceArray<QelDrwComplexTextLine, 1> lines_;
  /// For each primitive of the lines, the number of characters of the rich text up to its end.
  QelDrwInPlaceArray<int, 2> charEnds_;
  QelDrwComplexTextMetrics metrics_;
  QelMathPoint2D position_;
  Qel2DBoundingBox box_;
  Extent extent_;
  float wrappingWidth_ = 0;
  int blankingIndex_ = -1;
  int boxIndex_ = -1;
  QelDftTextBoxDisplay textBoxDisplay_ = QelDftTextBoxDisplay::Value;
  alignas(std::max_align_t) std::array<std::byte, kFirstRoom> firstRoom_;
};
