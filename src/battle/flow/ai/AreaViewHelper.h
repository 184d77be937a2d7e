#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Engine.h"

namespace game {

// Which room members the local player's side sees: detected (within some teammate's view range) and in
// view (detected with a clear line of sight). Recomputed at most once per `waitTime` of game time; the
// minimap shows only detected members. The sets belong to the running engine.
class AreaViewHelper {
public:
    // Every layer but 2 (ignore-ray), 9 (the player's own tank), 13, 14 (tank colliders) and 15
    // (buildings): only the scenery blocks a line of sight.
    static constexpr int kSightLayerMask = ~((1 << 2) | (1 << 9) | (1 << 13) | (1 << 14) | (1 << 15));

    struct State : engine::Facility {
        explicit State(engine::Engine&) {}
        std::vector<std::int64_t> userInDetection;  // may hold an id more than once
        std::vector<std::int64_t> userInViews;
        glm::vec3 offsetHeight{0.0f, 0.15f, 0.0f};  // added to both ends of every sight ray
        float nextUpdateTime = 0;                   // game clock of the next allowed recomputation
        float waitTime = 0.5f;
    };
    // The running engine's sets.
    static State& state() { return engine::Engine::current().facility<State>(); }
    static const std::vector<std::int64_t>& userInDetection() { return state().userInDetection; }
    static const std::vector<std::int64_t>& userInViews() { return state().userInViews; }
    static bool isDetected(std::int64_t id);
    static bool isInView(std::int64_t id);

    // Recomputes both sets when due.
    static void UpdatePlayerView();
    // Adds what one viewer of the local team contributes, looking at every id of `ids`.
    static void _UpdateView(std::int64_t viewerId, const std::vector<std::int64_t>& ids);
};

}  // namespace game
