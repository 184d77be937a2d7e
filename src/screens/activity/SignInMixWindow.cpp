/*
 * Runs the sign-in hub: it switches between the reward part and the notice part and builds the
 * activity tabs from the activity table, filtered by what the active caster currently offers. The
 * pane templates must be in gameobjmap before the tabs are built, because buildTabs leaves out a
 * kind without one. IniteUI hands the tabs to the panel and selects the wanted one when the panel
 * calls back. From there the tab rows handle their panes themselves and announce the selection, to
 * which the hub also subscribes.
 */
#include "screens/activity/SignInMixWindow.h"

#include <algorithm>

#include "core/GameEventListeners.h"
#include "core/Logger.h"
#include "data/DataAccessor.h"
#include "data/DataActive.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "screens/activity/SignInMixTapItem.h"
#include "screens/activity/SignInUi.h"
#include "screens/mail/NoticeMailWindow.h"
#include "services/social/ActiveCaster.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"
#include "ui/UiTemplates.h"

namespace game {

using namespace signin;

namespace {

// The tab of a pane kind whose tab id and label are fixed, not the activity row's.
struct FixedTab {
    // Both members point at string literals, so the struct owns nothing and may be copied freely.
    const char* tapid;
    const char* textkey;
};
// The tab id equals the kind here, whatever the activity row's own id is. An empty result sends
// buildTabs on to rowTab.
std::optional<FixedTab> fixedTab(const std::string& uitype) {
    if (uitype == "signin") return FixedTab{"signin", "ui_title_signin_month"};
    if (uitype == "signinday") return FixedTab{"signinday", "ui_title_signin_day"};
    if (uitype == "lvup") return FixedTab{"lvup", "ui_title_lvup_tip"};
    if (uitype == "gold") return FixedTab{"gold", "ui_title_gold_tip"};
    return std::nullopt;
}

// Kinds whose tab takes its id and label from the activity row. A kind found neither here nor in
// fixedTab gets no tab, so a new one has to be added to one of the two and to paneTemplates.
bool rowTab(const std::string& uitype) {
    return uitype == "bag" || uitype == "ad" || uitype == "collect" || uitype == "cost";
}

// Whether the kind's page has something to claim.
bool noticeOf(const ActiveCaster& act, const ActiveInfo& row) {
    const std::string& kind = row.uitype;
    if (kind == "signin") return act.HasSigninToday() != 1;
    if (kind == "signinday") return act.Continuereward == 0;
    if (kind == "lvup") return anyLvupClaimable();
    if (kind == "gold") return !act.HasDoneGoldCurDay();
    if (kind == "collect") return act.isNoticeActiveCollect(row.id);
    if (kind == "cost") {
        // The type of the first step stands for the whole activity, and the empty test guards
        // front(). The table pointer is not tested because buildTabs returns before this call when
        // there is none.
        const auto steps = DataAccessor::instance().activeGetData()->getConditionReward(row.id);
        return !steps.empty() && act.isNoticeActiveCost(row.id, steps.front().type);
    }
    // The kinds bag and ad match no test above, so their tabs start without a mark.
    return false;
}

}  // namespace

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid. The first string of a pair is the kind that buildTabs looks up, the second the template's
// path.
const std::vector<std::pair<std::string, std::string>>& SignInMixWindow::paneTemplates() {
    static const std::vector<std::pair<std::string, std::string>> panes = {
        {"signin", "Prefab/UI/Panel/SignPart"},       {"signinday", "Prefab/UI/Panel/SignInDayPart"},
        {"lvup", "Prefab/UI/Panel/LvUpPart"},         {"gold", "Prefab/UI/Panel/GoldPart"},
        {"bag", "Prefab/UI/Panel/BagPart"},           {"ad", "Prefab/UI/Panel/AdPart"},
        {"collect", "Prefab/UI/Panel/ChristmasPart"}, {"cost", "Prefab/UI/Panel/DDRewardPart"}};
    return panes;
}

SignInMixWindow::SignInMixWindow()
    : selected_(Callback<std::string>([this](const std::string& id) { MesRefreshSelect(id); })) {
    WindowLevel = 15;
}

void SignInMixWindow::listen(bool on) {
    if (listening_ == on) return;
    listening_ = on;
    listenGameEvent(on, GameEvents::EVT_SELECT_SIGNIN_TAP, selected_);
}

void SignInMixWindow::loadPanes() {
    // Emptied first, so a template that fails to load this time does not leave its pointer from an
    // earlier opening.
    gameobjmap.clear();
    for (const auto& [key, path] : paneTemplates())
        if (engine::GameObject* pane = UiTemplates::current().load(path)) gameobjmap[key] = pane;
}

void SignInMixWindow::open(const WindowParams* params) {
    Window::open(params);
    if (auto* notice = noticewindow.get()) notice->open(nullptr);
    listen(true);
    // Templates and curActivetip both have to be ready before ChangeTap, which builds the tabs and
    // selects one from them. Without an activeid the tip is empty and the first tab is chosen.
    loadPanes();
    curActivetip = paramOr<std::string>(params, "activeid", "");
    ChangeTap("reward");
}

void SignInMixWindow::close(bool playTween) {
    listen(false);
    // The notice window is opened and closed together with the hub, not when its part is shown or
    // hidden.
    if (auto* notice = noticewindow.get()) notice->close(true);
    Window::close(playTween);
}

void SignInMixWindow::ChangeTap(const std::string& TapId) {
    HelperGeneral::hlpPlyButtonSound();
    const bool reward = TapId == "reward";
    // An unknown id changes nothing on screen, though the click sound has already played.
    if (!reward && TapId != "notice") return;
    if (auto* o = RewardPart.get()) o->SetActive(reward);
    if (auto* o = NoticePart.get()) o->SetActive(!reward);
    setSprite(rewardTapIcon, reward ? isonsprite : defaultsprite);
    setSprite(noticeTapIcon, reward ? defaultsprite : isonsprite);
    setColor(rewardTapText, reward ? kOnColor : kWhite);
    setColor(noticeTapText, reward ? kWhite : kOnColor);
    if (auto* s = rewardTapshadow.get()) s->setEnabled(reward);
    if (auto* s = noticeTapshadow.get()) s->setEnabled(!reward);
    if (reward) {
        // Every switch to the reward part builds the tabs anew, so expired activities drop out and
        // the marks are worked out again.
        IniteUI(curActivetip);
    } else if (auto* notice = dynamic_cast<NoticeMailWindow*>(noticewindow.get())) {
        notice->UIRefresh();
    }
}

std::vector<TapItemInfo> SignInMixWindow::buildTabs() const {
    std::vector<TapItemInfo> tabs;
    const ActiveCaster* act = active();
    const auto table = DataAccessor::instance().activeGetData();
    // An empty result makes IniteUI return without touching the panel.
    if (!act || !table) return tabs;
    const auto& big = act->GetCurBigADMap();
    const std::int64_t now = serverNowMs();
    for (const auto& row : table->actGetAllActiveInfo()) {
        // Only activities among the caster's current ids get a tab. The order of the tabs follows
        // the table, not that id list.
        if (!row || std::find(big.begin(), big.end(), row->id) == big.end()) continue;
        if (row->isonlyclientad == 0) {
            // A missing entry or an end of 0 means no time limit. With now at 5000, an end of 4000
            // drops the row, while 0, 5000 or 6000 keeps it.
            const auto end = act->curADEndTimeMap.find(row->id);
            if (end != act->curADEndTimeMap.end() && end->second > 0 && end->second < now) continue;
        }
        const auto fixed = fixedTab(row->uitype);
        if (!fixed && !rowTab(row->uitype)) continue;
        // The day page goes once the current day reaches the number of days: with 7 entries it
        // still shows at day 6 and is left out at day 7. An empty list leaves it out from day 0
        // on.
        if (row->uitype == "signinday" &&
            act->SignInCurDay() >= static_cast<std::int32_t>(act->SignInDay().size()))
            continue;
        // Templates are keyed by kind, not by tab id, so two activities of kind cost share one
        // template and are told apart by their parameter.
        const auto pane = gameobjmap.find(row->uitype);
        if (pane == gameobjmap.end() || !pane->second) {
            Logger::LogWarning(
                "activity " + row->id + ": no pane template for \"" + row->uitype + "\", its tab is left out",
                "yellow");
            continue;
        }
        TapItemInfo tab;
        // A gold row becomes tab "gold" with a fixed label key and no parameter, whatever its id.
        // A cost row uses its own id as both tab id and parameter, and its name as the label key.
        tab.tapid = fixed ? fixed->tapid : row->id;
        tab.textkey = fixed ? fixed->textkey : row->name;
        if (!fixed) tab.parameter = row->id;
        tab.windowobj = pane->second;
        tab.parenttrans = TapCacheWindowParent.get();
        tab.noticestate = noticeOf(*act, *row);
        tabs.push_back(std::move(tab));
    }
    return tabs;
}

void SignInMixWindow::IniteUI(const std::string& tapid) {
    // Stored before the early return, so the wanted tab is remembered even when no tab can be
    // built now.
    curActivetip = tapid;
    auto tabs = buildTabs();
    auto* panel = tappanel.get();
    if (tabs.empty() || !panel) return;
    // Taken as a copy before the loop below moves the tabs away, after which the front element's
    // id could no longer be relied on.
    const std::string wanted = tapid.empty() ? tabs.front().tapid : tapid;
    auto data = std::make_shared<PanelData>();
    for (auto& tab : tabs) data->emplace_back(std::move(tab));
    engine::Ref<SignInMixWindow> self(this);
    // The selection waits for the panel's callback because selectTab searches the rows in
    // itemList. The hub is reached through a reference that is tested first, as it may be gone by
    // then.
    panel->itpRefreshItem(data, kTapTemplate, Callback<>([self, wanted] {
                              if (auto* hub = self.get()) hub->selectTab(wanted);
                          }));
}

void SignInMixWindow::selectTab(const std::string& tapid) {
    auto* panel = tappanel.get();
    if (!panel) return;
    for (const auto& item : panel->itemList) {
        auto* tab = dynamic_cast<SignInMixTapItem*>(item.get());
        // Rows that are switched off can still be in itemList, so they are passed over. If no
        // active row carries the id, nothing is selected.
        if (tab && tab->gameObject()->activeSelf() && tab->curid == tapid) {
            tab->SelectTap();
            return;
        }
    }
}

void SignInMixWindow::ChangeOpenOtherHigh(engine::GameObject*) {
    showAll(needjusthidobjs, false);
}

void SignInMixWindow::ChangeShowHigh() {
    showAll(needjusthidobjs, true);
    // For the tab that is already selected this comes down to a pane refresh, as SelectTap then
    // skips the pool and the broadcast.
    selectTab(curActivetip);
}

void SignInMixWindow::ReturnBtn() {
    HelperGeneral::playUISound("ui_close_window", std::nullopt);
    // While another window lies on top, the tap only plays the sound.
    if (topWindowIs(kWindowName)) UIManager::UIMCloseWindow(kWindowName, true, false);
}

// State built at run time, such as gameobjmap and curActivetip, is not registered here; open fills
// both.
void SignInMixWindow::describe(engine::TypeBuilder<SignInMixWindow>& t) {
    t.inherit<Window>()
        .field("TapCacheWindowParent", &SignInMixWindow::TapCacheWindowParent)
        .field("tappanel", &SignInMixWindow::tappanel)
        .field("needjusthidobjs", &SignInMixWindow::needjusthidobjs)
        .field("noticewindow", &SignInMixWindow::noticewindow)
        .field("RewardPart", &SignInMixWindow::RewardPart)
        .field("NoticePart", &SignInMixWindow::NoticePart)
        .field("defaultsprite", &SignInMixWindow::defaultsprite)
        .field("isonsprite", &SignInMixWindow::isonsprite)
        .field("rewardTapIcon", &SignInMixWindow::rewardTapIcon)
        .field("noticeTapIcon", &SignInMixWindow::noticeTapIcon)
        .field("rewardTapText", &SignInMixWindow::rewardTapText)
        .field("noticeTapText", &SignInMixWindow::noticeTapText)
        .field("rewardTapshadow", &SignInMixWindow::rewardTapshadow)
        .field("noticeTapshadow", &SignInMixWindow::noticeTapshadow)
        .method("ChangeTap", &SignInMixWindow::ChangeTap)
        .method("ReturnBtn", &SignInMixWindow::ReturnBtn);
}

}  // namespace game
