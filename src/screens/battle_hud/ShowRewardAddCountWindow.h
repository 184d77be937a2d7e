#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "screens/battle_hud/AddResultRewardItem.h"
#include "ui/Window.h"

namespace game {

class ItemPanel;

// Explains the percentage bonuses on the battle's experience and money: VIP level, a running activity
// for the scene, the legion's level and the seated drivers' skills.
class ShowRewardAddCountWindow : public Window {
public:
    static constexpr const char* kWindowName = "ShowRewardAddCountWindow";
    static constexpr const char* kRowTemplate = "Prefab/UI/Panel/AddResultRewardItem";

    engine::Ref<ItemPanel> resultAddItemPanel;

    ShowRewardAddCountWindow() { WindowLevel = 15; }
    void Awake() override { WindowLevel = 15; }

    void open(const WindowParams* params) override;
    void close(bool playTween) override { Window::close(playTween); }
    void CloseWindow();
    void ChangeOpenOtherHigh(engine::GameObject*) override { playAnimation(AnimatNameHid); }
    void ChangeOpenOtherEqual(engine::GameObject*) override { playAnimation(AnimatNameHid); }
    void NochangeOpenOther(engine::GameObject*) override {}
    void ChangeShowHigh() override { playAnimation(AnimatNameIn); }
    void ChangeShowEqual() override { playAnimation(AnimatNameIn); }
    void noChangeShow() override {}

    // The VIP bonus (experience, money) of level `vip` from the per-level lists; a level beyond the lists
    // takes their last entry, and a level below 1 has none.
    static std::pair<float, float> vipBonus(std::int32_t vip, const std::vector<std::string>& exp,
                                            const std::vector<std::string>& dollar);
    std::vector<AddResultRewardData> rows() const;

    static void describe(engine::TypeBuilder<ShowRewardAddCountWindow>& t);
};

}  // namespace game
