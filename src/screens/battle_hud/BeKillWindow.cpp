/*
 * Fills the window that shows who killed the player and offers a revive. open finds the killer's
 * id and passes it to KillerRefresh, which looks up the room member and calls UIrefresh; that
 * writes the killer's details and goes on to skinUpdate and revivePartRefresh, where the countdown
 * starts and the price is set against what the player owns. While the window is open, a camera
 * change runs the whole chain again with another id, and a skin event runs skinUpdate alone. close
 * ends the timer and both subscriptions.
 */
#include "screens/battle_hud/BeKillWindow.h"

#include <fmt/format.h>

#include "base/Services.h"
#include "battle/tanks/entity/Entity.h"
#include "battle/tanks/entity/EntityManager.h"
#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/ResourceService.h"
#include "core/Timer.h"
#include "core/TimerManager.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataEquip.h"
#include "data/DataItem.h"
#include "data/DataRoom.h"
#include "data/DataScore.h"
#include "data/DataSkin.h"
#include "data/EquipInfo.h"
#include "data/Localization.h"
#include "data/RoomInfo.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperRewards.h"
#include "helpers/HelperStanding.h"
#include "helpers/TankUtils.h"
#include "net/Player.h"
#include "protocol/room/room_records.h"
#include "protocol/room/room_tank.h"
#include "protocol/room/room_user.h"
#include "services/ModuleServices.h"
#include "services/room_team/RoomCaster.h"

