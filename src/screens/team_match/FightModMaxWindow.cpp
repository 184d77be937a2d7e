/*
 * Runs the three-tab battle choice: a tab click picks the visible blocks and rebuilds the entry
 * lists through FightModEntries, and the panels draw their cells from these. FREE and TEAM are
 * filled at once from local tables, while PVE may have to ask the server first and is then
 * completed by ActiveRefresh on the list event. fscdatas and pkdatas are shared by the tabs, so
 * modType tells whose data they hold. Listeners are added in open and removed in close; a room
 * chosen on the team tab arrives through one of them.
 */
#include "screens/team_match/FightModMaxWindow.h"

#include <algorithm>
#include <memory>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataRoom.h"
#include "data/DataScore.h"
#include "data/HelperTimeTexts.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperNotices.h"
#include "helpers/HelperStanding.h"
#include "helpers/TankUtils.h"
#include "lua/LuaHelper.h"
#include "lua/Util.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/room/room_type_list.h"
#include "screens/results/RankModItem.h"
#include "screens/team_match/FightModEntries.h"
#include "screens/team_match/FightSceneCardUI.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/ModuleServices.h"
#include "services/room_team/RoomTeam.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using namespace team_match;

constexpr glm::vec4 kBlack{0, 0, 0, 1}, kWhite{1, 1, 1, 1};
// The tab backgrounds' tints, under their sprites.
constexpr glm::vec4 kChosenTab{0.95f, 0.78f, 0.3f, 1}, kTab{0.22f, 0.27f, 0.38f, 1};

// The entries are copied into a new shared list, so a panel that holds on to it is not affected
// when fscdatas is rebuilt.
std::shared_ptr<PanelData> panelData(const std::vector<SceneMapInfo>& entries) {
    auto data = std::make_shared<PanelData>();
    for (const auto& e : entries) data->emplace_back(e);
    return data;
}

// The tier a player reaches next: the one holding the score above this tier's top, or, where the table
// skips scores, the lowest tier that starts above it.
DataScore::Row nextTier(const DataScore& scores, const ScoreInfo& tier) {
    // For a tier that tops out at 99 this asks for the tier of score 100. The scoreMin check
    // rejects a lookup that lands back on the same tier or on a lower one.
    if (auto next = scores.ScoreGet(scores.ScoreSelect(tier.scoreMax + 1));
        next && next->scoreMin > tier.scoreMax)
        return next;
    // The scan does not rely on the table's order: if the rows above 99 start at 300 and at 150,
    // the one at 150 wins. With no row above, best stays null and RefreshRankInfo treats the tier
    // as the last.
    DataScore::Row best;
    for (const auto& row : scores.ScoreALLStage())
        if (row->scoreMin > tier.scoreMax && (!best || row->scoreMin < best->scoreMin)) best = row;
    return best;
}

// These ids have to match the branches of onClickFilter and the keys in tabLook; a new tab needs
// an entry in all three places.
bool knownTab(const std::string& tab) {
    return tab == "FREE" || tab == "TEAM" || tab == "PVE";
}

}  // namespace

// The callbacks are only bound here; listen registers them. The room type list and the activity
// update share ActiveRefresh because its cards depend on both the open rooms and the remaining
// entries.
FightModMaxWindow::FightModMaxWindow()
    : typeListUpdate_([this] { ActiveRefresh(); }),
      activeUpdate_([this] { ActiveRefresh(); }),
      openNotice_([this] { roomOpenNotice(); }),
      dayScore_([this] { RefreshUser(); }),
      teamTap_(Callback<std::string>([this](std::string id) { TeamTapChangeUpdate(id); })) {
    WindowLevel = 25;
}

void FightModMaxWindow::Awake() {
    WindowLevel = 25;
    // RefreshUser passes this to the day score text as the second figure, next to the player's own
    // score.
    maxdayscore = configInt("score.day.limit");
}

