#pragma once
#include "core/HelperConversions.h"
#include "data/HelperFormulas.h"
#include "data/HelperTimeTexts.h"
#include "helpers/HelperCosts.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperItems.h"
#include "helpers/HelperNotices.h"
#include "helpers/HelperRewards.h"
#include "helpers/HelperStanding.h"
#include "helpers/HelperTank.h"

namespace game {

// The static utility family: one base per topic, each adding its hlp* members.
struct HelperUtils : HelperConversions,
                     HelperTimeTexts,
                     HelperFormulas,
                     HelperGeneral,
                     HelperItems,
                     HelperTank,
                     HelperRewards,
                     HelperStanding,
                     HelperCosts,
                     HelperNotices {};

}  // namespace game
