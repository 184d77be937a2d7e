/*
 * Gives the screens short, null-tolerant access to player, configuration, texts, windows and
 * images. The readers fall back to null or 0 when there is no player or setting, and the setters
 * skip empty references, so callers need no checks of their own. Sprites arrive through a
 * callback, which may run after the row that asked for them is gone.
 */
#include "screens/team_match/TeamMatchUi.h"

#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "helpers/TankUtils.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "services/room_team/RoomTeam.h"
#include "ui/UIManager.h"

namespace game::team_match {

RoomTeam* roomTeam() {
    return RoomTeam::of(Player::current());
}

std::int32_t userLevel() {
    const Player* player = Player::current();
    return player && player->user ? player->user->lv() : 0;
}

std::int64_t userId() {
    const Player* player = Player::current();
    return player && player->user ? player->user->id() : 0;
}

std::int32_t configInt(std::string_view key) {
    const auto config = DataAccessor::instance().configGetData();
    // The key is checked before the row is read. A missing key and a stored 0 look the same to the
    // caller.
    if (!config || !config->rows().contains(key)) return 0;
    return HelperConversions::hlpObjectToInt(config->GetConfigInfo(key).configValue());
}

std::string text(std::string_view key) {
    return Localization::Get(key);
}

void openWindow(const std::string& name, const WindowParams* params) {
    UIManager::ShowRequest request;
    request.winType = WindowType::WT_WINDOW;
    request.tweenType = TweenType::ZOOM;
    request.showMask = true;
    request.pointwhere = true;
    UIManager::UIMShowWindow(name, params, request);
}

void notice(const std::string& localisedText) {
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), localisedText, false);
}

void inform(const std::string& message, const std::string& buttonKey, std::function<void()> action,
            bool closeButton) {
    WindowParams params{{"informtext", message},
                        {"btntext", Localization::Get(buttonKey)},
                        {"isUseAnimat", true},
                        {"IsCloseBtn", closeButton}};
    // An empty action leaves the "Method" key out altogether, so the window never receives a
    // callable that would throw when invoked.
    if (action) params.emplace("Method", std::move(action));
    UIManager::UIMShowInformWindow(params);
}

namespace {

// The callback holds its own Ref rather than a raw pointer, so it can tell on arrival that the
// image is gone. A null sprite changes nothing, and the image is enabled only after its new sprite
// is set.
TankUtils::SpriteCallback setOn(const engine::Ref<engine::ui::Image>& image) {
    return [target = engine::Ref<engine::ui::Image>(image)](const TankUtils::SpritePtr& sprite) {
        if (!target || !sprite) return;
        target->setSprite(sprite->name);
        target->setEnabled(true);
    };
}

}  // namespace

void loadSprite(const engine::Ref<engine::ui::Image>& image, const std::string& holder,
                const std::string& name) {
    // An empty name requests nothing and leaves the image's sprite and enabled state as they were,
    // so a reused row has to hide the image itself if that matters.
    if (name.empty()) return;
    TankUtils::tkuGetSpriteHolderRes(holder, name, setOn(image), false);
}

void loadFlag(const engine::Ref<engine::ui::Image>& image, const std::string& country) {
    TankUtils::tkuLoadFlag(country, setOn(image));
}

void setActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (auto* o = object.get()) o->SetActive(on);
}

void setText(const engine::Ref<engine::ui::Text>& label, const std::string& value) {
    if (auto* t = label.get()) t->setText(value);
}

}  // namespace game::team_match
