#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <unordered_set>

#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/EngineError.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

namespace engine {
namespace {

// Engines alive, oldest first; the newest is the current one. A list rather than a link to the previous
// engine, so destroying engines in any order never leaves the current one pointing at a freed engine.
std::vector<Engine*> liveEngines;
constexpr double kTimeTolerance = 1e-9;

}  // namespace

// The clock is not reset here: a second engine on the same clock would turn back the time of the first.
Engine::Engine(Clock& clock) : clock_(clock), routines_(clock) {
    liveEngines.push_back(this);
}

Engine::~Engine() {
    // Callbacks run by the teardown reach this engine through current(), whichever engine is newest.
    std::erase(liveEngines, this);
    liveEngines.push_back(this);
    // Objects go first (their callbacks may still use facilities), then the facilities.
    while (!roots_.empty()) destroyObjectNow(roots_.back()->gameObject());
    while (!facilities_.empty()) {
        std::unique_ptr<Facility> last = std::move(facilities_.back());
        facilities_.pop_back();
        std::replace(facilitySlots_.begin(), facilitySlots_.end(), static_cast<Facility*>(last.get()),
                     static_cast<Facility*>(nullptr));
        last.reset();  // its destructor may still reach the facilities made before it
    }
    std::erase(liveEngines, this);
}

Engine& Engine::current() {
    if (liveEngines.empty()) throw EngineError("no engine is running");
    return *liveEngines.back();
}

Engine* Engine::currentOrNull() {
    return liveEngines.empty() ? nullptr : liveEngines.back();
}

Clock& Engine::currentClock() {
    return liveEngines.empty() ? Clock::main() : liveEngines.back()->clock_;
}

void Engine::guarded(Component& component, const char* callback, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Debug::write(LogType::Exception,
                     component.type().name + "." + callback + " on '" + component.name() + "': " + e.what());
    } catch (...) {
        Debug::write(LogType::Exception, component.type().name + "." + callback + " failed");
    }
}

void Engine::step() {
    if (hasQuit_) return;
    if (inFrame_) {
        Debug::LogError("Engine::step called from inside a frame");
        return;
    }
    inFrame_ = true;
    clock_.beginFrame();
    runSystems(FramePhase::Input);
    runPendingStarts();
    // The catch-up covers at most the clock's maximum delta time; at a large time scale the steps
    // beyond it are skipped, so the game slows down instead of one frame running hundreds of steps.
    const std::int64_t allowed = maximumFixedStepsPerFrame();
    if (const std::int64_t due = clock_.fixedStepsDue(); due > allowed) clock_.addFixedSteps(due - allowed);
    for (std::int64_t run = 0; run < allowed && clock_.fixedStepsDue() > 0; ++run) {
        clock_.addFixedSteps();
        clock_.setInFixedStep(true);
        tick(TickList::FixedUpdate, &Component::FixedUpdate, "FixedUpdate");
        runSystems(FramePhase::FixedStep);
        routines_.run(RoutineScheduler::Phase::FixedStep);
        clock_.setInFixedStep(false);
    }
    runSystems(FramePhase::PreUpdate);
    runPendingStarts();
    tick(TickList::Update, &Component::Update, "Update");
    runInvokes();
    routines_.run(RoutineScheduler::Phase::Frame);
    tick(TickList::LateUpdate, &Component::LateUpdate, "LateUpdate");
    runSystems(FramePhase::PostLateUpdate);
    routines_.run(RoutineScheduler::Phase::EndOfFrame);
    runSystems(FramePhase::EndOfFrame);
    runDestroys();
    if (pausePending_) sendPause();
    // A changed preference reaches disk within a second, in one write for a burst of changes.
    PlayerPrefs::SaveWhenDue(clock_.realtimeSinceStartup());
    compactTickLists();
    inFrame_ = false;
    if (quitRequested_) performQuit();
}

std::int64_t Engine::maximumFixedStepsPerFrame() const {
    const double steps = std::ceil(clock_.maximumDeltaTime() / clock_.fixedDeltaTime() - kTimeTolerance);
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(std::min(steps, 1e15)));
}

Engine::SystemId Engine::addSystem(FramePhase phase, std::function<void()> run, int order) {
    const SystemId id = nextSystemId_++;
    auto at = std::find_if(systems_.begin(), systems_.end(), [&](const System& s) {
        return s.phase > phase || (s.phase == phase && s.order > order);
    });
    systems_.insert(at, System{id, phase, order, std::move(run)});
    return id;
}

void Engine::removeSystem(SystemId id) {
    for (auto& s : systems_)
        if (s.id == id) s.removed = true;
}

void Engine::runSystems(FramePhase phase) {
    // By index: a system may add or remove systems while running.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        if (systems_[i].phase != phase || systems_[i].removed) continue;
        const SystemId id = systems_[i].id;
        auto run = systems_[i].run;
        try {
            run();
        } catch (const std::exception& e) {
            Debug::write(LogType::Exception, std::string("Frame system failed: ") + e.what());
        } catch (...) {
            Debug::write(LogType::Exception, "Frame system failed");
        }
        // Systems added ahead of this one shift it along; go on after it, or it would run again.
        while (systems_[i].id != id) ++i;
    }
    std::erase_if(systems_, [](const System& s) { return s.removed; });
}

