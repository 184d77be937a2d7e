#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Clock.h"
#include "engine/Ref.h"
#include "engine/RoutineScheduler.h"
#include "engine/TickList.h"
#include "engine/TypeSlots.h"

namespace engine {

class Component;
class GameObject;
class Object;
class Transform;

// Points of the frame where facilities (input, physics, web and network polling, UI) run their work.
enum class FramePhase {
    Input,           // frame start, before any fixed step
    FixedStep,       // after the FixedUpdate callbacks of each fixed step (physics)
    PreUpdate,       // after the fixed steps, before Update (web and network polling)
    PostLateUpdate,  // after LateUpdate
    EndOfFrame,      // after end-of-frame routines, before deferred destruction
};

// Per-engine state of a facility (levels, physics, web requests); made on first use, gone with the engine.
class Facility {
public:
    virtual ~Facility() = default;
};

// The world and its frame loop: owns every object, runs the callbacks, routines, invokes and the
// facilities' systems. The newest live engine is the current one; game code reaches it through `current()`.
class Engine {
public:
    explicit Engine(Clock& clock = Clock::main());
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Throws EngineError when no engine runs.
    static Engine& current();
    static Engine* currentOrNull();

    Clock& clock() const { return clock_; }
    // The one way code outside the frame loop reads time: the current engine's clock, or the program's
    // main clock (which engines use by default) while no engine runs.
    static Clock& currentClock();

    // One frame: input systems, starts, fixed steps, pre-update systems, Update, invokes, routines,
    // LateUpdate, post-late-update systems, end-of-frame routines and systems, deferred destruction.
    void step();
    bool inFrame() const { return inFrame_; }
    // The most fixed steps one frame runs: those covering the clock's maximum delta time (17 at the
    // defaults of 1/3 s and 0.02 s).
    std::int64_t maximumFixedStepsPerFrame() const;

    using SystemId = std::uint64_t;
    // Systems of one phase run by ascending order, then in the order they were added.
    SystemId addSystem(FramePhase phase, std::function<void()> run, int order = 0);
    void removeSystem(SystemId id);

    // Facilities are destroyed in reverse order of creation, so one made while another was being made
    // (which it may use) outlives it. Each facility type has a slot number of its own, so finding one is an
    // index, not a lookup.
    template <class T>
    T& facility() {
        const std::size_t slot = TypeSlots<Facility>::of<T>();
        if (slot < facilitySlots_.size() && facilitySlots_[slot])
            return static_cast<T&>(*facilitySlots_[slot]);
        return makeFacility<T>(slot);
    }

    // Quit: OnApplicationQuit is sent at the end of the frame (at once outside a frame), then preferences
    // are saved and the engine stops stepping.
    void requestQuit();
    bool quitRequested() const { return quitRequested_; }
    bool hasQuit() const { return hasQuit_; }
    // Pause: OnApplicationPause is sent on a change, at the end of the frame (at once outside a frame).
    void setPaused(bool paused);
    bool paused() const { return paused_; }

    GameObject* createObject(std::string name, Transform* parent = nullptr, bool active = true);
    const std::vector<Transform*>& roots() const { return roots_; }
    std::size_t objectCount() const { return objects_.size(); }
    RoutineScheduler& routines() { return routines_; }

    void destroy(Object* object, double delay);
    void destroyImmediate(Object* object);

    // Invokes by method name (see Component::Invoke).
    void invoke(Component& target, std::string_view method, double delay, double rate);
    void cancelInvoke(const Component& target, std::string_view method);  // empty name: all
    bool isInvoking(const Component& target, std::string_view method) const;

    // Runs a component callback; an exception is logged, not passed on.
    static void guarded(Component& component, const char* callback, const std::function<void()>& call);

private:
    friend class Component;
    friend class GameObject;
    friend class Transform;

    struct System {
        SystemId id;
        FramePhase phase;
        int order;
        std::function<void()> run;
        bool removed = false;
    };
    struct PendingDestroy {
        Ref<Object> target;
        double due;
    };
    struct InvokeEntry {
        Ref<Component> target;
        std::string method;
        double due;
        double rate;  // <= 0: once
        bool cancelled = false;
    };

    void runSystems(FramePhase phase);
    void runPendingStarts();
    void runInvokes();
    void runDestroys();
    void tick(TickList list, void (Component::*callback)(), const char* name);
    // Puts the component in the tick list of each callback its type overrides, and takes it out.
    void registerTicking(Component* c);
    void unregisterTicking(Component* c);
    void compactTickLists();
    void queueStart(Component* c);
    void destroyComponentNow(Component* c);
    void destroyObjectNow(GameObject* go);
    void sendPause();
    void performQuit();
    void forEachLiveComponent(TickList list, const std::function<void(Component&)>& fn);

    // Kept out of line, so that finding a facility made before stays a few instructions.
    template <class T>
    [[gnu::noinline]] T& makeFacility(std::size_t slot) {
        auto made = std::make_unique<T>(*this);
        T& ref = *made;
        if (slot >= facilitySlots_.size()) facilitySlots_.resize(slot + 1, nullptr);
        facilitySlots_[slot] = &ref;
        facilities_.push_back(std::move(made));
        return ref;
    }

    Clock& clock_;
    bool inFrame_ = false;
    bool quitRequested_ = false, hasQuit_ = false;
    bool paused_ = false, pausePending_ = false;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    struct Ticking {
        std::vector<Component*> components;  // in order of registration; null where one left
        std::size_t holes = 0;
    };
    std::array<Ticking, kTickListCount> tickLists_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<InvokeEntry> invokes_;
    std::vector<System> systems_;
    SystemId nextSystemId_ = 1;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<Facility>> facilities_;  // in order of creation
    std::vector<Facility*> facilitySlots_;               // by slot number; null where none was made
};

}  // namespace engine
