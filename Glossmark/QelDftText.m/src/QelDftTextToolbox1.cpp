/*
 * Holds helpers for a text's content, its wrapping width and the definitions that link it to
 * parameters. A definition is one string of path, attribute and index, such as "Pad;Length;3".
 * BuildLinkDefinition makes the part up to the last separator, AppendIndex adds the number, and
 * the GetDefinition functions take the string apart again. The functions on entries and indexes
 * search a list of such strings stored under an attribute key, where entries are positions that
 * start at 1 and indexes are the numbers at the end of the strings.
 */
#include "QelDftTextToolbox1.h"

#include <charconv>

#include "QelDrwTextSpan.h"
#include "QelIAnnFrameContent.h"
#include "QelIAnnFrameContentManager.h"

#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/knowledge/QelIUjoParmFactory.h"
#include "platform/knowledge/QelIUjoRelation.h"

namespace {

using View = std::u16string_view;

constexpr char16_t kSeparator[] = u";";
constexpr View kExpressionMarker = u"{EXPR}";
constexpr View kEmptyCall = u"()";
constexpr View kCallArgument = u"a1";
constexpr int kNoIndex = -1;

// An attribute in the form that the knowledge engine takes.
struct Expression {
  QelUnicodeString text;
  // Also decides whether the definition gets the expression marker.
  bool hasCall = false;
};

// Gives each empty call an argument: "Length()+Width()" becomes "Length(a1)+Width(a1)" with a line
// break at the end and hasCall set. An attribute without an empty call comes back unchanged.
Expression ExpressionOf(const QelUnicodeString& attribute) {
  Expression expression;
  View rest = attribute.View();
  // With no name before the first pair of parentheses the attribute is taken as it is, and hasCall
  // stays false.
  if (rest.starts_with(kEmptyCall)) return {attribute};
  for (std::size_t call; (call = rest.find(kEmptyCall)) != View::npos;) {
    expression.text.Append(rest.substr(0, call + 1)).Append(kCallArgument);
    expression.hasCall = true;
    // Leaves the closing parenthesis in `rest`, where it is copied with the next piece; the
    // opening one is gone, so the same pair is not found twice.
    rest.remove_prefix(call + 1);
  }
  expression.text.Append(rest).Append(expression.hasCall ? u"\n" : u"");
  return expression;
}

// The result ends with a separator, so an index can be appended directly. "Pad" with a marked
// "Length()" gives "Pad;{EXPR}Length();", and an empty path with an empty attribute gives ";;".
QelUnicodeString JoinDefinition(const QelUnicodeString& path, bool marked,
                                const QelUnicodeString& attribute) {
  return path + kSeparator + (marked ? kExpressionMarker : View()) + attribute + kSeparator;
}

// The volatile output of a formula with that body; empty when the body is not well formed.
QelBaseUnknown_var ResultOfFormula(View body) {
  const QelIUjoParmFactory_var parameters = QelParmDictionary::GetVolatileFactory();
  const QelIUjoParm_var result = parameters->CreateString(u"Result", {});
  // A body that makes no formula is an ordinary answer here, so its errors are muted. A return
  // placed between Mute and Unmute would leave the error manager silent for later work.
  QelLifErrorManager::Instance().Mute();
  const QelIUjoRelationExp_var formula =
      QelIUjoRelationFactory_var(parameters)->CreateFormula(u"My Formula", result, body);
  QelLifErrorManager::Instance().Unmute();
  return formula && formula->IsWellFormed() ? result : nullptr;
}

// An empty path stands for an instance without a type, which is then taken as the parameter
// itself; the result is null if it is none. A name such as "{EXPR}A+B" is evaluated as the formula
// "A+B", and any other name is looked up in the instance.
QelBaseUnknown_var FindValue(QelIInstance& instance, const QelUnicodeString& path, View name) {
  if (path.IsEmpty()) return QelIUjoParm_var(&instance);
  if (!name.starts_with(kExpressionMarker)) return instance.GetValue(name);
  return ResultOfFormula(name.substr(kExpressionMarker.size()));
}

// 0 when the definition has no separator, or one only at its very start.
std::size_t PrefixLength(View definition) {
  const std::size_t last = definition.rfind(kSeparator);
  // In "Pad;Length;3" the last separator is at 10, so the prefix has 11 characters; in ";;4" it is
  // at 1 and the prefix has 2.
  return last == View::npos || last == 0 ? 0 : last + 1;
}

/// The one run that an emptied text has.
constexpr QelDrwTextSpan kFirstRun{0, 1};

}  // namespace

