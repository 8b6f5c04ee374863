// Binding the links of a text to other objects.

#include "QelDftTextToolbox1.h"
#include "QelDrwParserGroup.h"
#include "QelDrwTextAdapter.h"
#include "QelDrwTextLinks.h"
#include "QelDrwTextTimeStampServices.h"

#include "platform/drafting/QelTextFactory.h"
#include "platform/visu/QelIModelEvents.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

using Parameter = QelDrwTextParameter;
using Parser = QelDrwParserGroup;
using Stamps = QelDrwTextTimeStampServices;
using Toolbox = QelDftTextToolbox1;

// Shown in the fields of a link when several candidates match it equally well, so that none can be
// chosen.
constexpr char16_t kAmbiguousValue[] = u"XXXXXX";

// The entry is the position of the definition in the list of the links, counted from 1. It is kept
// because the same number is later needed to bind the field.
struct AttributeValue {
  int entry;
  QelIValue_var value;
};

// The value that an instance has for each attribute definition; none when it lacks one.
std::optional<std::vector<AttributeValue>> LookUpAttributes(
    const QelIInstance_var& instance, const QelListValQelUnicodeString& definitions) {
  std::vector<AttributeValue> values;
  for (int entry = 1; entry <= definitions.Size(); ++entry) {
    const QelUnicodeString& definition = definitions[entry];
    // Other definitions are passed over but still counted, so entry numbers can have gaps:
    // attributes at positions 1 and 3 give entries 1 and 3, not 1 and 2.
    if (!Toolbox::IsAttributeDefinition(definition)) continue;
    const auto typed = Toolbox::GetInstanceOfType(instance, Toolbox::GetDefinitionPath(definition));
    // One missing attribute gives up the whole lookup. ReplaceLinkedObject calls this before it
    // changes any link, so an unsuitable instance leaves the text as it was.
    if (!QEL_CHECK_HANDLE(typed)) return std::nullopt;
    const QelIValue_var value = typed->GetValue(Toolbox::GetDefinitionAttribute(definition));
    if (!QEL_CHECK_HANDLE(value)) return std::nullopt;
    values.push_back({entry, value});
  }
  return values;
}

// A publisher stands for its parameters, and any other feature for itself.
QelListValQelISpecObject_var MembersOf(const QelListValQelBaseUnknown_var& candidates) {
  QelListValQelISpecObject_var members;
  for (const QelBaseUnknown_var& candidate : candidates) {
    // The publisher is tried first, so a feature that also publishes parameters is represented by
    // them and not by itself. A candidate that is neither is left out.
    if (const QelIParmPublisher_var publisher = candidate) {
      publisher->GetAllChildren(QelIUjoParm::ClassName(), members);
    } else if (const QelISpecObject_var feature = candidate) {
      members.Append(feature);
    }
  }
  return members;
}

// The distinct members that have the name of a feature, and a father of the name of its father.
QelListValQelISpecObject_var NamesakesOf(const QelISpecObject& feature,
                                         const QelListValQelISpecObject_var& members) {
  const QelUnicodeString name = feature.GetName();
  // The father is used without a test here, so the feature must have one. BindToNamesakes passes
  // over links without a father before it calls.
  const QelUnicodeString fatherName = feature.GetFather()->GetDisplayName();
  QelListValQelISpecObject_var namesakes;
  for (const QelISpecObject_var& member : members) {
    const QelISpecObject_var father = member->GetFather();
    if (father && member->GetName() == name && father->GetDisplayName() == fatherName) {
      namesakes.Append(member);
    }
  }
  // The same member can be reached twice, for instance when a parameter is a candidate itself and
  // also comes from its publisher. Counted twice, it would look ambiguous to BindToNamesakes.
  namesakes.RemoveDuplicates();
  return namesakes;
}

