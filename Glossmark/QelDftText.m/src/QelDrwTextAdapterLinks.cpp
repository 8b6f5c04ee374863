// The links of a text: adding, finding, refreshing and removing them.

#include <unordered_set>

#include "QelDftTextToolbox1.h"
#include "QelDrwParserGroup.h"
#include "QelDrwTextAdapter.h"
#include "QelDrwTextLinks.h"
#include "QelDrwTextSpan.h"
#include "QelDrwTextTimeStampServices.h"
#include "QelEDrwTextInstance.h"
#include "QelUjoScaleFormat.h"

#include "platform/annotation/QelIDrwTextModelObservable.h"
#include "platform/drafting/QelIView.h"

namespace {

using Parser = QelDrwParserGroup;
using Toolbox = QelDftTextToolbox1;

// The run parameter that ties a field in the text to its definition. It holds the place of the
// definition in the list, counted from 1, so removing a definition means renumbering the runs that
// point past it.
constexpr QelDrwTextProperty kFieldIndex = QelDrwTextProperty::FieldIndex;

// The indexes are scanned one after another, so the result follows the order of the indexes and
// need not be sorted along the text. No indexes give no positions.
QelRawCollint FieldPositions(const Parser::Runs& runs, const QelRawCollint& indexes) {
  QelRawCollint positions;
  for (const int index : indexes) {
    Parser::ScanParam(&runs, kFieldIndex, index, positions, Parser::ScanMode::PositionsOfEqual);
  }
  return positions;
}

// Has every field keep its definition when these entries, in ascending order, are removed.
void RenumberFields(Parser::Runs& runs, const QelRawCollint& removed) {
  for (QelDrwTextGroup& run : runs) {
    const int entry = run.Integer(kFieldIndex);
    // Counts the removed entries that lie before this one, by binary search, hence the need for
    // ascending order. With 2 and 5 removed, entry 1 stays, 4 becomes 3 and 7 becomes 5.
    const auto below = static_cast<int>(std::ranges::lower_bound(removed, entry) - removed.begin());
    if (below > 0) run.SetParam(kFieldIndex, entry - below);
  }
}

bool NamesString(const QelUnicodeString& attribute) {
  return attribute.View() == QelEDrwTextInstance::kStringAttribute;
}

// Appends the objects whose string stands in a field of `text`.
void AppendQuoted(const QelIDrwPrivateText_var& text, std::vector<QelBaseUnknown_var>& quoted) {
  // Goes through the runs rather than the definitions, so a definition with no field left in the
  // text does not count as a quotation.
  const QelDrwTextLinks links(text.Get());
  Parser::Runs* runs = nullptr;
  if (!links || links.VariableCount() == 0 || QelFailed(text->GetListOfGroup(runs))) return;
  for (const QelDrwTextGroup& run : *runs) {
    const int entry = run.Integer(kFieldIndex);
    // Runs whose index names no definition, such as ordinary text, are passed over before the list
    // is read.
    if (!links.Definitions().HasPosition(entry)) continue;
    const QelUnicodeString& definition = links.Definitions()[entry];
    if (!NamesString(Toolbox::GetDefinitionAttribute(definition))) continue;
    const QelBaseUnknown_var object = links.Variable(Toolbox::GetDefinitionIndex(definition));
    if (!object.IsNull()) quoted.push_back(object);
  }
}

// Whether the string of `source` is that of `text` or quotes it, however indirectly.
bool Quotes(const QelBaseUnknown_var& source, const QelBaseUnknown& text) {
  std::vector<QelBaseUnknown_var> pending{source};
  std::unordered_set<const QelBaseUnknown*> seen;
  while (!pending.empty()) {
    const QelBaseUnknown_var object = pending.back();
    pending.pop_back();
    if (text.IsEqual(object.Get())) return true;
    // Objects are remembered by implementation, so each is expanded once and a ring of texts that
    // does not include the one sought still comes to an end.
    if (seen.insert(object->GetImpl()).second) AppendQuoted(object, pending);
  }
  return false;
}

// A parameter that already has a format is left alone. The others must be numeric, belong to a
// view and have a name ending in Scale.
bool IsUnformattedViewScale(QelIUjoParm& parameter) {
  if (parameter.GetFormat() || !parameter.IsNumeric()) return false;
  const QelISpecObject_var feature = &parameter;
  return feature && QelAnswers<QelIDftViewMakeUp>(feature->GetFather()) &&
         parameter.Name().View().ends_with(u"Scale");
}

}  // namespace