QelResult QelDftTextToolbox1::ResetTextContent(QelBaseUnknown* object) {
  QEL_REQUIRE_POINTER(object);
  const QelIDrwText_var text = object;
  QEL_REQUIRE_HANDLE(text);
  // Has to come before the frame is reset, because kFirstRun describes a text that is already
  // empty.
  QEL_REQUIRE(QelSucceeded(text->SetString({}, kReplacedText.start, kReplacedText.end)));
  QEL_TRY(text->SetTextProperty(QelDrwTextProperty::Frame, kFirstRun.start, kFirstRun.end, 0));
  const QelIAnnFrameContentManager_var contents = object;
  QEL_REQUIRE_HANDLE(contents);
  // The frame content is stored apart from the string, so emptying the string does not clear it.
  QEL_REQUIRE(QelSucceeded(
      contents->StoreFrameContent({}, QelIAnnFrameContentManager::Storage::ObjectList)));
  return kQelOk;
}

QelResult QelDftTextToolbox1::ValuateWrappingWidth(QelIDrwText* text, QelDrwWrappingMode mode,
                                                   double width) {
  QEL_REQUIRE_POINTER(text);
  const QelISpecAttrAccess_var access = text;
  QEL_REQUIRE_HANDLE(access);
  const QelAttrKey key = QelKeySetDraftCatalog::GetKeyDrwTextWrappingWidth();
  // The width that the text has already leaves it as built.
  const bool kept = access->HasValue(key) && access->GetDouble(key) == width;
  // A fixed mode with a width of 0 or less changes nothing and still succeeds.
  if (mode == QelDrwWrappingMode::Fixed && width > 0.0 && !kept)
    QEL_TRY(access->SetDouble(key, width));
  // Removes the value instead of writing 0, so that HasValue tells a text without a wrapping width
  // from one that has it.
  if (mode == QelDrwWrappingMode::None) QEL_TRY(access->Unset(key));
  return kQelOk;
}

// Treats three cases: an empty attribute links a parameter itself, a type yields a definition but
// leaves `linked` untouched, and an instance yields both. "Length" on an instance of type "Pad"
// gives "Pad;Length;", still without an index.
QelResult QelDftTextToolbox1::BuildLinkDefinition(const QelBaseUnknown_var& object,
                                                  const QelUnicodeString& attribute,
                                                  QelUnicodeString& definition,
                                                  QelBaseUnknown_var& linked) {
  if (!object) return kQelFail;
  // The definition ";;" says that the linked object is the value, so the object has to be a
  // parameter.
  if (attribute.IsEmpty()) {
    if (!QelAnswers<QelIUjoParm>(object)) return kQelFail;
    definition = JoinDefinition({}, false, {});
    linked = object;
    return kQelOk;
  }

  const Expression expression = ExpressionOf(attribute);
  const QelIInstance_var instance = object;
  if (!instance) {
    const QelIType_var type = object;
    if (!type) return kQelNoInterface;
    definition = JoinDefinition(type->Name(), expression.hasCall, expression.text);
    return kQelOk;
  }

  const QelIType_var type = instance->Type();
  // An instance without a type gets an empty path, which makes FindValue take the instance itself.
  const QelUnicodeString path = type ? type->Name() : QelUnicodeString();
  const QelBaseUnknown_var value = FindValue(*instance, path, expression.text.View());
  if (!value) return kQelFail;
  // A volatile value, such as the result of a formula, is not kept in the model, so the link goes
  // to the object that it was computed from.
  linked = QelUjo_IsVolatile(value) ? object : value;
  definition = JoinDefinition(path, expression.hasCall, attribute);
  return kQelOk;
}

// Expects a text that ends with a separator: 3 added to "Pad;Length;" gives "Pad;Length;3".
void QelDftTextToolbox1::AppendIndex(int value, QelUnicodeString& text) {
  text += QelUnicodeString::FromNumber(value);
}

// Takes what stands before the first separator. A string without one, such as "Pad", has no path
// and gives an empty result.
QelUnicodeString QelDftTextToolbox1::GetDefinitionPath(const QelUnicodeString& definition) {
  const std::size_t end = definition.View().find(kSeparator);
  return definition.View().substr(0, end == View::npos ? 0 : end);
}