QelResult CopyFrame(QelIDrwText& source, QelIDrwText& target) {
  const QelIDrwAnnFrame_var model = source.GetGlobalFrame();
  // Having no frame to copy is a success, and the target then keeps the frame it has.
  if (!model || model->GetFrameName() == u"NoFrame") return kQelOk;
  // The new frame is made in the container of the target, so the two texts do not share one frame
  // object.
  const auto frame = QelTextFactory::CreateFrame(QelISpecObject_var(&target)->GetFeatContainer());
  if (!frame) return kQelFail;
  // The name is set before the frame is attached, so a failure here leaves the target with its
  // former frame.
  QEL_TRY(frame->SetFrameName(model->GetFrameName()));
  target.SetGlobalFrame(frame);
  return kQelOk;
}

QelResult CopyGraphicProperties(const QelIVisProperties_var& source,
                                const QelIVisProperties_var& target) {
  // A text without graphic properties on either side has nothing to copy, which does not count as
  // a failure.
  if (!source || !target) return kQelOk;
  QelVisPropertiesValues values;
  QEL_TRY(source->GetPropertiesAtt(values, QelVisPropertyType::All, QelVisGeometry::Lines));
  return target->SetPropertiesAtt(values, QelVisPropertyType::All, QelVisGeometry::Lines);
}

// Every setting is copied; the answer is the first that failed.
QelResult CopySettings(QelIDrwText& source, QelIDrwText& target) {
  QelResult result = CopyFrame(source, target);
  // Once a step has failed, later results are ignored, but the later steps still run.
  const auto keep = [&result](QelResult step) {
    if (QelSucceeded(result)) result = step;
  };
  target.SetOrientation(source.GetOrientation());
  // A setting that the source cannot give is passed over and does not make the copy fail. A width
  // that it does give is always set with the Fixed mode.
  if (double width = 0.0; QelSucceeded(source.GetWrappingWidth(width))) {
    keep(target.SetWrapping(QelDrwWrappingMode::Fixed, width));
  }
  for (const Parameter parameter : {Parameter::SubTextFrame, Parameter::AutoFlip}) {
    if (int value = 0; QelSucceeded(source.GetTextParameter(parameter, value))) {
      keep(target.SetTextParameter(parameter, value));
    }
  }
  for (const Parameter parameter :
       {Parameter::LineSpacing, Parameter::CharacterSlant, Parameter::CharacterExpansion}) {
    if (double value = 0.0; QelSucceeded(source.GetTextDoubleParameter(parameter, value))) {
      keep(target.SetTextDoubleParameter(parameter, value));
    }
  }
  keep(CopyGraphicProperties(&source, &target));
  // Success codes other than kQelOk are levelled to kQelOk, so a caller sees either a failure or
  // plain success.
  return QelFailed(result) ? result : kQelOk;
}

}  // namespace

/// A link of the text that is being copied.
struct QelDrwTextAdapter::SourceLink {
  QelISpecObject_var object;
  // Indexes of the fields that show the object. They hold for the copy too, because CopyLinks
  // takes over the encoded string unchanged.
  QelRawCollint entries;
  // Empty when the source has no stamp stored for the variable. BindToNamesakes then refuses to
  // bind a single match.
  std::optional<int> stamp;
};

// Binds every attribute field of the text to the values of another instance. The answer kQelFalse
// has two meanings: the instance lacks an attribute and nothing was changed, or the fields were
// bound but some value could not be turned into text.
QelResult QelDrwTextAdapter::ReplaceLinkedObject(const QelBaseUnknown_var& instance) {
  if (instance.IsNull()) return kQelFail;
  QelDrwTextLinks links(this);
  QEL_REQUIRE_HANDLE(links && QelAnswers<QelIInstance>(instance));
  const auto attributes = LookUpAttributes(instance, links.Definitions());
  if (!attributes) return kQelFalse;

  QelResult result = kQelOk;
  std::vector<FieldValue> values;
  for (const auto& [entry, value] : *attributes) {
    // The variables of the entry go before the new one is added, so that the field does not end up
    // with both.
    QEL_TRY(RemoveVariablesOwnedBy(links, {entry}));
    // A volatile value is not linked itself: the instance stands in for it. The text shown still
    // comes from the value.
    const int variable =
        links.AddVariable(QelUjo_IsVolatile(value) ? instance : QelBaseUnknown_var(value));
    if (variable == 0) {
      // An index of 0 means that the variable could not be added. Earlier entries may be bound
      // already, so every variable is isolated rather than leaving the text half on the new
      // instance.
      QelCleanUp(Isolate(QelDrwTextLinks::kEveryVariable));
      return kQelFail;
    }
    Subscribe(links, variable);
    QEL_TRY(links.Bind(entry, variable));
    if (QelUnicodeString text; QelSucceeded(GetLinkValueText(value, {}, text))) {
      values.push_back({entry, std::move(text)});
    } else {
      result = kQelFalse;
    }
  }
  // The texts are gathered in the loop and shown in one go, after all the bindings are in place.
  QEL_TRY(ShowValues(values));
  return result;
}