// open and close call this with the same member callbacks, so an event added here is registered
// and removed without a change to either of them.
void FightModMaxWindow::listen(bool on) {
    Messenger::SetListener(on, gameEventKey(GameEvents::EVT_ROOM_TYPE_LIST_UPDATE), typeListUpdate_);
    Messenger::SetListener(on, gameEventKey(GameEvents::EVT_ACTIVE_UPDATE), activeUpdate_);
    Messenger::SetListener(on, gameEventKey(GameEvents::EVT_ROOM_OPEN_NOTICE), openNotice_);
    Messenger::SetListener(on, gameEventKey(GameEvents::EVT_FIGHTMOD_TEAM_TAP), teamTap_);
    Messenger::SetListener(on, gameEventKey(GameEvents::EVT_USER_DAYSCORE_UPDATE), dayScore_);
}

void FightModMaxWindow::open(const WindowParams* params) {
    listen(true);
    Window::open(params);
    const Player* player = Player::current();
    // Without a player the free battles are the starting tab. A "mod" parameter takes precedence
    // over the remembered one below.
    modType = player ? player->LastModType : "FREE";
    roomOpenNotice();
    std::string tab = paramOr<std::string>(params, "mod", modType);
    // A tab this window does not know shows the free battles.
    if (!knownTab(tab)) tab = "FREE";
    onClickFilter(tab);
}

void FightModMaxWindow::close(bool playTween) {
    listen(false);
    Window::close(playTween);
}

// All three tabs are repainted on each call, so the one chosen before loses its highlight without
// having to be remembered.
void FightModMaxWindow::tabLook(const std::string& roomType) {
    const struct {
        engine::Ref<engine::ui::Image>& tip;
        engine::Ref<engine::ui::Text>& label;
        const char* key;
    } tabs[] = {{Tip1, Tip1Text, "FREE"}, {Tip2, Tip2Text, "TEAM"}, {Tip3, Tip3Text, "PVE"}};
    for (const auto& t : tabs) {
        const bool chosen = roomType == t.key;
        if (auto* image = t.tip.get()) {
            image->setSprite(chosen ? Fg : Bg);
            image->setColor(chosen ? kChosenTab : kTab);
        }
        if (auto* label = t.label.get()) label->setColor(chosen ? kBlack : kWhite);
    }
}

void FightModMaxWindow::onClickFilter(const std::string& roomType) {
    // A click on the tab already shown ends here, which spares a rebuild and a second request to
    // the server.
    if (roomType == lastRoomType) return;
    // Kept on the player, so the next open starts on this tab unless a parameter names another.
    if (Player* player = Player::current()) player->LastModType = roomType;
    // modType has to be set before the branches run: the PVE branch may call ActiveRefresh
    // directly, and that returns at once for any other mode.
    lastRoomType = modType = roomType;
    if (roomType.empty()) return;
    if (knownTab(roomType)) tabLook(roomType);
    const auto rooms = DataAccessor::instance().roomGetData();
    if (roomType == "FREE") {
        setActive(SigleRuleObj, true);
        setActive(TeamPart, false);
        setActive(ActiveRuleObj, false);
        setText(title, text("ui_title_freebattle"));
        // With a null server list RoomIdType works from local data alone: timed rooms get a window
        // of 0 to 0, duel rooms are left out and the cards are sorted by idx.
        FightModEntries::RoomIdType(rooms->dtrGetRoomIdsByType("FREE"), fscdatas, pkdatas, nullptr);
        fillCards();
    } else if (roomType == "TEAM") {
        setActive(ActiveRuleObj, false);
        setActive(SigleRuleObj, false);
        setActive(TeamPart, true);
        setText(title, text("ui_title_teambattle"));
        RefreshTeam();
    } else if (roomType == "PVE") {
        setActive(SigleRuleObj, false);
        setActive(TeamPart, false);
        setActive(ActiveRuleObj, false);
        setText(title, text("ui_active"));
        // The loading screen covers the wait for the room types. ActiveRefresh takes it down once
        // it sees the service's list, even an empty one.
        UIManager::UIMShowLoading("ResLoading", nullptr);
        RoomTeam* rt = roomTeam();
        // A list the service already holds is drawn at once. With an empty one only the request
        // goes out, and the cards follow when the list event runs ActiveRefresh.
        if (rt && rt->room.roomTypes().empty())
            rt->room.sevRoomTypeListRequest();
        else
            ActiveRefresh();
    }
}

void FightModMaxWindow::fillCards() {
    if (auto* panel = itemPanel2.get()) panel->itpRefreshItem(panelData(fscdatas), kCardPrefab, nullptr);
}

