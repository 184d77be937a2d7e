#pragma once
#include <any>
#include <cstdint>
#include <string>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "services/room_team/RoomCaster.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// A cell of the win-reward pick window: one reward, lit up when it is the one the server granted.
class WinGetItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Image> iconImg;
    engine::Ref<engine::ui::Text> countTx, getTx;
    engine::Ref<engine::GameObject> selectObj, uieffectObj;
    bool isSelected = false;
    WinRewardData wrd;
    std::string type;
    std::int32_t count = 0;

    // The value must be a WinRewardData.
    void itemRefresh(const std::any& value) override;
    bool itemSelect(bool all);
    // Equal types and counts; a granted collectable letter counts as "collect". Neither reward changes.
    static bool isEqual(const WinRewardData& cell, const WinRewardData& granted);
    void objInit(const std::string& key) override;
    void objEnable() override;

    static void describe(engine::TypeBuilder<WinGetItem>& t);
};

}  // namespace game
