/*
 * Makes copies of a model text whose links show the parameters of other features.
 * InstantiateWithParameters gathers the parameters that the given objects offer, MakePlan pairs
 * each link of the model with the candidates that can replace it, and a loop then creates, relinks
 * and places one copy after another. The plan is complete before the first copy is made, so links
 * without a match create no feature. Positions in the feature lists start at 1, those in a
 * QelIUnknownList at 0.
 */
#include "QelDftTextFactoryImpl.h"

#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/knowledge/QelIInstance.h"

namespace {

using Features = QelListValQelISpecObject_var;

// A linked object of the model, and what takes its place: one for all copies, or one for each.
struct Substitution {
  QelISpecObject_var link;
  // Not empty in a finished plan, since MakePlan gives up on a link without a match; Substitute
  // relies on this when it takes position 1.
  Features matches;
};

struct Plan {
  std::vector<Substitution> substitutions;
  // Stays 1 when no link has more than one match.
  int copies = 1;
};

// An object that is both a publisher and a selector contributes its children and its selected
// parameter.
Features ParametersOf(const QelIUnknownList& objects) {
  Features parameters;
  for (int position = 0; position < objects.Count(); ++position) {
    const QelBaseUnknown_var object = objects.Item(position);
    if (const QelIParmPublisher_var publisher = object) {
      publisher->GetAllChildren(QelIUjoParm::ClassName(), parameters);
    }
    if (const QelIParmSelector_var selector = object) {
      parameters.Append(selector->GetSelectedParameter());
    }
  }
  // A parameter reached by two ways would otherwise count as two matches and ask for one copy too
  // many.
  parameters.RemoveDuplicates();
  return parameters;
}

// The matches keep the order of the candidates, and that order decides which copy shows which
// feature.
Features MatchesOf(const QelUnicodeString& name, const QelUnicodeString& type,
                   const Features& candidates) {
  Features matches;
  for (const QelISpecObject_var& candidate : candidates) {
    if (QEL_CHECK_HANDLE(candidate) && candidate->GetName() == name &&
        QelDftTextFactoryImpl::GetTopFeatureType(candidate) == type) {
      matches.Append(candidate);
    }
  }
  return matches;
}

// None when a link has no match, or those with several disagree in their number or type.
std::optional<Plan> MakePlan(const Features& links, const Features& candidates) {
  if (links.IsEmpty() || candidates.IsEmpty()) return std::nullopt;
  Plan plan;
  QelUnicodeString repeatedType;
  for (const QelISpecObject_var& link : links) {
    if (!QEL_CHECK_HANDLE(!link.IsNull())) continue;
    const QelUnicodeString type = QelDftTextFactoryImpl::GetTopFeatureType(link);
    Features matches = MatchesOf(link->GetName(), type, candidates);
    if (matches.IsEmpty()) return std::nullopt;
    if (matches.Size() > 1) {
      // If "Length" has three matches in features of type "Pad", copies becomes 3 and the repeated
      // type "Pad". "Width" must then also have three matches in a "Pad", or a single one; with
      // two matches there is no plan.
      const bool agrees = type == repeatedType && matches.Size() == plan.copies;
      // The first link with several matches finds copies still at 1 and sets the measure for the
      // later ones.
      if (plan.copies > 1 && !agrees) return std::nullopt;
      plan.copies = matches.Size();
      repeatedType = type;
    }
    plan.substitutions.push_back({link, std::move(matches)});
  }
  return plan;
}

QelResult Substitute(QelIDrwPrivateText& text, const Plan& plan, int copy) {
  for (const auto& [link, matches] : plan.substitutions) {
    int foundByObject = 0;
    // A link with one match has no position 2 or 3, so those copies fall back to position 1 and
    // share it. A failure can leave earlier links swapped already, which is why the caller deletes
    // the copy.
    QEL_TRY(text.SwapVariable(matches[matches.HasPosition(copy) ? copy : 1], link, foundByObject));
  }
  return kQelOk;
}

QelMathPoint2D LowerLeftCornerOf(QelIDrwText& text) {
  QelMathPoint2D lowerLeft, lowerRight, upperLeft, upperRight;
  text.GetTextBox(lowerLeft, lowerRight, upperLeft, upperRight);
  return lowerLeft;
}

}  // namespace

QelUnicodeString QelDftTextFactoryImpl::GetTopFeatureType(const QelBaseUnknown_var& object) {
  QelISpecObject_var feature = object;
  if (!feature) return {};
  // For a parameter in a pad in a body, the climb goes from the parameter to the pad and stops
  // there, because the pad's father is a tool; the answer is the pad's type.
  while (feature->GetFather() && !QelAnswers<QelIBasicTool>(feature->GetFather())) {
    feature = feature->GetFather();
  }
  return feature->GetType();
}

QelResult QelDftTextFactoryImpl::InstantiateWithParameters(QelBaseUnknown* model,
                                                           const double position[2],
                                                           QelIUnknownList* objects,
                                                           QelIUnknownList** out) {
  const QelIDrwText_var modelText = model;
  if (!modelText || !position || !objects || !out || *out) return kQelFail;
  if (!QelAreAdmissible(position)) return kQelInvalidArg;
  // `made` stays as a second handle on the list that the caller receives, so copies added later
  // show up in `*out`.
  const auto made = QelMake<QelIUnknownListImpl>();
  *out = QelIUnknownList_var(made).Detach();

  Features links;
  QEL_TRY(modelText->GetLinkedSpecObjects(links));
  const std::optional<Plan> plan = MakePlan(links, ParametersOf(*objects));
  if (!plan) return kQelFail;

  QelMathPoint2D place{position[0], position[1]};
  for (int number = 1; number <= plan->copies; ++number) {
    QelISpecObject_var copy;
    // A copy that fails is passed over and does not move `place`, while the number still advances,
    // so each later copy keeps its own matches.
    if (QelFailed(CreateFromModel(model, copy.Out(), true))) continue;
    const QelIDrwText_var text = copy;
    const QelIDrwPrivateText_var linked = copy;
    if (!text || !linked) continue;
    if (QelFailed(Substitute(*linked, *plan, number))) {
      // CreateFromModel has already put the copy into the view, so it has to be removed
      // explicitly.
      QelDeleteFeature(copy);
      continue;
    }
    text->SetPosition(place.x, place.y);
    QEL_TRY(made->Add(made->Count(), copy));
    // The corner is read after the links are swapped and the position is set, so the next copy
    // starts below the box of the new content and not that of the model.
    if (number < plan->copies) place = LowerLeftCornerOf(*text);
  }
  return kQelOk;
}
