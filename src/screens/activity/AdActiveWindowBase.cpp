#include "screens/activity/AdActiveWindowBase.h"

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

void AdActiveWindowBase::open(const WindowParams* params) {
    Window::open(params);
    if (params) {
        using Entries = std::vector<AdActiveStruct::ShowADActiveIconInfo>;
        if (const auto it = params->find("ADActiveinfos"); it != params->end())
            if (const auto* list = std::any_cast<Entries>(&it->second)) curAdActiveMaps = *list;
        if (const auto it = params->find("ADActiveId"); it != params->end())
            if (const auto* id = std::any_cast<std::string>(&it->second)) curactiveid = *id;
        refreshcount = paramOr<std::int32_t>(params, "RefreshCount", refreshcount);
    }
    UIRefresh();
}

void AdActiveWindowBase::close(bool playTween) {
    Player::canShowAdActive = false;
    Window::close(playTween);
}

void AdActiveWindowBase::showCovered(bool shown) {
    for (const auto& o : needjusthidobjs)
        if (auto* g = o.get()) g->SetActive(shown);
}

void AdActiveWindowBase::ChangeOpenOtherHigh(engine::GameObject*) {
    showCovered(false);
}

void AdActiveWindowBase::ChangeShowHigh() {
    showCovered(true);
}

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
    if (count < 0) count = 0;
    if (static_cast<std::size_t>(count) < out.size()) out.resize(static_cast<std::size_t>(count));
    return out;
}

void AdActiveWindowBase::describe(engine::TypeBuilder<AdActiveWindowBase>& t) {
    t.inherit<Window>().field("needjusthidobjs", &AdActiveWindowBase::needjusthidobjs);
}

}  // namespace game
