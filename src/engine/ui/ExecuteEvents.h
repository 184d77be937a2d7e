#pragma once
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine::ui {

// The object nearest `go` (itself first, then its ancestors) with an active handler H.
template <class H>
GameObject* handlerOf(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        for (auto& c : t->gameObject()->components())
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return t->gameObject();
    return nullptr;
}

// Sends to every active handler H on `go`; true when there was one. A handler's exception is logged.
template <class H, class F>
bool execute(GameObject* go, const char* name, F&& send) {
    if (!go) return false;
    std::vector<Ref<Component>> handlers;
    for (auto& c : go->components())
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) handlers.emplace_back(c.get());
    for (auto& h : handlers)
        if (Component* c = h.get(); c && c->isActiveAndEnabled())
            Engine::guarded(*c, name, [&] { send(*dynamic_cast<H*>(c)); });
    return !handlers.empty();
}

// Sends to the nearest object with a handler H; returns that object.
template <class H, class F>
GameObject* executeHierarchy(GameObject* go, const char* name, F&& send) {
    GameObject* target = handlerOf<H>(go);
    if (target) execute<H>(target, name, send);
    return target;
}

}  // namespace engine::ui
