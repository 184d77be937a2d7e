#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace game {

// Relays an animation event "method|argument" as a by-name message, to a receiver or up the tree;
// trigger contacts go up as "msgOnTriggerEnter" and "msgOnTriggerStay".
class GameObjectEventHelper : public engine::Component {
public:
    engine::Ref<engine::GameObject> eventRecevicer;

    void animationFinished(std::string eventKey);
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    static void describe(engine::TypeBuilder<GameObjectEventHelper>& t);
};

// Deactivates its own object (an animation's last event).
class Setactivefalse : public engine::Component {
public:
    void setactivefalse();
    static void describe(engine::TypeBuilder<Setactivefalse>& t) {
        t.method("setactivefalse", &Setactivefalse::setactivefalse);
    }
};

// Returns the parent's pooled object to the pool (the last event of a pooled pop-up's animation).
class FinishAniPop : public engine::Component {
public:
    void finishPlay();
    static void describe(engine::TypeBuilder<FinishAniPop>& t) {
        t.method("finishPlay", &FinishAniPop::finishPlay);
    }
};

}  // namespace game
