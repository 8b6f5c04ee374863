#pragma once

#include "Glossmark.h"

#include "platform/knowledge/QelAnnInstanceAdapter.h"

/// A text as rules and formulas see it, with the attributes "TextString", "HavingAttrLink",
/// "TextDisplayAtt", "Activity" and "X".
class GLOSSMARK_API QelEDrwTextInstance : public QelAnnInstanceAdapter {
  GLOSSMARK_CLASS(QelEDrwTextInstance, QelAnnInstanceAdapter);

 public:
  static constexpr std::u16string_view kStringAttribute = u"TextString";

  QelUnicodeString GetKnowledgeTypeName() override { return u"DrwText"; }
  QelIValue_var GetVolatileValue(const QelUnicodeString& name) override;
};
