#pragma once

// Private to the drafting base.

#include <string_view>

class QelDftStandard;

/// ANSI and ASME share most of their values, as do ISO and JIS.
bool IsAmericanStandard(std::string_view name);

/// Gives a new standard the parameters and styles that belong to its name.
void FillFromTables(QelDftStandard& standard);