// Applies GetDefinitionPath to what follows the first separator, so a second separator is
// required: "Pad;Length" gives an empty result. An expression marker stays part of the attribute.
QelUnicodeString QelDftTextToolbox1::GetDefinitionAttribute(const QelUnicodeString& definition) {
  const std::size_t first = definition.View().find(kSeparator);
  if (first == View::npos) return {};
  return GetDefinitionPath(definition.View().substr(first + 1));
}

QelUnicodeString QelDftTextToolbox1::GetDefinitionPrefix(const QelUnicodeString& definition) {
  return definition.View().substr(0, PrefixLength(definition.View()));
}

int QelDftTextToolbox1::GetDefinitionIndex(const QelUnicodeString& definition) {
  const std::size_t prefix = PrefixLength(definition.View());
  if (prefix == 0) return kNoIndex;
  const QelString number = QelUnicodeString(definition.View().substr(prefix)).ToUtf8();
  // from_chars accepts neither leading blanks nor a plus sign, so they are skipped first. If
  // nothing else is there the search gives npos, and the minimum turns it into the end of the
  // string.
  const std::size_t start = std::min(number.find_first_not_of(" \t\n+"), number.size());
  int index = kNoIndex;
  // Reads up to the first character that is no digit, so "3x" gives 3. Without digits, or with a
  // number too large for an int, `index` keeps kNoIndex.
  std::from_chars(number.data() + start, number.data() + number.size(), index);
  return index;
}

// The definition ";;" of a directly linked parameter is not one, since both of its parts are
// empty.
bool QelDftTextToolbox1::IsAttributeDefinition(const QelUnicodeString& definition) {
  return !GetDefinitionPath(definition).IsEmpty() && !GetDefinitionAttribute(definition).IsEmpty();
}

int QelDftTextToolbox1::LocateDefinition(const QelISpecAttrAccess_var& access, QelAttrKey key,
                                         const QelUnicodeString& definition) {
  return access && key ? access->GetStrings(key).Locate(definition) : -1;
}

QelResult QelDftTextToolbox1::GetEntriesOfIndex(const QelISpecAttrAccess_var& access,
                                                QelAttrKey key, int index, QelRawCollint& entries) {
  return GetEntriesOfIndexes(access, key, {index}, entries);
}

QelResult QelDftTextToolbox1::GetEntriesOfIndexes(const QelISpecAttrAccess_var& access,
                                                  QelAttrKey key, const QelRawCollint& indexes,
                                                  QelRawCollint& entries) {
  // Clearing first leaves an empty list on failure too. It also means that `indexes` and `entries`
  // must not be the same list.
  entries.RemoveAll();
  if (!access || !key) return kQelFail;
  const QelListValQelUnicodeString& definitions = access->GetStrings(key);
  for (int entry = 1; entry <= definitions.Size(); ++entry) {
    // A definition without an index counts as -1, so it is found when -1 is among the indexes
    // asked for.
    if (indexes.Locate(GetDefinitionIndex(definitions[entry])) != 0) entries.Append(entry);
  }
  return kQelOk;
}

QelResult QelDftTextToolbox1::GetIndexesOfEntries(const QelISpecAttrAccess_var& access,
                                                  QelAttrKey key, const QelRawCollint& entries,
                                                  QelRawCollint& indexes) {
  indexes.RemoveAll();
  if (!access || !key) return kQelFail;
  for (const int entry : entries) {
    const int index = GetDefinitionIndex(access->GetString(key, entry));
    // Drops missing indexes and 0, and keeps each other index once, in the order of first
    // appearance: 2, -1, 2, 5 gives 2, 5.
    if (index > 0 && indexes.Locate(index) == 0) indexes.Append(index);
  }
  return kQelOk;
}

// The path is the name of a type, as GetDefinitionPath returns it. An empty path or a name unknown
// to the type dictionary gives null.
QelIInstance_var QelDftTextToolbox1::GetInstanceOfType(const QelIInstance_var& instance,
                                                       const QelUnicodeString& path) {
  if (!instance || path.IsEmpty()) return nullptr;
  const QelIType_var type = QelGlobalFunctions::GetTypeDictionary()->FindType(path);
  return type ? instance->IsSupporting(type) : nullptr;
}
