/*
 * Shows the letters of a collecting activity, marking each slot as gathered or not, and offers the
 * claim button once a group is complete. TapRefresh chooses the activity and starts loading the
 * background, then _uiRefresh rebuilds the page from shared data. That rebuild loads totalKey with
 * the letters each group needs and curCollectKey with the pieces held, and CheckLettersShow uses
 * both up slot by slot. Between showmethod and hidmethod the collect-reward event triggers the
 * same rebuild.
 */
#include "screens/activity/ChristmasWindow.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "core/ObjectCachePool.h"
#include "data/DataAccessor.h"
#include "data/DataActive.h"
#include "data/DataCollect.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "helpers/TankUtils.h"
#include "screens/activity/LetterItem.h"
#include "screens/activity/TapPane.h"
#include "services/ModuleServices.h"

namespace game {

// Kept as a member so showmethod and hidmethod hand the same callback to the Messenger.
ChristmasWindow::ChristmasWindow() : refresh_([this] { _uiRefresh(); }) {}

void ChristmasWindow::showmethod() {
    Messenger::AddListener(gameEventKey(GameEvents::EVT_ACTIVE_COLLECT_REWARD), refresh_);
}

void ChristmasWindow::hidmethod() {
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_ACTIVE_COLLECT_REWARD), refresh_);
}

void ChristmasWindow::hostRefresh(std::string param) {
    TapRefresh(param, paneNotice(*this));
}

void ChristmasWindow::TapRefresh(const std::string& param, WindowCache::Notice notice) {
    parameter = param;
    noticementod = std::move(notice);
    if (const auto row = DataAccessor::instance().activeGetData()->actGetActiveInfo(parameter)) {
        // Hidden until the new picture arrives, so the previous activity's background is not shown
        // meanwhile.
        if (auto* bg = bgImg.get()) bg->setEnabled(false);
        // Each request takes a new number. If the page moves from one activity to another before
        // the first picture arrives, that picture carries number 1 while picture_ is 2, and the
        // callback drops it.
        const std::uint64_t mine = ++picture_;
        TankUtils::tkuGetSpriteHolderRes(
            "icon_active", row->bigicon,
            [self = engine::Ref<ChristmasWindow>(this),
             mine](const std::shared_ptr<const engine::ui::Sprite>& s) {
                auto* page = self.get();
                auto* bg = page ? page->bgImg.get() : nullptr;
                if (!bg || !s || page->picture_ != mine) return;
                bg->setSprite(s->name);
                bg->setEnabled(true);
            },
            false);
    }
    _uiRefresh();
}

// Each letter's numbers hold a count followed by one pair per occurrence. {2, 10, 20, 30, 40}
// gives two records, with (10, 20) and (30, 40). The activity id is only copied into the records;
// it does not filter the layout.
std::vector<LettersItemInfo> ChristmasWindow::occurrences(const std::string& activeId) {
    const auto& data = DataAccessor::instance();
    std::vector<LettersItemInfo> out;
    for (const auto& [letterId, numbers] : data.activeGetData()->getLettersActive()) {
        const auto letter = data.collectGetData()->lettersGet(letterId);
        if (!letter) {
            // The layout names a letter the letters table lacks: it has no picture to show.
            engine::Debug::LogWarning("collect letters: letter " + letterId + " is not in the letters table");
            continue;
        }
        const int n = numbers.empty() ? 0 : static_cast<int>(numbers.front());
        for (int j = 1; j <= n; ++j) {
            const auto& places = numbers;  // a lambda names a plain reference, not the binding
            // A list shorter than its count promises yields 0 for the absent numbers instead of
            // reading past the end.
            const auto at = [&](std::size_t i) { return i < places.size() ? places[i] : 0.0f; };
            out.push_back({activeId, letterId, letter->show, at(2 * j - 1), at(2 * j)});
        }
    }
    return out;
}

