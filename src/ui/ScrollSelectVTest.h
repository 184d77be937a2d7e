#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine::ui {
class ScrollRect;
}

namespace game {

class ScrollSelectControlV;

// A development aid: editing `moveId` by hand scrolls the list to content child `moveId` − 1.
class ScrollSelectVTest : public engine::Component {
public:
    engine::Ref<ScrollSelectControlV> scrollSelectControl;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    int moveId = 1;
    int lastmoveId = 1;

    void Start() override;
    void Update() override;

    static void describe(engine::TypeBuilder<ScrollSelectVTest>& t);
};

}  // namespace game