// Only a parameter can be shown without its unit; other values give their plain string. The value
// must not be null.
QelUnicodeString QelDrwTextAdapter::GetValueText(const QelIValue_var& value) {
  const QelIUjoParm_var parameter = value;
  if (!parameter) return value->AsString();
  int showsUnit = 1;
  // Set again on failure, so that whatever the call left in the variable cannot hide the unit.
  if (QelFailed(GetTextParameter(QelDrwTextParameter::UnitDisplay, showsUnit))) showsUnit = 1;
  return showsUnit != 0 ? parameter->Show() : parameter->Content();
}

// A parameter gives its own value and the attribute is ignored; an instance is asked for the
// attribute. A type has no value to give: it fills the text with a placeholder, such as
// <Bolt;Mass> for user name Bolt and attribute Mass, yet returns failure. AddLink shows that
// placeholder, while RefreshLinkValues skips the field because of the failure.
QelResult QelDrwTextAdapter::GetLinkValueText(const QelBaseUnknown_var& object,
                                              const QelUnicodeString& attribute,
                                              QelUnicodeString& text) {
  if (const QelIUjoParm_var parameter = object) {
    // The format is set on the parameter itself, not on a copy, so the next reading finds it and
    // does not set it again.
    if (IsUnformattedViewScale(*parameter)) parameter->SetFormat(QelMake<QelUjoScaleFormat>());
    text = GetValueText(parameter);
    return kQelOk;
  }
  if (attribute.IsEmpty()) return kQelFail;
  if (const QelIInstance_var instance = object) {
    const QelIValue_var value = instance->GetValue(attribute);
    if (value) text = GetValueText(value);
    return QelOkIf(value);
  }
  if (const QelIType_var type = object) text = u"<" + type->UserName() + u";" + attribute + u">";
  return kQelFail;
}

// The checks come before anything is stored. After them the order is fixed: the variable first,
// because the entry records its index, then the entry, because the inserted run carries its
// number, and the run last.
QelResult QelDrwTextAdapter::AddLink(int position, const QelBaseUnknown_var& object,
                                     const QelUnicodeString& attribute) {
  if (!SupportsLinks()) return kQelNotImplemented;
  QelUnicodeString content;
  if (QelFailed(GetString(content, kWholeText.start, kWholeText.end))) return kQelUnexpected;
  if (CheckLinkTarget(object, attribute) != kQelOk) return kQelInvalidArg;
  // Positions go from 0 to one past the length: a text of 5 characters accepts 0 to 6.
  if (position < 0 || position > content.GetLengthInChar() + 1) return kQelInvalidArg;
  QEL_TRY_OR_FAIL(CheckRange(position, 0, RangeUse::AddLink));
  QelDrwTextLinks links(this);
  if (!QEL_CHECK_HANDLE(links)) return kQelFail;

  QelUnicodeString prefix;
  QelBaseUnknown_var linked;
  QEL_TRY(Toolbox::BuildLinkDefinition(object, attribute, prefix, linked));
  int variable = 0;
  // A volatile object is not stored as a variable. Its definition is added with variable 0, and
  // there is nothing to subscribe to.
  if (!linked.IsNull() && !QelUjo_IsVolatile(linked)) {
    variable = links.AddVariable(linked);
    if (variable == 0) return kQelFail;
    // Has to follow AddVariable, since SetSubscription checks the index against the stored list
    // and reads the object from it.
    Subscribe(links, variable);
  }
  const int entry = links.AddEntry(prefix, variable);
  if (entry == 0) return kQelFail;

  QelUnicodeString value;
  QelGoOn(GetLinkValueText(object, attribute, value),
          "a value that cannot be read leaves the field empty");
  QEL_TRY(EditRuns([&](Runs& runs) { Parser::SetVariableGroup(&runs, position, value, entry); }));
  const QelIDrwTextModelObservable_var observable = this;
  QEL_REQUIRE_HANDLE(observable);
  QelGoOn(observable->NotifyFieldInserted(), "the field is in the text: the answer is the edit's");
  return kQelOk;
}

// Counts the linked objects, not the fields. A link to a volatile object adds a definition but no
// variable, so this can differ from GetDefinitionCount.
QelResult QelDrwTextAdapter::GetLinkCount(int& count) {
  const QelDrwTextLinks links(this);
  if (!links) return kQelFail;
  count = links.VariableCount();
  return kQelOk;
}

QelResult QelDrwTextAdapter::GetDefinitionCount(int& count) {
  const QelDrwTextLinks links(this);
  if (!links) return kQelFail;
  count = links.Definitions().Size();
  return kQelOk;
}

