// The ranking panel's headers, the player's own strip and the pinned own-row strip.
#include <algorithm>

#include "core/HelperConversions.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataScore.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/legion/legion_records.h"
#include "protocol/social_activity/RankOrder.h"
#include "protocol/social_activity/social_ranking.h"
#include "screens/garage/GarageIcons.h"
#include "screens/results/RankIcons.h"
#include "screens/results/RankInItem2.h"
#include "screens/results/RankPanel.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"
#include "ui/UiPlacement.h"

namespace game {
namespace {

// This helper and the ones below pass over a reference that yields null, so callers can treat
// scene parts as optional.
void setActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* g = go.get()) g->SetActive(on);
}

void show(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->setText(text);
}

void enable(const engine::Ref<engine::ui::Image>& image, bool on) {
    if (auto* i = image.get()) i->setEnabled(on);
}

void enable(const engine::Ref<engine::ui::Text>& text, bool on) {
    if (auto* t = text.get()) t->setEnabled(on);
}

// Gives null both when no services exist and when the ranking isn't cached, so callers need a
// single check. It never sends a request.
std::shared_ptr<RankStruct> cached(const std::string& key) {
    ModuleServices* services = ModuleServices::current();
    return services ? services->socHandle.socGetRanks(key) : nullptr;
}

const std::shared_ptr<protocol::Legion>& currentLegion() {
    // Gives the returned reference something that outlives the call when there are no services.
    static const std::shared_ptr<protocol::Legion> none;
    ModuleServices* services = ModuleServices::current();
    return services ? services->legionHandle.GetCurLegin() : none;
}

std::string wholeValue(const std::string& value) {
    return std::to_string(protocol::RankOrder::integerPart(value));
}

}  // namespace

// Sets the headers, the tabs and the top three for the current type and place, so it has to run
// after either changes. It loads nothing: the top three appear only if their ranking is already
// cached.
void RankPanel::SelectShowObj() {
    setActive(des1Obj, false);
    setActive(des2Obj, false);
    show(des3name, Localization::Get("ui_rank_property_name1"));
    if (rankType == "termscore" || rankType == "termactive") {
        // The term is fixed at 1 here, whatever rankTerm says, so the top three don't change with
        // the shown term.
        const auto last = cached(protocol::RankOrder::listKey(rankType, 1, rankPlace));
        std::vector<std::shared_ptr<protocol::Rank>>* page = nullptr;
        if (last)
            for (auto& [number, rows] : last->datas)
                if (number == 1) page = &rows;
        // Needs three rows on page 1 and the first place tab; with two rows the block stays hidden
        // as set at the start. The sort works on the cached page itself.
        if (page && page->size() >= 3 && rankPlace == 0) {
            setActive(des2Obj, true);
            protocol::RankOrder::sort(*page);
            for (std::size_t i = 0; i < rankInItems.size() && i < page->size(); ++i)
                if (auto* cell = rankInItems[i].get()) {
                    const auto& row = (*page)[i];
                    cell->itemRefresh(row->country().value_or(""), row->name().value_or(""),
                                      row->value().value_or(""));
                }
        }
    }
    const bool legion = IsLegionRank(rankType);
    if (legion) show(des3name, Localization::Get("ui_rank_name_term"));
    if (togfg.size() > 2) {
        // Hides the tab's parent, not the foreground, because _TogglePlace switches the foreground
        // on and off to mark the selection and would bring it back.
        if (auto* tab = togfg[2].get(); tab && tab->transform()->parent())
            tab->transform()->parent()->gameObject()->SetActive(!legion);
    }
    const auto row = DataAccessor::instance().configGetData()->dtcGetRankTypeData(rankType);
    // Missing keys become empty texts, which the two helpers take as a sign to hide the header.
    PropertyLocalization(row.uiKey2.value_or(""), row.uiKey3.value_or(""));
    Des1_1(row.uiKey1.value_or(""));
}

void RankPanel::PropertyLocalization(const std::string& key1, const std::string& key2) {
    if (key1.empty()) {
        enable(property1Tx, false);
    } else if (auto* header = property1Tx.get()) {
        if (auto* parent = header->transform()->parent()) parent->gameObject()->SetActive(true);
        header->setEnabled(true);
        header->setText(Localization::Get(key1));
    }
    if (key2.empty()) {
        enable(property2Tx, false);
    } else {
        enable(property2Tx, true);
        show(property2Tx, Localization::Get(key2));
    }
    // Comes last to override the header enabled just above: for these types the second column has
    // a title only at place 0.
    if ((rankType == "termscore" || IsLegionRank(rankType)) && rankPlace != 0) enable(property2Tx, false);
}

