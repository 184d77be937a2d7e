#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace game {

class RankPanel;

// Holds the ranking panel for the animation of the ranking content; its refresh has nothing to do.
class RankInContentAni : public engine::Component {
public:
    engine::Ref<RankPanel> rpObj;

    void refresh() {}

    static void describe(engine::TypeBuilder<RankInContentAni>& t) {
        t.field("rpObj", &RankInContentAni::rpObj).method("refresh", &RankInContentAni::refresh);
    }
};

}  // namespace game