// Both lists are filled in step, so the same place in each describes one definition.
QelResult QelDrwTextAdapter::GetLinkDefinitions(QelListValQelUnicodeString& paths,
                                                QelListValQelUnicodeString& attributes) {
  paths.RemoveAll();
  attributes.RemoveAll();
  const QelDrwTextLinks links(this);
  if (!links) return kQelFail;
  for (const QelUnicodeString& definition : links.Definitions()) {
    paths.Append(Toolbox::GetDefinitionPath(definition));
    attributes.Append(Toolbox::GetDefinitionAttribute(definition));
  }
  return kQelOk;
}

// A text without definitions succeeds with NoLink. Otherwise the attribute definitions are
// compared with the total: of 3 definitions, 0 give NoAttribute, 3 give OnlyAttributes and 2 give
// Mixed.
QelResult QelDrwTextAdapter::GetLinkStatus(QelDrwLinkStatus& status) {
  status = QelDrwLinkStatus::NoLink;
  const QelDrwTextLinks links(this);
  if (!links) return kQelFail;
  const QelListValQelUnicodeString& definitions = links.Definitions();
  if (definitions.IsEmpty()) return kQelOk;
  const auto attributes = std::ranges::count_if(definitions, Toolbox::IsAttributeDefinition);
  status = attributes == 0                    ? QelDrwLinkStatus::NoAttribute
           : attributes == definitions.Size() ? QelDrwLinkStatus::OnlyAttributes
                                              : QelDrwLinkStatus::Mixed;
  return kQelOk;
}

QelResult QelDrwTextAdapter::GetLinkedObjects(QelListValQelBaseUnknown_var& objects) {
  if (!SupportsLinks()) return kQelNotImplemented;
  const QelDrwTextLinks links(this);
  if (!links) return kQelFail;
  for (int variable = 1; variable <= links.VariableCount(); ++variable) {
    const QelBaseUnknown_var object = links.Variable(variable);
    // A variable can outlive its object or its last field in the text; either way it is left out.
    if (object && !FieldPositions(PeekTextGroups(), links.FieldIndexesOf(variable)).IsEmpty()) {
      objects.Append(object);
    }
  }
  return kQelOk;
}

QelResult QelDrwTextAdapter::GetLinkedSpecObjects(QelListValQelISpecObject_var& features) {
  QelListValQelBaseUnknown_var objects;
  QEL_TRY(GetLinkedObjects(objects));
  for (const QelBaseUnknown_var& object : objects) {
    if (const QelISpecObject_var feature = object) features.Append(feature);
  }
  return kQelOk;
}

// The result speaks of definitions, not positions: kQelFalse means that no definition refers to
// the object. kQelOk with an empty list means that definitions exist but no field in the text
// shows them.
QelResult QelDrwTextAdapter::GetLinkPositions(const QelBaseUnknown_var& object,
                                              QelRawCollint& positions) {
  if (!SupportsLinks()) return kQelNotImplemented;
  const QelDrwTextLinks links(this);
  if (!links) return kQelFail;
  const int variable = links.Locate(object);
  const QelRawCollint entries = variable != 0 ? links.EntriesOf(variable) : QelRawCollint();
  positions = FieldPositions(PeekTextGroups(), entries);
  return entries.IsEmpty() ? kQelFalse : kQelOk;
}

QelResult QelDrwTextAdapter::GetAttrLinkPositions(const QelBaseUnknown_var& object,
                                                  const QelUnicodeString& attribute,
                                                  QelRawCollint& positions) {
  const QelDrwTextLinks links(this);
  if (!links) return kQelFail;
  positions.RemoveAll();
  if (attribute.IsEmpty()) return kQelFail;
  QelUnicodeString prefix;
  QelBaseUnknown_var linked;
  // Builds the prefix in the same way as AddLink, so comparing prefixes finds the definitions made
  // for this object and attribute. The linked object is a by-product that is not used here.
  QEL_TRY(Toolbox::BuildLinkDefinition(object, attribute, prefix, linked));
  QelRawCollint entries;
  for (int entry = 1; entry <= links.Definitions().Size(); ++entry) {
    if (Toolbox::GetDefinitionPrefix(links.Definitions()[entry]) == prefix) entries.Append(entry);
  }
  positions = FieldPositions(PeekTextGroups(), entries);
  return entries.IsEmpty() ? kQelFalse : kQelOk;
}

