/*
 * Gives the legion screen tests a logged-in player and ways to play the server. Builders make
 * member and legion records, the reply helpers wrap them in responses and feed them in through the
 * receive path, and the window is then opened on the state they left. What the client sent in
 * return is read back, decoded, from the recorded bytes. A test usually joins a legion first, then
 * opens the window and looks at the requests.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../data/TableFixture.h"
#include "../net/LoginFixture.h"
#include "core/ObjectCachePool.h"
#include "data/DataAccessor.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/TypeRegistry.h"
#include "net/NetResponseBase.h"
#include "protocol/account_items/user.h"
#include "protocol/codec/change_sets.h"
#include "protocol/legion/legion_records.h"
#include "protocol/legion/legion_requests.h"
#include "screens/legion/LegionMaxWindow.h"
#include "services/ModuleServices.h"
#include "services/social/LegionCaster.h"
#include "startup/ComponentTypes.h"
#include "support/SampleUiRoot.h"
#include "ui/UIManager.h"

namespace game {

// A logged-in guest with the real module services over the sample game data and the sample UI root,
// and the legions it belongs to or looks at as the legion server's replies would give them.
class LegionScreenTest : public LoginTest {
protected:
    // Used both for the login and for the membership record in `joinAs`, so that the record
    // belongs to the logged-in player.
    static constexpr std::int64_t kOwn = 100001;
    using C = protocol::Commands;

    void SetUp() override {
        LoginTest::SetUp();
        // The factory and the handlers are in place before the login at the end, so the new player
        // gets the real modules.
        Services::current().provide<PlayerModulesFactory>(std::make_shared<ModuleServicesFactory>());
        ModuleServices::bindHandlers(*net);
        DataAccessor::instance().loadDataText(readSampleData());
        engine::PlayerPrefs::DeleteAll();
        registerComponentTypes(engine::TypeRegistry::global());
        ASSERT_NE(openSampleUiRoot(), nullptr);
        world->createObject("Pool")->AddComponent<ObjectCachePool>();
        // The row templates are read from the sample asset folder.
        savedAssets_ = engine::Application::streamingAssetsPath();
        engine::Application::setStreamingAssetsPath(std::string(GAME_SOURCE_DIR) + "/assets/sample");
        logInAsNewGuest(kOwn, "guest100001");
    }
    void TearDown() override {
        // The assets path is shared by the whole process, so a later test would otherwise read the
        // sample folder.
        engine::Application::setStreamingAssetsPath(savedAssets_);
        engine::PlayerPrefs::DeleteAll();
        LoginTest::TearDown();
    }
    ModuleServices& s() { return *ModuleServices::current(); }
    LegionCaster& legions() { return s().legionHandle; }
    protocol::User& me() { return *Player::current()->user; }
    void coins(std::int64_t n) { s().eccHandle.eccUpdate("dollar", n, false, 0); }

    static std::shared_ptr<protocol::LegionMember> member(std::int64_t id, std::int32_t job,
                                                          std::int64_t wactive = 0) {
        auto m = std::make_shared<protocol::LegionMember>();
        m->set_id(id);
        m->set_nickname("m" + std::to_string(id));
        m->set_job(job);
        m->set_wactive(wactive);
        m->set_lv(3);
        return m;
    }
    // The count is taken from the list, so it agrees with the members given. For example, id 7
    // with two members gives "Legion7" at level 2 with a member number of 2.
    static std::shared_ptr<protocol::Legion> legion(
        std::int64_t id, std::vector<std::shared_ptr<protocol::LegionMember>> members, std::int32_t lv = 2) {
        auto l = std::make_shared<protocol::Legion>();
        l->set_id(id);
        l->set_name("Legion" + std::to_string(id));
        l->set_photo(std::string("1"));
        l->set_country(std::string("de"));
        l->set_sign(std::string("Hold the line"));
        l->set_lv(lv);
        l->set_jointype(1);
        l->set_active(500);
        // Must come before the next line, which moves the list away and would leave a count of
        // zero.
        l->set_membernum(static_cast<std::int32_t>(members.size()));
        l->member() = std::move(members);
        return l;
    }
    // Builds a reply with the given result code and delivers it as if it came from the server.
    // `fill` adds the body; without it the reply carries only its base.
    template <class Response>
    void replyWith(C cmd, int code, std::function<void(Response&)> fill = {}) {
        Response response;
        response.set_responseBase(base(cmd, code));
        if (fill) fill(response);
        receive(2, cmd, response);
    }
    // The player belongs to `id` at `job`; the legion's record arrives as the info reply.
    void joinAs(std::int64_t id, std::int32_t job, std::shared_ptr<protocol::Legion> record) {
        auto u = std::make_shared<protocol::Ulegion>();
        u->set_id(kOwn);
        u->set_legionid(id);
        u->set_job(job);
        protocol::ChangeData change;
        change.set_ulegion(u);
        // The membership is applied before the info reply, so the record arrives for a player who
        // already belongs to that legion.
        NetResponseBase::nrbResponseBaseChange(&change);
        infoReply(std::move(record));
    }
    void infoReply(std::shared_ptr<protocol::Legion> record) {
        // The lambda holds `record` by reference and moves it out, which works because `replyWith`
        // runs it once, before returning.
        replyWith<protocol::LegionInfoResponse>(C::MSG_LEGION_INFO, 1, [&](auto& r) {
            // A new response has its data object set first, as the legion is stored inside it.
            r.set_data(std::make_shared<protocol::LegionInfoResponse::Data>());
            r.data()->set_legion(std::move(record));
        });
    }
    // Returns null if the window did not open; the frame lets it come up before it is looked for.
    LegionMaxWindow* open(int toggleId) {
        const WindowParams params{{"toggleId", toggleId}};
        UIManager::ShowRequest r;
        UIManager::UIMShowWindow(LegionMaxWindow::kWindowName, &params, r);
        frame();
        auto* go = UIManager::UIMGetOpened(LegionMaxWindow::kWindowName);
        return go ? go->GetComponent<LegionMaxWindow>() : nullptr;
    }
    // Decodes each recorded body of that command, in sending order. `Request` must be the type
    // that belongs to `cmd`, as nothing here checks it.
    template <class Request>
    std::vector<std::shared_ptr<Request>> sent(C cmd) const {
        std::vector<std::shared_ptr<Request>> out;
        for (const auto& [sentCmd, body] : bytes.sent)
            if (sentCmd == static_cast<int>(cmd))
                out.push_back(protocol::ProtocolSerializerTable::DeserializeData<Request>(body));
        return out;
    }
    static bool shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }

private:
    std::string savedAssets_;
};

}  // namespace game
