#pragma once
#include <any>
#include <cstdint>
#include <memory>

#include <glm/vec4.hpp>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

namespace game::protocol {
class RoomUser;
}

namespace game {

struct FightingResultItemData;

// What the four ranked rows of the result panes share: an invisible row for an empty place, the flag,
// rank icon, background and colours loaded once per member shown, and the add-friend control.
class FightingResultRankCell : public ObjectCache, public IPanelItem {
public:
    static constexpr glm::vec4 TEXT_COLOR_BLACK{0, 0, 0, 1};
    static constexpr glm::vec4 TEXT_COLOR_WHITE{1, 1, 1, 1};
    static constexpr glm::vec4 TEAM_TEXT_COLOR{177 / 255.0f, 236 / 255.0f, 236 / 255.0f, 1};
    static constexpr glm::vec4 ENEMY_TEXT_COLOR{214 / 255.0f, 147 / 255.0f, 152 / 255.0f, 1};
    static constexpr glm::vec4 FRIEND_MARK_COLOR{0, 159 / 255.0f, 236 / 255.0f, 1};
    static constexpr glm::vec4 ENEMY_MARK_COLOR{233 / 255.0f, 36 / 255.0f, 65 / 255.0f, 1};

    engine::Ref<engine::ui::Image> countryImg, rankImg, bg, groupMark, splitLine, focusImg;
    engine::Ref<engine::ui::Text> userName;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::ui::Button> focusBtn;
    glm::vec4 selfBg{1, 1, 1, 192 / 255.0f};
    glm::vec4 otherBg{0, 0, 0, 157 / 255.0f};
    std::int64_t lastUserId = 0;
    std::shared_ptr<protocol::RoomUser> userInfo;

    // The value must be a FightingResultItemData.
    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void OnDestroy() override;

    void FocusUpdate();
    void FocusBtn();
    virtual void setTextColor(glm::vec4 colour) = 0;

    template <class T>
    static void describeShared(engine::TypeBuilder<T>& t) {
        t.field("countryImg", &T::countryImg)
            .field("rankImg", &T::rankImg)
            .field("userName", &T::userName)
            .field("bg", &T::bg)
            .field("groupMark", &T::groupMark)
            .field("splitLine", &T::splitLine)
            .field("canvasGroup", &T::canvasGroup)
            .field("focusBtn", &T::focusBtn)
            .field("focusImg", &T::focusImg)
            .method("FocusBtn", &T::FocusBtn);
    }

protected:
    // What each cell shows on every refresh, before and after the new-member step.
    virtual void showEveryTime(const FightingResultItemData& data) {}
    virtual void showMember(const FightingResultItemData& data) = 0;
    // Whether the cell shows a rank icon, a friend control, and the pick-up colours.
    virtual bool hasRankIcon() const { return true; }
    virtual bool hasFriendControl() const { return true; }
    virtual bool pickColours() const { return false; }
    virtual void showNewMember(const protocol::RoomUser& member) {}
    // The own row's damage figure, when the room reported one, goes to the log.
    static void warnKillblood(const protocol::RoomUser& member);

private:
    void showColours(const protocol::RoomUser& member, bool own);
    void listen(bool on);
    bool listening_ = false;
};

}  // namespace game
