/*
 * Drives a window that shows one ranking at a time, chosen by type, term and place, which together
 * form the key for cache lookups, requests and replies. A selection change ends in ToggleRank,
 * which draws from the service's cache or sends a request and shows the loading sign. The reply
 * comes back as an event to RankUpdate, which drops keys no longer selected, then fills the rows,
 * the countdown and the player's own strip. The listeners live from open to close, and pending_
 * remembers the latest request so that it is not sent twice.
 */
#include "screens/results/RankPanel.h"

#include <charconv>

#include "core/GameEvents.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperStanding.h"
#include "net/Player.h"
#include "protocol/social_activity/RankOrder.h"
#include "protocol/social_activity/social_ranking.h"
#include "screens/results/RankInItem2.h"
#include "screens/results/RankItem.h"
#include "screens/results/RankLeftItem.h"
#include "services/ModuleServices.h"
#include "services/social/RankEvents.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {
namespace {

constexpr glm::vec4 kBlack{0, 0, 0, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};

// A reference that yields null is passed over, so a scene part left unset loses only its own
// display.
void setActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* g = go.get()) g->SetActive(on);
}

UIManager::ShowRequest zoomed() {
    UIManager::ShowRequest request;
    request.tweenType = TweenType::ZOOM;
    return request;
}

// Rows whose value is no number sort last; each is named in the log.
void logUnsortable(const std::vector<std::shared_ptr<protocol::Rank>>& rows, const std::string& key) {
    // Null rows are passed over, and a missing value is tested as an empty text.
    for (const auto& row : rows)
        if (row && !protocol::RankOrder::isNumber(row->value().value_or("")))
            Logger::LogWarning(key + ": the value of " + std::to_string(row->guid()) + " is no number",
                               "yellow");
}

}  // namespace

// The callbacks are members because close has to hand RemoveListener the same objects that open
// registered. They capture this, so they must not stay registered longer than the panel exists.
RankPanel::RankPanel()
    : rankUpdate_([this](std::string key, int page) { RankUpdate(std::move(key), page); }),
      rankLeft_([this](std::string type, bool update) { ToggleType(std::move(type), update); }),
      windowOpen_([this](std::string window) { openOtherWindow(std::move(window)); }),
      windowClose_([](std::string) {}),
      lookLegion_([] {}),
      rankFailed_([this] { onRankFailed(); }) {
    WindowLevel = 25;
}

// Can run again on a window that is already open: listening_ keeps the listeners from being added
// twice. The selection is set with update false throughout, so none of these calls asks for a
// ranking itself.
void RankPanel::open(const WindowParams* params) {
    if (!listening_) {
        Messenger::AddListener(gameEventKey(GameEvents::EVT_RANK_UPDATE), rankUpdate_);
        Messenger::AddListener(gameEventKey(GameEvents::EVT_RANK_LEFT), rankLeft_);
        Messenger::AddListener(gameEventKey(GameEvents::EVT_WINDOW_NAME_OPEN), windowOpen_);
        Messenger::AddListener(gameEventKey(GameEvents::EVT_WINDOW_NAME_CLOSE), windowClose_);
        Messenger::AddListener(gameEventKey(GameEvents::EVT_LEGIN_LOOK_LEGION), lookLegion_);
        Messenger::AddListener(kRankRefusedEvent, rankFailed_);
        listening_ = true;
    }
    Window::open(params);
    // The fallback is the member itself, so a type passed once stays the default for later
    // openings without the parameter. The term is not kept this way and falls back to 0.
    defaultType = paramOr<std::string>(params, "ranktype", defaultType);
    // "ranktype2" names the term to show first; the place always starts at 0.
    defaultTerm = paramOr<std::int32_t>(params, "ranktype2", 0);
    ToggleType(defaultType, false);
    _TogglePlace(defaultPlace, false);
    // Type, place and term are all in place before the left column is filled, because its
    // completion callback switches on the row matching rankType and the key is built from all
    // three.
    rankTerm = defaultTerm;
    RefreashLeftRankList();
}

