/*
 * Builds a garage world that reads the sample assets, records the short messages popped up during
 * a test, and offers helpers that fill the social services with players and mails. The helpers
 * write straight into the state that the manager and the mail caster share with the screens, so a
 * list can be prepared before its window opens. Setting up redirects the assets path and
 * subscribes the recorder; tearing down undoes both before the base fixture goes.
 */
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "GarageFixture.h"
#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "data/Localization.h"
#include "engine/Application.h"
#include "protocol/account_items/user.h"
#include "protocol/social_activity/social_mail.h"
#include "protocol/social_activity/social_records.h"
#include "services/social/SocialCaster.h"
#include "services/social/SocialManager.h"

namespace game {

// A player record with a name from its id, level 10 and the given fighting strength.
inline std::shared_ptr<protocol::User> makeUser(std::int64_t id, std::int32_t fight) {
    auto u = std::make_shared<protocol::User>();
    u->set_id(id);
    u->set_nickname("player" + std::to_string(id));
    u->set_lv(10);
    u->set_fight(fight);
    return u;
}

// The garage's logged-in guest with the sample templates for list rows and the short messages shown
// meanwhile.
class SocialScreenTest : public GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        // The path is global to the engine, so the old value is kept before it is replaced;
        // otherwise the sample folder would leak into later tests.
        savedAssets_ = engine::Application::streamingAssetsPath();
        engine::Application::setStreamingAssetsPath(std::string(GAME_SOURCE_DIR) + "/assets/sample");
        messages_ = Callback<std::string>([this](const std::string& text) { messages.push_back(text); });
        listenGameEvent(true, GameEvents::EVT_UI_MESSAGE_POP, messages_);
    }
    void TearDown() override {
        // The recorder captures this fixture, so it has to be unsubscribed while the fixture still
        // lives. The same stored callback serves for adding and removing.
        listenGameEvent(false, GameEvents::EVT_UI_MESSAGE_POP, messages_);
        engine::Application::setStreamingAssetsPath(savedAssets_);
        GarageTest::TearDown();
    }
    bool shown(const char* key) const {
        // The recorder holds translated texts, so the key is translated before comparing. One or
        // more matches count as shown.
        return std::count(messages.begin(), messages.end(), Localization::Get(std::string_view(key))) > 0;
    }
    template <class Row, class Panel>
    static Row* row(const Panel& panel, std::size_t i) {
        // A null panel, an index past the end and a row of another type all give nullptr, so one
        // assertion covers them.
        return panel && i < panel->itemList.size() ? dynamic_cast<Row*>(panel->itemList[i].get()) : nullptr;
    }
    SocialManager& social() {
        // Created on first use, so a test that needs no manager does not get one. The line below
        // relies on the new component having set the instance already.
        if (!SocialManager::instance()) world->createObject("Social")->AddComponent<SocialManager>();
        return *SocialManager::instance();
    }
    // Friends (or applicants) with ids from `first`, cached with their online states.
    void addPlayers(bool applicants, std::int64_t first, int count,
                    SocialManager::SocialOnlineState state = {}) {
        // Ids run upwards without gaps: first 100 and count 3 give 100, 101 and 102. The lists are
        // appended to, so overlapping calls list a player twice.
        for (int i = 0; i < count; ++i) {
            const std::int64_t id = first + i;
            social().setCacheUser(makeUser(id, 100));
            social().cacheUserOnlineStateMap[std::to_string(id)] = state;
            if (applicants)
                social().curAccetpFriendsId.push_back(std::to_string(id));
            else
                social().curFocusFriendsId->push_back(std::to_string(id));
        }
    }
    // A mail of the box `mtype` (0 system, 1 news, ...) with the attachment `extr`, sent `agoSeconds` ago.
    std::shared_ptr<protocol::Mail> addMail(const std::string& id, int mtype, const std::string& extr,
                                            std::int64_t agoSeconds = 90) {
        auto m = std::make_shared<protocol::Mail>();
        m->set_id(id);
        m->set_mtype(mtype);
        m->title() = {"mail_title_welcome"};
        m->set_extr(extr);
        // Server time is divided by 1000 before the age in seconds is taken off: 1000000 becomes
        // 1000, and 90 seconds ago gives 910. A current player must exist, as the clock is read
        // through it.
        m->set_stime(static_cast<std::int32_t>(Player::current()->plyGetCurSeverTime() / 1000 - agoSeconds));
        m->set_senderid(0);
        // The list and the caller share one record, so a test may change the mail after adding it.
        SocialCaster::mailMaps_->push_back(m);
        return m;
    }
    std::vector<std::string> messages;

private:
    std::string savedAssets_;
    Callback<std::string> messages_;
};

}  // namespace game