void RankPanel::Des1_1(const std::string& key) {
    setActive(des1Obj, !key.empty());
    if (!key.empty()) show(des1_1Tx, Localization::Get(key));
}

// Fills the own strip from the best source at hand: the player's row in the ranking, else the
// player's account, or for legion rankings the current legion. The three state objects are reset
// first, since an earlier selection may have left the no-legion view on.
void RankPanel::updateMyRankInfo() {
    setActive(unlegiondesObj, false);
    setActive(self_1Obj, true);
    setActive(self_2Obj, false);
    const auto entry = cached(GetCurType());
    if (!entry) return;
    selfRankData = entry->selfdata;
    const bool legion = IsLegionRank(rankType);
    const Player* player = Player::current();
    const auto& guild = currentLegion();
    const auto& own = selfRankData;
    if (auto* label = name.get()) {
        // Turns markup off, so that tags inside a name are shown as typed.
        label->setSupportRichText(false);
        if (own)
            label->setText(own->name().value_or(""));
        else if (!legion && player)
            label->setText(player->plyGetName());
        else if (legion && guild)
            label->setText(guild->name());
    }
    std::optional<std::string> icon;
    std::int32_t vip = 0;
    if (own) {
        icon = own->country();
        vip = own->vip();
    } else if (legion) {
        if (guild) icon = guild->photo();
    } else if (player && player->user) {
        icon = player->user->country();
        vip = player->user->vip();
    }
    rank_icons::loadRankIcon(flag, legion, icon);
    rank_icons::showVip(vipImg, vip);
    if (!legion) {
        // Rank 0 means unranked and shows "-". The value is then the lower bound of score band
        // "10001" for the term score, or "0" for other types and if the band isn't found.
        if (entry->myRankId != 0) {
            show(rankIdTx, std::to_string(entry->myRankId));
            show(selfProperty1Tx, wholeValue(entry->myRankValue));
        } else {
            show(rankIdTx, "-");
            std::string floor = "0";
            if (rankType == "termscore")
                if (const auto band = DataAccessor::instance().scoGetData()->ScoreGet("10001"))
                    floor = std::to_string(band->scoreMin);
            show(selfProperty1Tx, floor);
        }
    } else if (own) {
        // A legion's value packs two numbers around a dot: "1200.7" shows 1200 as the score and 7
        // as the level. Without a dot the second label is emptied.
        const std::string value = own->value().value_or("");
        const auto dot = value.find('.');
        show(rankIdTx, std::to_string(entry->myRankId));
        show(selfProperty1Tx, wholeValue(value));
        show(selfProperty2Tx, dot == std::string::npos ? std::string() : value.substr(dot + 1));
    } else if (guild) {
        // The legion exists but has no row of its own, so the level comes from the legion record,
        // and an unranked one shows "-" and 0.
        show(rankIdTx, entry->myRankId != 0 ? std::to_string(entry->myRankId) : "-");
        show(selfProperty1Tx, entry->myRankId != 0 ? entry->myRankValue : "0");
        show(selfProperty2Tx, std::to_string(guild->lv()));
    } else {
        // The player has no legion: the strip's normal content gives way to the notice.
        setActive(unlegiondesObj, true);
        setActive(self_1Obj, false);
        setActive(self_2Obj, true);
    }
    const auto row = DataAccessor::instance().configGetData()->dtcGetRankTypeData(rankType);
    if (rankType == "termscore" || legion)
        SelfProperty1Img(*entry);
    else
        enable(selfproperty1Img, false);
    if (row.uiKey3.value_or("").empty())
        SelfProperty2State(false);
    else if (rankType == "termscore" || legion)
        SelfProperty2(*entry);
}

// Picks the icon beside the first value: a score emblem for the term score, otherwise the reward
// look for the type and rank, hidden if that look has no description.
void RankPanel::SelfProperty1Img(const RankStruct&) {
    const auto config = DataAccessor::instance().configGetData();
    if (rankType == "termscore") {
        const Player* player = Player::current();
        // Takes the score from the ranking row, else from the player's account, else 0. The call
        // level is known only from the row and is 0 without one.
        const std::int32_t score = selfRankData ? static_cast<std::int32_t>(protocol::RankOrder::integerPart(
                                                      selfRankData->value().value_or("")))
                                   : player && player->user ? player->user->termscore()
                                                            : 0;
        const std::int32_t calllv = selfRankData ? selfRankData->calllv() : 0;
        loadIcon(selfproperty1Img, "icon_score", rank_icons::scoreIcon(score, calllv, "Challenger-0"));
        return;
    }
    const auto look = rank_icons::rewardLook(config->dtcGetLegionRankBaseRewardData(rankType, rankId),
                                             std::string("lgoldcup"));
    if (look.des.value_or("").empty()) return enable(selfproperty1Img, false);
    loadIcon(selfproperty1Img, look.bundle, look.icon.value_or(""));
}

