#pragma once
#include <memory>
#include <string>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game::protocol {
class User;
}

namespace game {

// The compact card of a player looked at from the rankings: flag, name, VIP, military rank, level,
// id, sign, score band, legion and skin, with follow and visit buttons.
class RankPersonWindow : public Window {
public:
    static constexpr const char* kName = "RankPersonWindow";

    engine::Ref<engine::ui::Image> countryImg, vipImg, militrayImg, rankImg, legionImg, skinImg;
    engine::Ref<engine::ui::Text> nameTx, lvTx, idTx, signTx, rankTx, legionNameAndLvTx, legionJobTx;
    std::string LegionDefaultSprite;
    engine::Ref<engine::GameObject> focusBtnObj;
    std::shared_ptr<protocol::User> watchUser;

    RankPersonWindow();
    void Awake() override { WindowLevel = 15; }
    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void justShow() override {}
    void noChangeShow() override {}
    void ChangeShowHigh() override { playAnimation(AnimatNameIn); }
    void ChangeShowEqual() override { playAnimation(AnimatNameIn); }
    void justHidden(engine::GameObject*) override {}
    void ChangeOpenOtherHigh(engine::GameObject*) override { playAnimation(AnimatNameOut); }
    void NochangeOpenOther(engine::GameObject*) override {}
    void ChangeOpenOtherEqual(engine::GameObject*) override { playAnimation(AnimatNameOut); }

    void updateWatchUserInfo();
    void FocusUpdate();
    void skinUpdate();
    void CloseWindow();
    // Follows the watched player; the button stays disabled until the application is answered.
    void ApplyBtn();
    void PersonBtn();

    static void describe(engine::TypeBuilder<RankPersonWindow>& t);

private:
    Callback<> focusUpdate_;
    bool listening_ = false;
};

}  // namespace game
