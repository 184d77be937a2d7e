#pragma once
#include <any>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "screens/activity/SignInPaneWindow.h"
#include "ui/IPanelItem.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class ItemPanel;

// The level-up rewards page of the sign-in hub: the level quests with their rewards, each claimed once
// its level is reached.
class SignInLvUpWindow : public SignInPaneWindow {
public:
    engine::Ref<ItemPanel> lvupitems;
    std::function<void(bool)> noticemethod;

    SignInLvUpWindow();
    void open(const WindowParams* params) override;

    void showmethod() { listen(true); }
    void hidmethod() { listen(false); }
    void TapRefresh(const std::string& parameter);
    void uiRefresh();
    void noticeupdate();

    static void describe(engine::TypeBuilder<SignInLvUpWindow>& t);

private:
    void listen(bool on);

    Callback<> questUpdate_;
    bool listening_ = false;
};

// One level quest: the level, its rewards and its look (claimable, claimed or below the level).
class SigninLvUpItem : public ObjectCache, public IPanelItem {
public:
    static constexpr glm::vec4 colorwhite{1, 1, 1, 1};
    static constexpr glm::vec4 coloryellow{1, 0.9372549f, 0.4f, 1};
    static constexpr glm::vec4 colorgray{0.50980395f, 0.50980395f, 0.50980395f, 1};

    std::string CurAchievekey;
    engine::Ref<engine::ui::Text> levelcount;
    engine::Ref<ItemPanel> RewardItem;
    engine::Ref<engine::GameObject> HasDoneObj, CanGetRewardObj, UnCanGetRewardObj;
    std::vector<engine::Ref<engine::ui::Text>> whiteobjs, yellowobjs, grayobjs;

    SigninLvUpItem();
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    // A QuestInfo row.
    void itemRefresh(const std::any& value) override;
    void GetStateChangeUpdate();
    void GetRewardBtn();

    static void describe(engine::TypeBuilder<SigninLvUpItem>& t);

private:
    void listen(bool on);

    Callback<> questUpdate_;
    bool listening_ = false;
};

}  // namespace game
