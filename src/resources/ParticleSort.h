#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine

namespace game {

// Draws an effect above interface elements: its renderers on the sorting layer `sortName` at `sortIdx` + 1,
// and the listed graphics on canvases of their own one order above.
class ParticleSort : public engine::Component {
public:
    std::vector<engine::Renderer*> renders;
    bool curIsUI = false;
    std::string sortName = "UI";
    int sortIdx = 3;
    std::vector<engine::Ref<engine::GameObject>> parList;

    void Awake() override;
    void Start() override;

    static void describe(engine::TypeBuilder<ParticleSort>& t) {
        t.field("curIsUI", &ParticleSort::curIsUI)
            .field("sortName", &ParticleSort::sortName)
            .field("sortIdx", &ParticleSort::sortIdx)
            .field("parList", &ParticleSort::parList);
    }
};

}  // namespace game
