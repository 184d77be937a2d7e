#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "data/DataRewardBase.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "screens/shop/ShopIcons.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class RotationTween;

// The daily online-time wheel: counts down to the next spin, claims it, turns the wheel to the reward
// the server chose and shows it in the reward popup.
class TurntableWindow : public Window {
public:
    static constexpr const char* kName = "TurntableWindow";

    std::vector<engine::Ref<engine::ui::Image>> rewardicons;
    std::vector<engine::Ref<engine::ui::Text>> rewardcount;
    std::vector<engine::Ref<engine::ui::Image>> rewardyellow;
    std::vector<engine::Ref<engine::GameObject>> rewardobjs;
    engine::Ref<RotationTween> currotation;
    engine::Ref<engine::GameObject> CanPlayBtn, limittimepart, maxcountpart, ErrorObj;
    engine::Ref<engine::ui::Text> timetext, Des;

    bool canDestroy = true;
    bool iscanclose = true;
    std::vector<RewardBaseData> rewards;
    std::vector<std::int32_t> onlinerewardtimes;
    bool isresponse = false;
    std::string itemno;
    std::int32_t itemcount = 0, itemstar = 0, itemleft = 0;
    std::int32_t stopidx = 0;
    std::string rewarddata;

    TurntableWindow();
    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void justShow() override {}
    void noChangeShow() override {}
    void ChangeShowHigh() override;
    void ChangeShowEqual() override {}
    void justHidden(engine::GameObject* opening) override;
    void ChangeOpenOtherHigh(engine::GameObject* opening) override;
    void NochangeOpenOther(engine::GameObject*) override {}
    void ChangeOpenOtherEqual(engine::GameObject*) override {}

    void GetReward();
    void CloseWindow();
    void CloseNow();
    void pointerAnyWhere();
    void OnlineRewardBack(const std::string& data);
    void HidYellow(engine::GameObject* popup);
    void uiRefresh();
    void BtnDesRefresh();
    void IconRefresh();
    void RewardBack(const std::string& rewardinfo);
    void stopcallback();
    void hidreward();
    void showreward();

    // Seconds until the next spin unlocks, from the record and the server clock (truncated).
    std::int64_t secondsLeft() const;
    // The wheel's stop slot (from 1) that brings entry `i` of `n` under the pointer.
    static std::int32_t stopSlotOf(std::size_t i, std::size_t n);
    // The won reward "id_count_star_lifetime" split; fields that do not parse read 0.
    struct Won {
        std::string id;
        std::int32_t count = 0, star = 0, left = 0;
    };
    static Won parseWon(const std::string& text);

    static void describe(engine::TypeBuilder<TurntableWindow>& t);

private:
    engine::Routine runtime();
    engine::Routine reduceresponsedata();
    engine::Routine showinfo();
    engine::Routine replyWithoutReward();
    void showCountdown(std::int64_t seconds);
    void stop(engine::RoutineHandle& routine);
    void listen(bool on);

    engine::RoutineHandle runtime_, wait_, showinfo_, check_;
    std::vector<IconSlot> iconSlots_;
    bool spinning_ = false;
    Callback<std::string> onReward_;
    Callback<> onUpdate_;
};

}  // namespace game