namespace game {
namespace {

// Colour channels run from 0 to 1, so 44 of 255 becomes about 0.173. The float divisor matters: 44
// / 255 in integers is 0.
constexpr glm::vec4 kCaptionDark{44 / 255.0f, 44 / 255.0f, 44 / 255.0f, 1};
constexpr glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};

void show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

template <class T>
void show(const engine::Ref<T>& c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// Gives 0 when there is no current player or the player has no user yet.
std::int64_t ownId() {
    const Player* player = Player::current();
    return player && player->user ? player->user->id() : 0;
}

void setText(const engine::Ref<engine::ui::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}

// Leaves the button's picture alone when the sprite name is empty or the target graphic is missing
// or not an Image.
void buttonSprite(engine::ui::Button& button, const std::string& sprite) {
    if (auto* image = dynamic_cast<engine::ui::Image*>(button.targetGraphic()); image && !sprite.empty())
        image->setSprite(sprite);
}

// The killer from the open parameters: the battle screen passes the id, a play run its decimal text;
// without one it is whoever last killed the own tank.
std::int64_t killerOf(const WindowParams* params) {
    // any_cast on a pointer gives null for another type instead of throwing, so both forms can be
    // tried in turn. The type must match exactly: an id stored as a plain int is found by neither.
    // Text that does not parse falls through to the room's reveageId.
    if (params) {
        if (auto it = params->find("Killer"); it != params->end()) {
            if (const auto* id = std::any_cast<std::int64_t>(&it->second)) return *id;
            if (const auto* text = std::any_cast<std::string>(&it->second)) {
                if (const auto id = HelperConversions::parseLong(*text)) return *id;
            }
        }
    }
    return RoomCaster::instance ? RoomCaster::instance->reveageId : 0;
}

}  // namespace

// The two listeners are bound once and kept, so close can hand back the very ones that open
// registered.
BeKillWindow::BeKillWindow()
    : cameraChanged_(decltype(cameraChanged_)::bind(this, &BeKillWindow::KillerRefresh)),
      skinChanged_(decltype(skinChanged_)::bind(this, &BeKillWindow::skinUpdate)) {}

void BeKillWindow::open(const WindowParams* params) {
    Window::open(params);
    listenGameEvent(true, GameEvents::EVT_CHANGE_CAMERA_VIEW, cameraChanged_);
    listenGameEvent(true, GameEvents::EVT_SKIN_UPDATE, skinChanged_);
    // The killer's name is shown as it stands, never read as markup.
    if (KillerNameTx) KillerNameTx->setSupportRichText(false);
    killerId = killerOf(params);
    KillerRefresh(killerId);
    if (auto* resources = Services::current().find<ResourceService>()) resources->unloadUnusedAssets();
}

// The timer's callback holds this window's pointer, so the countdown has to end here or it would
// go on writing to a closed window. The base class is told false whatever playTween says.
void BeKillWindow::close(bool playTween) {
    stopCountdown();
    listenGameEvent(false, GameEvents::EVT_CHANGE_CAMERA_VIEW, cameraChanged_);
    listenGameEvent(false, GameEvents::EVT_SKIN_UPDATE, skinChanged_);
    Window::close(false);
}

// Tanks, player or AI, are looked up directly as room members. Other entities are tried as
// buildings, and a building with an owner counts for that owner: with controlby 42, member 42 is
// shown as the killer. When no member is found, killer is not replaced, and the display is
// refreshed all the same.
void BeKillWindow::KillerRefresh(std::int64_t id) {
    RoomCaster* room = RoomCaster::instance;
    EntityManager* entities = EntityManager::instance();
    Entity* entity = entities ? entities->getEntity(id) : nullptr;
    if (entity && room) {
        const std::string type = entity->chrGetType();
        if (type == "tank" || type == "aitank") {
            if (auto member = room->rmGetMember(id)) killer = member;
        } else if (auto building = room->building.get(id)) {
            bosskiller = building;
            if (building->controlby() > 0)
                if (auto member = room->rmGetMember(building->controlby())) killer = member;
        }
    }
    UIrefresh();
}

// Without a killer the details are skipped, but the revive part is still refreshed, so the player
// can come back either way.
void BeKillWindow::UIrefresh() {
    if (killer) {
        setText(KillerNameTx, killer->name());
        setText(KillerLvTx, fmt::format("LV. {0}", killer->lv()));
        if (VipIcon) {
            VipIcon->setColor(kWhite);
            const auto badge = HelperStanding::GetVipIconSprite(killer->vip());
            VipIcon->setEnabled(badge != nullptr);
            if (badge) VipIcon->setSprite(badge->name);
        }
        setText(VipLable, "");
        // The rank of the killer's season level; its icon shows once the sprite is at hand.
        try {
            // An exception in the rank lookup ends in a warning, so that the health, weapon and
            // revive parts below are still filled in.
            if (const auto rank = DataAccessor::instance().scoGetData()->ScoreGet(
                    HelperStanding::scoreIdGet(killer->termlv()))) {
                if (RankIconImg) {
                    const auto sprite = TankUtils::tkuGetLocalObjectHolderRes("", rank->scoreIcon);
                    RankIconImg->setEnabled(sprite != nullptr);
                    if (sprite) RankIconImg->setSprite(sprite->name);
                }
                setText(RankTx, Localization::Get(std::string_view(rank->scoreName)));
            }
        } catch (const std::exception& e) {
            engine::Debug::LogWarning(std::string("killer's rank not shown: ") + e.what());
        }
        // A nonzero calllv outranks the season level. This has to follow the block above, since it
        // overwrites the icon and title set there.
        if (killer->calllv() != 0) {
            if (RankIconImg) RankIconImg->setSprite("ui_goldcup");
            setText(RankTx, Localization::Get(std::string_view("ui_score_name_king")));
        }
        if (RoomCaster::instance) {
            if (auto tank = RoomCaster::instance->rmGetTank(killer->id()))
                setText(LifeValueTx, fmt::format("{0}/{1}", tank->curHealthpoint(),
                                                 HelperConversions::hlpTextForm(tank->healthpoint())));
        }
        const std::string weapon = killer->weapon();
        const auto equip =
            weapon.empty() ? nullptr : DataAccessor::instance().eqpGetData()->eqpGetEquip(weapon);
        if (equip) {
            if (SuperWeaponIconImg) {
                SuperWeaponIconImg->setSprite(equip->ckicon);
                SuperWeaponIconImg->setEnabled(true);
            }
            setText(SuperWeaponTx, fmt::format("{0}", Localization::Get(std::string_view(equip->name))));
        }
    }
    skinUpdate();
    revivePartRefresh();
}

// Also runs by itself on a skin event, which may come before a killer is known; hence the check on
// killer.
void BeKillWindow::skinUpdate() {
    auto* services = ModuleServices::current();
    const auto skins = DataAccessor::instance().skinGetData();
    if (!services || !skinBg || !killer) return;
    services->skinHandle.skinImageUpdate(skinBg.get(), skins ? skins->skinGet(killer->skin()) : nullptr,
                                         true);
}

// A nonzero _timerid means a count is running, and this guard keeps a camera change from
// restarting it. The start value is reborntime / 1000 less the time already lost before the window
// appeared: 10000 with a _showWindowLateTime of 2 starts at 8.
void BeKillWindow::startCountdown() {
    RoomCaster* room = RoomCaster::instance;
    if (_timerid != 0 || !room) return;
    show(rebornBtn, true);
    const auto row = DataAccessor::instance().roomGetData()->GetRoomInfo(room->roomno().value_or(""));
    _playAgainTime = (row ? row->reborntime / 1000 : 0) - static_cast<int>(_showWindowLateTime);
    setText(ReviveTime, std::to_string(_playAgainTime));
    const auto timer = Timer::create(
        1000,
        [this]() {
            // Counting from 8, eight ticks bring the number down to 0, and the ninth stops the
            // timer. Reaching zero sends no revive request; that is left to reviveBtn.
            if (_playAgainTime >= 1) {
                --_playAgainTime;
                setText(ReviveTime, std::to_string(_playAgainTime));
                return false;
            }
            setText(ReviveTime, "0");
            stopCountdown();
            return true;
        },
        1);
    _timerid = timer->timerId;
}

// Clearing the id makes a second call harmless, as when close follows a count that has already
// ended, and lets startCountdown begin again.
void BeKillWindow::stopCountdown() {
    if (_timerid == 0) return;
    TimerManager::tmmPopTimer(_timerid);
    _timerid = 0;
}

// startCountdown comes first because it turns rebornBtn on, and the branch without a price turns
// it off again; in the other order the button would end up visible. A player with free revives
// left gets label2 and the remaining count, and returns before any price is worked out.
void BeKillWindow::revivePartRefresh() {
    startCountdown();
    RoomCaster* room = RoomCaster::instance;
    const auto self = room ? room->rmGetMember(ownId()) : nullptr;
    auto* button = rebornBtn.get();
    if (self && self->viprelive() >= 1) {
        show(label1, false);
        show(label2, true);
        setText(freeCountTx,
                "( " +
                    fmt::format(fmt::runtime(Localization::Get(std::string_view("ui_reborn_free_count"))),
                                self->viprelive()) +
                    " )");
        if (button) buttonSprite(*button, CanButtonSprite);
        if (button) defaultSelectableObj = button->gameObject();
        resetDefaultSelected();
        return;
    }
    show(label1, true);
    show(label2, false);
    const auto& config = *DataAccessor::instance().configGetData();
    // The cost has three parts in fixed order: kind, item number and price. With fewer there is
    // nothing to charge, so the button is hidden.
    const std::vector<std::string> cost = config.dtcGetRebornCost();
    if (cost.size() < 3) {
        show(rebornBtn, false);
        return;
    }
    const int kind = HelperConversions::hlpObjectToInt(cost[0]);
    const std::string& itemno = cost[1];
    const int price = HelperConversions::hlpObjectToInt(cost[2]);
    std::int64_t owned = 0;
    std::string icon;
    auto* services = ModuleServices::current();
    if (kind == kReviveKindItem) {
        icon = DataAccessor::instance().itmGetData()->datGetItemIcon(itemno).value_or("");
        if (!services) return;
        const auto item = services->itmHandle.itmGetItem(itemno);
        owned = item ? item->total() : 0;
    } else if (kind >= 1 && kind <= 3) {
        // Kinds count from 1 and the array from 0, so kind 2 in this branch gives currencies[1],
        // "crystal". The bundle and description that the helper fills in are not used.
        static const char* const currencies[] = {"dollar", "crystal", "medal"};
        const std::string key = currencies[kind - 1];
        owned = services ? services->eccHandle.eccGetValue(key) : 0;
        std::string bundle;
        std::optional<std::string> iconName, des;
        HelperRewards::GetUnKnowIdResourceAndDes(key, price, 0, bundle, iconName, des);
        icon = iconName.value_or("");
    }
    if (iconCostTypeImg && !icon.empty()) iconCostTypeImg->setSprite(icon);
    setText(ReviveCost, std::to_string(price));
    // Owning exactly the price is enough: 20 of 20 passes, 19 does not. This one result drives the
    // button, the notice, the colours and the default selection, so they cannot disagree.
    const bool affordable = owned >= price;
    if (button) button->setInteractable(affordable);
    show(canntBuyTx, !affordable);
    if (button) buttonSprite(*button, affordable ? CanButtonSprite : CanNotButtonSprite);
    if (reborntext) {
        reborntext->setColor(affordable ? kCaptionDark : kWhite);
        if (auto* shadow = reborntext->gameObject()->GetComponent<engine::ui::Shadow>())
            shadow->setEnabled(affordable);
    }
    // The price reads as the caption does on the button; greyed out with it.
    if (ReviveCost) ReviveCost->setColor(affordable ? kCaptionDark : kGrey);
    // When the price is out of reach the default selection is cleared, so it does not rest on a
    // disabled button. Both sides name the Ref type because the conditional needs a common one.
    defaultSelectableObj = affordable && button ? engine::Ref<engine::GameObject>(button->gameObject())
                                                : engine::Ref<engine::GameObject>();
    resetDefaultSelected();
}

// Sends the request and leaves the window open; closing it is not done here. Without a room only
// the click sound plays.
void BeKillWindow::reviveBtn() {
    HelperGeneral::hlpPlyButtonSound();
    if (!RoomCaster::instance) return;
    RoomCaster::instance->sevRoomRebornRequest();
}

// Lists the widgets, sprite names and click handler that are reached by name. State worked out
// while running, such as killer and _timerid, is left out.
void BeKillWindow::describe(engine::TypeBuilder<BeKillWindow>& t) {
    t.inherit<Window>()
        .field("KillerNameTx", &BeKillWindow::KillerNameTx)
        .field("KillerLvTx", &BeKillWindow::KillerLvTx)
        .field("RankTx", &BeKillWindow::RankTx)
        .field("LifeValueTx", &BeKillWindow::LifeValueTx)
        .field("SuperWeaponTx", &BeKillWindow::SuperWeaponTx)
        .field("VipLable", &BeKillWindow::VipLable)
        .field("VipIcon", &BeKillWindow::VipIcon)
        .field("RankIconImg", &BeKillWindow::RankIconImg)
        .field("SuperWeaponIconImg", &BeKillWindow::SuperWeaponIconImg)
        .field("skinBg", &BeKillWindow::skinBg)
        .field("rebornBtn", &BeKillWindow::rebornBtn)
        .field("reborntext", &BeKillWindow::reborntext)
        .field("ReviveCost", &BeKillWindow::ReviveCost)
        .field("ReviveTime", &BeKillWindow::ReviveTime)
        .field("canntBuyTx", &BeKillWindow::canntBuyTx)
        .field("freeCountTx", &BeKillWindow::freeCountTx)
        .field("iconCostTypeImg", &BeKillWindow::iconCostTypeImg)
        .field("label1", &BeKillWindow::label1)
        .field("label2", &BeKillWindow::label2)
        .field("CanButtonSprite", &BeKillWindow::CanButtonSprite)
        .field("CanNotButtonSprite", &BeKillWindow::CanNotButtonSprite)
        .method("reviveBtn", &BeKillWindow::reviveBtn);
}

}  // namespace game
