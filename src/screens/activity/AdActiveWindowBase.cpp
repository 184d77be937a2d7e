/*
 * Gathers the advert cards for a window and opens the window behind a card. open takes the cards,
 * the preferred card and the count from its parameters, or falls back to listedAdverts, and then
 * calls the subclass's UIRefresh. cardOrder turns those values into the display order, and a
 * listed card's callback leads to openActivityWindow.
 */
#include "screens/activity/AdActiveWindowBase.h"

#include <algorithm>

#include "core/ObjectCachePool.h"
#include "data/DataAccessor.h"
#include "data/DataActive.h"
#include "data/DataWindow.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperUtils.h"
#include "net/Player.h"
#include "screens/activity/ShowADActiveIconItemNew.h"
#include "screens/activity/ShowADActiveSignItem.h"
#include "screens/garage/GarageIcons.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"
#include "ui/UiTemplates.h"

namespace game {

void AdActiveWindowBase::open(const WindowParams* params) {
    Window::open(params);
    if (params) {
        using Entries = std::vector<AdActiveStruct::ShowADActiveIconInfo>;
        // A missing key or a value of another type keeps what the member already held.
        if (const auto it = params->find("ADActiveinfos"); it != params->end())
            if (const auto* list = std::any_cast<Entries>(&it->second)) curAdActiveMaps = *list;
        if (const auto it = params->find("ADActiveId"); it != params->end())
            if (const auto* id = std::any_cast<std::string>(&it->second)) curactiveid = *id;
        refreshcount = paramOr<std::int32_t>(params, "RefreshCount", refreshcount);
    }
    // A window opened by name (a script, a window row) carries no card records: it shows the adverts
    // the activity service lists now, each opening its activity's window.
    if (!params || !params->contains("ADActiveinfos")) {
        curAdActiveMaps = listedAdverts();
        // The count follows the list just read, since cardOrder returns no cards for a count of 0.
        if (!params || !params->contains("RefreshCount"))
            refreshcount = static_cast<std::int32_t>(curAdActiveMaps.size());
    }
    // Comes last because the subclass draws from the members filled above.
    UIRefresh();
}

// Empty without services or the activity table; ids without a table row are skipped. Each callback
// copies the window id, so it does not depend on the row later.
std::vector<AdActiveStruct::ShowADActiveIconInfo> AdActiveWindowBase::listedAdverts() {
    std::vector<AdActiveStruct::ShowADActiveIconInfo> out;
    auto* services = ModuleServices::current();
    const auto table = DataAccessor::instance().activeGetData();
    if (!services || !table) return out;
    for (const auto& id : services->activeHandle.curADActivemaps) {
        const auto row = table->actGetActiveInfo(id);
        if (!row) continue;
        out.push_back({id, row->order, Callback<>([window = row->window] { openActivityWindow(window); })});
    }
    return out;
}

bool AdActiveWindowBase::openActivityWindow(const std::string& windowId) {
    auto windows = DataAccessor::instance().windowGetData();
    const auto info = windows ? windows->winGetInfo(windowId) : nullptr;
    // Only a window of the client by its plain name; the tip is its parameters, never a name or path.
    if (!info || !plainAssetName(info->WindowName)) return false;
    WindowTip tip;
    WindowParams params;
    const bool hasTip = windows->GetTip(windowId, tip);
    // Tip entries without a value are left out. A window without a tip gets a null pointer, not an
    // empty parameter map.
    for (const auto& [key, value] : tip)
        if (value) params.emplace(key, HelperUtils::hlpTextForm(*value));
    UIManager::ShowRequest request;
    request.tweenType = TweenType::ZOOM;
    UIManager::UIMShowWindow(info->WindowName, hasTip ? &params : nullptr, request);
    return true;
}

void AdActiveWindowBase::close(bool playTween) {
    // A static flag, so its effect reaches beyond this window and lasts after it closes.
    Player::canShowAdActive = false;
    Window::close(playTween);
}

void AdActiveWindowBase::showCovered(bool shown) {
    for (const auto& o : needjusthidobjs)
        if (auto* g = o.get()) g->SetActive(shown);
}

// Only the objects in needjusthidobjs are hidden while another window covers this one;
// ChangeShowHigh brings them back.
void AdActiveWindowBase::ChangeOpenOtherHigh(engine::GameObject*) {
    showCovered(false);
}

void AdActiveWindowBase::ChangeShowHigh() {
    showCovered(true);
}

// With entries a, b, c, first c and count 2, the result is c, a. An unknown or absent first keeps
// the given order, and if an id occurs twice only its first entry moves ahead.
std::vector<AdActiveStruct::RefreshData> AdActiveWindowBase::cardOrder(
    const std::vector<AdActiveStruct::ShowADActiveIconInfo>& entries, const std::optional<std::string>& first,
    std::int32_t count) {
    std::vector<AdActiveStruct::RefreshData> out;
    const auto p = first ? std::find_if(entries.begin(), entries.end(),
                                        [&](const auto& e) { return e.activeid == *first; })
                         : entries.end();
    if (p != entries.end()) {
        out.push_back({*p});
        for (auto it = entries.begin(); it != p; ++it) out.push_back({*it});
        for (auto it = p + 1; it != entries.end(); ++it) out.push_back({*it});
    } else {
        for (const auto& e : entries) out.push_back({e});
    }
    // Must precede the cast: -1 as an unsigned size would be huge, and nothing would be cut.
    // Trimming after the ordering keeps the asked-for card for any count of at least 1.
    if (count < 0) count = 0;
    if (static_cast<std::size_t>(count) < out.size()) out.resize(static_cast<std::size_t>(count));
    return out;
}

void AdActiveWindowBase::describe(engine::TypeBuilder<AdActiveWindowBase>& t) {
    t.inherit<Window>().field("needjusthidobjs", &AdActiveWindowBase::needjusthidobjs);
}

}  // namespace game
