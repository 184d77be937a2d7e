/*
 * Builds ranking rows, opens ranking windows through the UI manager and reads the shown cells back
 * out of their lists. One fixture does this for a window of any type. The one built on it adds a
 * SocialManager, fills the ranking cache directly and picks the score requests out of the sent
 * messages. A typical test opens the panel, hands it a ranking with `cache` and compares `names`
 * with the expected order. Both `open` and `openWindow` can return null, so callers check the
 * pointer first.
 */
#pragma once
#include "../screens/GarageFixture.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataScore.h"
#include "data/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/codec/ProtocolSerializerTable.h"
#include "protocol/legion/legion_requests.h"
#include "protocol/social_activity/social_ranking.h"
#include "screens/results/RankIcons.h"
#include "screens/results/RankItem.h"
#include "screens/results/RankPanel.h"
#include "services/social/SocialManager.h"
#include "ui/ItemPanel.h"

namespace game {

using C = protocol::Commands;

// A ranking row of a player (or a legion: its emblem in `country`).
inline std::shared_ptr<protocol::Rank> row(std::int64_t guid, const std::string& value, std::int32_t time = 0,
                                           std::int64_t tmp = 0, const std::string& country = "de") {
    // The name comes from the guid, so row(7, "300") is called "p7" and an expected order can be
    // written as a list of names.
    auto r = std::make_shared<protocol::Rank>();
    r->set_guid(guid);
    r->set_name("p" + std::to_string(guid));
    r->set_value(value);
    r->set_country(country);
    r->set_time(time);
    r->set_tmp(tmp);
    return r;
}

// The garage world that opens the ranking windows by name and reads their lists.
class RankWindowTest : public GarageTest {
protected:
    // Null means either that no window of this name is open or that its object carries no
    // component W.
    template <class W>
    W* openWindow(const char* name, const WindowParams* params = nullptr) {
        UIManager::ShowRequest request;
        request.tweenType = TweenType::ZOOM;
        UIManager::UIMShowWindow(name, params, request);
        frame();
        frame();
        auto* go = UIManager::UIMGetOpened(name);
        return go ? go->GetComponent<W>() : nullptr;
    }
    // The shown cells of a list, in list order.
    template <class Cell>
    static std::vector<Cell*> cells(ItemPanel& list) {
        // Hidden cells and cells of another type are skipped, so the result can be shorter than
        // itemList. The pointers are borrowed from the list.
        std::vector<Cell*> out;
        for (const auto& cell : list.itemList)
            if (auto* c = dynamic_cast<Cell*>(cell.get()); c && c->gameObject()->activeSelf())
                out.push_back(c);
        return out;
    }
};

// The garage world with the social manager, opening the ranking panel and filling its cache.
class RankPanelTest : public RankWindowTest {
protected:
    void SetUp() override {
        RankWindowTest::SetUp();
        social = world->createObject("SocialManager")->AddComponent<SocialManager>();
        // Taken last, so whatever was sent during set-up stays below the mark.
        sentAtStart = bytes.sent.size();
    }
    SocialCaster& soc() { return s().socHandle; }
    RankPanel* open(const WindowParams* params = nullptr) {
        UIManager::ShowRequest request;
        request.tweenType = TweenType::ZOOM;
        UIManager::UIMShowWindow(RankPanel::kName, params, request);
        frame();
        frame();
        auto* go = UIManager::UIMGetOpened(RankPanel::kName);
        return go ? go->GetComponent<RankPanel>() : nullptr;
    }
    void cache(const std::string& type, int term, int place, Records<protocol::Rank> rows, int my = 0,
               const std::string& myValue = "0", int end = 0) {
        // May be called before the panel opens, which then finds its ranking cached, or while it
        // is open, when the frame lets it take up the new rows.
        soc().socSetRanks(type, term, place, 1, rows, 1, my, myValue, end);
        frame();
    }
    // The 602 requests since the test began (the login asks for the previous term before).
    std::vector<std::shared_ptr<protocol::ScoreRankRequest>> scoreRequests() const {
        std::vector<std::shared_ptr<protocol::ScoreRankRequest>> out;
        // Loops over a copy of the tail that lives until the loop ends.
        for (const auto& [cmd, body] :
             std::vector(bytes.sent.begin() + static_cast<long>(sentAtStart), bytes.sent.end()))
            if (cmd == static_cast<int>(C::MSG_GET_RANK_SCORE_LIST))
                out.push_back(
                    protocol::ProtocolSerializerTable::DeserializeData<protocol::ScoreRankRequest>(body));
        return out;
    }
    // The bound rows of the list in list order.
    std::vector<RankItem*> rows(RankPanel& panel) {
        // The blank row is a RankItem too and is counted here; `names` reports it as "NULL".
        std::vector<RankItem*> out;
        for (const auto& cell : panel.rankPanelMy->itemList)
            if (auto* item = dynamic_cast<RankItem*>(cell.get()); item && item->gameObject()->activeSelf())
                out.push_back(item);
        return out;
    }
    std::vector<std::string> names(RankPanel& panel) {
        std::vector<std::string> out;
        for (auto* item : rows(panel)) out.push_back(item->itemType == "NULL" ? "NULL" : item->name->text());
        return out;
    }
    SocialManager* social = nullptr;
    std::size_t sentAtStart = 0;
};

}  // namespace game
