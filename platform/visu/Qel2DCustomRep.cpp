#include "platform/visu/Qel2DCustomRep.h"

void Qel2DCustomRep::AddGP(std::unique_ptr<Qel2DGraphicPrimitive> primitive,
                           QelGraphicAttributeSet attributes) {
  // Few reps hold more, and so few grow twice.
  constexpr int kUsualCount = 4;
  if (items_.empty()) Reserve(kUsualCount);
  if (primitive) items_.push_back({std::move(primitive), attributes});
}

void Qel2DCustomRep::ReplaceGP(int index, std::unique_ptr<Qel2DGraphicPrimitive> primitive,
                               QelGraphicAttributeSet attributes) {
  if (!primitive || !Has(index)) return;
  items_[static_cast<std::size_t>(index)] = {std::move(primitive), attributes};
}

void Qel2DCustomRep::RemoveGP(int index) {
  if (Has(index)) items_.erase(items_.begin() + index);
}

void Qel2DCustomRep::FitBoundingElement() {
  ResetBoundingElement();
  for (const Item& item : items_) AddBoundingElement(item.primitive->GetBox());
}

void Qel2DCustomRep::ApplyLineProperties(QelVisPropertyType type,
                                         const QelVisPropertiesValues& values) {
  for (auto& [primitive, attributes] : items_) {
    if (primitive->GetFillMode() == QelFillMode::Outline) values.ApplyToLine(attributes, type);
  }
}

void Qel2DCustomRep::ApplyFillProperties(QelVisPropertyType type,
                                         const QelVisPropertiesValues& values) {
  for (auto& [primitive, attributes] : items_) {
    if (primitive->GetFillMode() == QelFillMode::Solid) values.ApplyToFill(attributes, type);
  }
}

void Qel2DCustomRep::DrawShading(QelRender& render) const {
  for (int index = 0; index < GetGPSize(); ++index) DrawGP(render, index);
}

void Qel2DCustomRep::DrawGP(QelRender& render, int index) const {
  if (!Has(index)) return;
  const auto& [primitive, attributes] = items_[static_cast<std::size_t>(index)];
  if (render.Accepts(attributes)) primitive->Draw(render, attributes);
}

Qel2DLineRep::Qel2DLineRep(std::vector<QelMathPoint2D> points, QelLineMode mode)
    : line_(std::move(points), mode) {
  SetBoundingElement(line_.GetBox());
}

void Qel2DLineRep::ApplyLineProperties(QelVisPropertyType type,
                                       const QelVisPropertiesValues& values) {
  QelGraphicAttributeSet attributes = GetGraphicAttributeSet();
  values.ApplyToLine(attributes, type);
  SetGraphicAttributeSet(attributes);
}

void Qel2DLineRep::DrawShading(QelRender& render) const {
  line_.Draw(render, GetGraphicAttributeSet());
}
