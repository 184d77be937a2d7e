/*
 * Drives one tab of the hub: its look, its notice mark and the pane it borrows from the object
 * pool. SelectTap takes the pane, announces the tab through EVT_SELECT_SIGNIN_TAP and asks the
 * pane to refresh. Each listening tab records the announced id, and those with another id turn to
 * the unselected look and give their pane back through storePane.
 */
#include "screens/activity/SignInMixTapItem.h"

#include "core/GameEventListeners.h"
#include "core/ObjectCachePool.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "screens/activity/SignInUi.h"
#include "ui/WindowCache.h"

namespace game {

using namespace signin;

SignInMixTapItem::SignInMixTapItem()
    : selected_(Callback<std::string>([this](const std::string& id) { MesRefreshSelect(id); })) {}

void SignInMixTapItem::listen(bool on) {
    if (listening_ == on) return;
    listening_ = on;
    listenGameEvent(on, GameEvents::EVT_SELECT_SIGNIN_TAP, selected_);
}

void SignInMixTapItem::objEnable() {
    listen(true);
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void SignInMixTapItem::objDisable(engine::Transform* poolroot) {
    storePane();
    // Clearing both ids matters for reuse: a lastselectid left over could equal the next curid,
    // and SelectTap would then skip taking a pane.
    curid.clear();
    lastselectid.clear();
    if (auto* o = noticeobj.get()) o->SetActive(false);
    listen(false);
    ObjectCache::objDisable(poolroot);
}

void SignInMixTapItem::itemRefresh(const std::any& value) {
    const auto* info = std::any_cast<TapItemInfo>(&value);
    if (!info) return;
    // A row that now shows another tab gives back the pane of the tab it showed.
    if (info->tapid != curid) storePane();
    // A refresh with the same tapid keeps the pane in place and still updates label, mark and
    // parameter.
    curinfo = *info;
    curid = info->tapid;
    if (auto* t = taptext.get()) t->setText(Localization::Get(info->textkey));
    if (auto* o = noticeobj.get()) o->SetActive(info->noticestate);
}

void SignInMixTapItem::PlyBtnSound() {
    HelperGeneral::hlpPlyButtonSound();
}

void SignInMixTapItem::SelectTap() {
    setSprite(tapicon, iconon);
    setColor(taptext, kBlack);
    // lastselectid is set by this row's own listener when the broadcast below arrives. Selecting
    // the same tab again therefore skips pool and broadcast and only refreshes the pane it holds.
    if (curid != lastselectid) {
        storePane();
        if (auto* pool = ObjectCachePool::instance(); pool && curinfo.windowobj) {
            _window = pool->ocpNew<WindowCache>(curinfo.tapid, curinfo.windowobj, curinfo.parenttrans,
                                                glm::vec3(0.0f));
            // The pane goes by its template's name, as the hub's layout names it.
            _window->gameObject()->setName(curinfo.windowobj->name());
        }
        // Sent once the new pane is held: curid equals the announced id here, so this row's
        // listener leaves the pane alone while the other tabs store theirs.
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_SELECT_SIGNIN_TAP), curinfo.tapid, false);
    }
    if (auto* pane = _window.get()) {
        // The pane may answer later (after its own requests); the answer counts only while this row
        // still shows the tab.
        engine::Ref<SignInMixTapItem> self(this);
        // A copy, because curid may have changed by the time the pane answers and the check needs
        // the old value to compare with.
        const std::string tab = curid;
        pane->uiRefresh(curinfo.parameter.value_or(""), [self, tab](bool on) {
            if (auto* row = self.get(); row && row->curid == tab) row->SetNotice(on);
        });
    }
}

void SignInMixTapItem::storePane() {
    // A pane no longer in use is not stored again. The reference is dropped either way, so a
    // second call does nothing.
    if (auto* pane = _window.get(); pane && pane->isUsing)
        if (auto* pool = ObjectCachePool::instance()) pool->Store(_window, false);
    _window = nullptr;
}

void SignInMixTapItem::UnSelectTap() {
    setSprite(tapicon, iconoff);
    setColor(taptext, kWhite);
    storePane();
}

void SignInMixTapItem::MesRefreshSelect(const std::string& curselectid) {
    // Recorded in unselected rows too: after tab A is chosen, tab B holds A, so selecting B sees a
    // different id and takes a pane.
    lastselectid = curselectid;
    if (curid != curselectid) UnSelectTap();
}

void SignInMixTapItem::SetNotice(bool ison) {
    if (auto* o = noticeobj.get()) o->SetActive(ison);
}

void SignInMixTapItem::describe(engine::TypeBuilder<SignInMixTapItem>& t) {
    t.field("taptext", &SignInMixTapItem::taptext)
        .field("tapicon", &SignInMixTapItem::tapicon)
        .field("iconon", &SignInMixTapItem::iconon)
        .field("iconoff", &SignInMixTapItem::iconoff)
        .field("noticeobj", &SignInMixTapItem::noticeobj)
        .method("SelectTap", &SignInMixTapItem::SelectTap)
        .method("PlyBtnSound", &SignInMixTapItem::PlyBtnSound);
}

}  // namespace game
