#pragma once
#include <any>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "services/room_team/RoomCaster.h"
#include "ui/IPanelItem.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

// A card of the win-reward roulette: the reward's icon and amount, its highlight, and whether it is won.
// It stands in for the result screens' card row until that row is in; the window names it in one place.
class WinRewardCard : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> countTx;
    engine::Ref<engine::GameObject> selectObj, getTx;
    bool isSelected = false;
    WinRewardData reward;

    // A WinRewardData.
    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    // Marks the card won when `isAll` or when it is the reward the room received last; whether it is won.
    bool itemSelect(bool isAll);

    static void describe(engine::TypeBuilder<WinRewardCard>& t);
};

}  // namespace game
