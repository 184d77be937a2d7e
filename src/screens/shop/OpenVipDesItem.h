#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ItemPanel;

// One VIP level: its badge, the experience it needs, its privilege lines and its gift (claimable,
// locked or claimed). A claim is sent once until the answer or 3 s have passed.
class OpenVipDesItem : public ObjectCache, public IPanelItem {
public:
    static constexpr const char* kLineTemplate = "Prefab/UI/Panel/VIPPowerItem";

    engine::Ref<ItemPanel> RewardItemPanel;
    engine::Ref<engine::ui::Text> CurVipText, CurVipNeedExpCount;
    engine::Ref<engine::ui::Image> CurVipIcon;
    engine::Ref<engine::GameObject> VipBagUnGetObj, VipBagLockObj, VipBagGetObj;
    std::int32_t curvipcount = 1;
    std::vector<std::pair<std::string, std::int64_t>> NameAndCountDate;

    // The level as an int.
    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void GetVipGag();
    void ShowVipBagContent();

    static void describe(engine::TypeBuilder<OpenVipDesItem>& t);

private:
    bool claimed() const;
    void pulse(bool on);
    engine::Routine pulseRoutine();

    engine::RoutineHandle pulse_;
};

// One privilege line of a VIP level: its label and its value.
class VIPPowerItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> Des, AddCount;

    // A (label, value) pair.
    void itemRefresh(const std::any& value) override;
    void objEnable() override;

    static void describe(engine::TypeBuilder<VIPPowerItem>& t);
};

}  // namespace game
