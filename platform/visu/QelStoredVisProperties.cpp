/*
 * Keeps a feature's graphic properties as pairs of tag and value in one integer list attribute. A
 * write packs the held properties into a copy of that list and puts it back when something
 * changed; a read walks the pairs and decodes those whose place matches. Both build their tags
 * with the same bit fields, so another layout would no longer find what was written before.
 */
#include "platform/visu/QelStoredVisProperties.h"

#include <cstdint>

#include "platform/visu/QelI2DGeoVisu.h"

namespace {

// The list holds pairs: a tag that says which property of what is meant, and its value.
constexpr BitField kProperty{.shift = 0, .width = 4};
constexpr BitField kIsFill{.shift = 4, .width = 1};
constexpr BitField kSubElement{.shift = 5, .width = 16};

QelAttrKey ListKey() {
  static const QelAttrKey key = QelISpecAttrKey::Intern("GraphicProperties", kQelIntegerListAttr);
  return key;
}

/// A tag without its property.
int PlaceOf(QelVisGeometry geometry, QelVisSubElement sub) {
  // Only fills are set apart: General, Edges and Lines share one place. The width (4) of the lines
  // of shapes (2) thus gets the tag 2 * 32 + 4 = 68, that of their fill 84.
  return kSubElement.With(kIsFill.With(0, geometry == QelVisGeometry::Fill), static_cast<int>(sub));
}

// A property left out here would never be written, although a read could decode it.
template <class Values, class Visitor>
void ForEachProperty(Values& values, Visitor visit) {
  using enum QelVisPropertyType;
  visit(Color, values.color);
  visit(Opacity, values.opacity);
  visit(LineType, values.lineType);
  visit(Width, values.width);
  visit(Layer, values.layer);
  visit(Show, values.shown);
  visit(Pick, values.pickable);
}

// Booleans come here too, widened to 0 or 1.
int Encode(int value) { return value; }
// Without its alpha, a colour that differs in nothing else gives the same code and counts as no
// change.
int Encode(const QelColor& color) { return static_cast<int>(color.Opaque().ToWord()); }

void Decode(int code, std::optional<int>& value) { value = code; }
void Decode(int code, std::optional<bool>& value) { value = code != 0; }
void Decode(int code, std::optional<QelColor>& color) {
  color = QelColor::FromWord(static_cast<std::uint32_t>(code));
}

/// Sets the property that `property` names, and tells whether it knows it: an unknown one is left
/// out.
bool DecodeInto(QelVisPropertiesValues& values, QelVisPropertyType property, int code) {
  return QelVisPropertiesValues::ForMember(property, [&](auto member) {
    Decode(code, values.*member);
    return true;
  });
}

// Positions count from 1, so tags lie at odd ones. Replacing the value in place keeps one pair for
// each tag.
void Store(QelRawCollint& list, int tag, int code) {
  for (int position = 1; position < list.Size(); position += 2) {
    if (list[position] != tag) continue;
    list[position + 1] = code;
    return;
  }
  list.Append(tag);
  list.Append(code);
}

}  // namespace

QelVisPropertiesValues QelStoredVisProperties::Read(QelVisGeometry geometry,
                                                    QelVisSubElement sub) const {
  // With the same sub-element on both sides, nothing else shows through.
  return ReadOver(geometry, sub, sub);
}

QelVisPropertiesValues QelStoredVisProperties::ReadOver(QelVisGeometry geometry,
                                                        QelVisSubElement sub,
                                                        QelVisSubElement under) const {
  QelVisPropertiesValues values;
  ReadOverInto(values, QelVisPropertyType::All, geometry, sub, under);
  return values;
}

bool QelStoredVisProperties::ReadOverInto(QelVisPropertiesValues& values, QelVisPropertyType type,
                                          QelVisGeometry geometry, QelVisSubElement sub,
                                          QelVisSubElement under) const {
  if (!feature_) return false;
  const std::vector<int>& list = feature_->GetIntegers(ListKey()).Items();
  const int place = PlaceOf(geometry, under);
  const int overPlace = PlaceOf(geometry, sub);
  // The properties that `sub` gave, which what was written for `under` does not replace.
  std::uint32_t fromOver = 0;
  bool found = false;
  const bool all = type == QelVisPropertyType::All;
  // The vector counts from 0, so tags lie at even indices here. A last tag without a value is
  // passed over.
  for (std::size_t tag = 0; tag + 1 < list.size(); tag += 2) {
    const int tagPlace = kProperty.With(list[tag], 0);
    if (tagPlace != place && tagPlace != overPlace) continue;
    const auto property = QelVisPropertyType{kProperty.Read(list[tag])};
    if (!all && property != type) continue;
    const std::uint32_t bit = std::uint32_t{1} << kProperty.Read(list[tag]);
    // The order of the pairs must not matter. With width 5 for `under` and 2 for `sub`, a later 2
    // replaces the 5, and an earlier 2 sets the bit that keeps the 5 out.
    if (tagPlace == overPlace) {
      fromOver |= bit;
    } else if ((fromOver & bit) != 0) {
      continue;
    }
    // Decoding stands first, or the first hit would keep later properties from being set.
    found = DecodeInto(values, property, list[tag + 1]) || found;
  }
  return found;
}

QelResult QelStoredVisProperties::Write(const QelVisPropertiesValues& values,
                                        QelVisPropertyType type, QelVisGeometry geometry,
                                        QelVisSubElement sub) {
  const QelISpecObject_var feature = feature_;
  if (feature.IsNull()) return kQelFail;

  QelRawCollint list = feature_->GetIntegers(ListKey());
  ForEachProperty(values, [&](QelVisPropertyType property, const auto& value) {
    // An unset value is skipped, not erased: writing cannot take a stored property away.
    if (!value || !QelIncludes(type, property)) return;
    Store(list, kProperty.With(PlaceOf(geometry, sub), static_cast<int>(property)), Encode(*value));
  });
  // Ends before the attribute is added and the rep marked stale for nothing.
  if (list == feature_->GetIntegers(ListKey())) return kQelOk;

  QEL_TRY(feature_->SetIntegers(feature->AddAttribute(ListKey()), std::move(list)));
  if (const QelI2DGeoVisu_var visu = feature) visu->SetRepNotUpToDate();
  return kQelOk;
}
