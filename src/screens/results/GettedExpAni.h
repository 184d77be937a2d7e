#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "screens/results/FightingResultWindow.h"

namespace game {

// The animation event of the record page that shows the experience and rank figures.
class GettedExpAni : public engine::Component {
public:
    engine::Ref<FightingResultWindow> fr;

    void getexpAni() {
        if (fr) fr->getexpAni();
    }

    static void describe(engine::TypeBuilder<GettedExpAni>& t) {
        t.field("fr", &GettedExpAni::fr).method("getexpAni", &GettedExpAni::getexpAni);
    }
};

}  // namespace game
