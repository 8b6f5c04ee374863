#pragma once

#include <memory>
#include <variant>

#include "platform/system/QelList.h"

class QelLinkList;

/// What a feature stores for an attribute. Strings and lists of plain values are shared with the
/// startup, with copies and with undo records until they are written; links are never shared.
using QelAttrValue =
    std::variant<std::monostate, int, double, std::shared_ptr<QelUnicodeString>,
                 std::shared_ptr<QelRawCollint>, std::shared_ptr<QelRawColldouble>,
                 std::shared_ptr<QelListValQelUnicodeString>, std::shared_ptr<QelLinkList>>;