// Puts one parameter in the place of another. An index of 0 asks for the variable to be found from
// the replaced object, and the place found is handed back through the same argument.
QelResult QelDrwTextAdapter::SwapVariable(const QelBaseUnknown_var& replacement,
                                          const QelBaseUnknown_var& replaced, int& variableIndex) {
  QelDrwTextLinks links(this);
  const QelIDrwSubscriber_var subscriber = this;
  QEL_REQUIRE_HANDLE(links && subscriber && QelAnswers<QelIUjoParm>(replacement));
  if (variableIndex == 0) variableIndex = links.Locate(replaced);
  // An object that was not found leaves the index at 0 and is turned away here with the other
  // places outside 1 to the number of variables.
  if (variableIndex < 1 || variableIndex > links.VariableCount()) return kQelInvalidArg;
  const QelBaseUnknown_var previous = replaced ? replaced : links.Variable(variableIndex);
  if (!previous) return kQelInvalidArg;
  if (replacement == previous) return kQelOk;
  if (replacement.IsNull() || QelUjo_IsVolatile(replacement)) return kQelInvalidArg;

  // The connection is taken down before the variables change and made again afterwards, even if
  // the replacement could not be stored, so that the text goes on following the variables it has.
  QEL_TRY(subscriber->RemoveConnection());
  // A replacement that is already linked is not stored a second time. If it sits at 4 and the
  // replaced one at 2, variable 2 stays until the end and its fields move to 4.
  const bool stored = links.Locate(replacement) != 0 ||
                      QelSucceeded(links.ReplaceVariable(variableIndex, replacement));
  if (!stored) QelCleanUp(Isolate(variableIndex));
  const QelResult connected = subscriber->DoConnection();
  // The failure to store comes before that of the connection, because without a stored replacement
  // there is no place to move the fields to.
  if (!stored) return kQelFail;
  QEL_TRY(connected);
  QEL_TRY(MoveFields(links, variableIndex, links.Locate(replacement), GetValueText(replacement)));
  return CleanVariables();
}

// Gives the fields of one variable the new text and, if the variable differs, a new field index.
// When both places are the same, the index stays 0 and no entry is added.
QelResult QelDrwTextAdapter::MoveFields(QelDrwTextLinks& links, int from, int to,
                                        const QelUnicodeString& text) {
  const QelRawCollint indexes = links.FieldIndexesOf(from);
  int newIndex = 0;
  if (to != from) {
    // An index that the target variable already has is used again, and the first one serves for
    // all the moved fields. An entry is added only when it has none.
    const QelRawCollint targets = links.FieldIndexesOf(to);
    newIndex =
        targets.IsEmpty() ? links.AddEntry(QelDrwTextLinks::kParameterPrefix, to) : targets[1];
  }
  return EditRuns([&](Runs& runs) {
    for (const int index : indexes) Parser::SwapVariableInP(&runs, index, text, newIndex);
  });
}

