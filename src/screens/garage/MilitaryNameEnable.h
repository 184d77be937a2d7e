#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

// The rank name label of the ranks window, enabled by its animation.
class MilitaryNameEnable : public engine::Component {
public:
    engine::Ref<engine::ui::Text> militaryName;
    void textMlilitaryNameEnable() {
        if (auto* t = militaryName.get()) t->setEnabled(true);
    }
    static void describe(engine::TypeBuilder<MilitaryNameEnable>& t) {
        t.field("militaryName", &MilitaryNameEnable::militaryName)
            .method("textMlilitaryNameEnable", &MilitaryNameEnable::textMlilitaryNameEnable);
    }
};

}  // namespace game