// Changes state, so it must run exactly once per slot after _uiRefresh has reloaded both maps.
// With two pieces of a letter held and three slots for it, the first two calls return true and the
// third false.
bool ChristmasWindow::CheckLettersShow(const std::string& letterId) {
    const auto held = curCollectKey.find(letterId);
    if (held == curCollectKey.end()) return false;
    if (held->second <= 1)
        curCollectKey.erase(held);
    else
        --held->second;
    // One piece strikes the letter once from each group that lists it; a group needing the letter
    // twice still needs another.
    for (auto& [group, ids] : totalKey)
        if (const auto it = std::find(ids.begin(), ids.end(), letterId); it != ids.end()) ids.erase(it);
    return true;
}

void ChristmasWindow::_uiRefresh() {
    IsBtnShow = false;
    auto* pool = ObjectCachePool::instance();
    if (auto* root = lettersRoot.get(); root && pool) {
        // The pieces are gathered before any is stored, so the walk by index does not depend on
        // what Store does to the child list.
        std::vector<engine::Ref<ObjectCache>> pieces;
        for (int i = 0; i < root->childCount(); ++i)
            if (auto* piece = root->GetChild(i)->gameObject()->GetComponent<LetterItem>();
                piece && piece->isUsing)
                pieces.emplace_back(piece);
        for (auto& piece : pieces) pool->Store(piece, false);
    }
    const auto& data = DataAccessor::instance();
    // Both maps are working copies, reloaded on each refresh because CheckLettersShow removes
    // entries from them.
    totalKey = data.activeGetData()->getLettersActiveGroup();
    curCollectKey.clear();
    if (auto* services = ModuleServices::current()) {
        const auto& held = services->activeHandle.GetActiveCollectLetterMaps();
        if (const auto it = held.find(parameter); it != held.end()) curCollectKey = it->second.collectinfo;
    }
    auto* templ = liObj.get();
    for (const LettersItemInfo& occurrence : occurrences(parameter)) {
        // Without a pool or template no slot is drawn and no held piece is counted against the
        // groups.
        if (!pool || !templ) break;
        auto* piece = pool->ocpNew<LetterItem>(templ->name(), templ, lettersRoot.get(), glm::vec3(0.0f));
        piece->itemRefresh(occurrence, CheckLettersShow(occurrence.id));
    }
    // Must follow the loop: a group is complete when its list has been emptied, and one such group
    // is enough.
    IsBtnShow = std::any_of(totalKey.begin(), totalKey.end(), [](const auto& g) { return g.second.empty(); });
    // The host's notice takes its value from the activity service, not from IsBtnShow.
    if (noticementod)
        if (auto* services = ModuleServices::current())
            noticementod(services->activeHandle.isNoticeActiveCollect(parameter));
    if (auto* btn = getBtnObj.get()) btn->SetActive(IsBtnShow);
}

// Only sends the request; the page is redrawn when the collect-reward event arrives.
void ChristmasWindow::GetBtn() {
    auto* services = ModuleServices::current();
    if (!services) return;
    services->activeHandle.actGetCollectRewardRequest(parameter);
}

void ChristmasWindow::ShowRuleWindow() {
    showActivityRules(parameter, "ui_active_collect_title");
}

// The name "TapRefresh" is bound to hostRefresh, which takes just the parameter and obtains the
// notice itself. The two-argument TapRefresh is for C++ callers.
void ChristmasWindow::describe(engine::TypeBuilder<ChristmasWindow>& t) {
    t.inherit<Window>()
        .field("lettersRoot", &ChristmasWindow::lettersRoot)
        .field("liObj", &ChristmasWindow::liObj)
        .field("bgImg", &ChristmasWindow::bgImg)
        .field("getBtnObj", &ChristmasWindow::getBtnObj)
        .method("showmethod", &ChristmasWindow::showmethod)
        .method("hidmethod", &ChristmasWindow::hidmethod)
        .method("TapRefresh", &ChristmasWindow::hostRefresh)
        .method("GetBtn", &ChristmasWindow::GetBtn)
        .method("ShowRuleWindow", &ChristmasWindow::ShowRuleWindow);
}

}  // namespace game
