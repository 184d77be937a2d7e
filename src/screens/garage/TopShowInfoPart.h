/*
 * Switches one referenced object on and off through two registered methods, with the button sound
 * on showing but not on hiding. Both do nothing to the object while the reference is unset, and
 * repeated calls simply set the same state again.
 */
#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "helpers/HelperGeneral.h"

namespace game {

// An info part shown on press and hidden again.
class TopShowInfoPart : public engine::Component {
public:
    engine::Ref<engine::GameObject> show;

    void ShowInfo() {
        HelperGeneral::hlpPlyButtonSound();
        if (auto* go = show.get()) go->SetActive(true);
    }
    void HidInfo() {
        if (auto* go = show.get()) go->SetActive(false);
    }
    static void describe(engine::TypeBuilder<TopShowInfoPart>& t) {
        t.field("show", &TopShowInfoPart::show)
            .method("ShowInfo", &TopShowInfoPart::ShowInfo)
            .method("HidInfo", &TopShowInfoPart::HidInfo);
    }
};

}  // namespace game
