/*
 * Supplies what the link tests share: a block with two parameters, texts built from linked fields,
 * and readers for the link data stored on a text. A test builds a text with NewLinkedText or
 * Append, changes a parameter, and compares the string with the definitions, stamps, objects and
 * callbacks.
 */
#pragma once

#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/knowledge/QelUjoInstanceAdapter.h"
#include "tests/support/TextFixture.h"

using Keys = QelKeySetDraftCatalog;
using testing::ElementsAre;

/// A feature of a part with two parameters, "Length" and "Width".
struct Block {
  Block(const DraftingDocument& document, const QelUnicodeString& name, double length, double width,
        std::string_view type = "Pad")
      : feature(QelUjo_CreateInstance(document.Container(), type, name)),
        length(document.Parameters()->CreateLength("Length", length)),
        width(document.Parameters()->CreateLength("Width", width)) {
    // The arguments hide the members of the same name, so without this-> the plain number would be
    // passed.
    QelUjo_Append(feature, this->length);
    QelUjo_Append(feature, this->width);
  }

  QelISpecObject_var feature;
  QelIUjoParm_var length;
  QelIUjoParm_var width;
};

class LinkFixture : public TextFixture {
 protected:
  /// Appends a field and a blank.
  static void Append(const QelIDrwText_var& text, const QelBaseUnknown_var& object,
                     const QelUnicodeString& attribute = {}) {
    // Position 0 means the end of the text. The blank keeps fields apart and explains the trailing
    // blank in expected strings such as "40mm 25mm ".
    EXPECT_EQ(text->AddLink(0, object, attribute), kQelOk);
    EXPECT_EQ(text->SetString(" ", 0, 0), kQelOk);
  }

  QelIDrwText_var NewLinkedText(const QelListValQelBaseUnknown_var& parameters) const {
    QelIDrwText_var text = NewText("");
    for (const QelBaseUnknown_var& parameter : parameters) Append(text, parameter);
    return text;
  }

  static QelListValQelUnicodeString DefinitionsOf(const QelISpecAttrAccess_var& text) {
    return text->GetStrings(Keys::GetKeyDrwTextDefinitionList());
  }
  // A link within the text's own document has -1 here.
  static QelRawCollint StampsOf(const QelISpecAttrAccess_var& text) {
    return text->GetIntegers(Keys::GetKeyDrwTextOSTRELTimeStamp());
  }
  static QelListValQelBaseUnknown_var LinksOf(const QelIDrwText_var& text) {
    QelListValQelBaseUnknown_var objects;
    EXPECT_EQ(text->GetLinkedObjects(objects), kQelOk);
    return objects;
  }
  // IsConnected returns a count, not a flag: two callbacks for each linked object, however many
  // fields show it.
  static int CallbacksOf(const QelIDrwPrivateText_var& text) { return text->IsConnected(); }

  Block pad{document, "Pad.1", 40, 25};
};