QelResult QelDrwTextAdapter::CopyLinks(QelIDrwText* source,
                                       const QelListValQelBaseUnknown_var* candidates,
                                       bool copyProperties) {
  if (!source) return kQelFail;
  QelUnicodeString encoded;
  QEL_TRY(source->GetEncodedString(encoded));
  QEL_TRY(SetEncodedString(encoded));
  // The string has just been replaced, so the runs are loaded afresh before the links are worked
  // on.
  RefreshTextGroups();
  QelDrwTextLinks links(this);
  const QelDrwTextLinks theirs(source);
  QEL_REQUIRE_HANDLE(links && theirs);

  // The source is read whole before anything changes, as it may be this very text.
  std::vector<SourceLink> copied;
  QelListValQelBaseUnknown_var objects;
  // A failure here is kept, not returned at once: the string is already the new one, so the old
  // links must still be reset below.
  QelResult result = QelOkIf(QelSucceeded(source->GetLinkedObjects(objects)));
  for (int variable = 1; variable <= theirs.VariableCount(); ++variable) {
    const QelBaseUnknown_var object = theirs.Variable(variable);
    // Only variables that the source also reports as linked objects are carried over.
    if (objects.Locate(object) == 0) continue;
    copied.push_back({object, theirs.FieldIndexesOf(variable), theirs.StoredStamp(variable)});
  }
  // The reset runs whatever happened before. Its own result counts only when nothing failed
  // earlier, so the first failure is the one returned.
  if (const QelResult reset = ResetLinks(links, theirs.ImpliedDefinitions());
      QelSucceeded(result)) {
    result = reset;
  }

  if (QelSucceeded(result)) result = BindToNamesakes(links, copied, candidates);
  if (QelSucceeded(result) && copyProperties) result = CopySettings(*source, *this);
  // Sent after a failure too, because the string and the links have changed by then and the
  // display has to follow.
  QelDfsVisuEventsToolbox::DispatchModify(this);
  return result;
}

QelResult QelDrwTextAdapter::BindToNamesakes(QelDrwTextLinks& links,
                                             const std::vector<SourceLink>& copied,
                                             const QelListValQelBaseUnknown_var* candidates) {
  const auto emptyFields = [this](int entry) {
    Parser::IsolateVariable(&GetTextGroups(), entry, Parser::IsolateMode::RemoveText);
  };
  // Without candidates nothing can be bound. The fields are emptied only if the source had links
  // to copy.
  if (!candidates || candidates->IsEmpty()) {
    if (!copied.empty()) emptyFields(0);
    return ShowValues({});
  }

  const QelListValQelISpecObject_var members = MembersOf(*candidates);
  std::vector<FieldValue> values;
  for (const SourceLink& link : copied) {
    // A link whose object or father is missing has no names to compare. Its fields are left as
    // they came with the string.
    if (!QEL_CHECK_HANDLE(link.object && link.object->GetFather())) continue;
    const QelListValQelISpecObject_var namesakes = NamesakesOf(*link.object, members);
    if (namesakes.IsEmpty()) {
      std::ranges::for_each(link.entries, emptyFields);
      continue;
    }
    // One namesake is bound with the stamp of the source. With two or more the match is null: the
    // variable is added without an object and without a time stamp, and its fields show the
    // ambiguous value.
    const QelISpecObject_var match = namesakes.Size() == 1 ? namesakes[1] : nullptr;
    const std::optional<int> stamp = match ? link.stamp : Stamps::kNoTimeStamp;
    // A single match without a stored stamp adds no variable and so ends in the same failure as a
    // refused one.
    const int variable = QEL_CHECK(stamp) ? links.AddVariable(match, *stamp) : 0;
    if (variable == 0) {
      QelCleanUp(Isolate(QelDrwTextLinks::kEveryVariable));
      return kQelFail;
    }
    Subscribe(links, variable);
    const QelUnicodeString text = !match                           ? kAmbiguousValue
                                  : QelAnswers<QelIUjoParm>(match) ? GetValueText(match)
                                                                   : match->GetName();
    // All the fields of a link share one variable, so an object shown in three fields is added
    // once and bound three times.
    for (const int entry : link.entries) {
      QEL_TRY(links.Bind(entry, variable));
      values.push_back({entry, text});
    }
  }
  return ShowValues(values);
}
