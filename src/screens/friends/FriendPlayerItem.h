#pragma once
#include <any>
#include <cstdint>
#include <string>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "services/social/SocialManager.h"
#include "ui/IPanelItem.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

// A row of the full friends window: the player's grade, rank, flag, name, id, level and strength, his
// place in the list, a friend button (apply, or remove a friend) and his profile.
class FriendPlayerItem : public ObjectCache, public IPanelItem {
public:
    static constexpr const char* kTemplate = "Prefab/UI/Panel/FriendPlayerItem";

    engine::Ref<engine::ui::Image> ScoreImage, MilitaryImage, city;
    engine::Ref<engine::ui::Text> ScoreName, NickName, UserId, UserLv, UserAttack, rankTx;
    engine::Ref<engine::GameObject> UIFocusBtnObj;
    engine::Ref<engine::ui::Button> UIFocusBtn;
    engine::Ref<engine::ui::Text> UIFocusBtnText;
    std::string DefalutIconSprite, DisableIconSprite;
    std::int64_t userid = 0;
    bool isNeedShowBtn = false;
    SocialPlayerType curitemtype = SocialPlayerType::Friend;

    FriendPlayerItem();
    // A FriendDataInfo.
    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void FocusUpdate();
    void onSetFocusStatus(bool isFocus);
    void FocusBtn();
    void WatchUser();

    static void describe(engine::TypeBuilder<FriendPlayerItem>& t);

private:
    void buttonLook(const std::string& sprite, const glm::vec4& colour, const char* labelKey);
    Callback<> focusChanged_;
};

}  // namespace game
