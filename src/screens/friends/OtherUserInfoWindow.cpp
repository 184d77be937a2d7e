#include "screens/friends/OtherUserInfoWindow.h"

#include "core/ClientConfig.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "protocol/account_items/user.h"
#include "screens/chat/WebAddress.h"
#include "screens/profile/PortraitIcon.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/social/SocialCaster.h"
#include "ui/UIManager.h"

namespace game {

using namespace team_match;

void OtherUserInfoWindow::open(const WindowParams* params) {
    Window::open(params);
    if (const auto& user = SocialCaster::socGetWatchUser()) uiwUpdateInfo(*user);
}

void OtherUserInfoWindow::uiwUpdateInfo(const protocol::User& user) {
    const std::string& nickname = user.nickname().value_or("");
    _userName = nickname.empty() ? user.name() : nickname;
    _userId = user.id();
    showPhoto(user.photo().value_or(""));
    if (auto* button = SendMsgBtn.get()) button->gameObject()->SetActive(_userId != userId());
    setText(userNameLabel, escapeMarkup(_userName));
    const std::string grade = "ui_rank_" + std::to_string(user.lv());
    setText(userLvLabel, text(grade));
    loadSprite(rankImg, "rank", grade);
    loadFlag(CityImg, user.country().value_or(""));
    setText(FightTotalLabel, std::to_string(user.join()));
    setText(FightKillLabel, std::to_string(user.record()));
    setText(FightAssistsLabel, std::to_string(user.help()));
    setText(FightDestoryLabel, std::to_string(user.die()));
    setText(FightKillWeekLabel, std::to_string(user.nrecord()));
}

void OtherUserInfoWindow::showPhoto(const std::string& photo) {
    auto* icon = imageIcon.get();
    if (!icon) return;
    // A photo is the name of a portrait sprite ("1", "2", ...); only a picture address is fetched, and
    // that only from the portrait hosts.
    if (!webHost(photo).empty())
        icon->setIcon(photo, "");
    else
        loadSprite(icon->image, ClientConfig::RES_KEY_UI_PORTRAIT, photo);
}

void OtherUserInfoWindow::ReturnBtn() {
    HelperGeneral::hlpPlyButtonSound();
    UIManager::UIMCloseWindow(windowName(), true, false);
}

void OtherUserInfoWindow::SendMsg() {
    HelperGeneral::hlpPlyButtonSound();
    const WindowParams params{{"Name", _userName}, {"Id", _userId}};
    openWindow("MessageReturnWindow", &params);
}

void OtherUserInfoWindow::describe(engine::TypeBuilder<OtherUserInfoWindow>& t) {
    t.inherit<Window>()
        .field("userNameLabel", &OtherUserInfoWindow::userNameLabel)
        .field("signatureLabel", &OtherUserInfoWindow::signatureLabel)
        .field("userLvLabel", &OtherUserInfoWindow::userLvLabel)
        .field("imageIcon", &OtherUserInfoWindow::imageIcon)
        .field("rankImg", &OtherUserInfoWindow::rankImg)
        .field("CityImg", &OtherUserInfoWindow::CityImg)
        .field("FightTotalLabel", &OtherUserInfoWindow::FightTotalLabel)
        .field("FightKillLabel", &OtherUserInfoWindow::FightKillLabel)
        .field("FightAssistsLabel", &OtherUserInfoWindow::FightAssistsLabel)
        .field("FightDestoryLabel", &OtherUserInfoWindow::FightDestoryLabel)
        .field("FightTotalWeekLabel", &OtherUserInfoWindow::FightTotalWeekLabel)
        .field("FightKillWeekLabel", &OtherUserInfoWindow::FightKillWeekLabel)
        .field("FightAssistsWeekLabel", &OtherUserInfoWindow::FightAssistsWeekLabel)
        .field("FightDestoryWeekLabel", &OtherUserInfoWindow::FightDestoryWeekLabel)
        .field("SendMsgBtn", &OtherUserInfoWindow::SendMsgBtn)
        .method("ReturnBtn", &OtherUserInfoWindow::ReturnBtn)
        .method("SendMsg", &OtherUserInfoWindow::SendMsg);
}

}  // namespace game