void RankPanel::SelfProperty2(const RankStruct&) {
    // The tests run left to right, so the reward is looked up only with an own row and at place 0.
    // If any of them fails, icon and text are both hidden.
    if (!selfRankData || rankPlace != 0 ||
        !rank_icons::showRewardCount(selfProperty2Tx, selfproperty2Img,
                                     rank_icons::placeReward(rankType, rankId), std::string("crystal")))
        SelfProperty2State(false);
}

void RankPanel::SelfProperty2State(bool on) {
    enable(selfproperty2Img, on);
    enable(selfProperty2Tx, on);
}

void RankPanel::SelfProperty22() {
    enable(selfproperty1Img, false);
    enable(selfproperty2Img, false);
    enable(selfProperty2Tx, true);
}

// Shows, hides or moves the pinned strip under a simple lock held in otherCan. A locking call
// applies its state and sets otherCan to false; later plain calls then return before changing
// visibility, until one with unlock sets it back. If a row locks the strip shown, another row's
// plain request leaves it so, and ToggleRank's unlocking call hides it.
void RankPanel::setSelfObjEnable(bool show_, engine::Transform* parent, bool lock, bool unlock) {
    // Forgets the request askStripShown remembered, so its next call in the same frame runs in
    // full. That method stores its frame again after calling here.
    stripAskedAt_ = -1;
    auto* strip = selfObj.get();
    if (!strip) return;
    // A null parent leaves the strip where it is, which lets callers change visibility alone.
    if (parent) reparentKeepingPlace(*strip->transform(), *parent);
    if (lock) {
        strip->SetActive(show_);
        otherCan = false;
    }
    if (unlock)
        otherCan = true;
    else if (!otherCan)
        return;
    strip->SetActive(show_);
}

}  // namespace game

namespace game {

// The legion counterpart of the row filling in Part1_1: it turns ranking rows into legion records,
// the form its cells take. Null rows give a list with just the closing cell.
void RankPanel::fillLegionPane(const std::vector<std::shared_ptr<protocol::Rank>>* rows) {
    auto* list = legionRankPanel.get();
    if (!list) return;
    auto* scroll = legionSr.get();
    if (scroll) scroll->setNormalizedPosition({0, 1});
    scr = legionSr;
    engine::Ref<engine::ui::RectTransform> viewport(
        scroll ? scroll->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr);
    auto data = std::make_shared<PanelData>();
    // A ranked legion arrives as a ranking row: its id, emblem, name and "value.level".
    LegionRankItemData item{"week", nullptr, viewport, engine::Ref<engine::Component>(this)};
    // The conditional yields a temporary vector in both cases, which the loop keeps alive to its
    // end; the loop therefore runs over a copy of the row pointers.
    for (const auto& row : rows ? *rows : std::vector<std::shared_ptr<protocol::Rank>>{}) {
        if (!row) continue;
        // Each row gets a record of its own, since the cells' items hold shared pointers and would
        // otherwise all show the last legion.
        auto legion = std::make_shared<protocol::Legion>();
        legion->set_id(row->guid());
        legion->set_name(row->name().value_or(""));
        legion->set_photo(rank_icons::legionIconName(row->country()));
        // "1200.7" gives a week score of 1200 and level 7; with no dot, or no number after it, the
        // level is 0.
        const std::string value = row->value().value_or("");
        const auto dot = value.find('.');
        legion->set_weekscore(protocol::RankOrder::integerPart(value));
        legion->set_lv(
            dot == std::string::npos
                ? 0
                : HelperConversions::parseInt(std::string_view(value).substr(dot + 1)).value_or(0));
        item.legdata = std::move(legion);
        data->emplace_back(item);
    }
    // Unlike in the player list, the closing cell is added every time. The record is cleared
    // because the item still holds the last legion from the loop.
    item.type = "NULL";
    item.legdata = nullptr;
    data->emplace_back(item);
    // The closing cell counts towards the height: 20 legions make 21 cells.
    if (auto* content = scroll ? scroll->content() : nullptr)
        content->setSizeDelta({content->sizeDelta().x, static_cast<float>(data->size() * list->cellHeight)});
    list->itpRefreshItem(data, kLegionCell, nullptr, -1, false, false);
}

}  // namespace game
