#pragma once
#include "core/HelperConversions.h"
#include "data/HelperFormulas.h"
#include "data/HelperTimeTexts.h"

namespace game {

// The static utility family: one base per topic, each adding its hlp* members.
struct HelperUtils : HelperConversions, HelperTimeTexts, HelperFormulas {};

}  // namespace game
