/*
 * Lists the daily quests in a fixed set of row objects and lets the player claim their rewards.
 * UIRefresh runs on open and on each quest update event: it takes the progress and claimed sets
 * from the quest service, orders them with orderEntries and hands each row one pair of id and
 * count. A count of -1 marks a claimed quest, a convention that orderEntries writes and
 * itemRefresh reads. A claim only sends a request; the rows are refilled on the next update event.
 */
#include "screens/team_match/FightQuestWindow.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "data/DataAccessor.h"
#include "data/DataEquip.h"
#include "data/DataItem.h"
#include "data/DataQuest.h"
#include "data/DataReward.h"
#include "data/EquipInfo.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperItems.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/ModuleServices.h"
#include "ui/UIManager.h"

namespace game {
namespace {

// An unset reference is skipped, so a row without one of the parts can still be refreshed.
void show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// A missing quest row counts as not daily. orderEntries relies on this when it later dereferences
// the rows that passed.
bool isDaily(const std::shared_ptr<QuestInfo>& row) {
    return row && row->questShowtype.find("daily") != std::string::npos;
}

}  // namespace

void FightQuestItem::Awake() {
    objEnable();
}

// Also called from Awake, so first creation and later enabling share one setup. The scale is set
// back to 1 each time, and an earlier one does not carry over.
void FightQuestItem::objEnable() {
    ObjectCache::objEnable();
    Window::layoutGroupsEnable(gameObject(), true);
    transform()->setLocalScale(glm::vec3(1.0f));
}

// Tries the currencies first, then consumable items, then equipment. A type found in none of them
// gives an empty string.
std::string FightQuestItem::rewardIcon(const std::string& type) {
    static const std::map<std::string, std::string> currencies{
        {"crystal", "ui_jewe"}, {"medal", "icon_4734"}, {"chestkey", "ui_chest_key"},
        {"exp", "icon_exp"},    {"power", "ui_oil"},    {"dollar", "ui_coin_more"}};
    if (const auto it = currencies.find(type); it != currencies.end()) return it->second;
    const auto& data = DataAccessor::instance();
    const std::string kind = HelperItems::hlpGetItemType(type);
    if (kind == "itm_type_in_consume" || kind == "itm_type_user_consume" || kind == "itm_type_out_consume")
        return data.itmGetData()->datGetItemIcon(type).value_or("");
    const auto equip = data.eqpGetData()->eqpGetEquip(type);
    return equip ? equip->icon : std::string();
}

void FightQuestItem::itemRefresh(const std::any& value) {
    // The cast needs exactly a pair of std::string and std::int32_t; a value of another type
    // leaves the row unchanged.
    const auto* entry = std::any_cast<std::pair<std::string, std::int32_t>>(&value);
    if (!entry) return;
    const auto& [id, progress] = *entry;
    questno = id;
    // Rows are reused for different quests, so each part is hidden first and the branches below
    // only switch on what the new state needs.
    for (auto* part : {&SliderPart, &GetRewardbtn, &FinishSign, &Border, &Fg}) show(*part, false);
    rewardDatas.clear();
    const auto& quests = *DataAccessor::instance().questGetData();
    const auto row = quests.datGetQuest(id);
    if (!row) {
        engine::Debug::LogWarning("fight quest " + id + " has no quest row");
        return;
    }
    ActiveType = row->questType;
    // The description's placeholder takes the target, as in the daily quest window.
    if (Des)
        Des->setText(fillPlaceholders(Localization::Get(std::string_view(row->questDescribe)),
                                      {std::to_string(row->target)}));
    // A claimed quest shows only its cover. The check comes before the comparison with the target,
    // because -1 would otherwise pass for unfinished progress.
    if (progress == -1) {
        show(Fg, true);
    } else {
        QuestTag = row->target;
        if (progress < row->target) {
            show(Border, true);
            show(SliderPart, true);
            if (QuestSliderText) QuestSliderText->setText(fmt::format("{0}/{1}", progress, row->target));
            // Progress 3 of 4 shows "3/4" and sets the slider to 0.75. The cast avoids integer
            // division, and the check on the target avoids a division by zero.
            if (QuestSlider)
                QuestSlider->setValue(row->target > 0 ? static_cast<float>(progress) / row->target : 0);
        } else {
            show(GetRewardbtn, true);
        }
    }
    // The whole reward list is kept in rewardDatas, but the count and the icon show just its first
    // entry.
    if (const auto key = quests.questGetRewardKey(id))
        rewardDatas = DataAccessor::instance().rwdGetData()->drbGetReward(*key);
    if (rewardDatas.empty()) return;
    if (Count) Count->setText(fmt::format("\u00d7{0}", rewardDatas.front().count));
    if (!iconImg) return;
    // Fetched from the item icons' bundle and shown once it arrives.
    iconImg->setEnabled(false);
    team_match::loadSprite(iconImg, "icon_item", rewardIcon(rewardDatas.front().type));
}

void FightQuestItem::FinishQuest() {
    HelperGeneral::hlpPlyButtonSound();
    auto* services = ModuleServices::current();
    // questno is empty until the row has been filled once, and then there is nothing to claim. The
    // row itself is not changed here.
    if (questno.empty() || !services) return;
    services->questHandle.qstGetQuestRewardRequest(questno);
}

void FightQuestItem::describe(engine::TypeBuilder<FightQuestItem>& t) {
    t.field("Des", &FightQuestItem::Des)
        .field("QuestSliderText", &FightQuestItem::QuestSliderText)
        .field("Count", &FightQuestItem::Count)
        .field("QuestSlider", &FightQuestItem::QuestSlider)
        .field("iconImg", &FightQuestItem::iconImg)
        .field("SliderPart", &FightQuestItem::SliderPart)
        .field("GetRewardbtn", &FightQuestItem::GetRewardbtn)
        .field("Border", &FightQuestItem::Border)
        .field("Fg", &FightQuestItem::Fg)
        .field("FinishSign", &FightQuestItem::FinishSign)
        .method("FinishQuest", &FightQuestItem::FinishQuest);
}

// Puts finished quests that can be claimed first, then those in progress, then the claimed ones.
// With a target of 5 each, progress a:2 and b:5 and the claimed c give b:5, a:2, c:-1.
std::vector<FightQuestWindow::Entry> FightQuestWindow::orderEntries(
    const std::map<std::string, std::int32_t>& progress, const std::vector<std::string>& claimed,
    const DataQuest& quests) {
    std::vector<Entry> out;
    for (const auto& [id, count] : progress) {
        // A claimed quest may stay in the progress set; it is listed once, as claimed.
        if (isDaily(quests.datGetQuest(id)) && std::find(claimed.begin(), claimed.end(), id) == claimed.end())
            out.emplace_back(id, count);
    }
    // Every entry in out has passed isDaily, so its quest row exists and the dereference holds.
    // Claimed ids are added only after the partition, which keeps their -1 out of the comparison.
    auto finished = [&](const Entry& e) { return e.second >= quests.datGetQuest(e.first)->target; };
    // The partition is stable, so both groups keep the id order of the progress map and rows do
    // not swap places between refreshes.
    std::stable_partition(out.begin(), out.end(), finished);
    for (const auto& id : claimed)
        if (isDaily(quests.datGetQuest(id))) out.emplace_back(id, -1);
    return out;
}

void FightQuestWindow::open(const WindowParams* params) {
    // Bound before it is registered, and kept as a member so that close can pass the same callback
    // to remove it.
    questChanged_ = decltype(questChanged_)::bind(this, &FightQuestWindow::UIRefresh);
    listenGameEvent(true, GameEvents::EVT_QUEST_UPDATE, questChanged_);
    Window::open(params);
    isCanGotoModWindow = paramOr(params, "GoToModWindow", false);
    UIRefresh();
}

void FightQuestWindow::close(bool playTween) {
    listenGameEvent(false, GameEvents::EVT_QUEST_UPDATE, questChanged_);
    Window::close(playTween);
}

void FightQuestWindow::UIRefresh() {
    auto* services = ModuleServices::current();
    if (!services || !fightquestitems) return;
    const auto entries =
        orderEntries(services->questHandle.GetQuestMap(), services->questHandle.GetFinishQuestMap(),
                     *DataAccessor::instance().questGetData());
    // Only the rows there are show entries; a row without one is hidden.
    const auto& rows = fightquestitems->children();
    // Three entries for five rows fill the first three and hide the last two. Eight entries for
    // five rows drop the last three, and since claimed quests are at the end, they are the first
    // to go.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->gameObject()->SetActive(i < entries.size());
        if (i >= entries.size()) continue;
        if (auto* row = rows[i]->gameObject()->GetComponent<FightQuestItem>()) row->itemRefresh(entries[i]);
    }
    if (entries.size() > rows.size())
        engine::Debug::Log(fmt::format("fight quests: {0} of {1} shown", rows.size(), entries.size()));
    if (fightDes) fightDes->setText(Localization::Get(std::string_view("ui_fight_quest_updatetime")));
}

void FightQuestWindow::Return() {
    HelperGeneral::hlpPlyButtonSound();
    // The window closes only while it is the topmost one; with another window above it the click
    // just plays the sound.
    const engine::GameObject* top = UIManager::UIMGetCurrentTopUI(true);
    if (top && top->name() == kWindowName) UIManager::UIMCloseWindow(windowName(), true, false);
}

// Only the row container, the text and the back handler are registered; the rows are found through
// the container's children.
void FightQuestWindow::describe(engine::TypeBuilder<FightQuestWindow>& t) {
    t.inherit<Window>()
        .field("fightquestitems", &FightQuestWindow::fightquestitems)
        .field("fightDes", &FightQuestWindow::fightDes)
        .method("Return", &FightQuestWindow::Return);
}

}  // namespace game
