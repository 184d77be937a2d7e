/*
 * Builds game objects out of components, keeps their active state in step with their parents, and
 * finds or messages them through the transform tree. Adding a component wires it to its object
 * before any callback runs, and activity changes spread from an object to its children. Callbacks
 * can destroy or move objects at almost any point, so the loops that run them walk copied lists of
 * Refs and test each entry before use. Searches start from the roots of the current engine and see
 * active objects only.
 */
#include "engine/GameObject.h"

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/Transform.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("A game object's layer must be 0 to 31; '" + name_ + "' keeps layer " +
                        std::to_string(layer_) + " instead of " + std::to_string(layer));
        return;
    }
    if (layer == layer_) return;
    layer_ = layer;
    // The watcher hangs on the transform, so there is none to tell while the object has no
    // transform.
    if (PlacementWatcher* w = transform_ ? transform_->placementWatcher() : nullptr)
        w->placementChanged(*transform_);
}

GameObject* GameObject::Create(std::string name) {
    return Engine::current().createObject(std::move(name));
}

// Takes ownership of the component. Owner and type are set first because registration and the
// activation callbacks read them.
Component* GameObject::addComponent(std::unique_ptr<Component> component, const TypeInfo& type) {
    Component* c = component.get();
    c->gameObject_ = this;
    c->type_ = &type;
    if (auto* t = dynamic_cast<Transform*>(c)) {
        if (transform_) {
            // A specialised transform (a UI rect) takes the place of the plain one.
            t->takeOver(*transform_);
            // The plain transform sits at the front, since createObject adds it before anything
            // else. This assignment frees it, so takeOver has to come first. The state flags are
            // then set directly and the function returns early, without registering for ticks or
            // calling activate.
            components_.front() = std::move(component);
            transform_ = t;
            c->awoken_ = true;
            c->activeAndEnabled_ = activeInHierarchy_;
            return c;
        }
        transform_ = t;
    }
    components_.push_back(std::move(component));
    engine_->registerTicking(c);
    // Activation runs user callbacks that may free the component, after which the raw pointer must
    // not be returned.
    Ref<Component> added(c);
    if (activeInHierarchy_) c->activate();
    return added.get();  // null when its own Awake or OnEnable destroyed it at once
}

// Returns null for an unknown type name, as well as for a type that has no create function.
Component* GameObject::AddComponent(std::string_view typeName) {
    const TypeInfo* type = TypeRegistry::global().find(typeName);
    return type ? AddComponent(*type) : nullptr;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create) return nullptr;
    return addComponent(type.create(), type);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive();
}

// An object is active in the hierarchy when its own flag and its parent's hierarchy state are both
// set; a root needs only its own flag. Switching on a child below an inactive parent therefore
// changes nothing until the parent becomes active.
void GameObject::refreshActive() {
    const Transform* parent = transform_->parent_;
    const bool now = activeSelf_ && (parent ? parent->gameObject_->activeInHierarchy_ : true);
    if (now == activeInHierarchy_) return;  // then nothing below changes either
    // Stored before the callbacks run, so a nested SetActive compares against the new state.
    activeInHierarchy_ = now;
    Ref<GameObject> self(this);
    std::vector<Ref<Component>> comps(components_.begin(), components_.end());
    for (auto& ref : comps) {
        Component* c = ref.get();
        if (!c || c->destroying_) continue;
        if (now) {
            c->activate();
        } else {
            c->disableNow();
            // disableNow may have destroyed the component, hence the second test of the Ref.
            if (ref) engine_->routines().stopAll(c);
        }
        // A callback may have destroyed this very object; its members must not be touched after
        // that.
        if (!self) return;
    }
    std::vector<Ref<GameObject>> children;
    for (Transform* child : transform_->children_) children.emplace_back(child->gameObject_);
    // A child that a callback moved to another parent is skipped here, as its state no longer
    // depends on this object.
    for (auto& child : children)
        if (child && child->transform_->parent_ == transform_) child->refreshActive();
}

// Visits an object's own components before those of its children. A true result from visit ends
// the whole walk and is passed up to the caller; an inactive object cuts off its entire branch
// unless includeInactive is set.
bool GameObject::visitTree(bool includeInactive, const std::function<bool(Component*)>& visit) const {
    if (!includeInactive && !activeInHierarchy_) return false;
    for (auto& c : components_)
        if (visit(c.get())) return true;
    for (Transform* child : transform_->children_)
        if (child->gameObject_->visitTree(includeInactive, visit)) return true;
    return false;
}

