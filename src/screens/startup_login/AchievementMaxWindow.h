#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class DataQuest;
class ItemPanel;

// The player's achievement chains: each chain's current step with progress, stars, reward and claim; a
// finished step keeps its place while the player claims one after another; finished chains come last.
class AchievementMaxWindow : public Window {
public:
    static constexpr const char* kWindowName = "AchievementMaxWindow";
    static constexpr const char* kRowTemplate = "Prefab/UI/Panel/AchieveItem";
    using Entry = std::pair<std::string, std::int32_t>;

    engine::Ref<ItemPanel> AchieveList, AchieveWallList;
    engine::Ref<engine::ui::Text> StartCountText;
    engine::Ref<engine::GameObject> AchieveObj, AchieveWallObj;
    std::vector<Entry> AchieveDatas;
    std::vector<Entry> finishactivemap;

    AchievementMaxWindow() { WindowLevel = 25; }
    void Awake() override { WindowLevel = 25; }

    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void ChangeOpenOtherHigh(engine::GameObject*) override { playAnimation(AnimatNameHid); }
    void ChangeOpenOtherEqual(engine::GameObject*) override { playAnimation(AnimatNameHid); }
    void NochangeOpenOther(engine::GameObject*) override {}
    void ChangeShowHigh() override { playAnimation(AnimatNameIn); }
    void ChangeShowEqual() override { playAnimation(AnimatNameIn); }
    void noChangeShow() override {}

    void refreshAchieveUI();
    void ReturnBtn();

    // The entries to show: the finished steps of the last refresh in their places (each replaced by its
    // chain's next step once claimed), then the steps in progress by ratio, highest first, then the
    // finished chains (progress -1). `finishactivemap` carries the finished steps from one refresh on.
    static std::vector<Entry> orderAchievements(const std::map<std::string, std::int32_t>& progress,
                                                const std::vector<std::string>& claimed,
                                                const DataQuest& quests,
                                                const std::vector<std::string>& hidden,
                                                std::vector<Entry>& finishactivemap);

    static void describe(engine::TypeBuilder<AchievementMaxWindow>& t);

private:
    Callback<> questChanged_;
};

}  // namespace game
