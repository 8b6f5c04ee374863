#include "platform/knowledge/QelUjoInstanceAdapter.h"

#include <utility>

#include "platform/feature/QelLateType.h"
#include "platform/feature/QelOsmSUHandler.h"

namespace {

constexpr char kCatalog[] = "Knowledge.feat";
constexpr char kInstance[] = "QelUjoInstance";
constexpr char kBody[] = "QelUjoBody";

const QelAttrKey kChildren = QelISpecAttrKey::Intern("KnowledgeChildren", kQelChildListAttr);
const QelLateType& kInstanceType = QelLateType::Define(kInstance, "", kCatalog, {{kChildren}});
[[maybe_unused]] const QelLateType& kBodyType = QelLateType::Define(kBody, kInstance, kCatalog);

class QelEUjoBasicTool : public virtual QelIBasicTool {
  QEL_CLASS(QelEUjoBasicTool, QelBaseUnknown);
};

/// Carries one call to every listener of an instance.
class QelUjoAdvice : public QelNotification {
  QEL_NOTIFICATION(QelUjoAdvice, QelNotification);

 public:
  using Call = std::function<void(QelIInstanceListener& listener)>;

  explicit QelUjoAdvice(Call call) : call_(std::move(call)) {}
  void DeliverTo(QelIInstanceListener& listener) const { call_(listener); }

 private:
  Call call_;
};

template <class... Names>
void Advise(QelBaseUnknown* instance,
            QelResult (QelIInstanceListener::*operation)(QelBaseUnknown*, const Names&...),
            const Names&... names) {
  DispatchCallbacks(*instance, QelUjoAdvice([=](QelIInstanceListener& listener) {
    QelIgnoreResult((listener.*operation)(instance, names...));
  }));
}

}  // namespace

QelResult QelUjoInstanceAdapter::SetValue(const QelUnicodeString& name,
                                          const QelIValue_var& value) {
  const QelIUjoParm_var parameter = GetValue(name);
  if (!value || !parameter || QelUjo_IsVolatile(parameter)) return kQelFail;
  if (QelFailed(parameter->Valuate(value->AsReal())))
    QEL_TRY(parameter->Valuate(value->AsString()));
  AdviseAttributeChanged(name);
  return kQelOk;
}

QelIValue_var QelUjoInstanceAdapter::GetValue(const QelUnicodeString& name) {
  for (const auto& child : QelISpecAttrAccess_var(this)->GetSpecObjects(kChildren)) {
    if (QelAnswers<QelIValue>(child) && child->GetName() == name) return child;
  }
  return nullptr;
}

QelIInstance_var QelUjoInstanceAdapter::GetOwner() {
  QelISpecObject_var father = QelISpecObject_var(this)->GetFather();
  while (father && !QelAnswers<QelIInstance>(father)) father = father->GetFather();
  return father;
}

QelIType_var QelUjoInstanceAdapter::Type() {
  return QelGlobalFunctions::GetTypeDictionary()->FindType(GetKnowledgeTypeName());
}

QelIInstance_var QelUjoInstanceAdapter::IsSupporting(const QelIType_var& type) {
  const QelIType_var own = Type();
  return own && own->IsASortOf(type) ? this : nullptr;
}

void QelUjoInstanceAdapter::ListSupportedTypes(QelList<QelIType_var>& types) {
  if (QelIType_var own = Type()) types.Append(std::move(own));
}

QelUnicodeString QelUjoInstanceAdapter::GetKnowledgeTypeName() {
  return QelISpecObject_var(this)->GetType();
}

void QelUjoInstanceAdapter::AddInstanceListener(const QelIInstanceListener_var& listener) {
  RemoveCallbacksOn(listener.Get(), this, QelUjoAdvice::ClassName());
  AddCallback(listener.Get(), this, QelUjoAdvice::ClassName(),
              [target = listener.Get()](QelBaseUnknown&, const QelNotification& advice) {
                static_cast<const QelUjoAdvice&>(advice).DeliverTo(*target);
              });
}

void QelUjoInstanceAdapter::RemoveInstanceListener(const QelIInstanceListener_var& listener) {
  if (RemoveCallbacksOn(listener.Get(), this, QelUjoAdvice::ClassName()) > 0) {
    QelIgnoreResult(listener->OnDetached(GetImpl()));
  }
}