// Starts with this object's own components and climbs to the root, whether or not the objects are
// active.
void GameObject::visitAncestors(const std::function<bool(Component*)>& visit) const {
    for (const Transform* t = transform_; t; t = t->parent_)
        for (auto& c : t->gameObject_->components_)
            if (visit(c.get())) return;
}

namespace {

// Active objects of the subtree, depth first; stops when `match` returns true.
GameObject* searchActive(Transform* t, const std::function<bool(GameObject&)>& match) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return nullptr;
    if (match(*go)) return go;
    for (Transform* child : t->children())
        if (GameObject* found = searchActive(child, match)) return found;
    return nullptr;
}

GameObject* searchRoots(const std::function<bool(GameObject&)>& match) {
    for (Transform* root : Engine::current().roots())
        if (GameObject* found = searchActive(root, match)) return found;
    return nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.find('/') == std::string_view::npos)
        return searchRoots([&](GameObject& go) { return go.name_ == nameOrPath; });
    // A slash was found above, so the view is not empty and front() is valid.
    if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    const auto slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    // "/A/B/C" gives first "A" and rest "B/C"; "/A" leaves rest empty, which selects the root
    // itself.
    const std::string_view rest = slash == std::string_view::npos ? "" : nameOrPath.substr(slash + 1);
    for (Transform* root : Engine::current().roots()) {
        if (root->name() != first) continue;
        Transform* t = rest.empty() ? root : root->Find(rest);
        // Several roots may share a name, so a missing or inactive match under one of them moves
        // the search on to the next.
        if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return searchRoots([&](GameObject& go) { return go.tag_ == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    searchRoots([&](GameObject& go) {
        if (go.tag_ == tag) out.push_back(&go);
        // Never reporting a match keeps the search going through all active objects.
        return false;
    });
    return out;
}

// Sets received but never clears it, so callers can share one flag across many objects. It is set
// before the call, so a method that throws still counts as a receiver.
void GameObject::callMessage(std::string_view method, const Argument& argument, bool& received) const {
    std::vector<Ref<Component>> comps(components_.begin(), components_.end());
    for (auto& ref : comps) {
        Component* c = ref.get();
        if (!c) continue;
        const MethodInfo* m = c->type().findMethod(method);
        if (!m) continue;
        received = true;
        Engine::guarded(*c, m->name.c_str(), [&] { m->call(*c, argument); });
    }
}

namespace {

void reportNoReceiver(std::string_view method, const GameObject& go, SendMessageOptions options) {
    if (options == SendMessageOptions::RequireReceiver)
        Debug::LogError("SendMessage " + std::string(method) + " has no receiver on '" + go.name() + "'");
}

}  // namespace

void GameObject::SendMessage(std::string_view method, const Argument& argument,
                             SendMessageOptions options) const {
    bool received = false;
    callMessage(method, argument, received);
    if (!received) reportNoReceiver(method, *this, options);
}

void GameObject::SendMessageUpwards(std::string_view method, const Argument& argument,
                                    SendMessageOptions options) const {
    bool received = false;
    std::vector<Ref<GameObject>> chain;
    // The chain is recorded before the first call, so a receiver that changes parents does not
    // alter who gets the message.
    for (const Transform* t = transform_; t; t = t->parent_) chain.emplace_back(t->gameObject_);
    for (auto& go : chain)
        if (go) go->callMessage(method, argument, received);
    if (!received) reportNoReceiver(method, *this, options);
}

void GameObject::BroadcastMessage(std::string_view method, const Argument& argument,
                                  SendMessageOptions options) const {
    bool received = false;
    std::vector<Ref<GameObject>> tree;
    std::function<void(const GameObject&)> collect = [&](const GameObject& go) {
        // Inactive descendants are left out with everything below them, but the starting object is
        // always included; if it is inactive itself, it is the only one to receive the message.
        if (!go.activeInHierarchy_ && &go != this) return;
        tree.emplace_back(const_cast<GameObject*>(&go));
        for (Transform* child : go.transform_->children_) collect(*child->gameObject_);
    };
    collect(*this);
    for (auto& go : tree)
        if (go) go->callMessage(method, argument, received);
    if (!received) reportNoReceiver(method, *this, options);
}

}  // namespace engine
