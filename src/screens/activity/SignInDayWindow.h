#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Shadow;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ItemPanel;

// The continuous-login page of the sign-in hub: one row per configured day, claimed in order, one a day.
class SignInDayWindow : public Window {
public:
    engine::Ref<ItemPanel> SignInDaysItemPanel;
    std::vector<engine::Ref<engine::GameObject>> needjusthidobjs;
    std::function<void(bool)> noticementod;

    SignInDayWindow();
    void justShow() override {}
    void justHidden(engine::GameObject*) override {}
    void ChangeShowHigh() override;
    void ChangeOpenOtherHigh(engine::GameObject* opening) override;
    void OpenAnimationFinished() override {}

    void TapRefresh(const std::string& parameter);
    void showmethod() { listen(true); }
    void hidmethod() { listen(false); }
    void UIRefresh();
    void CloseWindowName(const std::string& closename);
    // The claim is one request for the whole page, whichever row sends it.

    static void describe(engine::TypeBuilder<SignInDayWindow>& t);

private:
    void listen(bool on);

    Callback<> activeUpdate_;
    bool listening_ = false;
};

// One login day: its rewards and its claim button, taken, claimable or locked.
class SignInDayItem : public ObjectCache, public IPanelItem {
public:
    enum class DayState { taken, claimable, locked };

    engine::Ref<engine::ui::Text> SignDayDes;
    engine::Ref<ItemPanel> RewardParts;
    engine::Ref<engine::ui::Button> signinBtn;
    engine::Ref<engine::ui::Text> signinText;
    std::string CanButtonSprite, CanNotButtonSprite;
    engine::Ref<engine::GameObject> HasSignInObj;
    std::pair<std::int32_t, std::string> curData;

    // The state of day `day` (from 1) given each day's taken mark and whether today's claim is made.
    static DayState stateOf(std::int32_t day, const std::vector<std::int32_t>& taken, bool claimedToday);

    SignInDayItem();
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    // A pair of the day number and the reward id.
    void itemRefresh(const std::any& value) override;
    void GetRewardResponse();
    void SignInBtn();

    static void describe(engine::TypeBuilder<SignInDayItem>& t);

private:
    void listen(bool on);

    Callback<> activeUpdate_;
    bool listening_ = false;
};

}  // namespace game
