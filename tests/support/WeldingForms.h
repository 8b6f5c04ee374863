#pragma once

// Welding symbols as documents of the earlier release store them, for tests of all that reads them.

#include <vector>

#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/system/QelBitField.h"
#include "platform/system/QelUnicodeString.h"

/// Gives a symbol the stored lists and model version of another release, leaving the other fields
/// of its packed parameter.
inline void StoreWeldingForm(QelISpecAttrAccess& attributes, std::vector<int> symbols,
                             std::vector<QelUnicodeString> texts, int version) {
  attributes.SetIntegers(QelKeySetDraftCatalog::GetKeyDrwWeldingWeldingSymbols(),
                         QelRawCollint(std::move(symbols)));
  attributes.SetStrings(QelKeySetDraftCatalog::GetKeyDrwWeldingEncodedStrings(),
                        QelListValQelUnicodeString(std::move(texts)));
  const QelAttrKey packed = QelKeySetDraftCatalog::GetKeyDrwWeldingGlobalParameter();
  constexpr BitField kVersion{.shift = 2, .width = 8};
  attributes.SetInteger(packed, kVersion.With(attributes.GetInteger(packed), version));
}
