#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Callback.h"
#include "data/DataRewardBase.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "screens/results/WinGetItem.h"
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

// After a won team battle: every reward of the room's reward list as a card, a roulette over the cards
// not yet won that stops on the reward just received, and the two buy buttons for one more draw or all
// that remain, at the configured crystal prices.
class WinRewardWindow : public Window {
public:
    static constexpr const char* kWindowName = "WinRewardWindow";
    using Card = WinGetItem;
    static constexpr const char* kCardTemplate = "Prefab/UI/Panel/wingetItem";
    // Without the purchase's answer in this time, the buttons come back (the server refused it).
    static constexpr double kAnswerSeconds = 3.0;

    engine::Ref<ItemPanel> itemPanelIP;
    engine::Ref<engine::ui::Button> againBtn, allBtn, continueBtn;
    engine::Ref<engine::ui::Text> againBtnTx, allBtnTx;
    engine::Ref<engine::GameObject> againBtnObj, allBtnObj;
    bool canDestroy = true;
    int againCount = 0, allCount = 0, maxCount = 0;
    std::vector<RewardBaseData> rewardData;
    std::vector<Card*> wgis;
    bool isReverse = false;
    float changeSpeed = 0.5f, maxIntervalTime = 0.6f, minIntervalTime = 0.1f, allTime = 6,
          stopWindowTime = 15;
    int curIdx = 0;
    bool curGrow = true;
    int onceMaxCount = 0;
    bool isGrowTime = false;
    float durTime = 0;
    bool isBreak = false;
    std::vector<int> idxList;

    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void OpenAnimationFinished() override { UIRefresh(); }

    void UIRefresh();
    void BtnRefresh();
    void AgainBtn();
    void AllBtn();
    void ContinueBtn();
    void SelectRefresh(bool isAll);

    static void describe(engine::TypeBuilder<WinRewardWindow>& t);

private:
    void lockButtons(bool locked);
    void collectCards();
    void buy(int type, int price, int nextAgain, int nextAll);
    engine::Routine SelectAni();
    engine::Routine awaitAnswer(int againBefore, int allBefore);
    void step(bool forward);

    Callback<bool> updated_;
    engine::RoutineHandle roulette_, answer_;
    bool waitingAnswer_ = false;
};

}  // namespace game
