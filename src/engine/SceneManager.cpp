/*
 * Loads a level in two stages: the name is checked and the document parsed and built into inactive
 * objects, and later a switch destroys the old objects and activates the new ones. LoadScene
 * outside a frame switches at once; other loads wait in the engine's single pending slot, which an
 * end-of-frame system empties. Since building comes first, a name or document that throws leaves
 * both the running level and a load already queued as they were.
 */
#include "engine/SceneManager.h"

#include <algorithm>
#include <functional>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <optional>
#include <vector>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/GameObject.h"
#include "engine/SceneDocument.h"
#include "engine/Transform.h"

namespace engine {
namespace {

struct LoadOperation : AsyncOperation {
    bool done = false;
    bool isDone() const override { return done; }
};

struct PendingLoad {
    std::string name;
    SceneDocument::Staged staged;
    std::shared_ptr<LoadOperation> operation;
};

// Runs after the other end-of-frame systems, just before deferred destruction.
constexpr int kSwitchOrder = 1000;

struct SceneState : Facility {
    explicit SceneState(Engine& e) : engine(e) {
        engine.addSystem(
            FramePhase::EndOfFrame, [this] { switchPending(); }, kSwitchOrder);
    }

    void switchPending() {
        if (!pending) return;
        // The slot is emptied before the switch, so a load that a callback queues during it is
        // kept for a later run instead of being cleared. The reset is needed because a moved-from
        // optional still holds a value.
        PendingLoad load = std::move(*pending);
        pending.reset();
        switchTo(load);
    }

    void switchTo(PendingLoad& load) {
        // Collected first, since destroying objects changes the engine's root list. The staged
        // roots are already in that list, hence the check against keep. A Ref goes empty if
        // destroying one object takes another with it.
        std::vector<Ref<GameObject>> old;
        const auto keep = load.staged.roots();
        for (Transform* root : engine.roots()) {
            GameObject* go = root->gameObject();
            if (go->isDontDestroyOnLoad() || std::find(keep.begin(), keep.end(), go) != keep.end()) continue;
            old.emplace_back(go);
        }
        for (auto& go : old)
            if (go) engine.destroyImmediate(go.get());
        load.staged.activate();
        // Set after activation, so Awake and OnEnable of the new objects still read the previous
        // level's name, while OnLevelWasLoaded reads the new one.
        loaded = load.name;
        Debug::Log("Level loaded: " + loaded);
        std::vector<Ref<Component>> live;
        std::function<void(Transform*)> collect = [&](Transform* t) {
            // Nothing below an inactive object can be active in the hierarchy, so the whole branch
            // is left out.
            if (!t->gameObject()->activeInHierarchy()) return;
            for (auto& c : t->gameObject()->components()) live.emplace_back(c);
            for (Transform* child : t->children()) collect(child);
        };
        for (Transform* root : engine.roots()) collect(root);
        for (auto& ref : live)
            if (Component* c = ref.get())
                Engine::guarded(*c, "OnLevelWasLoaded", [c, this] { c->OnLevelWasLoaded(loaded); });
        releaseFreePages();
        if (load.operation) load.operation->done = true;
    }

    // The level left behind freed most of what it held, scattered through the heap: the pages left wholly
    // free go back to the system, so the memory a level keeps does not ratchet up with every level before.
    static void releaseFreePages() {
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    }

    Engine& engine;
    std::string folder;  // empty: the "scenes" folder of the shipped files
    std::string loaded;
    std::optional<PendingLoad> pending;
};

SceneState& state() {
    return Engine::current().facility<SceneState>();
}

// Scene names may come from scripts or data: they stay inside the scene folder.
void checkName(std::string_view name) {
    bool bad = name.empty() || name.front() == '/';
    std::size_t start = 0;
    // The bound is <= so that a trailing slash is caught: for "a/" start becomes 2, equal to the
    // size, and the last part is empty, which is bad. "a/b" passes; "a//b" and "a/../b" do not.
    while (!bad && start <= name.size()) {
        const auto slash = name.find('/', start);
        const auto part =
            name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        bad = part.empty() || part == "." || part == "..";
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    if (bad) throw EngineError("'" + std::string(name) + "' is not a valid scene name");
}

PendingLoad prepare(std::string_view name, std::optional<std::string_view> text = std::nullopt) {
    checkName(name);
    SceneState& s = state();
    const std::string folder = s.folder.empty() ? Application::streamingAssetsPath() + "/scenes" : s.folder;
    const auto document = text ? SceneDocument::parseScene(*text, std::string(name) + ".json")
                               : SceneDocument::loadScene(folder + "/" + std::string(name) + ".json");
    return PendingLoad{std::string(name), document.build(), nullptr};
}

// A queued load that another load replaces ends its wait, so no routine waits for ever.
void dropPending(SceneState& s) {
    if (s.pending && s.pending->operation) s.pending->operation->done = true;
    s.pending.reset();
}

void queue(PendingLoad load) {
    SceneState& s = state();
    // Must come before the assignment, which would overwrite the old operation without marking it
    // done.
    dropPending(s);
    s.pending = std::move(load);
}

std::shared_ptr<AsyncOperation> queueAsync(PendingLoad load) {
    auto operation = std::make_shared<LoadOperation>();
    load.operation = operation;
    queue(std::move(load));
    return operation;
}

}  // namespace

void SceneManager::setSceneFolder(std::string folder) {
    state().folder = std::move(folder);
}
const std::string& SceneManager::sceneFolder() {
    // Stays empty while the default folder is in use; prepare() works out that path on each load.
    return state().folder;
}
const std::string& SceneManager::loadedSceneName() {
    return state().loaded;
}

void SceneManager::LoadScene(std::string_view name) {
    PendingLoad load = prepare(name);
    if (Engine::current().inFrame()) return queue(std::move(load));
    // Otherwise a load queued earlier would replace this level at the end of the next frame.
    dropPending(state());
    state().switchTo(load);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return queueAsync(prepare(name));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             std::string_view document) {
    return queueAsync(prepare(name, document));
}

}  // namespace engine
