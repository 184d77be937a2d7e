#pragma once
#include <cstdint>
#include <string>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class PortraitIcon;
namespace protocol {
class User;
}

// Another player's card, drawn from the player the last profile request brought back: name, picture,
// level grade, flag, fight statistics and a button that writes him a private message. It keeps what it
// showed when it opened and stays as it is while other windows open above it.
class OtherUserInfoWindow : public Window {
public:
    static constexpr const char* kWindowName = "OtherUserInfoWindow";

    engine::Ref<engine::ui::Text> userNameLabel, signatureLabel, userLvLabel;
    engine::Ref<PortraitIcon> imageIcon;
    engine::Ref<engine::ui::Image> rankImg, CityImg;
    engine::Ref<engine::ui::Text> FightTotalLabel, FightKillLabel, FightAssistsLabel, FightDestoryLabel;
    engine::Ref<engine::ui::Text> FightTotalWeekLabel, FightKillWeekLabel, FightAssistsWeekLabel,
        FightDestoryWeekLabel;
    engine::Ref<engine::ui::Button> SendMsgBtn;

    std::string _userName;
    std::int64_t _userId = 0;

    void open(const WindowParams* params) override;
    void justShow() override {}
    void justHidden(engine::GameObject*) override {}
    void uiwUpdateInfo(const protocol::User& user);
    // The portrait: a sprite of the portrait holder by name, or a picture address.
    void showPhoto(const std::string& photo);
    void ReturnBtn();
    void SendMsg();

    static void describe(engine::TypeBuilder<OtherUserInfoWindow>& t);
};

}  // namespace game
