#pragma once
#include "core/HelperConversions.h"
#include "core/HelperFormulas.h"
#include "core/HelperTimeTexts.h"

namespace game {

// The static utility family: one base per topic, each adding its hlp* members.
struct HelperUtils : HelperConversions, HelperTimeTexts, HelperFormulas {};

}  // namespace game