void FightModMaxWindow::ActiveRefresh() {
    // The events behind this method can arrive while another tab is showing. Without this check
    // they would replace that tab's cards with activity rooms.
    if (modType != "PVE") return;
    RoomTeam* rt = roomTeam();
    if (!rt) return;
    const auto& types = rt->room.roomTypes();
    if (types.empty()) {
        // The server has no open room type: nothing to wait for, and no cards of an earlier answer.
        UIManager::UIMCloseLoading(false);
        fscdatas.clear();
        fillCards();
        return;
    }
    UIManager::UIMCloseLoading(false);
    auto* services = ModuleServices::current();
    // Without services the map is empty, and openFirst then treats every room as having no entry
    // limit.
    const auto limits =
        services ? services->activeHandle.GetBattleInLimitCountMaps() : std::map<std::string, std::int32_t>{};
    const auto ordered = FightModEntries::openFirst(types, userLevel(), modType, limits);
    // The ids are taken from the ordered list and not from types, so that ids[i] and ordered[i]
    // are the same room. RoomIdType pairs them by position and would otherwise give rooms the
    // wrong windows.
    std::vector<std::string> ids;
    for (const auto& t : ordered) ids.push_back(t->id().value_or(""));
    FightModEntries::RoomIdType(ids, fscdatas, pkdatas, &ordered);
    // The service's duel list is replaced only by a list with rooms in it; an empty result leaves
    // the earlier one in place.
    if (!pkdatas.empty()) rt->room.pkdatas = pkdatas;
    fillCards();
    roomOpenNotice();
}

// The entries have to be built first: the selector rows and the closing call for "random" both
// read Teamdatas.
void FightModMaxWindow::RefreshTeam() {
    Teamdatas.clear();
    FightModEntries::RoomIdType(DataAccessor::instance().roomGetData()->dtrGetRoomIdsByType("TEAM"), fscdatas,
                                pkdatas, nullptr);
    // A separate copy is kept because later room taps search it, while fscdatas is refilled
    // whenever another tab is opened.
    Teamdatas = fscdatas;
    // The room selector lists one row per room (its first entry), the random battle first.
    std::vector<SceneMapInfo> rows;
    // Entries of the rooms random, A, B, A, B give the rows random, A and B. The quadratic search
    // keeps the order of first appearance, which a set sorted by id would lose.
    for (const auto& e : Teamdatas)
        if (std::none_of(rows.begin(), rows.end(), [&](const auto& r) { return r.roomId == e.roomId; }))
            rows.push_back(e);
    if (auto* taps = TapItems.get()) taps->itpRefreshItem(panelData(rows), kTapPrefab, nullptr, 0);
    RefreshRankInfo();
    RefreshBottomItemPart();
    RefreshUser();
    TeamTapChangeUpdate("random");
}

void FightModMaxWindow::TeamTapChangeUpdate(const std::string& roomid) {
    const auto rooms = DataAccessor::instance().roomGetData();
    if (rooms->GetRoomInfo(roomid))
        setText(TapName, text(rooms->dtrGetRoomName(roomid).value_or("")));
    else if (roomid == "random")
        setText(TapName, text("scene_random"));
    // For a random room the first match is its own card with idx 0, since the sort in RoomIdType
    // placed it ahead of the room's scenes.
    const auto it =
        std::find_if(Teamdatas.begin(), Teamdatas.end(), [&](const auto& e) { return e.roomId == roomid; });
    // An id without an entry leaves curroomid and the map card as they were; only the name set
    // above may have changed.
    if (it == Teamdatas.end()) return;
    curroomid = roomid;
    if (auto* card = ShowMapIcon.get()) card->itemRefresh(*it);
}

