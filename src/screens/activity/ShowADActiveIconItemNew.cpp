/*
 * Draws an activity's advert card, counts down to the advert's end and runs the card's click
 * action. itemRefresh stores the activity id and the action, redraws the elements and starts
 * timerun, which reads the id and the end time again on every pass. ActiveGotoBtn then acts
 * according to the window on top. Instances are pooled, so each refresh must replace what the
 * previous activity left behind.
 */
#include "screens/activity/ShowADActiveIconItemNew.h"

#include "core/ObjectCachePool.h"
#include "data/AdActiveStruct.h"
#include "data/DataAccessor.h"
#include "data/DataActive.h"
#include "data/HelperTimeTexts.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "net/Player.h"
#include "screens/activity/AdComponentDraw.h"
#include "services/ModuleServices.h"
#include "ui/UIManager.h"

namespace game {
namespace {

// The activity's advert end, server milliseconds; none when it has none.
std::optional<std::int64_t> advertEnd(const std::string& activeId) {
    // Missing services and a missing map entry give the same answer: no end, hence no countdown.
    auto* services = ModuleServices::current();
    if (!services) return std::nullopt;
    const auto& ends = services->activeHandle.curADEndTimeMap;
    const auto it = ends.find(activeId);
    return it == ends.end() ? std::nullopt : std::optional<std::int64_t>(it->second);
}

}  // namespace

void ShowADActiveIconItemNew::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale(glm::vec3(1.0f));
}

void ShowADActiveIconItemNew::objDisable(engine::Transform* poolroot) {
    ObjectCache::objDisable(poolroot);
    // Releases what the action captured; until the next itemRefresh a click does nothing.
    curmethod = {};
}

void ShowADActiveIconItemNew::itemRefresh(const std::any& value) {
    const auto* data = std::any_cast<AdActiveStruct::RefreshData>(&value);
    // A wrong type or an empty id leaves the card exactly as it was, including its timer and
    // action.
    if (!data || data->curadinfo.activeid.empty()) return;
    const auto& entry = data->curadinfo;
    const auto children = adcomponent::collect(InitComponentParent.get());
    curAdActiveNo = entry.activeid;
    const auto& table = *DataAccessor::instance().activeGetData();
    const auto row = table.actGetActiveInfo(curAdActiveNo);
    // Switched off before the load, so the previous activity's picture does not show meanwhile.
    // Without a row no load starts and the icon stays off.
    if (auto* icon = AdActiveIcon.get()) icon->setEnabled(false);
    if (row) picture_.load(AdActiveIcon, "icon_active", row->bigicon);
    adcomponent::hideAll(children);
    const adcomponent::Style style{};
    const JsonValuePtr component = row ? row->component : nullptr;
    adcomponent::drawTexts(InitComponentParent.get(), textprefab.get(), children,
                           DataActive::getActInitTexts(component), style);
    if (entry.method)
        adcomponent::drawButtons(InitComponentParent.get(), btnprefab.get(), children,
                                 DataActive::getActInitButtons(component), style,
                                 [id = curAdActiveNo](const DataActive::buttonInfo& b) {
                                     return adcomponent::cardButtonLabel(id, b);
                                 });
    curmethod = entry.method;
    // The old countdown must stop first, or two would write to TimeCount after a reuse.
    if (timer_) StopCoroutine(timer_);
    timer_ = {};
    const bool timed = advertEnd(curAdActiveNo).has_value();
    if (auto* part = Timepart.get()) part->SetActive(timed);
    // A routine is started only on an object active in the hierarchy, which is why the window
    // activates a card before it calls itemRefresh.
    if (timed && gameObject()->activeInHierarchy()) timer_ = StartCoroutine(timerun());
}

engine::Routine ShowADActiveIconItemNew::timerun() {
    for (;;) {
        const auto end = advertEnd(curAdActiveNo);
        const Player* player = Player::current();
        const std::int64_t now = player ? player->plyGetCurSeverTime() : 0;
        // Looked up on each pass, so a changed end takes effect within about a second, and a
        // removed one ends the countdown.
        if (!end || *end <= now) break;
        // Milliseconds become whole seconds, rounded down: 90500 left shows as 90 seconds.
        if (auto* t = TimeCount.get())
            t->setText(
                HelperTimeTexts::hlpGetCountDownTimeStringDHMS(static_cast<int>((*end - now) / 1000), false));
        co_await engine::WaitForSeconds{1.0f};
    }
    // Cleared so that a later itemRefresh does not try to stop a finished routine.
    timer_ = {};
    if (auto* part = Timepart.get()) part->SetActive(false);
}

void ShowADActiveIconItemNew::ActiveGotoBtn() {
    if (!curmethod) return;
    HelperGeneral::hlpPlyButtonSound();
    auto* top = UIManager::UIMGetCurrentTopUI(true);
    const std::string topName = top ? top->name() : std::string();
    // In the stacked window the card is stored after its action; in the full list it stays. Under
    // any other top window a click only makes the sound. The copied action remains valid even if
    // running it clears or replaces curmethod.
    if (topName == "ShowADActiveWindow") {
        const Callback<> action = curmethod;
        action();
        // The card leaves the stack, so that the next one shows.
        if (auto* pool = ObjectCachePool::instance()) pool->Store(engine::Ref<ObjectCache>(this), false);
    } else if (topName == "ShowAllADActiveWindow") {
        curmethod();
    }
}

void ShowADActiveIconItemNew::describe(engine::TypeBuilder<ShowADActiveIconItemNew>& t) {
    t.field("AdActiveIcon", &ShowADActiveIconItemNew::AdActiveIcon)
        .field("InitComponentParent", &ShowADActiveIconItemNew::InitComponentParent)
        .field("textprefab", &ShowADActiveIconItemNew::textprefab)
        .field("btnprefab", &ShowADActiveIconItemNew::btnprefab)
        .field("Timepart", &ShowADActiveIconItemNew::Timepart)
        .field("TimeCount", &ShowADActiveIconItemNew::TimeCount)
        .method("ActiveGotoBtn", &ShowADActiveIconItemNew::ActiveGotoBtn);
}

}  // namespace game