// Mirrors the registrations in open one by one; a listener added there needs its removal here. The
// flag makes a second close skip the removals.
void RankPanel::close(bool playTween) {
    if (listening_) {
        Messenger::RemoveListener(gameEventKey(GameEvents::EVT_RANK_UPDATE), rankUpdate_);
        Messenger::RemoveListener(gameEventKey(GameEvents::EVT_RANK_LEFT), rankLeft_);
        Messenger::RemoveListener(gameEventKey(GameEvents::EVT_WINDOW_NAME_OPEN), windowOpen_);
        Messenger::RemoveListener(gameEventKey(GameEvents::EVT_WINDOW_NAME_CLOSE), windowClose_);
        Messenger::RemoveListener(gameEventKey(GameEvents::EVT_LEGIN_LOOK_LEGION), lookLegion_);
        Messenger::RemoveListener(kRankRefusedEvent, rankFailed_);
        listening_ = false;
    }
    WindowTween = TweenType::ZOOM;
    Window::close(playTween);
}

void RankPanel::ChangeShowEqual() {
    if (auto* list = rankPanelMy.get())
        for (const auto& cell : list->itemList)
            if (auto* row = dynamic_cast<RankItem*>(cell.get())) row->SelfLightBg();
    ToggleRank();
    scrollStop(true);
    playAnimation("OpenMaxWindow");
}

// Freezes the scrolling of the current list while another window is in front; ChangeShowEqual
// turns it on again and reloads the ranking.
void RankPanel::ChangeOpenOtherEqual(engine::GameObject*) {
    scrollStop(false);
    playAnimation("HidMaxWindow");
}

// Built afresh from the selection on each call, so comparing a reply's key with it tells whether
// the reply still belongs to what is on screen.
std::string RankPanel::GetCurType() const {
    return protocol::RankOrder::listKey(rankType, rankTerm, rankPlace);
}

bool RankPanel::IsLegionRank(const std::string& type) {
    return HelperStanding::IsLegionRank(type);
}

