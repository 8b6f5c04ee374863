#pragma once

#include <variant>

#include "platform/feature/QelLinkList.h"
#include "platform/system/QelList.h"
#include "platform/system/QelShared.h"

/// What a feature stores for an attribute. Strings and lists of plain values are shared with the
/// startup, with copies and with undo records until they are written; links are never shared.
/// Every alternative is one word wide, so that a value takes 16 bytes: a feature holds one per
/// attribute of its type, set or not.
using QelAttrValue = std::variant<std::monostate, int, double, QelShared<QelUnicodeString>,
                                  QelShared<QelRawCollint>, QelShared<QelRawColldouble>,
                                  QelShared<QelListValQelUnicodeString>, QelShared<QelLinkList>>;
static_assert(sizeof(QelAttrValue) == 16);
