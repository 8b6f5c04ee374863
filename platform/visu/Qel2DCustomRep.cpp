/*
 * Keeps a list of graphic primitives with their attributes, and draws, restyles and measures them;
 * a second rep does this for a single line. A primitive lives on the heap or in the rep's own
 * room, and its `Owned` handle knows which. The list and the room are first sized by figures kept
 * with the class. Adding, replacing and removing leave the bounding element as it was, so
 * `FitBoundingElement` has to be called for it to follow.
 */
#include "platform/visu/Qel2DCustomRep.h"

#include <algorithm>

namespace {

// Past this, a rep that goes on adding and removing primitives makes each on its own.
constexpr std::size_t kMostPlaced = 4096;

}  // namespace

Qel2DCustomRep::Owned::~Owned() {
  Qel2DGraphicPrimitive* primitive = get();
  // The memory of a placed primitive belongs to the room, so only its destructor may run here;
  // `delete` is for those on the heap.
  if (!(bits_ & kPlaced)) {
    delete primitive;
  } else {
    primitive->~Qel2DGraphicPrimitive();
  }
}

void Qel2DCustomRep::AddGP(std::unique_ptr<Qel2DGraphicPrimitive> primitive,
                           QelGraphicAttributeSet attributes) {
  if (primitive) Append(std::move(primitive), attributes);
}

// A rep starts with room for as many primitives as the last of its class had, and for their room.

void Qel2DCustomRep::Append(Owned primitive, QelGraphicAttributeSet attributes) {
  std::size_t& usual = MetaObject().UsualParts().count;
  if (items_.Size() == 0 && !items_.InBlock()) items_.Reserve(usual);
  items_.Append({std::move(primitive), attributes});
  // Follows the size at each append; a removal does not lower it until something is appended
  // again.
  usual = items_.Size();
}

void* Qel2DCustomRep::Place(std::size_t size, std::size_t alignment) {
  std::size_t& usual = MetaObject().UsualParts().room;
  const std::size_t used = room_.Used();
  // With 4000 used, a primitive of size 120 would reach 4120, so it gets null and no place in the
  // room.
  if (used + size > kMostPlaced) return nullptr;
  // Past the first block, the room doubles.
  void* room = room_.Place(size, alignment, room_.IsEmpty() ? usual : used);
  usual = std::min(room_.Used(), kMostPlaced);
  return room;
}

void Qel2DCustomRep::RemoveAllGP() {
  // The list goes first, because its handles run the destructors of primitives that still lie in
  // the room.
  items_.Clear();
  room_.Free();
}

void Qel2DCustomRep::ReplaceGP(int index, std::unique_ptr<Qel2DGraphicPrimitive> primitive,
                               QelGraphicAttributeSet attributes) {
  if (!primitive || !Has(index)) return;
  GetItems()[static_cast<std::size_t>(index)] = {std::move(primitive), attributes};
}

void Qel2DCustomRep::RemoveGP(int index) {
  // The room of a placed primitive is not given back here; `RemoveAllGP` frees it as a whole.
  if (Has(index)) items_.Erase(static_cast<std::size_t>(index));
}

void Qel2DCustomRep::FitBoundingElement() {
  ResetBoundingElement();
  for (const Item& item : GetItems()) AddBoundingElement(item.primitive->GetBox());
}

void Qel2DCustomRep::ApplyLineProperties(QelVisPropertyType type,
                                         const QelVisPropertiesValues& values) {
  for (auto& [primitive, attributes] : GetItems()) {
    // Only outlined primitives take line properties, and only solid ones take fill properties
    // below; one in another mode would keep its attributes through both.
    if (primitive->GetFillMode() == QelFillMode::Outline) values.ApplyToLine(attributes, type);
  }
}

void Qel2DCustomRep::ApplyFillProperties(QelVisPropertyType type,
                                         const QelVisPropertiesValues& values) {
  for (auto& [primitive, attributes] : GetItems()) {
    if (primitive->GetFillMode() == QelFillMode::Solid) values.ApplyToFill(attributes, type);
  }
}

void Qel2DCustomRep::DrawShading(QelRender& render) const {
  for (int index = 0; index < GetGPSize(); ++index) DrawGP(render, index);
}

void Qel2DCustomRep::DrawGP(QelRender& render, int index) const {
  if (!Has(index)) return;
  const auto& [primitive, attributes] = GetItems()[static_cast<std::size_t>(index)];
  if (render.Accepts(attributes)) primitive->Draw(render, attributes);
}

Qel2DLineRep::Qel2DLineRep(std::vector<QelMathPoint2D> points, QelLineMode mode)
    : line_(std::move(points), mode) {
  // The box comes from `line_`, as `points` has already been moved from.
  SetBoundingElement(line_.GetBox());
}

void Qel2DLineRep::ApplyLineProperties(QelVisPropertyType type,
                                       const QelVisPropertiesValues& values) {
  // This is a copy, so the change takes effect only once it is set back.
  QelGraphicAttributeSet attributes = GetGraphicAttributeSet();
  values.ApplyToLine(attributes, type);
  SetGraphicAttributeSet(attributes);
}

void Qel2DLineRep::DrawShading(QelRender& render) const {
  line_.Draw(render, GetGraphicAttributeSet());
}
