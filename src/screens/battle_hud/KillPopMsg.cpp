/*
 * Fills a pooled reward pop-up and resets it between uses. `objEnable` restores the scale,
 * `SetMsg` shows the rewards and starts the animation and the delayed return, and `objDisable`
 * undoes all of that before the base class takes the object back. Since one object serves many
 * kills, whatever `SetMsg` switches on has to be switched off again in `objDisable`.
 */
#include "screens/battle_hud/KillPopMsg.h"

#include <array>
#include <utility>

#include "core/DelayDestroy.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"

namespace game {

void KillPopMsg::describe(engine::TypeBuilder<KillPopMsg>& t) {
    t.field("DollorObj", &KillPopMsg::DollorObj)
        .field("DollorCountT", &KillPopMsg::DollorCountT)
        .field("JeweObj", &KillPopMsg::JeweObj)
        .field("JeweCountT", &KillPopMsg::JeweCountT)
        .field("ScoreObj", &KillPopMsg::ScoreObj)
        .field("ScoreCountT", &KillPopMsg::ScoreCountT)
        .field("ExpObj", &KillPopMsg::ExpObj)
        .field("ExpCountT", &KillPopMsg::ExpCountT)
        .field("animatObj", &KillPopMsg::animatObj)
        .field("DestroyObj", &KillPopMsg::DestroyObj);
}

void KillPopMsg::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale(glm::vec3(1.0f));
}

// `SetMsg` keeps the texts because it writes those it shows; `objDisable` clears them so that no
// old count goes into the pool.
void KillPopMsg::hideGroups(bool clearTexts) {
    for (auto* group : {DollorObj.get(), JeweObj.get(), ScoreObj.get(), ExpObj.get()})
        if (group) group->SetActive(false);
    if (clearTexts)
        for (auto* text : {DollorCountT.get(), JeweCountT.get(), ScoreCountT.get(), ExpCountT.get()})
            if (text) text->setText("");
}

void KillPopMsg::SetMsg(const glm::vec3&, int DollorCount, int JeweCount, int ScoreCount, int ExpCount) {
    hideGroups(false);
    const std::array<std::pair<int, std::pair<engine::GameObject*, engine::ui::Text*>>, 4> rewards{{
        {DollorCount, {DollorObj.get(), DollorCountT.get()}},
        {JeweCount, {JeweObj.get(), JeweCountT.get()}},
        {ScoreCount, {ScoreObj.get(), ScoreCountT.get()}},
        {ExpCount, {ExpObj.get(), ExpCountT.get()}},
    }};
    // Counts of zero or below leave their group hidden: 0, 0, 50, 0 shows `ScoreObj` alone, with
    // "+50".
    for (const auto& [count, parts] : rewards) {
        if (count <= 0) continue;
        if (parts.first) parts.first->SetActive(true);
        if (parts.second) parts.second->setText("+" + std::to_string(count));
    }
    // Switched on last, when the texts are set. `objDisable` switched both off, so on a reused
    // pop-up this is a real change from off to on.
    if (animatObj) animatObj->SetActive(true);
    if (DestroyObj) DestroyObj->setEnabled(true);
}

void KillPopMsg::objDisable(engine::Transform* poolroot) {
    if (animatObj) animatObj->SetActive(false);
    if (DestroyObj) DestroyObj->setEnabled(false);
    hideGroups(true);
    ObjectCache::objDisable(poolroot);
}

}  // namespace game
