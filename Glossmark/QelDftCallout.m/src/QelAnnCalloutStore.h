#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/feature/QelIProperty.h"

/// The versions of the callout component from which its look changed.
inline constexpr int kFirstCalloutVersionWithTextBesideArrow = 52000;
inline constexpr int kFirstCalloutVersionWithLeaderRep5 = 52002;
inline constexpr int kFirstCalloutVersionWithNewTextPosition = 64210;

/// The doubles of a stored list; empty when the property is absent or holds something else.
std::vector<double> QelReadCalloutDoubles(const QelIProperty& properties, std::string_view name);
QelResult QelWriteCalloutDoubles(QelIProperty& properties, std::string_view name,
                                 std::span<const double> values);