void Engine::registerTicking(Component* c) {
    if (!c->receivesFrameCallbacks()) return;
    for (std::size_t list = 0; list < kTickListCount; ++list) {
        if (!(c->type().tickLists & tickListBit(static_cast<TickList>(list)))) continue;
        auto& components = tickLists_[list].components;
        c->tickIndex_[list] = static_cast<std::uint32_t>(components.size());
        components.push_back(c);
    }
}

void Engine::unregisterTicking(Component* c) {
    for (std::size_t list = 0; list < kTickListCount; ++list) {
        std::uint32_t& index = c->tickIndex_[list];
        if (index == Component::kNotListed) continue;
        tickLists_[list].components[index] = nullptr;
        ++tickLists_[list].holes;
        index = Component::kNotListed;
    }
}

void Engine::compactTickLists() {
    for (std::size_t list = 0; list < kTickListCount; ++list) {
        Ticking& ticking = tickLists_[list];
        if (ticking.holes == 0) continue;
        std::erase(ticking.components, nullptr);
        for (std::size_t i = 0; i < ticking.components.size(); ++i)
            ticking.components[i]->tickIndex_[list] = static_cast<std::uint32_t>(i);
        ticking.holes = 0;
    }
}

void Engine::queueStart(Component* c) {
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    pendingStarts_.emplace_back(c);
}

void Engine::runPendingStarts() {
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i].get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->activeAndEnabled_) continue;  // queued again when enabled
        c->started_ = true;
        guarded(*c, "Start", [c] { c->Start(); });
    }
    pendingStarts_.clear();
}

void Engine::tick(TickList list, void (Component::*callback)(), const char* name) {
    const auto& components = tickLists_[static_cast<std::size_t>(list)].components;
    // By index: a callback may add components, which the list takes at its end.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i];
        if (!c || !c->activeAndEnabled_ || !c->started_) continue;
        try {
            (c->*callback)();
        } catch (const std::exception& e) {
            Debug::write(LogType::Exception,
                         c->type().name + "." + name + " on '" + c->name() + "': " + e.what());
        } catch (...) {
            // Anything escaping here would leave the engine inside this frame for good.
            Debug::write(LogType::Exception, c->type().name + "." + name + " on '" + c->name() + "' failed");
        }
    }
}

void Engine::forEachLiveComponent(TickList list, const std::function<void(Component&)>& fn) {
    std::vector<Ref<Component>> all;
    for (Component* c : tickLists_[static_cast<std::size_t>(list)].components)
        if (c && c->awoken_ && c->gameObject_->activeInHierarchy_) all.emplace_back(c);
    for (auto& ref : all)
        if (Component* c = ref.get()) fn(*c);
}

void Engine::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    pausePending_ = !pausePending_;  // a change and its reversal inside one frame cancel out
    if (!inFrame_ && pausePending_) sendPause();
}

void Engine::sendPause() {
    pausePending_ = false;
    const bool paused = paused_;
    forEachLiveComponent(TickList::ApplicationPause, [paused](Component& c) {
        guarded(c, "OnApplicationPause", [&c, paused] { c.OnApplicationPause(paused); });
    });
    // A paused application may be killed without a word: what it has set so far is kept.
    if (paused) PlayerPrefs::Save();
}

void Engine::requestQuit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    if (!inFrame_) performQuit();
}

void Engine::performQuit() {
    if (hasQuit_) return;
    forEachLiveComponent(TickList::ApplicationQuit, [](Component& c) {
        guarded(c, "OnApplicationQuit", [&c] { c.OnApplicationQuit(); });
    });
    PlayerPrefs::Save();
    hasQuit_ = true;
    Debug::Log("Application quit");
}

GameObject* Engine::createObject(std::string name, Transform* parent, bool active) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject* go = owned.get();
    go->storeIndex_ = objects_.size();
    go->activeSelf_ = active;
    objects_.push_back(std::move(owned));
    go->addComponent(std::make_unique<Transform>(), TypeRegistry::global().of<Transform>());
    Transform* t = go->transform_;
    t->parent_ = parent;
    t->siblings().push_back(t);
    go->refreshActive();
    return go;
}

void Engine::destroy(Object* object, double delay) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroying_) return;
        if (delay <= 0) go->destroyQueued_ = true;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->destroying_) return;
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError("Destroying a transform is not allowed; destroy its game object instead");
            return;
        }
        if (delay <= 0) c->destroyQueued_ = true;
    }
    pendingDestroys_.push_back({Ref<Object>(object), clock_.time() + std::max(0.0, delay)});
}

void Engine::destroyImmediate(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        destroyObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError("Destroying a transform is not allowed; destroy its game object instead");
            return;
        }
        destroyComponentNow(c);
    }
}

