/*
 * Keeps one environment switch in a constant, so a change made after loading goes unseen.
 */
#include "GlossmarkSwitches.h"

#include "platform/system/QelEnvironment.h"

namespace {

const bool kSeparateColors = QelIsSwitchSet("Qel_DTLDL_LA");

}  // namespace

bool IsSeparateColorsSwitchSet() { return kSeparateColors; }
