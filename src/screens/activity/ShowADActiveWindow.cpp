/*
 * Keeps a stack of advert cards in step with the ordered activity data and closes the window when
 * the stack runs out. UIRefresh reuses the cards already held, stores the surplus and takes new
 * ones from the pool; heldCards rereads the panel's children each time, so there is no separate
 * list to maintain. ReturnBtn and ChangeShowHigh both decide from that result.
 */
#include "screens/activity/ShowADActiveWindow.h"

#include <algorithm>

#include "core/ObjectCachePool.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "helpers/HelperGeneral.h"
#include "net/Player.h"
#include "screens/activity/ShowADActiveIconItemNew.h"
#include "screens/activity/ShowADActiveSignItem.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"
#include "ui/UiTemplates.h"

namespace game {

std::vector<engine::GameObject*> ShowADActiveWindow::heldCards() const {
    std::vector<engine::GameObject*> out;
    if (auto* panel = curcardpanel.get())
        for (int i = 0; i < panel->childCount(); ++i) {
            auto* go = panel->GetChild(i)->gameObject();
            // Children without the card component, and cards not marked as in use, do not count.
            if (auto* card = go->GetComponent<ShowADActiveIconItemNew>(); card && card->isUsing)
                out.push_back(go);
        }
    return out;
}

void ShowADActiveWindow::UIRefresh() {
    Icondatas = cardOrder(curAdActiveMaps, curactiveid, refreshcount);
    // With no data the held cards stay as they are.
    if (Icondatas.empty()) return;
    auto* pool = ObjectCachePool::instance();
    auto held = heldCards();
    // With 5 held and 3 entries, cards 3 and 4 are stored and 0 to 2 are refilled. With 2 held,
    // one more is created for index 2. The list was taken beforehand, so storing cards cannot
    // shift these indices.
    for (std::size_t i = Icondatas.size(); i < held.size() && pool; ++i)
        pool->Store(engine::Ref<ObjectCache>(held[i]->GetComponent<ShowADActiveIconItemNew>()), false);
    held.resize(std::min(held.size(), Icondatas.size()));
    auto* templ = UiTemplates::current().load(kCard);
    if (!templ || !pool) return;
    for (std::size_t i = 0; i < Icondatas.size(); ++i) {
        engine::GameObject* go = i < held.size() ? held[i] : nullptr;
        if (!go) {
            go = pool->ocpNew(templ->name(), templ, curcardpanel.get(), glm::vec3(0.0f));
            if (!go) continue;
            go->setName("ShowADActiveIconItem" + std::to_string(i));
        }
        // Must precede itemRefresh, which starts its countdown only on an active object.
        if (!go->activeSelf()) go->SetActive(true);
        if (auto* card = go->GetComponent<ShowADActiveIconItemNew>()) card->itemRefresh(Icondatas[i]);
    }
}

void ShowADActiveWindow::ChangeShowHigh() {
    // The cards may all have been put away while another window was on top; the window then closes
    // instead of reappearing empty.
    if (heldCards().empty()) {
        UIManager::UIMCloseWindow(kName, true, false);
        return;
    }
    AdActiveWindowBase::ChangeShowHigh();
}

void ShowADActiveWindow::ReturnBtn() {
    HelperGeneral::playUISound("ui_close_window", std::nullopt);
    const auto held = heldCards();
    // Each press puts away the first held card until one is left, and the next press closes the
    // window: with 3 cards, the third press closes it.
    if (held.size() > 1) {
        if (auto* pool = ObjectCachePool::instance())
            pool->Store(engine::Ref<ObjectCache>(held.front()->GetComponent<ShowADActiveIconItemNew>()),
                        false);
        return;
    }
    UIManager::UIMCloseWindow(gameObject()->name(), true, false);
}

void ShowADActiveWindow::describe(engine::TypeBuilder<ShowADActiveWindow>& t) {
    t.inherit<AdActiveWindowBase>()
        .field("curcardpanel", &ShowADActiveWindow::curcardpanel)
        .method("ReturnBtn", &ShowADActiveWindow::ReturnBtn);
}

}  // namespace game
