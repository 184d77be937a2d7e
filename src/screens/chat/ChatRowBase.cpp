/*
 * Carries a chat row's pop-up menu through its life. A tap enters at TriggerTranslate, the derived
 * row's TranslateBarAppear opens the menu, and the canvas catcher or a second tap leads to
 * TranslateBarDisappear, which hands the menu back to the pool. The steps share isTriggerPress and
 * tb, the menu now out.
 */
#include "screens/chat/ChatRowBase.h"

#include "core/ObjectCachePool.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "helpers/HelperGeneral.h"
#include "screens/chat/PopMenu.h"
#include "ui/RowPopup.h"
#include "ui/UiTemplates.h"

namespace game {

void ChatRowBase::objDisable(engine::Transform* poolroot) {
    // The menu goes back to its pool before the row does, so a reused row starts without one.
    if (tb) TranslateBarDisappear();
    ObjectCache::objDisable(poolroot);
}

void ChatRowBase::TriggerTranslate() {
    HelperGeneral::hlpPlyButtonSound();
    if (isTriggerPress) {
        TranslateBarDisappear();
        return;
    }
    isTriggerPress = true;
    TranslateBarAppear();
    // Armed last, because closing a menu that is still out, as takeMenu may do, also removes the
    // catcher.
    armCatcher();
}

void ChatRowBase::armCatcher() {
    HelperGeneral::TriggerCanvasEvent(Callback<>::bind(this, &ChatRowBase::TranslateBarDisappear));
}

void ChatRowBase::TranslateBarDisappear() {
    isTriggerPress = false;
    HelperGeneral::DestoryCanvasEvent();
    if (auto* pool = ObjectCachePool::instance(); pool && tb)
        pool->Store(engine::Ref<ObjectCache>(tb.get()), false);
    tb = nullptr;
    showLoading(false);
}

PopMenu* ChatRowBase::takeMenu(engine::Transform* root) {
    auto* pool = ObjectCachePool::instance();
    engine::GameObject* templ = translateBarObj ? translateBarObj.get() : UiTemplates::current().load(kMenu);
    if (!pool || !templ || !root) return nullptr;
    if (tb) TranslateBarDisappear();
    auto* menu = pool->ocpNew<PopMenu>(templ->name(), templ, root, glm::vec3(0.0f));
    menu->gameObject()->setName("PopMenu");
    liftOntoWindow(*this, *menu->transform(), *root);
    tb = menu;
    return menu;
}

// A row at height 300 with its anchor at 200 gives true; equal heights or no anchor give false.
bool ChatRowBase::aboveAnchor() const {
    auto* anchor = CenterPointerObj.get();
    return anchor && anchor->transform()->position().y < transform()->position().y;
}

void ChatRowBase::showLoading(bool on) {
    if (auto* load = loadObj.get()) load->SetActive(on);
}

}  // namespace game
