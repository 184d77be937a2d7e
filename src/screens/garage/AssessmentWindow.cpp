#include "screens/garage/AssessmentWindow.h"

#include <algorithm>

#include "core/Logger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataMilitary.h"
#include "engine/PlayerPrefs.h"
#include "helpers/HelperGeneral.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "screens/garage/GarageRules.h"
#include "ui/UIManager.h"

namespace game {

using engine::PlayerPrefs;

void AssessmentWindow::ReturnBtn() {
    HelperGeneral::hlpPlyCloseBtnSound();
    auto& data = DataAccessor::instance();
    auto config = data.configGetData();
    auto military = data.mltGetData();
    const int lastIdx = PlayerPrefs::GetInt("valuate_military_lastidx", -1);
    const int count = PlayerPrefs::GetInt("valuate_count", 0);
    PlayerPrefs::SetInt("valuate_count", count + 1);
    Player* player = Player::current();
    if (config && military && player && player->user) {
        const auto ranks = config->dtcGetvaluateLimitMilitarys();
        const std::string rankId = military->MilitaryIdSelect(player->user->militaryrank());
        const auto candidates = ratingCandidates(ranks, lastIdx);
        if (count < config->dtcGetvaluateLimitCount() &&
            std::find(candidates.begin(), candidates.end(), rankId) != candidates.end()) {
            const auto at =
                std::find(ranks.begin() + (ranks.size() - candidates.size()), ranks.end(), rankId);
            PlayerPrefs::SetInt("valuate_military_lastidx", static_cast<int>(at - ranks.begin()));
        }
    }
    UIManager::UIMCloseWindow(windowName(), false, false);
}

void AssessmentWindow::AssessmentMethod(bool isgood) {
    HelperGeneral::hlpPlyButtonSound();
    if (auto config = DataAccessor::instance().configGetData())
        PlayerPrefs::SetInt("valuate_count", config->dtcGetvaluateLimitCount());
    UIManager::UIMCloseWindow(windowName(), false, false);
    Logger::Log(isgood ? "assessment: good" : "assessment: bad", "white");
}

}  // namespace game
