#pragma once
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace game {

class Entity;

// Relays the visibility of a tank renderer's object to its battle entity. The renderer sends
// "OnBecameVisible" when some camera starts to see it and "OnBecameInvisible" when none does.
class RenderUtil : public engine::Component {
public:
    Entity* curEntity = nullptr;  // set by the tank model code together with the component

    void OnBecameVisible();
    void OnBecameInvisible();

    static void describe(engine::TypeBuilder<RenderUtil>& t) {
        t.method("OnBecameVisible", &RenderUtil::OnBecameVisible)
            .method("OnBecameInvisible", &RenderUtil::OnBecameInvisible);
    }
};

}  // namespace game
