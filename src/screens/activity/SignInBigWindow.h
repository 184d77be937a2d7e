#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ItemPanel;
class ScrollSelectControlV;
class SignInMonthItem;

// The month's sign-in state as the activity service holds it.
struct MonthSignState {
    std::int32_t hasSigninToday = 0;
    std::int32_t today = 1;  // today's day number, from 1
    std::vector<std::int32_t> signedDays;
    std::int32_t signedCount = 0;
    std::int32_t resignsLeft = 0;
    std::optional<std::string> rewardKey;  // suffix of this month's reward keys
    std::vector<std::int32_t> claimedExtras;
    std::int64_t crystal = 0;

    static MonthSignState read();
    bool isSigned(std::int32_t day) const;
};

// The monthly sign-in calendar of the sign-in hub: a cell per day with its reward, the signed days,
// today, VIP double badges, re-signs of missed days and the rewards for days signed in total. Today is
// signed by opening the page.
class SignInBigWindow : public Window {
public:
    using Notice = std::function<void(bool)>;

    engine::Ref<engine::GameObject> DaysParent;
    engine::Ref<engine::ui::Text> HasSignInDays, CanReSignInDays, ReSignInCost;
    engine::Ref<engine::ui::Button> ReSignInBtn;
    std::string enablebtn, disablebtn;
    engine::Ref<ScrollSelectControlV> scrollselectv;
    engine::Ref<ItemPanel> SigninRewards;
    std::vector<std::int32_t> hassignindaylist;
    std::vector<engine::Ref<engine::GameObject>> needjusthidobjs;
    Notice noticementod;

    SignInBigWindow();
    void open(const WindowParams* params) override;
    void justShow() override;
    void ChangeShowHigh() override;
    void justHidden(engine::GameObject* opening) override;
    void ChangeOpenOtherHigh(engine::GameObject* opening) override;

    void TapRefresh(const std::string& parameter);
    void showmethod() { listen(true); }
    void hidmethod() { listen(false); }
    void UIRefresh() { refreshFrom(MonthSignState::read()); }
    void HasSignIn() { signedFrom(MonthSignState::read()); }
    void RefreshRewardSign();
    void SignInBtnMethod(const MonthSignState& month);
    // The page's re-sign button: re-signs the earliest missed day as that day's own button does;
    // nothing when no day is missed.
    void ReSignFirstMissed();
    void ReturnBtn();
    void CloseWindowName(const std::string&) {}

    // The full refresh and the update after a reply, from a given month state.
    void refreshFrom(const MonthSignState& month);
    void signedFrom(const MonthSignState& month);
    // Sends a sign request (0: today) unless one is awaiting its answer.
    void sendSign(std::int32_t day);
    // The day cells, day 1 first.
    std::vector<SignInMonthItem*> cells() const;
    // Makes day cells from the cell template until there are `count`, named by day ("Day1", ...).
    void makeCells(std::size_t count);
    static constexpr const char* kCellTemplate = "Prefab/UI/Panel/SignInMonthItem";
    // The reward ids of the days and the VIP level of the days that carry the badge.
    static std::vector<std::string> dayRewards(const MonthSignState& month);
    static std::map<std::int32_t, std::int32_t> vipDays(const MonthSignState& month);
    static std::int64_t resignCost();

    static void describe(engine::TypeBuilder<SignInBigWindow>& t);

private:
    void listen(bool on);
    void counters(const MonthSignState& month);
    void scrollTo(std::int32_t today);
    engine::Routine SellectItemPlace(std::int32_t today);

    Callback<> activeUpdate_;
    bool listening_ = false;
};

}  // namespace game