void FightModMaxWindow::RefreshRankInfo() {
    const Player* player = Player::current();
    // Until the user is loaded the score counts as 0, so the texts can still be filled.
    const std::int32_t score = player && player->user ? player->user->termscore() : 0;
    setText(CurRankCount, std::to_string(score));
    const auto scores = DataAccessor::instance().scoGetData();
    const auto tier = scores->ScoreGet(HelperStanding::scoreIdGet());
    if (!tier) return;
    setText(RankCount, std::to_string(tier->scoreMin));
    setText(RankName, text(tier->scoreName));
    loadSprite(RankIcon, "icon_score", tier->scoreIcon);
    // nextTier may return null, which the condition below handles together with the top tier
    // before next is used.
    const auto next = nextTier(*scores, *tier);
    // At the top tier the target is its own top.
    if (tier->scoreId == scores->KingScoreGet()->scoreId || !next) {
        setText(NextRankName, text(tier->scoreName));
        setText(NextRankcount, std::to_string(tier->scoreMax));
        loadSprite(NextRankIcon, "icon_score", tier->scoreIcon);
        // The bar is set full here and the method ends, because without a higher tier there is no
        // span to divide by.
        if (auto* bar = CurRankSliderIcon.get()) bar->setFillAmount(1);
        return;
    }
    setText(NextRankName, text(next->scoreName));
    setText(NextRankcount, std::to_string(next->scoreMin));
    loadSprite(NextRankIcon, "icon_score", next->scoreIcon);
    // The next tier starts above this one's top, so for a tier whose top is not below its minimum
    // the span is positive. The doubles avoid integer division: a score of 150 between the
    // minimums 100 and 200 fills half the bar.
    const double span = static_cast<double>(next->scoreMin) - tier->scoreMin;
    if (auto* bar = CurRankSliderIcon.get())
        bar->setFillAmount(static_cast<float>((static_cast<double>(score) - tier->scoreMin) / span));
}

void FightModMaxWindow::RefreshBottomItemPart() {
    auto tiers = DataAccessor::instance().scoGetData()->ScoreALLStage();
    if (tiers.empty()) return;
    const auto& first = *tiers.front();
    setText(StarItemName, text(first.scoreName));
    loadSprite(StarItemIcon, "icon_score", first.scoreIcon);
    RankModItem::lightTier(first, StarItemName, showlighticons, particle);
    // The first tier has its own block above, so the list starts at the second. The empty check at
    // the top is what makes begin() + 1 valid; a single tier gives an empty list.
    auto rows = std::make_shared<PanelData>();
    for (auto it = tiers.begin() + 1; it != tiers.end(); ++it) rows->emplace_back(*it);
    if (auto* list = RankModItems.get()) list->itpRefreshItem(rows, RankModItem::kCell, nullptr);
}

void FightModMaxWindow::RefreshUser() {
    // The score appears only with the config switch on and a loaded user. Otherwise the label is
    // blanked, so that no earlier figure stays. A score of 40 with a limit of 200 fills the text's
    // placeholders with "40" and "200".
    const Player* player = Player::current();
    if (Util::CallMethodPRet<bool>("LuaConfig.GetConfigStatus", LuaValue("showMaxLimitScore")) && player &&
        player->user)
        setText(CurDayScore,
                formatComposite(text("ui_fightmod_curdayscore"),
                                {std::to_string(player->user->dscore()), std::to_string(maxdayscore)}));
    else
        setText(CurDayScore, "");
}

// Runs on open, on the notice event and after activity cards are built. The state is asked for
// each time and not stored, so calling it again does no harm.
void FightModMaxWindow::roomOpenNotice() {
    setActive(roonOpenNoticeObj, HelperNotices::GetMatchIsOpen());
}

void FightModMaxWindow::ClickPlaySound() {
    LuaHelper::playUISound("ui_table");
}

void FightModMaxWindow::MakesureOverTimeEquip() {
    TankUtils::tkuGoBattleLimitByUseEquip(nullptr);
}

void FightModMaxWindow::returnButton() {
    LuaHelper::playUISound("ui_close");
    UIManager::UIMCloseWindow(windowName(), true, false);
}

// This button asks for the "termscore" ranking on every tab, while openRankPanel below chooses by
// modType.
void FightModMaxWindow::RankBtn() {
    LuaHelper::playUISound("ui_button_click");
    const WindowParams params{{"ranktype", std::string("termscore")}};
    openWindow("RankMaxWindow", &params);
}

void FightModMaxWindow::openRankPanel() {
    LuaHelper::playUISound("ui_button_click");
    // The activity tab asks for the "comption" ranking, the other tabs for "person". The strings
    // are passed on as keys, so their spelling matters.
    const WindowParams params{{"ranktype", std::string(modType == "PVE" ? "comption" : "person")}};
    openWindow("RankMaxWindow", &params);
}