// True only if the whole text is one number that fits 32 bits: "12" and "-5" pass, while "",
// "12a", "+12" and "3000000000" fail. The end check is what turns down "12a", since from_chars
// alone would stop after 12 and report success.
bool RankPanel::IsIntValue(const std::string& text) {
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

void RankPanel::RefreashLeftRankList() {
    auto* list = rankleftItp.get();
    if (!list) return;
    auto rows = std::make_shared<PanelData>();
    for (const auto& type : DataAccessor::instance().configGetData()->dtcGetRankTypeList())
        rows->emplace_back(type);
    // The completion callback holds a Ref instead of this and looks the panel and its list up
    // again, since it may run after either is gone.
    engine::Ref<RankPanel> self(this);
    list->itpRefreshItem(rows, kLeftCell, [self] {
        auto* panel = self.get();
        auto* left = panel ? panel->rankleftItp.get() : nullptr;
        if (!left) return;
        RankLeftItem* chosen = nullptr;
        for (const auto& cell : left->itemList)
            if (auto* item = dynamic_cast<RankLeftItem*>(cell.get())) {
                // Every row joins the toggle group first and the chosen one is switched on after
                // the loop, so the group is complete by the time the selection happens.
                item->joinGroup(left->gameObject());
                if (item->rankType == panel->rankType) chosen = item;
            }
        if (chosen) chosen->switchOn();
    });
}

// With update false only the selection and the headers change; with true the ranking is loaded
// too. The place is corrected before SelectShowObj and ToggleRank because both read rankPlace.
void RankPanel::ToggleType(std::string type, bool update) {
    setActive(legionrankrule, false);
    rankType = std::move(type);
    // An empty rule key means the type has no reward rules, so the button is hidden;
    // openRuleWindow makes the same test.
    setActive(ruleBtnObj, !ruleKey(rankType).empty());
    if (IsLegionRank(rankType)) {
        // Legion rankings have no third tab, as SelectShowObj hides it, so a selection left on
        // place 2 moves to 0. Otherwise the key would name a place the player can't see selected.
        if (rankPlace == 2) _TogglePlace(0, false);
        setActive(legionrankrule, true);
    }
    SelectShowObj();
    if (!update) return;
    // The first updating call stays silent and only sets the flag; later ones play the tab sound.
    if (IsPlaySound)
        TogglePlaceSound();
    else
        IsPlaySound = true;
    ToggleRank();
}

void RankPanel::TogglePlace(int place) {
    _TogglePlace(place, true);
    // Runs after _TogglePlace because the headers and the top three depend on the new rankPlace.
    SelectShowObj();
}

void RankPanel::TogglePlaceSound() {
    HelperGeneral::playUISound("ui_table", std::nullopt);
}

void RankPanel::ToggleTerm(int term, bool update) {
    rankTerm = term;
    if (update) ToggleRank();
}

// Paints the tabs and stores the place. For place 1 of three tabs, foreground 1 is shown with a
// black label, while 0 and 2 show their backgrounds with white labels. The loop is bound by togfg,
// and shorter togbg or togTx lists are tolerated. It doesn't refresh the headers; the callers do
// that.
void RankPanel::_TogglePlace(int place, bool update) {
    setActive(des1ObjTx, place == 0);
    for (std::size_t i = 0; i < togfg.size(); ++i) {
        const bool selected = static_cast<int>(i) == place;
        setActive(togfg[i], selected);
        if (i < togbg.size()) setActive(togbg[i], !selected);
        if (i < togTx.size())
            if (auto* label = togTx[i].get()) label->setColor(selected ? kBlack : kWhite);
    }
    rankPlace = place;
    if (update) ToggleRank();
}

// Loads the current selection: from the cache at once if it is there, otherwise by a request whose
// reply arrives through RankUpdate.
void RankPanel::ToggleRank() {
    // Hides the pinned strip and releases any lock on it, as the row that locked it belongs to the
    // list about to be cleared.
    setSelfObjEnable(false, nullptr, false, true);
    // The rows of the ranking shown before go at once: until this one's rows come only the loading shows.
    for (auto* list : {rankPanelMy.get(), legionRankPanel.get()})
        if (list) list->itmClean();
    ModuleServices* services = ModuleServices::current();
    if (!services) return;
    const std::string key = GetCurType();
    // Has to come before the cache lookup, so that the lookup works on the state this check leaves
    // behind.
    services->socHandle.CheckAgainRequest(key, rankType);
    if (services->socHandle.socGetRanks(key)) {
        pending_.clear();
        RankUpdate(key, defaultpage);
        return;
    }
    showLoading(true);
    // Only the latest key is remembered. Choosing A, B and then A again before any reply sends
    // three requests, while choosing A twice in a row sends one.
    if (pending_ == key) return;
    // Set before sending, so that a reply or refusal arriving during the call finds the key and
    // can clear it.
    pending_ = key;
    if (IsLegionRank(rankType))
        services->legionHandle.sevLegionRankRequest(rankType, rankTerm, rankPlace);
    else
        services->socHandle.sevScoreRankRequest(rankType, rankTerm, rankPlace, defaultpage);
}

// Called by the update event and directly by ToggleRank on a cache hit. A reply for another key
// returns before touching pending_, so the request for the present selection still counts as in
// flight and its loading sign stays.
void RankPanel::RankUpdate(std::string key, int page) {
    if (key != GetCurType()) return;
    pending_.clear();
    showLoading(false);
    ModuleServices* services = ModuleServices::current();
    const auto entry = services ? services->socHandle.socGetRanks(key) : nullptr;
    if (!entry) {
        Logger::LogWarning("RankPanel: no cached ranking " + key, "yellow");
        // Without a cached entry the list is still refilled with null rows, which leaves just the
        // closing cell or nothing. Countdown and own strip keep their state.
        Part1_1(nullptr);
        return;
    }
    // Both are stored before Part1_1, which reads them to decide on the closing cell.
    rankId = entry->myRankId;
    selfRankData = entry->selfdata;
    std::vector<std::shared_ptr<protocol::Rank>>* rows = nullptr;
    // The pointer leads into the cached entry, which the shared pointer keeps alive for the rest
    // of the method. It stays null if the page is absent, and Part1_1 accepts that.
    for (auto& [number, held] : entry->datas)
        if (number == page) rows = &held;
    if (rows && !rows->empty() && !IsLegionRank(rankType)) {
        // Sorts in place, so the cached page itself stays sorted. Legion rows are left in the
        // order they came.
        protocol::RankOrder::sort(*rows);
        logUnsortable(*rows, key);
    }
    Part1_1(rows);
    RefreshTime(*entry);
    updateMyRankInfo();
}

void RankPanel::Part1_1(const std::vector<std::shared_ptr<protocol::Rank>>* rows) {
    // The legion pane needs both the right type and a list assigned in the scene; without the list
    // its rows go to the ordinary one.
    const bool legionPane = showsLegionPane() && legionRankPanel;
    setActive(legionPaneObj, legionPane);
    setActive(rankListObj, !legionPane);
    if (legionPane) {
        // The legion rows have no level column.
        if (auto* header = property2Tx.get()) header->setEnabled(false);
        return fillLegionPane(rows);
    }
    auto* list = rankPanelMy.get();
    if (!list) return;
    auto* scroll = mySr.get();
    if (scroll) scroll->setNormalizedPosition({0, 1});
    // scrollStop acts on scr, so it must point at the list on display; fillLegionPane sets it to
    // its own.
    scr = mySr;
    auto data = std::make_shared<PanelData>();
    auto* viewport = scroll ? scroll->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
    const std::size_t count = rows ? rows->size() : 0;
    RankItem::RankItemData item;
    for (std::size_t i = 0; i < count; ++i) {
        item = RankItem::RankItemData{GetCurType(), viewport, {0, (*rows)[i]}, engine::Ref<RankPanel>(this)};
        data->emplace_back(item);
    }
    // Adds a closing cell when the player has no row or ranks at least five places above the end.
    // With 100 rows, ranks 1 to 95 get it and 96 to 100 don't. The count is made signed first:
    // with 3 rows the limit is -2, where an unsigned subtraction would wrap to a huge number and
    // let every rank pass.
    if (!selfRankData || (rankId != 0 && rankId <= static_cast<std::int64_t>(count) - 5)) {
        // After the loop the item still carries the last row's data, so only the type marks it as
        // the closing cell. With no rows it is a fresh item, which is why the panel reference is
        // set again.
        item.type = "NULL";
        item.rankPanel = engine::Ref<RankPanel>(this);
        data->emplace_back(item);
    }
    // Sizes the scroll content by hand to the number of cells times the cell height, the closing
    // cell included, and keeps its width.
    if (auto* content = scroll ? scroll->content() : nullptr)
        content->setSizeDelta({content->sizeDelta().x, static_cast<float>(data->size() * list->cellHeight)});
    list->itpRefreshItem(data, kRowCell, nullptr, -1, false, false);
}

// Stops the earlier countdown first, or two routines would write to the same text after a change
// of ranking. An end time of zero or less hides the time part.
void RankPanel::RefreshTime(const RankStruct& entry) {
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = {};
    if (entry.endTime <= 0) {
        setActive(timepart, false);
        return;
    }
    // Seconds become milliseconds, the unit reducetime subtracts in. The cast comes before the
    // multiplication, so the product is computed in 64 bits.
    reducetimepoint = static_cast<std::int64_t>(entry.endTime) * 1000;
    setActive(timepart, true);
    if (gameObject()->activeInHierarchy()) countdown_ = StartCoroutine(reducetime());
}

// Works out the remaining time from the server clock on each pass, so inexact waits don't add up.
// With 61500 ms left it shows 61 seconds. The text is written before the exit test, so the last
// pass leaves 0 on screen; without a current player it shows 0 and ends at once.
engine::Routine RankPanel::reducetime() {
    for (;;) {
        const Player* player = Player::current();
        const std::int64_t left = player ? reducetimepoint - player->plyGetCurSeverTime() : 0;
        const int seconds = left > 0 ? static_cast<int>(left / 1000) : 0;
        if (auto* text = timetext.get())
            text->setText(HelperTimeTexts::hlpGetCountDownTimeStringMDHMS(seconds, false));
        if (left <= 0) co_return;
        co_await engine::WaitForSeconds{1.0};
    }
}

void RankPanel::showLoading(bool on) {
    setActive(resLoadingObj, on);
}

// A refusal frees the request for a later selection; the loading stays until a matching reply comes.
void RankPanel::onRankFailed() {
    pending_.clear();
}

void RankPanel::openOtherWindow(std::string windowName) {
    // The event reports window names in general; just this one opens the person window.
    if (windowName != "VisitMaxWindow") return;
    UIManager::UIMShowWindow("RankPersonWindow", nullptr, zoomed());
}

void RankPanel::GetLegionRule() {
    // The sound comes before the type check, so a press is heard even if no window opens. For
    // "legionweek" the text keys are ui_rank_des_legionweek and ui_rank_title_legionweek.
    HelperGeneral::hlpPlyButtonSound();
    if (!IsLegionRank(rankType)) return;
    const WindowParams params{{"content", Localization::Get("ui_rank_des_" + rankType)},
                              {"title", Localization::Get("ui_rank_title_" + rankType)}};
    UIManager::UIMShowWindow("ContentTitleWindow", &params, zoomed());
}

void RankPanel::openLegionWindow() {
    // Raised before the window is shown, so code that runs while it opens already sees the flag.
    if (ModuleServices* services = ModuleServices::current()) services->legionHandle.fristReq = true;
    auto request = zoomed();
    request.pointwhere = false;
    const WindowParams params{{"toggleId", 1}};
    UIManager::UIMShowWindow("LegionMaxWindow", &params, request);
}

void RankPanel::openLastTermRankWindow() {
    HelperGeneral::hlpPlyButtonSound();
    const WindowParams params{{"type", rankType}, {"place", rankPlace}};
    UIManager::UIMShowWindow("LastRankTermWindow", &params, zoomed());
}

std::string RankPanel::ruleKey(const std::string& type) {
    if (type == "termscore") return "term";
    if (type == "legionweek") return "week";
    if (type == "termactive") return "active";
    return {};
}

void RankPanel::openRuleWindow() {
    HelperGeneral::hlpPlyButtonSound();
    const std::string key = ruleKey(rankType);
    if (key.empty()) return;
    const WindowParams params{{"content", key}};
    UIManager::UIMShowWindow("ComptionRuleWindow", &params, zoomed());
}

void RankPanel::returnButton() {
    HelperGeneral::hlpPlyCloseBtnSound();
    UIManager::UIMCloseWindow(windowName(), true, false);
}

// Despite the name, true lets the list scroll and false stops it.
void RankPanel::scrollStop(bool enable) {
    if (auto* s = scr.get()) s->setEnabled(enable);
}

// Registers the scene parts and the methods under string names. The names are plain text the
// compiler can't check, so a member renamed in the code needs its entry looked at too. Selection
// state and scr are left out, as the code sets them itself.
void RankPanel::describe(engine::TypeBuilder<RankPanel>& t) {
    t.inherit<Window>()
        .field("rankPanelMy", &RankPanel::rankPanelMy)
        .field("mySr", &RankPanel::mySr)
        .field("rankleftItp", &RankPanel::rankleftItp)
        .field("rankIdTx", &RankPanel::rankIdTx)
        .field("name", &RankPanel::name)
        .field("selfProperty1Tx", &RankPanel::selfProperty1Tx)
        .field("selfProperty2Tx", &RankPanel::selfProperty2Tx)
        .field("flag", &RankPanel::flag)
        .field("vipImg", &RankPanel::vipImg)
        .field("selfproperty1Img", &RankPanel::selfproperty1Img)
        .field("selfproperty2Img", &RankPanel::selfproperty2Img)
        .field("self_1Obj", &RankPanel::self_1Obj)
        .field("self_2Obj", &RankPanel::self_2Obj)
        .field("selfObj", &RankPanel::selfObj)
        .field("unlegiondesObj", &RankPanel::unlegiondesObj)
        .field("rankInItems", &RankPanel::rankInItems)
        .field("des1_1Tx", &RankPanel::des1_1Tx)
        .field("property1Tx", &RankPanel::property1Tx)
        .field("property2Tx", &RankPanel::property2Tx)
        .field("des3name", &RankPanel::des3name)
        .field("des1Obj", &RankPanel::des1Obj)
        .field("des1ObjTx", &RankPanel::des1ObjTx)
        .field("des2Obj", &RankPanel::des2Obj)
        .field("legionrankrule", &RankPanel::legionrankrule)
        .field("ruleBtnObj", &RankPanel::ruleBtnObj)
        .field("resLoadingObj", &RankPanel::resLoadingObj)
        .field("timepart", &RankPanel::timepart)
        .field("timetext", &RankPanel::timetext)
        .field("togfg", &RankPanel::togfg)
        .field("togbg", &RankPanel::togbg)
        .field("togTx", &RankPanel::togTx)
        .field("rankListObj", &RankPanel::rankListObj)
        .field("legionPaneObj", &RankPanel::legionPaneObj)
        .field("legionRankPanel", &RankPanel::legionRankPanel)
        .field("legionSr", &RankPanel::legionSr)
        .method("TogglePlace", &RankPanel::TogglePlace)
        .method("TogglePlaceSound", &RankPanel::TogglePlaceSound)
        .method("FirstOpen", &RankPanel::FirstOpen)
        .method("TurPart", &RankPanel::TurPart)
        .method("GetLegionRule", &RankPanel::GetLegionRule)
        .method("openLegionWindow", &RankPanel::openLegionWindow)
        .method("openLastTermRankWindow", &RankPanel::openLastTermRankWindow)
        .method("openRuleWindow", &RankPanel::openRuleWindow)
        .method("returnButton", &RankPanel::returnButton)
        .method("scrollStop", &RankPanel::scrollStop);
}

}  // namespace game
