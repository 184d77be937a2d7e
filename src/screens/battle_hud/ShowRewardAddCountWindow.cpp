/*
 * Opening the window builds four rows, VIP, activity, legion and drivers, and hands them to the
 * item panel. Each row pairs an experience bonus with a money bonus, and a source that is missing
 * adds its row with zeros, so the list keeps its length and order. The figures are read afresh at
 * each opening from the player, the room's scene and the module services; nothing is cached in the
 * window.
 */
#include "screens/battle_hud/ShowRewardAddCountWindow.h"

#include <cmath>
#include <memory>

#include "core/HelperConversions.h"
#include "data/DataAccessor.h"
#include "data/DataBuff.h"
#include "data/DataConfig.h"
#include "data/DataDriver.h"
#include "data/DataLegion.h"
#include "data/HelperFormulas.h"
#include "data/Localization.h"
#include "engine/Debug.h"
#include "helpers/HelperGeneral.h"
#include "net/Player.h"
#include "protocol/account_items/driver.h"
#include "protocol/account_items/user.h"
#include "protocol/legion/legion_records.h"
#include "services/ModuleServices.h"
#include "services/room_team/RoomCaster.h"
#include "services/social/ActiveLuaWrapper.h"
#include "ui/ItemPanel.h"
#include "ui/PanelFill.h"
#include "ui/UIManager.h"

namespace game {
namespace {

std::string title(const char* key) {
    return Localization::Get(std::string_view(key));
}

// A whole number of the formula's result; a result with a fraction counts 0.
int wholeResult(const std::string& formula, std::int32_t level) {
    // LV is replaced by the driver's level. A formula LV*0.5 gives 2 at level 4, but 2.5 at level
    // 5, which counts as 0. A formula that throws is logged and also counts 0, so one bad skill
    // can't keep the window from opening.
    try {
        const double v = HelperFormulas::hlpExpression(formula, {{"LV", std::to_string(level)}});
        return v == std::floor(v) ? static_cast<int>(v) : 0;
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("driver skill formula not evaluated: ") + e.what());
        return 0;
    }
}

}  // namespace

std::pair<float, float> ShowRewardAddCountWindow::vipBonus(std::int32_t vip,
                                                           const std::vector<std::string>& exp,
                                                           const std::vector<std::string>& dollar) {
    auto entry = [vip](const std::vector<std::string>& list) {
        // Has to come before the subtraction: level 0 would wrap round to a huge unsigned index
        // and pick the last entry.
        if (vip < 1 || list.empty()) return 0.0f;
        // Level 1 reads index 0. With five entries level 3 reads index 2, and level 9 is held at
        // index 4.
        const std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(vip) - 1, list.size() - 1);
        return static_cast<float>(HelperConversions::hlpObjectToInt(list[at]));
    };
    return {entry(exp), entry(dollar)};
}

std::vector<AddResultRewardData> ShowRewardAddCountWindow::rows() const {
    const auto& data = DataAccessor::instance();
    std::vector<AddResultRewardData> out;
    const Player* player = Player::current();
    // With no player or user loaded the level is 0, which vipBonus turns into no bonus.
    const std::int32_t vip = player && player->user ? player->user->vip() : 0;
    const auto& config = *data.configGetData();
    const auto [vipExp, vipDollar] = vipBonus(vip, config.dtcGetVipExpAdd(), config.dtcGetVipDollarAdd());
    out.emplace_back(title("ui_result_add_vip"), vipExp, vipDollar);

    float activeExp = 0, activeDollar = 0;
    const std::string scene = RoomCaster::instance ? RoomCaster::instance->sceneId.value_or("") : "";
    // Held in a local so that the iterators into it stay valid. A scene with no entry, or an entry
    // with only one of the two keys, leaves the rest at 0.
    const auto maps = ActiveLuaWrapper::actGetSceneRewardMaps();
    if (const auto it = maps.find(scene); it != maps.end()) {
        if (const auto e = it->second.find("exp"); e != it->second.end())
            activeExp = static_cast<float>(e->second);
        if (const auto d = it->second.find("dollar"); d != it->second.end())
            activeDollar = static_cast<float>(d->second);
    }
    out.emplace_back(title("ui_result_add_active"), activeExp, activeDollar);

    auto* services = ModuleServices::current();
    float legionExp = 0, legionDollar = 0;
    // Outside a legion there is no level to look up, so both values stay 0.
    if (services && services->legionHandle.GetCurLegin()) {
        const auto& row = data.configLegionData()->GetLegionInfo(services->legionHandle.GetCurLegin()->lv());
        legionExp = static_cast<float>(row.expadd);
        legionDollar = static_cast<float>(row.dollaradd);
    }
    out.emplace_back(title("ui_result_add_legion"), legionExp, legionDollar);

    // Driver skills count in tenths of a percent.
    int expTenths = 0, dollarTenths = 0;
    if (services) {
        for (const auto& [seat, driver] : services->drcHandle.drcGetUsedDrivers()) {
            // Empty seats and drivers not marked as used add nothing.
            if (!driver || driver->used() < 1) continue;
            for (const auto& skill :
                 data.driverGetData()->driverGetSkillInfos(driver->driverno().value_or(""))) {
                if (!skill) continue;
                // A skill is worth its base value plus its growth at the driver's level: a base of
                // 15 and a growth of 10 make 25 tenths.
                const int add =
                    HelperConversions::hlpObjectToInt(skill->value) + wholeResult(skill->add, driver->lv());
                // Skills with other effect keys are left out of both sums.
                if (skill->effectKey == "ADD_DOLLAR") dollarTenths += add;
                if (skill->effectKey == "ADD_EXP") expTenths += add;
            }
        }
    }
    // Divided only after summing, and as a float, to keep the tenth: 25 becomes 2.5, where
    // whole-number division would give 2.
    out.emplace_back(title("ui_result_add_driver"), expTenths / 10.0f, dollarTenths / 10.0f);
    return out;
}

void ShowRewardAddCountWindow::open(const WindowParams* params) {
    Window::open(params);
    fillPanel(resultAddItemPanel.get(), rows(), kRowTemplate);
}

// The click sounds in any case, but the window closes only while it is the topmost one, so a
// window opened above it is not disturbed.
void ShowRewardAddCountWindow::CloseWindow() {
    HelperGeneral::hlpPlyButtonSound();
    const engine::GameObject* top = UIManager::UIMGetCurrentTopUI(true);
    if (top && top->name() == windowName()) UIManager::UIMCloseWindow(windowName(), true, false);
}

void ShowRewardAddCountWindow::describe(engine::TypeBuilder<ShowRewardAddCountWindow>& t) {
    t.inherit<Window>()
        .field("resultAddItemPanel", &ShowRewardAddCountWindow::resultAddItemPanel)
        .method("CloseWindow", &ShowRewardAddCountWindow::CloseWindow);
}

}  // namespace game
