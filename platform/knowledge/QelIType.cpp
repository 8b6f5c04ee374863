#include "platform/knowledge/QelIType.h"

#include <unordered_map>

namespace {

class QelUjoType : public virtual QelIType {
  QEL_CLASS(QelUjoType, QelBaseUnknown);

 public:
  QelUjoType(const QelUnicodeString& name, const QelUnicodeString& userName,
             const QelIType_var& superType)
      : name_(name), userName_(userName), superType_(superType) {}

  QelUnicodeString Name() const override { return name_; }
  QelUnicodeString UserName() const override { return userName_; }
  bool IsASortOf(const QelIType_var& other) const override {
    return IsEqual(other.Get()) || (superType_ && superType_->IsASortOf(other));
  }

 private:
  QelUnicodeString name_;
  QelUnicodeString userName_;
  QelIType_var superType_;
};

struct TypeRow {
  const char* name;
  const char* userName;
};

constexpr TypeRow kAnnotationTypes[] = {{"DrwText", "Text"},
                                        {"DrwBalloon", "Balloon"},
                                        {"DrwAnnBroken", "Broken annotation"},
                                        {"DrwGDT", "Geometric tolerance"},
                                        {"DrwCoordDimension", "Coordinate dimension"},
                                        {"DrwDatumFeature", "Datum feature"},
                                        {"DrwDatumTarget", "Datum target"},
                                        {"AnnIndicatorEdge", "Edge indicator"},
                                        {"DrwRough", "Roughness symbol"},
                                        {"DrwWelding", "Welding symbol"},
                                        {"DrwTable", "Table"},
                                        {"DrwCallout", "View callout"}};

class QelUjoTypeDictionary : public virtual QelITypeDictionary {
  QEL_CLASS(QelUjoTypeDictionary, QelBaseUnknown);

 public:
  QelUjoTypeDictionary() {
    for (const TypeRow& type : kAnnotationTypes) DefineType(type.name, type.userName, nullptr);
  }

  QelIType_var FindType(const QelUnicodeString& name) const override {
    const auto found = types_.find(name);
    return found == types_.end() ? nullptr : found->second;
  }

  QelIType_var DefineType(const QelUnicodeString& name, const QelUnicodeString& userName,
                          const QelIType_var& superType) final {
    QelIType_var& type = types_[name];
    if (!type) type = QelMake<QelUjoType>(name, userName, superType);
    return type;
  }

 private:
  std::unordered_map<QelUnicodeString, QelIType_var> types_;
};

}  // namespace

QEL_IMPLEMENTS(QelUjoType, QelIType);
QEL_IMPLEMENTS(QelUjoTypeDictionary, QelITypeDictionary);

QelITypeDictionary_var QelGlobalFunctions::GetTypeDictionary() {
  static const auto dictionary = QelMake<QelUjoTypeDictionary>();
  return dictionary;
}
