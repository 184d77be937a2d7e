/*
 * Keeps pooled items in step with a list of data elements. Native callers enter through
 * itpRefreshItem; script callers enter through itpLuaRefreshItem, which obtains the template,
 * possibly later, and then joins the same path. A fill reuses or creates items, and its report at
 * the end of the frame updates the shown range and lets scroll changes append further pages.
 * fillSerial_ ties a delayed template to the request that asked for it, while curPrefabPath and
 * preloadItemObj remember the template in use.
 */
#include "ui/ItemPanel.h"

#include <algorithm>
#include <cctype>

#include "base/Errors.h"
#include "core/Logger.h"
#include "core/ObjectCachePool.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "lua/LuaCommonUI.h"
#include "lua/LuaHelper.h"
#include "lua/LuaRef.h"
#include "lua/Util.h"
#include "ui/IPanelItem.h"
#include "ui/ScrollSelectControl.h"
#include "ui/UiPlacement.h"
#include "ui/UiTemplates.h"

namespace game {
namespace {

constexpr const char* kMissKey = "Miss load prefab key.";

float engineTime() {
    return static_cast<float>(engine::Engine::currentClock().time());
}

}  // namespace

void ItemPanel::describe(engine::TypeBuilder<ItemPanel>& t) {
    t.field("cellWidth", &ItemPanel::cellWidth)
        .field("cellHeight", &ItemPanel::cellHeight)
        .field("pivot", &ItemPanel::pivot_)
        .field("autoLayout", &ItemPanel::autoLayout)
        .field("itpScr", &ItemPanel::itpScr)
        .field("defaultSelectIdx", &ItemPanel::defaultSelectIdx)
        .field("onlyShowOnePage", &ItemPanel::onlyShowOnePage)
        .field("pageCount", &ItemPanel::pageCount)
        .method("itpRefreshStop", &ItemPanel::itpRefreshStop)
        .method("itpSelectItem", &ItemPanel::itpSelectItem)
        .method("itmClean", &ItemPanel::itmClean);
}

void ItemPanel::cacheRect() {
    if (!mTrans_) mTrans_ = GetComponent<engine::ui::RectTransform>();
}

void ItemPanel::Awake() {
    cacheRect();
    engine::Transform* parent = transform()->parent();
    if (onlyShowOnePage) {
        if (!itpScr && parent) itpScr = parent->gameObject()->GetComponent<engine::ui::ScrollRect>();
        // The listener holds a bare this, so OnDestroy has to remove it before the panel goes
        // away.
        if (auto* scr = itpScr.get())
            scrollListener_ = scr->onValueChanged.AddListener(
                [this, scr](const engine::Argument&) { itpOnScrollChanged(scr->normalizedPosition()); });
    }
    if (parent) scrollSelectControl = parent->gameObject()->GetComponent<ScrollSelectControl>();
}

void ItemPanel::OnDestroy() {
    if (auto* scr = itpScr.get(); scr && scrollListener_) scr->onValueChanged.RemoveListener(scrollListener_);
    itmClean();
    Util::SafeRelease(luaImp);
}

void ItemPanel::itpRefreshItem(std::shared_ptr<PanelData> datas, const std::string& key,
                               Callback<> completion, int selectIdx, bool isAdd, bool isHoldPosition) {
    if (!datas) throw ArgumentError("ItemPanel data is not a list");
    ++fillSerial_;
    // Stays false until the report runs, so scroll changes caused by the fill, such as the reset
    // below, load no page.
    _isInit = false;
    cacheRect();
    if (auto* ssc = scrollSelectControl.get()) ssc->sscClean();
    loadingNextPart = false;
    callBottomCallbackTime = 0;
    itemDatas = std::move(datas);
    if (auto* scr = itpScr.get(); scr && !isHoldPosition) {
        if (pivot() == Pivot::Vertical)
            scr->setVerticalNormalizedPosition(1);
        else
            scr->setHorizontalNormalizedPosition(0);
    }
    curLastIdx = -1;
    // With onlyShowOnePage, pageCount 10 and 23 elements, the first page holds 10 and the report
    // moves curLastIdx from -1 to 9. An empty list leaves both indexes at -1.
    const std::size_t size = onlyShowOnePage
                                 ? std::min<std::size_t>(std::max(pageCount, 0), itemDatas->size())
                                 : itemDatas->size();
    // A copy, so an item that changes the caller's list while being refreshed cannot invalidate
    // the loop over the page.
    PanelData page(itemDatas->begin(), itemDatas->begin() + static_cast<std::ptrdiff_t>(size));
    defaultSelectIdx = selectIdx;
    canRefresh = true;
    Report done = [this, size, completion] {
        curLastIdx += static_cast<int>(size);
        curTopIdx = curLastIdx >= 0 ? 0 : -1;
        if (completion) completion();
        _isInit = true;
    };
    if (isAdd)
        addOne(page, key, std::move(done));
    else
        refresh(page, key, std::move(done));
}

engine::GameObject* ItemPanel::loadTemplate(const std::string& key, bool useRemembered) {
    if (useRemembered && preloadItemObj && curPrefabPath == key) return preloadItemObj.get();
    preloadItemObj = nullptr;
    preloadItemObj = UiTemplates::current().load(key);
    return preloadItemObj.get();
}

ObjectCache* ItemPanel::newItem(engine::GameObject* templ, int index, int layoutIndex, bool layout) {
    auto* pool = ObjectCachePool::instance();
    if (!pool || !templ) throw InvalidOperationError("ItemPanel has no pool or no item template");
    ObjectCache* item = pool->ocpNewDefault(templ->name(), templ, transform(), glm::vec3(0.0f));
    // itpSelectItem finds items by this name, and a pooled item may still carry the one of an
    // earlier slot.
    item->gameObject()->setName(itemSlotName + std::to_string(index));
    if (layout && autoLayout) {
        // Slots run right or down from the origin: vertical with cellHeight 80 puts layoutIndex 3
        // at y = -240. Only new items are placed; reused ones keep their slot.
        const glm::vec3 at = pivot() == Pivot::Horizontal ? glm::vec3(cellWidth * layoutIndex, 0, 1)
                                                          : glm::vec3(0, -cellHeight * layoutIndex, 1);
        placeLocal(*item->transform(), at);
    }
    return item;
}

// A native item gets the element as it is, and that test comes first. A script item gets the
// LuaValue inside, or a default LuaValue for an empty element; other content throws.
void ItemPanel::refreshItem(ObjectCache& item, const std::any& value) {
    if (auto* panelItem = dynamic_cast<IPanelItem*>(&item)) return panelItem->itemRefresh(value);
    // Script items take script values.
    auto* scriptItem = dynamic_cast<LuaUICacheObject*>(&item);
    const auto* scriptValue = std::any_cast<LuaValue>(&value);
    if (!scriptItem)
        throw InvalidOperationError("list item " + item.name() + " does not implement IPanelItem");
    if (!scriptValue && value.has_value())
        throw InvalidOperationError("script list item " + item.name() + " takes script values");
    scriptItem->itemRefresh(scriptValue ? *scriptValue : LuaValue());
}

void ItemPanel::itpLuaRefreshItem(std::shared_ptr<LuaTable> datas, std::string bundle,
                                  const std::string& asset, std::shared_ptr<LuaFunction> function,
                                  int selectIdx, bool isAdd, bool isHoldPosition) {
    if (!datas) throw ArgumentError("ItemPanel data is not a list");
    std::transform(bundle.begin(), bundle.end(), bundle.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (preloadItemObj && curPrefabPath == asset)
        return luaFill(datas, asset, function, selectIdx, isAdd, isHoldPosition);
    const std::uint64_t serial = ++fillSerial_;
    const engine::Ref<ItemPanel> self(this);
    LuaHelper::LoadUIPrefab(bundle, asset, [=](engine::GameObject* loaded) {
        ItemPanel* panel = self.get();
        // The panel may be destroyed, filled again or stopped while the template loads; each makes
        // this result stale.
        if (!panel || panel->fillSerial_ != serial) return;
        // Items of another template never show this data.
        if (!panel->curPrefabPath.empty() && panel->curPrefabPath != asset) panel->storeFromEnd(0);
        // With the path set here, refresh sees no change of template and does not put the old
        // items away itself, so the store above has to come first. It then takes the loaded
        // template as the remembered one.
        panel->curPrefabPath = asset;
        panel->preloadItemObj = loaded;
        panel->luaFill(datas, asset, function, selectIdx, isAdd, isHoldPosition);
    });
}

void ItemPanel::luaFill(const std::shared_ptr<LuaTable>& datas, const std::string& asset,
                        const std::shared_ptr<LuaFunction>& function, int selectIdx, bool isAdd,
                        bool isHoldPosition) {
    auto list = std::make_shared<PanelData>();
    for (auto& element : Util::arrayOf(*datas)) list->emplace_back(std::move(element));
    itpRefreshItem(
        std::move(list), asset,
        [datas, function] {
            if (function && !function->released()) {
                Util::CallMethodP(function);
                function->Release();
            }
            datas->Release();
        },
        selectIdx, isAdd, isHoldPosition);
}

// Takes from the end so that the items left keep their indexes: 10 items with keep 7 lose 9, 8 and
// 7. Destroyed items are just dropped from the list.
void ItemPanel::storeFromEnd(std::size_t keep) {
    auto* pool = ObjectCachePool::instance();
    while (itemList.size() > keep) {
        auto item = itemList.back();
        itemList.pop_back();
        if (pool && item) pool->Store(item, false);
    }
}

void ItemPanel::refresh(const PanelData& page, const std::string& key, Report done) {
    if (key.empty()) Logger::LogError(kMissKey, "red");
    if (!curPrefabPath.empty() && curPrefabPath != key) {
        storeFromEnd(0);
        // Must be dropped here: curPrefabPath takes the new key before loadTemplate compares it,
        // so the old template would pass for the new one.
        preloadItemObj = nullptr;
    }
    curPrefabPath = key;
    if (page.size() < static_cast<std::size_t>(transform()->childCount())) storeFromEnd(page.size());
    engine::GameObject* templ = loadTemplate(key, true);
    int i = 0;
    for (const auto& element : page) {
        // An item's refresh can call itpRefreshStop; the fill then ends here, with no report and
        // no completion.
        if (!canRefresh) return;
        // The items are indexed by their own count: other children of the rectangle are not items.
        ObjectCache* item = nullptr;
        if (static_cast<std::size_t>(i) >= itemList.size()) {
            item = newItem(templ, i, i, true);
            itemList.emplace_back(item);
        } else if (!(item = itemList[i].get())) {
            item = newItem(templ, i, i, true);  // destroyed meanwhile (a level change)
            itemList[i] = item;
        }
        if (!item->gameObject()->activeSelf()) item->gameObject()->SetActive(true);
        refreshItem(*item, element);
        ++i;
    }
    const int children = transform()->childCount();
    if (autoLayout && mTrans_)
        mTrans_->setSizeDelta(pivot() == Pivot::Vertical ? glm::vec2(0, cellHeight * children)
                                                         : glm::vec2(cellWidth * children, 0));
    // On an inactive panel no report runs: the completion is not called and paging stays off.
    if (gameObject()->activeInHierarchy())
        StartCoroutine(reportAtEndOfFrame(std::move(done), true, page.size()));
}

// Appends one item for the last element of the page and leaves the shown ones alone. The item
// takes its number from the child count and is not placed in the cell grid.
void ItemPanel::addOne(const PanelData& page, const std::string& key, Report done) {
    if (key.empty()) Logger::LogError(kMissKey, "red");
    if (!curPrefabPath.empty() && curPrefabPath != key) return;
    curPrefabPath = key;
    const int existing = transform()->childCount();
    engine::GameObject* templ = loadTemplate(key, false);
    ObjectCache* item = newItem(templ, existing, existing, false);
    itemList.emplace_back(item);
    if (!page.empty()) refreshItem(*item, page.back());
    if (gameObject()->activeInHierarchy()) StartCoroutine(reportAtEndOfFrame(std::move(done), false, 0));
}

// The report runs at once, not at the end of the frame, so loadingNextPart is clear again before
// the scroll handler returns.
void ItemPanel::appendPage(const PanelData& page, const std::string& key, Report done) {
    if (key.empty()) Logger::LogError(kMissKey, "red");
    if (!curPrefabPath.empty() && curPrefabPath != key) return;
    int c = transform()->childCount();
    engine::GameObject* templ = loadTemplate(key, false);
    for (const auto& element : page) {
        ObjectCache* item = newItem(templ, c, c, true);
        itemList.emplace_back(item);
        refreshItem(*item, element);
        ++c;
    }
    done();
}

engine::Routine ItemPanel::reportAtEndOfFrame(Report done, bool select, std::size_t pageSize) {
    co_await engine::WaitForEndOfFrame{};
    done();
    if (select && defaultSelectIdx != -1 && pageSize > 0) itpSelectItem(defaultSelectIdx);
}

void ItemPanel::itpOnScrollChanged(glm::vec2 position) {
    if (!itemDatas || static_cast<int>(itemDatas->size()) < pageCount || !_isInit) return;
    const bool atEnd = pivot() == Pivot::Vertical ? position.y <= 0 : position.x >= 1;
    if (!atEnd || loadingNextPart || curLastIdx == 0) return;
    loadingNextPart = true;
    const int count = static_cast<int>(itemDatas->size());
    const int next = curLastIdx + 1;
    if (next != count) {
        // With 23 elements and pageCount 10, curLastIdx goes 9, 19, 22: the last page runs from 20
        // up to but not including 23 and holds three.
        const int end = std::min(next + pageCount, count);
        PanelData page(itemDatas->begin() + next, itemDatas->begin() + end);
        appendPage(page, curPrefabPath, [this, n = end - next, count] {
            curLastIdx = std::min(curLastIdx + n, count - 1);
            loadingNextPart = false;
        });
        return;
    }
    // Everything is shown: ask the owner for more, at most once per arrival of data.
    if (toBottomCallback && engineTime() - callBottomCallbackTime >= callMaxTime) {
        // Stamped before the call, because a callback that pushes data at once sets it back to 0.
        callBottomCallbackTime = engineTime();
        toBottomCallback();
    }
}

// Extends the data only, which after a fill is the caller's own list; the new items appear when a
// scroll change next finds the view at its end.
void ItemPanel::itmPushRereshItemsToEnd(const PanelData& more) {
    if (!itemDatas) itemDatas = std::make_shared<PanelData>();
    itemDatas->insert(itemDatas->end(), more.begin(), more.end());
    loadingNextPart = false;
    callBottomCallbackTime = 0;
}

// Ends a refresh in progress at its next element and voids a template still loading. Items already
// shown stay, and a report already scheduled still runs.
void ItemPanel::itpRefreshStop() {
    ++fillSerial_;
    canRefresh = false;
    callBottomCallbackTime = 0;
}

void ItemPanel::itpSelectItem(int index) {
    if (index == -1 || !itemDatas || itemDatas->empty()) return;
    if (auto* child = transform()->Find(itemSlotName + std::to_string(index)))
        child->gameObject()->SendMessage("OnSelectItem", {}, engine::SendMessageOptions::DontRequireReceiver);
}

void ItemPanel::itmClean() {
    // The list is shared with the caller, so the caller's data is emptied too.
    if (itemDatas) itemDatas->clear();
    storeFromEnd(0);
    preloadItemObj = nullptr;
    curPrefabPath.clear();
    curTopIdx = -1;
    curLastIdx = -1;
    defaultSelectIdx = -1;
}

}  // namespace game
