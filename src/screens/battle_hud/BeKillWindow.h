#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

namespace protocol {
class RoomUser;
class RoomBuilding;
}  // namespace protocol

// Shown while the own tank is dead: who killed it, the countdown to the automatic respawn and the
// paid (or VIP-free) revive.
class BeKillWindow : public Window {
public:
    static constexpr const char* kWindowName = "BeKillWindow";
    static constexpr int kReviveKindItem = 4;

    engine::Ref<engine::ui::Text> KillerNameTx, KillerLvTx, RankTx, LifeValueTx, SuperWeaponTx, VipLable;
    engine::Ref<engine::ui::Image> VipIcon, RankIconImg, SuperWeaponIconImg, skinBg;
    engine::Ref<engine::ui::Button> rebornBtn;
    engine::Ref<engine::ui::Text> reborntext, ReviveCost, ReviveTime, canntBuyTx, freeCountTx;
    engine::Ref<engine::ui::Image> iconCostTypeImg;
    engine::Ref<engine::GameObject> label1, label2;
    std::string CanButtonSprite, CanNotButtonSprite;

    std::int64_t killerId = 0;
    std::shared_ptr<protocol::RoomUser> killer;
    std::shared_ptr<protocol::RoomBuilding> bosskiller;
    std::uint32_t _timerid = 0;
    int _playAgainTime = 0;
    float _showWindowLateTime = 1;

    BeKillWindow();

    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    bool onCancelTriggerFunc() override { return true; }

    void KillerRefresh(std::int64_t id);
    void UIrefresh();
    void skinUpdate();
    void revivePartRefresh();
    void reviveBtn();

    static void describe(engine::TypeBuilder<BeKillWindow>& t);

private:
    void startCountdown();
    void stopCountdown();
    // A revive sent waits for the birth that closes this window; a second click meanwhile sends nothing.
    Callback<std::int64_t> cameraChanged_;
    Callback<> skinChanged_;
};

}  // namespace game
