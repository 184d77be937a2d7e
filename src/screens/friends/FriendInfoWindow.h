#pragma once
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// A player's information card: the card itself is the template's; its fight statistics, all time and
// this week, read 0.
class FriendInfoWindow : public Window {
public:
    static constexpr const char* kWindowName = "FriendInfoWindow";

    engine::Ref<engine::ui::Text> userNameLabel, signatureLabel, userLvLabel;
    engine::Ref<engine::ui::Image> OnlineStateImg, rankImg, CityImg;
    engine::Ref<engine::ui::Text> FightTotalLabel, FightKillLabel, FightAssistsLabel, FightDestoryLabel;
    engine::Ref<engine::ui::Text> FightTotalWeekLabel, FightKillWeekLabel, FightAssistsWeekLabel,
        FightDestoryWeekLabel;

    void open(const WindowParams* params) override;
    // Always zooms out, whatever the caller asked.
    void close(bool playTween) override;
    void uiwUpdateInfo();
    void CloseWindow();

    static void describe(engine::TypeBuilder<FriendInfoWindow>& t);
};

}  // namespace game
