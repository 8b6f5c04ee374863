#include "platform/drafting/QelDrwFrameType.h"

#include "platform/system/QelWordCode.h"

namespace {

using enum QelDrwFrameType;

constexpr std::u16string_view kNoFrameName = u"NoFrame";
constexpr std::u16string_view kVariablePrefix = u"Variable_";
constexpr std::u16string_view kFixedPrefix = u"Fixed_";

constexpr WordCode<QelDrwFrameType> kShapeWords[] = {
    {"Rectangle", Rectangle},
    {"Square", Square},
    {"Circle", Circle},
    {"ScoredCircle", ScoredCircle},
    {"Diamond", Diamond},
    {"Triangle", Triangle},
    {"RightFlag", RightFlag},
    {"LeftFlag", LeftFlag},
    {"BothFlag", BothFlag},
    {"Oblong", Oblong},
    {"Ellipse", Ellipse},
    {"RightOblong", RightOblong},
    {"LeftOblong", LeftOblong},
    {"Sticking", Sticking},
    {"Set", Set},
    {"FixedSupport", FixedSupport},
    {"Nota", Nota},
    {"SymPart", SymPart},
    {"SymSet", SymSet},
    {"ScoredRectangle", ScoredRectangle},
    {"Parallelogram", Parallelogram},
};

std::optional<QelDrwFrameType> ShapeAfter(std::u16string_view prefix, std::u16string_view name) {
  if (!name.starts_with(prefix)) return std::nullopt;
  return CodeOfWord(kShapeWords, name.substr(prefix.size()));
}

}  // namespace

std::optional<QelUnicodeString> QelFrameNameOf(QelDrwFrameType type) {
  if (type == None) return kNoFrameName;
  const auto word = WordOfCode(kShapeWords, QelShapeOf(type));
  if (!word || type < None) return std::nullopt;
  return QelUnicodeString(QelHasStoredSize(type) ? kFixedPrefix : kVariablePrefix) + *word;
}

std::optional<QelDrwFrameType> QelFrameTypeOf(const QelUnicodeString& name) {
  if (name.View() == kNoFrameName) return None;
  if (const auto shape = ShapeAfter(kFixedPrefix, name.View())) return QelWithStoredSize(*shape);
  return ShapeAfter(kVariablePrefix, name.View());
}
