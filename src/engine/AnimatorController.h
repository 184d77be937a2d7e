#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationClip.h"

namespace engine {

// The states of a controller document that animators name instead of listing their own:
// `<shipped assets>/animators/<name>.json`, {"states": [{"name", "length" (seconds), "loop", "layer",
// "curves": [{"path", "type", "property", "keys": [[time, value], ...]}]}]}. One document serves every
// animator that names it; its clips are shared.
class AnimatorController {
public:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        int layer = 0;
    };

    // Read once per file; a missing or malformed document throws EngineError naming it.
    static std::shared_ptr<const AnimatorController> load(const std::string& name);
    static std::shared_ptr<const AnimatorController> parse(std::string_view text,
                                                           const std::string& document);

    const std::vector<State>& states() const { return states_; }

private:
    std::vector<State> states_;
};

}  // namespace engine
