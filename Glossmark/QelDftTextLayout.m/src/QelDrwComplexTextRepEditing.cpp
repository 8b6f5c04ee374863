// What editing in place needs of a laid-out text: picking, character positions, selections.

#include <algorithm>

#include "QelDrwComplexTextRep.h"

#include "platform/visu/Qel2DGeometricTextGP.h"

namespace {

using Text = Qel2DGeometricTextGP;

// A character of a text primitive. The offset is the character count for a line feed, and for the
// blanks dropped at the end of a wrapped line.
struct Character {
  // Points at a line of the rep, so it holds only while the layout stands; null means no text has
  // been found yet.
  const QelDrwComplexTextLine* line = nullptr;
  int primitive = 0;
  int offset = 0;
};

int CharactersBefore(std::span<const int> charEnds, int primitive) {
  return primitive == 0 ? 0 : charEnds[primitive - 1];
}

// Positions count from 1 over the whole text. The last text primitive that starts before
// `position` is taken: with `charEnds` 5 and 12, position 5 gives offset 4 in primitive 0, and
// position 6 offset 0 in primitive 1.
Character FindCharacter(const QelDrwComplexTextRep& rep, std::span<const int> charEnds,
                        int position) {
  Character found;
  for (const QelDrwComplexTextLine& line : rep.GetVisibleLines()) {
    for (int index = line.firstPrimitive; index < line.EndPrimitive(); ++index) {
      const int before = CharactersBefore(charEnds, index);
      if (found.line && before >= position) return found;
      if (const Text* text = rep.GetGP(index)->As<Text>()) {
        found = {&line, index, std::min(position - before - 1, text->GetCharCount())};
      }
    }
  }
  return found;
}

// Of `count` characters from `offset` on, in the coordinates of the line.
Qel2DBoundingBox BoxOf(const Text& text, int offset, int count) {
  const QelTextStyle& style = text.GetStyle();
  const std::u16string_view characters = text.GetText().View();
  // The width measured up to `offset` has no gap after its last character, so it is added here:
  // 0.5 for a spacing of 0.1 and a height of 5.
  const bool afterGap = offset > 0 && offset < text.GetCharCount();
  const double left = text.GetPosition().x +
                      Text::MeasureWidth(characters.substr(0, offset), style) +
                      (afterGap ? style.spacing * style.height : 0);
  const double width = Text::MeasureWidth(characters.substr(offset, count), style);
  const Qel2DBoundingBox whole = text.GetBox();
  return {left, left + width, whole.YMin(), whole.YMax()};
}

// Of what lies on `line` from `first` to `last`, in the coordinates of the rep.
Qel2DBoundingBox BoxOnLine(const QelDrwComplexTextRep& rep, const QelDrwComplexTextLine& line,
                           const Character& first, const Character& last) {
  Qel2DBoundingBox box;
  // `first` and `last` may lie on other lines, so the range is cut to this one: of a selection
  // from primitive 4 to 8, a line of 3 to 5 gives 4 and 5.
  const int end = std::min(last.primitive + 1, line.EndPrimitive());
  for (int index = std::max(first.primitive, line.firstPrimitive); index < end; ++index) {
    const Text* text = rep.GetGP(index)->As<Text>();
    if (!text) continue;
    const int from = index == first.primitive ? first.offset : 0;
    // The last character is included. Past the end of the text the count is one too large, which
    // `substr` cuts off.
    const int to = index == last.primitive ? last.offset + 1 : text->GetCharCount();
    box.Add(BoxOf(*text, from, to - from));
  }
  return box.Transformed(line.matrix.ToTransformation());
}

// Runs clockwise from the top left of the first character, stepping in at the last line; the lines
// between are covered over the full width of `text`.
std::vector<QelMathPoint2D> OutlineOverLines(const Qel2DBoundingBox& first,
                                             const Qel2DBoundingBox& last,
                                             const Qel2DBoundingBox& text) {
  return {{first.XMin(), first.YMax()}, {text.XMax(), first.YMax()}, {text.XMax(), last.YMax()},
          {last.XMax(), last.YMax()},   {last.XMax(), last.YMin()},  {text.XMin(), last.YMin()},
          {text.XMin(), first.YMin()},  {first.XMin(), first.YMin()}};
}

}  // namespace

// One flag for all reps, whereas the picking rectangles are set rep by rep.
bool QelDrwComplexTextRep::editMode_ = false;

// Gives the position that `FindCharacter` takes, so `charInPrimitive` counts from 0: character 3
// after 12 earlier ones is at 16. An index out of range gives 0, which is no position.
int QelDrwComplexTextRep::GetCharLocation(int primitiveIndex, int charInPrimitive) const {
  if (primitiveIndex < 0 || primitiveIndex >= std::ssize(charEnds_)) return 0;
  while (primitiveIndex > 0 && !GetGP(primitiveIndex)->As<Text>()) --primitiveIndex;
  const std::int64_t before = CharactersBefore(charEnds_, primitiveIndex);
  return static_cast<int>(before + charInPrimitive + 1);
}

void QelDrwComplexTextRep::SetEditMode() {
  editMode_ = true;
  SetPickingRectangles();
}

void QelDrwComplexTextRep::SetPickingRectangles() {
  for (const QelDrwComplexTextLine& line : lines_) {
    // The rectangles are in the coordinates of the line, so its translation is taken off: 10 less
    // 4 gives 6.
    const double left = position_.x - line.matrix.GetTranslation().x;
    for (int index = line.firstPrimitive; index < line.EndPrimitive(); ++index) {
      Text* text = GetGP(index)->As<Text>();
      if (!text) continue;
      const double right = left + std::max(wrappingWidth_, text->GetWidth());
      text->SetPickingRectangle(Qel2DBoundingBox(left, right, line.bottom, line.top));
    }
  }
}

void QelDrwComplexTextRep::ResetEditMode() {
  editMode_ = false;
  for (const Item& item : GetItems()) {
    if (Text* text = item.primitive->As<Text>()) text->SetPickingRectangle(std::nullopt);
  }
}

std::vector<QelMathPoint2D> QelDrwComplexTextRep::GetSelectionOutline(int start, int end) const {
  if (!editMode_ || charEnds_.empty()) return {};
  // At least 1, since `std::clamp` needs its upper bound not to be below the lower one.
  const int length = std::max(charEnds_.back(), 1);
  const auto find = [&](int position) {
    return FindCharacter(*this, charEnds_, std::clamp(position, 1, length));
  };
  // Without an end this is a caret, two points from top to bottom. It stands left of the character
  // at `start`, or right of the last one when `start` is past the length.
  if (end == 0) {
    const Character character = find(start);
    const Qel2DBoundingBox box = BoxOnLine(*this, *character.line, character, character);
    const double x = start > length ? box.XMax() : box.XMin();
    return {{x, box.YMax()}, {x, box.YMin()}};
  }

  const Character first = find(std::min(start, end));
  const Character last = find(std::max(start, end));
  const Qel2DBoundingBox box = BoxOnLine(*this, *first.line, first, last);
  if (first.line != last.line) {
    return OutlineOverLines(box, BoxOnLine(*this, *last.line, first, last), box_);
  }
  // Reversed, the corners start at the top left and run clockwise, as the outline over several
  // lines does.
  const auto corners = box.Corners();
  return {corners.rbegin(), corners.rend()};
}