QelResult QelDrwTextAdapter::GetExternalLinksInfos(QelDrwTextExternalLinksInfos* infos) {
  const QelISpecAttrAccess_var access = this;
  QEL_REQUIRE_HANDLE(access);
  return QelDrwTextTimeStampServices::GetExternalLinksInfos(access, infos);
}

// A null object stands for all variables. The choice is made by index, so an object held by
// several variables has each of them refreshed.
QelResult QelDrwTextAdapter::UpdateSemanticLinkFrom(const QelBaseUnknown_var& object) {
  QelDrwTextLinks links(this);
  if (!links) return kQelFail;
  QelRawCollint variables;
  for (int variable = 1; variable <= links.VariableCount(); ++variable) {
    if (!object || links.Variable(variable) == object) variables.Append(variable);
  }
  return RefreshLinkValues(links, variables);
}

// Gathers the new strings first and puts them into the text in a single edit at the end. A field
// whose value cannot be read is neither stamped nor changed. No variables at all is answered with
// kQelFalse, without an edit.
QelResult QelDrwTextAdapter::RefreshLinkValues(QelDrwTextLinks& links,
                                               const QelRawCollint& variables) {
  if (variables.IsEmpty()) return kQelFalse;
  std::vector<FieldValue> values;
  for (const int variable : variables) {
    const QelBaseUnknown_var object = links.Variable(variable);
    // The callbacks on a deleted object ended with it.
    if (object.IsNull()) continue;
    for (const int entry : links.EntriesOf(variable)) {
      const auto attribute = Toolbox::GetDefinitionAttribute(links.Definitions()[entry]);
      // A field that is part of its own value would grow at every refresh: it keeps what it shows.
      if (NamesString(attribute) && Quotes(object, *this)) continue;
      QelUnicodeString text;
      if (QelFailed(GetLinkValueText(object, attribute, text))) continue;
      values.push_back({entry, std::move(text)});
      QEL_TRY(links.Stamp(variable));
    }
  }
  return ShowValues(values);
}

// Fields are addressed by entry and not by position, so a value longer than the one it replaces
// does not upset the ones that follow.
QelResult QelDrwTextAdapter::ShowValues(const std::vector<FieldValue>& values) {
  return EditRuns([&](Runs& runs) {
    for (const FieldValue& value : values) {
      Parser::SwapVariableInP(&runs, value.entry, value.text, 0);
    }
  });
}

QelResult QelDrwTextAdapter::RemoveLink(const QelBaseUnknown_var& object) {
  if (!SupportsLinks()) return kQelNotImplemented;
  const QelDrwTextLinks links(this);
  if (!links) return kQelFail;
  if (!object) return Isolate(QelDrwTextLinks::kEveryVariable);
  QelResult result = kQelFalse;
  // Runs backwards because isolating a variable can take it out of the list and move the later
  // ones down. With the object at 1 and 3, removing 3 first leaves 1 where it was.
  for (int variable = links.VariableCount(); variable >= 1; --variable) {
    if (links.Variable(variable) == object) result = Isolate(variable);
  }
  return result;
}

// An index below 1 turns all fields into plain text and drops all links; one past the last
// variable is answered with kQelFalse. In between, only the fields of that variable are affected.
// The characters shown stay in the text in each case.
QelResult QelDrwTextAdapter::Isolate(int variableIndex) {
  QelDrwTextLinks links(this);
  if (!links) return kQelFail;
  Runs& runs = RefreshTextGroups();
  QelResult result = kQelOk;
  if (variableIndex < 1) {
    Parser::IsolateVariable(&runs, 0, Parser::IsolateMode::KeepText);
    result = ResetLinks(links, {});
  } else if (variableIndex > links.VariableCount()) {
    result = kQelFalse;
  } else if (const QelRawCollint entries = links.EntriesOf(variableIndex); !entries.IsEmpty()) {
    for (const int entry : entries) {
      // Must be done before the definitions go, since RenumberFields does not clear a removed
      // number. If entry 2 of 3 went while a field still carried 2, that field would stay at 2 and
      // so point at what was entry 3.
      Parser::IsolateVariable(&runs, entry, Parser::IsolateMode::KeepText);
    }
    return RemoveDefinitions(links, entries);
  }
  QEL_TRY(WriteBack());
  return result;
}

// Drops the definitions that no run refers to any more. They are collected in ascending order, as
// RenumberFields requires, and kQelFalse says that there were none.
QelResult QelDrwTextAdapter::CleanVariables() {
  QelDrwTextLinks links(this);
  if (!links) return kQelFail;
  QelRawCollint unused;
  for (int entry = 1; entry <= links.Definitions().Size(); ++entry) {
    if (FieldPositions(PeekTextGroups(), {entry}).IsEmpty()) unused.Append(entry);
  }
  return unused.IsEmpty() ? kQelFalse : RemoveDefinitions(links, unused);
}

