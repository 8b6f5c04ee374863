#pragma once

#include <string_view>

/// The family of the standard's styles that welding symbols take.
inline constexpr std::string_view kWeldingStyleType = "WeldingSymbol";
