#pragma once
#include "core/HelperConversions.h"

namespace game {

// The static utility family: one base per topic, each adding its hlp* members.
struct HelperUtils : HelperConversions {};

}  // namespace game