// The entries must be in ascending order and no longer be used by a field. Variables go first,
// because finding those that belong to the entries needs the entries to be still there; the runs
// are renumbered last.
QelResult QelDrwTextAdapter::RemoveDefinitions(QelDrwTextLinks& links,
                                               const QelRawCollint& entries) {
  QEL_TRY(RemoveVariablesOwnedBy(links, entries));
  // From the last to the first, so that the remaining numbers stay valid. With 2 and 5 to remove,
  // taking 2 first would move the old 5 to 4 and the second call would hit the old 6.
  for (int place = entries.Size(); place >= 1; --place) QEL_TRY(links.RemoveEntry(entries[place]));
  return EditRuns([&](Runs& runs) { RenumberFields(runs, entries); });
}

QelResult QelDrwTextAdapter::RemoveVariablesOwnedBy(QelDrwTextLinks& links,
                                                    const QelRawCollint& entries) {
  for (const int variable : links.VariablesOwnedBy(entries)) {
    // Fetched now because the index no longer stands for this object once the variable is removed.
    // Unsubscribing also has to come before the removal, as it looks the object up by that index.
    const QelBaseUnknown_var object = links.Variable(variable);
    Unsubscribe(links, variable);
    QEL_TRY(links.RemoveVariable(variable));
    // Subscriptions are kept by object, not by variable. If another variable holds the same
    // object, dropping this one has ended the following for both, so it is set up again through
    // the one that remains.
    if (const int twin = links.Locate(object)) Subscribe(links, twin);
  }
  return kQelOk;
}

QelResult QelDrwTextAdapter::ResetLinks(QelDrwTextLinks& links,
                                        const QelListValQelUnicodeString& definitions) {
  // Done while the list is still filled, since each subscription is found through the index of its
  // variable.
  for (int variable = 1; variable <= links.VariableCount(); ++variable) {
    Unsubscribe(links, variable);
  }
  return links.Reset(definitions);
}

QelResult QelDrwTextAdapter::AddSubscriptionTo(QelISpecAttrAccess* access, QelAttrKey key,
                                               int index) {
  return SetSubscription(access, key, index, true);
}

QelResult QelDrwTextAdapter::RemoveSubscriptionTo(QelISpecAttrAccess* access, QelAttrKey key,
                                                  int index) {
  return SetSubscription(access, key, index, false);
}

void QelDrwTextAdapter::Subscribe(const QelDrwTextLinks& links, int variable) {
  QelGoOn(AddSubscriptionTo(links.Access(), QelDrwTextLinks::VariablesKey(), variable),
          "a link whose object cannot be followed keeps its field and is refreshed at the next "
          "connection");
}

void QelDrwTextAdapter::Unsubscribe(const QelDrwTextLinks& links, int variable) {
  QelGoOn(RemoveSubscriptionTo(links.Access(), QelDrwTextLinks::VariablesKey(), variable),
          "a link that was never followed has no subscription to drop");
}

// Adding and removing share the same filters, so what was not followed is not looked for on
// removal. The index counts from 1 and must lie within the stored list. External, missing and
// volatile objects are answered with kQelOk, as there is nothing to follow.
QelResult QelDrwTextAdapter::SetSubscription(QelISpecAttrAccess* access, QelAttrKey key, int index,
                                             bool wanted) {
  QEL_REQUIRE_POINTER(access && key);
  QEL_REQUIRE(!IsNull() && index >= 1 && index <= access->GetListSize(key));
  // Only a clear kQelFalse goes on: when the question itself fails, the link is treated like an
  // external one.
  if (QelSpecLinkServices::IsLinkExternal(access, key, index) != kQelFalse) return kQelOk;
  const QelBaseUnknown_var object = access->GetSpecObject(key, index);
  if (!object) return kQelOk;
  const QelIDrwSubscriber_var subscriber = this;
  QEL_REQUIRE_HANDLE(subscriber);
  if (QelUjo_IsVolatile(object)) return kQelOk;
  if (wanted) return subscriptions_.Add(*subscriber, *object);
  subscriptions_.Remove(*subscriber, *object);
  return kQelOk;
}

// Gives the number of callbacks rather than a plain yes or no, so callers should test for nonzero
// and not for 1.
int QelDrwTextAdapter::IsConnected() { return subscriptions_.CallbackCount(); }
