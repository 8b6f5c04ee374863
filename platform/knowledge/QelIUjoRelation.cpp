#include "platform/knowledge/QelIUjoRelation.h"

#include "platform/system/QelLog.h"

namespace {

class QelUjoFormula : public virtual QelIUjoRelation, public virtual QelIUjoRelationExp {
  QEL_CLASS(QelUjoFormula, QelBaseUnknown);

 public:
  QelUjoFormula(const QelUnicodeString& name, const QelIUjoParm_var& output,
                const QelUnicodeString& body)
      : name_(name), output_(output), body_(body) {}

  QelUnicodeString Name() const override { return name_; }
  QelIUjoParm_var Output() const override { return output_; }
  QelUnicodeString Body() const override { return body_; }

  bool IsWellFormed() const override {
    int depth = 0;
    bool quoted = false;
    for (const QelUnicodeChar unit : body_) {
      if (unit == u'"') quoted = !quoted;
      if (quoted) continue;
      if (unit == u'(') ++depth;
      if (unit == u')' && --depth < 0) return false;
    }
    const bool blank = body_.View().find_first_not_of(u" \t\r\n") == std::u16string_view::npos;
    return !blank && !quoted && depth == 0;
  }

 private:
  QelUnicodeString name_;
  QelIUjoParm_var output_;
  QelUnicodeString body_;
};

class QelUjoRelationFactory : public virtual QelIUjoRelationFactory {
  QEL_CLASS(QelUjoRelationFactory, QelBaseUnknown);

 public:
  QelIUjoRelation_var CreateFormula(const QelUnicodeString& name, const QelIUjoParm_var& output,
                                    const QelUnicodeString& body) override {
    const auto formula = QelMake<QelUjoFormula>(name, output, body);
    if (!formula->IsWellFormed()) {
      QelLifErrorManager::Instance().Report("Syntax error in the formula " + name.ToUtf8() + "\n");
    }
    return formula;
  }
};

}  // namespace

QEL_IMPLEMENTS(QelUjoFormula, QelIUjoRelation);
QEL_IMPLEMENTS(QelUjoFormula, QelIUjoRelationExp);
QEL_BIND("QelUjoVolatileFactory", QelIUjoRelationFactory, QelUjoRelationFactory);

QelLifErrorManager& QelLifErrorManager::Instance() {
  static QelLifErrorManager manager;
  return manager;
}

void QelLifErrorManager::Report(std::string_view message) const {
  if (muted_ == 0) QelLogError(message);
}
