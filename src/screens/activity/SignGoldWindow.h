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
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "screens/activity/SignInPaneWindow.h"
#include "services/social/ActiveCaster.h"
#include "ui/IPanelItem.h"

namespace engine {
class Animator;
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class ItemPanel;

// The gold factory's reward of a day, as the server lists it.
using GoldReward = std::pair<std::string, ActiveCaster::RewardCount>;
using GoldRewards = std::vector<GoldReward>;

// One row of the gold factory: a day and its reward.
struct golditeminfo {
    std::int32_t day = 0;
    GoldReward rewardinfo;
};

// The gold factory page of the sign-in hub: one reward a day, today's claim, and the countdown to the
// next day's once today's is taken.
class SignGoldWindow : public SignInPaneWindow {
public:
    engine::Ref<engine::ui::Text> hasdoneday;
    engine::Ref<engine::GameObject> cangetbtnobj, hasgetbtnobj;
    engine::Ref<engine::ui::Text> nextopendes;
    engine::Ref<ItemPanel> golditems;
    std::function<void(bool)> noticementod;
    std::int32_t rewardmaxcount = 0;
    std::int64_t nextdaytime = 0;

    // The start of the server day after `nowMs` (server milliseconds): the next reward's time.
    static std::int64_t nextServerDay(std::int64_t nowMs);
    // The rows of the table's days with the server's rewards (empty rewards past the server's list).
    static std::vector<golditeminfo> rowsOf(std::int32_t days, const GoldRewards& rewards);

    SignGoldWindow();

    void showmethod() { listen(true); }
    void hidmethod() { listen(false); }
    void TapRefresh(const std::string& parameter);
    void GetReward();
    void goldRewardUpdate(const GoldRewards& rewards);
    void HasDoneBtnUpdate();

    static void describe(engine::TypeBuilder<SignGoldWindow>& t);

private:
    void listen(bool on);
    void _uiRefresh(const GoldRewards& rewards);
    bool writeCountdown();
    engine::Routine reducetime();

    Callback<> activeUpdate_;
    Callback<GoldRewards> goldReward_;
    engine::RoutineHandle countdown_;
    bool listening_ = false;
};

// One day of the gold factory: ready, locked or taken, and the opening animation after a claim.
class SignInGoldRewardItem : public ObjectCache, public IPanelItem {
public:
    std::int32_t curday = 0;
    GoldReward curreward;
    GoldRewards data_;
    engine::Ref<engine::GameObject> CanGetRewardObj, UnCanGetRewardObj, HasGetRewardObj;
    engine::Ref<engine::ui::Text> limitgetdes, hasrewarddes, hasrewardanimat;
    engine::Ref<engine::Animator> openanimat;

    // The reward popup's goods of a claim's list: counts of one id added up, each id's first lifetime.
    static std::vector<std::pair<std::string, std::pair<std::int32_t, std::int32_t>>> popupGoods(
        const GoldRewards& rewards);

    SignInGoldRewardItem();
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    // A golditeminfo.
    void itemRefresh(const std::any& value) override;
    void GetStateChangeUpdate();
    void SignGoldReward(const GoldRewards& rewards);
    void openovershowcallback();

    static void describe(engine::TypeBuilder<SignInGoldRewardItem>& t);

private:
    void listen(bool on);

    Callback<GoldRewards> goldReward_;
    bool listening_ = false;
};

}  // namespace game
