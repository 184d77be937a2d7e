#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "helpers/HelperItems.h"
#include "net/PlayerModules.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
namespace game::protocol {
class Equip;
class EquipPart;
}  // namespace game::protocol

namespace game {

class CDComponent;
class LuaUICacheObject;

// The upgrade block of one equipment part: its level against the cap, which of the four states it is
// in (ready, upgrading, finished, at the cap), the level-up price and requirement, the countdown and the
// crystal speed-up with its free rules, and the level-up and speed-up requests. The level-up window and
// the info pane each carry one; the host sets `curEquip`, records part end times in `parttimemaps` and
// calls `refreshLvupPart` on every change.
class PartUpgradeBlock : public engine::Component {
public:
    // What the concurrent-upgrade scan found: the remembered upgrading part and whether the limit is hit.
    struct UpgradingScan {
        std::optional<std::string> partno, equipid;
        bool limitReached = false;
    };
    // Walks the owned parts in list order, counting upgrading or finished ones against `limit`.
    static UpgradingScan scanUpgrading(const Records<protocol::Equip>& equips, std::int64_t limit);

    engine::Ref<engine::GameObject> LvUpPart, LvUpPartBtn, LvUpIng, LvUpIngBtn, LvUpOver, LvUpOverBtn, MaxLv,
        MaxLvBtn, lvupLVlimitobj, QuickLvUpCostIcon, uilvupeffectObj, luaRootPoint;
    engine::Ref<engine::ui::Text> lvupLv, lvupLVlimitText, lvupButtonText, MaxLvText, LvUpIngTimeText,
        QuickLvUpCostText, QuickLvUpCostFreeText, lvupCoinLimitText, lvupingName, lvuplimitName, lvupOverName,
        lvupMaxName;
    engine::Ref<engine::ui::Button> lvupButton;
    engine::Ref<engine::ui::Image> lvupmoneyicon;
    engine::Ref<CDComponent> LvUpIngTimeSliderImg;

    // Set by the host.
    bool windowVariant = false;  // level names, icons and the time-over event of the level-up window
    bool isTur = false;
    int configlvstep = 5;
    std::shared_ptr<protocol::Equip> curEquip;
    std::map<std::string, int> parttimemaps;
    std::function<void(int lv, int maxLv)> levelIcons;  // the window's row of level icons

    std::optional<std::string> equipPartId, curequippartId, curLvUpingequippartId;
    std::int64_t needUseCoinCount = -1;   // window: checked against coins, not shown
    std::int64_t needUsemoneyCount = -1;  // pane: shown with its currency and checked by it
    std::optional<std::string> usetype;
    HelperItems::itemlimitinfo limitinfo;
    bool ismoneylimit = false;
    std::int64_t needUseDDCount = -1;
    bool isLvUpFree = false;
    int leftimefreelua = 0;
    float lvupNeedtime = 0, lefttime = 0;
    std::optional<std::string> Lvupingequippartno, Lvupingequipid;
    bool noEquipPartcanLvUping = false;
    std::vector<int> TimeList;
    int curmintimeidx = 0;
    std::shared_ptr<protocol::EquipPart> equipPart_;
    bool isStarReduceTime = false;
    engine::Ref<LuaUICacheObject> luaCacheObj;  // the speed-up view under a running upgrade, or null

    PartUpgradeBlock();
    void Awake() override;
    void OnDestroy() override;

    void refreshLvupPart(const std::shared_ptr<protocol::EquipPart>& part);
    void UpdateReducetimeText();
    void ClickLvUpBtn();
    void QuickLvUp();
    void MakeSureLvUp();
    // The host gives the speed-up view back to the pool when its window closes.
    void giveBackSpeedupView();
    void refreshVip() { UpdateFreeTimeLua(); }
    void UpdateFreeTimeLua();
    // The cap of the shown part at `curEquip`'s star; 0 without a row.
    int maxLvOf(const protocol::EquipPart& part) const;

    static void describe(engine::TypeBuilder<PartUpgradeBlock>& t);

private:
    void showState(engine::GameObject* shown);
    void showReady(const protocol::EquipPart& part, const std::string& levelName);
    // The pane's cost with its currency icon, and whether the player holds it.
    void showCost(const std::optional<std::string>& type, std::int64_t amount);
    void showSpeedPrice(const protocol::EquipPart& part, bool withFreeLevel);
    void showFree();
    // Mounts the speed-up view under `luaRootPoint` (once) and hands it the running part.
    void showSpeedupView();
    std::string levelName(const protocol::EquipPart& part) const;
    void sendLevelUp();
    void sendSpeedUp();
    // True while a request of this block waits for its answer; `begin` starts such a wait.
    bool pending() const;
    void begin();
    engine::Routine ReduceTime();

    engine::RoutineHandle reduce_;
    Callback<> vip_;
    std::int64_t pendingSinceMs_ = -1;
    bool speedupWanted_ = false;
};

}  // namespace game
