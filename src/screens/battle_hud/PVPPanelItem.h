#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class CDComponent;
class TankAvatar;

// A battle item or super-weapon button: slots 0 to 2 take the items the player took into battle, slots
// 3 and up the super weapons. A press checks the player's state and asks the room server to use it
// (2012 for an item, 2030 for a weapon); the cooldown ring runs on the room clock from the answer.
class PVPPanelItem : public engine::Component {
public:
    int itemIdx = 0;
    engine::Ref<engine::ui::Image> BuffIcon;
    engine::Ref<engine::ui::Text> BuffCountText;
    engine::Ref<engine::ui::Button> BuffBtn;
    engine::Ref<CDComponent> cdComponent;
    engine::Ref<engine::ui::Image> emptyBg;
    engine::Ref<engine::GameObject> uieffectObj;
    engine::Ref<engine::GameObject> particleObj;
    std::string inputBindKey;
    float BuffTime = 1;
    bool isCD_ = false;
    bool m_cdWait = false;
    bool isInit_ = false;
    bool isWeaponSlot = false;
    std::string shopno;
    std::string itemNo;
    int cost_point = 0;
    glm::vec3 clientUsePositionOffset{0, 0, 0.5f};
    // A second tap this soon after a sent request sends nothing: the answer is on its way.
    static constexpr double kRepeatGuardSeconds = 1.0;

    void OnClick();
    void msgPlayerRageChaged(float newRage);
    void SuperWeaponNotice(bool isShow);
    void _msgRefreshCD(bool cdWait, bool isInit, std::int64_t cdEndTime);
    void msgRefreshCD(bool cdWait) { _msgRefreshCD(cdWait, false, 0); }
    void msgBattleRealStart() { _msgRefreshCD(false, true, 0); }
    void msgItemUpdate();

    void Start() override;
    void OnDestroy() override;

    // Where a "fixed" item goes down in front of the turret from `from`, or none when something stands
    // in the way (the item's place and the check point beyond it).
    static std::optional<glm::vec3> fixedDropPoint(const glm::vec3& from, const engine::Transform& turret,
                                                   const glm::vec3& usePosition,
                                                   const glm::vec3& checkOffset);

    static void describe(engine::TypeBuilder<PVPPanelItem>& t);

private:
    void onInit();
    void listen(bool on);
    void msgPlayerDead();
    void msgItemCuonsume(std::string itemId, std::int32_t count, std::int64_t cdEndTime);
    void itemCDFinished();
    void useItem(TankAvatar& own);
    void useFly(TankAvatar& own, const std::string& itemId);
    bool repeatGuarded();
    engine::Routine coWaitBattleRealStart();
    engine::Routine waitpoint();

    engine::Ref<engine::GameObject> iconObj_;
    double lastSentAt_ = -1e9;
    engine::RoutineHandle waitpoint_;
    bool listening_ = false;
    Callback<> dead_;
    Callback<std::string, std::int32_t, std::int64_t> used_;
    Callback<bool> operateSimple_;
};

}  // namespace game