void QelUjoInstanceAdapter::AdviseAttributeChanged(const QelUnicodeString& name) {
  Advise(GetImpl(), &QelIInstanceListener::OnAttributeChanged, name);
}

void QelUjoInstanceAdapter::AdviseDynamicAttributeAdded(const QelUnicodeString& name) {
  Advise(GetImpl(), &QelIInstanceListener::OnAttributeAdded, name);
}

void QelUjoInstanceAdapter::AdviseDynamicAttributeRemoved(const QelUnicodeString& name) {
  Advise(GetImpl(), &QelIInstanceListener::OnAttributeRemoved, name);
}

void QelUjoInstanceAdapter::AdviseDynamicAttributeRenamed(const QelUnicodeString& name) {
  Advise(GetImpl(), &QelIInstanceListener::OnAttributeRenamed, name);
}

void QelUjoInstanceAdapter::AdviseRemoved() {
  Advise(GetImpl(), &QelIInstanceListener::OnInstanceRemoved);
}

void QelUjoInstanceAdapter::AdviseModification() {
  Advise(GetImpl(), &QelIInstanceListener::OnInstanceChanged);
}

void QelUjoInstanceAdapter::AdviseTypeChanged() {
  Advise(GetImpl(), &QelIInstanceListener::OnTypeChanged);
}

void QelUjoInstanceAdapter::AdviseSpecificEvent(const QelUnicodeString& name) {
  Advise(GetImpl(), &QelIInstanceListener::OnSpecificEvent, name);
}

QelResult QelUjoInstanceAdapter::Append(const QelBaseUnknown_var& child) {
  return QelUjo_Append(this, child);
}

QelResult QelUjoInstanceAdapter::RemoveChild(const QelBaseUnknown_var& child) {
  const QelISpecAttrAccess_var attributes = this;
  if (!child || !attributes) return kQelInvalidArg;
  const QelListValQelISpecObject_var children = attributes->GetSpecObjects(kChildren);
  for (int position = 1; position <= children.Size(); ++position) {
    if (children[position]->IsEqual(child.Get()))
      return attributes->RemoveElement(kChildren, position);
  }
  return kQelFail;
}

QelIContainer_var QelUjoInstanceAdapter::GetContainer() {
  const QelISpecObject_var feature = this;
  return feature ? feature->GetFeatContainer() : nullptr;
}

void QelUjoInstanceAdapter::GetDirectChildren(std::string_view lateType,
                                              QelListValQelISpecObject_var& children) {
  VisitChildren([&](const QelISpecObject_var& child) {
    if (child->IsSubTypeOf(lateType)) children.Append(child);
  });
}

void QelUjoInstanceAdapter::GetAllChildren(std::string_view lateType,
                                           QelListValQelISpecObject_var& children) {
  VisitChildren([&](const QelISpecObject_var& child) {
    if (child->IsSubTypeOf(lateType)) children.Append(child);
    if (const QelIParmPublisher_var below = child) below->GetAllChildren(lateType, children);
  });
}

void QelUjoInstanceAdapter::VisitChildren(const Visitor& visitor) {
  for (const auto& child : QelISpecObject_var(this)->ListComponents()) visitor(child);
}

QEL_BIND(kInstance, QelIInstance, QelUjoInstanceAdapter);
QEL_BIND(kInstance, QelIParmPublisher, QelUjoInstanceAdapter);
QEL_BIND(kBody, QelIBasicTool, QelEUjoBasicTool);

QelResult QelUjo_Append(const QelISpecObject_var& father, const QelBaseUnknown_var& child) {
  if (!father || !child) return kQelInvalidArg;
  return QelISpecAttrAccess_var(father)->SetSpecObject(father->AddAttribute(kChildren), child);
}

QelISpecObject_var QelUjo_CreateInstance(const QelIContainer_var& container, std::string_view type,
                                         const QelUnicodeString& name) {
  const QelLateType* lateType = QelLateType::Find(type);
  if (!lateType) lateType = &QelLateType::Define(type, kInstance, kCatalog);
  if (!lateType->Meta().IsAKindOf(kInstanceType.Meta())) return nullptr;
  QelGlobalFunctions::GetTypeDictionary()->DefineType(type, type, nullptr);
  return QelOsmSUHandler(*lateType).Instanciate(container, name);
}

QelISpecObject_var QelUjo_CreateBody(const QelIContainer_var& container,
                                     const QelUnicodeString& name) {
  return QelUjo_CreateInstance(container, kBody, name);
}
