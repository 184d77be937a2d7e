#include <algorithm>

#include "battle/flow/ai/AITankPlayer.h"
#include "battle/tanks/chassis/ChassisController.h"
#include "battle/tanks/entity/Entity.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/model/TankRender.h"
#include "core/ProperyCacheConfig.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/Vibration.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "net/GameNet.h"
#include "play/PlayCapture.h"
#include "play/PlayContext.h"
#include "play/PlayMinimapState.h"
#include "play/PlayRunner.h"
#include "protocol/account_items/item.h"
#include "protocol/account_items/user.h"
#include "protocol/room/room_tank.h"
#include "protocol/room/room_user.h"
#include "resources/PaperdollCaster.h"
#include "screens/garage/GaragePanel.h"
#include "services/ModuleServices.h"
#include "ui/LoadLevelPanel.h"
#include "ui/PropertyBindCacheMgr.h"
#include "ui/UIManager.h"

// The expectations: the state a step checks, of the room, the screen, a scene object and the battle.
namespace game {
namespace {

using State = RoomCaster::RoomState;
using play::kArrival;
using play::kSent;
using play::services;

const char* stateName(State s) {
    switch (s) {
        case State::NONE:
            return "NONE";
        case State::WAIT_DISTRIBUTE:
            return "WAIT_DISTRIBUTE";
        case State::WAIT_IN:
            return "WAIT_IN";
        case State::IN:
            return "IN";
        case State::OVER:
            return "OVER";
        case State::INVALID:
            return "INVALID";
    }
    return "?";
}

// birth or the moves handed to the runner), and what an entity on it wears and how its chassis looks.
void objectState(const std::string& name, const PlayTanks::Tank* tank, PlayEvent& now) {
    engine::GameObject* go =
        name.find('/') == std::string::npos ? engine::GameObject::Find(name) : engine::ui::find(name);
    now.fields.emplace_back("found", go != nullptr);
    if (!go) return;
    now.fields.emplace_back("active", go->activeInHierarchy());
    if (const auto* label = go->GetComponent<engine::ui::Text>())
        now.fields.emplace_back("text", label->text());
    else if (const auto* field = go->GetComponent<engine::ui::InputField>())
        now.fields.emplace_back("text", field->text());
    if (const auto* selectable = go->GetComponent<engine::ui::Selectable>())
        now.fields.emplace_back("interactable", selectable->IsInteractable());
    if (const auto* slider = go->GetComponent<engine::ui::Slider>())
        now.fields.emplace_back("fill", double{slider->value()});
    // The picture an image shows, and how much of an object its own group lets through.
    if (const auto* image = go->GetComponent<engine::ui::Image>())
        now.fields.emplace_back("sprite", image->sprite());
    if (const auto* group = go->GetComponent<engine::ui::CanvasGroup>())
        now.fields.emplace_back("alpha", double{group->alpha()});
    // A UI object at a zero scale is not drawn.
    now.fields.emplace_back("scale", double{go->transform()->localScale().x});
    const glm::vec3 at = go->transform()->position();
    const float yaw = go->transform()->eulerAngles().y;
    now.fields.emplace_back("x", double{at.x});
    now.fields.emplace_back("y", double{at.y});
    now.fields.emplace_back("z", double{at.z});
    now.fields.emplace_back("yaw", double{yaw});
    if (tank) {
        now.fields.emplace_back("dx", double{at.x - tank->originX});
        now.fields.emplace_back("dz", double{at.z - tank->originZ});
        now.fields.emplace_back("record-dx", double{at.x - tank->x});
        now.fields.emplace_back("record-dz", double{at.z - tank->z});
    }
    if (auto* entity = go->GetComponent<Entity>()) {
        now.fields.emplace_back("hidden", entity->isHideModel());
        // Whether this client runs the computer tank's intelligence.
        if (const auto* computer = dynamic_cast<const AITankPlayer*>(entity))
            now.fields.emplace_back("ai", computer->mAIEnable);
        std::vector<std::string> shown;
        if (const auto* paperdoll = entity->chmGetPaperdollHandle())
            for (const auto& recorded : paperdoll->modelPathToPartId())
                if (const std::string* path = paperdoll->spdGetModelPath(recorded.second))
                    shown.push_back(*path);
        std::sort(shown.begin(), shown.end());
        shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
        std::string models;
        for (const std::string& path : shown) models += (models.empty() ? "" : ",") + path;
        now.fields.emplace_back("models", models);
    }
    const auto* chassis = go->GetComponentInChildren<ChassisController>();
    if (!chassis) return;
    // The paint and tint as the first paintable material shows them.
    if (const auto* render = chassis->tankRender.get(); render && !render->detailKeys.empty())
        if (const auto found = render->materialMap.find(render->detailKeys.front());
            found != render->materialMap.end() && found->second) {
            // A paint given by name; one given as the image itself is left out.
            const std::string paint = found->second->GetTexture("_Detail");
            if (std::all_of(paint.begin(), paint.end(),
                            [](unsigned char c) { return c >= 0x20 && c < 0x7f; }))
                now.fields.emplace_back("paint", paint);
            now.fields.emplace_back("tint", double{found->second->GetColor("_Color").r});
        }
    if (const auto* animator = chassis->ChassisAnimator.get())
        now.fields.emplace_back("animation", animator->currentState());
}

// What the window manager shows: "window", the window a match asks for when it is stacked (else the
// stacked windows, bottom first), "panel", "loading" (whether a loading window shows, the scene-loading
// panel until its doors have opened: no touch reaches a screen until then) and "garage-ready" (the
// garage's entry has run to its end and no loading screen covers it).
void addScreenState(const std::vector<PlayStep::Match>& matches, PlayEvent& now) {
    const UIManager* m = UIManager::instance();
    if (!m) return;
    const auto& stack = m->windowStack;
    std::string window;
    for (const PlayStep::Match& match : matches)
        if (match.field == "window" && match.equals)
            if (const std::string wanted = textOf(*match.equals);
                std::find(stack.begin(), stack.end(), wanted) != stack.end() &&
                UIManager::UIMIsOpened(wanted))
                window = wanted;
    if (window.empty())
        for (const std::string& name : stack) window += (window.empty() ? "" : ",") + name;
    now.fields.emplace_back("window", window);
    now.fields.emplace_back("panel", m->currentPanel.value_or(""));
    const bool loading = m->currentLoading.has_value() || LoadLevelPanel::anyShowing();
    now.fields.emplace_back("loading", loading);
    now.fields.emplace_back("garage-ready", GaragePanel::windowReady && !loading);
}

}  // namespace

void PlayRunner::addRoomState(std::int64_t of, PlayEvent& now) const {
    const auto* s = services();
    const Player* player = Player::current();
    const auto user = player ? player->user : nullptr;
    now.fields.emplace_back("state", std::string(stateName(RoomCaster::roomState)));
    now.fields.emplace_back("level", engine::SceneManager::loadedSceneName());
    // Whether what the player sends goes to the local room instead of the servers.
    const GameNet* net = GameNet::instance();
    now.fields.emplace_back("offline", net && net->userOfflineSend);
    if (s) {
        now.fields.emplace_back("members", static_cast<std::int64_t>(s->room.users.ids().size()));
        std::int64_t enemies = 0;
        for (const auto& [id, member] : s->room.users.entries())
            if (member->teamid() != s->room.RumGetPlayerTeamId()) ++enemies;
        now.fields.emplace_back("enemies", enemies);
        now.fields.emplace_back("us", std::int64_t{s->room.usScore});
        now.fields.emplace_back("them", std::int64_t{s->room.themScore});
        now.fields.emplace_back("mvp", s->room.mvpUserId);
        // The player's own experience as the room's end gave it.
        if (s->room.rod) now.fields.emplace_back("over-exp", s->room.rod->exp);
        if (const auto tank = s->room.rmGetTank(of)) {
            now.fields.emplace_back("hp", std::int64_t{tank->curHealthpoint()});
            now.fields.emplace_back("turret", tank->turretEquipno());
        }
    }
    if (ModuleServices* modules = ModuleServices::current()) {
        // The numbers of the player's items, in order.
        std::vector<std::string> numbers;
        for (const auto& item : modules->itmHandle.itmGetItems())
            if (item && item->itemno()) numbers.push_back(*item->itemno());
        std::sort(numbers.begin(), numbers.end());
        std::string items;
        for (const std::string& n : numbers) items += (items.empty() ? "" : ",") + n;
        now.fields.emplace_back("items", items);
    }
    // What came back refused, the volleys the room relayed and the bullets that went back to their pools.
    const auto count = [this](const char* kind, const char* cmd) {
        return static_cast<std::int64_t>(
            std::count_if(events_.begin(), events_.end(), [&](const PlayEvent& e) {
                const PlayValue* c = e.field("cmd");
                return e.kind == kind && (!cmd || (c && textOf(*c) == cmd));
            }));
    };
    now.fields.emplace_back("refusals", count(kArrival, "MSG_ROOM_EXCEPTION"));
    now.fields.emplace_back("bullet-hits", count("bullet-hit", nullptr));
    now.fields.emplace_back("fires", count("fire", nullptr));
    now.fields.emplace_back("sent-fires", count(kSent, "MSG_ROOM_FIRE"));
    now.fields.emplace_back("sent-hits", count(kSent, "MSG_ROOM_HIT"));
    now.fields.emplace_back("sent-pickups", count(kSent, "MSG_ROOM_TRIGGER"));
    bool stealth = false;
    PropertyBindCacheMgr::Get(std::string(ProperyCacheConfig::BATTLE_PLAYER_IS_STEALTH), stealth);
    now.fields.emplace_back("battle_player_is_stealth", stealth);
    if (EntityManager* registry = EntityManager::instance())
        now.fields.emplace_back("entities", static_cast<std::int64_t>(registry->getAllEntities().size()));
    if (!user) return;  // before the login
    // A level gained on the way spent its need: the gain counts it back (from a level known at the start:
    // a file played from the login began before any player).
    std::int64_t spent = 0;
    if (const auto config = DataAccessor::instance().configGetData(); config && lvAtStart_ > 0)
        for (std::int32_t lv = lvAtStart_; lv < user->lv(); ++lv) spent += config->dtcGetUserLevelUpExp(lv);
    now.fields.emplace_back("exp-gain", user->exp() + spent - expAtStart_);
    now.fields.emplace_back("dollar-gain", user->dollar() - dollarAtStart_);
}

bool PlayRunner::expect(const PlayStep& step, std::string& unmet) const {
    const std::int64_t of = idOf(step.text);
    PlayEvent now{"state", {}};
    addRoomState(of, now);
    addScreenState(step.matches, now);
    if (!step.object.empty()) {
        std::string name = step.object;
        if (const auto at = name.find("{id}"); at != std::string::npos)
            name.replace(at, 4, std::to_string(of));
        objectState(name, tanks_.tank(of), now);
    }
    // The screen is drawn only for a step that looks at it.
    const bool pixel = std::any_of(step.matches.begin(), step.matches.end(),
                                   [](const PlayStep::Match& m) { return m.field == "marker-pixel"; });
    addMinimapState(of, pixel, now);
    addCaptureState(now);
    now.fields.emplace_back("vibrations", std::int64_t{engine::Vibration::count()});
    if (matches(now, step.matches)) {
        print_("held: " + now.text());  // what the run saw, for whoever reads its output
        return true;
    }
    unmet = now.text();
    return false;
}

}  // namespace game