void Engine::runDestroys() {
    const double now = clock_.time() + kTimeTolerance;
    // By index: OnDestroy callbacks may queue more destruction, which this frame still carries out.
    for (std::size_t i = 0; i < pendingDestroys_.size(); ++i) {
        if (pendingDestroys_[i].due > now) continue;
        Object* target = pendingDestroys_[i].target.get();
        pendingDestroys_[i].target.reset();
        if (target) destroyImmediate(target);
    }
    std::erase_if(pendingDestroys_, [](const PendingDestroy& d) { return !d.target; });
}

void Engine::destroyComponentNow(Component* c) {
    if (c->destroying_) return;
    c->destroying_ = true;
    // OnDisable or OnDestroy may destroy the whole object at once, and this component with it.
    Ref<Component> alive(c);
    c->disableNow();
    if (alive && c->awoken_) guarded(*c, "OnDestroy", [c] { c->OnDestroy(); });
    if (!alive) return;
    routines_.stopAll(c);
    unregisterTicking(c);
    auto& list = c->gameObject_->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) {
        auto owned = std::move(*it);
        list.erase(it);
    }
}

void Engine::destroyObjectNow(GameObject* root) {
    if (root->destroying_) return;
    std::vector<Ref<GameObject>> tree;
    std::function<void(GameObject*)> collect = [&](GameObject* go) {
        if (go->destroying_) return;
        go->destroying_ = true;
        tree.emplace_back(go);
        for (Transform* child : go->transform_->children_) collect(child->gameObject_);
    };
    collect(root);
    auto eachComponent = [&](const std::function<void(Component*)>& fn) {
        for (auto& ref : tree) {
            GameObject* go = ref.get();
            if (!go) continue;
            std::vector<Ref<Component>> comps(go->components_.begin(), go->components_.end());
            for (auto& c : comps)
                if (c) fn(c.get());
        }
    };
    eachComponent([](Component* c) { c->disableNow(); });
    eachComponent([](Component* c) {
        if (c->awoken_) guarded(*c, "OnDestroy", [c] { c->OnDestroy(); });
    });
    eachComponent([this](Component* c) {
        c->destroying_ = true;
        routines_.stopAll(c);
        unregisterTicking(c);
    });
    // Detach the subtree, then free it deepest first (children may have been added by the callbacks).
    Transform* t = root->transform_;
    auto& siblings = t->siblings();
    std::erase(siblings, t);
    std::vector<GameObject*> doomed;
    std::function<void(GameObject*)> gather = [&](GameObject* go) {
        for (Transform* child : go->transform_->children_) gather(child->gameObject_);
        doomed.push_back(go);
    };
    gather(root);
    // Objects a callback moved out of the subtree are already marked and torn down: they go too, with
    // whatever now hangs below them, or they would stay behind half destroyed.
    std::unordered_set<GameObject*> gathered(doomed.begin(), doomed.end());
    for (auto& ref : tree) {
        GameObject* go = ref.get();
        if (!go || gathered.contains(go)) continue;
        Transform* moved = go->transform_;
        std::erase(moved->siblings(), moved);
        const std::size_t from = doomed.size();
        gather(go);
        gathered.insert(doomed.begin() + static_cast<std::ptrdiff_t>(from), doomed.end());
    }
    for (GameObject* go : doomed) {
        // Components the callbacks added to the doomed objects were not torn down with the rest.
        for (auto& c : go->components_)
            if (!c->destroying_) {
                routines_.stopAll(c.get());
                unregisterTicking(c.get());
            }
        const std::size_t index = go->storeIndex_;
        std::swap(objects_[index], objects_.back());
        objects_[index]->storeIndex_ = index;
        objects_.pop_back();  // frees the object and its components
    }
}

void Engine::invoke(Component& target, std::string_view method, double delay, double rate) {
    if (!target.type().findMethod(method)) {
        Debug::LogError("Trying to invoke method " + target.type().name + "." + std::string(method) +
                        " which is not registered");
        return;
    }
    invokes_.push_back(
        {Ref<Component>(&target), std::string(method), clock_.time() + std::max(0.0, delay), rate});
}

void Engine::cancelInvoke(const Component& target, std::string_view method) {
    for (auto& e : invokes_)
        if (e.target.get() == &target && (method.empty() || e.method == method)) e.cancelled = true;
}

bool Engine::isInvoking(const Component& target, std::string_view method) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) {
        return !e.cancelled && e.target.get() == &target && (method.empty() || e.method == method);
    });
}

void Engine::runInvokes() {
    const double now = clock_.time() + kTimeTolerance;
    for (std::size_t i = 0; i < invokes_.size(); ++i) {
        if (invokes_[i].cancelled || invokes_[i].due > now) continue;
        Component* target = invokes_[i].target.get();
        if (!target) {
            invokes_[i].cancelled = true;
            continue;
        }
        const std::string method = invokes_[i].method;
        if (invokes_[i].rate > 0)
            invokes_[i].due += invokes_[i].rate;
        else
            invokes_[i].cancelled = true;
        if (const MethodInfo* m = target->type().findMethod(method))
            guarded(*target, method.c_str(), [&] { m->call(*target, Argument{}); });
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled || !e.target; });
}

}  // namespace engine
