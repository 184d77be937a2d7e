/*
 * Shows the first page of a finished ranking term from the social service's cache. open takes the
 * ranking's type and place from the parameters, rankKey joins them into the cache key, and
 * OpenAnimationFinished looks the page up, sorts it and hands the rows to the panel. Nothing is
 * requested here, so the list depends on what the cache holds at that moment.
 */
#include "screens/results/LastRankTermWindow.h"

#include <algorithm>

#include "core/Logger.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "helpers/HelperGeneral.h"
#include "protocol/social_activity/RankOrder.h"
#include "protocol/social_activity/social_ranking.h"
#include "screens/results/RankItem.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {

void LastRankTermWindow::open(const WindowParams* params) {
    Window::open(params);
    // The type is read only when a place is given as well; parameters without "place" leave both
    // defaults standing.
    if (params && params->count("place")) {
        defaultType = paramOr<std::string>(params, "type", defaultType);
        defaultPlace = paramOr<std::int32_t>(params, "place", defaultPlace);
    }
    // Without an open state to end, the window would never be filled.
    if (!opensAnimated()) OpenAnimationFinished();
}

void LastRankTermWindow::close(bool playTween) {
    // Set before the base class closes the window, so the zoom is already chosen when closing
    // begins.
    WindowTween = TweenType::ZOOM;
    Window::close(playTween);
}

void LastRankTermWindow::showCovered(bool on) {
    for (const auto& go : needjusthidobjs)
        if (auto* g = go.get()) g->SetActive(on);
}

void LastRankTermWindow::OpenAnimationFinished() {
    auto* list = rankPanelMy.get();
    if (!list) return;
    const std::string key = rankKey();
    ModuleServices* services = ModuleServices::current();
    const auto entry = services ? services->socHandle.socGetRanks(key) : nullptr;
    // A pointer into the cache entry, not a copy: the erase and the sort below change the cached
    // page itself.
    std::vector<std::shared_ptr<protocol::Rank>>* rows = nullptr;
    if (entry)
        for (auto& [number, held] : entry->datas)
            if (number == 1) rows = &held;
    auto data = std::make_shared<PanelData>();
    if (!rows) {
        // The panel asks for the previous term at login; until it has arrived the list stays empty.
        Logger::LogWarning("LastRankTermWindow: no cached first page of " + key, "yellow");
        list->itpRefreshItem(data, kRowCell, nullptr, -1, false, false);
        return;
    }
    rankId = entry->myRankId;
    // The comparison dereferences both rows, so null ones have to be gone before sorting.
    std::erase(*rows, nullptr);
    // Higher value first, then the earlier time, then the lower tmp. Values are text and are
    // compared by their integer part, so "1200" ranks above "900", which a plain text comparison
    // would reverse.
    std::stable_sort(rows->begin(), rows->end(), [](const auto& a, const auto& b) {
        const auto va = protocol::RankOrder::integerPart(a->value().value_or(""));
        const auto vb = protocol::RankOrder::integerPart(b->value().value_or(""));
        if (va != vb) return va > vb;
        if (a->time() != b->time()) return a->time() < b->time();
        return a->tmp() < b->tmp();
    });
    auto* scroll = mySr.get();
    auto* viewport = scroll ? scroll->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
    // One item is reused as the pattern for all rows: key and viewport stay the same, and just the
    // row data is replaced before each copy into the list.
    RankItem::RankItemData item{key, viewport, {0, nullptr}, {}};
    for (const auto& row : *rows) {
        item.data = {0, row};
        data->emplace_back(item);
    }
    // A closing entry of type "NULL" follows the real rows, so the list has an entry even when the
    // page is empty.
    item.type = "NULL";
    data->emplace_back(item);
    // The scroll height counts the closing entry too: 10 ranks make 11 cells of cellHeight. The
    // width is kept.
    if (auto* content = scroll ? scroll->content() : nullptr)
        content->setSizeDelta({content->sizeDelta().x, static_cast<float>(data->size() * list->cellHeight)});
    list->itpRefreshItem(data, kRowCell, nullptr, -1, false, false);
}

void LastRankTermWindow::CloseWindow() {
    HelperGeneral::hlpPlyCloseBtnSound();
    // This window, whichever window is on top.
    UIManager::UIMCloseWindow(windowName(), false, false);
}

void LastRankTermWindow::describe(engine::TypeBuilder<LastRankTermWindow>& t) {
    t.inherit<Window>()
        .field("rankPanelMy", &LastRankTermWindow::rankPanelMy)
        .field("mySr", &LastRankTermWindow::mySr)
        .field("needjusthidobjs", &LastRankTermWindow::needjusthidobjs)
        .method("CloseWindow", &LastRankTermWindow::CloseWindow);
}

}  // namespace game
