#include "play/PlayRunner.h"

#include <chrono>
#include <cmath>
#include <thread>

#include <glm/trigonometric.hpp>

#include "battle/flow/cameras/CameraSmoothFollow.h"
#include "battle/tanks/entity/Entity.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/PlayerAvatar.h"
#include "battle/tanks/entity/TankPlayer.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "engine/GameObject.h"
#include "engine/InputAxes.h"
#include "engine/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "play/PlayTyping.h"
#include "screens/battle_hud/BattlePVPPanel.h"

// The input steps: what the player's fingers and keys do, on the UI and on the battle's controls.
namespace game {

std::optional<bool> PlayRunner::runInput(const PlayStep& step) {
    const std::string& a = step.action;
    if (a == "axis") {
        engine::InputAxes::setAxis(step.axis, step.value);
        return true;
    }
    if (a == "key") {
        engine::ui::Input::current().key(engine::ui::keyByName(step.key));
        return true;
    }
    if (a == "touch") {
        auto& input = engine::ui::Input::current();
        const glm::vec2 at{step.touchX, step.touchY};
        if (step.touch == "down") {
            input.pointerDown(at);
        } else if (step.touch == "move") {
            input.pointerMove(at);
        } else if (step.touch == "up") {
            input.pointerUp(at);
        } else {
            // A player can press only what shows: with a `within` the step waits for that, as a wait does.
            engine::GameObject* target = engine::ui::find(step.path);
            if (!target || !engine::ui::clickable(*target)) {
                if (step.within) return false;
                fail(target ? step.path + " is inactive, hidden or covered: a player cannot press it"
                            : "no object at " + step.path);
                return false;
            }
            engine::ui::InputEvent click;
            click.kind = engine::ui::InputEvent::Kind::Click;
            click.text = step.path;
            input.push(std::move(click));
        }
        return true;
    }
    if (a == "stall") {
        // The frame takes that long, as on a slow phone: the next one catches up.
        std::this_thread::sleep_for(std::chrono::duration<double>(step.seconds));
        return true;
    }
    if (a == "teleport") {
        auto* tank = dynamic_cast<TankPlayer*>(PlayerAvatar::current());
        if (!tank) {
            fail("no tank of its own in the battle");
            return false;
        }
        engine::Transform* body = tank->transform();
        body->setPosition(body->position() + glm::vec3(step.dx, 0, step.dz));
        return true;
    }
    if (a == "fire-button") return pressFireButton(step.down);
    if (a == "aim") {
        // As a drag on the battle screen would, until that screen exists: the follow camera turns to
        // face the tank (or, `away`, to turn its back to it), and the turret follows the camera.
        EntityManager* registry = EntityManager::instance();
        const Entity* target = registry ? registry->getEntity(idOf(step.aim)) : nullptr;
        CameraSmoothFollow* follow = CameraSmoothFollow::instance;
        if (!target || !follow || !follow->CameraPoint) {
            fail("no follow camera or no tank " + step.aim + " to aim at");
            return false;
        }
        const glm::vec3 along =
            (target->transform()->position() - follow->CameraPoint->transform()->position()) *
            (step.away ? -1.0f : 1.0f);
        follow->lastQuaternion =
            engine::Transform::fromEuler({0, glm::degrees(std::atan2(along.x, along.z)), 0});
        return true;
    }
    if (a == "type") return typeInto(step);
    return std::nullopt;
}

// The battle panel's fire button pressed or released as a finger does: through its pointer events.
bool PlayRunner::pressFireButton(bool down) {
    auto* panelObject = engine::ui::find(kBattlePanelPath);
    auto* panel = panelObject ? panelObject->GetComponent<BattlePVPPanel>() : nullptr;
    engine::GameObject* button = panel ? panel->attackBtnObj.get() : nullptr;
    if (!button) {
        fail("no battle panel with a fire button");
        return false;
    }
    auto* trigger = button->GetComponent<engine::ui::EventTrigger>();
    // A finger lifts wherever the button went; only a press needs the button on the screen.
    if (!trigger || (down && !button->activeInHierarchy())) {
        fail("the battle panel's fire button is not shown");
        return false;
    }
    engine::ui::PointerEventData e;
    e.pointerPress = button;
    if (down)
        trigger->OnPointerDown(e);
    else
        trigger->OnPointerUp(e);
    return true;
}

bool PlayRunner::typeInto(const PlayStep& step) {
    engine::GameObject* go = engine::ui::find(step.path);
    auto* field = go ? go->GetComponent<engine::ui::InputField>() : nullptr;
    if (!field) {
        fail(go ? "no input field at " + step.path : "no object at " + step.path);
        return false;
    }
    if (!go->activeInHierarchy() || !field->IsInteractable()) {
        fail("the input field " + step.path + " takes no input");
        return false;
    }
    game::typeInto(*field, step.text);
    return true;
}

}  // namespace game
