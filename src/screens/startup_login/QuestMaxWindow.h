#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class DataQuest;
class ItemPanel;

// The daily quests with their progress and claim buttons, the daily completion chest and the countdown
// to the next daily reset. The quest state is the quest service's; the window only reads it.
class QuestMaxWindow : public Window {
public:
    static constexpr const char* kWindowName = "QuestMaxWindow";
    static constexpr const char* kRowTemplate = "Prefab/UI/Panel/QuestItem";
    using Entry = std::pair<std::string, std::int32_t>;

    engine::Ref<ItemPanel> QuestList, ActiveList;
    engine::Ref<engine::GameObject> QuestObj, ActiveObj;
    engine::Ref<engine::ui::Image> QuestTipImage, ActiveTipImage;
    engine::Ref<engine::ui::Text> QuestTipText, ActiveTipText, NextTime, MoreRewardSliderText;
    std::string IsOnSprite, UnOnSprite;
    engine::Ref<engine::GameObject> needjusthidobjs, GetMoreRewardBtn, UnGetMoreRewardObj;
    engine::Ref<engine::Transform> box;
    engine::Ref<engine::ui::Slider> MoreRewardSlider;

    std::vector<Entry> datas;
    std::string CurTipName;
    float waitfortime = 1;
    std::string morerewordquestid;
    bool cangetmorereward = false;

    QuestMaxWindow() { WindowLevel = 15; }
    void Awake() override { WindowLevel = 15; }

    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void ChangeOpenOtherHigh(engine::GameObject* opening) override;
    void ChangeOpenOtherEqual(engine::GameObject* opening) override;
    void NochangeOpenOther(engine::GameObject*) override {}
    void ChangeShowHigh() override;
    void ChangeShowEqual() override;
    void noChangeShow() override {}

    void TipChange(const std::string& tab);
    void refreshQuestUI();
    void refreshOverTimeRequest();
    void GetMoreRewardMethod();
    void ReturnBtn();
    void ClickTipSound();
    void PlayButtonSound();

    // The list of the daily quests: finished unclaimed first, then the unfinished "daily" ones from the
    // highest ratio down, then the other daily show types likewise, then the claimed ones (progress -1).
    // Ids without a table row and hidden ids are left out; a claimed id is listed only as claimed.
    static std::vector<Entry> orderDailyQuests(const std::map<std::string, std::int32_t>& progress,
                                               const std::vector<std::string>& claimed,
                                               const DataQuest& quests,
                                               const std::vector<std::string>& hidden);

    static void describe(engine::TypeBuilder<QuestMaxWindow>& t);

private:
    void _morerewardRefresh();
    engine::Routine reducetime();
    engine::Routine chestPulse();
    void showHidden(bool on);

    Callback<> questChanged_, timeChanged_;
    engine::RoutineHandle countdown_, pulse_;
};

}  // namespace game
