// Any text is a downloaded prefab (first byte even) or scene (odd): it must build into objects of the
// host's component types, which then live a frame, or be refused with the engine's error.
#include <memory>
#include <string_view>

#include "FuzzTarget.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/GameObject.h"
#include "engine/HostTypes.h"
#include "engine/SceneDocument.h"
#include "engine/TypeRegistry.h"

namespace {

engine::Engine& world() {
    static std::unique_ptr<engine::Engine> engine = [] {
        engine::Debug::setConsoleEnabled(false);
        engine::Clock::main().useManualTime(1767225600000);
        engine::registerHostTypes(engine::TypeRegistry::global());
        return std::make_unique<engine::Engine>();
    }();
    return *engine;
}

}  // namespace

FUZZ_TARGET(document) {
    if (size == 0) return 0;
    engine::Engine& engine = world();
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        const auto doc = data[0] % 2 ? engine::SceneDocument::parseScene(text, "fuzz.scene")
                                     : engine::SceneDocument::parsePrefab(text, "fuzz.prefab");
        auto staged = doc.build();
        const auto roots = staged.activate();
        engine::Clock::main().advance(0.5);
        engine.step();
        for (auto* root : roots)
            if (root) engine.destroyImmediate(root);
    } catch (const engine::EngineError&) {
    }
    engine.step();
    return 0;
}