// Both keys go through text here, so the opened window receives the resulting texts and not the
// keys.
void FightModMaxWindow::ruleWindow(const char* contentKey, const char* titleKey) {
    LuaHelper::playUISound("ui_button_click");
    const WindowParams params{{"content", text(contentKey)}, {"title", text(titleKey)}};
    openWindow("ContentTitleWindow", &params);
}

void FightModMaxWindow::RuleBtn() {
    ruleWindow("ui_rank_mod_descontent", "ui_rank_mod_titlesconent");
}

void FightModMaxWindow::SingleRule() {
    ruleWindow("ui_sigle_mod_titlesconent", "ui_sigle_mod_descontent");
}

void FightModMaxWindow::ActiveRule() {
    ruleWindow("ui_active_mod_titlesconent", "ui_active_mod_descontent");
}

void FightModMaxWindow::BoxEvent() {
    LuaHelper::playUISound("ui_button_click");
    openWindow("RankRewardWindow");
}

// Registers the object references and the click handlers under their string names, on top of what
// LobbyWindow provides. A renamed member needs its string kept if something refers to it by name.
// Run-time state such as modType, curroomid and the entry lists is not registered here.
void FightModMaxWindow::describe(engine::TypeBuilder<FightModMaxWindow>& t) {
    t.inherit<LobbyWindow>()
        .field("Tip1", &FightModMaxWindow::Tip1)
        .field("Tip2", &FightModMaxWindow::Tip2)
        .field("Tip3", &FightModMaxWindow::Tip3)
        .field("Tip1Text", &FightModMaxWindow::Tip1Text)
        .field("Tip2Text", &FightModMaxWindow::Tip2Text)
        .field("Tip3Text", &FightModMaxWindow::Tip3Text)
        .field("Fg", &FightModMaxWindow::Fg)
        .field("Bg", &FightModMaxWindow::Bg)
        .field("title", &FightModMaxWindow::title)
        .field("CurDayScore", &FightModMaxWindow::CurDayScore)
        .field("TapName", &FightModMaxWindow::TapName)
        .field("RankName", &FightModMaxWindow::RankName)
        .field("RankCount", &FightModMaxWindow::RankCount)
        .field("NextRankName", &FightModMaxWindow::NextRankName)
        .field("NextRankcount", &FightModMaxWindow::NextRankcount)
        .field("CurRankCount", &FightModMaxWindow::CurRankCount)
        .field("itemPanel2", &FightModMaxWindow::itemPanel2)
        .field("TapItems", &FightModMaxWindow::TapItems)
        .field("roonOpenNoticeObj", &FightModMaxWindow::roonOpenNoticeObj)
        .field("TeamPart", &FightModMaxWindow::TeamPart)
        .field("SigleRuleObj", &FightModMaxWindow::SigleRuleObj)
        .field("ActiveRuleObj", &FightModMaxWindow::ActiveRuleObj)
        .field("ShowMapIcon", &FightModMaxWindow::ShowMapIcon)
        .field("RankIcon", &FightModMaxWindow::RankIcon)
        .field("NextRankIcon", &FightModMaxWindow::NextRankIcon)
        .field("CurRankSliderIcon", &FightModMaxWindow::CurRankSliderIcon)
        .field("RankModItems", &FightModMaxWindow::RankModItems)
        .field("StarItemName", &FightModMaxWindow::StarItemName)
        .field("StarItemIcon", &FightModMaxWindow::StarItemIcon)
        .field("showlighticons", &FightModMaxWindow::showlighticons)
        .field("particle", &FightModMaxWindow::particle)
        .method("onClickFilter", &FightModMaxWindow::onClickFilter)
        .method("ClickPlaySound", &FightModMaxWindow::ClickPlaySound)
        .method("MakesureOverTimeEquip", &FightModMaxWindow::MakesureOverTimeEquip)
        .method("returnButton", &FightModMaxWindow::returnButton)
        .method("RankBtn", &FightModMaxWindow::RankBtn)
        .method("openRankPanel", &FightModMaxWindow::openRankPanel)
        .method("RuleBtn", &FightModMaxWindow::RuleBtn)
        .method("SingleRule", &FightModMaxWindow::SingleRule)
        .method("ActiveRule", &FightModMaxWindow::ActiveRule)
        .method("BoxEvent", &FightModMaxWindow::BoxEvent)
        .method("SelectScene", &FightModMaxWindow::SelectScene);
}

}  // namespace game
